// The menu item "Detaljerad utskrift": the detailed block of the input
// picture and of the printed input page on or off.
#include "shell/form1.h"

void Form1::detalj_Click() {
    detalj.setChecked(!detalj.checked());
    detaljutskr = detalj.checked() ? -1 : 0;
    // The next print calculates again, so that the block is filled.
    resgiltig = 0;
}
