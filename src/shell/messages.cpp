// The message table and its fill in the chosen language.
#include "shell/form1.h"

namespace {

struct Message {
    int key;
    const char* sv;
    const char* en;
};

// The messages the start-up and the value-input dialog read.
constexpr Message kMessages[] = {
    {194, "'lastyta'", "loadarea"},
    {220, "Bredd", "Breadth"},
    {268, "Visa Th o Tv", "Show shear forces"},
    {366, "h (höjd ovan underfläns) eller h0 h1 a0 a1", "h or h0 h1 a1 a2 (above lower flange)"},
    {414, "Klass 0: Inomhus i varaktigt uppvärmd byggnad utan luftbefuktning", "Class 0:Indoors, always warm."},
};

}  // namespace

void Form1::sprak() {
    for (const Message& m : kMessages) medd(m.key) = engelska != 0 ? m.en : m.sv;
}
