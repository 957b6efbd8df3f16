// The beam seen from the side.
#include "shell/form1.h"

using namespace vb;

// Least form: the side view is not drawn yet.
void Form1::ritprofil(double&) {}
