// The load tables of the report: the rows of the line-load, point-load and
// point-moment grids, one printed line per row in bold, numbers as typed.
// Optional columns that no row uses, or that hold only their defaults, are
// left out. Each step that fails is left out and the page goes on.
#include "shell/form1.h"

using namespace rt;

namespace {

// The first optional column lands 50 to the right of the cursor's start.
constexpr double kValfriStart = 212, kValfriSteg = 50;

// A position written relative to a support gets "st" before it; a trailing
// sign goes.
std::string stodposition(std::string t) {
    if (t.find_first_of("+-") == std::string::npos) return t;
    t = "st" + t;
    if (t.back() == '+' || t.back() == '-') t.pop_back();
    return t;
}

// The eccentricity of a normal force: its position without the "n".
std::string utanN(const std::string& t) {
    if (t.starts_with("n") || t.starts_with("N")) return t.substr(1);
    return t;
}

// The filled rows of a grid: 1 .. count - 1.
bool nagonrad(const Form1& f, const ui::Grid& g, int antal, const std::function<bool(int)>& villkor) {
    for (int r = 1; r <= std::min(antal - 1, g.rows() - 1); ++r)
        if (villkor(r)) return true;
    return false;
}

void tabellcell(Form1& f, Canvas& c, double& x, const std::string& t) {
    x += kValfriSteg;
    c.currentX = x;
    c.print(t, false);
}

// Rows from `fran` while the next row has a load group, at most to `sista`.
void tabellrader(Form1& f, Canvas& c, const ui::Grid& g, int fran, int sista, const std::function<void(int)>& rad) {
    for (int i = fran; i <= std::min(sista, g.rows() - 1); ++i) {
        step([&] { rad(i); });
        c.endLine();
        if (i + 1 >= g.rows() || g.cell(i + 1, 1).empty()) break;
    }
}

// The label and the value columns 2 .. 5 of a row; the psi headers by the
// Greek rule. With `bkr` set it prints the permanent and free values of a line load:
// "v" prints "BKR" and leaves the row's other value blank. Returns the
// cursor of the optional columns.
double tabellvarden(Form1& f, Canvas& c, const ui::Grid& g, int rad, const std::string& etikett, double x0, bool bkr) {
    c.currentX = 20;
    c.print(etikett, false);
    bool vind = false;
    for (int k = 2; k <= (f.btgval != 0 ? 5 : 4); ++k) {
        step([&] {
            c.currentX = 48 * k + x0;
            const std::string& t = g.cell(rad, k);
            if (bkr && k <= 3) {
                if (t == "v") {
                    c.print("BKR", false);
                    vind = true;
                } else if (vind) {
                    vind = false;
                } else {
                    c.print(t, false);
                }
            } else if (t == "  psi") {
                f.grekisk(c, " y", t, false);
            } else if (t == " psi1") {
                f.grekisk(c, "y1", t, false);
            } else {
                c.print(t, false);
            }
        });
    }
    return f.btgval != 0 ? kValfriStart + 48 : kValfriStart;
}

void linjelasttabell(Form1& f, Canvas& c) {
    const ui::Grid& g = f.Grid1;
    const double balkslut = f.slutx - f.vkonsl;
    const bool yta = nagonrad(f, g, f.nrader1, [&](int r) { return !g.cell(r, 6).empty(); });
    const bool lage = nagonrad(f, g, f.nrader1, [&](int r) { return g.cell(r, 7) != "0" || Val(g.cell(r, 8)) != balkslut; });
    const bool faktor = nagonrad(f, g, f.nrader1, [&](int r) { return g.cell(r, 9) != "1" || g.cell(r, 10) != "1"; });
    const bool komm = nagonrad(f, g, f.nrader1, [&](int r) { return !g.cell(r, 11).empty(); });
    c.fontBold = true;
    tabellrader(f, c, g, 0, f.nrader1, [&](int i) {
        double x = tabellvarden(f, c, g, i, g.cell(i, 0), -11, true);
        if (yta) tabellcell(f, c, x, g.cell(i, 6));
        if (lage) {
            tabellcell(f, c, x, stodposition(g.cell(i, 7)));
            tabellcell(f, c, x, stodposition(g.cell(i, 8)));
        }
        if (faktor) {
            tabellcell(f, c, x, g.cell(i, 9));
            tabellcell(f, c, x, g.cell(i, 10));
        }
        if (komm) tabellcell(f, c, x, g.cell(i, 11));
    });
}

void momenttabell(Form1& f, Canvas& c) {
    const ui::Grid& g = f.Grid5;
    const bool yta = nagonrad(f, g, f.nrader5, [&](int r) { return !g.cell(r, 6).empty(); });
    const bool komm = nagonrad(f, g, f.nrader5, [&](int r) { return !g.cell(r, 9).empty(); });
    c.fontBold = true;
    tabellrader(f, c, g, 0, f.nrader5, [&](int i) {
        double x = tabellvarden(f, c, g, i, g.cell(i, 0), -13, false);
        if (yta) tabellcell(f, c, x, g.cell(i, 6));
        tabellcell(f, c, x, stodposition(g.cell(i, 7)));
        tabellcell(f, c, x, g.cell(i, 8));
        if (komm) tabellcell(f, c, x, g.cell(i, 9));
    });
}

// The load tables: the label and value columns of a row (returning the
// cursor of the optional columns), one optional column, a test over the
// filled rows, the rows printed while the next has a load group, and the
// three tables.
void punktlasttabell(Form1& f, Canvas& c) {
    const ui::Grid& g = f.Grid2;
    const bool yta = nagonrad(f, g, f.nrader2, [&](int r) { return !g.cell(r, 6).empty(); });
    const bool par1 = nagonrad(f, g, f.nrader2, [&](int r) {
        return !g.cell(r, 7).empty() || !g.cell(r, 9).empty() || Val(g.cell(r, 8)) != f.slutx;
    });
    const bool par2 = nagonrad(f, g, f.nrader2, [&](int r) { return !g.cell(r, 9).empty() || !g.cell(r, 10).empty(); });
    const bool komm = nagonrad(f, g, f.nrader2, [&](int r) { return !g.cell(r, 11).empty(); });
    int normal = 0;
    nagonrad(f, g, f.nrader2, [&](int r) {
        if (g.cell(r, 7).starts_with("n") || g.cell(r, 9).starts_with("n")) normal = r;
        return normal != 0;
    });
    // A row of either section: the positions of its two loads as `lage`
    // gives them, the second pair only when `andrapar`.
    auto skrivrad = [&](int i, const std::string& etikett, const std::function<std::string(int)>& lage, bool andrapar) {
        double x = tabellvarden(f, c, g, i, etikett, -13, false);
        if (yta) tabellcell(f, c, x, g.cell(i, 6));
        if (par1) {
            tabellcell(f, c, x, lage(7));
            tabellcell(f, c, x, g.cell(i, 8));
        }
        if (andrapar) {
            tabellcell(f, c, x, lage(9));
            tabellcell(f, c, x, g.cell(i, 10));
        }
        if (komm) tabellcell(f, c, x, g.cell(i, 11));
    };
    c.fontBold = true;
    // The point loads, up to the first normal force.
    if (normal != 1) {
        tabellrader(f, c, g, 0, normal > 1 ? normal - 1 : f.nrader2, [&](int i) {
            skrivrad(i, g.cell(i, 0), [&](int k) { return stodposition(g.cell(i, k)); }, par2);
        });
    }
    if (normal == 0) return;
    // The normal forces under a header of their own, to the first empty row.
    const bool andra = par2 && f.antfack != 1;
    step([&] { skrivrad(0, f.medd(251), [&](int k) { return f.medd(250) + (k == 7 ? "1" : "2"); }, andra); });
    c.endLine();
    for (int i = normal; i <= std::min(f.nrader2, g.rows() - 1); ++i) {
        step([&] { skrivrad(i, g.cell(i, 0), [&](int k) { return utanN(g.cell(i, k)); }, andra); });
        c.endLine();
    }
}

}  // namespace

void Form1::lasttabellsida() {
    Canvas& c = dev(0);
    if (grid1fylld != 0) step([&] { linjelasttabell(*this, c); });
    c.currentY += 5.5;
    if (grid2fylld != 0) step([&] { punktlasttabell(*this, c); });
    if (nrader5 > 0) step([&] { momenttabell(*this, c); });
}
