// The crack widths of the service state: the sagging moments of each span,
// then the hogging moments around each support, the largest width of each
// as the value rows' text, and at every point of the second pass the
// long-term edge stress from creep and shrinkage. In the calculator one
// point with the typed service moment, normal force and bars.
#include <algorithm>
#include <cmath>

#include "concrete/design/bruk.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// The text after the first letter c in a bar text ("10c144": "144").
std::string efter(const std::string& t, char c) {
    // The result is empty when c is absent.
    const size_t p = t.find(c);
    return p == std::string::npos ? std::string() : t.substr(p + 1);
}

// A bar count raised to the next whole number.
double uppat(double n) { return n != Int(n) ? Int(n) + 1 : n; }

// The text of a largest crack width: "-" for none, else mm to 0.01.
std::string viddtext(double w) { return w == 0 ? std::string("-") : Str(CInt(100000 * w) / 100.0); }

// Neutral-axis ratio of a cracked rectangle with alpha rho = ar.
double xiav(double ar) { return Finite(ar * (std::sqrt(Finite(1 + Div(2, ar))) - 1)); }

// The bars of a crack-width point: bar area a (0.001 m2), spacing s (mm),
// steel area As, diameter phi (m).
struct Stang {
    double a = 0, s = 0, as = 0, fi = 0;
};

// The bars of a slab from a spacing text ("10c144"), the spacing limited to
// the largest spacing grans of the panel when that is given.
Stang plattstanger(const std::string& t, double grans) {
    // Example: "10c144" gives φ 0.010, a = 0.0785 and as = 0.0785 / 144 ≈ 0.000545 m2/m. A limit
    // grans of 120 turns the spacing into 120 and as into 0.000654.
    Stang st;
    st.fi = Val(t) / 1000;
    st.a = 3141 * st.fi * st.fi / 4;
    st.s = Val(efter(t, 'c'));
    if (grans != 0 && grans < st.s) st.s = grans;
    st.as = Div(st.a, st.s);
    return st;
}

}  // namespace

