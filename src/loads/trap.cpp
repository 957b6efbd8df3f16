// The line-load command: uniform, trapezoidal, piecewise linear,
// triangular and parabolic loads typed on one line.
#include <cmath>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// A position of the form "q a1 a2": a distance from the first support, or
// a support number with "+" or "-" and a distance, which must be a support
// of the beam. Any other text is read as every position is ("e" the end,
// "M" the middle), or refused: a word is not the first support.
Lage traplage(Form1& f, int token, double& x) {
    const std::string t = f.inltext(token);
    long tecken = InStr(2, t, "+");
    if (tecken == 0) tecken = InStr(2, t, "-");
    const std::string stod = tecken > 0 ? Left(t, tecken - 1) : t, d = tecken > 0 ? Mid(t, tecken + 1) : "";
    if (!ettTal(stod) || !(d.empty() || ettTal(d))) return f.balklage(token, x);
    if (tecken == 0) {
        x = f.inltal(token) + f.vkonsl;
    } else {
        const int element = CIntOr(ValOr(stod, HUGE_VAL), 32767) - f.vkons;
        if (element < 0 || element > f.antfack) return Lage::Saknas;
        const double avstand = ValOr(d, HUGE_VAL);
        x = Mid(t, tecken, 1) == "+" ? f.stodx(element) + avstand : f.stodx(element) - avstand;
    }
    return f.balkdel(x);
}

// "p q a1 a2": a parabolic load from a1 to a2, the end when a2 is not
// given or is 0.
bool parabellast(Form1& f) {
    Form1::Lagestopp stopp;
    std::vector<double> a = f.lagenTillStopp(
        2, 3, [&](int i, double& x) { return f.balklage(i, x); }, stopp);
    if (a.size() == 2 && (f.inltext(3).empty() || a[1] == 0)) a[1] = f.slutx;
    return f.lagrTillStopp(a.size() == 2, stopp, [&] { return f.lagrparabel(f.inltal(1), a[0], a[1]); });
}

// Room in the block for every piece that does not add to a stored record:
// a line of pieces is stored whole or not at all.
bool rumfortrap(Form1& f, Lastblock b, const std::vector<trapets>& bitar) {
    int forst = 0, sist = f.ntrap - 1, ledigt = decltype(f.trapl)::hi + 1 - f.ntrap;
    if (b == Lastblock::grupp1) {
        forst = f.ntrapg1 + 1;
        sist = -1;
    } else if (b == Lastblock::grupp2) {
        forst = f.ntrapg2 + 1;
        sist = f.ntrapg1;
    }
    if (b != Lastblock::vanlig) ledigt = f.ntrapg2 - static_cast<int>(decltype(f.trapl)::lo) + 1;
    int nya = 0;
    for (size_t i = 0; i < bitar.size(); ++i) {
        const trapets& p = bitar[i];
        bool finns = false;
        for (int r = forst; r <= sist && !finns; ++r) finns = f.trapl(r).x1 == p.x1 && f.trapl(r).x2 == p.x2;
        for (size_t j = 0; j < i && !finns; ++j) finns = bitar[j].x1 == p.x1 && bitar[j].x2 == p.x2;
        if (!finns) ++nya;
    }
    if (nya <= ledigt) return true;
    f.tabellfull(b == Lastblock::vanlig ? static_cast<int>(decltype(f.trapl)::hi) + 1
                                        : static_cast<int>(-decltype(f.trapl)::lo));
    return false;
}

// The other forms: the pieces of the line in order, stored up to the first
// position that lies outside the beam.
bool trapetslast(Form1& f, int k) {
    std::vector<trapets> bitar;
    Form1::Lagestopp stopp;
    const std::string forst = f.inltext(0);
    auto koord = [&](int i, double& x) { return f.balklage(i, x); };
    if (forst == "t" || forst == "T") {
        std::vector<double> a = f.lagenTillStopp(2, 3, koord, stopp);
        if (a.size() == 2) {
            if (f.inltext(3).empty() || a[1] == 0) a[1] = f.slutx;
            const double q = f.inltal(1), mitt = (a[0] + a[1]) / 2;
            bitar = {{0, q, a[0], mitt}, {q, 0, mitt, a[1]}};
        }
    } else if (k <= 2) {
        bitar = {{f.inltal(0), f.inltal(k - 1), f.vkonsl, f.slutx}};
    } else if (k == 3) {
        const std::vector<double> a = f.lagenTillStopp(
            1, 2, [&](int i, double& x) { return traplage(f, i, x); }, stopp);
        if (a.size() == 2) bitar = {{f.inltal(0), f.inltal(0), a[0], a[1]}};
    } else {
        const int vard = k / 2;
        const std::vector<double> a = f.lagenTillStopp(vard, k - 1, koord, stopp);
        for (size_t i = 0; i + 1 < a.size(); ++i)
            bitar.push_back({f.inltal(i), f.inltal(i + 1), a[i], a[i + 1]});
    }
    // Each piece in order of x; a piece of no length is left out.
    for (trapets& b : bitar) {
        if (b.x1 > b.x2) {
            f.bytdbl(b.x1, b.x2);
            f.bytdbl(b.q1, b.q2);
        }
    }
    std::erase_if(bitar, [](const trapets& b) { return b.x1 == b.x2; });
    const Lastblock block = f.lastblock();
    return f.lagrTillStopp(!bitar.empty(), stopp, [&] {
        if (!rumfortrap(f, block, bitar)) return false;
        for (const trapets& b : bitar) f.lagrtrap(block, b.q1, b.q2, b.x1, b.x2);
        return true;
    });
}

}  // namespace

void Form1::trap_Click() {
    if (direktlastVagras()) return;
    Redigering r;
    r.ord = "trap_Click";
    r.avslut = Avslut::RitningKorning;
    try {
        // redigera reads r again once the loads have changed: a parabolic
        // load is drawn and not calculated, also with automatic calculation on.
        redigera(r, [&] {
            plmlång.setCaption(medd(340));
            const int antal = fraga(293);
            if (antal == 20) return false;
            const int k = antal + 2;
            const std::string forst = inltext(0);
            // The load values: token 1 after the word of a triangular or a
            // parabolic load, else the tokens before the positions.
            const bool parabel = forst == "p" || forst == "P";
            const bool ord = parabel || forst == "t" || forst == "T";
            const int varden = ord || k == 3 ? 1 : k <= 2 ? k : k / 2;
            if (!lastvarden(ord ? 1 : 0, (ord ? 1 : 0) + varden - 1)) return false;
            if (!ord && k > 3 && k % 2 != 0) {
                MsgBox(engelska != 0 ? "Give as many values as positions." : "Ange lika många värden som lägen.");
                return false;
            }
            if (parabel) r.avslut = Avslut::Ritning;
            return parabel ? parabellast(*this) : trapetslast(*this, k);
        });
    } catch (const Fault&) {
        MsgBox("error in trap");
    }
}
