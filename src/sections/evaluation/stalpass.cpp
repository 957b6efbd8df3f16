// The point pass of the steel block for sections of flanges and a web: the
// height at each point, the width and flange-load checks, the gross section,
// the classes of flange and web with their effective thicknesses, the moment
// resistance with the upper flange in compression, the shear resistance,
// the fully effective section, and for unequal flanges a second pass with
// the lower flange in compression. A segment of constant height is evaluated
// once, at its last point.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

double begr(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

// Effective thickness of an outstand flange of slenderness l.
double utstick(double l) { return 1 / l - 0.22 / (l * l); }
// Effective thickness of an internal plate or a web of slenderness l.
double livplat(double l) { return 0.63 / l + 0.07 - 0.043 / (l * l); }

// The smallest value over the runs of a wide section, for the buckling check.
void breddkontroll(Form1& f, const Stal& st) {
    const double r = (st.b1 - st.t1) / (st.H - st.t1);
    if (!std::isfinite(r)) return;
    const double k = r < 0.42 ? 118 * r - 11.1 : 128 * r - 15.3;
    const double q = 355 * k * (st.H - st.t1) / st.fyk / 1000;
    if (q < f.minsekt) f.minsekt = q;
}

void flansklass(Form1& f, Snitt& s) {
    Stal& st = s.st;
    const double c = (st.b1 - st.tw) / 2 - st.a;
    const double k = f.ulprofil != 0 ? 2 : 1;
    setIfFinite(st.eta, begr(2.5 - 1.5 * k * c / (0.44 * st.t1 * st.k1), 1, 1.5));
    setIfFinite(st.beta, f.ulprofil != 0 ? (st.b1 - st.tw - 1.4 * st.a) / st.t1 : c / st.t1);
    if (f.hattflagga != 0 && f.hatt17 == 0) {
        // The flange between the two webs of a hat section.
        setIfFinite(st.beta, std::min((st.b1 - 2 * st.tw) / st.t1, (st.b1 - 2 * st.tw) / st.t2));
        setIfFinite(st.eta, begr(5 - 4 * st.beta / (1.14 * f.rotefy), 1, 1.5));
        if (st.beta > st.k1) st.cls2 = true;
        if (st.beta > 1.14 * st.k1) {
            st.cls3 = true;
            const double l = 0.526 * st.beta / st.k1;
            st.t1e = (0.42 / l + 0.09 + 0.076 / (l * l)) * st.t1e;
        }
        if (st.beta > 2 * st.k1) s.cls4 = true;
        return;
    }
    if (st.beta > 0.3 * st.k1) st.cls2 = true;
    if (st.beta > 0.44 * st.k1) st.cls3 = true;
    if (st.beta > 2 * st.k1) s.cls4 = true;
    double l = 0;
    setIfFinite(l, 1.52 * (f.ulprofil != 0 ? st.b1 - st.tw - st.a : c) / (st.k1 * st.t1));
    if (l > 0.67) st.t1e = utstick(l) * st.t1;
}

// The load on the lower flange of a hat section reduces its thickness; too
// large a load ends the evaluation of the segment.
bool flanslastkontroll(Form1& f, Stal& st) {
    double u = 0;
    setIfFinite(u, f.flansexc * f.flanslast / (1.75 * st.t2s * st.t2s * f.fyd / 6));
    if (u > 0.9) {
        f.MsgBox("För stor flänslast");
        return false;
    }
    st.rho = std::min(0.5 * (std::sqrt(1 - u) + 1.1), 1.0);
    return true;
}

// The kernel on the working plates; the web's upper thickness comes back as
// the depth of the elastic neutral axis, which is returned.
double karna(Form1& f, Stal& st, double b1, double t1, double b2, double t2, double tw, double twe, double& Z) {
    double aw = 0;
    double h = st.H, a = st.a;
    f.stalkoll(b1, t1, b2, t2, h, tw, twe, a, Z, st.W, aw, st.EI, st.G, st.z0);
    return twe;
}

void momentkapacitet(Form1& f, Snitt& s, int i) {
    Stal& st = s.st;
    st.Zf1 = st.b1 * st.b1 * st.t1 / 6;
    st.Zf = st.b1 * st.b1 * st.t1e / 6;
    const double zfp = (f.profkod == 12 ? 1.5 : 1.25) * st.Zf;
    f.plastfakt = std::min(f.plastfakt, 1.25);
    if (f.profkod != 14) {
        st.Zy2 = 1.25 * st.Zf;
        setIfFinite(f.plastfakt, st.Zy2 / st.Wf);
    }
    const double wfib1 = f.wover, wfib2 = f.wunders;
    const bool undre = 10 * wfib1 / wfib2 > 1;
    const double wmin = undre ? wfib2 / 10 : wfib1;
    if (st.cls3 || st.webc3) {
        st.Zy2 = st.Zf;
        st.Zm = st.W < wfib1 ? st.W : wfib1;
    } else {
        if (st.cls2) {
            const double gr = f.hattflagga != 0 ? 1.14 : 0.44;
            double phi = (gr * st.k1 - st.beta) / (0.14 * st.k1);
            double phiw = 1;
            if (st.webred)
                setIfFinite(phiw, (st.lw2 * st.eta * st.k1 - st.betaw) / (st.lw2 * st.eta * st.k1 - st.lw1 * st.k1));
            phi = std::min({phi, phiw, 1.0});
            const double r = st.Zg / st.W;
            if (r > 1) setIfFinite(st.Zg, wmin * std::min(1 + (r - 1) * phi, 1.25));
            st.Zy2 = st.Zf * f.plastfakt;
        }
        setIfFinite(f.plastfakt, st.Zy2 / st.Wf);
        st.Zm = st.Zg / st.W > 1.25 ? 1.25 * st.W : st.Zg;
    }
    f.plastfakt = std::min(f.plastfakt, 1.25);
    st.Zw = st.Zm;
    st.Zm *= undre ? f.fykvot2 : f.fykvot1;
    st.Zg = st.Zg0;
    f.mrdpkt(i) = st.Zm * f.fyd / 1000;
    f.mrdneg(i) = f.mrdpkt(i);
    st.Mt1 = st.Zm * f.fyd;
    st.Zy2 = f.hattflagga == 0 ? 2 * f.plastfakt * st.Zf : f.zpz;
    f.wflpkt(i) = st.Zf1;
    setIfFinite(st.ratio, std::min(st.Zm / st.Wg, 1.25));
    if (f.xled == 0) st.Mt1 = 2 * zfp * f.fyd;
}

// The web's class and effective thickness of an open section, and the moment
// resistance of the point with the upper flange in compression.
void livklass(Form1& f, Snitt& s, int i) {
    Stal& st = s.st;
    double zdummy = 0;
    const double zc = karna(f, st, st.b1, st.t1e, st.b2, st.t2, st.tw, st.twt, zdummy);
    st.d = st.H - st.t1 - st.t2 - 2 * st.a;
    f.webbref = f.webbref - st.t1 - st.a;
    if (f.webbref < 0) f.webbref = 10;
    st.dcp = f.webbref;
    st.dce = zc - st.t1 - st.a;
    setIfFinite(st.lw1, 0.52 + 0.94 * st.d / st.dcp);
    setIfFinite(st.lw2, 1.6 * st.d / st.dce);
    const double gr3 = st.lw2 * st.eta * st.kw;
    if (st.tw != 0) {
        st.betaw = f.hattflagga != 0 ? (st.H - st.t1 - st.t2 - st.a) / st.twt : st.d / st.tw;
        if (f.hattflagga == 0) st.webc3 = st.betaw > gr3;
    }
    setIfFinite(st.etaw, begr(2.5 - 1.5 * st.beta / (0.44 * st.k1), 1, 1.5));
    st.webred = false;
    if (st.betaw > gr3) {
        if (st.betaw > 0.4 * st.kw * st.kw) s.cls4 = true;
        if (st.cls3) st.etaw = 1;
        st.webc3 = true;
        st.webred = true;
    } else if (st.betaw > st.lw1 * st.kw) {
        st.cls2 = true;
        st.webred = true;
    }
    if (st.webred) st.webw1 = true;
    double twe = st.tw;
    if (st.tw != 0) {
        const double l = 0.375 * st.dce / (st.kw * st.tw * st.etaw);
        if (std::isfinite(l) && l > 0.6) twe = livplat(l) * st.tw;
    }
    st.twe = twe;
    karna(f, st, st.b1, st.t1e, st.b2, st.t2, st.tw, st.twe, st.Zm);
    momentkapacitet(f, s, i);
}

// The gross section of the point, its buckling curves and stores, and the
// class of the compression flange.
void oppetsnitt(Form1& f, Snitt& s, int i) {
    Stal& st = s.st;
    st.t1e = st.t1s;
    st.twe = st.twt;
    f.git = 0;
    st.t2 = st.t2s * st.rho;
    double p = 2 * (st.b1 + st.b2 + st.H - st.tw) - 1.72 * st.a;
    if (f.profkod == 12) p -= 1.59 * st.a;
    if (f.hattflagga != 0) st.qf = 1.75 * st.t2 * st.t2 / 6;
    f.ejred = -1;
    karna(f, st, st.b1, st.t1e, st.b2, st.t2, st.tw, st.twe, st.Z);
    f.ejred = 0;
    st.Wg = st.W;
    st.A = f.tvyta;
    st.afy0 = f.snittarea;
    // The fibre moduli of the gross section in cm3, the unit in which
    // 1000 M / W is a stress in MPa: the kernel gives the upper one in cm3
    // and the lower one, before its rescaling, in 100 mm3.
    st.Wa = f.wover;
    st.Wb = f.wunders / 10;
    st.EIs = st.EI;
    st.Gs = st.G;
    st.EIys = f.eiy;
    st.EIws = f.eiw;
    st.alfas = f.alfax;
    st.alfay = f.alfay;
    setIfFinite(st.g, st.G / f.steg);
    setIfFinite(st.fa, 0.785 * p / st.g / 10);
    st.Zg = st.Zg0 = st.Z;
    setIfFinite(st.r0, st.Z / st.W);
    f.hojdpkt(i) = st.H / 1000;
    f.rithojd(i) = st.H / 1000;
    st.Wf = st.b1 * st.b1 * st.t1e / 6;
    if (st.cls2) f.tvklneg(i) = 2;
    if (st.cls3) f.tvklneg(i) = 3;
    if (f.gitseg == 0) f.gitseg = f.git;
    st.Aw = st.tw * (st.H - st.t1e - st.t2);
    st.GAw = 0.81 * st.Aw;
    f.w1pkt(i) = st.Wa;
    f.w2pkt(i) = st.Wb;
    f.vippkurva(i) = f.vippkurvkod();
    f.awebpkt(i) = st.Aw;
    f.eipkt(i) = st.EI / f.steg;
    f.viktpkt(i) = st.G;
    f.wpkt(i) = st.W;
    // The stresses' modulus (cm3) of the gross section about its strong
    // axis; a segment of varying height keeps it from here.
    if (f.xled != 0) f.mlang(i) = st.W;
    if (i <= decltype(f.gapkt)::hi) f.gapkt(i) = static_cast<float>(st.GAw * 300 / f.steg / f.antdel);
    f.apkt(i) = f.tvyta;
    f.styv2pkt(i) = f.eiy;
    f.eiwpkt(i) = f.eiw;
    f.gitpkt(i) = f.git;
    if (st.tw == 0) {
        f.avskalad = -1;
        f.viktpkt(i) = 0;
    }
    flansklass(f, s);
}

// The shear resistance of the webs, the section with every plate at its
// effective thickness, and the flange exchange for the second pass.
void skjuvning(Form1& f, Snitt& s, int i) {
    Stal& st = s.st;
    const bool ihalig = f.profkod > 100;
    const double hw = st.H - st.t1 - st.t2;
    if (st.tw != 0) {
        st.lambdav = 0.35 * (hw - 10) / (st.tw * st.kw);
        if (ihalig) st.lambdav *= 2;
    }
    const double fv = st.lambdav < 0.75 ? 0.67 : 0.5 / st.lambdav;
    st.Vrd = fv * f.fyd * st.tw * f.fykvotw * hw / 1000;
    if (f.hattflagga != 0 && f.hatt17 == 0) {
        st.Vrd *= 2;
        const double l = st.lambdav;
        const double fv2 = l < 0.75 ? 0.58 : l < 2.37 ? 0.435 / l : std::pow(0.58 / l, 1.333);
        st.Mt = 2 * fv2 * f.fyd * st.tw * f.fykvotw * (st.H - (st.t1 + st.t2) / 2) * (st.b1 - st.tw) / 1000000;
        st.ef = st.b1 / 2 + f.flansexc;
    }
    st.cls2a = st.cls2;
    st.cls3a = st.cls3;
    f.vrd(i) = static_cast<float>(st.Vrd);

    // Every plate at its effective thickness, with the radii of gyration; a
    // hollow section has its effective area and radii from its own kernel.
    if (!ihalig) {
        double t2e = st.t2;
        double lb = 0;
        setIfFinite(lb, 1.52 * ((st.b2 - st.tw) / 2 - st.a) / (f.rotefy * st.t2));
        if (lb > 0.67) t2e = utstick(lb) * st.t2;
        double twe2 = st.tw;
        if (st.tw != 0) {
            const double l = 0.526 * (hw - 2 * st.a) / (st.kw * st.tw);
            if (l > 0.6) twe2 = livplat(l) * st.tw;
        }
        karna(f, st, st.b1, st.t1e, st.b2, t2e, twe2, twe2, st.Zb);
        st.Aeff = f.tvyta;
        setIfFinite(f.ixrad, std::sqrt(0.078 * f.steg * st.EI / st.G / 0.21));
        setIfFinite(st.iy, std::sqrt(0.078 * f.steg * f.eiy / st.G / 0.21));
    }
    f.aeffpkt(i) = st.Aeff;
    f.eiwpkt(i) = f.eiw;
    f.gitpkt(i) = f.git;
    if (st.cls3) st.Zb = st.W;
    if (st.cls2 != st.cls3) {
        double phi = ihalig ? (1.44 * st.k1 - st.beta) / (0.14 * f.rotefy) : (0.44 * st.k1 - st.beta) / (0.14 * st.k1);
        double phiw = 1;
        setIfFinite(phiw, (st.lw2 * st.eta * st.k1 - st.betaw) / (st.lw2 * st.eta * st.k1 - st.lw1 * f.rotefy));
        phi = std::min({phi, phiw, 1.0});
        setIfFinite(st.Zb, st.W * (1 + (st.Zb / st.W - 1) * phi));
    }
    st.Mb = st.Zb * f.fyd;

    // Unequal flanges: the lower flange goes into compression next.
    if (st.t1s != st.t2s || st.b1 != st.b2) {
        st.cls2 = st.cls3 = false;
        st.cls3b = false;
        st.t2 = st.t1s;
        st.t1e = st.t2s * st.rho;
        std::swap(st.b1, st.b2);
        std::swap(f.fykvot1, f.fykvot2);
        st.swapped = true;
        st.twe = st.twt;
        f.git = 0;
    }
}

}  // namespace

