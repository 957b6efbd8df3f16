// Stability of a beam-column of one or two spans: the stability test at a
// load factor (knoll), the critical load factor and the buckling lengths
// (knäckl) with the corrections for fixed ends (kor1, kor2).
#include <array>
#include <cmath>
#include <limits>

#include "analysis/stabilitet.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// The terms of the stiffness matrix, one bit each; an entry is the sum of
// its terms. k and c: near-end and carry-over stiffness of a span; a and b:
// the same of a frame leg under support 0, 1 or 2; E12: cete1 EI1/L1^2 -
// cete2 EI2/L2^2; T12: kåte1 EI1/L1^3 + kåte2 EI2/L2^3 + the spring
// stiffness at support 1; CT: cete1 EI1/L1 + cete2 EI2/L2.
enum Term : unsigned {
    K1 = 1u << 0, C1 = 1u << 1, K2 = 1u << 2, C2 = 1u << 3,
    A0 = 1u << 4, B0 = 1u << 5, A1 = 1u << 6, B1 = 1u << 7, A2 = 1u << 8, B2 = 1u << 9,
    E12 = 1u << 10, T12 = 1u << 11, CT = 1u << 12,
};
constexpr int antalTermer = 13;

struct Post {
    int i, j;
    unsigned termer;
};
struct Konfiguration {
    int n;
    int poster;
    std::array<Post, 11> post;
};

// The configurations with a matrix, in the order of Konfig below. The
// unknowns are the joint rotations, the rotations at the feet of the legs
// and, with a spring, the settlement of support 1.
enum Konfig { kA2, kA3, kA4, kA5, kA6, kC2, kC3, kC4, kC5, kC6, kC7, kC8, kC9, kC10, kC11, kD1, kD2, antalKonfig };

constexpr std::array<Konfiguration, antalKonfig> konfigurationer{{
    {2, 3, {{{1, 1, A0}, {1, 2, B0}, {2, 2, K1 | A0}}}},                                                   // A2
    {3, 5, {{{1, 1, A1}, {1, 2, B1}, {2, 2, K1 | A1}, {2, 3, C1}, {3, 3, K1}}}},                           // A3
    {3, 5, {{{1, 1, A0}, {1, 2, B0}, {2, 2, K1 | A0}, {2, 3, C1}, {3, 3, K1}}}},                           // A4
    {4, 7, {{{1, 1, A0}, {1, 2, B0}, {2, 2, K1 | A0}, {2, 3, C1}, {3, 3, K1 | A1}, {3, 4, B1}, {4, 4, A1}}}},  // A5
    {2, 3, {{{1, 1, A1}, {1, 2, B1}, {2, 2, K1 | A1}}}},                                                   // A6
    {3, 5, {{{1, 1, K1}, {1, 2, C1}, {2, 2, K1 | K2}, {2, 3, C2}, {3, 3, K2}}}},                           // C2
    {2, 3, {{{1, 1, K1}, {1, 2, C1}, {2, 2, K1 | K2}}}},                                                   // C3
    {2, 3, {{{1, 1, K2}, {1, 2, C2}, {2, 2, K1 | K2}}}},                                                   // C4
    {4, 7, {{{1, 1, A0}, {1, 2, B0}, {2, 2, K1 | A0}, {2, 3, C1}, {3, 3, K1 | K2}, {3, 4, C2}, {4, 4, K2}}}},  // C5
    {4, 7, {{{1, 1, A1}, {1, 2, B1}, {2, 2, K1 | K2 | A1}, {2, 3, C2}, {2, 4, C1}, {3, 3, K2}, {4, 4, K1}}}},  // C6
    {4, 7, {{{1, 1, A2}, {1, 2, B2}, {2, 2, K2 | A2}, {2, 3, C2}, {3, 3, K1 | K2}, {3, 4, C1}, {4, 4, K1}}}},  // C7
    {5, 9, {{{1, 1, A0}, {1, 2, B0}, {2, 2, K1 | A0}, {2, 3, C1}, {3, 3, K1 | K2 | A1}, {3, 4, C2}, {3, 5, B1},
             {4, 4, K2}, {5, 5, A1}}}},  // C8
    {5, 9, {{{1, 1, A0}, {1, 2, B0}, {2, 2, K1 | A0}, {2, 3, C1}, {3, 3, K1 | K2}, {3, 4, C2}, {4, 4, K2 | A2},
             {4, 5, B2}, {5, 5, A2}}}},  // C9
    {5, 9, {{{1, 1, A1}, {1, 3, B1}, {2, 2, K1}, {2, 3, C1}, {3, 3, K1 | K2 | A1}, {3, 4, C2}, {4, 4, K2 | A2},
             {4, 5, B2}, {5, 5, A2}}}},  // C10
    {6, 11, {{{1, 1, A0}, {1, 2, B0}, {2, 2, K1 | A0}, {2, 3, C1}, {3, 3, K1 | K2 | A1}, {3, 4, C2}, {3, 5, B1},
              {4, 4, K2 | A2}, {4, 6, B2}, {5, 5, A1}, {6, 6, A2}}}},  // C11
    {2, 3, {{{1, 1, K1 | K2}, {1, 2, E12}, {2, 2, T12}}}},  // D1
    {2, 3, {{{1, 1, CT}, {1, 2, E12}, {2, 2, T12}}}},       // D2
}};

