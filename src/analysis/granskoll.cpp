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

}  // namespace

void Form1::gränskoll(double& udim) {
    antled = CInt(ledtal);
    ledrakn = ledtal;
    udim = 0;
    gransstodbredd();
    for (int varv = 1; varv <= maxVarv; ++varv) {
        vippmax = 0;
        // The moment utilisation and the class of the last point of this
        // round with a moment of a clear sign. A round starts from nothing:
        // a released clamp has no moment at its first point, and the last
        // point of the round before must not stand in for it.
        double u = 0;
        int c = 0;
        gransanalys();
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
        if (!plastled(styrande)) {
            // The same analysis would follow in every later round.
            udim = -1;
            break;
        }
    }
    if (gransslutkoll() > slutgrans && udim == 0) {
        udim = -1;
        gransorsak = Gransorsak::Tvarkraft;
    }
}

// Support widths cannot be combined with plastic hinges: they are removed.
void Form1::gransstodbredd() {
    for (int k = 0; k <= antfack; ++k)
        if (stodbredd(k) != 0 || stodbred1(k) != 0) {
            MsgBox("Klarar inte gränslast med upplagsbredd");
            stodbredd(k) = 0;
            stodbred1(k) = 0;
        }
}

// One analysis of a round. Without clamped ends, and outside the final
// check, the elastic result and the matrices of one and two plastic hinges
// are kept for the next checks of the same loads: the elastic result is
// proportional to the load factor, and a kept matrix is used again only for
// hinges at the same places.
void Form1::gransanalys() {
    const bool halla = vinsp == 0 && hinsp == 0 && gransslut == 0;
    if (!halla) {
        kör(0);
        return;
    }
    if (antled == 0 && granslagrad != 0) {
        for (int i = 0; i <= antdel; ++i) {
            moment(i) = elastmom(i) * lastfaktor;
            tvarkr(i) = elasttvar(i) * lastfaktor;
            nedb(i) = elastnedb(i) * lastfaktor;
        }
        return;
    }
    auto medsparad = [&](int& flexval, int& sparad, int n) {
        bool samma = sparad != 0;
        for (int h = 0; h < n; ++h)
            if (gransledx(n - 1, h) != ledpost(0, h)) samma = false;
        flexval = samma ? -2 : -1;
        kör(0);
        flexval = 0;
        sparad = -1;
        for (int h = 0; h < n; ++h) gransledx(n - 1, h) = ledpost(0, h);
    };
    if (antled == 1)
        medsparad(flexval1, gransenled, 1);
    else if (antled == 2)
        medsparad(flexval2, granstvaled, 2);
    else
        kör(0);
    if (antled == 0 && granslagrad == 0) {
        for (int i = 0; i <= antdel; ++i) {
            elastmom(i) = moment(i) / lastfaktor;
            elasttvar(i) = tvarkr(i) / lastfaktor;
            elastnedb(i) = static_cast<float>(nedb(i) / lastfaktor);
        }
        granslagrad = -1;
    }
}

// A plastic hinge at the governing point g, or at a support within one point
// spacing of it; a hinge already beside the same support (hogging) or in the
// same span (sagging) is moved there instead. False when no hinge can form.
bool Form1::plastled(int g) {
    double x = g * steg;
    int k = 0;
    while (k < antfack && stodx(k + 1) <= x + steg) ++k;
    for (int s = 0; s <= antfack; ++s)
        if (std::abs(stodx(s) - x) < steg) {
            x = stodx(s);
            break;
        }
    const int p = CInt(x / steg);
    const bool klassOK = (tvklneg(p) <= 1 || moment(p) >= 0) && (tvklpos(p) <= 1 || moment(p) <= 0);
    const bool nadd = -moment(g) >= mrdneg(g) || moment(g) >= mrdpkt(g);
    // A section of class 2 or 3 has no rotation capacity for a hinge; a
    // section whose moment has not reached its resistance is over-utilised
    // by its shear.
    if (!klassOK) {
        gransorsak = Gransorsak::Tvarsnittsklass;
        gransklass = CInt(moment(p) < 0 ? tvklneg(p) : tvklpos(p));
        return false;
    }
    if (!nadd) {
        gransorsak = Gransorsak::Tvarkraft;
        return false;
    }
    if (moment(p) == 0) return true;
    const bool stod = moment(p) < 0;
    const double mled = stod ? mrdneg(g) : -mrdpkt(g);
    auto narliggande = [&](double xh) {
        if (stod) return std::abs(xh - stodx(k)) < steg;
        return k < antfack && xh > stodx(k) && xh < stodx(k + 1);
    };
    for (int h = 0; h <= antled - 1; ++h)
        if (narliggande(ledpost(0, h))) {
            ledpost(0, h) = x;
            ledpost(1, h) = mled;
            return true;
        }
    // A beam with more hinges than the table holds is long past a mechanism.
    if (antled > decltype(ledpost)::hi2) {
        gransorsak = Gransorsak::Mekanism;
        return false;
    }
    ledpost(0, antled) = x;
    ledpost(1, antled) = mled;
    antled += 1;
    ledrakn += 1;
    return true;
}

// The final utilisation: the largest shear ratio, or the largest interaction
// of moment and shear where the section class asks for it.
double Form1::gransslutkoll() {
    double smax = 0, samv = 0;
    for (int j = CInt(forstapkt); j <= sistapkt; ++j)
        step([&] {
            const double s = Div(std::abs(tvarkr(j)), vrd(j));
            smax = std::max(smax, s);
            const bool pos = moment(j) > 0;
            const double u = pos ? Div(moment(j), mrdpkt(j)) : Div(-moment(j), mrdneg(j));
            const int c = CInt(pos ? tvklpos(j) : tvklneg(j));
            if (c == 2 || c == 3 || hogfast != 0) samv = std::max(samv, samverkan(u, s, c, hogfast != 0));
        });
    return std::max(smax, samv);
}
