// The steel and concrete calculator: the four header boxes of the file
// panel borrowed as input and read-out fields for a member checked from
// typed forces instead of an analysed beam. Every way out of the mode (the
// menu, a new beam, a run) switches it off wholly: the menus and boxes come
// back and the beam gets its own normal force again. While the mode is on
// the file panel may borrow the boxes back for the document header (a
// calculator page printed, "Spara som"); closing it gives them back to the
// calculator as it left them.
#include <array>

#include "shell/form1.h"

using namespace rt;

namespace {

struct Rubriker {
    const char* label8;
    const char* tips8;
    const char* label4;
    const char* tips4;
};

// Captions and tool tips of Label8 and Label4 in the steel calculator.
const Rubriker kStart{"Mxmax Msxd Mxvipp My ", "Msxd enligt BSK sid 78 (0,6M1 + 0,4M2 vid ändmoment), Mxvipp enl BSK sid 74 (kappa = 0,8 + 0,2(M2/M1)", "N (L-knx Lkny Vx  Vy)", "Om knäckländ ej är samma som vipplängd kan man ange knäcklängder i x- och y-riktningen (L-knx L-kny)"};
const Rubriker kStagad{"Mxmax Msxd ", "Msxd enligt BSK sid 78 (0,6M1 + 0,4M2 vid ändmoment)", "N  Vx  Vy", ""};
constexpr const char* kTvaliv = "     Mxmax q ";

void rubriker(ui::Label& l8, ui::Label& l4, const Rubriker& r) {
    l8.setCaption(r.label8);
    l8.setToolTip(r.tips8);
    l4.setCaption(r.label4);
    l4.setToolTip(r.tips4);
}

// The boxes and labels that the calculator and the file panel share.
std::array<ui::Control*, 8> kalkylfalt(Form1& f) {
    return {&f.Label6, &f.Label7, &f.Text5, &f.Text6, &f.Label8, &f.Label4, &f.Text2, &f.Text4};
}

void direktfalt(Form1& f, bool synliga) {
    for (ui::Control* c : kalkylfalt(f)) c->setVisible(synliga);
}

// The boxes in a column, their captions on their left. A caption ends just
// before its box and starts far enough left for its longest text in either
// language ("Mxmax Msxd Mxvipp My ", "N (L-knx Lkny Vx  Vy)",
// "M M-longtime  N N-longtime", "Reinforcement") at every window size, so
// that no box covers a caption's end and none wraps out of its line.
void kalkylplats(Form1& f, bool stal) {
    constexpr double kRutorVanster = 261.3, kRubrikSlut = 259;
    for (ui::TextBox* t : {&f.Text2, &f.Text4, &f.Text5, &f.Text6}) {
        t->setLeft(kRutorVanster);
        t->setWidth(91.5);
    }
    const auto rubrik = [](ui::Label& l, double vanster, double topp, double hojd) {
        l.move(vanster, topp, kRubrikSlut - vanster, hojd);
    };
    f.Text2.setTop(152);
    f.Text4.setTop(174);
    f.Text5.setTop(196);
    f.Text6.setTop(218);
    rubrik(f.Label4, 160, 174, f.Label4.height());
    rubrik(f.Label6, 190, 196, f.Label6.height());
    f.Label7.move(195.5, 218, f.Label7.width(), f.Label7.height());
    if (stal) {
        rubriker(f.Label8, f.Label4, f.Check5.value() == 1 ? kStagad : kStart);
        if (f.profkod == 14 || f.profkod == 15 || f.profkod == 17) {
            f.Label8.setCaption(kTvaliv);
            f.Label4.setCaption("");
        }
        f.Label6.setCaption(f.medd(342));
        f.Label7.setCaption(f.medd(53));
        rubrik(f.Label8, 148, 152, f.Label8.height());
    } else {
        rubrik(f.Label8, 132, 152, 18);
        f.Label8.setCaption(f.medd(345));
        f.Label4.setCaption(f.medd(342));
        f.Label6.setCaption(f.medd(332));
        f.Label7.setCaption(f.medd(334));
    }
}

// The calculator switched on (refused for a varying section).
void direktpa(Form1& f) {
    if (!f.konstantsnitt()) {
        f.MsgBox(f.medd(161));
        return;
    }
    // The boxes cannot serve both: an open file panel is cancelled.
    if (f.filpanelOppen()) f.command13_Click();
    // The member of typed forces is not the beam that the program braced
    // (a cantilever, hinges): only the user's own bracing holds for it.
    f.vippstagningstart();
    f.armerSynlig(true);
    f.normkrbalk = f.normkr1;
    f.direkt = -1;
    f.forbered(0);
    const bool stal = f.armdirekt.caption() == f.medd(330);
    if (!stal && f.btgmaterial != 0) f.MsgBox(f.medd(321));
    f.kalkrad = 0;
    f.armdirekt.setChecked(true);
    kalkylplats(f, stal);
    if (!stal) {
        f.Grid1.setVisible(false);
        f.Grid2.setVisible(false);
        f.Combo16.setText("");
    }
    for (ui::TextBox* t : {&f.Text2, &f.Text4, &f.Text5, &f.Text6}) t->setText("");
    direktfalt(f, true);
    f.run.setVisible(false);
    f.runn.setVisible(false);
    // The calculator's own screen: the beam without the values and the
    // check lines of the last calculation, which the boxes would stand over
    // and which the calculator's typed forces no longer describe.
    f.kontrollraderBort();
    f.ritindata(0, 0);
}

}  // namespace

