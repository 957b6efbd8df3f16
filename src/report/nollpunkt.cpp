// The half- and zero-moment distances of a concrete beam: how far the
// hogging moment of each moment-carrying support reaches into its spans,
// printed in two lines at y 480 on the result page. The routine works on
// copies: the envelopes and support moments that the screen and the exports
// read are left as they are.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// The left margin of the page, where a line of distances has its label.
constexpr double kMarginal = -50;

// Point j as a whole number, halves to the even one.
int nara(double v) { return CInt(v); }

}  // namespace

void Form1::skrivnollpunkt() {
    Canvas& c = dev(0);
    // The moment line: the lower envelope, or with direct loads the case.
    BArray<double, 0, 1203> m;
    for (int i = 0; i <= antdel; ++i) m(i) = pkmod == 0 ? moment(i) : mmin(i);
    auto M = [&](int j) { return m(j); };
    for (int s = 0; s <= antfack; ++s) {
        halvhoger(s) = 0;
        halvvanster(s) = 0;
        nollhoger(s) = 0;
        nollvanster(s) = 0;
    }
    int vansterL = 0, hogerR = 0;
    step([&] { vansterL = vinsp == 1 || stodpost(3, -vkons) != 0 ? 1 : 0; });
    step([&] { hogerR = hinsp == 1 || stodpost(3, antfack + hkons) != 0 ? 1 : 0; });
    const int hfran = 1 - vkons - vansterL, htill = antfack - 1 + hkons;
    const int vfran = 1 - vkons, vtill = antfack - 1 + hkons + hogerR;

    // The support moment: the most hogging one of the combinations; with
    // direct loads, and at a restrained support the combinations left at 0,
    // the moment line's value at the support.
    auto stodmoment = [&](int s) {
        double S = pkmod != 0 ? msmin(s) : 0;
        if (pkmod == 0 || (stodpost(3, s) != 0 && S == 0)) S = M(nara(stodx(s) / steg));
        return S;
    };
    // Whether a side has its distances: a half-point walk that reaches the
    // end of the points without meeting the half value gives neither.
    BArray<int, 0, 42> hogerok, vansterok;

    for (int s = hfran; s <= htill; ++s) {
        step([&] {
            const double S = stodmoment(s), x = stodx(s);
            int j = nara(x / steg + 1);
            while (M(j) < S / 2) {
                if (j >= antdel) return;
                ++j;
            }
            --j;
            double t = (S / 2 - M(j)) / (M(j + 1) - M(j));
            halvhoger(s) = (j + t) * steg - x;
            while (M(j) < -0.1 && j * steg < slutx + steg && j < antdel) ++j;
            --j;
            t = std::min(-M(j) / (M(j) - M(j - 1)), 1.0);
            nollhoger(s) = (j + t) * steg - x;
            hogerok(s) = -1;
        });
    }
    if (hkonsl != 0) step([&] { nollhoger(antfack - 1) = slutx - stodx(antfack - 1 + hkons); });
    for (int s = vfran; s <= vtill; ++s) {
        step([&] {
            const double S = stodmoment(s), x = stodx(s);
            int j = nara(x / steg - 1);
            while (M(j) < S / 2) {
                if (j <= 0) return;
                --j;
            }
            ++j;
            double t = (S / 2 - M(j)) / (M(j) - M(j - 1));
            halvvanster(s) = static_cast<float>(-((j + t) * steg - x));
            while (M(j) < -0.1 && j * steg > vkonsl - steg && j > 0) --j;
            ++j;
            t = std::max(-M(j) / (M(j + 1) - M(j)), -1.0);
            nollvanster(s) = -((j + t) * steg - x);
            vansterok(s) = -1;
        });
    }
    if (vkonsl != 0) step([&] { nollvanster(1) = stodx(1) - vkonsl; });

    // The height is constant from the support to the zero point.
    auto konstant = [&](int s, int riktning, double noll) {
        const double ref = hojdpkt(nara(stodx(s) / steg + riktning));
        const int fran = nara(stodx(s) / steg + 2 * riktning), till = nara((stodx(s) + riktning * noll) / steg - riktning);
        for (int j = fran; riktning * (till - j) >= 0; j += riktning)
            if (hojdpkt(j) != ref) return false;
        return true;
    };
    auto X = [&](int s) { return (stodx(s) - vkonsl) * ritkant2 / (slutx - vkonsl); };
    // A line with values is labelled in the left margin with what its
    // numbers are: the distance (m) from the support to half its moment,
    // and to the zero moment.
    bool skrev = false;
    auto skriv = [&](double x, double v) {
        c.currentX = x;
        c.print(PrintStr(CInt(100 * v) / 100.0), false);
        skrev = true;
    };
    auto radslut = [&](const std::string& etikett) {
        if (skrev) {
            c.currentX = kMarginal;
            c.print(etikett, false);
        }
        skrev = false;
    };
    c.fontBold = false;
    c.currentY = 480;
    for (int s = hfran; s <= htill; ++s)
        step([&] {
            if (hogerok(s) != 0 && halvhoger(s) < stodx(s + 1) - stodx(s) && konstant(s, 1, nollhoger(s)))
                skriv(X(s) + 24, halvhoger(s));
        });
    for (int s = vfran; s <= vtill; ++s)
        step([&] {
            if (vansterok(s) != 0 && halvvanster(s) < stodx(s) - stodx(s - 1) && konstant(s, -1, nollvanster(s)))
                skriv(X(s), halvvanster(s));
        });
    radslut("Ms/2 (m)");
    c.endLine();
    for (int s = hfran; s <= htill; ++s)
        step([&] {
            if (hogerok(s) != 0 && nollhoger(s) < stodx(s + 1) - stodx(s)) skriv(X(s) + 30, nollhoger(s));
        });
    for (int s = vfran; s <= vtill; ++s)
        step([&] {
            if (vansterok(s) != 0 && nollvanster(s) < stodx(s) - stodx(s - 1)) skriv(X(s) - 6, nollvanster(s));
        });
    radslut("M=0 (m)");
    c.fontBold = true;
}
