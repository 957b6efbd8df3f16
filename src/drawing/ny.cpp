// The drawing's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// No diagram read-out, zoom (nor a zoom to go back to), module lines or
// free texts; the window's drawing cleared at its full scale.
void Form1::nyRitning() {
    step([&] {
        markorvarde = 0;
        zoomlage = 0;
        zoomstart = 0;
        zoomx1 = zoomy1 = zoomx2 = zoomy2 = 0;
        forrax1 = forray1 = forrax2 = forray2 = 0;
        ångrazoom.setVisible(false);
        antmod = 0;
        fritextant = 0;
        textx = 0;
        texty = 0;
    });
    step([&] { dev(1).scale(0, 30, 640, 510); });
    step([&] { dev(1).cls(); });
}