// Leaving by the menu takes away what the calculator drew: the typed
// forces are not the beam's, and its results are stale.
void Form1::armdirekt_Click() {
    if (direkt != -1) {
        direktpa(*this);
        return;
    }
    direktav();
    ritindata(0, 0);
}

void Form1::kontrollraderBort() {
    antvipptext = 0;
    antstalrad = 0;
    antekvrad = 0;
}

// The calculator checks one section: a beam whose height or stiffness
// varies along it is refused. The scan leaves hskala alone: it holds the
// side view's height scale, the largest height / 20, set by the side view
// at each redraw, and a beam of constant section draws none. The raw
// height written there would stand, twenty times the scale, until a side
// view is drawn again, and the run takes a column's added eccentricity
// from it (2/3 hskala).
bool Form1::konstantsnitt() {
    const int m = CInt(antdel / 2.0);
    const double s = styvpkt(m), h = hojdpkt(m);
    varsnitt = varstyv = 0;
    for (int i = CInt(forstapkt) + 1; i <= sistapkt - 1; ++i) {
        if (styvpkt(i) != s) varstyv = varsnitt = -1;
        if (hojdpkt(i) != h) varsnitt = -1;
    }
    return varsnitt == 0 && varstyv == 0;
}

void Form1::direktav() {
    kalknytt = 0;
    // A print of the calculator page that waits for the document header is
    // dropped with the panel: the page goes out with the header as it
    // stands, as at the program's end.
    if (utskrvantar != 0 && filpanelOppen()) command13_Click();
    if (kalkantal > 0)
        kalkylstang();
    else if (kalkylrutor.empty())
        direktfalt(*this, false);
    direkt = 0;
    normkr1 = normkrbalk;
    resgiltig = 0;
    run.setVisible(true);
    runn.setVisible(true);
    armerSynlig(false);
    armdirekt.setChecked(false);
    // Boxes that the file panel has borrowed stay the panel's.
    kalkylrutor.clear();
}

// The boxes and labels are kept whole: places, captions, tool tips, texts.
// The mode's check mark tells that the calculator is on also while the
// print of a calculator page clears direkt for the time the panel is
// filled.
void Form1::lanaKalkylrutor() {
    if (!armdirekt.checked() || !kalkylrutor.empty()) return;
    for (ui::Control* c : kalkylfalt(*this)) kalkylrutor.push_back(c->properties());
}

void Form1::aterKalkylrutor() {
    if (kalkylrutor.empty()) return;
    size_t i = 0;
    for (ui::Control* c : kalkylfalt(*this)) c->restore(kalkylrutor.at(i++));
    kalkylrutor.clear();
}

// A member braced at its point loads is not also braced throughout, and
// the reverse.
void Form1::Check4_Click() {
    // The bracing acts on the results: those of the last run are stale.
    resgiltig = 0;
    if (Check4.value() == 1) Check5.setValue(0);
}

void Form1::check4Varde(int varde) { Check4.setValue(varde); }

void Form1::check4Synlig(bool synlig) { Check4.setVisible(synlig); }

// A tick of the user's own stays at the next run start (the program's own
// ticks are marked by vippstagning), and makes the results of the last run
// stale; the program's own tick is given for the results it draws.
void Form1::Check5_Click() {
    if (!vippsattning) {
        vippauto = 0;
        resgiltig = 0;
    }
    if (Check5.value() == 1) Check4.setValue(0);
    if (direkt != -1) return;
    // A braced member uses the largest and the equivalent moment, the
    // normal force and the shears; unbraced, the buckling lengths come
    // before the shears, about both axes whenever the member is unbraced,
    // so that the caption names the values as the check reads them.
    rubriker(Label8, Label4, Check5.value() == 1 ? kStagad : kStart);
    kalkylStagning();
}
