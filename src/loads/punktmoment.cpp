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
        std::vector<double> lagen;
        for (int i = 1; i <= antal + 1; ++i) lagen.push_back(momentlage(i));
        return lagenPaBalken(lagen) && lagrpmomer(lastblock(), inltal(0), lagen);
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

double Form1::momentlage(int token) {
    double x = position(token);
    if (x > slutx) return x;
    if (vkonsl != 0 && x < vkonsl + steg / 2) x = vkonsl + steg / 2;
    if (hkonsl != 0 && x > slutx - steg) x = slutx - steg;
    return x;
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
