// The supports of the input picture: symbol, spring, frame leg, the labels of
// settlement, spring, width and leg, and the support number under them.
#include <algorithm>
#include <cmath>

#include "drawing/penna.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// Apex (or top of the spring) of a support: lower by 5 for a settlement
// downwards, higher for one upwards; level while an influence line is shown.
double apex(double y, double sattning, bool inflinje) {
    if (inflinje || sattning == 0) return y;
    return sattning > 0 ? y + 5 : y - 5;
}

}  // namespace

// The window and the printed input page draw the supports alike; on paper the
// symbols hang from y 142.5, an influence line levels a settled support only
// when both influence values are set, frame legs are drawn double, both
// widths are labelled, and the numbers stand on the row y 152.
// One support's values and the labels under its symbol: settlement, spring
// and support widths.
struct Form1::SupportLabels {
    Canvas& c;
    double xs = 0;
    bool papper = false;
    bool etiketter = false;         // few enough spans for the labels
    bool sattningsvisning = false;  // the settlement is shown
    double fjader = 0, sattning = 0;
    double bredd = 0, bred1 = 0;

    // The settlement in mm under the support.
    void settlement(bool mm, bool visa) const {
        if (sattning == 0 || !sattningsvisning) return;
        if (visa) ritning::centrerad(c, Str(1000 * std::fabs(sattning)) + (mm ? "mm" : ""), xs, true);
        c.currentY -= 2;
    }
    void spring() const {
        if (fjader == 0 || !etiketter) return;
        const std::string t = fjader < 0.0001 ? Str(1000000 * fjader) + "my/kN" : Str(1000 * fjader) + "mm/kN";
        ritning::centrerad(c, t, xs, true, 2);
    }
    void width(double w, bool alltidLyft) const {
        if (alltidLyft || c.currentY > (papper ? 162 : 163)) c.currentY -= 1.5;
        if (etiketter) ritning::centrerad(c, "b=" + CStr(2000 * w), xs, true, 2);
    }
    // The window shows one width, the page both.
    void widths(bool alltidLyft) const {
        if (!papper) {
            if (bredd != 0 || bred1 != 0) width(bredd != 0 ? bredd : bred1, false);
            return;
        }
        for (double w : {bredd, bred1})
            if (w != 0) width(w, alltidLyft);
    }
};

