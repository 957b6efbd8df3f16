// The steel block as a whole, and what a segment of constant height writes
// after its point pass: the values of its last point spread over all its
// points, and the lines of its resistances, classes, shear, section factor
// and weight.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

// Returns false when the evaluation of the segment ends here (a flange load
// too large, or the steel dialog confirmed from here has assembled afresh).
bool Form1::stalblock(Snitt& s) {
    stalval = -1;
    stalsegm = -1;
    stalplatar(s);
    if (fyk1 == 0 && stalbekraftad == 0) {
        stalbekraftad = -1;
        const int nr = forbnr;
        Command9_Click();
        if (forbnr != nr) return false;
    }
    if (!flytgranser(s)) return true;
    // Tubes, bars and solid plates write all their points here.
    if (s.namn == "rör" || platflagga != 0) {
        if (s.namn == "rör") rorsnitt(s);
        else if (konstantplatta(s)) massivplatta(s);
        else kilplatta(s);
        s.baraslut = true;
        return true;
    }
    if (!stalpass(s)) return false;
    if (!s.st.hv) stalsegment(s);
    // A catalogue or general I-section about its strong axis has written
    // all its points; for the others the tail spreads the values.
    s.baraslut = (profkod == 11 || profkod == 12) && xled != 0;
    if (!s.baraslut && !s.st.hv) {
        s.harEI = true;
        s.ei1 = s.st.EIs;
        s.ei2 = 0;
        s.w = s.st.Wg;
        s.g = s.st.Gs;
    }
    return true;
}

namespace {

// The cross-section class line; class 1 of negative moment has none.
std::string klassrad(Form1& f, int klass) {
    if (klass == 4) return " Tv.-klass 4. Beräkna Mrd enl 5.6";
    if (klass == 3) return f.medd(235) + " 3";
    if (klass == 2) return f.medd(235) + " 2" + f.medd(234);
    return f.medd(235) + " 1";
}

}  // namespace

// Returns the text of a number in the engineering format, trimmed.
std::string Form1::teknisk(double v) {
    std::string t = Str(v);
    tekfmt(t);
    return Trim(t);
}

// The segment's resistances and classes, which the points and
// the lines of the segment share.
struct Form1::SegmentValues {
    std::string t;       // the moment resistance in kNm as text (Str), read back by Val
    double rho2 = 0;     // the ratio of the weak-axis moment to the modulus, when swapped
    double mrdy = 0;     // the resistance about the weak axis
    double mpos = 0;     // positive and negative moment resistance
    double mneg = 0;
    int cn = 1, cp = 1;  // class for negative and for positive moment
    bool valsad1 = false;
    bool franpos = false;
};

Form1::SegmentValues Form1::segmentValues(const Snitt& s) const {
    const Stal& st = s.st;
    SegmentValues v;
    v.t = Str(st.Mt1 / 1000);
    if (st.swapped) v.rho2 = st.M2 / st.W;
    v.mrdy = st.Zy2 * fyd / 1000000;
    v.mpos = s.m1 != 0 ? s.m1 : Val(v.t);
    if (xled == 0) {
        v.t = Str(v.mrdy);
        v.mpos = Val(v.t);
    }
    if (st.cls2b || st.cls2) v.cn = 2;
    if (st.cls3b || st.cls3) v.cn = 3;
    if (st.cls3a || st.webc3) v.cp = 3;
    if (st.cls3 || st.webc3) v.cn = 3;
    if (st.cls2a && v.cp < 3) v.cp = 2;
    if (st.cls2 && v.cn < 3) v.cn = 2;
    v.valsad1 = profkod == 11 && st.fyk <= 275 && nkaktiv == 0;
    if (v.valsad1) v.cn = v.cp = 1;
    if (s.c2 > 0) {
        v.cn = static_cast<int>(s.c2);
        v.cp = static_cast<int>(s.c1);
    }
    v.franpos = s.m2 == 0;
    v.mneg = v.franpos ? v.mpos : s.m2;
    return v;
}

// The segment's values at every one of its points.
void Form1::segmentPoints(const Snitt& s, const SegmentValues& v, int i0, int i1) {
    const Stal& st = s.st;
    const double mrdpos2v = st.Zg0 * fyd / 1000;
    if (platflagga == 0 && plastfakt > 1.25) plastfakt = 1.25;
    for (int i = i0; i <= i1; ++i) {
        mrdpkt(i) = avskalad != 0 ? st.Mb / 1000 : v.mpos;
        mrdneg(i) = v.mneg;
        alfapkt(i) = static_cast<float>(st.alfas);
        alfaypkt(i) = static_cast<float>(st.alfay);
        ixpkt(i) = ixrad;
        iypkt(i) = st.iy;
        w1pkt(i) = st.Wa;
        w2pkt(i) = st.Wb;
        awebpkt(i) = st.Aw;
        eipkt(i) = st.EIs / steg;
        viktpkt(i) = st.Gs;
        styv2pkt(i) = st.EIys;
        wflpkt(i) = st.Zf1;
        vgrans(i) = flanslast;
        if (i <= decltype(gapkt)::hi) gapkt(i) = static_cast<float>(st.GAw * 300 / steg / antdel);
        hojdpkt(i) = st.H / 1000;
        rithojd(i) = hojdpkt(i);
        mrdpos(i) = v.mrdy;
        wpkt(i) = st.Wg * 0.001 * (profkod == 10 ? 0.98 : 1);
        // The stresses' modulus in cm3: a hollow section's is in cm3 already.
        mlang(i) = profkod > 100 ? wpkt(i) : 1000 * wpkt(i);
        eiwpkt(i) = hattflagga != 0 ? st.qf : st.EIws;
        gitpkt(i) = gitseg;
        apkt(i) = st.A;
        aeffpkt(i) = st.Aeff;
        formpkt(i) = st.ratio;
        mrdpos2(i) = mrdpos2v;
        form2pkt(i) = static_cast<float>(plastfakt);
        mrdneg2(i) = st.Mb / 1000;
        tvklneg(i) = v.cn;
        tvklpos(i) = v.cp;
        vippkurva(i) = vippkurvkod();
    }
}

