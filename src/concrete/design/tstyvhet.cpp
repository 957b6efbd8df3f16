// The cracked stiffness of a T beam: the section is held per span, so the
// uncracked and cracked values are found once per half span with the T
// kernel and applied to the points of that half. Moments are whole-section
// moments. A stiffness that comes out zero or far above the uncracked value
// stops the calculation.
#include <algorithm>
#include <cmath>

#include "concrete/design/bruk.h"
#include "shell/form1.h"

using namespace rt;

// Two modes share the per-span T kernel: with sprickkvotval set it writes the span cracking
// moments, the section moduli and the transformed area of every point, raises sprkvot and returns.
// Otherwise it writes eipkt, krympkrok and sprickpkt for the points of each half span.
void Form1::brukStyvhetT(const Bruk& u) {
    const double e = btgeeff, fct = btgfct, zeta = u.zetabruk;
    auto p = [&](double x) { return CInt(x / steg); };
    const int k0 = -vkons, k1 = antfack - 1 + hkons;
    // Cleared first, so any point no half span reaches, such as the right end of the last span,
    // carries no shrinkage curvature.
    for (int i = 0; i <= antdel; ++i) krympkrok(i) = 0;
    // A holds the area left by the latest stadium1t call, and every later fctn reads that value.
    double A = 0, kap = 0, n1 = 0;
    // Reference values of span k, at the first point after its left support.
    auto referens = [&](int k) {
        // If this step fails, the size factor and normal force of the previous span stay in use.
        step([&] {
            const int p1 = CInt(stodx(k) / steg + 1);
            kap = 0.6 + 0.4 / Finite(std::pow(hojdpkt(p1), 0.25));
            n1 = normpkt(p1);
        });
    };

    if (sprickkvotval != 0) {
        for (int k = k0; k <= k1; ++k) {
            referens(k);
            // The normal stress n1/A (kN/m2 over 1000) joins fct only when spannval is set; A is
            // read after stadium1t has written it.
            auto fctn = [&] { return spannval != 0 ? Div(n1, A) / 1000 + fct : fct; };
            step([&] {
                stadium1t(e, A, u.a2b, u.a2t, k);
                mrfaltseg(k) = Div(1000 * twuk * fctn() * kap, zeta);
            });
            step([&] {
                stadium1t(e, A, u.a2t, u.a2b, k);
                mrstodseg(k) = Div(1000 * twok * fctn() * kap, zeta);
            });
            // Both support points of the span are written here, so the next span overwrites the
            // shared one.
            for (int i = p(stodx(k)); i <= p(stodx(k + 1)); ++i) {
                wokpkt(i) = twok;
                wukpkt(i) = twuk;
                sprstyv(i) = A;
                step([&] {
                    const double m = moment(i);
                    // sprkvot is only ever raised here, never reset; a hogging moment is compared
                    // by its magnitude.
                    if (m < 0 && -Div(m, mrstodseg(k)) > sprkvot) sprkvot = std::abs(Div(m, mrstodseg(k)));
                    if (m >= 0 && Div(m, mrfaltseg(k)) > sprkvot) sprkvot = std::abs(Div(m, mrfaltseg(k)));
                });
            }
        }
        return;
    }

    const double eps = Val(Combo30.text());
    const double thetac = btgflagga != 0 ? 0 : eps * steg / 1000;
    bool stopp = false;
    // beta and xi carry over from point to point and half to half, so a failing step reuses the
    // last good value.
    double beta = 0.4, eiof = 0, eios = 0, eics = 0, eicf = 0, xi = 0;
    for (int k = k0; k <= k1; ++k) {
        referens(k);
        const int mk = p((stodx(k) + stodx(k + 1)) / 2);
        for (int halva = 0; halva < 2; ++halva) {
            const bool hoger = halva == 1;
            const int s = hoger ? k + 1 : k;
            // The right half is referenced at the first point after midspan and uses the right
            // support's top bars; the left half is referenced just after the left support and uses
            // its own support's bars.
            const int r = hoger ? mk + 1 : CInt(stodx(k) / steg + 1);
            const double h = hojdpkt(r), at = std::max(armareaok(s), minareaok), auk = armareauk(k + 1);
            step([&] {
                stadium1t(e, A, auk, u.a2t, k);
                eiof = Div(e * ttrog, steg);
            });
            const double ab = std::max(auk / 2, u.a2b);
            step([&] {
                stadium1t(e, A, ab, at, k);
                eios = Div(e * ttrog, steg);
            });
            const double koppel = std::pow(h - tackok - tackuk, 2);
            step([&] {
                // The paired compression bars are at least minareauk and at most at. When all of
                // at is paired, rr is 0 and the xi step fails, but the unpaired term is multiplied
                // by 0 anyway.
                const double ac = std::min(std::max(tryckarea(s), minareauk), at), d = h - tackok;
                step([&] {
                    const double rr = Div(u.alfa * (at - ac), styvpkt(r) * d);
                    xi = Finite(rr * (std::sqrt(Finite(1 + Div(2, rr))) - 1));
                });
                eics = Div(u.es * (at - ac) * (1 - xi / 3) * (1 - xi) * d * d + ac * u.es * koppel, steg);
            });
            step([&] {
                const double ac = std::min(u.a2t, auk), d = h - tackuk;
                step([&] {
                    const double rr = Div(u.alfa * (auk - ac), bpkt(r) * d);
                    xi = Finite(rr * (std::sqrt(Finite(1 + Div(2, rr))) - 1));
                });
                eicf = Div(u.es * (auk - ac) * (1 - xi / 3) * (1 - xi) * d * d + ac * u.es * koppel, steg);
            });
            // mk belongs to both halves, so the right half's value wins there; the right half
            // stops one point short of the right support.
            const int ia = hoger ? mk : p(stodx(k)), ib = hoger ? CInt(stodx(k + 1) / steg - 1) : mk;
            for (int i = ia; i <= ib; ++i) {
                double thetau = 0;
                if (btgflagga == 0) step([&] { thetau = eps / 1000 * krympsida * Div(steg, 2 * hojdpkt(i)); });
                sprstyv(i) = A;
                double fctn = fct;
                step([&] { fctn = Div(n1, A) / 1000 + fct; });
                const double m = mbruk(i);
                if (m < 0) {
                    // This uses the A of the support-section call at 440, so fctn includes the
                    // normal stress even without spannval.
                    step([&] { mrstodseg(k) = Div(1000 * twok * fctn * kap, zeta); });
                    if (std::abs(m) < mrstodseg(k) && sprickpkt(i) == 0) {
                        eipkt(i) = eios;
                        krympkrok(i) = thetau;
                    } else {
                        step([&] { beta = sprickbeta(mrstodseg(k), m); });
                        eipkt(i) = eics / beta;
                        sprickpkt(i) = -1;
                        step([&] { krympkrok(i) = -Div(thetac, hojdpkt(i) - tackok); });
                    }
                } else {
                    step([&] { mrfaltseg(k) = Div(1000 * twuk * fctn * kap, zeta); });
                    if (std::abs(m) < mrfaltseg(k) && sprickpkt(i) == 0) {
                        eipkt(i) = eiof;
                        krympkrok(i) = thetau;
                    } else {
                        step([&] { beta = sprickbeta(mrfaltseg(k), m); });
                        // A point already marked hogging-cracked (-1) keeps the eipkt it has, but
                        // is then marked -2.
                        if (sprickpkt(i) != -1) eipkt(i) = eicf / beta;
                        sprickpkt(i) = -2;
                        step([&] { krympkrok(i) = Div(thetac, hojdpkt(i) - tackuk); });
                    }
                }
                // No zero stiffness and none far above the uncracked one
                // may reach the analysis, from either half.
                if (eipkt(i) > 3 * eios || eipkt(i) == 0) stopp = true;
                // Every point is capped at the support section's uncracked value. For example,
                // beta 0.4 makes the cracked value 2.5 times eics before this cap.
                if (eipkt(i) > eios) eipkt(i) = eios;
            }
        }
    }
    // The message comes only after all points are written, so eipkt still holds the capped values.
    if (stopp) {
        MsgBox(medd(114));
        endCommand();
    }
}
