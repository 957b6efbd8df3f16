// The timber checks of one load case: the load-duration class of the case,
// bending point by point with the depth factors and the stress interaction
// at a sloped edge, and the apex of tapered beams where the slope of the
// edge changes. The checks of the whole beam follow (stabilitet.cpp).
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// The one of smaller magnitude; `forsta` takes the first on a tie.
double mindre(double a, double b, bool forsta) {
    if (std::abs(a) == std::abs(b)) return forsta ? a : b;
    return std::abs(a) < std::abs(b) ? a : b;
}

// The change of a slope against the one of the point before: a ratio
// outside 0.9 .. 1.1, a zero denominator counting as a change.
bool andrad(double ny, double fore) {
    if (fore == 0) return true;
    const double r = ny / fore;
    return r > 1.1 || r < 0.9;
}

// The apex of a tapered beam: where the slopes behind or ahead change, and
// two points later again, bending with the apex factor and tension
// perpendicular to the grain with the volume factor.
void traapex(Form1& f, int i, double bak, double fram, Apex& a, const Traklass& k) {
    if (a.aktiv) a.foljd = true;
    bool topp = false;
    if (i > f.forstapkt + 3 && i < f.sistapkt - 3 && !a.aktiv && !(a.bak == 0 && a.fram == 0))
        topp = andrad(fram, a.fram) || andrad(bak, a.bak) || a.foljd;
    if (topp) {
        a.aktiv = true;
        if (a.foljd) a.foljd = a.aktiv = false;
        const double h = f.hojdpkt(i), b = f.styvpkt(i), m = f.tramom(i);
        const double tb = std::tan(std::abs(std::atan((bak + fram) / 2)));
        const double k1 = 1 + 1.4 * tb + 5.4 * tb * tb;
        const double mr = h * h * b * (f.Combo22.text() == "L40" && h < b ? k.fmflat : k.fmd) / 0.006;
        const double kh = h <= 0.3 ? 1 : h < 0.6 ? std::pow(0.3 / h, 0.2) : 0.87;
        if (mr > 0) f.trabehall(i, std::abs(m * k1 / kh / mr));
        const double r90 = h * h * b * k.ft90d / 0.006;
        if (r90 > 0) {
            const double kv = std::pow(0.01 / (h * h * b), 0.2) * 1.4;
            f.trabehall(i, std::abs(m * 0.2 * tb / kv / r90));
        }
    }
    a.bak = bak;
    a.fram = fram;
    if (a.foljd) a.aktiv = false;
}

// Bending at a sloped edge: the interaction of bending with shear and the
// stress across the grain, on the compression or the tension side.
void trasnedkant(Form1& f, int i, double alfa, double s, double mr, bool tryck, const Traklass& k) {
    const double c = std::cos(alfa), sn = std::sin(alfa);
    const double c4 = std::pow(c, 4), s2c2 = sn * sn * c * c, s4 = std::pow(sn, 4);
    const double m = f.tramom(i);
    if (tryck) {
        if (alfa > 3 * 0.0872 && f.checklage == 0 && f.lutvarn15 == 0) {
            f.MsgBox(f.medd(375));
            f.lutvarn15 = -1;
        }
        if (k.fvd <= 0 || k.fc90d <= 0) return;
        const double kc =
            1 / std::sqrt(c4 + 0.5 * std::pow(k.fmd / k.fvd, 2) * s2c2 + std::pow(k.fmd / k.fc90d, 2) * s4);
        f.trabehall(i, std::abs(m * (1 - 4.4 * s * s) / mr / kc));
    } else {
        if (alfa > 0.0872 && f.checklage == 0 && f.lutvarn5 == 0) {
            f.MsgBox(f.medd(376));
            f.lutvarn5 = -1;
        }
        if (k.fvd <= 0 || k.ft90d <= 0) return;
        const double kt =
            1 / std::sqrt(c4 + std::pow(k.fmd / k.fvd, 2) * s2c2 + std::pow(k.fmd / k.ft90d, 2) * s4);
        f.trabehall(i, std::abs(m * (1 + 3.7 * s * s) / mr / kt));
    }
}

