// The steel design's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// The steel panel closes and the calculator mode is left.
void Form1::nyStål() {
    step([&] { Frame3.setVisible(false); });
    step([&] {
        if (direkt == -1) direktav();
    });
}
