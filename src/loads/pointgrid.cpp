// The point-load grid: the key handler that builds the cell texts, fills rows
// from load-group characters and copies the positions of the row above.
#include "shell/form1.h"

using namespace rt;

namespace {

void kopieraovan(Form1& form, int r, bool sno) {
    ui::Grid& g = form.Grid2;
    const double f = sno ? 0.8 : 1;
    step([&] {
        for (int c : {7, 9}) {
            const std::string pos = g.cell(r - 1, c);
            const double area = Val(g.cell(r - 1, c + 1));
            std::string t = Str(area * f);
            if (t == Str(0.0)) t.clear();
            g.setCell(r, c, pos);
            g.setCell(r, c + 1, t);
        }
        if (sno) g.setCell(r, 11, form.medd(392));
        g.setCol(sno ? 11 : 10);
    });
}

}  // namespace

void Form1::Grid2_KeyPress(int& KeyAscii) {
    if (KeyAscii == 'v' || KeyAscii == 'V') vindlast = -1;
    if (punktgridtangent(Grid2, KeyAscii, cellklipp2, nrader2) == 1) punktradinstallning(Grid2.text());
}

void Form1::punktradinstallning(const std::string& entry) {
    ui::Grid& g = Grid2;
    const int r = g.row();
    const std::string e = gruppoppning(g, entry, r, nrader2);
    if (e.empty()) return;

    // The fill, and where the current cell goes next. An e while
    // prestressing is chosen fills nothing: the row reads as permanent.
    int next = 1;
    if (e != "e" && e != "E") {
        gruppfyllning(g, r, e, false);
        if (e == "p" || e == "P" || e == "v" || e == "V") next = 2;
        else if (e == "1" || e == "4" || e == "8") next = 5;
        else if (e == "s" || e == "S") next = snozon < 3 ? 5 : 2;
    }
    step([&] { g.setCol(next); });
    if (r > 1 && e != "p" && e != "P") kopieraovan(*this, r, e == "s" || e == "S");
}
