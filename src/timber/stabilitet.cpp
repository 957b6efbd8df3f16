// The timber checks of the whole beam after the point walk:
// lateral-torsional buckling of free spans or of segments braced at the
// point loads, compression perpendicular to the grain over the supports,
// and shear, the last optionally at the section a distance from the support
// when the load acts on the top edge and the support on the bottom edge.
#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// The real supports of the timber checks: a cantilever given by its length
// has its tip and the unloaded stretch before it outside them, and a hidden
// end span is left out. The far end of that stretch (element 0) carries no
// bearing and the stretch no lateral-torsional span: checking them would
// report a bearing stress and a buckling span where the timber has none.
int traforstastod(const Form1& f) { return -f.vkons - f.vkonsbort; }

int trasistastod(const Form1& f) { return f.antfack + f.hkons + f.hkonsbort; }

// Shear capacity at point j (kN); a round section by its diameter.
double travcap(const Form1& f, int j, double fvd) {
    const double h = f.hojdpkt(j), b = f.styvpkt(j);
    return b != 0 ? b * h * fvd * 666 : 3.14 * h * h * fvd * 750 / 4;
}

void travippfri(Form1& form) {
    if (form.nkaktiv != 0 && form.Combo22.text() != "L40" && form.sortvarn == 0) {
        form.MsgBox(
            "Trä med normalkraft som kan knäcka i veka riktningen behöver specialsortering; se litteraturen "
            "om "
            "dimensionering av träkonstruktioner.");
        form.sortvarn = -1;
    }
    double lambda = 0;
    for (int k = traforstastod(form) + 1; k <= trasistastod(form); ++k) {
        const double x0 = form.stodx(k - 1), x1 = form.stodx(k);
        const int r = CInt(x1 / form.steg - 1);
        const double hr = form.hojdpkt(r), br = form.styvpkt(r);
        for (int i = CInt(x1 / form.steg - 2); i >= CInt(x0 / form.steg + 1); --i)
            if (form.hojdpkt(i) != hr || form.styvpkt(i) != br) {
                // A span whose section varies: no lateral-torsional check in
                // this call; the bearing and shear checks go on.
                if (form.vippejkoll == 0)
                    form.MsgBox(form.medd(379) + " " +
                                form.sprakval("Vippning är inte kontrollerad.",
                                              "Lateral-torsional buckling is not checked."));
                form.vippejkoll = -1;
                return;
            }
        if (br <= 0) continue;
        lambda = 0.065 * std::sqrt(0.95 * (x1 - x0) * hr) / br;
        const double mrd = trakcrit(lambda) * hr * hr * br * form.trafmd / 0.006;
        if (mrd <= 0) continue;
        for (int i = CInt(x1 / form.steg); i >= CInt(x0 / form.steg); --i)
            for (double f : {0.7, 1.0}) {
                const double u = f * std::abs(form.tramom(i)) / mrd;
                if (u > -form.utnpkt(i) + 0.01) {
                    form.utnpkt(i) = -u;
                    form.vippdim = -1;
                }
            }
    }
}

void travippstagad(Form1& f) {
    std::vector<float> p;
    for (int k = traforstastod(f); k <= trasistastod(f); ++k) p.push_back(static_cast<float>(f.stodx(k)));
    if (f.vkonsl != 0) p.push_back(static_cast<float>(f.vkonsl));
    if (f.hkonsl != 0) p.push_back(static_cast<float>(f.hkonsl));
    for (int r = 0; r < f.lastfallet.nmarkor; ++r) p.push_back(static_cast<float>(f.lastfallet.plastl(r, 2)));
    std::sort(p.begin(), p.end());
    double kcrit = 1;
    for (size_t m = 1; m < p.size(); ++m) {
        const double a = p[m - 1], b = p[m], l = b - a;
        if (l <= 0) continue;
        const int r = CInt(b / f.steg - 1);
        double hs = f.hojdpkt(r), bs = f.styvpkt(r);
        for (int i = CInt(b / f.steg - 2); i >= CInt(a / f.steg + 1); --i) {
            hs = std::max(hs, f.hojdpkt(i));
            bs = std::max(bs, f.styvpkt(i));
        }
        if (bs > 0) {
            kcrit = trakcrit(0.065 * std::sqrt(l * hs) / bs);
            if (kcrit < 1) f.vippdim = -1;
        }
        for (int i = CInt(b / f.steg); i >= CInt(a / f.steg); --i) {
            const double h = f.hojdpkt(i);
            const double mrd = kcrit * h * h * f.styvpkt(i) * f.trafmd / 0.006 * f.trahojdfaktor(h);
            if (mrd > 0) f.trabehall(i, std::abs(f.tramom(i)) / mrd);
        }
    }
}

}  // namespace

