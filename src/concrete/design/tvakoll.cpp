// The concrete shear check along the beam.
#include "shell/form1.h"

// Least form: the check is not built yet; the calculation calls it by name.
void Form1::tväkoll() {}
