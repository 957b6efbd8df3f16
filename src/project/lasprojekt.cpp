// The project file reader.
#include "shell/form1.h"

// Not built yet: the file is found and the model is left as it is.
void Form1::lasprojekt() {}
