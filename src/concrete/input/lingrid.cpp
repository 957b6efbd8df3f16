// The tendon grid: the tendon's stations, levels and strand counts shown
// for editing, and read back by the concrete panel's confirmation.
#include <cmath>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// Where the distance of tendon point j in the grid is measured from: the
// first three points from the left end of the beam, the four around each
// interior support from that support (two before it, two after it), the
// last three back from the end of the beam.
struct Referens {
    double x;
    int riktning;  // +1: the point lies the distance after x, -1 before it
};

Referens referens(const Form1& f, int j) {
    const int n = f.sistaLinpunkt();
    if (j < 3) return {f.vkonsl, 1};
    if (j > n - 3) return {f.slutx, -1};
    const int stod = -f.vkons + 1 + (j - 3) / 4;
    return {f.stodx(stod), (j - 3) % 4 < 2 ? -1 : 1};
}

// Text of a grid cell; a cell the grid does not have reads as empty.
std::string cell(const ui::Grid& g, int r, int c) { return c < g.cols() && r < g.rows() ? g.cell(r, c) : ""; }

}  // namespace

void Form1::gridBredd(ui::Grid& g, double bredd) {
    if (bredd > 634) {
        g.setWidth(634);
        g.setHeight(69);
    } else {
        g.setWidth(bredd);
    }
}

bool Form1::spannLinprofil() {
    if (linvald == 0) return true;
    const int n = sistaLinpunkt();
    // A cell holds a number read whole or nothing: "0.3x" was a level of
    // 0.3 m, a word a blank one. Refused naming the row and the point, the
    // cell current to be put right.
    for (int j = 0; j <= n; ++j)
        for (int r = 0; r <= 2; ++r) {
            const std::string typat = Trim(cell(Grid4, r, j + 1));
            if (typat.empty() || ettTal(typat)) continue;
            const std::string rad = "\"" + Grid4.cell(r, 0) + "\"";
            MsgBox(engelska != 0 ? "Row " + rad + ", point " + CStr(j + 1) + " of the tendon grid: " +
                                       ingetTalMening(typat, true)
                                 : "Rad " + rad + ", punkt " + CStr(j + 1) + " i linjetabellen: " +
                                       ingetTalMening(typat, false));
            step([&] {
                Grid4.setVisible(true);
                Grid4.setRow(r);
                Grid4.setCol(j + 1);
            });
            return false;
        }
    // A blank level (empty or 0) lies on the straight line between its
    // typed neighbours, so both end levels must be typed.
    std::vector<double> niva(n + 1);
    for (int j = 0; j <= n; ++j) niva[j] = Val(cell(Grid4, 1, j + 1));
    if (niva[0] == 0 || niva[n] == 0) {
        MsgBox(engelska != 0 ? "Give the tendon level at the first and the last point of the tendon grid."
                             : "Ange linläge i första och sista punkten i linjetabellen.");
        return false;
    }
    for (int j = 0; j <= n; ++j) {
        const Referens r = referens(*this, j);
        linpos(j) = r.x + r.riktning * Val(cell(Grid4, 0, j + 1));
        linkoord(j) = niva[j];
        lintal(j + 1) = Val(cell(Grid4, 2, j + 1));
    }
    for (int a = 0, b = 1; b <= n; ++b) {
        if (niva[b] == 0) continue;
        for (int p = a + 1; p < b; ++p)
            step([&] {
                linkoord(p) = linkoord(a) + (linkoord(b) - linkoord(a)) *
                                                Div(linpos(p) - linpos(a), linpos(b) - linpos(a));
            });
        a = b;
    }
    spannberak();
    return true;
}

void Form1::Command8_Click() {
    if (linvald == 0) spannberak();
    linvald = -1;
    Grid4.setVisible(true);
    Grid4.setCell(1, 0, "Linläge");
    Grid4.setCell(0, 0, "Koordinat");
    Grid4.setCell(2, 0, balksektion() ? "Antal" : "c/c");
    const int n = sistaLinpunkt();
    const int kolumner = n + 2;
    Grid4.setCols(kolumner);
    Grid4.setRow(0);
    Grid4.setCol(1);  // the grid shows its first station
    for (int c = 0; c < kolumner; ++c) Grid4.setColWidth(c, 675);
    Grid4.setColWidth(0, 870);
    gridBredd(Grid4, 50.0 * kolumner + 20);
    for (int j = 0; j <= n; ++j) {
        const int c = j + 1;
        step([&] { Grid4.setCell(0, c, Str(CInt(10 * std::fabs(linpos(j) - referens(*this, j).x)) / 10.0)); });
        step([&] { Grid4.setCell(1, c, Str(CInt(1000 * linkoord(j)) / 1000.0)); });
        step([&] { Grid4.setCell(2, c, Str(lintal(c))); });
    }
    resgiltig = 0;
    Grid4.setCell(2, n + 1, "");
}

void Form1::Grid4_KeyPress(int& KeyAscii) {
    if (Grid4.row() == 2) linantandr = -1;
    if (KeyAscii == 44) KeyAscii = 46;
    cellredigering(Grid4, KeyAscii, klipp4);
    sprickpkt.clear();
}

void Form1::Grid4_MouseDown(int Button, int, double, double) {
    if (Grid4.row() == 2) linantandr = -1;
    if (Button == 2) Grid4.setText("");
}

void Form1::Grid4_SelChange() { gridkopia(Grid4); }
void Form1::Grid4_DblClick() { gridklistra(Grid4); }
