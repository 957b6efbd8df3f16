// The prestress of the tendon on the beam: not built yet. Until it is, the
// tendon gets no default profile and no slope changes, and the prestress
// puts no load on the beam.
#include "shell/form1.h"

void Form1::spannberak(double&) {}
