// Solid sections given by width and height: timber (rectangular or round)
// and concrete (beam, slab strip, column), and their self weight.
#include "shell/form1.h"

using namespace rt;

namespace {

std::string mm(double v) { return Trim(Str(v)); }

// The concrete panel of a column.
void pelarpanel(Form1& f) {
    for (ui::Control* c : {static_cast<ui::Control*>(&f.Label32), static_cast<ui::Control*>(&f.Label17),
                           static_cast<ui::Control*>(&f.Label50), static_cast<ui::Control*>(&f.Check2),
                           static_cast<ui::Control*>(&f.Check1), static_cast<ui::Control*>(&f.Combo32),
                           static_cast<ui::Control*>(&f.Combo9), static_cast<ui::Control*>(&f.Combo3)})
        c->setVisible(false);
    f.Label10.setCaption(f.medd(264));
    f.Label11.setCaption(f.medd(265));
}

}  // namespace

void Form1::rektangel(Snitt& s) {
    const int r = s.rad;
    if (profkod == 24) {
        valdkod = 24;
        btgmaterial = -1;
        travald = 0;
        btgval = -1;
    } else {
        valdkod = 6;
        travald = -1;
        uppstyv.setVisible(false);
        if (pkmod != 0) {
            trapk = -1;
            traä.setVisible(true);
        }
    }
    const double c1 = styvtab(r, 1), c3 = styvtab(r, 3), c4 = styvtab(r, 4);
    s.b = styvtab(r, 2);
    s.b2 = c1 <= 10000 ? c1 : s.b;
    const double h1 = c3;
    const double h2 = c4 <= 0 ? h1 : c4;
    if (!(s.b == 1 && s.b2 == 1)) btgbjalke = -1;
    // Round or not is told by this row's width alone.
    rundsnitt = 0;

    // The material line, once in a load assembly.
    if (profkod == 6 && trarad == 0) {
        restrad(Combo22.text() == "LVL (Kerto)" ? std::string("LVL") : medd(328) + Combo22.text());
        trarad = -1;
    }
    if (profkod == 24 && btgrad == 0) {
        restrad(btgbjalke2 != 0 ? medd(297) : medd(298));
        btgrad = -1;
    }
    // Width and height lines.
    if (s.b != 1 || s.b2 != s.b || btgbjalke2 != 0) {
        if (s.b > 0) {
            restrad(" b=" + mm(1000 * s.b));
        } else if (s.b == 0) {
            restrad(medd(367));
            rundsnitt = -1;
        } else {
            // A negative width is refused at input; a stored one leaves the
            // segment unevaluated.
            vagra("Försök igen från början!", "Try again from start!");
            s.namn.clear();
            return;
        }
    }
    if (s.b2 != s.b) restrad(medd(9) + " " + mm(1000 * s.b2));
    step([&] { restrad((rundsnitt != 0 ? " d=" : " h=") + mm(CInt(avrfaktor * 10 * h1)) + " "); });
    btgbjalke2 = c4 == -1 ? -1 : 0;
    if (btgbjalke2 != 0) pelarpanel(*this);
    if (c4 != c3 && c4 > 0) step([&] { restrad(medd(7) + mm(CInt(avrfaktor * 10 * h2)) + " "); });
    s.namn = " h";
    if (btgkorttid != 0) {
        double kort = -1;
        tradim(kort);
    }

    // Width and height along the segment, varying linearly between its ends.
    int i0 = 0, i1 = -1;
    if (snittpunkter(s, i0, i1)) {
        const double p0 = s.x0 / steg, p1 = s.x1 / steg;
        for (int i = i0; i <= i1; ++i) {
            const double p = (i - p0) / (p1 - p0);
            step([&] { styvpkt(i) = s.b2 == s.b ? s.b : Finite(s.b + (s.b2 - s.b) * p); });
            step([&] { hojdpkt(i) = h2 == h1 ? h1 : Finite(h1 + (h2 - h1) * p); });
        }
    }
    // A row without width takes the widths of the row before.
    if (c1 == 0 && r > 0) {
        styvtab(r, 1) = styvtab(r - 1, 1);
        styvtab(r, 2) = styvtab(r - 1, 2);
        step([&] { profkod = CInt(styvtab(r - 1, 0)); });
        s.b = styvtab(r, 2);
    }
}

void Form1::rektangelvikt(Snitt& s) {
    if (s.b != 0) sistabredd = s.b;
    else s.b = sistabredd;
    if (s.namn != " h") return;
    int i0 = 0, i1 = -1;
    if (!snittpunkter(s, i0, i1)) return;
    for (int i = i0; i <= i1; ++i) {
        const double h = hojdpkt(i);
        viktpkt(i) = rundsnitt != 0 ? valdkod * h * h * 0.78 * steg : valdkod * styvpkt(i) * h * steg;
    }
    // The cellular-plastic bodies of a prestressed slab element lighten
    // three stretches of each span.
    const double p0 = s.x0 / steg, p1 = s.x1 / steg;
    for (int k = 1; k <= antfack; ++k) {
        if (cellfack(k) == 0) continue;
        step([&] {
            const double a = stodx(k - 1), l = stodx(k) - a;
            const double tunnare = 15.9 * cellfack(k) * steg;
            const double fran[3] = {a + 0.5, a + l / 3 + 0.4, a + 0.7 * l};
            const double till[3] = {a + l / 3, a + 0.7 * l - 0.4, stodx(k) - 0.5};
            for (int d = 0; d < 3; ++d) {
                for (int i = CInt(fran[d] / steg); i <= CInt(till[d] / steg); ++i)
                    if (p0 < i && i < p1) viktpkt(i) = viktpkt(i) - tunnare;
            }
        });
    }
}
