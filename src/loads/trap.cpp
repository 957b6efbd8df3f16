// The line-load command: uniform, trapezoidal, piecewise linear,
// triangular and parabolic loads typed on one line.
#include <array>

#include "shell/form1.h"

using namespace rt;

// A position of the form "q a1 a2": a distance from the first support, or
// a support number with "+" or "-" and a distance; a word is the first support.
double Form1::traplage(int token) {
    const std::string t = inltext(token);
    long tecken = InStr(2, t, "+");
    if (tecken == 0) tecken = InStr(2, t, "-");
    if (tecken == 0) return inltal(token) + vkonsl;
    const double stod = stodx(CInt(Val(Left(t, tecken - 1))) - vkons);
    const double d = Val(Mid(t, tecken + 1));
    return Mid(t, tecken, 1) == "+" ? stod + d : stod - d;
}

void Form1::trap_Click() {
    try {
        sistakom = "trap";
        undokopia();
        sistakom = "trap_Click";
        int antal = 0;
        std::string fraga = medd(293), svar;
        inmat(inltext, antal, fraga, svar);
        // A cancel leaves the results of the model, which did not change.
        if (antal == 20) return;
        resgiltig = 0;
        plmlång.setCaption(medd(340));
        const int k = antal + 2;
        const std::string forst = inltext(0);
        double noll = 0;
        // The load values: token 1 after the word of a triangular or a
        // parabolic load, else the tokens before the positions.
        const bool ord = forst == "p" || forst == "P" || forst == "t" || forst == "T";
        const int varden = ord || k == 3 ? 1 : k <= 2 ? k : k / 2;
        if (!lastvarden(ord ? 1 : 0, (ord ? 1 : 0) + varden - 1)) return;

        if (forst == "p" || forst == "P") {
            const double a1 = position(2);
            double a2 = position(3);
            if (inltext(3).empty() || a2 == 0) a2 = slutx;
            if (!lagrparabel(inltal(1), a1, a2)) return;
            forbered(noll);
            ritindata(0, 0);
            return;
        }

        std::array<trapets, 10> bitar{};
        int n = 0;
        if (forst == "t" || forst == "T") {
            const double q = inltal(1), x1 = position(2);
            double x2 = position(3);
            if (inltext(3).empty() || x2 == 0) x2 = slutx;
            const double mitt = (x1 + x2) / 2;
            bitar[n++] = {0, q, x1, mitt};
            bitar[n++] = {q, 0, mitt, x2};
        } else if (k == 1) {
            bitar[n++] = {inltal(0), inltal(0), vkonsl, slutx};
        } else if (k == 2) {
            bitar[n++] = {inltal(0), inltal(1), vkonsl, slutx};
        } else if (k == 3) {
            bitar[n++] = {inltal(0), inltal(0), traplage(1), traplage(2)};
        } else if (k % 2 == 0 && k / 2 <= 10) {
            const int vard = k / 2;
            for (int f = 0; f < vard - 1; ++f)
                bitar[n++] = {inltal(f), inltal(f + 1), position(vard + f), position(vard + f + 1)};
        } else {
            MsgBox(engelska != 0 ? "Give as many values as positions." : "Ange lika många värden som lägen.");
            return;
        }

        // Each piece in order of x, cut at the beam end.
        for (int i = 0; i < n; ++i) {
            trapets& b = bitar[static_cast<size_t>(i)];
            if (b.x1 > b.x2) {
                bytdbl(b.x1, b.x2);
                bytdbl(b.q1, b.q2);
            }
            if (b.x2 > slutx) b.x2 = slutx;
        }
        const Lastblock block = lastblock();
        if (!rumfortrap(block, bitar.data(), n)) return;
        for (int i = 0; i < n; ++i) {
            const trapets& b = bitar[static_cast<size_t>(i)];
            if (b.x1 == b.x2) continue;
            lagrtrap(block, b.q1, b.q2, b.x1, b.x2);
            forbered(noll);
            ritindata(0, 0);
        }
        if (autokor != 0) run_Click();
    } catch (const Fault&) {
        MsgBox("error in trap");
    }
}

// Room in the block for every piece that does not add to a stored record:
// a line of pieces is stored whole or not at all.
bool Form1::rumfortrap(Lastblock b, const trapets* bitar, int n) {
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
    for (int i = 0; i < n; ++i) {
        const trapets& p = bitar[i];
        if (p.x1 == p.x2) continue;
        bool finns = false;
        for (int r = forst; r <= sist && !finns; ++r) finns = trapl(r).x1 == p.x1 && trapl(r).x2 == p.x2;
        for (int j = 0; j < i && !finns; ++j) finns = bitar[j].x1 == p.x1 && bitar[j].x2 == p.x2;
        if (!finns) ++nya;
    }
    if (nya <= ledigt) return true;
    tabellfull(b == Lastblock::vanlig ? static_cast<int>(decltype(trapl)::hi) + 1
                                      : static_cast<int>(-decltype(trapl)::lo));
    return false;
}
