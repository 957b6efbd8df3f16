// A segment described by its bending stiffness: EI, or EI varying by a
// power law, with an optional shear stiffness and the section's own
// resistances, self weight and classes packed into the decimals.
#include "shell/form1.h"

using namespace rt;

void Form1::givenstyvhet(Snitt& s) {
    s.namn = " EI";
    btgval = 0;
    trapk = 0;

    const int r = s.rad;
    const double c1 = styvtab(r, 1), c2 = styvtab(r, 2), c3 = styvtab(r, 3), c4 = styvtab(r, 4);
    // Column 1: EI1, then M+ and M- in four decimals each. A value read
    // before further decimals gets a guard far below their smallest step,
    // so that a stored 80 that reads back as 79.99999999 stays 80.
    const double vakt = 1e-6;
    s.ei1 = Int(c1);
    const double frac1 = c1 - s.ei1;
    const double mpos = Int(10000 * frac1 + vakt);
    double mneg = Int((10000 * frac1 - mpos) * 10000 + 0.1);
    if (mneg == 0 || mneg == 9999) mneg = mpos;
    // Column 2: EI2, then Vrd and the weight in kg/m.
    s.ei2 = c2;
    const double rest = 10000 * (c2 - Int(c2));
    const double vrdv = Int(rest + vakt);
    const double vikt = Int((rest - vrdv) * 10000 + 0.1);
    s.g = vikt * steg / 100;
    // Column 3: the exponent, then the two classes.
    step([&] { s.n = CInt(c3); });
    const double kl1 = Int(10 * (c3 - s.n) + vakt);
    const double kl2 = Int((10 * (c3 - s.n) - kl1) * 10 + 0.005);

    // The own values belong to this segment only.
    int i0 = 0, i1 = -1;
    if (snittpunkter(s, i0, i1)) {
        for (int i = i0; i <= i1; ++i) {
            mrdpkt(i) = mpos;
            mrdneg(i) = mneg;
            vrd(i) = static_cast<float>(vrdv);
            viktpkt(i) = s.g;
            tvklpos(i) = kl1;
            tvklneg(i) = kl2;
        }
    }
    if (mpos > 0 && mneg > 0 && rest > 0) {
        restrad(egenprofil);
        stalval = -1;
        stalflagg = -1;
        vippstagning();
        restrad(medd(405) + Str(mpos));
        if (kl1 > 1 || kl1 != kl2 || mpos != mneg) {
            restrad(medd(235) + CStr(kl1));
            restrad(medd(405) + Str(mneg));
            restrad(medd(235) + CStr(kl2));
        }
        restrad(medd(406) + Str(vrdv));
    }
    // Column 4: GA1 / 100 in the integer part, GA2 in the fraction.
    s.ga1 = Int(c4) / 100;
    if (s.ga1 == 0.01) s.ga1 = 100000000;
    s.ga2 = c4 != Int(c4) ? (c4 - Int(c4)) * 1000000 : 0;
    s.harEI = true;
}

// The description lines of a given stiffness.
void Form1::givenstyvhetrader(Snitt& s) {
    auto teknisk = [&](double v) {
        std::string t = Str(v);
        tekfmt(t);
        return RTrim(t);
    };
    restrad(s.namn + "=" + teknisk(s.ei1));
    step([&] {
        const int sista = antstyv - 1;
        if (s.ei2 != 0 && styvtab(sista, 1) != styvtab(sista, 2)) restrad(medd(7) + teknisk(s.ei2));
    });
    if (s.ga1 == 1 || s.ga1 == 100000000) {
        s.ga1 = 0;
        s.visaga = false;
    } else {
        s.visaga = true;
        if (s.ga1 > 0) restrad(" GA/beta=" + teknisk(s.ga1 * 100));
        const bool olika = s.ga2 == 0 ? s.ga1 > 0 : (s.ga1 / s.ga2 > 1.001 || s.ga1 / s.ga2 < 0.999);
        if (!(s.ga1 == 0 && s.ga2 == 0) && olika) restrad(medd(7) + teknisk(s.ga2 * 100));
    }
    step([&] {
        if (s.ei2 != 0 && std::fabs(Div(s.ei2, s.ei1) - 1) > 0.01) restrad(" n=" + Str(s.n));
    });
}
