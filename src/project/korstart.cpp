// The run start of the project.
#include "shell/form1.h"

// The note on a timber column's slenderness may come again in this run.
void Form1::korstartProjekt() { stalvarde = 0; }
