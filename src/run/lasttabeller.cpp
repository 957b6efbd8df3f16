// The load tables of a load-combination run: the line-load and point-load
// grids become numeric tables, the partial coefficients are set, the point
// loads are marked for the lateral-torsional buckling check and the list of
// the load groups present is built for the case loop.
#include "shell/form1.h"

#include <vector>

using namespace rt;

namespace {

// A point-load grid row as texts, columns 0..10.
using Gridrad = std::vector<std::string>;

bool normalkraftsrad(const ui::Grid& g, int r) {
    return g.cell(r, 7).starts_with("n") || g.cell(r, 9).starts_with("n");
}

}  // namespace

bool Form1::lasttabeller() {
    if (!lasttabellrum()) return false;
    antgrid1rader = lasgrid1();
    for (int r = 1; r <= nrader1; ++r) {
        const double b0 = grid1tab(r, 9), b1 = grid1tab(r, 10);
        if ((b0 > 0 && b1 < 0) || (b0 < 0 && b1 > 0)) {
            avbrytkorning(medd(151));
            Grid1.setVisible(true);
            return false;
        }
    }
    // Rows of group -1 carry nothing, both halves of a triangle included.
    for (int r = 1; r <= antgrid1rader; ++r)
        if (grid1tab(r, 1) == -1) grid1tab(r, 2) = grid1tab(r, 3) = 0;
    omordnagrid2();
    standardkoefficienter("BKR");
    huvudkoefficient();
    lasgrid2tab();
    punktlastvidstod();
    punktmarkering();
    lastgrupplista();
    return true;
}

bool Form1::lasttabellrum() {
    if (!ritagridkoll(0)) return false;
    // The position codes hold the fewest rows; within them the two markers
    // of every row have room too, as the run starts its markers at row 0.
    static_assert(2 * decltype(grid2neg)::hi1 <= decltype(lastfallet.plastl)::hi1 + 1);
    if (nrader2 > grid2neg.hi1)
        return avbrytkorning(sprakval("Punktlasttabellen rymmer högst 20 rader.",
                                      "The point-load table holds at most 20 rows."));
    return true;
}

void Form1::omordnagrid2() {
    // Point loads first, then the normal forces, then rows without a load
    // group, each in their order; every row is written once.
    std::vector<Gridrad> punkt, normal, utan;
    for (int r = 1; r <= nrader2; ++r) {
        Gridrad rad;
        for (int c = 0; c <= 10; ++c) rad.push_back(Grid2.cell(r, c));
        if (normalkraftsrad(Grid2, r))
            normal.push_back(rad);
        else if (!Grid2.cell(r, 1).empty())
            punkt.push_back(rad);
        else
            utan.push_back(rad);
    }
    int r = 1;
    for (const auto* tabell : {&punkt, &normal, &utan})
        for (const Gridrad& rad : *tabell) {
            for (int c = 0; c <= 10; ++c) Grid2.setCell(r, c, rad[c]);
            ++r;
        }
}

void Form1::lasgrid2tab() {
    for (int r = 1; r <= nrader2; ++r) {
        for (int c = 1; c <= 6; ++c) grid2tab(r, c) = Val(Grid2.cell(r, c));
        for (int c : {7, 9}) {
            double x = gridposition(r, Grid2.cell(r, c));
            if (c == 9 && x > 11000) x += 10000;
            if (x >= 0) {
                grid2tab(r, c) = x;
                grid2neg(r, c) = 0;
            } else {
                grid2neg(r, c) = x;
            }
        }
        for (int c : {8, 10}) grid2tab(r, c) = Val(Grid2.cell(r, c));
    }
}

bool Form1::punktlastOverStod() const {
    const bool inspant = vinsp == 1 || hinsp == 1 || stodpost(3, 0) != 0 || stodpost(3, antfack) != 0;
    if (pkmod == 0 || !inspant) return false;
    for (int r = 1; r <= nrader2; ++r)
        for (int c : {7, 9}) {
            if (grid2neg(r, c) != 0) continue;
            for (int j = 0; j <= antfack; ++j)
                if (std::abs(stodx(j) - grid2tab(r, c)) < steg) return true;
        }
    return false;
}

// For this run only: the user's choice stays, and the next run of a beam
// that can take shear deformations ticks the option again.
void Form1::punktlastvidstod() {
    if (punktlastOverStod() && skjuv.checked()) skjuvPaus();
}

void Form1::punktmarkering() {
    for (int r = 1; r <= nrader2; ++r)
        for (int c : {7, 9}) {
            const double x = grid2tab(r, c), p = grid2tab(r, c + 1);
            if (grid2neg(r, c) != 0 || x <= 0 || x >= 10000 || p == 0) continue;
            lastfallet.plastl(lastfallet.nmarkor, 1) = p > 0 ? 0.00001 : -0.00001;
            lastfallet.plastl(lastfallet.nmarkor, 2) = x;
            ++lastfallet.nmarkor;
        }
}

void Form1::lastgrupplista() {
    lastgrlista(0) = 0;
    antlastgr = 1;
    auto finns = [](const auto& tab, int rader, double g) {
        for (int r = 1; r <= rader; ++r)
            if (tab(r, 1) == g) return true;
        return false;
    };
    for (int g = 1; g <= 10; ++g) {
        aktgrupp = g;
        if (finns(grid1tab, nrader1, g) || finns(grid2tab, nrader2, g) || finns(grid5tab, momentrader, g))
            lastgrlista(antlastgr++) = g;
    }
}
