// The point-moment command and the words it takes on the same line.
#include <algorithm>
#include <vector>

#include "shell/form1.h"

using namespace rt;

void Form1::pmom_Click() {
    bool sprick = false;
    redigera({.ord = "pmom_Click", .avslut = Avslut::KorningEllerBild}, [&] {
        const int antal = fraga(290);
        const std::string ord = inltext(0);
        // "sprick" changes no load: it shows the loading stages, without a
        // redraw.
        sprick = ord == "sprick";
        if (sprick) return false;
        if (momentord(ord)) return true;
        // A cancel stores nothing and leaves the picture as it is.
        if (antal == 20) return false;
        if (!lastvarden(0, 0)) return false;
        Lagestopp stopp;
        const std::vector<double> lagen =
            lagenTillStopp(1, antal + 1, [&](int i, double& x) { return momentlage(i, x); }, stopp);
        return lagrTillStopp(!lagen.empty(), stopp, [&] { return lagrpmomer(lastblock(), inltal(0), lagen); });
    });
    if (!sprick) return;
    lastskede = lastskede != 0 ? 0 : -1;
    plmbruk.setChecked(lastskede != 0);
    styvplott.setChecked(lastskede != 0);
}

bool Form1::momentord(const std::string& ord) {
    if (ord == "t") {
        exempelserie();
    } else if (ord == "max" || ord == "MAX") {
        mskalmax = inltal(1);
        mskalmin = inltal(2);
        momlas = -1;
        // The points of the beam, also before its first calculation.
        for (int i = std::max(CIntOr(forstapkt, 0), 0); i <= std::min(sistapkt, antdel); ++i) momref(i) = moment(i);
    } else if (ord == "perm") {
        permval = -1;
    } else if (ord == "ejmax") {
        momlas = 0;
    } else {
        return false;
    }
    return true;
}

Lage Form1::momentlage(int token, double& x) {
    const Lage lage = balklage(token, x);
    if (lage == Lage::Kod || x > slutx) return lage;
    // Left of a left cantilever's tip is at it, as close to it is.
    if (vkonsl != 0 && x < vkonsl + steg / 2) x = vkonsl + steg / 2;
    if (hkonsl != 0 && x > slutx - steg) x = slutx - steg;
    return balkdel(x);
}

void Form1::exempelserie() {
    exempelkor = -1;
    ny_Click();
    for (int k = 1; k <= 20; ++k) {
        // Each example is read into a reset model, its load grids empty.
        filnamn = "c:\\dudidor\\veltrum\\exempel\\ex" + std::to_string(k) + ".vtb";
        lasfil = -1;
        int tangent = 0;
        Text3_KeyPress(tangent);
        run_Click();
        preint_Click();
    }
    exempelkor = 0;
}
