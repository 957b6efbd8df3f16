// Handling shared by the load grids: the cell edit of a key, the guarded
// value cells of the point-load and point-moment grids, clearing cells with
// the mouse, copying and pasting blocks of cells, and the row-label click
// that draws one load group.
#include "shell/form1.h"

using namespace rt;

namespace {

constexpr int kLeftButton = 1;

void gridmusner(Form1& f, ui::Grid& g, int button, int shift) {
    if (shift != 0) step([&] { g.setVisible(false); });
    if (button == kLeftButton || g.row() < 1) return;
    const int r = g.row();
    if (g.col() >= 1) {
        step([&] { g.setText(""); });
    } else {
        for (int c = 0; c < g.cols(); ++c) step([&] { g.setCell(r, c, ""); });
        f.gridlasterPa(true);
    }
}

// A click on a row label draws the load case of that row's group alone: the
// case built last, which the user's direct loads never take part in.
void gridradklick(Form1& f, ui::Grid& g) {
    const int r = g.row();
    if (g.col() == 0) {
        step([&] {
            g.setCol(1);
            double grp = Val(g.text());
            if (grp == -1) grp = 0;
            f.engrupp = -1;
            f.ritagrid(grp);
        });
        step([&] { g.setCol(0); });
        f.engrupp = 0;
    }
    step([&] { g.setRow(r); });
}

}  // namespace

// The first character typed into a cell just entered takes the place of its
// text; the next ones are added to it. Ctrl+X cuts the cell's text into the
// grid's clipboard.
void Form1::cellredigering(ui::Grid& g, int key, std::string& klipp) {
    step([&] {
        if (key == 8) {
            g.setText(Left(g.text(), Len(g.text()) - 1));
        } else if (key == 3 || key == 24) {
            klipp = g.text();
            if (key == 24) g.setText("");
        } else if (key == 22) {
            g.setText(klipp);
        } else if (key >= 32 && g.replacesText()) {
            g.setText(Chr(key));
        } else {
            g.setText(g.text() + Chr(key));
        }
    });
}

int Form1::punktgridtangent(ui::Grid& g, int& key, std::string& klipp, int nrader) {
    gridlasterPa(true);
    if (key == 44) key = 46;
    cellredigering(g, key, klipp);
    const int c = g.col();
    grrad = g.row();

    if (c >= 2) {
        const std::string grupp = g.cell(grrad, 1);
        if (grupp.empty()) {
            MsgBox("Ange text i column 1!");
            step([&] { g.setText(""); });
            return -1;
        }
        if ((grupp == "7" || grupp == "6") && c == 3) {
            MsgBox(medd(323));
            step([&] { g.setCell(grrad, 3, "0"); });
        }
    }
    if (c == 6) {
        for (int r = 1; r <= nrader; ++r) step([&] { ytreduktion(g, r); });
        step([&] {
            g.setCol(6);
            g.setRow(grrad);
        });
    }
    if (c == 2 && g.text() == "v") {
        MsgBox("Ange numeriskt värde");
        step([&] { g.setText("0"); });
    }
    return c;
}

void Form1::gridkopia(ui::Grid& g) {
    const int r1 = g.selStartRow(), r2 = g.selEndRow(), c1 = g.selStartCol(), c2 = g.selEndCol();
    if (r1 == r2 && c1 == c2) return;
    // The copy block holds 6 rows by 12 columns: a larger block is refused
    // and the block copied before is kept.
    if (r2 - r1 > kopia.hi1 || c2 - c1 > kopia.hi2) {
        MsgBox(engelska != 0 ? "At most 6 rows can be copied." : "Högst 6 rader kan kopieras.");
        return;
    }
    kopr1 = r1;
    kopr2 = r2;
    kopk1 = c1;
    kopk2 = c2;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) kopia(r - r1, c - c1) = g.cell(r, c);
    step([&] {
        g.setRow(r2);
        g.setCol(c2);
    });
}

void Form1::gridklistra(ui::Grid& g) {
    const int r = g.row(), c = g.col();
    const int rows = kopr2 - kopr1, cols = kopk2 - kopk1;
    // A block reaching past the last column is refused whole.
    if (c + cols > g.cols() - 1) {
        MsgBox(engelska != 0 ? "The copied cells do not fit here." : "De kopierade cellerna får inte plats här.");
        return;
    }
    step([&] {
        if (r + rows + 2 > g.rows()) g.setRows(r + rows + 2);
        for (int i = 0; i <= rows; ++i)
            for (int j = 0; j <= cols; ++j) g.setCell(r + i, c + j, kopia(i, j));
        g.setRow(r + rows);
        g.setCol(c + cols);
    });
}

void Form1::Grid1_MouseDown(int Button, int Shift, double, double) { gridmusner(*this, Grid1, Button, Shift); }
void Form1::Grid2_MouseDown(int Button, int Shift, double, double) { gridmusner(*this, Grid2, Button, Shift); }
void Form1::Grid5_MouseDown(int Button, int Shift, double, double) { gridmusner(*this, Grid5, Button, Shift); }
void Form1::Grid1_SelChange() { gridkopia(Grid1); }
void Form1::Grid2_SelChange() { gridkopia(Grid2); }
void Form1::Grid1_DblClick() { gridklistra(Grid1); }
void Form1::Grid2_DblClick() { gridklistra(Grid2); }
void Form1::Grid1_Click() { gridradklick(*this, Grid1); }
void Form1::Grid2_Click() { gridradklick(*this, Grid2); }
void Form1::Grid5_Click() { gridradklick(*this, Grid5); }
