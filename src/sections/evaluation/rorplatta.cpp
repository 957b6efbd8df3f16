// Circular tubes and round bars, and solid rectangular plates of constant
// size: their properties, classes, resistances and lines, written over the
// points of the segment. Both go on with the range line of the tail.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// The reduction factor of a slender tube wall in shear or compression.
double reduktion(double l) {
    const double fi = l * l + 0.6 * (l - 0.4) + 1;
    return (fi - std::sqrt(fi * fi - 4 * l * l)) / 2 / (l * l);
}

}  // namespace

// A resistance line that Euler II takes back; none for stresses or for
// stainless steel and aluminium.
void Form1::resistansrad(const std::string& rubrik, const std::string& txt) {
    if (klass3ok != 0 || rostfritt != 0) return;
    restrad(rubrik + txt);
    if (euler.checked()) --antrestext;
}

// The section factor line, with a normal force in safety class O.
void Form1::farad(double fa) {
    if (Combo18.text() == "O" && nkaktiv != 0) step([&] { restrad(" F/A=" + Trim(Str(CInt(fa)))); });
}

void Form1::rorsnitt(Snitt& s) {
    const Stal& st = s.st;
    const double D = st.H1, t = st.t1, fyk = st.fyk;
    ejutn = 0;
    if (t <= 0 || D <= t) return;
    bool c2 = false, c3 = false;
    const bool stang = D == 2 * t;
    double lr = 0;
    if (!stang) {
        lr = (D - t) / t / 2 / (rotefy * rotefy);
        if (lr > 0.05) c3 = true;
        else if (lr > 0.03) c2 = true;
    }
    const double d = D - 2 * t;
    const double d2 = D * D - d * d;
    const double G = d2 * steg * 7.85e-05 * 3.14 / 4;
    const double A = d2 * 3.14 / 4;
    const double I = (std::pow(D, 4) - std::pow(d, 4)) * 4.91e-08;
    const double W = 2000 * I / D;
    const double EI = 210 * I;
    const double Z = (std::pow(D, 3) - std::pow(d, 3)) / 6000;
    double sf = Z / W;
    const double gab = A * 81 / 1.18;
    snittarea = A * fykvot1;
    setIfFinite(ixrad, std::sqrt(0.0785 * steg * EI / G / 0.21));
    plastfakt = sf;
    if (!stang && sf > 1.25) sf = 1.25;
    double wm = sf * W;
    double vrdv = 0.6 * fyd * 4 * t * (D - t) / 2000;
    if (c2) wm = W * (1 + (sf - 1) * (0.05 - lr) / 0.02);
    double q = 0;
    if (c3) {
        // Local buckling of the wall.
        const double scr = 1.2 * 210000 * t / (D - t);
        const double bv = 0.54 * std::sqrt(((D - t) / 2) / t);
        const double chi = std::min(reduktion(std::sqrt(fyk / bv / scr / 0.65)), 1.0);
        vrdv = chi * 0.6 * fyd * I * t * 4 / Z;
        const double bm = 0.19 + 0.67 / std::sqrt(1 + (D - t) / 200 / t);
        wm = W * (1 - 0.412 * std::pow(std::sqrt(fyk / bm / scr), 1.2));
        const double bn = 0.83 / (1 + D / 100 / t);
        q = reduktion(std::sqrt(fyk / bn / scr / 0.65));
    }
    const std::string mtext = teknisk(wm * fykvot1 * fyd / 1000);
    const double mv = Val(mtext);
    resistansrad(medd(405), mtext);
    alfax = t > 40 ? 0.76 : 0.34;
    int i0 = 0, i1 = -1;
    snittpunkter(s, i0, i1);
    for (int i = i0; i <= i1; ++i) {
        mrdpkt(i) = mrdneg(i) = mrdpos(i) = mrdpos2(i) = mrdneg2(i) = mv;
        eipkt(i) = EI / steg;
        viktpkt(i) = G;
        wpkt(i) = w1pkt(i) = w2pkt(i) = mlang(i) = W;
        apkt(i) = aeffpkt(i) = A;
        if (i <= decltype(gapkt)::hi) gapkt(i) = static_cast<float>(gab * 3 / steg / antdel);
        vrd(i) = static_cast<float>(vrdv);
        formpkt(i) = sf;
        form2pkt(i) = static_cast<float>(plastfakt);
        ixpkt(i) = ixrad;
        alfapkt(i) = static_cast<float>(alfax);
        iypkt(i) = q;
        if (c2) tvklpos(i) = tvklneg(i) = 2;
        if (c3) tvklpos(i) = tvklneg(i) = 3;
        hojdpkt(i) = rithojd(i) = D / 1000;
    }
    resistansrad(medd(406), teknisk(vrdv));
    double fa = 0;
    setIfFinite(fa, 0.785 * 3.14 * D / (G / steg) / 10);
    farad(fa);
    if (rostfritt == 0 && c3) restrad(medd(235) + " 3");
    else if (rostfritt == 0 && c2) restrad(medd(235) + " 2" + medd(234));
}

namespace {

// The plastic factor of a rectangle of depth h and width b.
double plastisk(double h, double b) {
    if (h > b) return 1.5;
    if (4 * h > b) return 1.83 - 0.33 * h / b;
    return 1.75;
}

// The torsion factor of a rectangle of side ratio q >= 1, from 0.141 for a
// square to 1/3 for a thin plate.
double torsion(double q) {
    if (q < 1.5) return 0.141 + (q - 1) * 0.11;
    if (q < 2) return 0.196 + (q - 1.5) * 0.066;
    if (q < 4) return 0.229 + (q - 2) * 0.026;
    if (q < 8) return 0.281 + (q - 4) * 0.0065;
    if (q < 20) return 0.307 + (q - 8) * 0.00133;
    return 0.33;
}

}  // namespace

