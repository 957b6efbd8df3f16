// The limit-load check: does the beam carry the loads of the current case
// times `lastfaktor` when plastic hinges may form? The most utilised point
// gets a hinge that carries the plastic moment of its section, the beam is
// analysed again, and so on until nothing is over-utilised, a mechanism has
// formed or a hinge cannot form.
#include <cmath>

#include "shell/form1.h"
#include "steel/samverkan.h"

using namespace rt;

namespace {

constexpr int maxVarv = 25;
constexpr double momentgrans = 0.1;    // kNm: below this the sign of the moment is not trusted
constexpr double mekanism = 1.0;       // m of deflection: the beam has become a mechanism
constexpr double ledgrans = 1.005;     // utilisation that calls for a new hinge
constexpr double slutgrans = 1.0;      // utilisation of the final check

// One analysis of a round. Without clamped ends, and outside the final
// check, the elastic result and the matrices of one and two plastic hinges
// are kept for the next checks of the same loads: the elastic result is
// proportional to the load factor, and a kept matrix is used again only for
// hinges at the same places.
void gransanalys(Form1& f) {
    const bool halla = f.vinsp == 0 && f.hinsp == 0 && f.gransslut == 0;
    if (!halla) {
        f.kör(0);
        return;
    }
    if (f.antled == 0 && f.granslagrad != 0) {
        for (int i = 0; i <= f.antdel; ++i) {
            f.moment(i) = f.elastmom(i) * f.lastfaktor;
            f.tvarkr(i) = f.elasttvar(i) * f.lastfaktor;
            f.nedb(i) = f.elastnedb(i) * f.lastfaktor;
        }
        return;
    }
    auto medsparad = [&](int& flexval, int& sparad, int n) {
        bool samma = sparad != 0;
        for (int h = 0; h < n; ++h)
            if (f.gransledx(n - 1, h) != f.ledpost(0, h)) samma = false;
        flexval = samma ? -2 : -1;
        f.kör(0);
        flexval = 0;
        sparad = -1;
        for (int h = 0; h < n; ++h) f.gransledx(n - 1, h) = f.ledpost(0, h);
    };
    if (f.antled == 1) medsparad(f.flexval1, f.gransenled, 1);
    else if (f.antled == 2) medsparad(f.flexval2, f.granstvaled, 2);
    else f.kör(0);
    if (f.antled == 0 && f.granslagrad == 0) {
        for (int i = 0; i <= f.antdel; ++i) {
            f.elastmom(i) = f.moment(i) / f.lastfaktor;
            f.elasttvar(i) = f.tvarkr(i) / f.lastfaktor;
            f.elastnedb(i) = static_cast<float>(f.nedb(i) / f.lastfaktor);
        }
        f.granslagrad = -1;
    }
}

// The final utilisation: the largest shear ratio, or the largest interaction
// of moment and shear where the section class asks for it.
double gransslutkoll(Form1& f) {
    double smax = 0, samv = 0;
    for (int j = CInt(f.forstapkt); j <= f.sistapkt; ++j)
        step([&] {
            const double s = Div(std::abs(f.tvarkr(j)), f.vrd(j));
            smax = std::max(smax, s);
            const bool pos = f.moment(j) > 0;
            const double u = pos ? Div(f.moment(j), f.mrdpkt(j)) : Div(-f.moment(j), f.mrdneg(j));
            const int c = CInt(pos ? f.tvklpos(j) : f.tvklneg(j));
            if (c == 2 || c == 3 || f.hogfast != 0) samv = std::max(samv, samverkan(u, s, c, f.hogfast != 0));
        });
    return std::max(smax, samv);
}

// Support widths cannot be combined with plastic hinges: they are removed.
void gransstodbredd(Form1& f) {
    for (int k = 0; k <= f.antfack; ++k)
        if (f.stodbredd(k) != 0 || f.stodbred1(k) != 0) {
            f.MsgBox("Klarar inte gränslast med upplagsbredd");
            f.stodbredd(k) = 0;
            f.stodbred1(k) = 0;
        }
}

// A plastic hinge at the governing point g, or at a support within one point
// spacing of it; a hinge already beside the same support (hogging) or in the
// same span (sagging) is moved there instead. False when no hinge can form.
bool plastled(Form1& f, int g) {
    double x = g * f.steg;
    int k = 0;
    while (k < f.antfack && f.stodx(k + 1) <= x + f.steg) ++k;
    for (int s = 0; s <= f.antfack; ++s)
        if (std::abs(f.stodx(s) - x) < f.steg) {
            x = f.stodx(s);
            break;
        }
    const int p = CInt(x / f.steg);
    const bool klassOK = (f.tvklneg(p) <= 1 || f.moment(p) >= 0) && (f.tvklpos(p) <= 1 || f.moment(p) <= 0);
    const bool nadd = -f.moment(g) >= f.mrdneg(g) || f.moment(g) >= f.mrdpkt(g);
    // A section of class 2 or 3 has no rotation capacity for a hinge; a
    // section whose moment has not reached its resistance is over-utilised
    // by its shear.
    if (!klassOK) {
        f.gransorsak = Gransorsak::Tvarsnittsklass;
        f.gransklass = CInt(f.moment(p) < 0 ? f.tvklneg(p) : f.tvklpos(p));
        return false;
    }
    if (!nadd) {
        f.gransorsak = Gransorsak::Tvarkraft;
        return false;
    }
    if (f.moment(p) == 0) return true;
    const bool stod = f.moment(p) < 0;
    const double mled = stod ? f.mrdneg(g) : -f.mrdpkt(g);
    auto narliggande = [&](double xh) {
        if (stod) return std::abs(xh - f.stodx(k)) < f.steg;
        return k < f.antfack && xh > f.stodx(k) && xh < f.stodx(k + 1);
    };
    for (int h = 0; h <= f.antled - 1; ++h)
        if (narliggande(f.ledpost(0, h))) {
            f.ledpost(0, h) = x;
            f.ledpost(1, h) = mled;
            return true;
        }
    // A beam with more hinges than the table holds is long past a mechanism.
    if (f.antled > decltype(f.ledpost)::hi2) {
        f.gransorsak = Gransorsak::Mekanism;
        return false;
    }
    f.ledpost(0, f.antled) = x;
    f.ledpost(1, f.antled) = mled;
    f.antled += 1;
    f.ledrakn += 1;
    return true;
}

}  // namespace

