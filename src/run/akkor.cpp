// Least form until the pass is built.
#include "shell/form1.h"

void Form1::akkor() {}