void Form1::massivplatta(Snitt& s) {
    const double h = s.h, b = s.b, v = vaggt;
    if (h <= 0 || b <= 0 || v <= 0) return;
    restrad(s.namn + " b=" + Trim(Str(b)));
    double b1 = h, t1 = b;
    if (h < b) {
        t1 = h;
        b1 = b;
    }
    restrad(" h=" + Trim(Str(2 * v)));
    const double mx = plastisk(h, b) * h * h * b * fyd * fykvot1 / 6000000;
    std::string tx = Str(mx);
    const double phix = plastisk(h, b), phiy = plastisk(b, h);
    const double my = phiy * b * b * h * fyd / 6000000;
    git = t1 * t1 * t1 * b1 * 8.1e-05 * torsion(b1 / t1);
    eiy = b * b * b * (2 * v) * 2.1 / 120000;
    alfax = (h > b ? b : h) > 20 ? 0.49 : 0.34;
    const double ix = h / std::sqrt(12.0), iy = b / std::sqrt(12.0);
    const double vrdv = Val(Str(1.33 * v * b * fyd * fykvot1 / 1000));
    const double ei = (2 * v) * (2 * v) * (2 * v) * 2.1 * b / 120000;
    const double w = v * v * b / 1500;
    const double g = 2 * v * b * 7.845 * steg / 100000;
    const double a = b * v + b * v;
    int i0 = 0, i1 = -1;
    snittpunkter(s, i0, i1);
    for (int i = i0; i <= i1; ++i) {
        mrdpkt(i) = mrdneg(i) = mrdpos2(i) = mrdneg2(i) = Val(tx);
        mrdpos(i) = my;
        alfapkt(i) = alfaypkt(i) = static_cast<float>(alfax);
        formpkt(i) = phix;
        form2pkt(i) = static_cast<float>(phiy);
        gitpkt(i) = git;
        eiwpkt(i) = 0;
        styv2pkt(i) = eiy;
        ixpkt(i) = ix;
        iypkt(i) = iy;
        vrd(i) = static_cast<float>(vrdv);
        apkt(i) = aeffpkt(i) = a;
        eipkt(i) = ei / steg;
        viktpkt(i) = g;
        wpkt(i) = w1pkt(i) = w2pkt(i) = mlang(i) = w;
        if (i <= decltype(gapkt)::hi) gapkt(i) = static_cast<float>((2 * v * b * 81 * 3 / antdel / steg) / 1.2);
        hojdpkt(i) = rithojd(i) = 2 * v / 1000;
        styvpkt(i) = b;
    }
    tekfmt(tx);
    resistansrad(medd(405), Trim(tx));
    if (4 * b > v) {
        restrad(medd(406) + teknisk(vrdv));
        if (euler.checked()) --antrestext;
    }
    double fa = 0;
    setIfFinite(fa, ((v + v + b) * 1000 / v) / b);
    farad(fa);
}

namespace {

// A range packed as start * 10000 + end.
std::string intervall(double a, double b) { return a != b ? CStr(a) + "-" + CStr(b) : CStr(a); }

}  // namespace

// A solid plate whose height and width vary linearly along the segment.
void Form1::kilplatta(Snitt& s) {
    const double hc = s.b, bc = std::fabs(s.h);
    const double h1 = Int(hc / 10000), h2 = hc - 10000 * h1;
    restrad(s.namn + " h=" + intervall(h1, h2));
    const double b1 = Int(bc / 10000), b2 = bc - 10000 * b1;
    restrad(" b=" + intervall(b1, b2));
    int i0 = 0, i1 = -1;
    if (!snittpunkter(s, i0, i1)) return;
    const double p0 = s.x0 / steg, p1 = s.x1 / steg;
    for (int i = i0; i <= i1; ++i) {
        // A segment of no length has the start's dimensions.
        const double sv = p1 != p0 ? (i - p0) / (p1 - p0) : 0;
        const double b = b1 + (b2 - b1) * sv, h = h1 + (h2 - h1) * sv;
        const double ei = 2.1 * b * h * h * h / 120000;
        vrd(i) = static_cast<float>(1.33 * b * h * fyd / 2000);
        styvpkt(i) = b;
        if (b > 0) {
            mrdpkt(i) = plastisk(h, b) * b * h * h * fyd / 6000000;
            mrdneg(i) = mrdpkt(i);
        }
        eiy = 2.1 * h * h * h * 2 * vaggt / 120000;
        alfax = std::min(b, h) > 20 ? 0.49 : 0.34;
        eipkt(i) = ei / steg;
        viktpkt(i) = b * h * 7.8 * steg / 100000;
        // The modulus (cm3) of both fibres and the area, which the steel
        // check and the stress table read as of every steel section.
        wpkt(i) = w1pkt(i) = w2pkt(i) = mlang(i) = b * h * h / 6000;
        apkt(i) = aeffpkt(i) = b * h;
        if (i <= decltype(gapkt)::hi) gapkt(i) = static_cast<float>(eipkt(i) * h * h / 2600);
        hojdpkt(i) = rithojd(i) = h / 1000;
    }
}