double trakcrit(double lambda) {
    if (lambda <= 0.75) return 1;
    if (lambda <= 1.4) return 1.56 - 0.75 * lambda;
    return 1 / (lambda * lambda);
}

double vinkel(double w) {
    const double l = 2 * w;
    if (l < 0.015) return 1.78;
    if (l > 0.15) return 1.0;
    return std::pow(0.15 / l, 0.25);
}

void Form1::travippning() {
    if (Check6.value() == 1) travippstagad(*this);
    else if (Check7.value() != 1) travippfri(*this);
}

void Form1::traanligg(double fc90d) {
    const int k0 = traforstastod(*this), k1 = trasistastod(*this);
    for (int k = k0; k <= k1; ++k) {
        const double w = stodbred1(k), x = stodx(k);
        if (w == 0) {
            if (nkaktiv == 0 && anliggvarn == 0 && tystlage == 0) {
                MsgBox(medd(343));
                anliggvarn = -1;
            }
            continue;
        }
        if (fc90d <= 0) continue;
        const double p = -stodreak(k) / 2 / w / fc90d / 1000;
        if (p <= 0) continue;
        const bool vanster = k == k0 && vkonsl == 0, hoger = k == k1 && hkonsl == 0;
        const double faktor = vanster || hoger ? 1 : vinkel(w);
        const int a = std::max(0, CInt((vanster ? x : x - w) / steg));
        const int b = std::min(antdel, CInt((hoger ? x : x + w) / steg));
        for (int j = a; j <= b; ++j) {
            if (styvpkt(j) <= 0) continue;
            trabehall(j, p / styvpkt(j) / faktor);
            if (utnpkt(j) < anliggutn) anliggutn = utnpkt(j);
        }
    }
}

void Form1::traskjuv(double fvd) {
    auto keep = [&](int j, double v) {
        if (j < 0 || j > antdel) return;
        const double cap = travcap(*this, j, fvd);
        if (cap > 0) trabehall(j, std::abs(v / cap));
    };
    if (Check8.value() != 1) {
        for (int j = CInt(forstapkt); j <= sistapkt; ++j) keep(j, tratvar(j));
        return;
    }
    auto v = [&](int j) { return static_cast<double>(tratvar(std::clamp(j, 0, antdel))); };
    auto h = [&](double x) { return hojdpkt(std::clamp(CInt(x), 0, antdel)); };
    const int k0 = traforstastod(*this), k1 = trasistastod(*this);
    double d = 0;
    for (int k = k0; k <= k1; ++k) {
        const double w = stodbred1(k), xk = stodx(k);
        if (!(k == k0 && vkonsl == 0)) {
            const double xv = k == k0 ? vkonsl : stodx(k - 1);
            d = w + (xk == hkonsl ? h(xk / steg - 1) : h((xk - d) / steg));
            if (d > (xk - xv) / 2) d = (xk - xv) / 2 - steg;
            const double t = (xk - d) / steg - 0.5, n = std::floor(t), f = t - n;
            const double vd = std::abs(v(static_cast<int>(n)) * (1 + f) - v(static_cast<int>(n) - 1) * f);
            for (int j = CInt((xk - w) / steg); j >= CInt(xk / steg - d / steg); --j) keep(j, vd);
            for (int j = CInt(xk / steg - d / steg); j >= CInt((xv + xk) / 2 / steg); --j) keep(j, v(j));
        }
        if (!(k == k1 && hkonsl == 0)) {
            const double xh = k == k1 ? hkonsl : stodx(k + 1);
            d = w + (xk == vkonsl ? h(xk / steg + 1) : h((xk + d) / steg));
            if (d > (xh - xk) / 2) d = (xh - xk) / 2 - steg;
            const double t = (xk + d) / steg + 0.5, n = std::floor(t), f = t - n;
            const double vd = v(static_cast<int>(n) + 1) * (3 - f) - v(static_cast<int>(n) + 2) * (2 - f);
            for (int j = CInt((xk + w) / steg); j <= CInt(xk / steg + d / steg); ++j) keep(j, vd);
            for (int j = CInt(xk / steg + d / steg); j <= CInt((xk + xh) / 2 / steg); ++j) keep(j, v(j));
        }
    }
}
