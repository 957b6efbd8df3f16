// The stirrups at the supports: the shear at the section beside each side
// of a support against the concrete capacity and the given stirrups, web
// crushing, and where more is needed the spacing and the zone length.
#include <algorithm>
#include <cmath>

#include "concrete/design/btgdim.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// The bar diameter (m) of a bar text: the number after "f" of a count, or
// the leading number of a spacing text; 0 when the text gives none.
double textdiameter(const std::string& txt, bool raknad) {
    if (!raknad) return Val(txt) / 1000;
    const long f = InStr(LCase(txt), "f");
    return f == 0 ? 0 : Val(Mid(txt, f + 1)) / 1000;
}

}  // namespace

double Form1::xifaktor(double d) {
    double xi = 0.9;
    if (d < 0.2) xi = 1.4;
    else if (d < 0.5) xi = 1.6 - d;
    else if (d < 1) xi = 1.3 - 0.4 * d;
    if (btgbjalke != 0 && d > 0.75) xi = 1;
    return xi;
}

void Form1::designShear(BtgDim& v) {
    std::string grad = Combo26.text();
    if (grad == "Ks60") grad = "B500B";
    double fibygel = Val(Combo27.text()), fyk = 0, mbal = 0;
    armkval(grad, fibygel, fyk, mbal);
    fyk = std::min(fyk, 500.0);
    const double fydv = armfyd(fyk, Combo4.text(), armegen != 0, v.gamman, 410, true);
    const double kc = v.nskr ? 500 : 300;
    const double cb = Val(Combo9.text()) / 1000;
    const double av = 0.157 * fibygel * fibygel;
    const bool raknad = v.balk || v.tbalk;
    const double nt = raknad ? 2 : 4;
    const double nmin = Val(Combo25.text());
    const double dtopp = Val(Combo5.text()) / 1000;
    // Top bars over a support: a count, or for a slab the bars per metre at
    // the largest spacing.
    const double ntopp = raknad ? nmin : (nmin > 0 ? 1000 / nmin : 0);
    const double sg = Val(Combo28.text());
    double fit = fibygel / 1000;
    auto punkt = [&](double x) { return CInt(x / steg); };

    if (momentrader > 0) {
        for (int i = -vkons; i <= antfack + hkons - 1; ++i) {
            vhmax(i) = vmax(punkt(stodx(i)) + 1);
            tvarh(i) = vhmax(i);
        }
        for (int i = 1 - vkons; i <= antfack + hkons; ++i) {
            vvmax(i) = static_cast<float>(-vmin(punkt(stodx(i)) - 1));
            tvarv(i) = -vmin(punkt(stodx(i)) - 1);
        }
    }

    for (int i = -vkons - vkonsbort; i <= antfack + hkons + hkonsbort; ++i) {
        const double x = stodx(i);
        double w = stodbredd(i) > 0 ? stodbredd(i) : (stodbred1(i) > 0 ? stodbred1(i) : 0);
        for (int sida = -1; sida <= 1; sida += 2) {
            const bool vanster = sida < 0;
            if (vanster ? i == -vkons : i == antfack + hkons) continue;
            int pd = punkt(x + sida * w);
            if (!vanster && x == vkonsl) pd = punkt(x) + 1;
            const double d = hojdpkt(pd) - cb, b = styvpkt(pd);
            if (d <= 0 || b <= 0) continue;
            // The tension bars at the section: the span's bottom bars, or
            // the top bars where the support hogs.
            const int fack = vanster ? i : i + 1;
            double as = 0;
            if (mmin(punkt(x) + sida) > -10) {
                // While the run combines and closes its design, a left side
                // keeps the diameter read last.
                if (!vanster || kombflagga == 0) {
                    const double t = textdiameter(armuk(fack), raknad);
                    if (t != 0) fit = t;
                }
                as = std::max(nt * 3.141 * fit * fit / 4, armareauk(fack) / 2);
            } else {
                as = std::max(ntopp * 3.141 * dtopp * dtopp / 4, armareaok(i));
            }
            const double xi = xifaktor(d);
            const double r = std::min(1 + 50 * as / (d * b), 2.0);
            const double beta = vanster ? stodfaktv(i) : static_cast<double>(stodfakth(i));
            double vc = d * b * xi * v.fctd * kc * r * beta;
            const int ps = punkt(x);
            const double hs = hojdpkt(ps), ns = normpkt(ps);
            if (hs > 0) vc = std::min(vc, hs * b * (1000 * v.fctd + 0.25 * ns / (hs * b) / v.gamman));
            double vs = 0;
            if (raknad && sg > 0 && sg <= 750 * d) {
                vs = 0.9 * fydv * av * d * 0.01 / sg;
                if (vs < 200 * d * b * v.fctd) {
                    vs = 0;
                    if (skjuvvarnad == 0) {
                        MsgBox(medd(411));
                        skjuvvarnad = -1;
                    }
                }
            }
            // The tested section lies inside the span.
            const double halv = (vanster ? x - stodx(i - 1) : stodx(i + 1) - x) / 2;
            if (w > halv) w = halv - steg;
            // The design shear there, extended straight from the two
            // nearest points on the span side.
            double vd = 0;
            if (vanster) {
                const double p = (x - w) / steg - 0.5, k = Int(p), t = p - k;
                const int kk = static_cast<int>(k);
                const double v1 = std::abs((t + 1) * vmaxdim(kk) - t * vmaxdim(kk - 1));
                const double v2 = std::abs((t + 1) * vmindim(kk) - t * vmindim(kk - 1));
                vd = std::max(v1, v2);
            } else {
                const double p = (x + w) / steg + 0.5, k = Int(p);
                const int kk = static_cast<int>(k);
                const double v1 = (k + 3 - p) * vmaxdim(kk + 1) - (k + 2 - p) * vmaxdim(kk + 2);
                const double v2 = (k + 3 - p) * vmindim(kk + 1) - (k + 2 - p) * vmindim(kk + 2);
                vd = std::abs(std::max(v1, v2));
            }
            // Web crushing: no stirrups help; the calculation ends at the
            // first side that crushes.
            if (vd > 250 * v.fcd * b * d) refuseWithReset(medd(110));
            if (vc + vs >= vd) continue;
            const double vsr = std::max(vd - vc, 200 * d * b * v.fctd);
            double s = std::min(Int(0.9 * fydv * av * d * 0.01 / vsr), Int(750 * d));
            s = Int(s / 10) * 10;
            // The zone: outwards while the shear exceeds the capacity, which
            // falls from beta Vc at the support to Vc at 3d from it.
            const int j0 = punkt(x), j3 = punkt(x + sida * 3 * d);
            int j = CInt((x + sida * w) / steg + sida);
            auto kapacitet = [&](int jj) {
                return (vc / beta) * ((beta - 1) * (jj - j3) / (j0 - j3) + 1) + vs;
            };
            if (vanster) {
                while (j > 1 && std::abs(vmindim(j - 1)) > kapacitet(j) && j * steg > stodx(i - 1)) --j;
            } else {
                while (j < antdel && std::abs(vmaxdim(j)) > kapacitet(j) && j * steg < stodx(i + 1)) ++j;
            }
            const double l = std::abs(j0 - j) * steg;
            double& zon = vanster ? armd1(i) : armd2(i);
            double& cc = vanster ? arms1(i) : arms2(i);
            if (CInt(10 * l + 0.5) / 10.0 > zon) zon = CInt(10 * (l - w) + 0.5) / 10.0;
            if (s < cc) cc = s;
            bygelflagga = -1;
        }
    }
    stodx(antfack + 1) = -1;
}
