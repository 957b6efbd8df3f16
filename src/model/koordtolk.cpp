// Position expressions: a distance from the left end of the beam proper (the
// first support, or the tip of a left cantilever), a support number
// with a distance, the middle or the end of the beam, hinge, support and
// normal-force codes, and ranges.
#include <algorithm>

#include "shell/form1.h"

using namespace rt;

namespace {

bool isLetter(const std::string& t, const char* upper, const char* lower) {
    const std::string first = Left(t, 1);
    return first == upper || first == lower;
}

// The sentence that a position typed as `typat` lies outside the beam, with
// the beam's length, in English (`eng`) or in Swedish.
std::string utanfortext(const Form1& f, const std::string& typat, bool eng) {
    const std::string langd = f.balklangd();
    return eng ? "The position " + typat + " lies outside the beam, which is " + langd + " m long."
               : "Läget " + typat + " ligger utanför balken, som är " + langd + " m lång.";
}

// True when a hinge or support code names a hinge or support the beam has.
bool kodfinns(const Form1& f, double p) {
    // Hinges count from 1. The user's support k is element k - vkons: a
    // hidden span added at the left leaves the numbers of the supports as
    // the user sees them. The far ends of the unloaded stretches behind
    // cantilevers are no supports of the user's.
    auto heltal = [](double k, double fran, double till) { return k == Round(k) && k >= fran && k <= till; };
    if (p >= kLedkod && p < kStodkod) return heltal(p - kLedkod, 1, f.antled);
    if (p >= kStodkod && p < kNormalkod) return heltal(p - kStodkod - f.vkons, f.forstastod(), f.sistastod());
    return true;
}

// A position of one piece: the end or the middle; a hinge, a support or a
// normal force by its letter and number; a plain number; or a support
// number (nothing for support 0, "M" for the middle) with "+" or "-" and
// a distance. A number with a signed exponent ("1e-3") reads as a support
// and a distance, and is none.
bool enkeltlage(const std::string& t) {
    for (const char* ord : {"e", "E", "ä", "Ä", "m", "M"})
        if (t == ord) return true;
    if (isLetter(t, "L", "l") || isLetter(t, "S", "s") || isLetter(t, "N", "n")) {
        const std::string nummer = Mid(t, 2);
        return nummer.empty() || ettTal(nummer);
    }
    const size_t tecken = t.find_first_of("+-");
    if (tecken == std::string::npos) return ettTal(t);
    const std::string fore = t.substr(0, tecken), efter = t.substr(tecken + 1);
    if (efter.find_first_of("+-") != std::string::npos || (fore.empty() && efter.empty())) return false;
    const bool bas = fore.empty() || fore == "M" || fore == "m" || ettTal(fore);
    return bas && (efter.empty() || ettTal(efter));
}

// Token i read as a position expression into x; false when a step of it
// fails: when it names a support that the beam does not have (`saknas`),
// or a number beyond the range of a double. x then keeps the value reached
// (at least the plain-number value), unclipped.
bool tolka(Form1& f, int i, double& x, bool& saknas) {
    std::string t = f.inltext(i);
    // A range: the expression ends before the first "_", the result is negated.
    const long cut = InStr(t, "_");
    if (cut > 0) {
        t = Left(t, cut - 1);
        f.inltext(i) = t;
    }
    // A plain number is a distance from the left end of the beam proper, at
    // vkonsl: the first support, or the free tip of a left cantilever.
    x = f.vkonsl + f.inltal(i);

    const double middle = f.vkonsl + (f.slutx - f.vkonsl) / 2;
    // The base of a support-relative expression: the middle for "M", else
    // the support of that number, which must exist.
    auto base = [&](const std::string& before) {
        if (before == "M" || before == "m") return middle;
        const long element = CIntOr(ValOr(before, HUGE_VAL), 32767) - f.vkons;
        if (element < 0 || element > f.antfack) {
            saknas = true;
            fault("Subscript out of range");
        }
        return f.stodx(element);
    };

    const bool parsed = step([&] {
        if (const long p = InStr(t, "+"); p > 0) x = base(Left(t, p - 1)) + Val(Mid(t, p + 1));
        if (const long q = InStr(t, "-"); q > 0) x = base(Left(t, q - 1)) - Val(Mid(t, q + 1));
        // A hinge or support is named by the number after its letter, all
        // its digits: "S12" is support 12.
        if (isLetter(t, "L", "l")) x = kLedkod + Val(Mid(t, 2));
        if (isLetter(t, "S", "s")) x = kStodkod + Val(Mid(t, 2));
        if (isLetter(t, "N", "n")) x = Len(t) > 1 ? 11110 + Finite(Val(Mid(t, 2))) / 1000 : 11110;
        if (t == "e" || t == "E" || t == "ä" || t == "Ä") x = f.slutx;
        if (t == "m" || t == "M") x = middle;
    });
    if (!parsed) return false;
    // Plain coordinates beyond the end are taken to the end, except while a
    // new support's coordinate is read; codes are never clipped.
    if (f.ejklipp != -1 && x > f.slutx && x < kLedkod) x = f.slutx;
    if (cut > 0) x = -x;
    return true;
}

}  // namespace

