// The keys of the calculator's input fields: a comma is typed as a point,
// and Enter in the calculator runs the check: the steel member check, or
// for a concrete section the design of the typed forces (Text2) or the
// capacity of the typed reinforcement (Text5). Outside the calculator the
// boxes are the file panel's header boxes and only the comma changes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// A positive number of digits with at most one point, up to a million (a
// count of bars, a diameter or a spacing in mm): beyond it no text is a bar
// description, and a diameter of 400 digits would not even be a number.
bool positivtTal(const std::string& t, double& x) {
    if (t.find_first_not_of("0123456789.") != std::string::npos || t.find_first_of("0123456789") == std::string::npos ||
        std::count(t.begin(), t.end(), '.') > 1)
        return false;
    x = ValOr(t, HUGE_VAL);
    return x > 0 && x <= 1e6;
}

// The two numbers on either side of the letter of the reinforcement
// notation (blanks aside): bars counted (a number, f and a diameter) or a
// slab's diameter, c and spacing. "3f16" gives 3 and 16; false for any
// other text.
bool armeringstal(std::string t, bool stanger, double& fore, double& efter) {
    static const std::vector<std::string> raknade{"f", "F", "φ"}, platta{"c", "C"};
    t = Replace(t, " ", "");
    for (const std::string& b : stanger ? raknade : platta) {
        const size_t p = t.find(b);
        if (p != std::string::npos) return positivtTal(t.substr(0, p), fore) && positivtTal(t.substr(p + b.size()), efter);
    }
    return false;
}

// The message that refuses a text of the reinforcement box.
std::string armeringsvagran(const Form1& f, const std::string& t, bool stanger) {
    const std::string typat = "\"" + t + "\"";
    return f.engelska != 0 ? "The reinforcement " + typat + " cannot be read: type " +
                                 (stanger ? "the number of bars, f and the diameter in mm, e.g. 3f16."
                                          : "the diameter in mm, c and the spacing in mm, e.g. 10c150.")
                           : "Armeringen " + typat + " kan inte läsas: skriv " +
                                 (stanger ? "antalet stänger, f och diametern i mm, t ex 3f16."
                                          : "diametern i mm, c och avståndet i mm, t ex 10c150.");
}

// The forces of the concrete calculator as the force box shows them: M,
// then the long-term M, N and the long-term N, separated by blanks (each
// blank after the first character moves one more value on). False after
// "No tension" for a negative normal force.
bool betongkrafter(Form1& f, const std::string& text) {
    std::string rest = Trim(text);
    f.btgmlang = f.btgnkalk = f.btgnlang = "";
    f.btgmkalk = Val(rest);
    std::string del;
    if (!dela(rest, del)) return true;
    f.btgmkalk = Val(del);
    f.btgmlang = rest;
    std::string* falt[] = {&f.btgmlang, &f.btgnkalk, &f.btgnlang};
    for (int k = 1; k <= 2 && dela(rest, del); ++k) {
        *falt[k - 1] = del;
        *falt[k] = rest;
        if (Val(rest) < 0) {
            f.MsgBox("No tension");
            return false;
        }
    }
    return true;
}

// No result of a check: no crack width and no terms of it, no bars of the
// check before, nothing waiting for the calculator page, and the picture
// drawn again without the crack line of the check before. Every check
// starts so, and its read-outs are written from the top of the picture;
// a refusal's message thus comes with nothing of the check before beside
// it.
void betongUtanResultat(Form1& f) {
    f.Text6.setText("");
    f.kalkarmtext = f.kalksprvidd = f.kalkny = f.kalksrm = f.kalkeps = "";
    f.kalknytt = 0;
    f.ritindata(0, 0);
    f.ritpos = 0;
}

// A check of typed forces starts with the bars of the check before gone
// as well: the design writes its own.
void betongUtanStanger(Form1& f) {
    betongUtanResultat(f);
    f.Text5.setText("");
}