// A hinged support or a spring, with its labels; y is the symbol's level,
// raised where the normal-force marker takes its place.
void Form1::drawHingedSupport(const SupportLabels& l, int i, double& y, double a, int& fjadrande) {
    Canvas& c = l.c;
    const double xs = l.xs;
    if (l.fjader == 0) {
        const double b = a + 6;
        ritay = a;
        const double lyft = l.papper ? 0 : stodlyft(i) / 2;
        const double centrum = l.papper ? 136.5 : a + lyft - 6.5;
        if (nkaktiv != 0 && i == 1 && antfack == 2) {
            step([&] { c.circle(xs, centrum + Div(rithojd(CInt(stodx(1) / steg)), hskala) / 2, 3); });
            y -= 2;
        }
        if (nkaktiv != 0 && i == antfack) {
            step([&] { c.circle(xs - 2, centrum + Div(rithojd(sistapkt), hskala) / 2, 3); });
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
    l.settlement(qflagga == 0, true);
    l.spring();
    l.widths(false);
}

// A frame leg (or a clamped spring), drawn heavy, with its labels.
void Form1::drawFrameLeg(const SupportLabels& l, double y, double a, double benlangd, double rot) {
    Canvas& c = l.c;
    const double xs = l.xs;
    c.drawWidth = 2;
    if (l.fjader == 0) {
        c.line(xs, a, xs, a + 18);
        if (l.papper) c.line(xs + 0.3, a, xs, a + 18);
        if (benlangd < 0) c.line(xs - 3, a + 18, xs + 3, a + 18);
    } else {
        ritning::fjader(c, xs, a);
        if (l.papper) ritning::fjader(c, xs + 0.3, a);
        if (benlangd < 0) c.line(xs - 2, a + 14, xs + 5, a + 14);
    }
    ritay = y + 5;
    c.currentY = y + 20;
    const bool allaTre = l.fjader != 0 && l.sattning != 0 && benlangd != 0;
    if (allaTre) {
        if (l.etiketter)
            ritning::centrerad(c, Str(1000 * std::fabs(l.sattning)) + "mm" + " L=" + Str(std::fabs(benlangd)), xs, true);
        c.currentY -= 2;
    }
    if (benlangd != 0 && !(l.papper && allaTre))
        ritbentext(c, xs, benlangd, rot, l.fjader != 0, l.etiketter, l.papper);
    if (!(l.papper && allaTre)) l.settlement(true, !l.papper || l.etiketter);
    l.spring();
    l.widths(true);
    c.drawWidth = 1;
}

void Form1::ritstod(Canvas& c, int i, int& fjadrande, bool papper) {
    const double benlangd = stodpost(0, i), rot = stodpost(3, i);
    const bool inflinje = papper ? infltvar > 0 && inflstod > 0 : infltvar > 0 || inflstod > 0;
    const SupportLabels l{.c = c,
                          .xs = xfonster(stodx(i)),
                          .papper = papper,
                          .etiketter = antfack + vkons + hkons < 11,
                          .sattningsvisning = papper ? infltvar == 0 && inflstod == 0 : !inflinje,
                          .fjader = stodpost(1, i),
                          .sattning = stodpost(2, i),
                          .bredd = stodbredd(i),
                          .bred1 = stodbred1(i)};
    double y = 143;

    const bool fastInspand = (stodx(i) == totlangd && hinsp == 1) || (i == 0 && vinsp == 1);
    if (!fastInspand) {
        if (i == 1 && antfack == 2) ritmittnormalkraft(c, l.xs, papper);
        y = (papper ? 142.5 : 143) - stodlyft(i);
        const double a = apex(y, l.sattning, inflinje);
        if (rot == 0) drawHingedSupport(l, i, y, a, fjadrande);
        else drawFrameLeg(l, y, a, benlangd, rot);
        textbotten = std::max(textbotten, c.currentY);
    }

    // The support number, moved left where a spring or a leg stands: on
    // the page too, where the leg's line ran through it.
    const double forskjutning = l.fjader != 0 || rot != 0 ? 4 : 0;
    c.currentY = papper ? 152 : y + 9;
    c.fontBold = true;
    c.currentX = 16 + 600 * Div(stodx(i) - vkonsl, slutx - vkonsl) - forskjutning;
    c.print(PrintStr((i + vkons) % 10), !papper);
    if (papper) c.fontBold = false;
}

// A frame leg's length and its stiffness in kNm2 under the support. On
// paper the length is the stored one and the exponent goes with the
// stiffness; the window shows the length as typed.
void Form1::ritbentext(Canvas& c, double xs, double benlangd, double rot, bool fjader, bool etiketter, bool papper) {
    using ritning::centrerad;
    std::string styvtext;
    step([&] {
        double benstyvhet = std::fabs(Div(Div(benlangd, rot), 3));
        uttt(benstyvhet);
        styvtext = lasttext(nlasttext);
    });
    const double visad = papper || benlangd >= 0 ? std::fabs(benlangd) : std::fabs(-4 * benlangd / 3);
    const std::string langdtext = Str(visad) + "m ";
    if (fjader) {
        if (etiketter) centrerad(c, langdtext + styvtext, xs, false);
    } else {
        if (etiketter) centrerad(c, langdtext, xs, true);
        c.currentY -= 2;
        if (etiketter) centrerad(c, styvtext, xs, false);
    }
    if (papper && !etiketter) return;
    c.currentY -= 1;
    if (etiketter) c.print("2");
    else c.endLine();
    c.currentY -= 1;
}

// The normal force at the middle support of two spans: an arrow into the
// support, or out of it for tension, with its value over it. The window
// decides by the force it shows (the same picture before a beam's first run
// and after one); on paper the arrow is decided by the largest force met and
// stands at 133 less the eccentricity, without the window's shift by half
// the support's lift.
void Form1::ritmittnormalkraft(Canvas& c, double xs, bool papper) {
    step([&] {
        ritvarde = ritvarde > 0 ? std::min(ritvarde, 15 * hskala) : std::max(ritvarde, -15 * hskala);
        const double ya = 133 - Div(ritvarde, hskala) - (papper ? 0 : stodlyft(1) / 2);
        const double n2 = visadeLaster().normkr2;
        if (papper ? nkmax2 > nkskala2 : n2 > 0) {
            c.line(xs, ya, xs + 20, ya);
            c.line(xs, ya, xs + 5, ya - 5);
            c.line(xs, ya, xs + 5, ya + 5);
            c.currentY = ya - 20;
            c.currentX = xs;
            c.fontBold = true;
            if (pkmod == 0) c.print(PrintStr(n2));
        } else if (n2 < 0) {
            c.line(xs, ya, xs - 20, ya);
            c.line(xs, ya, xs - 5, ya - 5);
            c.line(xs, ya, xs - 5, ya + 5);
            c.currentY = ya - 20;
            c.currentX = xs - 20;
            c.fontBold = true;
            if (pkmod == 0) c.print(PrintStr(-n2));
        }
    });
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
