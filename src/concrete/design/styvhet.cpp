// The cracked stiffness of a rectangular concrete section (beam, slab,
// column) per calculation point, per metre of width: the first pass finds
// the section values of every point, the crack-ratio call the largest ratio
// of moment to the plain section's cracking moment, and the update the
// stiffness and shrinkage curvature that the next analysis uses. A point
// that has cracked stays cracked until the user's reset.
//
// The section values of the first pass are kept for the stiffness updates
// that follow it within one run: the load steps of a run with load-grid
// loads reuse them, and each round of the settlement stepping starts with a
// first pass of its own. No run relies on the values of a run or a beam
// before it: the run start and the reset clear them (glomsnittvarden), so a
// step of the first pass that fails leaves 0 there, as in a new window.
#include <algorithm>
#include <cmath>

#include "concrete/design/bruk.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// Size factor of a section h high (m).
double kappa(double h) { return 0.6 + 0.4 / Finite(std::pow(h, 0.25)); }

// The stiffness E I / steg of the tension steel at of a cracked rectangle
// of depth d and reinforcement ratio r (alpha As / (b d)), whose neutral
// axis lies at xi d. Where every tension bar is paired with a compression
// bar there is no such steel, and the term is 0 (the limit of the formula
// as at goes to 0, whose ratio r would divide by 0).
double sprickstyvhet(double es, double at, double r, double d, double steg) {
    if (at == 0) return 0;
    const double xi = Finite(r * (std::sqrt(Finite(1 + Div(2, r))) - 1));
    return Div(es * at * (1 - xi / 3) * (1 - xi) * d * d, steg);
}

}  // namespace

// Tension stiffening: the cracked stiffness is divided by beta, 1 at the
// cracking moment's fifth over k_b and 0.4 for a small moment. A cracked
// point whose moment is exactly 0 takes 0.4.
double Form1::sprickbeta(double mr, double m) const {
    if (m == 0) return 0.4;
    return std::clamp(1 - Div(mr / std::abs(m), 5 * sprkoef2), 0.4, 1.0);
}

void Form1::glomsnittvarden() {
    for (auto* a : {&eiofalt, &mrfalt, &mrstod, &eisfalt, &eipfalt, &eisstod, &eipstod, &wukpkt, &wokpkt})
        a->clear();
    eiostod.clear();
}

