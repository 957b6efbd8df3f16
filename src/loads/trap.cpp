// The line-load command: uniform, trapezoidal, piecewise linear,
// triangular and parabolic loads typed on one line.
#include <vector>

#include "shell/form1.h"

using namespace rt;

// A position of the form "q a1 a2": a distance from the first support, or
// a support number with "+" or "-" and a distance; a word is the first support.
Lage Form1::traplage(int token, double& x) {
    const std::string t = inltext(token);
    long tecken = InStr(2, t, "+");
    if (tecken == 0) tecken = InStr(2, t, "-");
    if (tecken == 0) {
        x = inltal(token) + vkonsl;
    } else {
        const double stod = stodx(CInt(Val(Left(t, tecken - 1))) - vkons);
        const double d = Val(Mid(t, tecken + 1));
        x = Mid(t, tecken, 1) == "+" ? stod + d : stod - d;
    }
    return balkdel(x);
}

void Form1::trap_Click() {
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
            return parabel ? parabellast() : trapetslast(k);
        });
    } catch (const Fault&) {
        MsgBox("error in trap");
    }
}

// "p q a1 a2": a parabolic load from a1 to a2, the end when a2 is not
// given or is 0.
bool Form1::parabellast() {
    Lagestopp stopp;
    std::vector<double> a = lagenTillStopp(2, 3, [&](int i, double& x) { return balklage(i, x); }, stopp);
    if (a.size() == 2 && (inltext(3).empty() || a[1] == 0)) a[1] = slutx;
    return lagrTillStopp(a.size() == 2, stopp, [&] { return lagrparabel(inltal(1), a[0], a[1]); });
}

// The other forms: the pieces of the line in order, stored up to the first
// position that lies outside the beam.
bool Form1::trapetslast(int k) {
    std::vector<trapets> bitar;
    Lagestopp stopp;
    const std::string forst = inltext(0);
    auto koord = [&](int i, double& x) { return balklage(i, x); };
    if (forst == "t" || forst == "T") {
        std::vector<double> a = lagenTillStopp(2, 3, koord, stopp);
        if (a.size() == 2) {
            if (inltext(3).empty() || a[1] == 0) a[1] = slutx;
            const double q = inltal(1), mitt = (a[0] + a[1]) / 2;
            bitar = {{0, q, a[0], mitt}, {q, 0, mitt, a[1]}};
        }
    } else if (k <= 2) {
        bitar = {{inltal(0), inltal(k - 1), vkonsl, slutx}};
    } else if (k == 3) {
        const std::vector<double> a = lagenTillStopp(1, 2, [&](int i, double& x) { return traplage(i, x); }, stopp);
        if (a.size() == 2) bitar = {{inltal(0), inltal(0), a[0], a[1]}};
    } else {
        const int vard = k / 2;
        const std::vector<double> a = lagenTillStopp(vard, k - 1, koord, stopp);
        for (size_t f = 0; f + 1 < a.size(); ++f) bitar.push_back({inltal(f), inltal(f + 1), a[f], a[f + 1]});
    }
    // Each piece in order of x; a piece of no length is left out.
    for (trapets& b : bitar) {
        if (b.x1 > b.x2) {
            bytdbl(b.x1, b.x2);
            bytdbl(b.q1, b.q2);
        }
    }
    std::erase_if(bitar, [](const trapets& b) { return b.x1 == b.x2; });
    const Lastblock block = lastblock();
    return lagrTillStopp(!bitar.empty(), stopp, [&] {
        if (!rumfortrap(block, bitar)) return false;
        for (const trapets& b : bitar) lagrtrap(block, b.q1, b.q2, b.x1, b.x2);
        return true;
    });
}

// Room in the block for every piece that does not add to a stored record:
// a line of pieces is stored whole or not at all.
bool Form1::rumfortrap(Lastblock b, const std::vector<trapets>& bitar) {
    int forst = 0, sist = ntrap - 1, ledigt = decltype(trapl)::hi + 1 - ntrap;
    if (b == Lastblock::grupp1) {
        forst = ntrapg1 + 1;
        sist = -1;
    } else if (b == Lastblock::grupp2) {
        forst = ntrapg2 + 1;
        sist = ntrapg1;
    }
    if (b != Lastblock::vanlig) ledigt = ntrapg2 - static_cast<int>(decltype(trapl)::lo) + 1;
    int nya = 0;
    for (size_t i = 0; i < bitar.size(); ++i) {
        const trapets& p = bitar[i];
        bool finns = false;
        for (int r = forst; r <= sist && !finns; ++r) finns = trapl(r).x1 == p.x1 && trapl(r).x2 == p.x2;
        for (size_t j = 0; j < i && !finns; ++j) finns = bitar[j].x1 == p.x1 && bitar[j].x2 == p.x2;
        if (!finns) ++nya;
    }
    if (nya <= ledigt) return true;
    tabellfull(b == Lastblock::vanlig ? static_cast<int>(decltype(trapl)::hi) + 1
                                      : static_cast<int>(-decltype(trapl)::lo));
    return false;
}
