// The loads and annotations of the input picture: point loads, module lines,
// point moments, hinges, free texts, the span lengths, the tendon's values
// and the label of the largest line load.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/penna.h"
#include "shell/form1.h"

using namespace vb;

namespace {

// Colour and lift of a travelling load group's row: group 1 red, group 2
// green, both 30 units higher; ordinary rows black on the beam.
struct Grupp {
    int farg = 0;
    double lyft = 0;
};

Grupp grupp(int i, int grans1) {
    if (i >= 0) return {0, 0};
    return {i > grans1 ? 4 : 2, -30};
}

}  // namespace

std::string Form1::avstandstext(double x, bool klampad) const {
    const double xk = std::max(x, vkonsl);
    int k = antfack - 1;
    while (stodx(k) > xk) --k;
    const double r = k == 0 ? vkonsl : stodx(k);
    return Str(Round(100 * ((klampad ? xk : x) - r)) / 100);
}

void Form1::ritpunktlaster(Canvas& c) {
    if (Grid1.visible() || Grid2.visible()) return;
    // From the load grids only their position markers are drawn.
    const int sist = pkmod != 0 ? nmarkor : nplast;
    for (int i = nplastg2 + 1; i <= sist - 1; ++i) {
        step([&] {
            const Grupp g = grupp(i, nplastg1);
            if (i < 0) plastl(i, 0) = g.lyft;
            const double p = plastl(i, 1), x = plastl(i, 2);
            const double xw = xfonster(x);
            const bool rita = pkmod != 0 ? std::fabs(p) == 0.00001 && (xw > 24 || vkonsl > 0)
                                         : std::fabs(p) > 0.000001;
            if (!rita) return;
            if (plastl(i, 0) < -80 || plastl(i, 0) > 40) plastl(i, 0) = 0;
            const double lyft = plastl(i, 0);
            const double y0 = 132 + lyft + ylyft;
            c.foreColor = QBColor(g.farg);

            const std::string avstand = avstandstext(x, false);
            if (Val(avstand) > 0.001) {
                ritning::matt(c, xw, y0, avstand, y0 - 14, 3);
                if (Check4.value() != 0 || Check6.value() != 0) {
                    c.currentY -= 15;
                    c.currentX = xw - 11;
                    c.print(medd(403), false);
                    c.currentY += 15;
                }
            }

            std::string varde;
            if (std::fabs(p) < 320 && std::fabs(p) > 0.001) varde = ritning::tal(std::fabs(CInt(100 * p)) / 100.0);
            else if (p != 0.001) varde = ritning::tal(p);
            if (pkmod == 0 && !varde.empty() && Trim(varde) != "0") {
                c.fontBold = true;
                c.currentX = xw - c.textWidth(varde) + 2;
                c.currentY = 106 + lyft + ylyft;
                c.print(varde, false);
                c.fontBold = false;
            }

            c.line(xw, y0 + 9, xw, y0 - 12);
            if (p > 0) {
                c.line(xw, y0 + 11, xw + 6, y0 + 5);
                c.line(xw, y0 + 11, xw - 6, y0 + 5);
            } else {
                c.line(xw, y0 - 12, xw + 6, y0 - 6);
                c.line(xw, y0 - 12, xw - 6, y0 - 6);
            }
        });
        c.foreColor = QBColor(0);
    }
}

void Form1::ritmoduler(Canvas& c) {
    for (int i = 0; i < antmod; ++i) {
        step([&] {
            const double x = modx(i);
            const double xw = xfonster(x);
            const double y0 = 102 + ylyft;
            const std::string avstand = avstandstext(x, true);
            if (Val(avstand) > 0.01) ritning::matt(c, xw, y0, avstand, y0 - 12, 3);
            c.fontBold = true;
            c.currentY = 80 + ylyft;
            ritning::centrerad(c, modtext(i), xw, false);
            c.fontBold = false;
            c.circle(xw, 84 + ylyft, 6);
            c.line(xw, 90 + ylyft, xw, 105 + ylyft);
            c.line(xw, 108 + ylyft, xw, 110 + ylyft);
            c.line(xw, 113 + ylyft, xw, 128 + ylyft);
        });
    }
}

