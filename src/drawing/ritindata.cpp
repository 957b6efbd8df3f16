// The repaint of the input picture. Least form: nothing is drawn yet.
#include "shell/form1.h"

void Form1::ritindata(double&, double&) {}
