// The prestressed slab element: a precast prestressed bottom slab in chosen
// spans, with or without cellular-plastic bodies.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

// The spans, then the panel set for a reinforced section. A cancelled or
// refused answer leaves the panel, the options and the model as they were.
void Form1::tbalk_Click() {
    angerkopia("tbalk_Click");
    if (!spannfack()) return;
    btgbalkrader();
    btgmenyerAv();
}

// The answer: span numbers to mark ("1 2"); a first number above 50 the
// thickness of cellular-plastic bodies in mm for the spans after it
// ("130 1 2", a negative span gets the thickness without the mark);
// negative span numbers to unmark ("-2"); 0 to unmark every span. Spans
// are numbered as the user sees them: behind a hidden end span (vkons -1)
// span 1 is element span 2.
bool Form1::spannfack() {
    fraga(57);
    if (inltext(0).empty()) return false;
    const bool eng = engelska != 0;
    // The numbers up to the first 0, checked before anything changes.
    for (int k = 0; k < 20 && !inltext(k).empty(); ++k)
        if (!harTal(inltext(k))) {
            MsgBox(eng ? "Give span numbers, e.g. 1 2." : "Ange facknummer, t ex 1 2.");
            return false;
        }
    const double forstatal = inltal(0);
    const int start = forstatal > 50 ? 1 : 0;
    const int synliga = antfack + vkons + hkons;
    auto element = [&](int k) { return CInt(std::abs(inltal(k))) - vkons; };
    for (int k = start; inltal(k) != 0; ++k) {
        const int fack = CIntOr(std::abs(inltal(k)), 0);
        if (fack < 1 || fack > synliga || (forstatal < 0 && inltal(k) > 0)) {
            MsgBox(eng ? "Span " + CStr(inltal(k)) + " is not a span of the beam (1 to " + CStr(synliga) + ")."
                       : "Fack " + CStr(inltal(k)) + " finns inte i balken (1 till " + CStr(synliga) + ").");
            return false;
        }
    }

    if (forstatal == 0) {
        plattfack.clear();
        cellfack.clear();
        cellplt = 0;
        cellplast = 0;
        ritindata(0, 0);
        return true;
    }
    if (forstatal < 0) {
        for (int k = 0; inltal(k) != 0; ++k) plattfack(element(k)) = 0;
        ritindata(0, 0);
        return true;
    }
    if (start == 1) {
        for (int k = 1; inltal(k) != 0; ++k) {
            cellfack(element(k)) = forstatal / 1000;
            cellplt = forstatal / 1000;
        }
    }
    for (int k = start; inltal(k) > 0; ++k) {
        plattfack(element(k)) = -1;
        cellplast = -1;
    }
    ritindata(0, 0);
    if (Val(Combo32.text()) == 70) Combo32.setText("90%");
    if (autokor != 0) run_Click();
    return true;
}
