// Handlers of commands that are not built yet: they do nothing.
#include "shell/form1.h"

void Form1::arkiv_Click() {}
void Form1::Command3_Click() {}
void Form1::Text4_LostFocus() {}
void Form1::Text6_LostFocus() {}
