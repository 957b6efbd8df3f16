// The ultimate concrete design: not built yet. Until it is, a case with
// normal force designs nothing.
#include "shell/form1.h"

void Form1::btgdim(double&) {}
