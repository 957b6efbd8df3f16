// Reading the load grids: the grids become numeric tables, and the load case
// in which one load group is the main load becomes line-load and point-load
// records and normal forces, which are then drawn.
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr const char* kTriangular = "triangulär";

// A position cell read as a position, a hinge or support code resolved to
// where that hinge or support is. In a grid a value of 999 or more is a
// code, typed by its letter or as its number.
Lage gridlage(Form1& f, const std::string& typat, double& x) {
    f.inltext(0) = typat;
    f.inltal(0) = Val(typat);
    const Lage lage = f.balklage(0, x);
    if (lage == Lage::Ingettal || lage == Lage::Saknas) return lage;
    return f.kodupplost(x >= 999 ? Lage::Kod : lage, x);
}

// The load grids as the run reads them: the grid, its filled rows, its name
// in the messages.
struct Lasttabell {
    ui::Grid& g;
    int rader;
    const char *sv, *en;
};

// Refuses a cell of a load grid with a message naming the table, the row and
// the column (by its header, as the user reads it: "a", "area * l"), and
// why; the grid shows with the refused cell current, to be put right.
bool vagracell(Form1& f, const Lasttabell& t, int r, int c, const std::string& varfor) {
    const bool eng = f.engelska != 0;
    const std::string rk = CStr(r) + (eng ? ", column \"" : ", kolumn \"") + Trim(t.g.cell(0, c)) + "\"";
    f.MsgBox((eng ? "Row " + rk + " of " + t.en : "Rad " + rk + " av " + t.sv) + ": " + varfor);
    t.g.setVisible(true);
    step([&] {
        t.g.setFocus();
        t.g.setRow(r);
        t.g.setCol(c);
    });
    return false;
}

// Refuses (as vagracell) a value cell of the load grids with text that is
// no number read whole: "10x" is not 10, nor "ord" 0. An empty cell is 0.
// Besides numbers a cell holds only the grids' own words: in the group
// column the letters of the permanent load ("p", "e", and "g" of the
// moment grid), in the bound column the wind mark "v", in b0 of the
// line-load grid "triangulär". The positions are read as positions, and
// the labels and comments are text.
bool gridvardenlasbara(Form1& f) {
    struct Kolumner {
        Lasttabell t;
        std::vector<int> varden;
        int b0;  // the column that may hold "triangulär", or 0
    };
    const Kolumner tabeller[] = {
        {{f.Grid1, f.nrader1, "linjelasttabellen", "the line-load table"}, {1, 2, 3, 4, 5, 6, 9, 10}, 9},
        {{f.Grid2, f.nrader2, "punktlasttabellen", "the point-load table"}, {1, 2, 3, 4, 5, 6, 8, 10}, 0},
        {{f.Grid5, f.nrader5, "momenttabellen", "the moment table"}, {1, 2, 3, 4, 5, 6, 8}, 0}};
    auto gridord = [](int c, const std::string& t) {
        if (c == 1) return t == "p" || t == "P" || t == "e" || t == "E" || t == "g" || t == "G";
        return c == 2 && (t == "v" || t == "V");
    };
    for (const Kolumner& k : tabeller)
        for (int r = 1; r <= k.t.rader; ++r)
            for (int c : k.varden) {
                const std::string typat = Trim(k.t.g.cell(r, c));
                if (typat.empty() || ettTal(typat) || gridord(c, typat) || (c == k.b0 && typat == kTriangular))
                    continue;
                return vagracell(f, k.t, r, c, Form1::ingetTalMening(typat, f.engelska != 0));
            }
    return true;
}

// Refuses (with a message naming the table, row and column) a position cell
// of the grids that lies outside the beam: read as the end, a load beyond it
// would stand on the end support without the user knowing. So is a hinge or
// support code (by letter, or typed as its number from 999 on) naming none
// that the beam has, a support-relative expression naming a support it
// lacks, text that no position expression reads, and a normal force
// outside the point-load grid. Ranges ("_"), which the point-load grid keeps
// as negative codes, are the grids' own.
bool gridlagenpabalken(Form1& f) {
    struct Kolumner {
        Lasttabell t;
        std::vector<int> kolumner;
    };
    const Kolumner tabeller[] = {{{f.Grid1, f.nrader1, "linjelasttabellen", "the line-load table"}, {7, 8}},
                                 {{f.Grid2, f.nrader2, "punktlasttabellen", "the point-load table"}, {7, 9}},
                                 {{f.Grid5, f.nrader5, "momenttabellen", "the moment table"}, {7}}};
    for (const Kolumner& k : tabeller)
        for (int r = 1; r <= k.t.rader; ++r)
            for (int c : k.kolumner) {
                const std::string typat = Trim(k.t.g.cell(r, c));
                double x = 0;
                const Lage lage = gridlage(f, typat, x);
                // A range ("_"), which reads as a negative value, is the
                // grids' own; a normal force is a load of the point-load
                // table. Text that no position expression reads is none,
                // nor is an expression naming a support the beam lacks.
                const bool egen = InStr(typat, "_") > 0 || (lage == Lage::Kod && &k.t.g == &f.Grid2);
                const bool las = lage != Lage::Ingettal && lage != Lage::Saknas;
                if (lage == Lage::PaBalken || (egen && las)) continue;
                return vagracell(f, k.t, r, c, f.lagetext(lage, typat, f.engelska != 0));
            }
    return true;
}

