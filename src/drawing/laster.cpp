// The loads and annotations of the input picture: point loads, module lines,
// point moments, hinges, free texts, the span lengths, the tendon's values
// and the label of the largest line load.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/penna.h"
#include "shell/form1.h"

using namespace rt;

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

// The boxes of the texts drawn so far; a new text that would overprint one
// of them goes up above it, until it stands clear: the values of two loads
// at one place, such as two travelling groups that both start at the end
// of the beam, stand one over the other.
class Textrutor {
public:
    double fri(double x, double y, double b, double h) {
        for (bool flyttad = true; flyttad;) {
            flyttad = false;
            for (const Ruta& r : rutor_)
                if (x < r.x + r.b && r.x < x + b && y < r.y + r.h && r.y < y + h) {
                    y = r.y - h;
                    flyttad = true;
                }
        }
        rutor_.push_back({x, y, b, h});
        return y;
    }

private:
    struct Ruta {
        double x, y, b, h;
    };
    std::vector<Ruta> rutor_;
};

}  // namespace

std::string Form1::avstandstext(double x, bool klampad) const {
    const double xk = std::max(x, vkonsl);
    int k = antfack - 1;
    while (stodx(k) > xk) --k;
    const double r = k == 0 ? vkonsl : stodx(k);
    const double d = (klampad ? xk : x) - r;
    // Hundredths as a 16-bit integer; a distance too long for that unrounded.
    return std::fabs(100 * d) < 32767.5 ? Str(Round(100 * d) / 100) : Str(d);
}

std::string Form1::fonstervarde(double p) const {
    if (std::fabs(p) < 320 && std::fabs(p) > 0.001) return PrintStr(std::fabs(CInt(100 * p)) / 100.0);
    return p != 0.001 ? PrintStr(p) : std::string();
}

Form1::Lastrader Form1::lastrader(bool papper) const {
    if (!papper) return {ylyft, 132, 118, 106, 0};
    const bool plott = rittr.checked() && (visarFallet() ? lastfallet.ntrap : ntrap) > 0;
    return {ylyft, plott ? 110.0 : 130.0, plott ? 99.0 : 119.0, plott ? 89.0 : 109.0, plott ? 1 : 0};
}

// The window and the printed input page draw the point loads alike; on paper
// in black, the travelling groups 30 and 36 units higher, the texts on lines
// of their own.
void Form1::ritpunktlaster(Canvas& c, bool papper) {
    if (!papper && (Grid1.visible() || Grid2.visible())) return;
    const Lastrader r = lastrader(papper);
    // The point loads of the load grids stand in the case as position
    // markers: with the loads from the grids, or one group drawn, both the
    // window and the page draw those, an arrow and its distance without a
    // value. Column 0 of a row is the lift of its label.
    const bool fallet = visarFallet();
    auto& tab = fallet ? lastfallet.plastl : plastl;
    const int g1 = fallet ? lastfallet.nplastg1 : nplastg1, g2 = fallet ? lastfallet.nplastg2 : nplastg2;
    const int sist = fallet ? lastfallet.nmarkor : nplast;
    Textrutor varden;
    for (int i = g2 + 1; i <= sist - 1; ++i) {
        step([&] {
            const Grupp g = grupp(i, g1);
            if (i < 0) tab(i, 0) = papper && i <= g1 ? -36 : g.lyft;
            const double p = tab(i, 1), x = tab(i, 2);
            if (papper) yrit = r.pil + tab(i, 0) + r.l;
            if (std::fabs(p) <= 0.000001) return;
            // A marker picked by a right press is off the window until the
            // release puts it down.
            if (!papper && i >= 0 && i == dragrad) return;
            const double xw = xfonster(x);
            if (papper ? pkmod != 0 && vkonsl == 0 && xw <= 24
                       : pkmod != 0 && !(std::fabs(p) == 0.00001 && (xw > 24 || vkonsl > 0)))
                return;
            if (!papper && (tab(i, 0) < -80 || tab(i, 0) > 40)) tab(i, 0) = 0;
            const double lyft = tab(i, 0);
            const double y0 = r.pil + lyft + r.l;
            if (!papper) c.foreColor = paletteColor(g.farg);

            const std::string avstand = avstandstext(x, false);
            if (Val(avstand) > (papper ? 0.01 : 0.001)) {
                ritning::matt(c, xw, y0, avstand, r.avstand + lyft + r.l, papper ? 4 : 3, -1, papper);
                if (Check4.value() != 0 || Check6.value() != 0) {
                    const double upp = papper ? 28 : 15;
                    c.currentY -= upp;
                    c.currentX = xw - 11;
                    c.print(medd(403), papper);
                    c.currentY += upp;
                }
            }

            std::string varde;
            const double R = Round(100 * p) / 100;
            if (papper) {
                if (std::fabs(p) > 0.01 && std::fabs(p) < 320) varde = Str(std::fabs(R));
                else if (p != 0.001) varde = Str(p);
            } else {
                varde = fonstervarde(p);
            }
            if (pkmod == 0 && !varde.empty() && (papper || Trim(varde) != "0")) {
                // On paper the value is placed by its width in regular type.
                if (papper) c.currentX = xw - c.textWidth(varde) + 2;
                c.fontBold = true;
                if (!papper) c.currentX = xw - c.textWidth(varde) + 2;
                c.currentY = varden.fri(c.currentX, r.varde + lyft + r.l, c.textWidth(varde), c.textHeight(varde));
                c.print(varde, papper);
                c.fontBold = false;
            }

            // The arrow: on paper its head touches the beam line.
            const double nere = papper ? 13 : 9, uppe = papper ? 10 : 12;
            c.line(xw, y0 + nere, xw, y0 - uppe);
            const double hb = papper ? 5 : 6;
            if (p > 0) {
                const double spets = papper ? y0 + 13 : y0 + 11;
                c.line(xw, spets, xw + hb, spets - hb);
                c.line(xw, spets, xw - hb, spets - hb);
            } else {
                c.line(xw, y0 - uppe, xw + hb, y0 - uppe + hb);
                c.line(xw, y0 - uppe, xw - hb, y0 - uppe + hb);
            }
        });
        c.foreColor = paletteColor(0);
    }
}

