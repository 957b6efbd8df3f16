// The data text of the input picture: warnings, result lines, the load
// legend, support texts, query rows and options, written from the upper left
// corner; and the detailed block of the stability checks.
#include "drawing/penna.h"
#include "shell/form1.h"

using namespace rt;

namespace {

void rod(Canvas& c, const std::string& text) {
    c.foreColor = paletteColor(12);
    c.print(text, false);
    c.foreColor = paletteColor(0);
}

}  // namespace

// The name of the travelling loads, written in the running text of the
// picture and of the input page: the loads stand from the left end of the
// beam, where a name beside them would cover their arrows and values.
std::string Form1::akandeNamn() { return " " + medd(201) + " " + medd(202); }

void Form1::ritdatatext(Canvas& c) {
    c.currentY = 30;
    c.currentX = 0;
    c.fontSize = 9;
    c.fontBold = true;
    auto radbyte = [&] { c.endLine(); };
    // A line ends after the item that passes 525; an item that would run
    // past the right edge starts a line of its own, unless the item before
    // holds it on its line.
    auto lista = [&](auto& texter, int antal, auto utanRadbyte) {
        bool halls = false;
        for (int i = 0; i < antal; ++i)
            step([&] {
                const std::string& t = texter(i);
                if (!halls && c.currentX > 0 && c.currentX + c.textWidth(t) > c.scaleLeft() + c.scaleWidth())
                    radbyte();
                c.print(t, false);
                halls = utanRadbyte(t);
                if (c.currentX > 525 && !halls) radbyte();
            });
    };
    auto alltid = [](const std::string&) { return false; };

    if (normnamn != "BKR" && normnamn != "BBK") rod(c, normnamn);
    double m = 0;
    step([&] { m = viktpkt(antdel / 2.0); });
    if (m > 0 && antstyv > 0) {
        if (egentyngd == 0 && negegen == 0) rod(c, medd(177));
        else if (negegen != 0) rod(c, medd(32));
    }
    if (granslastGaller()) rod(c, medd(325));
    if (ulprofil != 0 && stangprof == 0) rod(c, medd(213));
    lista(restext, antrestext, alltid);
    if (djupbtg != 0) c.print(medd(382));
    if (cellplast != 0) {
        c.print(medd(33), false);
        for (int i = 1; i <= 9; ++i)
            if (plattfack(i) != 0) c.print(PrintStr(i + vkons), false);
    }
    if (cellplt != 0) {
        c.print(" Cellplast t=", false);
        c.print(PrintStr(cellplt * 1000), false);
        c.print(" i fält", false);
        for (int i = 1; i <= 9; ++i)
            if (cellfack(i) != 0) c.print(PrintStr(i + vkons), false);
    }
    if (rostfritt != 0) c.print(emodalu == kEmodAluminium ? " Aluminium" : " Rostfritt E=" + CStr(emodalu) + " kN/m2");
    if (trpflagga != 0) {
        c.endLine();
        c.print(medd(16), false);
        c.print(PrintStr(sakklass), false);
        if (bredned != 0) c.print(medd(188), false);
        else if (trpsmal != 0) c.print(medd(29), false);
    }
    lista(lasttext, nlasttext, [](const std::string& t) { return t == " q= "; });
    lista(stodtext, antstodtext, alltid);
    lista(datarader, antdata, alltid);
    if (euler.checked()) {
        c.print(" Euler II=" + eulerkvot, false);
        if (stalsegm != 0 && vkrflagga != -1) c.print(medd(215), false);
    }
    if (forkvisa != 0) {
        std::string v = Str(forkortning * 1000);
        tekfmt(v);
        c.print(medd(btgval != 0 ? 100 : 166) + Trim(v) + "mm");
    }
    if (!luttext.empty() || !luttext2.empty()) {
        c.print(luttext, false);
        c.print(luttext2);
    }
    if (nplastg1 < -1) rod(c, akandeNamn());
    c.endLine();
}

// The values of the lateral-torsional and buckling checks and the lines of
// the direct member check, while the detailed print or that check is on.
void Form1::ritdetaljer(Canvas& c) {
    if (detaljutskr == 0 && direkt == 0) return;
    c.fontBold = false;
    const int n = btgalt != 0 ? 2 : 12;
    auto bryt = [&](bool villkor) {
        if (villkor) c.endLine();
    };
    if (antvipptext > 0) {
        if (btgalt == 0 && hattval == 0) c.print(medd(258));
        step([&] {
            const int rader = CInt(antvipptext / static_cast<double>(n + 1) - 1);
            for (int j = 0; j <= rader; ++j) {
                for (int k = 0; k <= n; ++k)
                    step([&] {
                        c.print(vipptext(j * (n + 1) + k), false);
                        bryt(c.currentX > 575);
                    });
                c.endLine();
            }
        });
    }
    const Lastfall laster = visadeLaster();
    if ((laster.normkr1 > 0 || laster.normkr2 > 0) && antstalrad > 0) {
        c.print(medd(257));
        for (int i = 0; i < antstalrad; ++i)
            step([&] {
                c.print(stalrad(i), false);
                bryt(c.currentX > 575 || i == 11);
            });
        c.endLine();
    }
    if (direkt != 0 && stalsegm != 0) {
        c.currentY = 300;
        for (int i = 0; i < antekvrad; ++i) step([&] { c.print(ekvrad(i)); });
    }
    c.fontBold = true;
}