void Form1::gränskoll(double& udim) {
    antled = CInt(ledtal);
    ledrakn = ledtal;
    udim = 0;
    gransstodbredd(*this);
    for (int varv = 1; varv <= maxVarv; ++varv) {
        vippmax = 0;
        // The moment utilisation and the class of the last point of this
        // round with a moment of a clear sign. A round starts from nothing:
        // a released clamp has no moment at its first point, and the last
        // point of the round before must not stand in for it.
        double u = 0;
        int c = 0;
        gransanalys(*this);
        for (int j = CInt(forstapkt); j <= sistapkt; ++j)
            if (std::abs(nedb(j)) > mekanism) {
                udim = -1;
                gransorsak = Gransorsak::Mekanism;
                return;
            }
        double storst = 0;
        int styrande = 0;
        for (int j = CInt(forstapkt); j <= sistapkt; ++j) {
            step([&] {
                if (moment(j) > momentgrans) {
                    u = Div(moment(j), mrdpkt(j));
                    c = CInt(tvklpos(j));
                } else if (moment(j) < -momentgrans) {
                    u = Div(std::abs(moment(j)), mrdneg(j));
                    c = CInt(tvklneg(j));
                }
            });
            double w = 0;
            step([&] {
                const double v = Div(std::abs(tvarkr(j)), vrd(j));
                w = c == 2 || c == 3 || hogfast != 0 ? samverkan(u, v, c, hogfast != 0) : v;
            });
            const double uj = std::max(u, w);
            if (uj > storst) {
                storst = uj;
                styrande = j;
            }
        }
        if (storst <= ledgrans) {
            textrad += 2;
            break;
        }
        // Still over-utilised in the last round: the hinges have found no
        // place where they carry the loads. A hinge beside the most utilised
        // point of a beam that has become a mechanism moves to and fro
        // between two points, the load beyond the mechanism taken by the
        // bending of the hinges; the final check, which looks at shear alone,
        // would count the beam as carrying.
        if (varv == maxVarv) {
            udim = -1;
            gransorsak = Gransorsak::Mekanism;
            break;
        }
        if (!plastled(*this, styrande)) {
            // The same analysis would follow in every later round.
            udim = -1;
            break;
        }
    }
    if (gransslutkoll(*this) > slutgrans && udim == 0) {
        udim = -1;
        gransorsak = Gransorsak::Tvarkraft;
    }
}