bool Form1::stalpass(Snitt& s) {
    Stal& st = s.st;
    if (hattflagga != 0) {
        st.H1 += st.t2;
        st.H2 += st.t2;
    }
    const double dH = st.H2 - st.H1;
    if ((st.b1 != st.b2 || st.t1 != st.t2) && hattflagga == 0) osymflagga = -1;
    int i0 = 0, i1 = -1;
    if (!snittpunkter(s, i0, i1)) return true;
    st.H = st.H1;
    for (int i = i0; i <= i1; ++i) {
        if (st.H2 == st.H) i = i1;
        setIfFinite(st.H, st.H1 + dH * (i * steg - s.x0) / (s.x1 - s.x0));
        st.rho = 1;
        if (profkod > 100 || profkod == 14) breddkontroll(*this, st);
        if (hattflagga != 0 && !flanslastkontroll(*this, st)) return false;
        if (profkod > 100) {
            // The hollow-section kernel has classified the walls already.
            vkrsnitt(s);
        } else {
            oppetsnitt(*this, s, i);
            livklass(*this, s, i);
        }
        skjuvning(*this, s, i);
        if (st.swapped) andrapass(s, i);
        st.c = st.cls2b || st.cls3b || st.cls2 || st.cls3 ? 3 : 2;
        if (profkod == 11) st.c = 1;
    }
    return true;
}

