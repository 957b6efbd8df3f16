// The concrete lines of the result screen: the column's utilisation in
// buckling, bending and long-term load, and the automatic search of the
// strand spacing of a prestressed slab for a deflection limit.
#include <algorithm>

#include "shell/form1.h"

using namespace rt;

// The column line once per calculation: the service check runs again on
// the moments per metre of width, then the buckling, bending and long-term
// utilisations, for a case that is a design load.
void Form1::betongpelarrad() {
    if (btgbjalke2 == 0 || resgiltig != 0 || !dimensioneringsfall()) return;
    for (int i = 0; i <= antdel; ++i) step([&] { sprmom(i) = Div(sprmom(i), styvpkt(i)); });
    double ett = 1;
    btgbruk(ett);
    for (int i = 0; i <= antdel; ++i) sprmom(i) *= styvpkt(i);
    const bool over = faltsum > 1 || resvarde2 > 1 || langutn > 1;
    if (resvarde2 > 1.005) {
        restrad(medd(52));
        dimandr = -1;
    }
    std::string rad;
    if (ejutn == 0) rad = medd(53) + medd(299) + Str(CInt(100 * resvarde2)) + "%";
    if (resvarde2 < 1.005 && ejbojutn == 0) rad += medd(300) + Str(CInt(100 * faltsum)) + "%";
    if (resvarde2 < 1.005) rad += medd(316) + Str(CInt(100 * langutn)) + "%";
    restrad(rad);
    if (over) {
        restrad(medd(52));
        dimandr = -1;
    }
}

// One step of the search of the strand spacing, for the largest deflection
// y against the limit: moves the position in the size table and says
// whether a calculation with the new entry follows. The position stays
// inside the table: beyond an end the series stops at that end.
bool Form1::spannsteg(double y, double grans) {
    const int fore = iterpos;
    if (itersteg1 == 0) {
        itersteg1 = -1;
        while (iterpos < 50 && storlekstab(iterpos) < Val(Combo12.text())) ++iterpos;
        if (y > grans) {
            iterpos -= 8;
            iterner = -1;
        } else {
            iterpos += 8;
            iterupp = -1;
        }
    } else if (itersteg2 == 0) {
        if (y > grans) {
            iterpos -= iterner != 0 ? 8 : 4;
            if (iterner == 0) itersteg2 = -1;
        } else {
            iterpos += iterupp != 0 ? 8 : 4;
            if (iterupp == 0) itersteg2 = -1;
        }
    } else if (itersteg3 == 0) {
        iterpos += y < grans ? 2 : -2;
        itersteg3 = -1;
    } else if (itersteg4 == 0) {
        iterpos += y > grans ? -1 : 1;
        ejhistspar = 0;
        itersteg4 = -1;
    } else if (y > grans) {
        --iterpos;
    }
    const bool inom = iterpos >= 0 && iterpos <= 50;
    iterpos = std::clamp(iterpos, 0, 50);
    if (inom && iterpos == fore) return false;
    Combo12.setText(Str(storlekstab(iterpos)));
    lasbetongpanel();
    if (!inom) ejhistspar = 0;
    return inom;
}

// The search runs from the result screen of a prestressed slab with a
// deflection limit: each step's calculation ends in the next result screen.
// Only a slab: prestressing is chosen already, and a beam (btgbjalke) or a
// T-section (btgsnitt) switches the search off, because there the panel's
// strand box holds a number of strands, not the spacing in mm that the size
// table steps through. Prestressing itself cannot be the flag that switches
// it off, as prestressing is what the search needs.
void Form1::spanniteration() {
    if (resgiltig == 0 && spannval != 0 && !Combo28.text().empty() && btgsnitt == 0 && btgbjalke == 0) {
        ejhistspar = -1;
        double y = 0;
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) y = std::max(y, nedbmax(i));
        if (spannsteg(y, Val(Combo28.text()) / 1000)) run_Click();
    }
    itersteg1 = itersteg2 = itersteg3 = itersteg4 = 0;
    iterpos = 0;
    iterupp = 0;
    iterner = 0;
}

// The service state once more for the value rows of a load-grid run, on
// the moments per metre of width of a beam. The check takes moments per
// metre for every section but the T-section, as the run's cracking passes
// do: a slab's width is 1 m, so only a beam's moments are divided, with or
// without prestressing. A plain beam left undivided would get the crack
// widths of its whole moment spread over one metre (too small), and a
// prestressed T-section divided those of its moment per metre of web.
void Form1::btgradbruk() {
    btgomkor = -1;
    if (btgbjalke != 0)
        for (int i = 0; i <= antdel; ++i) step([&] { sprmom(i) = Div(sprmom(i), styvpkt(i)); });
    double ett = 1;
    btgbruk(ett);
    if (btgbjalke != 0)
        for (int i = 0; i <= antdel; ++i) sprmom(i) *= styvpkt(i);
    btgomkor = 0;
}

// The crack widths under the reinforcement rows: at the supports and, on
// the same line, in the spans; none for a concrete section in
// travelling-load mode.
void Form1::sprickrad(Canvas& d, int device) {
    if (antstyv <= 0 || sprtextflagga == 0 || (btgmaterial != 0 && akande != 0)) return;
    radetikett(d, "w", "k");
    if (btgbjalke2 != 0 || btgres != 0) return;
    textlage = -1;
    for (int i = 0; i <= antfack; ++i) radtxt(i) = sprviddstod(i);
    if (vkonsl != 0) radtxt(0) = "";
    if (hkonsl != 0) radtxt(antfack) = "";
    skrivrad(0, device);
    for (int i = 1; i <= antfack; ++i) radtxt(i) = sprviddfack(i);
    skrivrad(1, device);
    textlage = 0;
}
