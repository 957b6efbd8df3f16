#include "help/amnen.h"

const std::vector<Hjalpmeny>& hjalpmenyer() {
    static const std::vector<Hjalpmeny> m = {
        {"arkiv", "&Arkiv", "&File"},          {"laster", "&Belastningar", "&Loads"},
        {"styv", "&Material", "&Material"},    {"upplag", "&Upplag", "&Supports"},
        {"led", "&Leder", "&Hinges"},          {"gra", "&Grafik", "&Graphics"},
    };
    return m;
}

const std::vector<Hjalpamne>& hjalpamnen() {
    static const std::vector<Hjalpamne> a = {
        {"ejskriv", "arkiv", "Inga skrivrättigheter", "No saving", nullptr, nullptr},
        {"skriv", "arkiv", "&Skriv ut denna sida", "&Print this page", nullptr, nullptr},
        {"spar", "arkiv", "&Spara", "&Save",
         "Sparar filen utan att byta namn. Vid varje körning sparas dessutom den aktuella filen i en fil med namnet "
         "Senaste. Alla filer får suffixet .vtb",
         "Saves the file under its present name. Every calculation also saves the current model in the history "
         "folder \"senaste\" as sst, sst1 and so on. Project files get the extension .vtb"},
        {"sparsom", "arkiv", "&Spara som", "Save &as",
         "Sparar filen med valfritt namn. Namnet får inte innehålla \\, /, : eller .. och filen hamnar i den mapp "
         "som visas i mapplistan. Lägg gärna varje projekt i en egen mapp och större projekt i undermappar; nya "
         "mappar gör du i operativsystemets filhanterare. Littera och projektnamn sparas i filen littera.txt i "
         "mappen.",
         "Saves the file under a name of your choice. The name may not contain \\, /, : or .. and the file goes "
         "into the folder shown in the folder list. Keep each project in a folder of its own, and larger projects "
         "in sub-folders; make new folders in the file manager of your operating system. The job number and the "
         "project name are kept in the file littera.txt of the folder."},
        {"ny", "arkiv", "&Ny", "&New", "Nollställer alla variabler.",
         "Resets everything but the spans: supports, loads, sections and options start again from scratch. "
         "\"Undo\" brings the beam back."},
        {"öppna", "arkiv", "&Öppna", "&Open", "Ger möjlighet att leta i kataloger efter rätt fil. ",
         "Lets you look through the folders for the right file. Double-click the file to read it."},
        {"namn", "arkiv", "&Konstruktör", "&Designer",
         "Ditt namn sparas i en egen fil och läses in automatiskt nästa gång du använder programmet.",
         "Your name is kept in a file of its own and read automatically the next time you use the program."},
        {"skjuv", "arkiv", "Skjuvdeformationer", "Shear deformations",
         "Programmet tar hänsyn till skjuvdeformationer för stål och trä. Ger inte bara större nedböjningar utan "
         "påverkar även momentfördelningen",
         "The program takes shear deformations into account for steel and timber. They give larger deflections "
         "and also change the distribution of the moments."},
        {"flytled", "arkiv", "&Gränslastteori", "&Limit-load theory",
         "Programmet stegar upp lasten och lägger in nya flytleder tills en mekanism uppstår",
         "The program steps the load up and inserts new plastic hinges until a mechanism forms."},
        {"auto", "arkiv", "&Beräkna direkt", "&Calculate at once",
         "Beräkning startar automatiskt efter varje kommando", "The calculation starts by itself after every command."},
        {"total", "arkiv", "&Total", "&Total",
         "Detta kommando väljes om man vill ge spännvidder via koordinater i stället för varje enskiljt fack.",
         "Choose this command to give the spans as support coordinates instead of one length per span."},
        {"åter", "arkiv", "&Avsluta hjälp", "&Close help", nullptr, nullptr},
        {"plast", "laster", "&Punktlaster", "&Point loads",
         "En eller flera laster med samma storlek kan ges samtidigt. En serie punktlaster med lika avstånd ges med "
         "kommandot \"P a1_a2 avstånd\". Laster som ritas så tätt att de inte går att läsa kan flyttas isär genom "
         "att man drar dem uppåt med höger musknapp nedtryckt.",
         "One or several loads of the same size can be given at once. A series of point loads at equal spacing is "
         "given with \"P a1_a2 spacing\". Loads drawn too close to be read can be moved apart by dragging them "
         "upwards with the right mouse button held down."},
        {"trap", "laster", "&Trapetsformade laster", "&Trapezoidal loads",
         "Ett eller två tal ger q resp q0 till q1 för hela balken. Tre tal ger q för a0 till a1, och fyra tal q0 "
         "till q1 för a0 till a1.",
         "One or two numbers give q, or q0 to q1, over the whole beam. Three numbers give q from a0 to a1, and "
         "four numbers q0 to q1 from a0 to a1."},
        {"mom", "laster", "&Moment", "&Moments", "En eller flera laster med samma storlek kan ges samtidigt.",
         "One or several moments of the same size can be given at once."},
        {"nr", "laster", "&Laster enl BKR", "&Loads to BKR",
         "Klicka i rutorna och skriv. Börja med lastgruppen: 1 till 5 för laster enligt normen, p för permanent "
         "last, v för vind och s för snö; egna lastfall numreras 8 till 9 och får sina psi och psi1 ifyllda. "
         "Psi1 är alltid 1 för bunden last. Lastytan är den belastade ytan enligt normen. Raderar man lastfallets "
         "namn raderas raden. Högerklick tömmer en cell och backsteg tar bort sista siffran. Ctrl+C kopierar ett "
         "värde och Ctrl+W skriver in det i andra celler. Flera celler kan väljas som i ett kalkylprogram och "
         "klistras in genom dubbelklick i en ny cell. Håll ned Skift när du klickar för att stänga tabellen.",
         "Click the cells and type. Begin with the load group: 1 to 5 for loads to the code, p for permanent "
         "load, v for wind and s for snow; own load cases are numbered 8 to 9 with their psi and psi1 filled in. "
         "Psi1 is always 1 for fixed load. The load area is the loaded area of the code. Erasing the name of the "
         "load case erases the row. A right click clears a cell and backspace its last digit. Ctrl+C copies a "
         "value and Ctrl+W writes it into other cells. Several cells can be selected as in a spreadsheet and "
         "pasted by a double click in a new cell. Hold Shift while clicking to close the grid."},
        {"norska", "laster", "Norska laster", "Norwegian loads", "", ""},
        {"krök", "laster", "&Krökningsradie", "&Curvature radius",
         "Temperaturlast ges som en krökningsradie. Att böja en rak balk kräver samma krafter som att räta ut en "
         "krökt, så kommandot ger också de krafter som behövs för att till exempel böja en platta till en given "
         "radie.",
         "A temperature load is given as a radius of curvature. Bending a straight beam takes the same forces as "
         "straightening a curved one, so the command also gives the forces needed to bend, for example, a plate "
         "to a given radius."},
        {"stdf", "laster", "&Stödförskjutningar", "&Support displacements",
         "Ge förskjutning i mm. Positivt värde neråt.", "Give the displacement in mm, positive downwards."},
        {"ege", "laster", "&Egentyngder", "&Self weights", nullptr, nullptr},
        {"egeneg", "laster", "Negativ egentyngd", "Negative self weight",
         "Vid balk med huvudsakligen negativ last räknar man i stället en upp och nervänd balk, varvid egentyngd "
         "skall vara negativ",
         "For a beam whose load is mainly upwards, calculate the beam upside down instead; the self weight is "
         "then negative."},
        {"åklast", "laster", "&Åkande laster", "&Travelling loads",
         "När ramen med åkande laster visas blir alla P-laster och trapetslaster åkande",
         "While the panel of travelling loads is shown, every point load and trapezoidal load travels."},
        {"part", "laster", "Partialkoefficienter", "Partial coefficients",
         "Andra partialkoefficienter kan väljas för att i viss mån anpassa till utländsk norm.",
         "Other partial coefficients can be chosen to follow a foreign code to some extent."},
        {"influ", "laster", "&Influenslinjer", "&Influence lines",
         "En influenslinje visar vilket moment, tvärkraft eller upplagsreaktion som uppkommer i punkt 1 när lasten "
         "P=1 angriper i punkt 2.",
         "An influence line shows the moment, shear or support reaction that arises at point 1 when the load P=1 "
         "acts at point 2."},
        {"stålk", "styv", "&Stålkvalitet", "&Steel grade",
         "När man har angivit slålkvalitet kommer Mrd och Vrd samt ev tvärsnittsklass 2 eller 3 att skrivas ut för "
         "varje stålbalk. Vek ändavstyvning förutsätts.",
         "Once a steel grade is given, Mrd and Vrd and any cross-section class 2 or 3 are written for every steel "
         "beam. A flexible end stiffener is assumed."},
        {"alu", "styv", "Aluminium", "Aluminium",
         "Funkar endast med traditionella laster och visar böjspänning utan reduktioner för eventuella lokala "
         "bucklingar o dyl.",
         "Works with direct loads only and shows the bending stress without reductions for local buckling and "
         "the like."},
        {"valsat", "styv", "&Valsade profiler", "&Rolled sections",
         "Observera att egentyngder läggs till övriga laster. Se Egentyngder",
         "Note that the self weight is added to the other loads. See Self weights"},
        {"rör", "styv", "&Rör", "&Tubes",
         "Två eller fyra tal ger ett cirkulärt rör medan tre eller fem tal ger en fyrkantsprofil. Massiva "
         "tvärsnitt fås med tillräckligt stor godstjocklek. Egentyngden läggs till övriga laster.",
         "Two or four numbers give a circular tube, three or five numbers a rectangular one. Solid sections are "
         "given by a large enough wall thickness. The self weight is added to the other loads."},
        {"sprick", "styv", "&Sprickvidder", "&Crack widths",
         "Tänk på att sprickvidden är räknad på M-lång, som är räknad efter långtidslast och ibland efter en annan "
         "styvhetsfördelning. Bruksmomentet är oftast mycket mindre än brottmomentet men kan till och med bli "
         "större när lasten mest är egentyngd. Sprickvidden räknas endast för normens laster.",
         "Remember that the crack width is computed from M-long, the moment under long-term load, sometimes with "
         "another distribution of stiffness. The service moment is usually much smaller than the ultimate moment "
         "but can even exceed it when the load is mainly self weight. Crack widths are computed for the code's "
         "loads only."},
        {"spännarm", "styv", "Spännarmering", "Prestressing",
         "Parametrar för låsglidning mm kan ändras. Väljer man att ändra spännkraften öppnas en inmatningsruta, och "
         "parametrarna gäller även nästa gång programmet startas. Plattan måste också kontrolleras före belastning "
         "med krympning, krypning och relaxation satta till 0 eller med höjd spännkraft. Spännkrafterna 194, 198 och "
         "208 kN motsvarar linor av ASTM 1860, SIS 1770 och BSTD 1860 med 1,4, 1,5 och 1,5 cm2.",
         "The anchorage draw-in and the other loss parameters can be changed. Choosing to change the tendon force "
         "opens an input box, and the parameters still hold the next time the program starts. The slab must also "
         "be checked before loading, with shrinkage, creep and relaxation set to 0 or with a raised tendon force. "
         "Tendon forces of 194, 198 and 208 kN are strands of ASTM 1860, SIS 1770 and BSTD 1860 of 1.4, 1.5 and "
         "1.5 cm2."},
        {"btgarm", "styv", "Betong och armeringkvaliteter", "Concrete and reinforcement grades",
         "Betong skall vändas så att den belastas uppifrån. En bottenplatta med vattentryck vänds därför upp och "
         "ned. Egna hållfasthetsvärden för betong ges genom att man väljer egen kvalitet och sedan anger "
         "dimensionerande tryck- och draghållfasthet och E-modul (de två sista även för avformning). Armeringens "
         "dimensionerande hållfasthet ges genom att man skriver hållfastheten i MPa i rutan för armeringskvalitet.",
         "Concrete is to be turned so that it is loaded from above; a base slab under water pressure is therefore "
         "turned upside down. Own strengths of concrete are given by choosing an own grade and then the design "
         "compressive and tensile strength and the modulus of elasticity (the last two also for demoulding). The "
         "design strength of the reinforcement is given by typing it in MPa into the reinforcement-grade box."},
        {"arm", "styv", "&Armering mm", "&Reinforcement",
         "Armering fås endast i kombination med PK-lasterna eftersom det krävs såväl brukslaster som "
         "långtidslaster för att uppsprickning, nedböjningar och sprickvidder skall kunna beräknas. Nedböjningen "
         "ritas grön där betongen är sprucken, och uppsprickningen påverkar momentfördelningen i bruksstadiet och "
         "för långtidslast. Är sprickvidder eller nedböjningar för stora kan du öka armeringen, vilket ändrar "
         "momentfördelningen: mer stödarmering kan minska sprickvidden i angränsande fack. Erforderlig armering ges "
         "med en decimal, medan nedböjning och sprickvidd räknas för närmast högre hela antal järn, minst det "
         "angivna minimum. En egen stålkvalitet behandlas som kamstänger.",
         "Reinforcement is given only with the load-combination loads, since cracking, deflections and crack "
         "widths need both service and long-term loads. The deflection is drawn green where the concrete is "
         "cracked, and cracking is taken into account in the moment distribution of the service state and under "
         "long-term load. When crack widths or deflections are too large you can raise the reinforcement, which "
         "changes the moment distribution: more support reinforcement can reduce the crack width in the adjacent "
         "spans. The required reinforcement is given with one decimal, while deflection and crack width are "
         "computed for the next higher whole number of bars, at least the given minimum. An own steel grade is "
         "treated as ribbed bars."},
        {"avform", "styv", "Avformningshållfasthet", "Demoulding strength",
         "Om ett lägre värde än 100% anges kollas uppsprickning vid avfomning. Sprickorna finns sedan kvar i "
         "bruksstadiet. Procenten avser tryckhållfastheten; draghållfastheten sjunker betydligt mindre. "
         "Uppsprickning vid avformning kontrolleras för egentyngd plus 0,3 kN/m.",
         "With a value below 100% cracking at demoulding is checked. Those cracks remain in the service state. "
         "The percentage refers to the compressive strength; the tensile strength falls much less. Cracking at "
         "demoulding is checked for the self weight plus 0.3 kN/m."},
        {"stödbtg", "styv", "Stödförskjutningar betong", "Support displacements, concrete",
         "programmet klarar för närvarande inte att stega upp stödförskjutning.",
         "The program cannot yet step up a support displacement."},
        {"träbkr", "styv", "Trä enl BKR", "Timber to BKR",
         "Programmet tar automatiskt fram hållfasthetsvärde och E-modul beroende på vilka laster som finns. Ett "
         "farligare fall kan uppstå när till exempel en ganska liten variabel last tas bort och bara egentyngden "
         "blir kvar.",
         "The program finds the strength and the modulus of elasticity from the loads present. A more dangerous "
         "case can arise when, for example, a fairly small variable load is removed and only the self weight "
         "remains."},
        {"btg", "styv", "&Betong- eller trähöjder", "&Concrete or timber heights",
         "En hel serie av balkhöjder och koordinater kan ges samtidigt. Observera att egentyngder läggs till övriga "
         "laster. När man har givit sin höjd kan man fortsätta med betongkvalité och armering.",
         "A whole series of beam heights and coordinates can be given at once. Note that the self weight is added "
         "to the other loads. Once the height is given you can go on with the concrete grade and the "
         "reinforcement."},
        {"ei", "styv", "&EI", "&EI",
         "Balkstyvhet ges i kNm2. Ett femte tal ändrar exponenten för en voute: 3, som är förvalt, gäller en massiv "
         "balk med varierande höjd, 2 ungefär ett fackverk med varierande höjd och 1 en balk med varierande "
         "bredd.",
         "The beam stiffness is given in kNm2. A fifth number changes the power of a haunch: 3, the default, for a "
         "solid beam of varying height, about 2 for a truss of varying height and 1 for a beam of varying "
         "width."},
        {"fjäder", "upplag", "&Fjädrar", "&Springs", "Ge nedböjning i mm/kN", "Give the deflection in mm/kN"},
        {"ben", "upplag", "&Ramben", "&Frame legs",
         "Om ingen styvhet ges får stödet samma styvhet som balken rakt ovanför. Benets styvhet förändras inte om "
         "man senare ändrar balkstyvheten. Stödet är ledat i andra änden.",
         "Without a stiffness the leg gets the stiffness of the beam right above it. The leg keeps its stiffness "
         "when the beam's stiffness is changed later. The leg is hinged at its other end."},
        {"nyled", "led", "Ny led", "New hinge",
         "Max fem leder per balk, beroende på ändupplagens utseende. Programmet ger naturligtvis felaktiga "
         "resultat om man lägger leder så att en mekanism uppstår.",
         "At most five hinges per beam, depending on the end supports. Hinges placed so that a mechanism forms "
         "naturally give wrong results."},
        {"titatrap", "gra", "Rita trapetslast", "Drawing trapezoidal loads",
         "Den sneddning som ibland uppträder i änden på en trapetslast beror enbart på ritfunktionen och påverkar "
         "ej beräkningen",
         "The slant sometimes seen at the end of a trapezoidal load comes from the drawing alone and does not "
         "affect the calculation."},
        {"text", "gra", "&Text", "&Text",
         "Utnyttja gärna denna möjlighet att förtydliga beräkningarna. Välj fet eller vanlig text i menyn, klicka "
         "för startpunkten och glöm inte att avsluta med enter.",
         "Use free texts to make the calculation clearer. Choose bold or plain text in the menu, click for the "
         "starting point and finish with Enter."},
    };
    return a;
}

