// Slope of the beam, and the mirror of the left half's sections.
#include "shell/form1.h"

#include <cmath>

using namespace rt;

namespace {

constexpr double kMaxLutning = 30;       // degrees
constexpr double kGrader = 0.0174533;    // radians per degree, as the program has it
constexpr int kMaxSpegla = 10;           // rows that the mirror can double in the section table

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

// Row j of a kind counted in metres, across the middle m, cut there: the
// values that vary along the row take their values at the middle.
void kapa(Form1& f, int j, double m) {
    f.sektionsradKapad(j, radlage(f, j, 5), radlage(f, j, 6), m);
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
    // The values at the two ends change places.
    f.sektionsradSpeglad(j, s);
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
