// Hinges: new hinges at typed positions, removing one or all, moving one.
#include "shell/form1.h"

#include <cmath>

using namespace rt;

namespace {

constexpr double kMaxLedrakn = 5;

bool ledlage(Form1& f, int i, double& x, bool kvar) {
    const std::string typat = f.inltext(i);
    // A hinge or support code places the hinge where that hinge or support
    // is.
    const Lage lage = f.ledstodlage(i, x);
    if (lage == Lage::PaBalken) return true;
    f.lagevagran(lage, typat, kvar);
    return false;
}

bool lednummer(Form1& f, int k) {
    if (k >= 1 && k <= f.antled) return true;
    f.vagra("Led nr finns ej", "No such hinge");
    return false;
}

// Token i as the number of a hinge the beam has, into k; false after the
// message when it is no number, or no hinge's ("1.5" is none).
bool typatLednummer(Form1& f, int i, int& k) {
    if (!f.lastvarden(i, i)) return false;
    const double nr = f.inltal(i);
    k = CIntOr(nr, 0);
    return lednummer(f, nr == k ? k : 0);
}

// Hinges: token i as a hinge position on the beam, codes resolved (else a
// message, which tells with `kvar` that hinges before it were kept); true
// with a message when x lies over a frame leg; true when hinge number k
// exists (else a message).
bool ledramben(Form1& f, double x) {
    for (int j = 0; j <= f.antfack; ++j)
        if (std::abs(x - f.stodx(j)) < 1.5 * f.steg && f.stodpost(3, j) != 0) {
            f.MsgBox(f.medd(147), mbOKOnly);
            return true;
        }
    return false;
}

// A hinge on the calculation point of another hinge (not hinge number
// `utom` + 1, the one being moved) would make that point a mechanism, which
// no run can solve: true after the message.
bool leddubbel(Form1& f, double x, int utom = -1) {
    for (int h = 0; h < f.antled; ++h)
        if (h != utom && CInt(f.ledpost(0, h) / f.steg) == CInt(x / f.steg)) {
            f.vagra("Där finns redan en led", "There is a hinge there already");
            return true;
        }
    return false;
}

}  // namespace

void Form1::leds_Click() {
    Redigering r;
    r.ord = "leds";
    r.avslut = Avslut::KorningEllerBild;
    redigera(r, [&] {
        if (ledrakn > kMaxLedrakn) {
            MsgBox(medd(143), mbOKOnly);
            return false;
        }
        for (int i = 0; i <= 5; ++i) inltal(i) = 0;
        const int count = fraga(86);
        const int antal = count == 20 ? 0 : count + 2;
        // The list ends after the typed tokens, or at a plain 0. Text that is
        // no position stores none of the hinges.
        auto listslut = [&](int i) { return i >= antal || (ettTal(inltext(i)) && inltal(i) == 0); };
        for (int i = 0; !listslut(i); ++i)
            if (!lageuttryck(inltext(i))) {
                ingetTal(inltext(i));
                return false;
            }
        bool andrad = false;
        for (int i = 0; !listslut(i); ++i) {
            double x = 0;
            if (!ledlage(*this, i, x, andrad) || ledramben(*this, x) || leddubbel(*this, x)) break;
            if (antled > ledpost.hi2) {
                MsgBox(medd(143), mbOKOnly);
                break;
            }
            ledpost(0, antled) = x;
            ledpost(1, antled) = 0;
            antled += 1;
            ledrakn += 1;
            ledtal += 1;
            andrad = true;
        }
        // Hinges are numbered in x order. A hinge refused over a frame leg
        // or another hinge keeps those of the same answer accepted before
        // it, and the command then ends as after any accepted hinge, with
        // the picture drawn again (or the run with "Aut&o"): ending without
        // it would leave hinges in the model that the screen does not show.
        for (int i = 0; i < antled; ++i)
            for (int j = i + 1; j < antled; ++j)
                if (ledpost(0, i) > ledpost(0, j)) {
                    bytdbl(ledpost(0, i), ledpost(0, j));
                    bytdbl(ledpost(1, i), ledpost(1, j));
                }
        return andrad;
    });
}

void Form1::ledbort_Click() {
    Redigering r;
    r.avslut = Avslut::KorningEllerBild;
    redigera(r, [&] {
        const int count = fraga(99);
        int k = 0;
        if (count == 20 || !typatLednummer(*this, 0, k)) return false;
        for (int j = k - 1; j < antled - 1; ++j) {
            ledpost(0, j) = ledpost(0, j + 1);
            ledpost(1, j) = ledpost(1, j + 1);
        }
        antled -= 1;
        ledrakn -= 1;
        ledtal -= 1;
        return true;
    });
}

void Form1::ledallbort_Click() {
    Redigering r;
    r.avslut = Avslut::KorningEllerBild;
    redigera(r, [&] {
        ledrakn = 0;
        antled = 0;
        ledtal = 0;
        return true;
    });
}

void Form1::ledflytt_Click() {
    Redigering r;
    r.ord = "ledflytt";
    redigera(r, [&] {
        const bool flera = antled > 1;
        const int count = fraga(flera ? 85 : 98);
        if (count == 20 || (flera && count < 0)) return false;
        int k = 1;
        double x = 0;
        if (!(flera ? typatLednummer(*this, 0, k) : lednummer(*this, k)) || !ledlage(*this, flera ? 1 : 0, x, false) ||
            leddubbel(*this, x, k - 1))
            return false;
        ledpost(0, k - 1) = x;
        return true;
    });
}
