/*
 * Holds the help texts as constant tables: the six help menus, the topics filed under them, and
 * the general description in a window form and a printed-page form. Each table is a function-local
 * static built on the call that first reaches it and handed out by const reference, so it lives
 * until the program ends and callers neither copy nor free it. A topic names its menu by that
 * menu's key, which is how the two tables join. The description is picked by a single flag, and no
 * order of calls is needed between the three functions.
 */
#include "help/amnen.h"

// Returns the six help menus as pairs of key and title, in the order listed. The key is what the
// second field of each topic in hjalpamnen refers to. The title carries an ampersand before its
// accelerator letter, the usual menu-caption convention, so code that compares or prints a title
// as plain text must strip it first.
const std::vector<Hjalpmeny>& hjalpmenyer() {
    // Built once, when control first reaches this line. C++ makes that first construction
    // thread-safe, and later calls return the same object, so a reference kept from an earlier
    // call stays valid.
    static const std::vector<Hjalpmeny> m = {
        {"arkiv", "&Arkiv"},   {"laster", "&Belastningar"}, {"styv", "&Material"},
        {"upplag", "&Upplag"}, {"led", "&Leder"},           {"gra", "&Grafik"},
    };
    return m;
}

// Returns every help topic as key, menu key, title and text. There are 42 topics, each with a
// different key. Every menu key is one of the six keys of hjalpmenyer, and topics of one menu
// stand together in the order the menus are listed: 12 under arkiv, 12 under laster, 13 under
// styv, then 2, 1 and 2.
const std::vector<Hjalpamne>& hjalpamnen() {
    // Four topics (ejskriv, skriv, åter, ege) have nullptr as their text, and one (norska) has an
    // empty literal instead. Code that reads the text must therefore test for null before using it
    // as a string. Long texts are single literals that the compiler joins from adjacent pieces.
    // The joins add neither spaces nor line breaks, so each piece carries its own spacing. Keys
    // with å, ä or ö compare byte for byte, so a lookup must spell them in the same source
    // encoding.
    static const std::vector<Hjalpamne> a = {
        {"ejskriv", "arkiv", "Inga skrivrättigheter", nullptr},
        {"skriv", "arkiv", "&Skriv ut denna sida", nullptr},
        {"spar", "arkiv", "&Spara",
         "Sparar filen utan att byta namn. Vid varje körning sparas dessutom den aktuella filen i en fil med "
         "namnet Senaste. Alla filer får suffixet .vtb"},
        {"sparsom", "arkiv", "&Spara som",
         "Sparar filen med valfritt namn, som dock inte får börja med en siffra och inte vara längre än 8 "
         "tecken. Lägg gärna varje projekt i en egen katalog och större projekt i underkataloger. Hur man "
         "gör nya kataloger står i operativsystemets handbok."},
        {"ny", "arkiv", "&Ny", "Nollställer alla variabler."},
        {"öppna", "arkiv", "&Öppna", "Ger möjlighet att leta i kataloger efter rätt fil. "},
        {"namn", "arkiv", "&Konstruktör",
         "Ditt namn sparas i en egen fil och läses in automatiskt nästa gång du använder programmet."},
        {"skjuv", "arkiv", "Skjuvdeformationer",
         "Programmet tar hänsyn till skjuvdeformationer för stål och trä. Ger inte bara större nedböjningar "
         "utan påverkar även momentfördelningen"},
        {"flytled", "arkiv", "&Gränslastteori",
         "Programmet stegar upp lasten och lägger in nya flytleder tills en mekanism uppstår"},
        {"auto", "arkiv", "&Beräkna direkt", "Beräkning startar automatiskt efter varje kommando"},
        {"total", "arkiv", "&Total",
         "Detta kommando väljes om man vill ge spännvidder via koordinater i stället för varje enskiljt "
         "fack."},
        {"åter", "arkiv", "&Avsluta hjälp", nullptr},
        {"plast", "laster", "&Punktlaster",
         "En eller flera laster med samma storlek kan ges samtidigt. En serie punktlaster med lika avstånd "
         "ges med kommandot \"P a1_a2 avstånd\". Laster som ritas så tätt att de inte går att läsa kan "
         "flyttas isär genom att man drar dem uppåt med höger musknapp nedtryckt."},
        {"trap", "laster", "&Trapetsformade laster",
         "Ett eller två tal ger q resp q0 till q1 för hela balken. Tre tal ger q för a0 till a1, och fyra "
         "tal q0 till q1 för a0 till a1."},
        {"mom", "laster", "&Moment", "En eller flera laster med samma storlek kan ges samtidigt."},
        {"nr", "laster", "&Laster enl BKR",
         "Klicka i rutorna och skriv. Börja med lastgruppen: 1 till 5 för laster enligt normen, p för "
         "permanent last, v för vind och s för snö; egna lastfall numreras 8 till 9 och får sina psi och "
         "psi1 ifyllda. Psi1 är alltid 1 för bunden last. Lastytan är den belastade ytan enligt normen. "
         "Raderar man lastfallets namn raderas raden. Högerklick tömmer en cell och backsteg tar bort sista "
         "siffran. Ctrl+C kopierar ett värde och Ctrl+W skriver in det i andra celler. Flera celler kan "
         "väljas som i ett kalkylprogram och klistras in genom dubbelklick i en ny cell. Håll ned Skift när "
         "du klickar för att stänga tabellen."},
        {"norska", "laster", "Norska laster", ""},
        {"krök", "laster", "&Krökningsradie",
         "Temperaturlast ges som en krökningsradie. Att böja en rak balk kräver samma krafter som att räta "
         "ut en krökt, så kommandot ger också de krafter som behövs för att till exempel böja en platta till "
         "en given radie."},
        {"stdf", "laster", "&Stödförskjutningar", "Ge förskjutning i mm. Positivt värde neråt."},
        {"ege", "laster", "&Egentyngder", nullptr},
        {"egeneg", "laster", "Negativ egentyngd",
         "Vid balk med huvudsakligen negativ last räknar man i stället en upp och nervänd balk, varvid "
         "egentyngd skall vara negativ"},
        {"åklast", "laster", "&Åkande laster",
         "När ramen med åkande laster visas blir alla P-laster och trapetslaster åkande"},
        {"part", "laster", "Partialkoefficienter",
         "Andra partialkoefficienter kan väljas för att i viss mån anpassa till utländsk norm."},
        {"influ", "laster", "&Influenslinjer",
         "En influenslinje visar vilket moment, tvärkraft eller upplagsreaktion som uppkommer i punkt 1 när "
         "lasten P=1 angriper i punkt 2."},
        {"stålk", "styv", "&Stålkvalitet",
         "När man har angivit slålkvalitet kommer Mrd och Vrd samt ev tvärsnittsklass 2 eller 3 att skrivas "
         "ut för varje stålbalk. Vek ändavstyvning förutsätts."},
        {"alu", "styv", "Aluminium",
         "Funkar endast med traditionella laster och visar böjspänning utan reduktioner för eventuella "
         "lokala bucklingar o dyl."},
        {"valsat", "styv", "&Valsade profiler",
         "Observera att egentyngder läggs till övriga laster. Se Egentyngder"},
        {"rör", "styv", "&Rör",
         "Två eller fyra tal ger ett cirkulärt rör medan tre eller fem tal ger en fyrkantsprofil. Massiva "
         "tvärsnitt fås med tillräckligt stor godstjocklek. Egentyngden läggs till övriga laster."},
        {"sprick", "styv", "&Sprickvidder",
         "Tänk på att sprickvidden är räknad på M-lång, som är räknad efter långtidslast och ibland efter en "
         "annan styvhetsfördelning. Bruksmomentet är oftast mycket mindre än brottmomentet men kan till och "
         "med bli större när lasten mest är egentyngd. Sprickvidden räknas endast för normens laster."},
        {"spännarm", "styv", "Spännarmering",
         "Parametrar för låsglidning mm kan ändras. Väljer man att ändra spännkraften öppnas en "
         "inmatningsruta, och parametrarna gäller även nästa gång programmet startas. Plattan måste också "
         "kontrolleras före belastning med krympning, krypning och relaxation satta till 0 eller med höjd "
         "spännkraft. Spännkrafterna 194, 198 och 208 kN motsvarar linor av ASTM 1860, SIS 1770 och BSTD "
         "1860 med 1,4, 1,5 och 1,5 cm2."},
        {"btgarm", "styv", "Betong och armeringkvaliteter",
         "Betong skall vändas så att den belastas uppifrån. En bottenplatta med vattentryck vänds därför upp "
         "och ned. Egna hållfasthetsvärden för betong ges genom att man väljer egen kvalitet och sedan anger "
         "dimensionerande tryck- och draghållfasthet och E-modul (de två sista även för avformning). "
         "Armeringens dimensionerande hållfasthet ges genom att man skriver hållfastheten i MPa i rutan för "
         "armeringskvalitet."},
        {"arm", "styv", "&Armering mm",
         "Armering fås endast i kombination med PK-lasterna eftersom det krävs såväl brukslaster som "
         "långtidslaster för att uppsprickning, nedböjningar och sprickvidder skall kunna beräknas. "
         "Nedböjningen ritas grön där betongen är sprucken, och uppsprickningen påverkar momentfördelningen "
         "i bruksstadiet och för långtidslast. Är sprickvidder eller nedböjningar för stora kan du öka "
         "armeringen, vilket ändrar momentfördelningen: mer stödarmering kan minska sprickvidden i "
         "angränsande fack. Erforderlig armering ges med en decimal, medan nedböjning och sprickvidd räknas "
         "för närmast högre hela antal järn, minst det angivna minimum. En egen stålkvalitet behandlas som "
         "kamstänger."},
        {"avform", "styv", "Avformningshållfasthet",
         "Om ett lägre värde än 100% anges kollas uppsprickning vid avfomning. Sprickorna finns sedan kvar i "
         "bruksstadiet. Procenten avser tryckhållfastheten; draghållfastheten sjunker betydligt mindre. "
         "Uppsprickning vid avformning kontrolleras för egentyngd plus 0,3 kN/m."},
        {"stödbtg", "styv", "Stödförskjutningar betong",
         "programmet klarar för närvarande inte att stega upp stödförskjutning."},
        {"träbkr", "styv", "Trä enl BKR",
         "Programmet tar automatiskt fram hållfasthetsvärde och E-modul beroende på vilka laster som finns. "
         "Ett farligare fall kan uppstå när till exempel en ganska liten variabel last tas bort och bara "
         "egentyngden blir kvar."},
        {"btg", "styv", "&Betong- eller trähöjder",
         "En hel serie av balkhöjder och koordinater kan ges samtidigt. Observera att egentyngder läggs till "
         "övriga laster. När man har givit sin höjd kan man fortsätta med betongkvalité och armering."},
        {"ei", "styv", "&EI",
         "Balkstyvhet ges i kNm2. Ett femte tal ändrar exponenten för en voute: 3, som är förvalt, gäller en "
         "massiv balk med varierande höjd, 2 ungefär ett fackverk med varierande höjd och 1 en balk med "
         "varierande bredd."},
        {"fjäder", "upplag", "&Fjädrar", "Ge nedböjning i mm/kN"},
        {"ben", "upplag", "&Ramben",
         "Om ingen styvhet ges får stödet samma styvhet som balken rakt ovanför. Benets styvhet förändras "
         "inte om man senare ändrar balkstyvheten. Stödet är ledat i andra änden."},
        {"nyled", "led", "Ny led",
         "Max fem leder per balk, beroende på ändupplagens utseende. Programmet ger naturligtvis felaktiga "
         "resultat om man lägger leder så att en mekanism uppstår."},
        {"titatrap", "gra", "Rita trapetslast",
         "Den sneddning som ibland uppträder i änden på en trapetslast beror enbart på ritfunktionen och "
         "påverkar ej beräkningen"},
        {"text", "gra", "&Text",
         "Utnyttja gärna denna möjlighet att förtydliga beräkningarna. Välj fet eller vanlig text i menyn, "
         "klicka för startpunkten och glöm inte att avsluta med enter."},
    };
    // The vector is not sorted by key: it starts ejskriv, skriv, spar. A search by key must
    // therefore scan it or build its own index, and a search by menu can stop at the end of that
    // menu's block.
    return a;
}