void punktmarkorer(Form1& f) {
    f.lastfallet.nmarkor = 0;
    for (int r = 1; r <= f.nrader2; ++r) {
        for (int c : {7, 9}) {
            const double p = f.grid2tab(r, c);
            if (p > 0 && p < 10000) {
                f.lastfallet.plastl(f.lastfallet.nmarkor, 1) = 0.00001;
                f.lastfallet.plastl(f.lastfallet.nmarkor, 2) = p;
                ++f.lastfallet.nmarkor;
            }
        }
    }
}

// Partial coefficient of an accompanying row of group g.
double sidofaktor(const Form1& f, double g) {
    double gamma = g == 0 ? f.gammag : f.gammas;
    if (g == 6 && gamma == 0) gamma = 1.6;
    if (f.aktgrupp != 7) gamma *= f.lutcos2;
    return gamma;
}

}  // namespace

bool Form1::vindkonstanter() {
    struct Terrain {
        double kr, z0, zmin;
    };
    static constexpr Terrain kTerrains[] = {{0.17, 0.01, 2}, {0.19, 0.05, 4}, {0.22, 0.3, 8}, {0.24, 1, 16}};
    if (vindterr != 1 && vindterr != 2 && vindterr != 3 && vindterr != 4) return false;
    const Terrain& t = kTerrains[static_cast<int>(vindterr) - 1];
    vindkr = t.kr;
    vindz0 = t.z0;
    vindzmin = t.zmin;
    const double qref = 1.25 * vindref * vindref / 2;
    const double z = std::max(hushojd, vindzmin);
    const double l = std::log(z / vindz0);
    vindtryck = static_cast<float>(vindkr * vindkr * qref * (1 + 6 / l));
    return true;
}

void Form1::ritagrid(double& grp) {
    if (!ritagridkoll(grp)) return;
    if (vindref > 0) {
        vindkonstanter();
        nkmax1 = 0;
        nkmax2 = 0;
    }
    if (lutcos == 0) lutcos = 1;
    lutpotenser();
    jamvfel = 0;
    kvalniva = 0;
    // The case, on the loads the grids leave acting.
    lastfallet = gridbas();

    // The case is drawn with the coefficients a run takes; the beam keeps
    // its own (none set stays none set), and the run's own flag, which its
    // result rows and printed page read, is given back after the drawing.
    const Behall korningens(olyckslast, gammah, gammas, gammag, gammaege, gammaneg, normnamn);
    const int n = lasgrid1();
    standardkoefficienter("BBK");
    lasgrid2();
    punktmarkorer(*this);
    lasgrid5();
    // As the beam's class designs it, with the main-load coefficient of
    // that class.
    huvudkoefficient();

    aktgrupp = grp;
    const double e = lastfallet.negegen != 0 ? gammaneg : gammag;
    egenfaktor = lastfallet.negegen == 0 && aktgrupp == 0 ? egenlastfaktor() : e;
    linjelastposter(n);
    punktlastposter();

    double noll = 0;
    forbered(noll);
    ritindata(noll, noll);
}

