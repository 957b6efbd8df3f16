// The message table and its fill in the chosen language.
#include "shell/form1.h"

namespace {

struct Message {
    int key;
    const char* sv;
    const char* en;
};

// The messages of the start-up, the value-input dialog and the load grids.
constexpr Message kMessages[] = {
    {83, "Snözon:             (obs! baka in my-faktorn i b0 och b1)", "Snow zone:         (obs! include the shape-factor in b0 and b1)"},
    {127, "Glöm inte att ange sträcka som lastgrupp 1 skall åka", "Dont forget the distances to run for the load group"},
    {173, "Punktlast", "Concentr. load"},
    {174, "Ytlast", "Surface load"},
    {175, "Linjelast", "Distr. load"},
    {191, "Snö", "Snow"},
    {192, "Vind", "Wind"},
    {194, "'lastyta'", "loadarea"},
    {195, " snözon:                       (obs! baka in my-faktorn i area)", "Snow zone:                  (obs! include the shape-factor in the area)"},
    {220, "Bredd", "Breadth"},
    {268, "Visa Th o Tv", "Show shear forces"},
    {285, "Endast överslagsberäkning. Felet ligger oftast inom +/- 5%.", "Only rough estimation. The error is most often within +/- 5%."},
    {288, "Avbryt", "Cancel"},
    {323, "Ange som bunden last", "To be given as bound load\""},
    {361, "Referenshastighet terrängtyp. ", "Referenc velocity terrain type. "},
    {362, " Höjd till vänster ändstöd och husets totalhöjd", " Height to the first end and total height of the building"},
    {366, "h (höjd ovan underfläns) eller h0 h1 a0 a1", "h or h0 h1 a1 a2 (above lower flange)"},
    {392, "Inkl my=0,8", "Incl my=0,8"},
    {414, "Klass 0: Inomhus i varaktigt uppvärmd byggnad utan luftbefuktning", "Class 0:Indoors, always warm."},
};

}  // namespace

void Form1::sprak() {
    for (const Message& m : kMessages) medd(m.key) = engelska != 0 ? m.en : m.sv;
    // The current load-kind names.
    medd(118) = medd(175);
    medd(119) = medd(173);
}