void Form1::ritmoduler(Canvas& c, bool papper) {
    const double l = papper ? ylyft : 0;
    for (int i = 0; i < antmod; ++i) {
        step([&] {
            const double x = modx(i);
            const double xw = xfonster(x);
            const double y0 = 102 + ylyft;
            if (papper) yrit = y0;
            const std::string avstand = avstandstext(x, true);
            if (Val(avstand) > 0.01) ritning::matt(c, xw, y0, avstand, y0 - 12, 3, -1, papper);
            c.fontBold = true;
            c.currentY = papper ? 81.5 + l : 80 + ylyft;
            ritning::centrerad(c, modtext(i), xw, papper);
            c.fontBold = false;
            c.circle(xw, 84 + ylyft, papper ? 7 : 6);
            c.line(xw, 90 + ylyft, xw, 105 + ylyft);
            c.line(xw, 108 + ylyft, xw, 110 + ylyft);
            c.line(xw, 113 + ylyft, xw, 128 + ylyft);
        });
    }
}

void Form1::ritpunktmoment(Canvas& c, bool papper) {
    // A moment to draw: row, value, position. From the load grids the
    // moments of the point-moment grid, each under its grid row; otherwise
    // the typed ones, the travelling groups only in travelling mode.
    struct Moment {
        int rad;
        double m, x;
    };
    std::vector<Moment> momenten;
    if (engrupp != 0 && !papper) {
        // One load group alone is shown without point moments.
    } else if (pkmod != 0) {
        for (int r = 1; r <= nrader5; ++r) step([&] { momenten.push_back({r, grid5tab(r, 8), grid5tab(r, 7)}); });
    } else {
        for (int i = (akande != 0 ? pl2grp : -1) + 1; i <= npmom - 1; ++i)
            step([&] { momenten.push_back({i, pmoml(i, 0), pmoml(i, 1)}); });
    }

    const Lastrader r = lastrader(papper);
    for (const Moment& mo : momenten) {
        if (mo.m == 0) continue;
        step([&] {
            const Grupp g = grupp(mo.rad, pm1grp);
            const int farg = papper ? -1 : paletteColor(g.farg);
            const double s = papper ? (mo.rad < 0 && r.plott == 0 ? -30 : 0) : g.lyft;
            const double xw = xfonster(mo.x);
            const double yc = (papper && r.plott != 0 ? 122 : 147 + s) + ylyft;
            c.circle(xw, yc, 10, farg, 3.14 / 4, 0.75 * 3.14);
            const double t = mo.m > 0 ? 1 : -1;
            if (papper) {
                c.line(xw + 7 * t, yc - 7, xw + 6 * t, yc - 11);
                c.line(xw + 7 * t, yc - 7, xw + 3 * t, yc - 7);
            } else {
                c.line(xw + 7 * t, yc - 7, xw + 7 * t, yc - 12, farg);
                c.line(xw + 7 * t, yc - 7, xw + 2 * t, yc - 7, farg);
            }

            const double y0 = papper ? (r.plott != 0 ? 110 : 130 + s) + ylyft : 132 + s + ylyft;
            if (papper) yrit = y0;
            const std::string avstand = avstandstext(mo.x, false);
            if (Val(avstand) > 0.01 && mo.x != slutx) {
                if (papper) c.fontBold = false;
                ritning::matt(c, xw, y0, pkmod == 0 || papper ? avstand : "",
                              papper ? r.avstand + s + r.l : y0 - 14, papper ? 4 : 2, -1, papper);
            }
            std::string varde;
            if (papper)
                varde = std::fabs(mo.m) > 0.01 && std::fabs(mo.m) < 320 ? Str(std::fabs(Round(100 * mo.m) / 100))
                                                                         : Str(std::fabs(mo.m));
            else
                varde = std::fabs(mo.m) >= 320 || std::fabs(mo.m) <= 0.01
                            ? PrintStr(mo.m)
                            : PrintStr(std::fabs(CInt(100 * mo.m)) / 100.0);
            c.fontBold = true;
            c.currentX = xw;
            c.currentY = papper ? r.varde + 12 + s + r.l : y0 - 6;
            if (!papper || pkmod == 0) c.print(varde, papper);
            if (!papper) c.fontBold = false;
        });
    }
    c.drawWidth = 1;
}

