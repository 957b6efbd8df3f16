// The run start of the beam model: what the material, the slope and the
// limit-load search ask of the beam, the supports as the run takes them,
// and the standard division of the calculation points.
#include "shell/form1.h"

using namespace rt;

// Before the checks of the values: a timber beam takes no settlements and a
// concrete column no spring or settlement at its foot (each removed with its
// message); a level beam has the slope's cosine 1.
void Form1::korstartModell() {
    if (travald != 0)
        for (int i = 0; i <= antfack; ++i)
            if (stodpost(2, i) != 0) {
                MsgBox("Inga stödförskjutningar med trä");
                stodpost(2, i) = 0;
            }
    if (btgbjalke2 != 0)
        for (int post : {1, 2})
            if (stodpost(post, 1) > 0) {
                stodpost(post, 1) = 0;
                MsgBox(medd(397));
            }
    if (lutcos == 0) lutcos = 1;
}

// The analysis counts the user's own hinges: those a limit-load search
// appended go.
void Form1::egnaleder() {
    antled = CInt(ledtal);
    ledrakn = ledtal;
}

// Once the checks have passed: a timber beam's stiff support widths become
// springy ones, and a clamped end has no frame leg.
void Form1::korstartStod() {
    if (travald != 0)
        for (int i = 0; i <= antfack; ++i)
            if (stodbredd(i) != 0) {
                stodbred1(i) = stodbredd(i);
                stodbredd(i) = 0;
            }
    if (vinsp == 1) stodpost(0, 0) = 0;
    if (hinsp == 1) stodpost(0, antfack) = 0;
}

// The standard division: a springy support width within one division is
// left out.
void Form1::korstartindelning() {
    for (int i = 0; i <= antfack; ++i)
        if (totlangd / antdelstd >= stodbred1(i)) stodbred1(i) = 0;
    antdel = antdelstd;
    steg = totlangd / antdel;
}