// The point again with the former lower flange in compression: its gross
// values, the classes of that flange and the web, and the resistance to
// negative moment. The flanges are exchanged back at the end.
// What the steps of the pass with the flanges swapped hand on to each other.
struct Form1::SwappedPass {
    double k2 = 0;     // the flange factor of the compression flange
    double eta2 = 1;   // the web's factor from the flange slenderness
    double beta2 = 0;  // the slenderness of the compression flange's outstand
    double zc = 0;     // the neutral axis with the effective compression flange
    double lw1 = 0, lw2 = 0, betaw = 0;  // the web's class limits and slenderness
    bool webr = false;                   // the web is above class 1
};

// The class of the compression flange (the lower flange now on top).
void Form1::swappedFlangeClass(Stal& st, SwappedPass& p) {
    double q = 0;
    if (profkod == 14 || profkod == 15) setIfFinite(q, ((st.b1 - st.b2) / 2 - st.a) / st.t1e / 1.14 / p.k2);
    else setIfFinite(q, ((st.b1 - st.tw) / 2 - st.a) / st.t1e / 0.44 / p.k2);
    p.eta2 = begr(2.5 - 1.5 * q, 1, 1.5);
    st.z0 = st.H / 2;
    double betai = 0;
    if (profkod == 14) {
        setIfFinite(p.beta2, ((st.b1 - st.b2) - 2.8 * st.a) / 2 / st.t1e);
        setIfFinite(betai, (st.b2 - 2 * st.tw) / st.t1e);
    } else if (profkod == 15) {
        setIfFinite(p.beta2, ((st.b1 - st.b2) - st.a) / st.t1e);
    } else {
        setIfFinite(p.beta2, ((st.b1 - st.tw) / 2 - st.a) / st.t1e);
    }
    auto klass2 = [&] { st.cls2b = st.kls2 = st.cls2 = true; };
    auto klass3 = [&] { st.cls3b = st.kls3 = st.cls3 = true; };
    if (p.beta2 > 0.3 * p.k2) klass2();
    if (p.beta2 > 0.44 * p.k2) klass3();
    if (profkod == 14) {
        if (betai > p.k2) klass2();
        if (betai > 1.14 * p.k2) klass3();
    }
}

