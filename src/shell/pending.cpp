// Handlers of commands that are not built yet: they do nothing.
#include "shell/form1.h"

// Handlers of the main window's events (clicks, text changes and lost focus of combo boxes, check
// boxes, buttons, text boxes and other named commands), every one with an empty body. Each event
// therefore returns at once: it changes no state, shows no message and redraws nothing, so the
// window keeps whatever it showed before.
void Form1::arkiv_Click() {}
void Form1::armer_Click() {}
void Form1::btgbreddvar_Click() {}
void Form1::btgE_Click() {}
void Form1::btgmater_Click() {}
void Form1::btgpel_Click() {}
void Form1::btgplatta_Click() {}
void Form1::Check2_Click() {}
void Form1::Check3_Click() {}
void Form1::Combo10_Click() {}
void Form1::Combo14_Click() {}
void Form1::Combo15_Click() {}
void Form1::Combo16_Change() {}
void Form1::Combo16_Click() {}
void Form1::Combo1_Change() {}
void Form1::Combo1_Click() {}
void Form1::Combo25_Change() {}
void Form1::Combo25_Click() {}
void Form1::Combo2_Click() {}
void Form1::Combo3_Click() {}
void Form1::Combo4_Click() {}
void Form1::Combo5_Click() {}
void Form1::Combo6_Click() {}
void Form1::Combo7_Click() {}
void Form1::Combo8_Click() {}
void Form1::Combo9_Change() {}
void Form1::Combo9_Click() {}
void Form1::Command2_Click() {}
void Form1::Command3_Click() {}
void Form1::sprickor_Click() {}
void Form1::Text4_LostFocus() {}
void Form1::Text6_LostFocus() {}
void Form1::ttbalk_Click() {}