// What the test does with the model: a matrix, the joint stiffness alone
// (both ends fixed), nothing, or a refusal.
enum class Knackval { Matris, Ledstyvhet, IngenProvning, EjTillaten, EjKlar };
struct Systemval {
    Knackval val;
    Konfig konfig;
};

// Sign of the smallest pivot of the symmetric n x n matrix: -1 when a pivot
// is negative, 1 otherwise. A pivot that is zero to rounding is the
// boundary of stability and counts as stable; the elimination cannot go on
// past it.
double pivottecken(std::array<std::array<double, 7>, 7>& m, int n) {
    const double eps = std::numeric_limits<double>::epsilon();
    std::array<double, 7> golv{};
    for (int i = 1; i <= n; ++i) {
        double storst = 0;
        for (int j = 1; j <= n; ++j) storst = std::fmax(storst, std::fabs(m[i][j]));
        golv[i] = 16 * n * eps * storst;
    }
    for (int k = 1; k <= n; ++k) {
        const double p = m[k][k];
        if (!std::isfinite(p) || std::fabs(p) <= golv[k]) return 1;
        if (p < 0) return -1;
        for (int i = k + 1; i <= n; ++i) {
            const double f = m[i][k] / p;
            for (int j = k; j <= n; ++j) m[i][j] -= f * m[k][j];
        }
    }
    return 1;
}

// A term that cannot be formed (a zero length or leg flexibility, a pole of
// a stability function) is left out, as a failing step is skipped.
double term(double v) { return std::isfinite(v) ? v : 0; }

}  // namespace