void Form1::ritpunktmoment(Canvas& c) {
    // A moment to draw: row, value, position. From the load grids the
    // moments of the point-moment grid; otherwise the typed ones, the
    // travelling groups only in travelling mode.
    struct Moment {
        int rad;
        double m, x;
    };
    std::vector<Moment> momenten;
    if (engrupp != 0) {
        // One load group alone is shown without point moments.
    } else if (pkmod != 0) {
        for (int r = 1; r <= nrader5; ++r) step([&] { momenten.push_back({r, grid5tab(r, 8), grid5tab(r, 7)}); });
    } else {
        for (int i = (akande != 0 ? pl2grp : -1) + 1; i <= npmom - 1; ++i)
            step([&] { momenten.push_back({i, pmoml(i, 0), pmoml(i, 1)}); });
    }

    for (const Moment& mo : momenten) {
        if (mo.m == 0) continue;
        step([&] {
            const Grupp g = grupp(mo.rad, pm1grp);
            const int farg = QBColor(g.farg);
            const double xw = xfonster(mo.x);
            const double yc = 147 + g.lyft + ylyft;
            c.circle(xw, yc, 10, farg, 3.14 / 4, 0.75 * 3.14);
            const double s = mo.m > 0 ? 1 : -1;
            c.line(xw + 7 * s, yc - 7, xw + 7 * s, yc - 12, farg);
            c.line(xw + 7 * s, yc - 7, xw + 2 * s, yc - 7, farg);

            const double y0 = 132 + g.lyft + ylyft;
            const std::string avstand = avstandstext(mo.x, false);
            if (Val(avstand) > 0.01 && mo.x != slutx)
                ritning::matt(c, xw, y0, pkmod == 0 ? avstand : "", y0 - 14, 2);
            const std::string varde = std::fabs(mo.m) >= 320 || std::fabs(mo.m) <= 0.01
                                          ? ritning::tal(mo.m)
                                          : ritning::tal(std::fabs(CInt(100 * mo.m)) / 100.0);
            c.fontBold = true;
            c.currentX = xw;
            c.currentY = y0 - 6;
            c.print(varde, false);
            c.fontBold = false;
        });
    }
    c.drawWidth = 1;
}

void Form1::ritleder(Canvas& c) {
    for (int i = 0; i < antled; ++i) {
        step([&] {
            const double x = ledpost(0, i);
            const double xw = xfonster(x);
            const double yh = 143 + ylyft;
            if (ledpost(1, i) == 0) {
                // An open ring: the beam line does not show through it.
                c.fillBackground = true;
                c.circle(xw, yh, 2);
                c.fillBackground = false;
                c.line(xw, yh - 3, xw, 125 + ylyft);
                const std::string avstand = avstandstext(x, false);
                if (avstand != " 0") ritning::matt(c, xw, 130 + ylyft, avstand, 130 + ylyft - 14, 2);
            } else {
                // A hinge that carries a given moment: a double ring.
                c.drawWidth = 2;
                c.fillBackground = true;
                c.circle(xw, yh, 1.7);
                c.circle(xw, yh, 0.7);
                c.fillBackground = false;
                c.drawWidth = 1;
            }
        });
    }
}

void Form1::ritfritexter(Canvas& c) {
    for (int i = 0; i < fritextant; ++i) {
        step([&] {
            c.fontSize = Val(fritext(i, 4));
            c.fontBold = Val(fritext(i, 3)) != 0;
            c.currentX = Val(fritext(i, 1));
            c.currentY = Val(fritext(i, 2));
            c.print(fritext(i, 0));
        });
    }
    c.fontBold = false;
    c.fontSize = 8;
}

void Form1::ritspannvidder() {
    step([&] { spanlangd(1) = stodx(1) - vkonsl; });
    if (antfack > 1 || hkonsl != 0) step([&] { spanlangd(antfack) = slutx - stodx(antfack - 1); });
    for (int i = 2; i <= antfack - 1; ++i) spanlangd(i) = stodx(i) - stodx(i - 1);
    avrfakt = 100;
    skrivtal(spanlangd, 0);
}

// The tendon's angle changes and forces along the beam, one row each.
void Form1::ritspanndetaljer(Canvas& c) {
    if (detaljutskr == 0 || spannval == 0) return;
    const int sista = 4 * antfack + 1;
    auto rad = [&](int meddelande, double x, int forst, auto varde) {
        c.print(medd(meddelande), false);
        c.currentX = x;
        for (int i = forst; i <= sista; ++i) step([&] { c.print(ritning::tal(CInt(varde(i))), false); });
        ritning::radslut(c);
    };
    c.currentY = 40;
    ritning::radslut(c);
    rad(259, 70, 2, [&](int i) { return 1000 * vinkandr(i); });
    c.print(medd(254), false);
    const double zon = c.textWidth(std::string(14, '0'));
    c.currentX = (std::floor(c.currentX / zon) + 1) * zon;
    c.print(ritning::tal(uppspkraft));
    rad(260, 60, 1, [&](int i) { return spkraftupp(i) * spfaktor; });
    rad(261, 60, 1, [&](int i) { return spkraftglid(i) * spfaktor; });
    rad(255, 60, 1, [&](int i) { return spkraftslut(i); });
}

// The value of the largest line load of the line-load plot, at its point.
void Form1::ritlinmax(Canvas& c) {
    if (linmax == 0 || (pkmod != 0 && !Grid1.visible() && !Grid2.visible())) return;
    step([&] {
        std::string v = Str(Round(10 * linmax) / 10);
        tekfmt(v);
        c.currentY = (linmax > 0 ? 107 : 134) + ylyft;
        c.currentX = xpunkt(linmaxpkt);
        c.print(v);
    });
}