bool Form1::lageuttryck(const std::string& text) {
    const std::string t = Trim(text);
    // A range: a position, "_", and its other end or nothing.
    if (const size_t u = t.find('_'); u != std::string::npos)
        return u > 0 && enkeltlage(t.substr(0, u)) && (u + 1 == t.size() || enkeltlage(t.substr(u + 1)));
    return t.empty() || enkeltlage(t);
}

void Form1::koordtolk(int i, double& x) {
    bool saknas = false;
    // An expression that names no support of the beam (such as "99+1")
    // keeps its plain-number value, which never lies beyond the beam. The
    // commands that read a typed position through balklage refuse it.
    if (!tolka(*this, i, x, saknas) && x > slutx) x = slutx;
}

bool Form1::koordkoll(int i, double& x, bool bortomSlut) {
    const std::string typat = inltext(i);
    double y = 0;
    Lage lage = balklage(i, y);
    // The reading cut a range at its "_"; koordtolk reads it again whole.
    inltext(i) = typat;
    lage = kodupplost(lage, y);
    if (lage == Lage::Ingettal || lage == Lage::Saknas || (bortomSlut && lage == Lage::Utanfor && y > slutx)) {
        lagevagran(lage, typat, false);
        return false;
    }
    koordtolk(i, x);
    return true;
}

Lage Form1::balklage(int i, double& x) {
    const std::string typat = inltext(i);
    // A hinge, support or normal-force code is told by its letter, since a
    // typed distance of 999 m or more reads as a number of the same size.
    const std::string first = Left(typat, 1);
    bool kod = false;
    for (const char* k : {"L", "l", "S", "s", "N", "n"}) kod = kod || first == k;
    const int klipp = ejklipp;
    ejklipp = -1;
    bool saknas = false;
    const bool tolkad = tolka(*this, i, x, saknas);
    ejklipp = klipp;
    if (!lageuttryck(typat)) return Lage::Ingettal;
    // A support the beam does not have, or a distance beyond any beam.
    if (!tolkad) return saknas ? Lage::Saknas : Lage::Utanfor;
    return kod ? Lage::Kod : balkdel(x);
}

Lage Form1::ledstodlage(int i, double& x) { return kodupplost(balklage(i, x), x); }

Lage Form1::kodupplost(Lage lage, double& x) {
    // Normal-force codes and ranges stay codes.
    if (lage != Lage::Kod || x < kLedkod || x >= kNormalkod) return lage;
    if (!kodfinns(*this, x)) return Lage::Saknas;
    kodpos(x, x);
    return balkdel(x);
}

Lage Form1::balkdel(double& x) const {
    // Sums of typed distances may miss an end by a rounding error: a
    // micrometre past it is the end.
    constexpr double kTolerans = 1e-6;
    if (!(x <= slutx + kTolerans && x >= vkonsl - kTolerans)) return Lage::Utanfor;
    x = std::clamp(x, vkonsl, slutx);
    return Lage::PaBalken;
}

bool Form1::paBalken(int i, double& x) {
    const std::string typat = inltext(i);
    const Lage lage = balklage(i, x);
    if (lage == Lage::PaBalken) return true;
    lagevagran(lage, typat, false);
    return false;
}

std::string Form1::balklangd() const { return CStr(Round(slutx - vkonsl, 3)); }

std::string Form1::lagetext(Lage lage, const std::string& typat, bool eng) const {
    // A hinge by its letter, or by its code typed as a number in a grid.
    const bool led = isLetter(typat, "L", "l") || (Val(typat) >= kLedkod && Val(typat) < kStodkod);
    switch (lage) {
        case Lage::Ingettal:
            return ingetTalMening(typat, eng);
        case Lage::Kod:
            return eng ? "The position " + typat +
                             " names a hinge, a support or a normal force, which cannot be given here: give a distance."
                       : "Läget " + typat + " är en led, ett stöd eller en normalkraft, som inte kan anges här: ange "
                                            "ett avstånd.";
        case Lage::Saknas:
            return eng ? "The position " + typat + " names a " + (led ? "hinge" : "support") +
                             " that the beam does not have."
                       : "Läget " + typat + " anger " + (led ? "en led" : "ett stöd") + " som balken inte har.";
        default:
            return utanfortext(*this, typat, eng);
    }
}

void Form1::lagevagran(Lage lage, const std::string& typat, bool kvar) {
    // Text that is no position is refused as the value prompts refuse it:
    // nothing of the line is stored.
    if (lage == Lage::Ingettal) {
        ingetTal(typat);
        return;
    }
    const bool eng = engelska != 0;
    std::string mening = lagetext(lage, typat, eng);
    if (eng)
        mening += kvar ? " The positions before it are kept." : " Nothing was changed.";
    else
        mening += kvar ? " Lägena före det står kvar." : " Inget ändrades.";
    MsgBox(mening, mbOKOnly);
}

void Form1::kodpos(double p, double& x) {
    // A code naming no hinge or support of the beam stays a code, beyond
    // the end; normal-force codes stand for themselves.
    x = p;
    if (!kodfinns(*this, p)) return;
    if (p >= kLedkod && p < kStodkod) x = ledpost(0, p - kLedkod - 1);
    if (p >= kStodkod && p < kNormalkod) x = stodx(p - kStodkod - vkons);
}