double Form1::knoll(double laf) {
    const double h0 = stodpost(0, 0), h1 = stodpost(0, 1), h2 = stodpost(0, 2);
    const Systemval s = [&]() -> Systemval {
        if (antfack == 1 && hkonsl == 0) {
            if (h0 == 0 && h1 == 0) return {Knackval::IngenProvning, kA2};
            if (hinsp == 1 && h0 > 0) return {Knackval::Matris, kA2};
            if (vinsp == 0 && h0 == 0 && h1 > 0) return {Knackval::Matris, kA3};
            if (hinsp == 0 && h1 == 0 && h0 > 0) return {Knackval::Matris, kA4};
            if (vinsp == 0 && hinsp == 0 && h1 > 0 && h0 > 0) return {Knackval::Matris, kA5};
            if (vinsp == 1 && h1 > 0) return {Knackval::Matris, kA6};
            return {Knackval::IngenProvning, kA2};
        }
        if (antfack == 2 && hkonsl != 0 && vinsp == 1 && hinsp == 0) return {Knackval::EjTillaten, kA2};
        if (stodpost(1, 1) == 0) {
            const bool b0 = h0 != 0, b1 = h1 != 0, b2 = h2 != 0;
            if (!b0 && !b1 && !b2) {
                if (vinsp == 1 && hinsp == 1) return {Knackval::Ledstyvhet, kA2};
                if (vinsp == 0 && hinsp == 0) return {Knackval::Matris, kC2};
                if (vinsp == 0 && hinsp == 1) return {Knackval::Matris, kC3};
                if (vinsp == 1 && hinsp == 0) return {Knackval::Matris, kC4};
                return {Knackval::IngenProvning, kA2};
            }
            // The legs by bits: support 0 first.
            constexpr Konfig medBen[8] = {kA2, kC5, kC6, kC8, kC7, kC9, kC10, kC11};
            return {Knackval::Matris, medBen[(b0 ? 1 : 0) + (b1 ? 2 : 0) + (b2 ? 4 : 0)]};
        }
        if (vinsp == 1 && hinsp == 1) return {Knackval::Matris, kD1};
        if (vinsp == 0 && hinsp == 0) return {Knackval::Matris, kD2};
        return {Knackval::EjKlar, kA2};
    }();

    if (s.val == Knackval::IngenProvning) return 1;
    if (s.val == Knackval::EjTillaten || s.val == Knackval::EjKlar) {
        vagrakorning(s.val == Knackval::EjTillaten ? "Not allowed" : "jag är ej klar för detta fall");
        endCommand();
    }

    // The span forces: one span carries normkr1; otherwise span 1 carries
    // normkr1 + normkr2 and span 2 normkr1. The spring test takes the load
    // factor four times.
    const double lam = s.konfig == kD2 ? 4 * laf : laf;
    const bool ettfack = s.konfig <= kA6;
    const double ei1 = knei1, ei2 = knei2;
    const double l1 = stodx(1), l2 = stodx(2) - stodx(1);
    const double n1 = ettfack ? lastfallet.normkr1 : lastfallet.normkr1 + lastfallet.normkr2;
    const analys::Stabilitetsfaktorer f1 = analys::stabilitetsfaktorer(lam * n1 / (9.87 * ei1 / (l1 * l1)));
    std::array<double, antalTermer> t{};
    t[0] = term(f1.s * ei1 / l1);
    t[1] = term(f1.sc * ei1 / l1);
    double e1 = term((f1.s + f1.sc) * ei1 / (l1 * l1)), t1 = term(12 / f1.psi * ei1 / (l1 * l1 * l1));
    double ct = term((f1.s + f1.sc) * ei1 / l1);
    if (!ettfack && l2 != 0) {
        const analys::Stabilitetsfaktorer f2 =
            analys::stabilitetsfaktorer(lam * lastfallet.normkr1 / (9.87 * ei2 / (l2 * l2)));
        t[2] = term(f2.s * ei2 / l2);
        t[3] = term(f2.sc * ei2 / l2);
        e1 -= term((f2.s + f2.sc) * ei2 / (l2 * l2));
        t1 += term(12 / f2.psi * ei2 / (l2 * l2 * l2));
        ct += term((f2.s + f2.sc) * ei2 / l2);
    }
    if (s.val == Knackval::Ledstyvhet) return t[0] + t[2];
    // A leg: its own stiffness 0.333 h / f from its rotational flexibility f.
    for (int v = 0; v <= 2; ++v) {
        const double h = stodpost(0, v);
        if (h == 0) continue;
        const double eiben = 0.333 * h / stodpost(3, v);
        t[4 + 2 * v] = term(4 * eiben / h);
        t[5 + 2 * v] = term(2 * eiben / h);
    }
    t[10] = e1;
    t[11] = term(t1 + 1 / stodpost(1, 1));
    t[12] = ct;

    const Konfiguration& k = konfigurationer[s.konfig];
    std::array<std::array<double, 7>, 7> m{};
    for (int p = 0; p < k.poster; ++p) {
        const Post& post = k.post[p];
        double v = 0;
        for (int b = 0; b < antalTermer; ++b)
            if (post.termer & (1u << b)) v += t[b];
        m[post.i][post.j] = v;
        m[post.j][post.i] = v;
    }
    return pivottecken(m, k.n);
}

