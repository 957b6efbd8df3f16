// Slope of the beam, and the mirror of the left half's sections.
#include "shell/form1.h"

#include <cmath>
#include <utility>

using namespace rt;

namespace {

constexpr double kMaxLutning = 30;       // degrees
constexpr double kGrader = 0.0174533;    // radians per degree, as the program has it
constexpr int kMaxSpegla = 10;           // rows that the mirror can double in the section table

// Two numbers packed as a whole part and a fraction of `skala`, exchanged.
double bytPackat(double v, double skala) {
    const double frac = v - Int(v);
    return Int(frac * skala + 0.1) + Int(v) / skala;
}

// Two numbers packed as high * 10000 + low, exchanged.
double bytHogLag(double v) {
    const double hog = Int(v / 10000);
    const double lag = v - hog * 10000;
    return lag * 10000 + hog;
}

// Two positions this close are one.
constexpr double kSamma = 1e-6;

// The T-beam kinds count their ends in supports: -1 the tip of a left
// cantilever, 50 the right end.
bool stodnummer(double kod) { return kod == 25 || kod == 26; }

// Where column c (5 the start, 6 the end) of row j lies along the beam: a
// T-beam's support as its evaluation reads it, a code where its hinge or
// support now stands. A support number the beam does not have lies beyond
// the end.
double radlage(Form1& f, int j, int c) {
    const double p = f.styvtab(j, c);
    double x = p;
    if (stodnummer(f.styvtab(j, 0))) {
        x = HUGE_VAL;
        if (p == 50) x = f.totlangd;
        else step([&] { x = f.stodx(CInt(p)); });
    } else if (p >= kLedkod) {
        f.kodpos(p, x);
    }
    return x;
}

// The element of the support at x (from -1, the far end behind a left
// cantilever), or -2 when no support stands there.
int stodelement(const Form1& f, double x) {
    for (int k = -1; k <= f.antfack; ++k)
        if (std::fabs(f.stodx(k) - x) < kSamma) return k;
    return -2;
}

// The position of the mirror image of column c of row j, L - x: for a
// T-beam the support that stands there (false when none does); for a code
// the code of the hinge or support at the image, when one stands there,
// else the coordinate.
bool speglatlage(Form1& f, int j, int c, double l, double& p) {
    const double kod = f.styvtab(j, 0), typat = f.styvtab(j, c);
    const double x = l - radlage(f, j, c);
    p = x;
    if (stodnummer(kod)) {
        const int e = stodelement(f, x);
        p = e;
        return e >= -1;
    }
    if (typat >= kLedkod && typat < kStodkod) {
        for (int h = 0; h < f.antled; ++h)
            if (std::fabs(f.ledpost(0, h) - x) < kSamma) p = kLedkod + h + 1;
    } else if (typat >= kStodkod && typat < kNormalkod) {
        const int e = stodelement(f, x), k = e + f.vkons;
        if (e >= 0 && k >= f.forstastod() && k <= f.sistastod()) p = kStodkod + k;
    }
    return true;
}

// A stiffness EI1 at x0 rising or falling to EI2 at x1 as C (x - xa)^n,
// at x.
double eiVid(double ei1, double ei2, double n, double x0, double x1, double x) {
    // A falling stiffness is the rising one mirrored.
    if (ei2 < ei1) {
        std::swap(ei1, ei2);
        x = x0 + x1 - x;
    }
    const double q = std::pow(ei2 / ei1, 1 / n);
    const double xa = (x1 - q * x0) / (1 - q);
    return ei1 * std::pow((x - xa) / (x0 - xa), n);
}

// Row j of a kind counted in metres, across the middle m, cut there: the
// values that vary along the row take their values at the middle.
void kapa(Form1& f, int j, double m) {
    const double kod = f.styvtab(j, 0), x0 = radlage(f, j, 5), x1 = radlage(f, j, 6);
    const double t = (m - x0) / (x1 - x0);
    auto linjart = [&](double a, double b) { return a + (b - a) * t; };
    double &v1 = f.styvtab(j, 1), &v2 = f.styvtab(j, 2), &v3 = f.styvtab(j, 3), &v4 = f.styvtab(j, 4);
    if (kod == 6 || kod == 24) {
        // Heights from column 3 to 4; a width of its own from column 2 to
        // 1 (a slab's or a beam's code in column 1 is none). A column
        // (column 4 -1) has one height.
        if (kod == 6 || v1 < 9999) v1 = linjart(v2, v1);
        if (!(kod == 24 && v4 == -1)) v4 = linjart(v3, v4);
    } else if (kod == 7) {
        // EI by its power law; a shear stiffness GA1 + GA2 / 1e8 linearly.
        const double ei1 = Int(v1), ei2 = Int(v2), n = CInt(v3);
        if (ei2 != 0 && ei2 != ei1 && ei1 > 0 && ei2 > 0 && n != 0)
            v2 = Round(eiVid(ei1, ei2, n, x0, x1, m)) + (v2 - ei2);
        if (v4 != 1) {
            const double ga1 = Int(v4), ga2 = Int((v4 - ga1) * 100000000 + 0.1);
            v4 = ga1 + Round(linjart(ga1, ga2)) / 100000000;
        }
    } else if (kod == 12 || kod == 14 || kod == 15 || kod == 17) {
        // The heights h0 + h1 / 1e5, whole millimetres.
        const double h0 = Int(v4), h1 = Int((v4 - h0) * 100000 + 0.1);
        v4 = h0 + Round(linjart(h0, h1)) / 100000;
    } else if (kod == 8 && v3 == -5) {
        // A tapered plate: b1 * 10000 + b2 and h1 * 10000 + h2.
        for (double* v : {&v1, &v2}) {
            const double a = Int(*v / 10000), b = *v - a * 10000;
            *v = a * 10000 + Round(linjart(a, b));
        }
    }
    f.styvtab(j, 6) = m;
}

// Mirror: row j of the section table, cut at the middle m, and its mirror
// image about the middle in row s (l = 2 m). False when a T-beam has no
// image: no support stands where its image would end.
bool speglarad(Form1& f, int j, int s, double m, double l) {
    const double kod = f.styvtab(j, 0);
    for (int c = 0; c <= 2; ++c) f.styvtab(s, c) = f.styvtab(j, c);
    // A segment across the middle ends there; a T-beam at the first support
    // from the middle on, which its image starts from.
    if (radlage(f, j, 6) > m + kSamma) {
        if (stodnummer(kod)) {
            for (int k = 0; k <= f.antfack; ++k)
                if (f.stodx(k) >= m - kSamma) {
                    f.styvtab(j, 6) = k;
                    break;
                }
        } else {
            kapa(f, j, m);
        }
    }
    // The values at the two ends change places; a section that is the same
    // all along is copied.
    const double v1 = f.styvtab(j, 1), v2 = f.styvtab(j, 2), v3 = f.styvtab(j, 3), v4 = f.styvtab(j, 4);
    double m1 = v1, m2 = v2, m3 = v3, m4 = v4;
    if (kod == 12 || kod == 14 || kod == 15 || kod == 17) {
        // The heights h0 + h1 / 1e5.
        m4 = bytPackat(v4, 100000);
    } else if (kod == 8 || kod == 9 || kod == 10) {
        // A tapered plate's b1 * 10000 + b2 and h1 * 10000 + h2.
        if (v1 > 1000) {
            m1 = bytHogLag(v1);
            m2 = bytHogLag(v2);
        }
    } else if (kod == 7) {
        // EI1 and EI2, the capacities in their decimals staying; GA1 and GA2.
        m1 = Int(v2) + (v1 - Int(v1));
        m2 = Int(v1) + (v2 - Int(v2));
        m4 = v4 == 1 ? 1 : bytPackat(v4, 100000000);
    } else if (kod == 6 || (kod == 24 && v4 != -1)) {
        // The heights at the ends; a concrete beam's own widths at the ends
        // (a slab's or a beam's code in column 1 is none).
        m3 = v4;
        m4 = v3;
        if (kod == 24 && v1 < 9999) {
            m1 = v2;
            m2 = v1;
        }
    }
    f.styvtab(s, 1) = m1;
    f.styvtab(s, 2) = m2;
    f.styvtab(s, 3) = m3;
    f.styvtab(s, 4) = m4;
    double start = 0, slut = 0;
    if (!speglatlage(f, j, 6, l, start) || !speglatlage(f, j, 5, l, slut)) return false;
    f.styvtab(s, 5) = start;
    f.styvtab(s, 6) = slut;
    return true;
}

}  // namespace