// The lines of the moment resistances and the classes.
void Form1::segmentMomentLines(const Snitt& s, const SegmentValues& v, int i0, int i1) {
    const Stal& st = s.st;
    const double mplus = s.m1, mminus = s.m2, klplus = s.c1, klminus = s.c2;
    const bool hattsort = plattsektion(profkod);
    const bool visas = rostfritt == 0 && avskalad == 0;
    const bool utanklass = euler.checked() || klass3ok != 0;
    const std::string t = mplus != 0 ? Trim(Str(mplus)) : teknisk(Val(v.t));
    if (visas) restrad(medd(405) + t);
    const std::string tneg = "-" + t;
    if (klass3ok == 0) {
        int cp = v.cp;
        if (st.cls3a || st.webc3) cp = 3;
        else if (st.webw1 || st.cls2a) cp = 2;
        if (v.valsad1) cp = 1;
        if (klminus != 0) cp = static_cast<int>(klplus);
        restrad(klassrad(*this, cp));
    }
    if (utanklass && visas) --antrestext;

    // A second resistance for negative moment.
    if (st.Zb != 0) {
        double m2 = st.M2;
        if (mplus != 0) m2 = mplus * 1000 / fyd;
        int cneg = st.cls3 || st.webc3 ? 3 : st.cls2 ? 2 : 1;
        if (klminus != 0) cneg = static_cast<int>(klminus);
        const bool skiljer = std::fabs(m2 / st.Zw - 1) > 0.01 || (st.cls2 && !st.cls2a) || st.webc3;
        if (skiljer && m2 != 0 && hattsort) {
            std::string tn = Str(-m2 * fyd / 1000);
            if (mminus > 0 && !v.franpos) tn = Str(-mminus);
            for (int i = i0; i <= i1; ++i) mrdneg(i) = -Val(tn);
            tn = teknisk(Val(tn));
            if (tn != tneg && xled != 0 && rostfritt == 0) {
                restrad(medd(405) + tn);
                if (utanklass) --antrestext;
            }
            if (klass3ok == 0 && cneg > 1) restrad(klassrad(*this, cneg));
        }
    }
    // The weak-axis resistance in the direct member check.
    if (direkt != 0 && (profkod > 100 || profkod == 10 || xled != 0) && visas)
        restrad(" Mrdy=" + teknisk(v.mrdy));
}

// Shear, by the webs, or by the flanges about the weak axis.
void Form1::segmentShearLines(const Stal& st, int i0, int i1) {
    const double af = profkod > 100 ? (st.b1 - 2 * st.t1) * st.t1
                                      : (st.b2 * st.t2 > st.b1 * st.t1 ? st.b1 * st.t1 : st.b2 * st.t2);
    double vrdv = st.Vrd, vf = (0.67 * fyd + 0.67 * fyd) * af / 1000;
    if (xled == 0) std::swap(vrdv, vf);
    const double vrdText = Val(Str(vrdv));
    for (int i = i0; i <= i1; ++i) {
        vrd(i) = static_cast<float>(vrdText);
        vrd2pkt(i) = static_cast<float>(vf);
        mtpkt(i) = st.Mt;
        styvpkt(i) = st.ef;
    }
    if (vrdv == 0) avskalad = -1;
    if (vrdv != 0 && rostfritt == 0) {
        restrad(medd(406) + teknisk(vrdv));
        if (euler.checked() || (klass3ok != 0 && profkod != 12)) --antrestext;
    }
}

void Form1::stalsegment(Snitt& s) {
    const SegmentValues v = segmentValues(s);
    int i0 = 0, i1 = -1;
    snittpunkter(s, i0, i1);
    segmentPoints(s, v, i0, i1);
    segmentMomentLines(s, v, i0, i1);
    segmentShearLines(s.st, i0, i1);
    // Section factor and weight.
    farad(s.st.fa);
    if (hattflagga != 0) step([&] { restrad(" " + Trim(Str(CInt(s.st.g * 1000) / 10.0)) + " kg/m"); });
}