namespace {

// The scan of the load factor: start, end and step of each stage. The
// factor is a running sum within a stage.
struct Steg {
    double start, slut, steg;
};
constexpr std::array<Steg, 7> skanning{{
    {0.002, 0.3, 0.002},
    {0.3, 1.5, 0.01},
    {1.62, 3, 0.02},
    {3.05, 6, 0.05},
    {6.1, 15, 0.1},
    {15.3, 100, 0.3},
    {100, 10000, 2},
}};

}  // namespace

Form1::Knackresultat Form1::kritisktLastfaktor() {
    double lam = 0;
    for (const Steg& s : skanning) {
        for (lam = s.start; lam <= s.slut; lam += s.steg) {
            knres = knoll(lam);
            if (knres < 0) return {lam - s.steg, lam == skanning[0].start};
        }
        if (!(knres > 0)) break;
    }
    return {0, false};
}

void Form1::knäckl(double& lä1, double& lä2, double yled) {
    if (pkmod != 0 && btgval != 0 && nkvarnad == 0) {
        MsgBox(medd(354));
        nkvarnad = -1;
    }
    const double l1 = stodx(1), l2 = stodx(2) - stodx(1);
    lä1 = l1;
    lä2 = l2;
    if (CInt(yled) != 0 && CInt(btgbjalke2) == 0) {
        knei1 = styv2spann1;
        knei2 = static_cast<float>(styv2spann2);
    } else {
        knei1 = eispann1 * steg;
        knei2 = static_cast<float>(eispann2 * steg);
    }
    if (antfack == 1 && stodpost(0, 0) == 0 && stodpost(0, 1) == 0 && stodpost(1, 1) == 0) {
        if (hkonsl != 0) lä1 = 2.1 * hkonsl;
        else if (vinsp == 1 && hinsp == 1) lä1 = 0.6 * totlangd;
        else if (vinsp == 1 || hinsp == 1) lä1 = 0.8 * totlangd;
        else lä1 = totlangd;
        return;
    }
    const double p1 = 9.87 * knei1 / (l1 * l1);
    const double p2 = l2 != 0 ? 9.87 * knei2 / (l2 * l2) : 0;
    const Knackresultat k = kritisktLastfaktor();
    if (k.instabil) {
        // Unstable under the smallest factor: no buckling length can be
        // given, and the span lengths would be on the unsafe side.
        MsgBox(medd(52));
        dimandr = -1;
        return;
    }
    if (k.lamkr <= 0) return;
    if (lastfallet.normkr1 + lastfallet.normkr2 > 0)
        lä1 *= kor1(std::sqrt(p1 / (k.lamkr * (lastfallet.normkr1 + lastfallet.normkr2))));
    if (lastfallet.normkr1 > 0 && antfack == 2 && p2 > 0)
        lä2 *= kor2(std::sqrt(p2 / (k.lamkr * lastfallet.normkr1)));
}

namespace {

// The buckling-length factor of a span with a fixed end, of timber or of
// another material.
double knackkorrektion(double beta, bool tra) {
    if (tra) {
        if (beta < 0.5) return 1.4 * beta;
        if (beta < 0.7) return 0.75 * beta + 0.325;
        if (beta < 1) return 0.5 + beta / 2;
        return beta;
    }
    if (beta < 0.5) return 1.2 * beta;
    if (beta < 0.7) return beta + 0.1;
    if (beta < 1) return 2 * beta / 3 + 0.3333;
    return beta;
}

}  // namespace

double Form1::kor1(double korr) const {
    const bool fast = (antfack == 1 && (vinsp == 1 || hinsp == 1)) || (antfack == 2 && vinsp == 1);
    return fast ? knackkorrektion(korr, travald != 0) : korr;
}

double Form1::kor2(double korr) const {
    return antfack == 2 && hinsp == 1 ? knackkorrektion(korr, travald != 0) : korr;
}
