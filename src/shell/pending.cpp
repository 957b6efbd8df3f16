// Handlers of commands that are not built yet: they do nothing.
#include "shell/form1.h"

void Form1::arkiv_Click() {}
void Form1::Command3_Click() {}
void Form1::Form_MouseDown(int, int, double, double) {}
void Form1::Form_MouseUp(int, int, double, double) {}
void Form1::linjemom_Click() {}
void Form1::linjenedb_Click() {}
void Form1::linjetvär_Click() {}
void Form1::plmbruk_Click() {}
void Form1::plmlång_Click() {}
void Form1::rittr_Click() {}
void Form1::s8_Click() {}
void Form1::stort_Click() {}
void Form1::styvplott_Click() {}
void Form1::Text4_LostFocus() {}
void Form1::Text6_LostFocus() {}
void Form1::tvär_Click() {}
