// The run start of the drawing.
#include "shell/form1.h"

// The result screen's beam ends short of the right edge when the run has a
// normal force, whose column of values takes the room.
void Form1::korstartRitning() {
    ritkant = nkaktiv != 0 ? 600 : 624;
    ritkant2 = nkaktiv != 0 ? 576 : 600;
}