// Whether the bar box holds bars: a bar description in either notation (the
// design writes a column's bars counted). The design's own "Tryckarm." (the
// section needs compression bars) and a box it emptied (no bars to give)
// hold none.
bool stangerIRutan(const Form1& f) {
    const std::string t = Trim(f.Text5.text());
    double a = 0, b = 0;
    return armeringstal(t, true, a, b) || armeringstal(t, false, a, b);
}

// The service check of a calculator result whose moment (the typed one,
// or the capacity of typed bars) is M: only under a long-term moment
// typed, and not above M. False after the message that refuses it. The
// crack width is that of the bars the bar box shows: where it shows none,
// there is no crack width, and at Enter (`notera`) a note says so and how
// to get one, rather than a crack width of the least bars of the panel
// that no box shows. A change of the panel, whose boxes of covers and
// counts recalculate at every key, leaves the crack width blank without
// the note again.
bool langtidskontroll(Form1& f, double M, bool notera = true) {
    if (!f.btgmlang.empty() && M < Val(f.btgmlang)) {
        f.MsgBox("Långtidsmoment > Brottstadiemoment");
        return false;
    }
    if (!(Val(f.btgmlang) > 0)) return true;
    if (!stangerIRutan(f)) {
        if (!notera) return true;
        const std::string ruta = "\"" + Trim(f.Label6.caption()) + "\"";
        f.MsgBox(f.engelska != 0 ? "No crack width: the box " + ruta +
                                       " shows no bars to check. Type the bars there and press Enter for their "
                                       "crack width."
                                 : "Ingen sprickvidd: rutan " + ruta +
                                       " visar inga stänger att kontrollera. Skriv stängerna där och tryck Enter för "
                                       "deras sprickvidd.");
        return true;
    }
    double noll = 0;
    f.btgbruk(noll);
    return true;
}

// Every key in the calculator: a varying section is refused (the key is
// still typed), a comma becomes a point. True for Enter in the calculator.
// While the file panel has borrowed the boxes they are the document
// header's, which keeps what is typed ("Svensson, E").
bool kalkyltangent(Form1& f, int& key) {
    if (f.huvudrutor()) return false;
    if (f.varsnitt != 0 || f.varstyv != 0) f.MsgBox(f.medd(161));
    if (key == 44) key = 46;
    return key == 13;
}

// The concrete calculator's forces: M, then the long-term M, N and the
// long-term N, separated by blanks; the design, then the service check.
// The grades are checked as a run checks them: with a grade the lookups do
// not know (the panel never confirmed, or a grade typed wrong) the design
// would use a yield strength of 0 and answer "-" as if it were a result.
bool btgkalkyl(Form1& f, bool notera = true) {
    if (f.varsnitt != 0 || f.varstyv != 0 || !f.panelGraderKanda(false)) return false;
    // Nothing of the check before stands beside this one or its refusal.
    betongUtanStanger(f);
    if (!f.kalkylvarden(f.Label8, f.Text2.text()) || !betongkrafter(f, f.Text2.text())) return false;
    f.kalkmtext = CStr(f.btgmkalk);
    double noll = 0;
    f.btgdim(noll);
    f.kalkarmtext = f.Text5.text();
    return langtidskontroll(f, f.btgmkalk, notera);
}

}  // namespace

void Form1::Text2_KeyPress(int& key) {
    const std::string fore = Text2.text();
    if (kalkyltangent(*this, key)) {
        if (btgmaterial == 0) stålkalkyl();
        else if (!btgkalkyl(*this)) return;
    }
    // The note on a negative moment reads the box whole: a text that is no
    // number (which Enter refuses) has no sign, and "1e309" is no overflow.
    if (btgval != 0 && kalkylvardesfel(Label8, fore).empty() && Val(fore) < 0) MsgBox(medd(163));
}

