// The line-load grid: the key handler that builds the cell texts, fills rows
// from load-group entries, copies defaults from the row above, gives the
// balcony edge row and fills a load over every span.
#include "shell/form1.h"

using namespace rt;

namespace {

// Fills row r+1 as the edge row of the balcony row r, with b0 and b1 copied from r. With a left
// cantilever the edge row lies at 0.05 to 0.35 and row r's end cell becomes "1+". Otherwise, with
// a right cantilever, it lies 0.35 to 0.05 before slutx (slutx 6 gives 5.65 to 5.95), and row r
// then starts at the last inner support.
void balkongkant(Form1& f, int r) {
    ui::Grid& g = f.Grid1;
    const int k = r + 1;
    const std::string b0 = Str(Val(g.cell(r, 9))), b1 = Str(Val(g.cell(r, 10)));
    step([&] {
        g.setCell(k, 0, f.sprakval("Balkong", "Balcony"));
        g.setCell(k, 2, "0");
        g.setCell(k, 3, "6.67");
        g.setCell(k, 4, ".5");
        g.setCell(k, 11, f.medd(119) + " b=.3");
        g.setCell(k, 1, "1");
    });
    // The edge row is counted, so later fills and the room check see it; gruppoppning reserved
    // room for it.
    f.nrader1 += 1;
    step([&] {
        g.setCell(k, 9, b0);
        g.setCell(k, 10, b1);
        if (f.vkonsl > 0) {
            g.setCell(k, 7, ".05");
            g.setCell(k, 8, ".35");
            g.setCell(r, 8, "1+");
        } else if (f.hkonsl > 0) {
            g.setCell(k, 7, Str(f.slutx - 0.35));
            g.setCell(k, 8, Str(f.slutx - 0.05));
            g.setCell(r, 7, Str(f.stodx(f.antfack - 1)));
        }
    });
}

}  // namespace

void Form1::Grid1_KeyPress(int& KeyAscii) {
    ui::Grid& g = Grid1;
    // Any key in this grid puts the loads onto the grids and redraws a picture that showed direct
    // loads.
    gridlasterPa(true);
    normalkr.setVisible(false);
    const int c = g.col();
    grrad = g.row();
    // A decimal comma is stored as a point.
    if (KeyAscii == 44) KeyAscii = 46;
    const int key = KeyAscii;

    // The cell edit.
    if (c == 9 && (key == 't' || key == 'T')) {
        step([&] { g.setText("triangulär"); });
    } else if (c == 8 && (key == 'a' || key == 'A' || key == 'p' || key == 'P')) {
        // A stretch fill that finds no room for one row per span stops the handler before the
        // group check and the cursor restore.
        if (!spannfyllning(key)) return;
    } else {
        cellredigering(g, key, cellklipp1);
    }
    if (key == 'v' || key == 'V') vindlast = -1;
    const std::string typed = g.text();

    // A value needs the row's load group first.
    if (c > 1) {
        const int r = g.row();
        const std::string grupp = g.cell(r, 1);
        // Backspace (8) may still clear a cell of a row with no group.
        if (grupp.empty() && key != 8) {
            MsgBox("Ange lastgrupp!");
            jälp_Click();
            step([&] { g.setText(""); });
            return;
        }
        // Groups 6 and 7 are the snow and wind rows, which gruppfyllning writes; their free value
        // stays 0.
        if ((grupp == "6" || grupp == "7") && c == 3) {
            MsgBox(medd(323));
            step([&] { g.setCell(r, 3, "0"); });
        }
    }
    if (c == 2 && (typed == "v" || typed == "V") && vindref == 0) vinddata();
    if (c == 1 && !linjeradinstallning(typed)) return;
    if (c == 6) step([&] { ytreduktion(g, g.row()); });
    // A single multiplier gives a uniform load.
    if (c == 9 && g.text() != "triangulär") step([&] { g.setCell(g.row(), 10, g.text()); });
    // The fills move the cursor, so it returns to the cell being typed.
    step([&] {
        g.setCol(c);
        g.setRow(grrad);
    });
}

bool Form1::linjeradinstallning(const std::string& entry) {
    ui::Grid& g = Grid1;
    const int r = g.row();
    // A balcony entry ("5") needs room for its edge row below as well.
    const std::string e = gruppoppning(g, entry, entry == "5" ? r + 1 : r, nrader1);
    if (e.empty()) return false;

    // Defaults: the multipliers, and the positions of a permanent row above
    // or the whole beam.
    const std::string wholeBeam = Str(slutx - vkonsl);
    step([&] {
        if (r > 1) {
            const bool aboveP = g.cell(r - 1, 1) == "p";
            const double b0 = Val(g.cell(r - 1, 9)), b1 = Val(g.cell(r - 1, 10));
            const std::string a0 = g.cell(r - 1, 7), a1 = g.cell(r - 1, 8);
            g.setCell(r, 9, Str(b0));
            g.setCell(r, 10, Str(b1));
            // A snow row takes 0.8 of the multipliers of the row above, its range and the note
            // medd(392).
            if (e == "s" || e == "S") {
                g.setCell(r, 9, Str(0.8 * b0));
                g.setCell(r, 10, Str(0.8 * b1));
                g.setCell(r, 7, a0);
                g.setCell(r, 8, a1);
                g.setCell(r, 11, medd(392));
            } else if (aboveP) {
                g.setCell(r, 7, a0);
                g.setCell(r, 8, a1);
            } else {
                g.setCell(r, 7, "0");
                g.setCell(r, 8, wholeBeam);
            }
        } else {
            if (medd(118) == medd(174)) {
                g.setCell(r, 9, "1");
                g.setCell(r, 10, "1");
            }
            g.setCell(r, 7, "0");
            g.setCell(r, 8, wholeBeam);
        }
    });
    gruppfyllning(g, r, e, true);
    if (e == "5") balkongkant(*this, r);
    return true;
}

bool Form1::spannfyllning(int key) {
    ui::Grid& g = Grid1;
    // With vkons 1, antfack 3 and hkons 0 the spans run 0 to 2, which needs three more rows.
    const int first = 1 - vkons, last = antfack + hkons - 1;
    if (radfull(nrader1 + std::max(0, last - first + 1))) return false;
    const int r = g.row();
    double q = 0;
    step([&] {
        // The typed row becomes a ramp up to the first support. q is b1 per metre of that stretch,
        // so b1 3 over 1.5 m gives 2.
        const double end = stodx(first);
        g.setCell(r, 8, Str(end - vkonsl));
        g.setCell(r, 9, "triangulär");
        q = Div(Val(g.cell(r, 10)), end - stodx(-vkons));
    });
    for (int i = first; i <= last; ++i) {
        nrader1 += 1;
        step([&] { g.setRows(nrader1 + 3); });
        step([&] {
            grrad = g.row();
            // Columns 0 to 10 are copied, but not the note in column 11.
            for (int c = 0; c <= 10; ++c) g.setCell(grrad + 1, c, g.cell(grrad, c));
            g.setRow(grrad + 1);
        });
        step([&] {
            const int row = g.row();
            // With 'p', b1 becomes q times the span length, rounded to 2 decimals: q 2 over a 4 m
            // span gives 8.
            if (key == 'p' || key == 'P') g.setCell(row, 10, Str(Round(q * (stodx(i + 1) - stodx(i)), 2)));
            g.setCell(row, 7, Str(stodx(i) - vkonsl));
            g.setCell(row, 8, Str(stodx(i + 1) - vkonsl));
        });
    }
    return true;
}