void Form1::brukStyvhet(const Bruk& u) {
    const double e = btgeeff, fct = btgfct, zeta = u.zetabruk;
    auto p = [&](double x) { return CInt(x / steg); };
    const int k0 = -vkons, k1 = antfack - 1 + hkons;

    if (btgkomb != 0) {
        btgkomb = 0;
        const bool konstant = nkaktiv == 0 && spannval == 0 && snittvar == 0;
        double mrp = 0, mrm = 0, abp = 0;
        // One point of span k with the top bars of support s.
        auto punkt = [&](int i, int k, int s, bool hoger) {
            const double h = hojdpkt(i), b = styvpkt(i), n = normpkt(i);
            double kap = 0, I = 0, W = 0;
            step([&] { kap = kappa(h); });
            // A column carries its edge bars at both faces.
            if (btgbjalke2 != 0) armareauk(k + 1) = armareaok(s) = u.amin;
            step([&] {
                W = -1;
                stadium1(e, h, armareauk(k + 1), u.a2t, I, W, i);
                eiofalt(i) = b * I * e / steg;
                mrp = 1000 * W * fct * kap / zeta;
                wukpkt(i) = W;
            });
            if (plattfack(k + 1) != 0) mrp = 10000;
            abp = std::max(armareauk(k + 1) / 2, u.a2b);
            step([&] {
                W = 0;
                stadium1(e, h, abp, armareaok(s), I, W, i);
                eiostod(i) = static_cast<float>(e * I * b / steg);
                mrm = 1000 * W * fct * kap / zeta;
                wokpkt(i) = W;
            });
            const bool nk = spannval != 0 || btgbjalke2 != 0 || nkaktiv != 0;
            step([&] {
                const double dn = Div(n * h, 6 * b);
                if (nk) mrp += dn;
                if (nk || hoger) mrm += dn;
            });
            mrfalt(i) = mrp;
            mrstod(i) = mrm;
            step([&] {
                const double ac = std::min(abp, armareaok(s)), at = armareaok(s) - ac, d = h - tackok;
                eisstod(i) = sprickstyvhet(u.es, at, Div(u.alfa * at, b * d), d, steg);
            });
            step([&] {
                const double ac = std::min(abp, armareaok(s));
                eipstod(i) = Div(u.es * ac * std::pow(h - tackok - tackuk, 2), steg);
            });
            step([&] {
                const double ac = std::min(u.a2t, armareauk(k + 1)), at = armareauk(k + 1) - ac, d = h - tackuk;
                eisfalt(i) = sprickstyvhet(u.es, at, Div(u.alfa * at, b * d), d, steg);
            });
            step([&] {
                const double ac = std::min(u.a2t, armareauk(k + 1));
                eipfalt(i) = Div(u.es * ac * std::pow(h - tackuk - tackok, 2), steg);
            });
        };
        auto kopiera = [&](int fran, int a, int b) {
            for (int i = a; i <= b; ++i) {
                eiostod(i) = eiostod(fran);
                eiofalt(i) = eiofalt(fran);
                mrfalt(i) = mrfalt(fran);
                mrstod(i) = mrstod(fran);
                eipfalt(i) = eipfalt(fran);
                eipstod(i) = eipstod(fran);
                eisfalt(i) = eisfalt(fran);
                eisstod(i) = eisstod(fran);
            }
        };
        for (int k = k0; k <= k1; ++k) {
            const int pa = p(stodx(k)), pb = p(stodx(k + 1)), mk = p((stodx(k) + stodx(k + 1)) / 2);
            for (int i = pa; i <= (konstant ? pa : mk); ++i) punkt(i, k, k, false);
            if (konstant) kopiera(pa, pa, mk);
            for (int i = konstant ? pb : mk; i <= pb; ++i) punkt(i, k, k + 1, true);
            if (konstant) kopiera(pb, mk, pb);
        }
    }

    if (sprickkvotval != 0) {
        sprkvot = 0;
        for (int i = p(vkonsl); i <= p(slutx); ++i) {
            step([&] {
                const double h = hojdpkt(i);
                const double mr = Div(1000 * kappa(h) * fct * h * h, 6 * zeta) + Div(normpkt(i) * h, 6 * styvpkt(i));
                if (mr <= 0) return;
                const double q = std::abs(Div(moment(i), mr));
                if (q > sprkvot) sprkvot = q;
            });
        }
        return;
    }

    const double eps = Val(Combo30.text());
    const double thetac = btgflagga != 0 ? 0 : eps * steg / 1000;
    double beta = 0.4;  // a failing step keeps the factor of the point before
    auto uppdatera = [&](int i) {
        const double h = hojdpkt(i), m = mbruk(i);
        double thetau = 0;
        if (btgflagga == 0) step([&] { thetau = eps / 1000 * krympsida * Div(steg, 2 * h); });
        if (m < 0) {
            if (std::abs(m) < mrstod(i) && sprickpkt(i) == 0) {
                eipkt(i) = eiostod(i);
                krympkrok(i) = thetau;
                return;
            }
            step([&] { beta = sprickbeta(mrstod(i), m); });
            const double eic = (eisstod(i) + eipstod(i)) / beta;
            if (sprickpkt(i) != -2) eipkt(i) = eic;
            sprickpkt(i) = -1;
            step([&] { krympkrok(i) = -Div(thetac, h - tackok); });
            if (eic > eiostod(i)) eipkt(i) = eiostod(i);
        } else {
            if (std::abs(m) < mrfalt(i) && sprickpkt(i) == 0) {
                eipkt(i) = eiofalt(i);
                krympkrok(i) = thetau;
                return;
            }
            step([&] { beta = sprickbeta(mrfalt(i), m); });
            const double eic = (eisfalt(i) + eipfalt(i)) / beta;
            if (sprickpkt(i) != -1) {
                eipkt(i) = eic;
                sprickpkt(i) = -2;
            }
            step([&] { krympkrok(i) = Div(thetac, h - tackuk); });
            if (eic > eiofalt(i)) eipkt(i) = eiofalt(i);
        }
    };
    bool noll = false;
    for (int k = k0; k <= k1; ++k) {
        const int pa = p(stodx(k)), pb = p(stodx(k + 1)), q = CInt((stodx(k) + stodx(k + 1)) / (2 * steg) - 1);
        for (int i = pa; i <= q; ++i) uppdatera(i);
        for (int i = q; i <= pb; ++i) uppdatera(i);
        for (int i = pa; i <= pb; ++i) noll = noll || eipkt(i) == 0;
    }
    // A cracked point without tension steel has no stiffness: the analysis
    // cannot take it.
    if (noll) {
        MsgBox(medd(114));
        endCommand();
    }
}
