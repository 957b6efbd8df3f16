// A span list typed in the input line: the usual way to start a new beam.
#include "shell/form1.h"

#include <cmath>

#include "project/tips.h"

using namespace rt;

namespace {

// The coordinates of supports 1, 2, ... as typed; empty unless every
// coordinate lies beyond the one before it, and after a message when one
// is not a number read whole.
std::vector<double> koordinater(Form1& f, std::string rad) {
    std::vector<double> xs;
    rad = Trim(rad);
    while (!rad.empty()) {
        const size_t blank = rad.find(' ');
        const std::string token = rad.substr(0, blank);
        if (!ettTal(token)) {
            f.ingetTal(token);
            return {};
        }
        // A number beyond the range of a double is beyond the longest beam.
        const double x = ValOr(token, HUGE_VAL);
        if (!(x > (xs.empty() ? 0 : xs.back()))) return {};
        xs.push_back(x);
        rad = blank == std::string::npos ? "" : LTrim(rad.substr(blank));
    }
    return xs;
}

}  // namespace

void Form1::spannlista(std::string rad) {
    rad = Replace(rad, ",", ".");
    // The whole list is checked before the beam changes.
    const std::vector<double> xs = koordlage != 0 ? koordinater(*this, rad) : spannstod(rad);
    if (!stodok(xs)) {
        visainlinje();
        return;
    }

    // The beam on the screen, its loads and all, is what undo gives back.
    if (antfack > 0) undokopia();
    if (koordlage == 0) qflagga = 0;
    nyastod(xs);
    // The menus of a beam, and the input line in its band above the drawing.
    for (ui::MenuItem* m : {&run, &runn, &text, &arlaster, &stöd, &leed, &styvhet}) m->setVisible(true);
    visainlinje();
    if (koordlage == 0 && antfack == 1) konsv.setVisible(false);
    // The new layout has neither cantilevers nor hidden end spans.
    vkonsl = 0;
    hkonsl = 0;
    vkons = 0;
    hkons = 0;
    andmenyer();
    // A shorter beam carries what of its loads lies on it.
    avkortaLaster();

    if (antfack < 3) gridlastpu.setCaption(medd(252));
    antdel = antdelstd;
    ledfaktor = kLedfaktor;
    steg = totlangd / antdel;
    for (int i = 0; i <= antdel; ++i) eipkt(i) = 1000 / steg;
    dragrad = -1;
    forbered(0);
    ritindata(0, 0);
    nrader1 = -1;
    nrader2 = -1;

    Canvas& c = dev(1);
    c.currentX = 5;
    c.currentY = 250;
    c.fontBold = true;
    if (tipsvisat != -1) introduktion();
    c.fontBold = false;
    tipsvisat = -1;
    sprak();
    gemensamtslut(false);
}

void Form1::introduktion() {
    Canvas& c = dev(1);
    if (engelska != 0) {
        c.print("The program only works with statical load. ");
        c.print("All loads in kN(m), distances in m, height, breadth and deflection in mm.");
    } else {
        c.print("Programmet dimensionerar enbart för statisk last ");
        c.print(" Alla laster i kN(m), avstånd i m, dimensioner och nedböjningar i mm.");
        const int r = static_cast<int>(std::floor(35 * sys.random.rnd())) + 1;
        Label2.setCaption(tipstext(r));
        Label2.setVisible(true);
        Label2.setTop(50);
    }
    run.setVisible(true);
    runn.setVisible(true);
}
