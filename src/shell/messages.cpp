// The message table and its fill in the chosen language.
#include "shell/form1.h"

namespace {

struct Message {
    int key;
    const char* sv;
    const char* en;
};

// The messages the start-up, the value-input dialog and the beam model read.
constexpr Message kMessages[] = {
    {7, " till ", " to "},
    {9, " till", " to"},
    {71, "stöd nr", "Support nr"},
    {80, "Facknummer  bredd", "Span number  width"},
    {81, "bredd", "width"},
    {85, "nummer  ny koordinat", "Number  new coordinate"},
    {86, " koordinat(er)", "Coordinate(s)"},
    {87, "Ange luning i grader. (Avstånd mellan stöd räknas horisontellt, varför balken alltså får större spännvidder i sitt plan)", "Inclination in degrees. (distance between supports to be calculated horisontally.)"},
    {88, "nummer (flera kan anges samtidigt). Observera att ändstöd ej kan flyttas. Välj i stället ändra fackbredd för ett ändfack!", "Number(s). Notice that end supports can't be moved. "},
    {91, "nr bredd eller nr1-nr2 bredd eller bredd (för alla stöd). Enhet: mm (Ändstöd kan bara få bredd om de samtidigt är ramben)", "Nr width or            nr1-nr2 width or          width (for alla support). Unity: mm                 (End supports can get a width only if they are frames)"},
    {93, "nr benlängd (EI) eller nr1-nr2 benlängd (EI)                       eller benlängd.                                                            Enheter m resp kNm2. Om EI utelämnas får benet samma styvhet som balken i respektive knutpunkt just nu. L=0 tar bort benet. Negativ benlängd ger ett inspännt ben.", "Nr supportlength (EI)  or nr1-nr2 supportlength (EI) or  support-length. Unities m resp. kNm2. If EI is omitted the leg will get the same property as the beam above the leg just now. L=0 removes the leg. Negative lenght givs a fixed leg."},
    {98, "koordinat ", "Coordinate "},
    {99, "Nummer ", "Number "},
    {101, "nr fjäder eller nr1-nr2 fjäder eller fjäder (för alla stöd). Enhet: mm/kN. fjäder=0 tar bort fjädern", "Nr spring or           nr1-nr2 spring or         spring (for all supports). Unity: mm/kN.           f=0 removes the spring"},
    {117, "Tänk på att längd är i meter!", "Notice! Length in meters!"},
    {121, "Tänk på att höjd och bredd är i mm!", "Notice height and breadth in mm!"},
    {143, "Inga fler leder", "No more hinges"},
    {147, "Får ej ligga över ramben", "Cannot be positioned right over a frame support"},
    {160, "Tänk på att fjäder anges i mm/kN!", "Unity for spring in mm/kN!"},
    {162, "Tänk på att stödförskjutning anges i mm!", "Support displacement in mm!"},
    {169, "Spännvidder åtskiljda med mellanslag:", "Span breadths separated by space:"},
    {170, "Ange koordinater för varje stöd.", "Give coordinats for the supports."},
    {171, "Förflyttning", "Displacement"},
    {173, "Punktlast", "Concentr. load"},
    {175, "Linjelast", "Distr. load"},
    {194, "'lastyta'", "loadarea"},
    {196, " Lutande", " Inclined"},
    {197, " grader", " degrees"},
    {207, "Ärende", "Object"},
    {220, "Bredd", "Breadth"},
    {233, "Spännvidder åtskiljda med mellanslag:", "Span breadths separated by space:"},
    {241, "Inspänd vänster", "Fixed left"},
    {242, "Ledad vänster", "Pinned left"},
    {244, "Ledad höger", "Pinned right"},
    {245, "Inspänd höger", "Fixed right"},
    {268, "Visa Th o Tv", "Show shear forces"},
    {279, "Min bredd= ", "Min width= "},
    {291, "nr frskj eller                                                                 nr1-nr2 frskj eller                                                               frskj (för alla stöd) eller                                                       frsk0 frsk1.....frskn                                                             Enhet: mm. (s=0 tar bort stödförskjutningen)", "nr dist or                nr1-nr2 dist or              dist (for all supports) or dist1 dist2....distn    (mm)                  "},
    {366, "h (höjd ovan underfläns) eller h0 h1 a0 a1", "h or h0 h1 a1 a2 (above lower flange)"},
    {414, "Klass 0: Inomhus i varaktigt uppvärmd byggnad utan luftbefuktning", "Class 0:Indoors, always warm."},
};

}  // namespace

void Form1::sprak() {
    for (const Message& m : kMessages) medd(m.key) = engelska != 0 ? m.en : m.sv;
}