// The effective compression flange and the neutral axis it gives.
void Form1::swappedEffectiveFlange(Stal& st, SwappedPass& p) {
    const bool arhatt = hattflagga != 0 && hatt17 == 0;
    const double tfull = st.t1e;
    double lf = 0, li = 0;
    if (arhatt) {
        setIfFinite(lf, ((st.b1 - st.b2 - st.tw - 10) / 2) * 1.52 / p.k2 / st.t1e);
        setIfFinite(li, (st.b2 - 2 * st.tw) * 0.526 / p.k2 / st.t1e);
    } else {
        setIfFinite(lf, (((st.b1 - st.tw) / 2 - st.a) * 1.52) / p.k2 / st.t1e);
    }
    if (lf > 0.67) st.t1e = utstick(lf) * st.t1e;
    if (arhatt) {
        const double ti = li > 0.6 ? (0.42 / li + 0.09 + 0.076 / (li * li)) * st.t1e : tfull;
        setIfFinite(st.t1e, (ti * st.b2 + (st.b1 - st.b2) * st.t1e) / st.b1);
    }
    p.zc = karna(*this, st, st.b1, st.t1e, st.b2, st.t2, st.tw, st.twt, st.Z);
}

// The web: its class and its effective thickness.
void Form1::swappedWeb(Stal& st, SwappedPass& p) {
    const double d = st.H - st.t1 - st.t2 - 2 * st.a;
    const double dce = p.zc - st.t1 - st.a;
    st.z0 = dce;
    webbref = webbref - st.t1 - st.a;
    const double dcp = webbref;
    setIfFinite(p.lw1, 0.52 + 0.94 * d / dcp);
    setIfFinite(p.lw2, 1.6 * d / dce);
    setIfFinite(p.betaw, (st.H - st.t1e - st.t2 - 2 * st.a) / st.tw);
    st.webc3 = p.betaw > p.lw2 * p.eta2 * st.kw;
    if (hattflagga != 0) setIfFinite(p.betaw, (st.H - st.t1 - st.t2 - 2 * st.a) / st.twt);
    const double etaw2 = begr(2.5 - 1.5 * p.beta2 / 0.44 / p.k2, 1, 1.5);
    if (p.betaw > p.lw2 * p.eta2 * st.kw) {
        st.kls3 = p.webr = true;
    } else if (p.betaw > p.lw1 * st.kw) {
        st.kls2 = p.webr = true;
    }
    double twe = st.tw;
    double lw = 0;
    setIfFinite(lw, 0.375 * dce / st.kw / st.tw / etaw2);
    if (lw > 0.6) twe = livplat(lw) * st.tw;
    double zr = 0;
    karna(*this, st, st.b1, st.t1e, st.b2, st.t2, st.tw, twe, zr);
}

