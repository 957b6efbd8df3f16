// The summed line loads drawn over the beam.
#include "shell/form1.h"

using namespace vb;

// Least form: the plot is not drawn yet, so there is no largest value to label.
void Form1::ritlinjelast() { linmax = 0; }
