// The steel checks after every analysed case: not built yet. Until they are,
// a case leaves no steel utilisation and no lateral-torsional buckling
// utilisation (n stays as the caller set it).
#include "shell/form1.h"

void Form1::ståluta() {}

void Form1::vippning(double&) {}
