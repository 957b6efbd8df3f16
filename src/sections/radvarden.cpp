// The values of a row of the section table along its stretch: where a row
// cut short ends, and a row mirrored about the middle of the beam. The
// values are packed as the family commands pack them (plattsnitt.cpp,
// profval.cpp); these procedures are the one place besides the evaluation
// (sections/evaluation/) that reads them.
#include <cmath>
#include <utility>

#include "shell/form1.h"

using namespace rt;

namespace {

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

}  // namespace

bool Form1::plattsektion(double kod) { return kod == 12 || kod == 14 || kod == 15 || kod == 17; }

void Form1::sektionsradKapad(int j, double x0, double x1, double m) {
    const double kod = styvtab(j, 0);
    const double t = (m - x0) / (x1 - x0);
    auto linjart = [&](double a, double b) { return a + (b - a) * t; };
    double &v1 = styvtab(j, 1), &v2 = styvtab(j, 2), &v3 = styvtab(j, 3), &v4 = styvtab(j, 4);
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
    } else if (plattsektion(kod)) {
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
}

void Form1::sektionsradSpeglad(int j, int s) {
    const double kod = styvtab(j, 0);
    const double v1 = styvtab(j, 1), v2 = styvtab(j, 2), v3 = styvtab(j, 3), v4 = styvtab(j, 4);
    double m1 = v1, m2 = v2, m3 = v3, m4 = v4;
    if (plattsektion(kod)) {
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
    styvtab(s, 1) = m1;
    styvtab(s, 2) = m2;
    styvtab(s, 3) = m3;
    styvtab(s, 4) = m4;
}
