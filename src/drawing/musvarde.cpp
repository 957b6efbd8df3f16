// The value read-out of the result screen: Ctrl with a left click on a
// diagram writes beside the pointer the value of the curve nearest to the
// click, at the calculation point nearest to it, as the queries write their
// values (three significant figures) with the diagram's unit. A new
// read-out, and a print, take the last one off the screen.
#include <cmath>
#include <string>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// A curve on show: its values, where they are drawn (a value v at y = noll
// + v / skala), the factor to the unit shown, its letter and unit.
struct Kurva {
    const Punktrad* v;
    double skala, noll, faktor;
    std::string namn;
    const char* enhet;
};

// The curves the screen shows: in the zoomed view the diagram chosen for
// it, on the result screen the moments, deflections and (when plotted)
// shears of the single case or the envelopes, or the influence line.
std::string inflnamn(const Form1& f) {
    if (f.infltvar != 0) return "ηV";
    const int stod = CInt(f.inflstod);
    if (stod >= 0 && stod <= f.antfack && f.stodpost(2, stod) == 1) return "ηR" + CStr(stod + f.vkons);
    return "ηM";
}

std::vector<Kurva> visadeKurvor(const Form1& f, bool zoomad) {
    const bool enkel = f.pkmod == 0 && f.akande == 0;
    const Kurva m{nullptr, f.momskala, f.momnoll, 1, "M", " kNm"};
    const Kurva v{nullptr, f.tvarskala, f.diagmax, 1, "V", " kN"};
    const Kurva y{nullptr, f.nedbskala, f.tradiag, 1000, "y", " mm"};
    auto med = [](Kurva k, const Punktrad& varden, const char* namn = nullptr) {
        k.v = &varden;
        if (namn != nullptr) k.namn = namn;
        return k;
    };
    std::vector<Kurva> momentkurvor, tvarkurvor, nedbkurvor;
    if (enkel) {
        momentkurvor = {med(m, f.moment)};
        tvarkurvor = {med(v, f.tvarkr)};
        nedbkurvor = {med(y, f.nedb)};
    } else {
        momentkurvor = {med(m, f.mmin), med(m, f.mmax)};
        if (f.plmbruk.checked()) momentkurvor.push_back(med(m, f.mbruk, "Mbruk"));
        if (f.plmlång.checked() && f.btgval != 0) momentkurvor.push_back(med(m, f.mlang, "Mlång"));
        tvarkurvor = {med(v, f.vmin), med(v, f.vmax)};
        nedbkurvor = {med(y, f.nedbmin), med(y, f.nedbmax)};
    }
    // An influence line has no unit of its own; it is named by what it is
    // the line of: η and the reaction of its support, the moment or the
    // shear at its section.
    if (f.inflmod != 0) nedbkurvor = {Kurva{&f.nedb, f.nedbskala, f.tradiag, 1, inflnamn(f), ""}};
    if (zoomad) {
        if (f.visadiagram == "ned") return nedbkurvor;
        if (f.visadiagram == "tvä") return tvarkurvor;
        return momentkurvor;
    }
    if (enkel && f.utanpunkt != 0) return {};
    if (f.inflmod != 0) return nedbkurvor;
    // A limit-load run that found the beam collapsing shows no moments, and
    // of a single case no deflections either.
    const bool kollaps = f.gransutnmax >= 1;
    std::vector<Kurva> k;
    if (!kollaps) k = momentkurvor;
    if (!kollaps || !enkel) k.insert(k.end(), nedbkurvor.begin(), nedbkurvor.end());
    if (f.plottvar == 1) k.insert(k.end(), tvarkurvor.begin(), tvarkurvor.end());
    return k;
}

bool zoomvisad(Form1& f) {
    const Canvas& w = f.dev(1);
    return f.zoomlage != 0 && w.scaleLeft() == f.zoomx1 && w.scaleTop() == f.zoomy1 &&
           w.scaleWidth() == f.zoomx2 - f.zoomx1 && w.scaleHeight() == f.zoomy2 - f.zoomy1;
}

}  // namespace

// The screen on show drawn again: the zoomed view, or the result screen.
void Form1::ritaomVisning() {
    if (zoomvisad(*this))
        zoomritning();
    else
        zoombak_Click();
    markorvarde = 0;
}

void Form1::visamusvarde(double X, double Y) {
    Canvas& w = dev(1);
    const bool zoomad = zoomvisad(*this);
    const int k = CInt(zoompk(X));
    if (sistapkt <= forstapkt || k < forstapkt || k > sistapkt) return;
    // Nearer than ten units of the full picture; of curves equally near, the
    // first listed: moments, deflections, shears.
    const double enhet = w.scaleHeight() / 480;
    double bast = 10 * enhet;
    const Kurva* vald = nullptr;
    const std::vector<Kurva> kurvor = visadeKurvor(*this, zoomad);
    for (const Kurva& c : kurvor) {
        const double d = std::fabs(Y - (c.noll + (*c.v)(k) / c.skala));
        if (d < bast) {
            bast = d;
            vald = &c;
        }
    }
    if (vald == nullptr) return;
    const double v = (*vald->v)(k), y = vald->noll + v / vald->skala;
    musvarde = v * vald->faktor;
    // The point's place from the beam's left end, to the millimetre: the
    // points lie 1/1200 of the beam apart.
    const std::string x = Trim(Str(Round(k * steg - vkonsl, 3)));
    const std::string t = vald->namn + "(" + x + ")=" + Trim(fragetal(musvarde)) + vald->enhet;
    ritaomVisning();
    w.circle(zoompx(k), y, 2 * enhet, w.foreColor);
    // Right of the pointer and above it; left of it where the text would
    // run out of the window.
    const double luft = 6 * enhet, bredd = w.textWidth(t);
    w.currentX = X + luft + bredd > w.scaleLeft() + w.scaleWidth() ? X - luft - bredd : X + luft;
    w.currentY = Y - w.textHeight(t) - luft / 2;
    w.print(t, false);
    markorvarde = -1;
}
