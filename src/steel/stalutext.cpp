// The texts of the steel member check: the value lines (buckling length,
// area, strength, imperfection factor, radius of gyration, second moment,
// buckling term, slenderness, reduction factor, shape factors, buckling
// resistance) and, in the steel calculator, the equation lines that repeat
// each formula of the check with its numbers, labelled with the equation
// numbers of BSK. A line that does not fit its list is left out and not
// counted.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

std::string S(double x) { return Str(x); }
std::string I(double x) { return Str(CLng(x)); }
std::string R1(double x) { return Str(CLng(10 * x) / 10.0); }
std::string R2(double x) { return Str(CLng(100 * x) / 100.0); }

void nyekvrad(Form1& f, const std::string& t) {
    if (f.antekvrad > decltype(f.ekvrad)::hi) return;
    f.ekvrad(f.antekvrad) = t;
    ++f.antekvrad;
}

void nystalrad(Form1& f, const std::string& t) {
    if (f.antstalrad > decltype(f.stalrad)::hi) return;
    f.stalrad(f.antstalrad) = t;
    ++f.antstalrad;
}

}  // namespace

void Form1::stalutrader(const Stalutvarden& v, double lk) {
    if (v.drag || pkmod != 0) return;
    auto T = [&](double x) {
        std::string t = S(x);
        tekfmt(t);
        return t;
    };
    // A class-3 section without buckling has no use of its shape factors.
    const bool utanform = v.klass3 && !v.knackning;
    nystalrad(*this, " L=" + R1(lk));
    nystalrad(*this, " A=" + T(v.tvyta / 100));
    // The strength the check uses is the design value fyd = fyk / (gamma_m
    // gamma_n), and it is labelled as such.
    nystalrad(*this, " fyd=" + I(fyd));
    nystalrad(*this, " beta1=" + R2(v.alfay));
    nystalrad(*this, " i=" + R1(v.itrog));
    nystalrad(*this, " I=" + T(eipkt(1) * steg / 210000000));
    nystalrad(*this, " alfa=" + T(v.phi));
    nystalrad(*this, " lmbd=" + R2(v.lambda));
    nystalrad(*this, " omg=" + R2(v.omega));
    nystalrad(*this, " etax=" + R2(utanform ? 1 : v.etay));
    if (rorflagga == 0) nystalrad(*this, " etay=" + R2(utanform ? 1 : v.etaz));
    nystalrad(*this, " Nrcd= " + T(v.nrcd / 1000));
}

void Form1::stalutekvationer(const Stalutvarden& v) {
    dev(1).currentY = 300;
    antekvrad = 0;
    const double mx = moment(0), V = tvarkr(0), N = std::abs(normkr1);
    double mr = mrdpkt(1), vr = 0;
    step([&] { mr = Div(moment(0), v.mumax); });
    if (v.mumax == 0) mr = mrdpkt(1);
    step([&] { vr = Div(V, v.vmax); });
    const bool stagad = Check5.value() == 1;
    const std::string my = " + (" + R1(mykalk) + "/" + R1(mrdpos(1)) + ")";

    // Moment with shear about the strong and the weak axis.
    if (v.mvvariant == 'A' || v.mvvariant == 'B') {
        const bool a = v.mvvariant == 'A';
        nyekvrad(*this, "(6:261f)   (" + R1(mx) + "/" + I(mr) + (a ? " + .63 * " : " + .7 * ") + R1(V) + "/" + I(vr) +
               (a ? ") / 1.38 =" : ") / 1.35 =") + R2(v.cmv));
    } else if (v.mvvariant == 'C') {
        step([&] { vr = Div(tvarkr(antdel), v.vmax); });
        nyekvrad(*this, "(6:273)   (" + R1(mx) + "/" + I(mr) + ") exp 2 +" + R1(V) + "/" + I(vr) + " exp 2) exp .5 = " +
               R2(v.cmv));
    }
    if (v.mvyvariant != 0) {
        const bool a = v.mvyvariant == 'A';
        nyekvrad(*this, "(6:261f)   (" + R1(mykalk) + "/" + I(mrdpos(1)) + (a ? " + .63 * " : " + .7 * ") + R1(vykalk) + "/" +
               I(vrd2pkt(0)) + (a ? ") / 1.38 =" : ") / 1.35 =") + R2(v.cmvy));
    }

    if (!v.sluten) {
        if (v.n != 0)
            nyekvrad(*this, "(6:251a)    (" + R1(N) + "/" + I(v.nrd / 1000) + ") exp" + R2(v.ec) + " + (" + R1(mx) + "/" + I(mr) +
                   ") =" + R2(v.e251a));
        if (!(v.n == 0 && (v.muy == 0 || v.mumax == 0))) {
            std::string t = "(6:251b) ";
            if (normkr1 != 0) t += " (" + I(N) + "/" + I(v.nrd / 1000) + ") exp" + R2(v.ea) + " +";
            t += "  (" + I(mx) + "/" + I(mr) + ") exp" + R2(v.eb);
            if (mykalk > 0) t += "+ (" + R1(mykalk) + "/" + R1(mrdpos(1)) + ") exp" + R2(v.ec);
            nyekvrad(*this, t + " = " + R2(v.e251b));
        }
        if (v.N != 0) {
            if (stagad)
                nyekvrad(*this, "(6:252a)    (" + I(N) + "/" + I(v.nrcdx / 1000) + ") exp" + R2(v.eg) + " + (" + I(msxd) + "/" +
                       I(mr) + ") =" + R2(v.e253a));
            else
                nyekvrad(*this, "(6:253a)    (" + R1(N) + "/" + I(v.nrcdx / 1000) + ") exp" + R2(v.eg) + " + (" + R1(msxd) +
                       "/" + I(mr) + ") =" + R2(v.e253a));
        }
        if ((mykalk != 0 || v.N != 0) && !stagad && (vippfalt1 != 0 || v.N != 0)) {
            std::string t = "(6:253b)   ";
            if (normkr1 != 0) t += " (" + I(N) + "/" + I(v.nrcd / 1000) + ") exp" + R2(v.eh) + " +";
            t += " (" + I(v.mb * vippfalt1) + "/" + R1(v.mb) + ") exp" + R2(v.eb);
            if (mykalk > 0) t += my + " exp" + R2(v.ef);
            nyekvrad(*this, t + " = " + R2(v.e253b));
        }
        return;
    }
    if (!(v.n == 0 && v.muy == 0)) {
        std::string t = "(6:251c)   ";
        if (normkr1 != 0)
            t += " (" + I(N) + "/" + I(v.nrd / 1000) + ") exp" + R2(v.beta) + " + ((" + I(mx) + "/" + I(mr) +
                 ") exp 1.7 ";
        else
            t += " ((" + R1(mx) + "/" + R1(mrdpkt(1)) + ") exp 1.7 ";
        if (mykalk > 0) t += my + " exp 1.7 ";
        nyekvrad(*this, t + ") exp 0.6 =" + R2(v.e251c));
    }
    if (!(v.nstj == 0 && v.muy == 0)) {
        std::string t;
        if (normkr1 != 0)
            t = "(6:252c)    (" + I(N) + "/" + I(v.nrcdx / 1000) + ") exp" + R2(v.ei) + " + ((" + I(mx) + "/" + I(mr) +
                ")  ";
        else
            t = "(6:251c)    ((" + I(mx) + "/" + I(mr) + ") exp 1.7 ";
        if (mykalk > 0) t += my + " exp 1.7 ";
        nyekvrad(*this, t + "=" + R2(v.e252c));
    }
}