// The modulus for negative moment, by the class of the section.
double Form1::swappedModulus(Stal& st, const SwappedPass& p) {
    const double wfib1 = wover;
    if (st.cls3 || st.webc3) {
        st.Zy2 = st.Zf;
        return st.W < wfib1 ? st.W : wfib1;
    }
    if (st.cls2) {
        double phi = (0.44 * st.k1 - p.beta2) / 0.14 / st.k1;
        double phiw = 1;
        if (p.webr) setIfFinite(phiw, (p.lw2 * p.eta2 * st.k1 - p.betaw) / (p.lw2 * p.eta2 * st.k1 - p.lw1 * st.k1));
        phi = std::min({phi, phiw, 1.0});
        double m2 = wfib1;
        if (st.r0 > 1) {
            m2 = st.W * std::min(1 + (st.r0 - 1) * phi, 1.25);
            st.Zg = m2;
        }
        plastfakt = 1 + 0.25 * phi;
        st.Zy2 = st.Zf * plastfakt;
        return m2;
    }
    setIfFinite(st.ratio, st.Zg / st.W);
    setIfFinite(plastfakt, st.Zy2 / st.Wf);
    if (st.ratio > 1.25) {
        st.ratio = 1.25;
        return 1.25 * st.W;
    }
    return st.Zg;
}