// The first loop takes each span's inner points with their bottom bars (armuk) and writes the
// largest width wk = 1.7·ν·srm·ε into sprviddfack. The second loop takes each support's region
// between the mid-spans with the top bars (armok) and writes sprviddstod. It also checks the
// long-term edge stress at every point of that region. The calculator designs one span point and
// returns before the support loop.
void Form1::brukSprickvidd(const Bruk& u) {
    const bool kalk = direkt != 0;
    const bool balk = btgbjalke != 0 || btgsnitt != 0;
    // The hogging moments of the stressing stage are checked as sagging ones.
    auto vand = [this] {
        if (uppspskede != 0)
            for (int i = 0; i <= antdel; ++i) sprmom(i) = -sprmom(i);
    };
    // vand flips the signs here and is handed to tillbaka; running it a second time restores them.
    vand();
    Aterstall tillbaka(vand);
    const double k1 = sprkoef, es = u.es;
    double wmax = 0, A = 0;
    // Values that a failing step leaves for the next point.
    double kap = 0, mr = 0, nu = 0, fctn = 0, W = 0, I = 0, n = 0, d = 0, xi = 0, x = 0, hef = 0, rhor = 0, sigma = 0,
           eps = 0, srm = 0;
    Stang st;

    // Span k runs from stodx(k) to stodx(k + 1). Only the points strictly between the supports are
    // taken.
    for (int k = -vkons; k <= antfack - 1 + hkons; ++k) {
        const double c = Val(Combo9.text()) / 1000;
        for (int i = CInt(stodx(k) / steg + 1); i <= CInt(stodx(k + 1) / steg - 1); ++i) {
            if (kalk) {
                // The calculator's moment is divided by the width unless btgsnitt is set, and its
                // normal force is rounded to a whole number.
                step([&] { sprmom(i) = btgsnitt != 0 ? Val(btgmlang) : Div(Val(btgmlang), styvpkt(0)); });
                tackuk = Val(Combo9.text()) / 1000 + Val(Combo6.text()) / 2000;
                step([&] { normpkt(i) = CInt(Val(btgnlang)); });
            }
            const double m = sprmom(i), nk = normpkt(i);
            double wk = 0;
            const double h = hojdpkt(i), b = styvpkt(i);
            // Example: h = 0.4 gives 0.4^0.25 = 0.795, so kap = 0.6 + 0.503 = 1.103.
            step([&] { kap = 0.6 + 0.4 / Finite(std::pow(h, 0.25)); });
            const double dt = CInt(Val(Combo5.text()));
            // a2 is the area in m2 of two bars of diameter dt mm: dt = 12 gives 0.000226.
            double a2 = 2 * 0.785 * dt * dt / 1000000;
            if (btgsnitt != 0) {
                step([&] {
                    stadium1t(btgeeff, A, armareauk(k + 1), a2, k);
                    fctn = spannval != 0 ? btgfct + Div(normpkt(1), 1000 * A) : btgfct;
                    W = omvand != 0 ? twok : twuk;
                });
            } else {
                if (btgbjalke2 != 0) {
                    armareauk(k + 1) = u.amin;
                    a2 = u.amin;
                }
                step([&] {
                    W = -1;
                    stadium1(btgeeff, h, armareauk(k + 1), a2, I, W, i);
                    wukpkt(i) = W;
                    // The tensile strength is raised by the normal force at the span's first point
                    // per height.
                    fctn = btgfct + Div(normpkt(CInt(stodx(k) / steg + 1)), 1000 * h);
                });
            }
            // mr is the cracking moment, 1000·W·fctn·kap / zetalang.
            step([&] { mr = Div(1000 * W * fctn * kap, u.zetalang); });
            // Outside the calculator, a hogging point is left for the support loop. A point whose
            // sprickpkt is above −0.5 is skipped when its moment is below mr or btgomkor is 0.
            if (!kalk && (m < 0 || (sprickpkt(i) > -0.5 && (m < mr || btgomkor == 0)))) continue;
            // Example: mr / m = 0.5 with k1 = 0.5 gives 1 − 0.2 = 0.8, and the result is kept
            // within 0.4 to 1.
            step([&] { nu = std::clamp(1 - Div(mr, m) / 5 / k1, 0.4, 1.0); });
            if (balk) {
                std::string t = armuk(k + 1);
                if (kalk) t = armuk(k + 1) = Text5.text();
                step([&] {
                    // A beam text "n f φ" holds the count before f and the diameter after it.
                    // Without a diameter, Combo6 gives it. The count is raised to whole bars and
                    // to at least Combo16 (and Combo25 for btgbjalke2), and the spacing is 1000·b
                    // / n mm.
                    n = Val(t);
                    st.fi = Val(efter(t, 'f')) / 1000;
                    if (st.fi == 0) st.fi = Val(Combo6.text()) / 1000;
                    st.a = 3141 * st.fi * st.fi / 4;
                    n = std::max(uppat(n), Val(Combo16.text()));
                    if (btgbjalke2 != 0) n = std::max(n, Val(Combo25.text()));
                    if (uppspskede != 0) {
                        st.fi = Val(Combo5.text()) / 1000;
                        st.a = 3141 * st.fi * st.fi / 4;
                    }
                    st.as = btgsnitt != 0 ? armareauk(k + 1) : Div(n * st.a, b) / 1000;
                    st.s = Div(1000 * b, n);
                });
            } else {
                std::string t = armuk(k + 1);
                if (kalk) t = armuk(k + 1) = Text5.text();
                step([&] { st = plattstanger(t, Val(Combo16.text())); });
            }
            d = h - c - st.fi / 2;
            step([&] {
                const double rho = btgsnitt != 0 ? Div(st.as, d * (omvand != 0 ? tlivbspann(k) : tflansbspann(k)))
                                                 : Div(st.a, d * st.s);
                xi = xiav(u.alfa * rho);
            });
            x = xi * d;
            // Example: h 0.3, x 0.06, c 0.03, φ 0.012 give min(0.072, 0.08) = 0.072.
            hef = 2 * c + st.fi > (h - x) / 3 ? (h - x) / 3 : 2 * c + st.fi;
            if (uppspskede != 0) st.fi = Val(Combo5.text()) / 1000;
            // 16000·φ in mm is 16 bar diameters: φ 0.012 gives 192.
            st.s = std::min(st.s, 16000 * st.fi);
            step([&] {
                rhor = btgsnitt != 0 ? Div(st.as, hef * (omvand != 0 ? tflansbspann(k) : tlivbspann(k)))
                                     : Div(st.a, hef * st.s);
            });
            step([&] {
                // The steel stress takes the normal force at its eccentricity from the bars over
                // the cracked lever arm d(1 − ξ/3). A compressive result is clipped to 0, so ε and
                // wk are 0.
                const double s = btgsnitt != 0 ? Div(m + nk * (h - ttp - tackuk), d * st.as * (1 - xi / 3)) - Div(nk, st.as)
                                               : Div(m + Div(nk * (h / 2 - tackuk), b), st.as * d * (1 - xi / 3)) -
                                                     Div(nk, st.as * b);
                sigma = std::max(s, 0.0);
            });
            eps = sigma / es;
            // srm is the mean crack spacing in m; a typed Combo28 (mm) replaces it for slabs.
            step([&] { srm = 0.05 + k1 * (0.25 - Div(2 * c + st.fi, 8 * (h - x))) * Div(st.fi, rhor); });
            if (kalk && rhor == 0) MsgBox("Sprickvidd funkar ej när armering=0");
            if (!balk && Val(Combo28.text()) != 0) srm = Val(Combo28.text()) / 1000;
            // A width counts only at cracked points or in the calculator, and only with nonzero
            // rhor, as and d. Example: ν 0.8, srm 0.15, ε 0.001 give 0.000204 m, shown as 0.2.
            if ((kalk || sprickpkt(i) != 0) && rhor != 0 && st.as != 0 && d != 0) wk = 1.7 * nu * srm * eps;
            if (wk > wmax) wmax = wk;
            if (kalk) {
                kalkny = Str(CInt(100 * nu) / 100.0);
                step([&] { kalksrm = Str(CInt(1000 * srm)); });
                step([&] { kalkeps = Str(CInt(100000 * eps) / 100.0) + "e-3"; });
                if (eps != 0) {
                    // From the left edge: the calculator's boxes stand where
                    // the last drawing left the print position.
                    dev(1).currentX = 0;
                    dev(1).currentY = 180 + 8 * kalkrad;
                    dev(1).print(" (ny=" + kalkny + " srm=" + kalksrm + " eps=" + kalkeps + ")");
                }
                // Each calculator row prints 8 units below the last.
                ++kalkrad;
                break;
            }
        }
        // A span marked plattfack shows "-".
        if (plattfack(k + 1) != 0) wmax = 0;
        sprviddfack(k + 1) = viddtext(wmax);
        sprtextflagga = -1;
        if (kalk) {
            Text6.setText(sprviddfack(k + 1));
            kalksprvidd = sprviddfack(k + 1);
            // The calculator's one point ends the check, and the normal force it set at point 1 is
            // cleared.
            normpkt(1) = 0;
            return;
        }
        wmax = 0;
    }

    const double ctop = Val(Combo8.text()) / 1000;
    const double fs = btgbjalke2 != 0 ? 0.2 * Val(Combo30.text()) * pelarea : 0;
    for (int k = -vkons; k <= antfack + hkons; ++k) {
        // The region runs from the mid-span on the left to the mid-span on the right, with the
        // support indices held to −1 and antfack + 1 at the ends.
        const int i0 = CInt((stodx(std::max(k - 1, -1)) + stodx(k)) / 2 / steg);
        const int i1 = CInt((stodx(k) + stodx(std::min(k + 1, antfack + 1))) / 2 / steg);
        for (int i = i0; i <= i1; ++i) {
            const double m = sprmom(i), nk = normpkt(i), h = hojdpkt(i), b = styvpkt(i);
            double wk = 0;
            step([&] { kap = std::min(0.6 + 0.4 / Finite(std::pow(h, 0.25)), 1.45); });
            // hoger picks the side of the support the point lies on. j (never below 0) and ab,
            // that side's bottom area, follow from it.
            const bool hoger = i >= stodx(k) / steg + 1 || i == 0;
            const int j = std::max(hoger ? k : k - 1, 0);
            double ab = hoger ? armareauk(k + 1) : armareauk(std::max(k, 0));
            if (btgsnitt != 0) {
                step([&] {
                    stadium1t(btgeeff, A, ab / 2, armareaok(k), j);
                    fctn = spannval != 0 ? btgfct + Div(nk, 1000 * tarea) : btgfct;
                    W = omvand != 0 ? twuk : twok;
                });
            } else {
                // For btgbjalke2 the bottom area is 2·amin and the top area is amin.
                if (btgbjalke2 != 0) {
                    ab = 2 * u.amin;
                    armareaok(k) = u.amin;
                }
                step([&] {
                    W = 0;
                    stadium1(btgeeff, h, ab / 2, armareaok(k), I, W, i);
                    wokpkt(i) = W;
                    fctn = btgfct + Div(nk, 1000 * h);
                });
            }
            step([&] { mr = Div(1000 * W * fctn * kap, u.zetalang); });
            if (m < 0 && (kalk || sprickpkt(i) != 0)) {
                step([&] { nu = std::clamp(1 - Div(mr, -m) / 5 / k1, 0.4, 1.0); });
                const std::string t = armok(k);
                step([&] {
                    if (balk) {
                        n = Val(t);
                        st.fi = Val(efter(t, 'f')) / 1000;
                        if (st.fi == 0) st.fi = Val(efter(armuk(k + 1), 'f')) / 1000;
                        st.a = 3141 * st.fi * st.fi / 4;
                        n = std::max(uppat(n), Val(Combo25.text()));
                        const double bredd = btgsnitt == 0 ? b : omvand != 0 ? tlivbspann(j) : tflansbspann(j);
                        // The spacing comes from the count over the width: the beam's b, or the
                        // rib or flange width of a T-section.
                        st.s = Div(1000 * bredd, n);
                        st.as = btgsnitt != 0 ? n * st.a / 1000 : Div(n * st.a / 1000, b);
                    } else {
                        st = plattstanger(t, Val(Combo25.text()));
                    }
                });
                d = h - ctop - st.fi / 2;
                step([&] {
                    const double rho = btgsnitt != 0 ? Div(st.as, d * (omvand != 0 ? tflansbspann(j) : tlivbspann(j)))
                                       : balk    ? Div(st.as, d)
                                                 : Div(st.a, d * st.s);
                    xi = xiav(u.alfa * rho);
                });
                x = xi * d;
                hef = 2 * ctop + st.fi > (h - x) / 3 ? (h - x) / 3 : 2 * ctop + st.fi;
                st.s = std::min(st.s, 16000 * st.fi);
                step([&] { rhor = Div(st.a, hef * st.s); });
                step([&] {
                    const double w = btgsnitt != 0 ? tflansbspann(j) : b;
                    // With −m the hogging moment enters as positive.
                    const double s = Div(-m + Div(nk * (h / 2 - ctop), w), d * st.as * (1 - xi / 3)) - Div(nk, st.as * b);
                    sigma = std::max(s, 0.0);
                });
                eps = sigma / es;
                step([&] { srm = 0.05 + k1 * (0.25 - Div(2 * ctop + st.fi, 8 * (h - x))) * Div(st.fi, rhor); });
                if (rhor != 0 && st.as != 0 && d != 0) wk = 1.7 * nu * srm * eps;
            }
            if (wk > wmax) wmax = wk;
            // The long-term edge stress of the point.
            step([&] {
                // sm is the moment's edge stress over the bottom (sagging) or top (hogging)
                // section modulus. sn is the normal force less fs over sprstyv, never below 0.
                const double sm = m > 0 ? Div(std::abs(m), wukpkt(i)) : Div(-m, wokpkt(i));
                const double sn = std::max(Div(nk - fs, sprstyv(i)), 0.0);
                // For btgbjalke2 the utilisation against 600·btgfck is kept at its largest.
                // Otherwise the edge flag is raised when the sum exceeds 600·btgfck and sn alone
                // exceeds 100·btgfck.
                if (btgbjalke2 != 0) {
                    const double q = static_cast<float>(Div(sn + sm, 600 * btgfck));
                    if (q > langutn) langutn = q;
                } else if (sn + sm > 600 * btgfck && sn > 100 * btgfck) {
                    kantflagga = -1;
                }
            });
        }
        // Supports with a negative index get no width text.
        if (k >= 0) sprviddstod(k) = viddtext(wmax);
        sprtextflagga = -1;
        wmax = 0;
    }

    // kantvisad, cleared at run start by korstartBetongDim, lets message 113 show once per run,
    // and only without row printout.
    if (kantflagga != 0 && radutskrift == 0 && kantvisad == 0) {
        MsgBox(medd(113));
        kantvisad = -1;
        restrad(medd(113));
    }
}
