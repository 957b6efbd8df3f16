// Module lines: reference axes with a label, added and removed by command.
#include <algorithm>

#include "shell/form1.h"

using namespace rt;

void Form1::modul_Click() {
    Redigering r;
    r.ord = "modul_Click";
    r.inaktuell = false;
    r.avslut = Avslut::KorningEllerBild;
    if (konstruktor == "plom") {
        // The designer's own shortcut: after the undo copy a new model and
        // the input line ready.
        redigera(r, [] { return false; });
        ny_Click();
        Text3.setText("sst");
        return;
    }
    redigera(r, [this] {
        int antal = 0;
        std::string fraga = medd(281), svar;
        inmat(inltext, antal, fraga, svar);
        if (inltext(0).empty()) return false;
        const int n = static_cast<int>(antmod);
        if (inltal(0) < 0) {
            // The line number is a number read whole: "-2x" removes none.
            if (!talEllerOrd(0, 0)) return false;
            // -k removes line k, counted from 1; past the last, the last.
            if (n == 0) return true;
            const int k = std::clamp(CInt(-inltal(0)), 1, n);
            for (int j = k; j < n; ++j) {
                modx(j - 1) = modx(j);
                modtext(j - 1) = modtext(j);
            }
            antmod = n - 1;
            return true;
        }
        if (n > decltype(modx)::hi) return true;
        double x = 0;
        if (!paBalken(0, x)) return false;
        modx(n) = static_cast<float>(x);
        modtext(n) = inltext(1);
        antmod = n + 1;
        return true;
    });
}