// Hinges: an open ring on the beam line with a line up to its dimension, or
// a double ring for a hinge that carries a moment.
void Form1::ritleder(Canvas& c, bool papper) {
    const Lastrader r = lastrader(papper);
    for (int i = 0; i < antled; ++i) {
        step([&] {
            const double x = ledpost(0, i);
            const double xw = xfonster(x);
            const double yh = 143 + ylyft;
            c.fillStyle = 0;
            c.fillColor = paletteColor(15);
            if (papper) yrit = yh;
            if (ledpost(1, i) == 0) {
                // An open ring: the beam line does not show through it.
                c.circle(xw, yh, 2);
                c.fillStyle = 1;
                c.line(xw, yh - (papper ? 2 : 3), xw, (papper && r.plott != 0 ? 100 : 125) + ylyft);
                const std::string avstand = avstandstext(x, false);
                if (avstand != " 0") {
                    const double yd = (papper && r.plott != 0 ? 110 : 130) + ylyft;
                    if (papper) {
                        yrit = yd;
                        c.fontBold = false;
                    }
                    ritning::matt(c, xw, yd, avstand, papper ? r.avstand + r.l : yd - 14, papper ? 6 : 2, -1, papper);
                }
            } else {
                // A hinge that carries a given moment: a double ring.
                c.drawWidth = 2;
                c.circle(xw, yh, papper ? 2 : 1.7);
                c.circle(xw, yh, papper ? 1 : 0.7);
                if (!papper) c.fillStyle = 1;
                c.drawWidth = 1;
            }
        });
    }
    c.drawWidth = 1;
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

void Form1::ritspannvidder(double device) {
    step([&] { spanlangd(1) = stodx(1) - vkonsl; });
    if (antfack > 1 || hkonsl != 0) step([&] { spanlangd(antfack) = slutx - stodx(antfack - 1); });
    for (int i = 2; i <= antfack - 1; ++i) step([&] { spanlangd(i) = stodx(i) - stodx(i - 1); });
    skrivtal(spanlangd, device);
}

// The tendon's angle changes and forces along the beam, one row each.
void Form1::ritspanndetaljer(Canvas& c) {
    if (detaljutskr == 0 || spannval == 0) return;
    const int sista = sistaLinpunkt();
    auto rad = [&](int meddelande, double x, int forst, auto varde) {
        c.print(medd(meddelande), false);
        c.currentX = x;
        for (int i = forst; i <= sista; ++i) step([&] { c.print(PrintStr(CInt(varde(i))), false); });
        c.endLine();
    };
    c.currentY = 40;
    c.endLine();
    rad(259, 70, 2, [&](int i) { return 1000 * linvinkel(i); });
    c.print(medd(254), false);
    const double zon = c.textWidth(std::string(14, '0'));
    c.currentX = (std::floor(c.currentX / zon) + 1) * zon;
    c.print(PrintStr(uppspkraft));
    rad(260, 60, 1, [&](int i) { return kraftfore(i); });
    rad(261, 60, 1, [&](int i) { return kraftefter(i); });
    rad(255, 60, 1, [&](int i) { return linkraft(i); });
}

// The value of the largest line load of the line-load plot, at its point,
// written as the point loads' values are: a label rounded to a tenth first
// showed a self weight of 0.342 kN/m as "300e-3". The input picture writes
// it with its plot whether a load grid is open or not (a beam opened from
// its file shows its grid, the window that typed it may have closed it);
// the result screen's picture of a case of the grids only beside a grid.
void Form1::ritlinmax(Canvas& c) {
    if (linmax == 0 || (pkmod != 0 && resritflagg != 0 && !Grid1.visible() && !Grid2.visible())) return;
    step([&] {
        const std::string v = lastetikett(linmax);
        c.currentY = (linmax > 0 ? 107 : 134) + ylyft;
        c.currentX = xpunkt(linmaxpkt);
        c.print(v);
    });
}
