// Least form until the passes are built.
#include "shell/form1.h"

bool Form1::passerna() { return true; }
