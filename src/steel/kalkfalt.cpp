// The keys of the calculator's input fields: a comma is typed as a point,
// and Enter in the calculator runs the check: the steel member check, or
// for a concrete section the design of the typed forces (Text2) or the
// capacity of the typed reinforcement (Text5). Outside the calculator the
// boxes are the file panel's header boxes and only the comma changes.
#include "shell/form1.h"

using namespace rt;

namespace {

// Splits the text at its first blank when one stands after the first
// character: the part before goes to `forst`, the rest is returned.
bool dela(std::string& txt, std::string& forst) {
    const long b = InStr(2, txt, " ");
    if (b == 0) return false;
    forst = Left(txt, b - 1);
    txt = Mid(txt, b + 1);
    return true;
}

}  // namespace

// Every key: a varying section is refused (the key is still typed), a comma
// becomes a point. True for Enter in the calculator; while the file panel
// has borrowed the boxes they are the document header's.
bool Form1::kalkyltangent(int& key) {
    const bool kalkyl = !huvudrutor();
    if (kalkyl && (varsnitt != 0 || varstyv != 0)) MsgBox(medd(161));
    const bool enter = key == 13 && kalkyl;
    if (key == 44) key = 46;
    return enter;
}

void Form1::Text2_KeyPress(int& key) {
    dimflagga = 0;
    const std::string fore = Text2.text();
    if (kalkyltangent(key)) {
        if (btgmaterial == 0) stålkalkyl();
        else if (!btgkalkyl()) return;
    }
    if (btgval != 0 && Val(fore) < 0) MsgBox(medd(163));
}

// The concrete calculator's forces: M, then the long-term M, N and the
// long-term N, separated by blanks; the design, then the service check.
// The grades are checked as a run checks them: with a grade the lookups do
// not know (the panel never confirmed, or a grade typed wrong) the design
// would use a yield strength of 0 and answer "-" as if it were a result.
bool Form1::btgkalkyl() {
    if (varsnitt != 0 || varstyv != 0 || !panelGraderKanda(false)) return false;
    std::string rest = Trim(Text2.text());
    btgmlang = btgnkalk = btgnlang = "";
    btgmkalk = Val(rest);
    Text6.setText("");
    // Each further blank moves one more value on: the long-term moment,
    // the normal force, the long-term normal force (no tension).
    std::string del;
    if (dela(rest, del)) {
        btgmkalk = Val(del);
        btgmlang = rest;
        std::string* falt[] = {&btgmlang, &btgnkalk, &btgnlang};
        for (int k = 1; k <= 2 && dela(rest, del); ++k) {
            *falt[k - 1] = del;
            *falt[k] = rest;
            if (Val(rest) < 0) {
                MsgBox("No tension");
                return false;
            }
        }
    }
    ritpos = 0;
    double noll = 0;
    btgdim(noll);
    if (!btgmlang.empty() && btgmkalk < Val(btgmlang)) {
        MsgBox("Långtidsmoment > Brottstadiemoment");
        return false;
    }
    if (Val(btgmlang) > 0) btgbruk(noll);
    return true;
}

void Form1::Text4_KeyPress(int& key) {
    if (kalkyltangent(key) && btgmaterial == 0) stålkalkyl();
}

// Leaving two of the boxes (the panel's job number and project, fields of
// the calculator) has no effect: their keys and changes act.
void Form1::Text4_LostFocus() {}
void Form1::Text6_LostFocus() {}

void Form1::Text5_KeyPress(int& key) {
    if (key == 3 || !kalkyltangent(key)) return;
    if (btgmaterial == 0) {
        stålkalkyl();
        return;
    }
    // An unknown grade would give a capacity of 0 (see btgkalkyl).
    if (varsnitt != 0 || varstyv != 0 || !panelGraderKanda(false)) return;
    // The typed reinforcement: bars of a diameter, or a diameter at a
    // spacing (per metre).
    ritpos = 0;
    const std::string t = Text5.text();
    if (btgsnitt != 0 || btgbjalke != 0) {
        const long f = InStr(t, "f");
        const double d = Val(f == 0 ? t : Mid(t, f + 1)) / 1000;
        typarea = Val(t) * 3.141 * d * d / 4;
    } else {
        const double d = Val(t) / 1000;
        const long c = InStr(t, "c");
        const double a = Val(c == 0 ? t : Mid(t, c + 1));
        if (a > 0) typarea = 3141 * d * d / 4 / a;
    }
    typarm = -1;
    double noll = 0;
    btgdim(noll);
    typarm = 0;
    btgbruk(noll);
}
