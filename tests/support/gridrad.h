// A row of the line-load grid typed into its cells: group, fixed value, free
// value and psi, over 0..L with the factor 1 at both ends. A row of the
// point-load grid: group, fixed value, free value and psi, at the position x
// with the factor 1.
#pragma once

#include <algorithm>
#include <string>

#include "shell/form1.h"

inline void gridlinje(Form1& f, int r, const std::string& grupp, const std::string& bunden, const std::string& fri,
                      const std::string& psi, double L) {
    f.Grid1.setRows(std::max(f.Grid1.rows(), r + 3));
    const std::string celler[] = {grupp, bunden, fri, psi, "1", "", "0", vb::Trim(vb::Str(L)), "1", "1"};
    for (int c = 1; c <= 10; ++c) f.Grid1.setCell(r, c, celler[c - 1]);
    f.nrader1 = std::max(f.nrader1, r);
}

inline void gridpunkt(Form1& f, int r, const std::string& grupp, const std::string& bunden, const std::string& fri,
                      const std::string& psi, const std::string& x) {
    f.Grid2.setRows(std::max(f.Grid2.rows(), r + 3));
    const std::string celler[] = {grupp, bunden, fri, psi, "1", "", x, "1", "", ""};
    for (int c = 1; c <= 10; ++c) f.Grid2.setCell(r, c, celler[c - 1]);
    f.nrader2 = std::max(f.nrader2, r);
}
