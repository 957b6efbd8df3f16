// Slope of the beam, and the mirror of the left half's sections.
#include "shell/form1.h"

#include <cmath>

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

// Mirror: row j of the section table, cut at the middle m, and its mirror
// image about the middle in row s.
void speglarad(Form1& f, int j, int s, double m) {
    const double kod = f.styvtab(j, 0);
    for (int c = 0; c <= 2; ++c) f.styvtab(s, c) = f.styvtab(j, c);
    // A segment across the middle ends there, a tapered one at its value there.
    if (f.styvtab(j, 6) > m) {
        const double start = f.styvtab(j, 5), end = f.styvtab(j, 6);
        f.styvtab(j, 4) = f.styvtab(j, 3) + (f.styvtab(j, 4) - f.styvtab(j, 3)) * (m - start) / (end - start);
        f.styvtab(j, 6) = m;
    }
    const double v1 = f.styvtab(j, 1), v2 = f.styvtab(j, 2), v3 = f.styvtab(j, 3), v4 = f.styvtab(j, 4);
    double m1 = v1, m2 = v2, m3 = v4, m4 = v3;  // by default the values at the ends change places
    if (kod == 12 || kod == 14 || kod == 15 || kod == 17) {
        m3 = v3;
        m4 = bytPackat(v4, 100000);
    } else if (kod == 8) {
        m3 = v3;
        m4 = v4;
        if (v1 > 1000) {
            m1 = bytHogLag(v1);
            m2 = bytHogLag(v2);
        }
    } else if (kod == 7) {
        m1 = v2;
        m2 = v1;
        m3 = v3;
        m4 = v4 == 1 ? 1 : bytPackat(v4, 100000000);
    } else if (kod == 26) {
        m3 = v3;
        m4 = v4;
    } else if (kod == 24 && v1 < 9999) {
        m1 = v2;
        m2 = v1;
    }
    f.styvtab(s, 1) = m1;
    f.styvtab(s, 2) = m2;
    f.styvtab(s, 3) = m3;
    f.styvtab(s, 4) = m4;
    // Kind 26 counts in supports, the rest in metres.
    const double l = kod == 26 ? f.antfack : f.totlangd;
    f.styvtab(s, 5) = l - f.styvtab(j, 6);
    f.styvtab(s, 6) = l - f.styvtab(j, 5);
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
        const double m = totlangd / 2;
        // The segments of the left half stay: those that start left of the
        // middle. One that starts at the middle lies in the right half,
        // which the mirror images cover; kept, it would be cut to no length
        // and still set the section at the middle and in the data lines.
        auto vanster = [&](int j) { return styvtab(j, 5) < m; };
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
        for (int j = 0; j < n; ++j) speglarad(*this, j, n + j, m);
        antstyv = 2 * n;
        return true;
    });
}
