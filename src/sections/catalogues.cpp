// The built-in section catalogues.
#include "shell/form1.h"

// Least form: the rolled-section and profiled-sheet tables and the sheet
// list of Combo34 are not filled yet; nothing reads them so far.
void Form1::datain() {}