void Form1::lutbalk_Click() {
    Redigering r;
    r.geometri = true;
    r.avslut = Avslut::KorningEllerBild;
    redigera(r, [&] {
        // A cancel keeps the slope; "0" takes it away.
        if (fraga(87) == 20 || !lastvarden(0, 0)) return false;
        const double a = inltal(0);
        // The limit holds for a slope either way.
        if (std::abs(a) > kMaxLutning) {
            MsgBox("Max 30 grader", mbOKOnly);
            return false;
        }
        lutcos = std::cos(a * kGrader);
        luttext = a != 0 ? medd(196) + Str(a) + medd(197) : "";
        return true;
    });
}

void Form1::symm_Click() {
    Redigering r;
    r.avslut = Avslut::RitningKorning;
    redigera(r, [&] {
        // The middle of the beam the user sees, from the tip of a left
        // cantilever (or the end of a hidden span) to the right end.
        const double l = vkonsl + slutx, m = l / 2;
        // The segments of the left half stay: those that start left of the
        // middle, where their hinge or support stands or, for a T-beam,
        // where its support does. One that starts at the middle lies in the
        // right half, which the mirror images cover; kept, it would be cut
        // to no length and still set the section at the middle and in the
        // data lines.
        auto vanster = [&](int j) { return radlage(*this, j, 5) < m; };
        int kvar = 0;
        for (int j = 0; j < antstyv; ++j)
            if (vanster(j)) kvar += 1;
        if (kvar > kMaxSpegla) {
            vagra("Max 10 segment kan speglas", "At most 10 segments can be mirrored");
            return false;
        }
        int n = 0;
        for (int j = 0; j < antstyv; ++j) {
            if (!vanster(j)) continue;
            for (int c = 0; c <= 6; ++c) styvtab(n, c) = styvtab(j, c);
            n += 1;
        }
        antstyv = n;
        for (int j = 0; j < n; ++j) {
            const std::string fran = Str(styvtab(j, 5)), till = Str(styvtab(j, 6));
            if (speglarad(*this, j, n + j, m, l)) continue;
            MsgBox(engelska != 0 ? "The T-beam from support" + fran + " to support" + till +
                                       " cannot be mirrored: no support of the beam stands where its image would "
                                       "lie. Nothing was changed."
                                 : "T-balken från stöd" + fran + " till stöd" + till +
                                       " kan inte speglas: inget stöd står där dess spegelbild skulle ligga. Inget "
                                       "ändrades.",
                   mbOKOnly);
            return false;
        }
        antstyv = 2 * n;
        return true;
    });
}
