// The run start of the window: the results shown so far no longer count,
// and the notes of the first calculations.
#include "shell/form1.h"

using namespace rt;

// The results stay invalid until the result screen of this run; a run
// that stops on the way leaves them so.
void Form1::korstartFönster() { resgiltig = 0; }

// The notes of the first three calculations (counted in jalp.txt): on a
// concrete beam, and on a steel beam without supports loaded from the
// grids, normal force or stresses.
void Form1::korhjalp() {
    if (jalpkor >= 3) return;
    const bool stodladd = pkmod != 0 || akande != 0 || egensvang != 0 || ejmedd != 0;
    if (btgmaterial != 0 && btgvarnad == 0 && !stodladd) {
        btgvarnad = -1;
        MsgBox(medd(155));
    }
    jalpkor = int16(jalpkor + 1);
    sparjalp();
    if (stalval != 0 && stalvarnad == 0 && !stodladd && nkaktiv == 0 && sigmalage == 0) {
        stalvarnad = -1;
        MsgBox(medd(385));
    }
}
