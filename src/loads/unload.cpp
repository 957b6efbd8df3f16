// The unloading commands: all loads, the direct line loads, the direct
// point loads. Each leaves an undo copy first.
#include "shell/form1.h"

using namespace rt;

namespace {

// The per-point load results of the last assembly cleared.
void lastresultatnoll(Form1& f) {
    for (int i = 0; i <= f.antdel; ++i) f.krokn(i) = 0;
}

// The per-point and per-support results of the last assembly go with the
// loads.
void avlastaresultat(Form1& f) {
    for (int k = 0; k <= f.antfack; ++k) f.inspmom(k) = 0;
    lastresultatnoll(f);
}

// True while the beam carries a load, a load grid or a travelling group
// that "&Alla laster" removes.
bool harlaster(const Form1& f) {
    const bool direkta = f.ntrap > 0 || f.npara > 0 || f.nplast > 0 || f.npmom > 0 || f.nkrok > 0;
    const bool grupper = f.ntrapg1 != -1 || f.ntrapg2 != -1 || f.nplastg1 != -1 || f.nplastg2 != -1 ||
                         f.pm1grp != -1 || f.pl2grp != -1 || f.akande != 0;
    const bool grids = f.nrader1 > 0 || f.nrader2 > 0 || f.nrader5 > 0 || f.Grid1.visible() || f.Grid2.visible() ||
                       (f.pkmod != 0 && f.lastlage != -1);
    return direkta || grupper || grids || f.normkr1 != 0 || f.normkr2 != 0;
}

// The point loads' table cleared, row nplast too while the table has it.
void punktlastnoll(Form1& f) {
    // Row nplast is cleared too, while the table has it.
    for (int r = 0; r <= std::min(f.nplast, static_cast<int>(f.plastl.hi1)); ++r) f.plastl(r, 1) = 0;
}

}  // namespace

// Avlasta › Linjelaster and P-laster: a beam without such loads is left as
// it was, its results still valid.
void Form1::avtrap_Click() {
    Redigering r;
    r.avslut = Avslut::Ritning;
    redigera(r, [&] {
        const bool fanns = ntrap > 0 || npara > 0 || ntrapg1 != -1 || ntrapg2 != -1;
        ntrapg1 = -1;
        ntrapg2 = -1;
        ntrap = 0;
        npara = 0;
        avlastaresultat(*this);
        return fanns;
    });
}

void Form1::avp_Click() {
    Redigering r;
    r.avslut = Avslut::Ritning;
    redigera(r, [&] {
        const bool fanns = nplast > 0 || nplastg1 != -1 || nplastg2 != -1;
        punktlastnoll(*this);
        nplast = 0;
        nplastg1 = -1;
        nplastg2 = -1;
        avlastaresultat(*this);
        return fanns;
    });
}

void Form1::avall_Click() { avlastaallt(false); }

void Form1::avlastaallt(bool alltid) {
    Redigering red;
    // "Behåller sprickor" keeps the section values of the last assembly.
    red.avslut = sprickor.checked() ? Avslut::Bild : Avslut::Ritning;
    redigera(red, [&] {
        const bool fanns = alltid || harlaster(*this);
        akandeAv();
        punktlastnoll(*this);
        npmom = 0;
        ntrap = 0;
        nplast = 0;
        pm1grp = -1;
        nplastg1 = -1;
        ntrapg1 = -1;
        npara = 0;
        pl2grp = -1;
        nplastg2 = -1;
        ntrapg2 = -1;
        for (ui::MenuItem* m : {&plast, &trap, &plastflytt, &normalkr, &krok}) m->setVisible(true);
        // While the section keeps the grids as the source of loads, the
        // direct loads stay out of reach.
        if (lastlage != -1) gridlasterAv();
        if (lastlage == -1 && pkmod != 0)
            for (ui::MenuItem* m : {&plast, &trap, &plastflytt, &normalkr}) m->setVisible(false);
        nkrok = 0;
        Grid1.setVisible(false);
        normalkr.setVisible(true);
        Grid2.setVisible(false);
        // The case built last goes with the loads; a tendon's own records,
        // which its next confirmation renews, stay.
        Lastfall& fallet = lastfallet;
        fallet.ntrap = fallet.ntrapp = fallet.nplast = fallet.npmom = fallet.antpl2 = fallet.antbenl = 0;
        fallet.nmarkor = fallet.ntrapls = 0;
        fallet.normkr1 = fallet.normkr2 = 0;
        for (const auto& [grid, rows] : {std::pair<ui::Grid*, int>{&Grid1, nrader1}, {&Grid2, nrader2}})
            for (int r = 1; r <= std::min(rows, grid->rows() - 1); ++r)
                for (int c = 0; c <= 11; ++c) grid->setCell(r, c, "");
        for (int c = 0; c <= 8; ++c) {
            pmoml(c, 0) = 0;
            pmoml(c, 1) = 0;
            for (int r = 1; r <= Grid5.rows() - 1; ++r) Grid5.setCell(r, c, "");
        }
        nrader1 = -1;
        nrader2 = -1;
        nrader5 = -1;
        avlastaresultat(*this);
        normkr1 = 0;
        normkr2 = 0;
        nkaktiv = 0;
        return fanns;
    });
}
