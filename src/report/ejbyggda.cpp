// Parts of the printed report that are not built yet: the calculator page,
// the result diagrams with their scales, the load tables, the concrete design
// block and the half- and zero-moment distances. They print nothing.
#include "shell/form1.h"

void Form1::kalkylsida() {}

// The result part of page 1 hands back by the path of the report: a single
// case without point loads has no diagrams.
Form1::Aterhopp Form1::resultatdel() {
    if (pkmod != 0 || akande != 0) return Aterhopp::Lastkombination;
    return utanpunkt != 0 ? Aterhopp::UtanDiagram : Aterhopp::EnkeltFall;
}

void Form1::lasttabellsida() {}
void Form1::skrivskala() {}
void Form1::skrivnollpunkt() {}
void Form1::btgtexta() {}
