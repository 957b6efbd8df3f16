// The point-moment grid: the key handler that builds the cell texts and
// fills rows from load-group entries. The mouse handlers are those of the
// other load grids.
#include "shell/form1.h"

using namespace rt;

void Form1::Grid5_KeyPress(int& KeyAscii) {
    if (Grid5.col() == 0) step([&] { Grid5.setCol(1); });
    if (punktgridtangent(Grid5, KeyAscii, cellklipp5, nrader5) == 1) momentradinstallning(Grid5.text());
}

void Form1::momentradinstallning(const std::string& entry) {
    ui::Grid& g = Grid5;
    const int r = g.row();
    const std::string e = gruppoppning(g, entry, r, nrader5, true);
    if (e.empty()) return;

    // Snow and wind rows are made by their letters, which write the group.
    if (e == "6" || e == "7") {
        MsgBox(medd(e == "6" ? 128 : 129));
        return;
    }
    int next = 1;
    if (e == "g" || e == "G") {
        step([&] { g.setCell(r, 0, "Påført egenlast"); });
        next = 0;
    } else {
        gruppfyllning(g, r, e, false);
        // The fill of the other grids files the assembly and crowd
        // categories under group 1; here the typed group stays.
        if (e == "2" || e == "3") step([&] { g.setCell(r, 1, e); });
        if (e == "p" || e == "P" || e == "v" || e == "V") next = 2;
        else if (e == "1" || e == "2" || e == "3" || e == "4" || e == "8") next = 5;
        else if (e == "s" || e == "S") next = snozon < 3 ? 5 : 2;
    }
    step([&] { g.setCol(next); });
}

bool Form1::momentgridlast() const {
    // A number beyond the range of a double is a value here; the run's check
    // of the cells refuses it with its row and column.
    for (int r = 1; r <= nrader5; ++r) {
        auto tal = [&](int c) { return ValOr(Grid5.cell(r, c), HUGE_VAL); };
        if (tal(8) != 0 && (tal(2) != 0 || tal(3) != 0)) return true;
    }
    return false;
}
