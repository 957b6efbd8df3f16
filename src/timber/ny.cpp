// The timber's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// The material is no longer timber: the timber panel and its menu item go.
void Form1::nyTrä() {
    step([&] {
        travald = 0;
        traä.setVisible(false);
        Frame4.setVisible(false);
    });
}
