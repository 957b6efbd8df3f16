// The prestressed slab element: a precast prestressed bottom slab in chosen
// spans, with or without cellular-plastic bodies.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// The answer: span numbers to mark ("1 2"); a first number above 50 the
// thickness of cellular-plastic bodies in mm for the spans after it
// ("130 1 2", a negative span gets the thickness without the mark);
// negative span numbers to unmark ("-2"); 0 to unmark every span. Spans
// are numbered as the user sees them: behind a hidden end span (vkons -1)
// span 1 is element span 2.
bool spannfack(Form1& f) {
    f.fraga(57);
    if (f.inltext(0).empty()) return false;
    const bool eng = f.engelska != 0;
    // The numbers up to the first 0, checked before anything changes; each
    // a number read whole ("1+1" was span 1).
    for (int k = 0; k < 20 && !f.inltext(k).empty(); ++k)
        if (!ettTal(f.inltext(k))) {
            f.MsgBox(eng ? "Give span numbers, e.g. 1 2." : "Ange facknummer, t ex 1 2.");
            return false;
        }
    const double forstatal = f.inltal(0);
    const int start = forstatal > 50 ? 1 : 0;
    const int synliga = f.antfack + f.vkons + f.hkons;
    auto element = [&](int k) { return CInt(std::abs(f.inltal(k))) - f.vkons; };
    for (int k = start; f.inltal(k) != 0; ++k) {
        // A span number is whole: "2.5" was span 2.
        const int fack = f.inltal(k) == Int(f.inltal(k)) ? CIntOr(std::abs(f.inltal(k)), 0) : 0;
        if (fack < 1 || fack > synliga || (forstatal < 0 && f.inltal(k) > 0)) {
            f.MsgBox(eng ? "Span " + CStr(f.inltal(k)) + " is not a span of the beam (1 to " + CStr(synliga) + ")."
                       : "Fack " + CStr(f.inltal(k)) + " finns inte i balken (1 till " + CStr(synliga) + ").");
            return false;
        }
    }

    if (forstatal == 0) {
        f.plattfack.clear();
        f.cellfack.clear();
        f.cellplt = 0;
        f.cellplast = 0;
        f.ritindata(0, 0);
        return true;
    }
    if (forstatal < 0) {
        for (int k = 0; f.inltal(k) != 0; ++k) f.plattfack(element(k)) = 0;
        f.ritindata(0, 0);
        return true;
    }
    if (start == 1) {
        for (int k = 1; f.inltal(k) != 0; ++k) {
            f.cellfack(element(k)) = forstatal / 1000;
            f.cellplt = forstatal / 1000;
        }
    }
    for (int k = start; f.inltal(k) > 0; ++k) {
        f.plattfack(element(k)) = -1;
        f.cellplast = -1;
    }
    f.ritindata(0, 0);
    if (Val(f.Combo32.text()) == 70) f.Combo32.setText("90%");
    if (f.autokor != 0) f.run_Click();
    return true;
}

}  // namespace

// The spans, then the panel set for a reinforced section. A cancelled or
// refused answer leaves the panel, the options and the model as they were.
void Form1::tbalk_Click() {
    angerkopia("tbalk_Click");
    if (!spannfack(*this)) return;
    btgbalkrader();
    btgmenyerAv();
}
