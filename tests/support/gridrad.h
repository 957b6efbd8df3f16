// The load grids as the tests fill and read them: a row of the line-load
// grid and of the point-load grid, a cell typed key by key, and the texts
// of a row.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/testhost.h"

// A row of the line-load grid typed into its cells: group, fixed value, free
// value and psi, over 0..L with the factor 1 at both ends.
inline void gridlinje(Form1& f, int r, const std::string& grupp, const std::string& bunden, const std::string& fri,
                      const std::string& psi, double L) {
    f.Grid1.setRows(std::max(f.Grid1.rows(), r + 3));
    const std::string celler[] = {grupp, bunden, fri, psi, "1", "", "0", rt::Trim(rt::Str(L)), "1", "1"};
    for (int c = 1; c <= 10; ++c) f.Grid1.setCell(r, c, celler[c - 1]);
    f.nrader1 = std::max(f.nrader1, r);
}

// A row of the point-load grid typed into its cells: group, fixed value,
// free value and psi, at the position x with the factor 1.
inline void gridpunkt(Form1& f, int r, const std::string& grupp, const std::string& bunden, const std::string& fri,
                      const std::string& psi, const std::string& x) {
    f.Grid2.setRows(std::max(f.Grid2.rows(), r + 3));
    const std::string celler[] = {grupp, bunden, fri, psi, "1", "", x, "1", "", ""};
    for (int c = 1; c <= 10; ++c) f.Grid2.setCell(r, c, celler[c - 1]);
    f.nrader2 = std::max(f.nrader2, r);
}

// One span of 6 m on the load grids: a permanent row of 10 kN/m and a row of
// group 1 with 0.5 kN/m bound and 10 kN/m free (psi .33). The governing case
// is group 1 as the main load: q = 1.0 x 10 + 1.3 x (0.5 + 10) = 23.65 kN/m,
// M = q L^2 / 8 = 106.4 kNm at mid-span, R = q L / 2 = 70.95 kN at both ends
// and no moment at the pinned ends.
// `direkta`, when given, types direct loads on the span before the grids
// take over the loads.
inline void gridbalk6m(TestHost& h, const std::function<void(TestHost&)>& direkta = {}) {
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    if (direkta) direkta(h);
    h.choose(f.gridlast);
    gridlinje(f, 1, "p", "10", "", "1", 6);
    gridlinje(f, 2, "1", ".5", "10", ".33", 6);
}

// A permanent row typed into the first row of a load grid as a user types
// it, the grid opened from its menu: "p" in the group cell, the bound value,
// then the further cells as (column, text).
inline void permanentrad(TestHost& h, ui::MenuItem& meny, ui::Grid& g, const std::string& bunden,
                         std::initializer_list<std::pair<int, std::string>> celler) {
    h.choose(meny);
    h.typeCell(g, 1, 1, "p");
    h.typeCell(g, 1, 2, bunden);
    for (const auto& [c, text] : celler) h.typeCell(g, 1, c, text);
}

// Clicks the cell and types the text key by key into a grid the test has
// not opened with its command. The grid commands mark the grid mode, show
// their hint and assemble the loads; a test of what one entry does by
// itself feeds the grid's key handler without them. A grid the user has
// opened takes TestHost::typeCell, which refuses a hidden grid.
inline void typeCellDirect(TestHost& h, ui::Grid& g, int r, int c, const std::string& text) {
    g.userClickCell(r, c);
    h.typeGrid(g, text);
}

// The texts of columns 0..11 of a row.
inline std::vector<std::string> rowTexts(const ui::Grid& g, int r) {
    std::vector<std::string> t;
    for (int c = 0; c <= 11; ++c) t.push_back(g.cell(r, c));
    return t;
}
