// The influence-line screen: the line itself, a dotted value grid with
// every second line labelled, and ticks along each span with every second
// tick labelled by its distance from the span start.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// A round step for a range r: 0.5, 0.2 or 0.1 of its power of ten.
double rundsteg(double r) {
    const double p = std::pow(10.0, std::floor(std::log10(r)));
    const double mu = r / p;
    return p * (mu >= 5 ? 0.5 : mu >= 2 ? 0.2 : 0.1);
}

// Ticks every dxm metres along each span in the window, from its start.
void spanntickar(Form1& f, double dxm, bool& etikett) {
    Canvas& w = f.dev(1);
    const double bredd = (f.sistapkt - f.forstapkt) / f.ritkant2;
    const double xa = (-24 * bredd + f.forstapkt) * f.steg, xb = (616 * bredd + f.forstapkt) * f.steg;
    for (int i = -f.vkons; i <= f.antfack - 1 + f.hkons; ++i) {
        if (xa > f.stodx(i + 1) || xb < f.stodx(i)) continue;
        w.drawStyle = 0;
        w.line(f.diagx(f.stodx(i) / f.steg), 200, f.diagx(f.stodx(i) / f.steg), 500);
        double a = f.stodx(i), e = f.stodx(i + 1);
        if (xa > f.stodx(i)) {
            a = xa + dxm;
            e = std::min(xb, f.stodx(i + 1));
        }
        const double n = std::floor((a - f.stodx(i)) / dxm) + 1;
        for (double p = f.stodx(i) + n * dxm; p <= e - dxm; p += dxm) {
            const double x = f.diagx(p / f.steg);
            w.drawStyle = 2;
            w.line(x, 200, x, 500);
            w.drawStyle = 0;
            if (!etikett) {
                etikett = true;
                continue;
            }
            etikett = false;
            // Past 32.767 m the millimetres do not fit: the tick stays unlabelled.
            step([&] {
                const std::string txt = Str(CInt((p - f.stodx(i)) * 1000) / 1000.0) + " ";
                w.currentX = x;
                w.currentY = 500 - 1.3 * w.textHeight(txt);
                w.print(txt, false);
            });
        }
    }
}

}  // namespace

void Form1::inflskarm() {
    Canvas& w = dev(1);
    double dxm = 0;
    step([&] { dxm = rundsteg(640 * (slutx - vkonsl) / 620); });
    nollinje(tradiag, w.foreColor);
    kurva(nedb, nedbskala, tradiag, paletteColor(4));
    visadiagram = "ned";
    diaghojd = 200;
    w.drawStyle = 2;
    const double s = inflmod != 0 ? nedbskala : momskala;
    const double y0 = inflmod != 0 ? tradiag : momnoll;
    bool etikett = false;  // every second grid line and tick is labelled
    step([&] {
        const double dv = rundsteg((500 - 38) * s);
        const double b = (500 - y0) * s, t = (38 - y0) * s;
        const double vstart = (std::floor(b / dv) - 1) * dv;
        const double vslut = vstart - 0.6 * (vstart - t);
        for (double v = vstart; v >= vslut; v -= dv) {
            const double y = v / s + y0;
            w.line(0, y, 640, y, paletteColor(0));
            if (!etikett) {
                etikett = true;
                continue;
            }
            const double h = w.textHeight("0");
            if (y - h > 38 && y - h < 500) {
                std::string txt = Str(v);
                tekfmt(txt);
                if (std::abs(Val(txt)) < 1e-14) txt = "0";
                w.currentX = 0.05 * h;
                w.currentY = y - h;
                w.print(txt);
                etikett = false;
            }
        }
    });
    if (dxm > 0) spanntickar(*this, dxm, etikett);
    w.drawStyle = 0;
}
