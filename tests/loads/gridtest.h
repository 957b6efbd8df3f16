// Helpers for the load-grid tests: a started window with a beam of given
// spans, and typing into a cell as a user does.
#pragma once

#include <initializer_list>
#include <string>

#include "support/balk.h"
#include "support/testhost.h"

// Clicks the cell and types the text key by key, also where the grid is
// hidden (tests that set the grid mode directly); TestHost::typeCell
// refuses a hidden grid, as the user cannot reach it.
inline void typeCell(TestHost& h, ui::Grid& g, int r, int c, const std::string& text) {
    g.userClickCell(r, c);
    h.typeGrid(g, text);
}

// The texts of columns 0..11 of a row.
inline std::vector<std::string> rowTexts(const ui::Grid& g, int r) {
    std::vector<std::string> t;
    for (int c = 0; c <= 11; ++c) t.push_back(g.cell(r, c));
    return t;
}
