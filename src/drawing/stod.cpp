// The supports of the input picture: symbol, spring, frame leg, the labels of
// settlement, spring, width and leg, and the support number under them.
#include <algorithm>
#include <cmath>

#include "drawing/penna.h"
#include "shell/form1.h"

using namespace vb;

namespace {

// Apex (or top of the spring) of a support: lower by 5 for a settlement
// downwards, higher for one upwards; level while an influence line is shown.
double apex(double y, double sattning, bool inflinje) {
    if (inflinje || sattning == 0) return y;
    return sattning > 0 ? y + 5 : y - 5;
}

}  // namespace

void Form1::ritstod(Canvas& c, int i, int& fjadrande) {
    using ritning::centrerad;
    const double xs = xfonster(stodx(i));
    const double lage = stodx(i) - vkonsl;
    const double langd = slutx - vkonsl;
    const bool etiketter = antfack + vkons + hkons < 11;
    const bool inflinje = infltvar > 0 || inflstod > 0;
    const double benlangd = stodpost(0, i), fjader = stodpost(1, i), sattning = stodpost(2, i), rot = stodpost(3, i);
    double y = 143;

    // The settlement in mm under the support.
    auto sattningstext = [&](bool mm) {
        if (sattning == 0 || inflinje) return;
        centrerad(c, Str(1000 * std::fabs(sattning)) + (mm ? "mm" : ""), xs, true);
        c.currentY -= 2;
    };
    auto fjadertext = [&] {
        if (fjader == 0 || !etiketter) return;
        const std::string t = fjader < 0.0001 ? Str(1000000 * fjader) + "my/kN" : Str(1000 * fjader) + "mm/kN";
        centrerad(c, t, xs, true, 2);
    };
    auto breddtext = [&] {
        if (stodbredd(i) == 0 && stodbred1(i) == 0) return;
        if (c.currentY > 163) c.currentY -= 1.5;
        const std::string t = "b=" + CStr(2000 * (stodbredd(i) != 0 ? stodbredd(i) : stodbred1(i)));
        if (etiketter) centrerad(c, t, xs, true, 2);
    };

    const bool fastInspand = (stodx(i) == totlangd && hinsp == 1) || (i == 0 && vinsp == 1);
    if (!fastInspand) {
        // The normal force at the middle support of two spans.
        if (i == 1 && antfack == 2) {
            step([&] {
                ritvarde = ritvarde > 0 ? std::min(ritvarde, 15 * hskala) : std::max(ritvarde, -15 * hskala);
                const double ya = 133 - Div(ritvarde, hskala) - stodlyft(1) / 2;
                if (nkmax2 != nkskala2) {
                    c.line(xs, ya, xs + 20, ya);
                    c.line(xs, ya, xs + 5, ya - 5);
                    c.line(xs, ya, xs + 5, ya + 5);
                    c.currentY = ya - 20;
                    c.currentX = xs;
                    c.fontBold = true;
                    if (pkmod == 0) c.print(ritning::tal(normkr2));
                } else if (normkr2 < 0) {
                    c.line(xs, ya, xs - 20, ya);
                    c.line(xs, ya, xs - 5, ya - 5);
                    c.line(xs, ya, xs - 5, ya + 5);
                    c.currentY = ya - 20;
                    c.currentX = xs - 20;
                    c.fontBold = true;
                    if (pkmod == 0) c.print(ritning::tal(-normkr2));
                }
            });
        }
        y = 143 - stodlyft(i);
        const double a = apex(y, sattning, inflinje);
        if (rot == 0) {
            if (fjader == 0) {
                const double b = a + 6;
                ritay = a;
                const double lyft = stodlyft(i) / 2;
                if (nkaktiv != 0 && i == 1 && antfack == 2) {
                    step([&] { c.circle(xs, a + lyft - 6.5 + Div(rithojd(CInt(stodx(1) / steg)), hskala) / 2, 3); });
                    y -= 2;
                }
                if (nkaktiv != 0 && i == antfack) {
                    step([&] { c.circle(xs - 2, a + lyft - 6.5 + Div(rithojd(sistapkt), hskala) / 2, 3); });
                    y -= 1;
                }
                if (nkaktiv != 0 && i == 0) {
                    c.line(xs, 133 - lyft, xs - 6, 139 - lyft);
                    c.line(xs, 133 - lyft, xs - 6, 127 - lyft);
                }
                c.line(xs, a, xs - 6, b);
                c.line(xs, a, xs + 6, b);
            } else {
                ritning::fjader(c, xs, a);
            }
            ++fjadrande;
            const int h = qflagga != 0 ? fjadrande % 2 : 0;
            ritay = y + 5;
            c.currentY = y + 20 + 10 * h;
            sattningstext(qflagga == 0);
            fjadertext();
            breddtext();
        } else {
            c.drawWidth = 2;
            if (fjader == 0) {
                c.line(xs, a, xs, a + 18);
                if (benlangd < 0) c.line(xs - 3, a + 18, xs + 3, a + 18);
            } else {
                ritning::fjader(c, xs, a);
                if (benlangd < 0) c.line(xs - 2, a + 14, xs + 5, a + 14);
            }
            ritay = y + 5;
            c.currentY = y + 20;
            if (fjader != 0 && sattning != 0 && benlangd != 0) {
                if (etiketter)
                    centrerad(c, Str(1000 * std::fabs(sattning)) + "mm" + " L=" + Str(std::fabs(benlangd)), xs, true);
                c.currentY -= 2;
            }
            if (benlangd != 0) {
                // The frame leg: its length and its stiffness in units squared.
                std::string styvtext;
                step([&] {
                    double benstyvhet = std::fabs(Div(Div(benlangd, rot), 3));
                    uttt(benstyvhet);
                    styvtext = lasttext(nlasttext);
                });
                const std::string langdtext = Str(benlangd >= 0 ? std::fabs(benlangd) : std::fabs(-4 * benlangd / 3)) + "m ";
                if (fjader != 0) {
                    if (etiketter) centrerad(c, langdtext + styvtext, xs, false);
                } else {
                    if (etiketter) centrerad(c, langdtext, xs, true);
                    c.currentY -= 2;
                    if (etiketter) centrerad(c, styvtext, xs, false);
                }
                c.currentY -= 1;
                if (etiketter) c.print("2");
                else ritning::radslut(c);
                c.currentY -= 1;
            }
            sattningstext(true);
            fjadertext();
            breddtext();
            c.drawWidth = 1;
        }
        textbotten = std::max(textbotten, c.currentY);
    }

    // The support number, moved left where a spring or a leg stands.
    const double forskjutning = fjader != 0 || rot != 0 ? 4 : 0;
    c.currentY = y + 9;
    c.fontBold = true;
    c.currentX = 16 + 600 * Div(lage, langd) - forskjutning;
    c.print(ritning::tal((i + vkons) % 10));
}

void Form1::uttt(double& v) {
    double x = v;
    int e = 0;
    std::string tecken;
    if (x != 0) {
        if (x < 0) {
            tecken = "-";
            x = -x;
        }
        e = 3 * static_cast<int>(std::floor(std::log10(x) / 3));
        x /= std::pow(10.0, e);
        x = x < 10 ? Round(100 * x) / 100 : x < 100 ? Round(10 * x) / 10 : Round(x);
    }
    if (x == 1000) {
        x = 1;
        e += 3;
    }
    std::string enhet;
    switch (e) {
        case 0: enhet = "kNm"; break;
        case 3: enhet = "MNm"; break;
        case 6: enhet = "GNm"; break;
        default: enhet = "e" + std::string(e > 0 ? "+" : "") + std::to_string(e) + "kNm"; break;
    }
    lasttext(nlasttext) = tecken + CStr(x) + enhet;
}