bool Form1::ritagridkoll(double grp) {
    auto refuse = [&](const char* sv, const char* en) {
        MsgBox(engelska != 0 ? en : sv);
        return false;
    };
    int rows = nrader1, windRows = 0;
    for (int r = 1; r <= nrader1; ++r) {
        int halves = 1;
        for (int c : {9, 10})
            if (Grid1.cell(r, c) == kTriangular) ++halves;
        rows += halves - 1;
        if (Val(Grid1.cell(r, 1)) == 7) windRows += halves;
    }
    if (rows > grid1tab.hi1 || nrader2 > grid2tab.hi1)
        return refuse("Lasttabellerna rymmer högst 40 rader (med triangellasternas halvor).",
                      "The load tables hold at most 40 rows (with the halves of triangular loads).");
    if (nrader5 > grid5tab.hi1)
        return refuse("Momenttabellen rymmer högst 12 rader.", "The moment table holds at most 12 rows.");
    if (vindref > 0 && grp != 0 && windRows > lastfallet.trapls.size)
        return refuse("Högst 11 vindlaster kan ges.", "At most 11 wind loads can be given.");
    if (vindref > 0 && vindterr != 1 && vindterr != 2 && vindterr != 3 && vindterr != 4)
        return refuse("Terrängtypen skall vara 1, 2, 3 eller 4.", "The terrain type must be 1, 2, 3 or 4.");
    // A cell holds no number larger than a typed one may be.
    const std::pair<Lasttabell, int> tabeller[] = {
        {{Grid1, nrader1, "linjelasttabellen", "the line-load table"}, 10},
        {{Grid2, nrader2, "punktlasttabellen", "the point-load table"}, 10},
        {{Grid5, nrader5, "momenttabellen", "the moment table"}, 8}};
    for (const auto& tabell : tabeller)
        for (int r = 1; r <= tabell.first.rader; ++r)
            for (int c = 1; c <= tabell.second; ++c) {
                const Lasttabell& t = tabell.first;
                if (step([&] { inmattal(t.g.cell(r, c)); })) continue;
                return vagracell(*this, t, r, c, forStortTalMening(Trim(t.g.cell(r, c)), engelska != 0));
            }
    return gridvardenlasbara(*this) && gridlagenpabalken(*this);
}

double Form1::gridposition(int r, const std::string& txt) {
    const std::string typat = Trim(txt);
    // A number above the largest input is refused by the check of the
    // cells, naming its row and column (ritagridkoll); a case read before
    // it (the moment table's unit cases) has it at 0.
    if (!inomStorstaInmatning(typat)) return 0;
    inltext(r) = typat;
    inltal(r) = Val(typat);
    double x = 0;
    koordtolk(r, x);
    // A hinge or support code (a value of 999 or more in a grid) stands for
    // where that hinge or support is at this reading, so the load follows it
    // when it is moved.
    kodpos(x, x);
    return x;
}

int Form1::lasgrid1() {
    const ui::Grid& g = Grid1;
    int n = nrader1;
    for (int r = 1; r <= nrader1; ++r) {
        for (int c = 1; c <= 6; ++c) grid1tab(r, c) = Val(g.cell(r, c));
        for (int c : {7, 8}) grid1tab(r, c) = gridposition(r, g.cell(r, c));
        for (int c : {9, 10}) {
            if (g.cell(r, c) != kTriangular) {
                grid1tab(r, c) = Val(g.cell(r, c));
                continue;
            }
            // A triangle: zero at a0 and a1, the peak b1 at the middle, in
            // two halves.
            const double peak = Val(g.cell(r, 10));
            const double a1 = grid1tab(r, 8);
            const double middle = (grid1tab(r, 7) + a1) / 2;
            grid1tab(r, 9) = 0;
            grid1tab(r, 10) = peak;
            grid1tab(r, 8) = middle;
            ++n;
            for (int k = 1; k <= 6; ++k) grid1tab(n, k) = grid1tab(r, k);
            grid1tab(n, 7) = middle;
            grid1tab(n, 8) = a1;
            grid1tab(n, 9) = peak;
            grid1tab(n, 10) = 0;
        }
    }
    return n;
}

void Form1::lasgrid2() {
    const ui::Grid& g = Grid2;
    for (int r = 1; r <= nrader2; ++r) {
        for (int c = 1; c <= 10; ++c) grid2tab(r, c) = Val(g.cell(r, c));
        grid2tab(r, 7) = gridposition(r, g.cell(r, 7));
        const double p2 = gridposition(r, g.cell(r, 9));
        // A normal force at the second position is told apart from one at
        // the first.
        grid2tab(r, 9) = p2 > 11000 ? p2 + 10000 : p2;
    }
}

void Form1::lasgrid5() {
    const ui::Grid& g = Grid5;
    // The unit cases read the table before the run checks its cells: a
    // number beyond the range of a double is refused there, naming its row
    // and column, before any result uses it; till then it is 0.
    for (int r = 1; r <= nrader5; ++r) {
        for (int c = 1; c <= 8; ++c) grid5tab(r, c) = ValOr(g.cell(r, c), 0);
        grid5tab(r, 7) = gridposition(r, g.cell(r, 7));
    }
}