// Returns the general description, a title and its lines: the window form when fonster is true,
// the page form otherwise. Both forms have the same title and 21 lines each. A sentence often runs
// from one line into the next, as with "stödsättningar" followed by "och temperaturlaster", so the
// lines must be shown in order. Line i of one form matches line i of the other.
const Beskrivning& beskrivning(bool fonster) {
    // Lines 5, 20 and 21 differ between the window and the page.
    static const Beskrivning pafonster = {
        "   Allmän beskrivning",
        {"   Programmet beräknar en balk med ett godtyckligt antal laster: punktlaster, punktmoment, "
         "linjelaster, stödsättningar",
         " och temperaturlaster. Även fria eller åkande laster kan ges, varvid både max- och minvärden "
         "plottas.",
         "  Influenslinjer för moment, tvärkraft och upplagsreaktion är en särskild funktion.",
         "  Styvheten kan variera fritt som stålprofiler, trä eller betong (med varierande höjd eller bredd) "
         "eller som godtycklig styvhet,",
         "där styvheten i vouter kan variera med godtycklig exponent. Leder och flytleder kan läggas var som "
         "helst.",
         "   Balkändarna kan ändras från fritt upplag till inspänning eller konsol.",
         "   Stöd kan ändras till fjädrar eller till ramben med given längd, vilket ger ett "
         "inspänningsmoment.",
         "   Programmet kontrollerar också om en betongkonstruktion är sprucken i bruksstadiet (grön "
         "nedböjningskurva) och stegar upp",
         "lasten med hänsyn till att styvheten sjunker för ett sprucket tvärsnitt; så fås nedböjningen för "
         "en sprucken platta eller balk.",
         "   För träbalkar kontrolleras utnyttjandegrad och nedböjningar för laster enligt normen.",
         "   Momentkurvan plottas svart och nedböjningskurvan röd; tvärkrafter plottas gröna när de är "
         "valda.",
         "   Vid varje körning sparas all indata i filen \"sst\", som sedan sparas som \"sst1\" och så "
         "vidare.",
         "   Koordinater kan ges absolut från balkens vänstra ände eller relativt ett stöd, där till exempel "
         "\"5+1,2 resp 5-1,2\"",
         "betyder 1,2 m till höger eller vänster om stöd 5; \"5+\" betyder stöd 5, \"m\" balkens mitt och "
         "\"ä\" högra änden.",
         " Koordinater för styvheter kan ange en led, \"L1\" för led 1 och så vidare; flyttas leden senare "
         "följer styvheten med.",
         " Enheter är kN och mm utom koordinater, som ges i m; decimaltecknet kan vara komma eller punkt, "
         "och tal skiljs",
         "alltid åt med mellanslag; spännvidder kan ges med multiplikationstecken: \"5 3*4 5\" ger "
         "spännvidderna 5, 4, 4, 4 och 5.",
         "   Klick i två hörn med vänster musknapp zoomar; höger musknapp panorerar i zoomat läge.",
         "   Fri text kan läggas till beräkningen och skrivs även ut.",
         "   Observera att mellanslag alltid upprepar senaste kommando; högerklick i skärmens nedre halva är "
         "ett annat sätt att starta beräkningen.",
         "   Klicka i menyraden för hjälp om varje kommando, eller läs eller skriv ut filen "
         "\"lorvan.rtf\"."}};
    // The window form indents many lines by one to three leading spaces to set them apart. The
    // page form has no leading spaces at all, so every printed line starts at the margin. Apart
    // from that, its wording follows the window form line for line.
    static const Beskrivning pasida = {
        "   Allmän beskrivning",
        {"Programmet beräknar en balk med ett godtyckligt antal laster: punktlaster, punktmoment, "
         "linjelaster, stödsättningar",
         "och temperaturlaster. Även fria eller åkande laster kan ges, varvid både max- och minvärden "
         "plottas.",
         "Influenslinjer för moment, tvärkraft och upplagsreaktion är en särskild funktion.",
         "Styvheten kan variera fritt som stålprofiler, trä eller betong (med varierande höjd eller bredd) "
         "eller som godtycklig styvhet,",
         "där styvheten i vouter kan variera med godtycklig exponent. Leder kan läggas var som helst.",
         "Balkändarna kan ändras från fritt upplag till inspänning eller konsol.",
         "Stöd kan ändras till fjädrar eller till ramben med given längd, vilket ger ett inspänningsmoment.",
         "Programmet kontrollerar också om en betongkonstruktion är sprucken i bruksstadiet (grön "
         "nedböjningskurva) och stegar upp",
         "lasten med hänsyn till att styvheten sjunker för ett sprucket tvärsnitt; så fås nedböjningen för "
         "en sprucken platta eller balk.",
         "För träbalkar kontrolleras utnyttjandegrad och nedböjningar för laster enligt normen.",
         "Momentkurvan plottas svart och nedböjningskurvan röd; tvärkrafter plottas gröna när de är valda.",
         "Vid varje körning sparas all indata i filen \"sst\", som sedan sparas som \"sst1\" och så vidare.",
         "Koordinater kan ges absolut från balkens vänstra ände eller relativt ett stöd, där till exempel "
         "\"5+1,2 resp 5-1,2\"",
         "betyder 1,2 m till höger eller vänster om stöd 5; \"5+\" betyder stöd 5, \"m\" balkens mitt och "
         "\"ä\" högra änden.",
         "Koordinater för styvheter kan ange en led, \"L1\" för led 1 och så vidare; flyttas leden senare "
         "följer styvheten med.",
         "Enheter är kN och mm utom koordinater, som ges i m; decimaltecknet kan vara komma eller punkt, och "
         "tal skiljs",
         "alltid åt med mellanslag; spännvidder kan ges med multiplikationstecken: \"5 3*4 5\" ger "
         "spännvidderna 5, 4, 4, 4 och 5.",
         "Klick i två hörn med vänster musknapp zoomar; höger musknapp panorerar i zoomat läge.",
         "Fri text kan läggas till beräkningen och skrivs även ut.",
         "Mellanslag upprepar alltid senaste kommando; högerklick i skärmens nedre halva är ett annat sätt "
         "att starta beräkningen.",
         "Klicka i menyraden för hjälp om varje kommando, eller läs eller skriv ut filen \"lorvan.rtf\", som "
         "följer med vid varje nedladdning."}};
    // Control passes both static declarations before reaching this line, so both forms are built
    // on the first call whatever the flag. Either reference stays valid for the life of the
    // program.
    return fonster ? pafonster : pasida;
}
