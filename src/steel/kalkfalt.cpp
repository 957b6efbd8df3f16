// The keys of the calculator's input fields: a comma is typed as a point,
// and Enter in the steel calculator runs the check. Outside the calculator
// the boxes are the file panel's header boxes and only the comma changes.
#include "shell/form1.h"

// Every key: a varying section is refused (the key is still typed), a comma
// becomes a point. True for Enter in the steel calculator.
bool Form1::kalkyltangent(int& key) {
    if (direkt == -1 && (varsnitt != 0 || varstyv != 0)) MsgBox(medd(161));
    const bool enter = key == 13 && direkt == -1;
    if (key == 44) key = 46;
    return enter && btgsekt == 0;
}

void Form1::Text2_KeyPress(int& key) {
    if (kalkyltangent(key)) stålkalkyl();
}

void Form1::Text4_KeyPress(int& key) {
    if (kalkyltangent(key)) stålkalkyl();
}

void Form1::Text5_KeyPress(int& key) {
    if (kalkyltangent(key)) stålkalkyl();
}