// The slope of the edge is taken as zero within two point spacings of a
// hinge, where the height line is not the beam's shape.
bool vidled(const Form1& f, int i) {
    for (int r = 0; r < f.antled; ++r)
        if (std::abs(i - CInt(f.ledpost(0, r) / f.steg)) <= 2) return true;
    return false;
}

}  // namespace

// Depth factor of LVL and glulam deeper than 0.3 m.
double Form1::trahojdfaktor(double h) const {
    if (h <= 0.3) return 1;
    if (Combo22.text() == "LVL (Kerto)") return h < 0.9 ? std::pow(0.3 / h, 0.111) : 0.885;
    if (Combo22.text() == "L40") return h < 0.6 ? std::pow(0.3 / h, 0.2) : 0.87;
    return 1;
}

// A utilisation u at point i raises the point's largest.
void Form1::trabehall(int i, double u) {
    if (std::isfinite(u) && u > -utnpkt(i)) utnpkt(i) = -u;
}

// The strengths of the case's load-duration class: wind 3, snow or a
// variable group's second run 2, otherwise 1.
Traklass Form1::traklassval() {
    const int c = aktgrupp == 7 ? 3 : (aktgrupp == 6 || lasttid == "b") ? 2 : 1;
    const double fm[] = {trafm1, trafm2, trafm3}, fv[] = {trafvd1, trafvd2, trafvd3};
    const double ft90[] = {traft90d1, traft90d2, traft90d3}, fc90[] = {trafc90d1, trafc90d2, trafc90d3};
    trafmd = fm[c - 1];
    trafcd = trafc(c);
    traftd = traft(c);
    trae05d = CInt(trae05(c));
    return {fm[c - 1], traflat(c), fv[c - 1], ft90[c - 1], fc90[c - 1]};
}

// The points of the mode's range: the first span (1), the spans after it
// (2), the whole beam (3).
void Form1::trafallkoll(double& x) {
    const Traklass k = traklassval();
    const int fran = CInt((x == 2 ? stodx(1) : vkonsl) / steg) + 1;
    const int till = CInt((x == 1 ? stodx(1) : slutx) / steg) - 1;
    trabojning(fran, till, k);
    travippning();
    traanligg(k.fc90d);
    traskjuv(k.fvd);
    double umax = 0;
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) umax = std::max(umax, -utnpkt(i));
    x = umax;
}

void Form1::trabojning(int fran, int till, const Traklass& k) {
    auto h = [&](int j) { return hojdpkt(std::clamp(j, 0, antdel)); };
    const bool oklutar = Combo29.text() == medd(187);
    const bool limtra = Combo22.text() == "L40";
    Apex apex;
    for (int i = fran; i <= till; ++i) {
        const double hi = h(i), bi = styvpkt(i);
        double s = std::abs(hi - h(i + 1)) / steg;
        double bak1 = (h(i - 3) - h(i - 2)) / steg, bak2 = (h(i - 2) - h(i - 1)) / steg;
        double fram1 = (h(i + 2) - h(i + 1)) / steg, fram2 = (h(i + 3) - h(i + 2)) / steg;
        double mr = 0;
        if (bi == 0) {
            mr = hi * hi * hi * 3.14 * k.fmd / 0.032;
            s /= 2;
            bak1 /= 2;
            fram1 /= 2;
        } else {
            mr = hi * hi * bi * (limtra && hi < bi ? k.fmflat : k.fmd) / 0.006;
        }
        mr *= trahojdfaktor(hi);
        const double bak = mindre(bak1, bak2, true), fram = mindre(fram1, fram2, false);
        if (vidled(*this, i)) s = 0;
        if (s > 1) {
            if (lutvarn45 == 0) MsgBox("Programmet klarar inte lutningar på 45 grader");
            s = 0;
            ejutnytt = -1;
            lutvarn45 = -1;
        }
        const double m = tramom(i);
        if (mr > 0) {
            const double alfa = std::abs(std::atan(s));
            if (alfa == 0)
                trabehall(i, std::abs(m) / mr);
            else trasnedkant(*this, i, alfa, s, mr, oklutar == (moment(i) > 0), k);
        }
        traapex(*this, i, bak, fram, apex, k);
    }
}
