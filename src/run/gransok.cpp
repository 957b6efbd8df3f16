// Limit-load theory in the combination pass: the load factor at which the
// beam, with plastic hinges forming, no longer carries the case, found by
// doubling or halving and then by halving steps; the utilisation of the case
// is its reciprocal. A concrete section is checked at fixed factors instead.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr int forfiningar = 8;      // the last step is 2^(i-8)
constexpr double marginal = 0.995;  // the factor found is reduced by this
// A beam that still carries at 2^30 times its load, or fails at 2^-30 of it,
// ends the doubling or halving there.
constexpr int maxfordubblingar = 30, maxhalveringar = 30;

// Sets a flag back to 0 when it goes out of scope, however the scope ends.
struct Nollstall {
    int& flagga;
    ~Nollstall() { flagga = 0; }
};

}  // namespace

// One direct-load analysis under limit-load theory; returns the utilisation
// of the case (0 when no factor was searched).
double Form1::gransgren() {
    if (aktgrupp == 3 || aktgrupp == 4 || aktgrupp == 5) MsgBox(medd(390));
    gransrakn = -1;
    gransforst = 0;
    // A steel section, rolled or of given resistances, has its plastic
    // moments along the beam: the search finds the limit load.
    if (stalsegm != 0 || stalflagg != 0) return gransfaktorsok();
    if (btgval != 0)
        gransbetong();
    else
        kör(0);
    return 0;
}

// The search. The stored factor of the previous case is tried first; when
// it still holds the case needs no search. The steps are whole powers of
// two relative to the bracket found from a start of 1; a search that starts
// from a stored factor starts from 1 when the stored factor fails, so that
// its steps reach into the bracket.
double Form1::gransfaktorsok() {
    gransorsak = Gransorsak::Ingen;
    granslagrad = 0;
    gransenled = 0;
    granstvaled = 0;
    double r = 0;
    lastfaktor = gransfaktor > 0 ? gransfaktor : 1;
    gränskoll(r);
    // The checks of the solution have judged the case at its start factor;
    // the further trial factors are analysed without them. The flag ends
    // with the search, also when a message ends the command on the way:
    // left set, it would switch the checks off in every later analysis,
    // in later runs too.
    gransforst = -1;
    const Nollstall sokslut{gransforst};
    if (r != 0 || gransfaktor == 0) {
        if (r != 0 && lastfaktor != 1) {
            lastfaktor = 1;
            gränskoll(r);
        }
        int i = 0;
        if (r == -1) {
            do {
                --i;
                lastfaktor /= 2;
                gränskoll(r);
            } while (r != 0 && i > -maxhalveringar);
            ++i;
            lastfaktor = lastfaktor * 2 - std::ldexp(1.0, i - 1);
        } else {
            do {
                ++i;
                lastfaktor *= 2;
                gränskoll(r);
            } while (r != -1 && i < maxfordubblingar);
            --i;
            lastfaktor = lastfaktor / 2 + std::ldexp(1.0, i - 1);
        }
        gränskoll(r);
        for (int j = 2; j <= forfiningar; ++j) {
            const double d = std::ldexp(1.0, i - j);
            lastfaktor += r != 0 ? -d : d;
            gränskoll(r);
        }
        // The last step leaves a bracket of 2^(i-8) around the last factor
        // tried. When that factor fails, the factor found is the bracket's
        // lower end, the last one that held: taking the failing one would
        // show a utilisation up to 0.8 % below the beam's.
        if (r != 0) lastfaktor -= std::ldexp(1.0, i - forfiningar);
    }
    gränskoll(r);
    gransfaktor = lastfaktor;
    lastfaktor *= marginal;
    double u = 1 / lastfaktor;
    gransutn = u;
    gransslut = -1;
    lastfaktor = 1;
    gränskoll(r);
    gransrakn = 0;
    gransslut = 0;
    return std::max(u, 0.0);
}

// A concrete section: the service check at half the load, then the
// limit-load check at 0.7 of it.
void Form1::gransbetong() {
    lastfaktor = 0.5;
    kör(0);
    for (int i = 0; i <= antdel; ++i) mbruk(i) = moment(i);
    double flagga = -1;
    btgbruk(flagga);
    double r = 0;
    gränskoll(r);
    lastfaktor = 0.7;
    gränskoll(r);
}

// The hinges added by the limit-load check show their plastic moments in the
// moment line, and the most utilised case keeps its hinges.
void Form1::gransbokforing(double u) {
    for (int h = CInt(ledtal); h <= antled - 1; ++h)
        step([&] { moment(CInt(ledpost(0, h) / steg)) = -ledpost(1, h); });
    if (gransutnmax >= u) return;
    gransutnmax = u;
    gransorsakmax = gransorsak;
    gransklassmax = gransklass;
    for (int h = CInt(ledtal); h <= antled - 1; ++h) {
        ledpostmax(0, h) = ledpost(0, h);
        ledpostmax(1, h) = ledpost(1, h);
    }
    antled0 = antled;
}
