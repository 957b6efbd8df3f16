// The help counters of "jalp.txt".
#include "shell/form1.h"

// Writes six help counters, each as its text, as the lines of jalp.txt in the order listed.
void Form1::skrivjalp() {
    files().writeLines("c:\\dudidor\\veltrum\\jalp.txt",
                       {vb::CStr(jalplinje), vb::CStr(jalppunkt), vb::CStr(jalpreserv), vb::CStr(jalpvind),
                        vb::CStr(jalpkor), vb::CStr(jalpspann)});
}
