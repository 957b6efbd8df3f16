// The drawing's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// No diagram read-out, zoom, module lines or free texts; the window's
// drawing cleared at its full scale.
void Form1::nyRitning() {
    step([&] {
        markorvarde = 0;
        zoomlage = 0;
        antmod = 0;
        fritextant = 0;
        textx = 0;
        texty = 0;
    });
    step([&] { dev(1).scale(0, 30, 640, 510); });
    step([&] { dev(1).cls(); });
}
