// The timber design: its grade set-up and design are not built yet; the
// modulus `traemod` keeps its value.
#include "shell/form1.h"

void Form1::tradim(double&) {}