namespace {

// The value of an accompanying row: its bound value and psi times its free
// value; snow and wind carry their load in the bound column, so for them the
// roles change.
double accompanying(double g, double b, double fri, double psi) {
    return g == 6 || g == 7 ? fri + psi * b : b + psi * fri;
}

}  // namespace

void Form1::linjelastposter(int n) {
    const bool windProfile = vindref > 0;
    for (int r = 1; r <= n; ++r) {
        olycksrad(grid1tab, r);
        const double g = grid1tab(r, 1), b = grid1tab(r, 2), fri = grid1tab(r, 3), psi = grid1tab(r, 4);
        const double a0 = grid1tab(r, 7), a1 = grid1tab(r, 8), b0 = grid1tab(r, 9), b1 = grid1tab(r, 10);
        if (g == aktgrupp) {
            const double f = huvudfaktor();
            if (aktgrupp == 7 && windProfile) {
                lastfallet.trapls(lastfallet.ntrapls++) = {static_cast<float>(f * b0),
                                                           static_cast<float>(f * b1), static_cast<float>(a0),
                                                           static_cast<float>(a1)};
            } else {
                lastfallet.trapl(lastfallet.ntrap++) = {(b + fri) * b0 * f, (b + fri) * b1 * f, a0, a1};
            }
        } else if (aktgrupp != 0) {
            if (g == 7 && windProfile) {
                lastfallet.trapls(lastfallet.ntrapls++) = {static_cast<float>(psi * b0),
                                                           static_cast<float>(psi * b1),
                                                           static_cast<float>(a0), static_cast<float>(a1)};
            } else {
                const double gamma = sidofaktor(*this, g), q = accompanying(g, b, fri, psi);
                lastfallet.trapl(lastfallet.ntrap++) = {q * b0 * gamma, q * b1 * gamma, a0, a1};
            }
        }
    }
}

void Form1::punktlastposter() {
    auto addForce = [&](double p1, double p2, double n1, double n2) {
        if (p2 > 21100) lastfallet.normkr1 += n2;
        if (p1 > 11100) (antfack == 1 ? lastfallet.normkr1 : lastfallet.normkr2) += n1;
    };
    for (int r = 1; r <= nrader2; ++r) {
        olycksrad(grid2tab, r);
        const double g = grid2tab(r, 1), b = grid2tab(r, 2), fri = grid2tab(r, 3), psi = grid2tab(r, 4);
        const double p1 = grid2tab(r, 7), area1 = grid2tab(r, 8), p2 = grid2tab(r, 9), area2 = grid2tab(r, 10);
        const bool normalForce = p2 > 21100 || p1 > 11100;
        if (g == aktgrupp) {
            const double f = huvudfaktor();
            if (normalForce) {
                addForce(p1, p2, (b + fri) * area1 * f, (b + fri) * area2 * f);
                continue;
            }
            auto drawn = [](double p) { return p > 500 ? Round(p) : p; };
            lastfallet.plastpk(lastfallet.antpl2, 1) = drawn(f * area1 * (b + fri));
            lastfallet.plastpk(lastfallet.antpl2, 2) = p1;
            ++lastfallet.antpl2;
            lastfallet.plastpk(lastfallet.antpl2, 1) = drawn(f * area2 * (b + fri));
            lastfallet.plastpk(lastfallet.antpl2, 2) = p2;
            if (lastfallet.plastpk(lastfallet.antpl2, 1) != 0) ++lastfallet.antpl2;
        } else if (aktgrupp != 0) {
            const double q = accompanying(g, b, fri, psi);
            if (normalForce) {
                addForce(p1, p2, q * area1, q * area2);
                continue;
            }
            const double gamma = sidofaktor(*this, g);
            lastfallet.plastpk(lastfallet.antpl2, 1) = gamma * area1 * q;
            lastfallet.plastpk(lastfallet.antpl2, 2) = p1;
            ++lastfallet.antpl2;
            lastfallet.plastpk(lastfallet.antpl2, 1) = gamma * area2 * q;
            lastfallet.plastpk(lastfallet.antpl2, 2) = p2;
            ++lastfallet.antpl2;
        }
    }
}

void Form1::lutpotenser() {
    lutcos2 = lutcos * lutcos;
    lastfakt2 = lutcos2 * lutcos;
    lutcos4 = lutcos2 * lutcos2;
}
