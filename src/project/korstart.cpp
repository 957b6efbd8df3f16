// The run start of the project.
#include "shell/form1.h"

// The note on a timber column's slenderness may come again in this run.
void Form1::korstartProjekt() { stalvarde = 0; }

// Once the checks have passed: an empty Enter recalls the run copy of this
// calculation first.
void Form1::korstartKopior() { sstnr = 0; }
