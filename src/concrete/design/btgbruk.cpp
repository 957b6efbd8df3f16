// The concrete service check: not built yet. Until it is, the moment line
// handed to it is checked against nothing.
#include "shell/form1.h"

void Form1::btgbruk(double&) {}
