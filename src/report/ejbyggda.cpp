// Parts of the printed report that are not built yet: the calculator page,
// the result diagrams with their scales, the load tables, the concrete design
// block and the half- and zero-moment distances. They print nothing.
#include "shell/form1.h"

void Form1::kalkylsida() {}

void Form1::skrivnollpunkt() {}
void Form1::btgtexta() {}
