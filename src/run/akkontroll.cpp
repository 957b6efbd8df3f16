// The steel check of the travelling-load pass at each pair of positions:
// every combination's moment and shear line with the fixed loads, checked
// point by point against the resistances of the section, with the
// lateral-torsional buckling check, moment and shear together by the class
// of the section, and a biaxial sum for an accompanying weak-axis moment.
#include <algorithm>
#include <cmath>

#include "run/akpass.h"
#include "shell/form1.h"
#include "steel/samverkan.h"

using namespace rt;

namespace {

// One run of the check: the combination, whether the design-text counter
// advances before the lateral-torsional check, and whether moment and shear
// together apply to every class (else to class 3, and class 2 always).
struct Akkorning {
    const Akfaktor* k;
    bool textrad;
    bool allaKlasser;
};

}  // namespace

void Form1::akkontroll(Akpass& a, const Aklage& g1) {
    // A steel section: the steel block evaluated it, or a given stiffness
    // came with steel resistances.
    if (stalval == 0 && stalflagg == 0) return;
    const Akkorning en[] = {{&a.k1, false, false}};
    const Akkorning fyra[] = {
        {&a.k2, false, true}, {&a.k3, true, false}, {&a.k4, true, false}, {&a.k1, true, false}};
    const Akkorning* korningar = a.tvagrupper ? fyra : en;
    const int antal = a.tvagrupper ? 4 : 1;
    const Aklage& g2 = a.grupp2;
    const Aklage& b = a.bas;
    for (int r = 0; r < antal; ++r) {
        const Akkorning& c = korningar[r];
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
            moment(i) = g2.moment(i) * c.k->f2 + g1.moment(i) * c.k->f1 + b.moment(i);
            tvarkr(i) = g2.tvarkr(i) * c.k->f2 + g1.tvarkr(i) * c.k->f1 + b.tvarkr(i);
        }
        if (!a.ejvipp && varsekt == 0) {
            if (c.textrad) textrad += 2;
            double n = 0;
            vippning(n);
        }
        for (int k = -vkons; k <= antfack - 1 + hkons; ++k) {
            int forst = 0, sist = 0;
            spannpunkter(k, forst, sist);
            for (int j = forst; j <= sist; ++j) akpunkt(a, j, k, c.allaKlasser);
        }
    }
}

// The check of point j of span k. A resistance of 0 adds no utilisation.
void Form1::akpunkt(Akpass& a, int j, int spann, bool allaKlasser) {
    const double m = moment(j);
    double umom = 0, utvar = 0;
    const double klass = m > 0 ? tvklpos(j) : tvklneg(j);
    const double mrd = m > 0 ? mrdpkt(j) : mrdneg(j);
    if (mrd != 0) umom = std::max(umom, std::abs(m) / mrd);
    if (vrd(j) != 0) utvar = std::abs(tvarkr(j)) / vrd(j);
    double ukomb = 0;
    if (klass == 2 || hogfast != 0 || (allaKlasser ? klass != 0 : klass == 3))
        ukomb = samverkan(umom, utvar, CInt(klass), hogfast != 0);
    // The accompanying moment about the weak axis.
    const bool biax = akmomy > 0 && mrdpos(j) != 0;
    const double uy = biax ? std::abs(m) * akmomy / mrdpos(j) : 0;
    if (biax) a.ubiax1 = std::max(a.ubiax1, std::pow(umom, a.expx(spann)) + std::pow(uy, a.expy(spann)));
    umom = std::max(umom, -static_cast<double>(vipputn(j)));
    if (biax) a.ubiax2 = std::max(a.ubiax2, std::pow(umom, a.expx(spann)) + std::pow(uy, a.expyw(spann)));
    const double upkt = std::max({0.0, umom, ukomb, utvar});
    akmaxutn = std::max(akmaxutn, upkt);
    utnpkt(j) = std::min(utnpkt(j), -upkt);
}