void Form1::Text4_KeyPress(int& key) {
    if (kalkyltangent(*this, key) && btgmaterial == 0) stålkalkyl();
}

// A change of the concrete panel: the check of Enter in the force box again,
// for the forces that the box shows as it stands (an edit not yet entered
// included), so that the design, its crack width and what the calculator
// page collects are of the values shown; with the bars kept, the service
// check of the bars that the bar box shows under those forces. Only where
// the box shows a moment above 0.
void Form1::betongkalkylPanel(bool design) {
    if (huvudrutor()) return;
    const std::string fel = kalkylvardesfel(Label8, Text2.text());
    if (!fel.empty()) {
        // As Enter refuses the box: no bars of the check before beside it.
        betongUtanStanger(*this);
        MsgBox(fel);
        return;
    }
    if (!(Val(Text2.text()) > 0)) return;
    if (design) {
        btgkalkyl(*this, false);
        return;
    }
    // A typed text that starts with a number and is no bar description is
    // refused as its Enter refuses it; the design's own texts pass to the
    // service check, which has no bars in them.
    const std::string t = Trim(Text5.text());
    const bool stanger = btgsnitt != 0 || btgbjalke != 0;
    if (!stangerIRutan(*this) && harTal(t)) {
        betongUtanResultat(*this);
        MsgBox(armeringsvagran(*this, t, stanger), mbOKOnly);
        return;
    }
    if (varsnitt != 0 || varstyv != 0 || !panelGraderKanda(false)) return;
    betongUtanResultat(*this);
    if (!betongkrafter(*this, Text2.text())) return;
    kalknytt = -1;
    kalkmtext = CStr(btgmkalk);
    kalkarmtext = Text5.text();
    langtidskontroll(*this, btgmkalk, false);
}

// Leaving two of the boxes (the panel's job number and project, fields of
// the calculator) has no effect: their keys and changes act.
void Form1::Text4_LostFocus() {}
void Form1::Text6_LostFocus() {}

void Form1::Text5_KeyPress(int& key) {
    if (key == 3 || !kalkyltangent(*this, key)) return;
    if (btgmaterial == 0) {
        stålkalkyl();
        return;
    }
    // An unknown grade would give a capacity of 0 (see btgkalkyl).
    if (varsnitt != 0 || varstyv != 0 || !panelGraderKanda(false)) return;
    // Nothing of the check before stands beside this one or its refusal.
    betongUtanResultat(*this);
    // The typed reinforcement: a number of bars of a diameter, or for a
    // slab a diameter at a spacing (per metre). Any other text is refused,
    // with no capacity beside it.
    const std::string t = Trim(Text5.text());
    const bool stanger = btgsnitt != 0 || btgbjalke != 0;
    double a = 0, b = 0;
    if (!armeringstal(t, stanger, a, b)) {
        Text2.setText("");
        MsgBox(armeringsvagran(*this, t, stanger), mbOKOnly);
        return;
    }
    // The crack width of the bars is that of the long-term values that the
    // force box shows; the capacity takes the place of its moment there.
    if (!kalkylvarden(Label8, Text2.text()) || !betongkrafter(*this, Text2.text())) return;
    std::string langtid = Trim(Text2.text()), forstaVarde;
    if (!dela(langtid, forstaVarde)) langtid = "";
    btgmkalk = 0;
    const double d = (stanger ? b : a) / 1000;
    typarea = stanger ? a * 3.141 * d * d / 4 : 3141 * d * d / 4 / b;
    typarm = -1;
    double noll = 0;
    btgdim(noll);
    // The design clears typarm when it refuses the bars: no crack width then.
    const bool kapacitet = typarm != 0;
    typarm = 0;
    if (!kapacitet) {
        betongUtanResultat(*this);
        Text2.setText("");
        return;
    }
    kalkarmtext = t;
    if (!langtid.empty()) Text2.setText(Text2.text() + " " + langtid);
    langtidskontroll(*this, Val(kalkmtext));
}