const Beskrivning& beskrivning(bool engelska, bool fonster) {
    // Lines 5, 20 and 21 differ between the window and the page.
    static const Beskrivning svfonster = {
        "   Allmän beskrivning",
        {"   Programmet beräknar en balk med ett godtyckligt antal laster: punktlaster, punktmoment, linjelaster, stödsättningar",
         " och temperaturlaster. Även fria eller åkande laster kan ges, varvid både max- och minvärden plottas.",
         "  Influenslinjer för moment, tvärkraft och upplagsreaktion är en särskild funktion.",
         "  Styvheten kan variera fritt som stålprofiler, trä eller betong (med varierande höjd eller bredd) eller som godtycklig styvhet,",
         "där styvheten i vouter kan variera med godtycklig exponent. Leder och flytleder kan läggas var som helst.",
         "   Balkändarna kan ändras från fritt upplag till inspänning eller konsol.",
         "   Stöd kan ändras till fjädrar eller till ramben med given längd, vilket ger ett inspänningsmoment.",
         "   Programmet kontrollerar också om en betongkonstruktion är sprucken i bruksstadiet (grön nedböjningskurva) och stegar upp",
         "lasten med hänsyn till att styvheten sjunker för ett sprucket tvärsnitt; så fås nedböjningen för en sprucken platta eller balk.",
         "   För träbalkar kontrolleras utnyttjandegrad och nedböjningar för laster enligt normen.",
         "   Momentkurvan plottas svart och nedböjningskurvan röd; tvärkrafter plottas gröna när de är valda.",
         "   Vid varje körning sparas all indata i filen \"sst\", som sedan sparas som \"sst1\" och så vidare.",
         "   Koordinater kan ges absolut från balkens vänstra ände eller relativt ett stöd, där till exempel \"5+1,2 resp 5-1,2\"",
         "betyder 1,2 m till höger eller vänster om stöd 5; \"5+\" betyder stöd 5, \"m\" balkens mitt och \"ä\" högra änden.",
         " Koordinater för styvheter kan ange en led, \"L1\" för led 1 och så vidare; flyttas leden senare följer styvheten med.",
         " Enheter är kN och mm utom koordinater, som ges i m; decimaltecknet kan vara komma eller punkt, och tal skiljs",
         "alltid åt med mellanslag; spännvidder kan ges med multiplikationstecken: \"5 3*4 5\" ger spännvidderna 5, 4, 4, 4 och 5.",
         "   Klick i två hörn med vänster musknapp zoomar; höger musknapp panorerar i zoomat läge.",
         "   Fri text kan läggas till beräkningen och skrivs även ut.",
         "   Observera att mellanslag alltid upprepar senaste kommando; högerklick i skärmens nedre halva är ett annat sätt att starta beräkningen.",
         "   Klicka i menyraden för hjälp om varje kommando, eller skriv ut denna beskrivning med \"Skriv ut denna sida\" i Arkiv."}};
    static const Beskrivning svsida = {
        "   Allmän beskrivning",
        {"Programmet beräknar en balk med ett godtyckligt antal laster: punktlaster, punktmoment, linjelaster, stödsättningar",
         "och temperaturlaster. Även fria eller åkande laster kan ges, varvid både max- och minvärden plottas.",
         "Influenslinjer för moment, tvärkraft och upplagsreaktion är en särskild funktion.",
         "Styvheten kan variera fritt som stålprofiler, trä eller betong (med varierande höjd eller bredd) eller som godtycklig styvhet,",
         "där styvheten i vouter kan variera med godtycklig exponent. Leder kan läggas var som helst.",
         "Balkändarna kan ändras från fritt upplag till inspänning eller konsol.",
         "Stöd kan ändras till fjädrar eller till ramben med given längd, vilket ger ett inspänningsmoment.",
         "Programmet kontrollerar också om en betongkonstruktion är sprucken i bruksstadiet (grön nedböjningskurva) och stegar upp",
         "lasten med hänsyn till att styvheten sjunker för ett sprucket tvärsnitt; så fås nedböjningen för en sprucken platta eller balk.",
         "För träbalkar kontrolleras utnyttjandegrad och nedböjningar för laster enligt normen.",
         "Momentkurvan plottas svart och nedböjningskurvan röd; tvärkrafter plottas gröna när de är valda.",
         "Vid varje körning sparas all indata i filen \"sst\", som sedan sparas som \"sst1\" och så vidare.",
         "Koordinater kan ges absolut från balkens vänstra ände eller relativt ett stöd, där till exempel \"5+1,2 resp 5-1,2\"",
         "betyder 1,2 m till höger eller vänster om stöd 5; \"5+\" betyder stöd 5, \"m\" balkens mitt och \"ä\" högra änden.",
         "Koordinater för styvheter kan ange en led, \"L1\" för led 1 och så vidare; flyttas leden senare följer styvheten med.",
         "Enheter är kN och mm utom koordinater, som ges i m; decimaltecknet kan vara komma eller punkt, och tal skiljs",
         "alltid åt med mellanslag; spännvidder kan ges med multiplikationstecken: \"5 3*4 5\" ger spännvidderna 5, 4, 4, 4 och 5.",
         "Klick i två hörn med vänster musknapp zoomar; höger musknapp panorerar i zoomat läge.",
         "Fri text kan läggas till beräkningen och skrivs även ut.",
         "Mellanslag upprepar alltid senaste kommando; högerklick i skärmens nedre halva är ett annat sätt att starta beräkningen.",
         "Klicka i hjälpfönstrets menyrad för hjälp om varje kommando; denna sida skrivs ut från hjälpfönstrets Arkiv."}};
    static const Beskrivning enfonster = {
        "   General description",
        {"   The program analyses a beam with any number of loads: point loads, point moments, line loads, support settlements",
         " and temperature loads. Free or travelling loads can also be given; both maximum and minimum values are then plotted.",
         "  Influence lines for moment, shear and support reaction are a separate function.",
         "  The stiffness can vary freely as steel sections, timber or concrete (of varying height or width) or any stiffness,",
         "where the stiffness in haunches can vary with any power. Hinges and plastic hinges can be placed anywhere.",
         "   The beam ends can be changed from simple support to fixed end or cantilever.",
         "   Supports can be changed to springs or to frame legs of a given length, which gives a fixing moment.",
         "   The program also checks whether a concrete structure is cracked in the service state (green deflection curve) and steps up",
         "the load, taking into account that the stiffness falls for a cracked section; this gives the deflection of a cracked slab or beam.",
         "   For timber beams the utilisation and the deflections are checked for loads according to the code.",
         "   The moment curve is plotted black and the deflection curve red; shear forces, when chosen, are green.",
         "   At every run all input is saved in the file \"sst\", which is then saved as \"sst1\" and so on.",
         "   Coordinates can be absolute from the left end of the beam or relative to a support, where for example \"5+1,2 or 5-1,2\"",
         "means 1.2 m to the right or left of support 5; \"5+\" means support 5, \"m\" the middle of the beam and \"ä\" the right end.",
         " Coordinates of stiffnesses may name a hinge, \"L1\" for hinge 1 and so on; when the hinge is moved later the stiffness follows it.",
         " Units are kN and mm except coordinates, which are in m; the decimal sign may be a comma or a point, and numbers are separated",
         "always by blanks; span input accepts a multiplication sign: \"5 3*4 5\" gives the spans 5, 4, 4, 4 and 5.",
         "   Clicking two corners with the left mouse button zooms; the right button pans while zoomed.",
         "   Free text can be added to the calculation and is printed as well.",
         "   Note that a blank always repeats the last command; a right click in the lower half of the screen also starts the calculation.",
         "   Click in the menu bar for help on each command, or print this description with \"Print this page\" in the File menu."}};
    static const Beskrivning ensida = {
        "   General description",
        {"The program analyses a beam with any number of loads: point loads, point moments, line loads, support settlements",
         "and temperature loads. Free or travelling loads can also be given; both maximum and minimum values are then plotted.",
         "Influence lines for moment, shear and support reaction are a separate function.",
         "The stiffness can vary freely as steel sections, timber or concrete (of varying height or width) or any stiffness,",
         "where the stiffness in haunches can vary with any power. Hinges can be placed anywhere.",
         "The beam ends can be changed from simple support to fixed end or cantilever.",
         "Supports can be changed to springs or to frame legs of a given length, which gives a fixing moment.",
         "The program also checks whether a concrete structure is cracked in the service state (green deflection curve) and steps up",
         "the load, taking into account that the stiffness falls for a cracked section; this gives the deflection of a cracked slab or beam.",
         "For timber beams the utilisation and the deflections are checked for loads according to the code.",
         "The moment curve is plotted black and the deflection curve red; shear forces, when chosen, are green.",
         "At every run all input is saved in the file \"sst\", which is then saved as \"sst1\" and so on.",
         "Coordinates can be absolute from the left end of the beam or relative to a support, where for example \"5+1,2 or 5-1,2\"",
         "means 1.2 m to the right or left of support 5; \"5+\" means support 5, \"m\" the middle of the beam and \"ä\" the right end.",
         "Coordinates of stiffnesses may name a hinge, \"L1\" for hinge 1 and so on; when the hinge is moved later the stiffness follows it.",
         "Units are kN and mm except coordinates, which are in m; the decimal sign may be a comma or a point, and numbers are separated",
         "always by blanks; span input accepts a multiplication sign: \"5 3*4 5\" gives the spans 5, 4, 4, 4 and 5.",
         "Clicking two corners with the left mouse button zooms; the right button pans while zoomed.",
         "Free text can be added to the calculation and is printed as well.",
         "A blank always repeats the last command; a right click in the lower half of the screen also starts the calculation.",
         "Click in the help window's menu bar for help on each command; this page is printed from the help window's File menu."}};
    if (engelska) return fonster ? enfonster : ensida;
    return fonster ? svfonster : svsida;
}