void Form1::andrapass(Snitt& s, int i) {
    Stal& st = s.st;
    karna(*this, st, st.b1, st.t1e, st.b2, st.t2, st.tw, st.twt, st.Z);
    if (st.k2 == 0) st.k2 = rotefy;
    st.EIs = st.EI;
    st.Gs = st.G;
    st.EIys = eiy;
    st.EIws = eiw;
    gitseg = git;
    st.alfas = alfax;
    eipkt(i) = st.EI / steg;
    viktpkt(i) = st.G;
    wpkt(i) = st.W;
    styv2pkt(i) = eiy;
    eiwpkt(i) = eiw;
    gitpkt(i) = git;

    SwappedPass p;
    p.k2 = st.k2;
    swappedFlangeClass(st, p);
    swappedEffectiveFlange(st, p);
    swappedWeb(st, p);
    const double wfib1 = wover, wfib2 = wunders;
    const double m2 = swappedModulus(st, p) * fykvot2;
    mrdneg(i) = m2 * fyd / 1000;
    // Back to the upper flange in compression, with the lower flange of the
    // point and the strengths of each flange's own thickness class.
    std::swap(st.b1, st.b2);
    std::swap(fykvot1, fykvot2);
    st.t2 = st.t2s * st.rho;
    st.M2 = std::min({m2, 1.25 * wfib2 / 10, 1.25 * wfib1});
}
