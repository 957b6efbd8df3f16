// The timber's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// The material is no longer timber: the timber panel and its menu item go.
// The bracing ticks ("Ingen vippning", "Stagad av P-laster") describe the
// beam: the next one starts unbraced, and a project opened sets them as its
// file gives them.
void Form1::nyTrä() {
    step([&] {
        travald = 0;
        traä.setVisible(false);
        Frame4.setVisible(false);
    });
    step([&] {
        check6Varde(0);
        check7Varde(0);
    });
}
