// The analysis of one load case.
#include "shell/form1.h"

void Form1::kör(double) {}
