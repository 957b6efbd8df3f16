// The direct member check of the steel calculator: nothing to check until
// the steel design is built.
#include "shell/form1.h"

void Form1::stålkalkyl() {}
