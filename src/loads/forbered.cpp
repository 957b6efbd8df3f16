// The load assembly. Least form: the load grids' callers only need the
// model prepared for the redraw that follows.
#include "shell/form1.h"

void Form1::forbered(double&) {}
