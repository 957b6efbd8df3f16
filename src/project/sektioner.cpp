// The tagged sections of the project file in the order the writer writes
// them, and the sections that carry the beam beyond the header, its loads and
// the load grids.
#include "project/filrader.h"
#include "shell/form1.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace rt;

namespace {

// Self weight: which of the three tags stands for the options.
struct Egenvikt {
    const char* tagg;
    int egentyngd, negegen;
};
constexpr Egenvikt kEgenvikt[] = {{" ege1", -1, 0}, {" ege-1", 0, -1}, {" ege0", 0, 0}};

// Row labels of the load categories; such a label moves to column 0.
bool kategori(const std::string& v) {
    for (const char* s : {"Permanent", "Snö", "Samlingsl.", "Trängsell.", "Balkong", "Vistelsel.", "Tung last"})
        if (v == s) return true;
    return false;
}

using Filsektion = Form1::Filsektion;

// A tag without lines that sets an option when it is read.
std::function<void(Filrader&)> flagga(std::function<void()> satt) {
    return [satt](Filrader& k) {
        if (k.laser()) satt();
    };
}

// Whether any support holds a value in the field, or a width.
bool harStodfalt(const Form1& f, int falt) {
    for (int k = 0; k <= f.antfack; ++k)
        if (f.stodpost(falt, k) != 0) return true;
    return false;
}

bool harBredd(const Form1& f, const rt::BArray<double, 0, 62>& bredd) {
    for (int s = 0; s <= f.antfack; ++s)
        if (bredd(s) != 0) return true;
    return false;
}

// The line-load and point-load grids go into the file while they carry the
// loads, and while they hold rows the user typed, whatever the mode: a file
// keeps every row. (Their section puts the loads on the grids when read,
// unless "gridav" follows it.)
bool gridSkrivs(const Form1& f) { return f.pkmod != 0 || f.nrader1 > 0 || f.nrader2 > 0; }

// The travelling loads' settings go into the file while the groups travel,
// and while the grids carry the loads of a beam whose groups hold loads: the
// grids stop them travelling, and the settings typed must come back with
// them. (Their section makes them travel when read, unless the file puts the
// loads on the grids.)
bool akSkrivs(const Form1& f) { return f.akande != 0 || (f.pkmod != 0 && f.grupp1HarLast()); }

// The comment runs: Grid1 and Grid2 only when their rows are in the file.
bool harKommentar(const Form1& f) {
    const auto har = [](const ui::Grid& g, int n, int c) {
        for (int r = 1; r <= n; ++r)
            if (!g.cell(r, c).empty()) return true;
        return false;
    };
    return (gridSkrivs(f) && (har(f.Grid1, f.nrader1, 11) || har(f.Grid2, f.nrader2, 11))) || har(f.Grid5, f.nrader5, 9);
}

// The support records and the support widths.
std::vector<Filsektion> stodsektioner(Form1& f) {
    return {
        {"s1", [&f] { return harStodfalt(f, 1); }, [&f](Filrader& k) { f.filstodfalt(k, 1); }},
        {"s2", [&f] { return harStodfalt(f, 2); }, [&f](Filrader& k) { f.filstodfalt(k, 2); }},
        {"s3", [&f] { return harStodfalt(f, 3); },
         [&f](Filrader& k) {
             f.filstodfalt(k, 3);
             f.filstodfalt(k, 0);
             if (k.laser()) f.ramben = -1;
         }},
        {"bredd", [&f] { return harBredd(f, f.stodbredd); }, [&f](Filrader& k) { f.filbredd(k, f.stodbredd); }},
        {"bred1", [&f] { return harBredd(f, f.stodbred1); }, [&f](Filrader& k) { f.filbredd(k, f.stodbred1); }},
    };
}

// The self weight: one of three tags.
std::vector<Filsektion> egenviktsektioner(Form1& f) {
    std::vector<Filsektion> s;
    for (const Egenvikt& e : kEgenvikt) {
        s.push_back({e.tagg,
                     [&f, e] {
                         const int ege = f.egentyngd != 0 ? -1 : 0, neg = f.egentyngd == 0 && f.negegen != 0 ? -1 : 0;
                         return ege == e.egentyngd && neg == e.negegen;
                     },
                     flagga([&f, e] {
                         f.egentyngd = e.egentyngd;
                         f.egentyngdBock(e.egentyngd != 0);
                         f.negegen = e.negegen;
                         f.negativEgentyngdBock(e.negegen != 0);
                     })});
    }
    return s;
}

// The loads beyond the header, the load grids and the options of the
// materials and the calculation.
std::vector<Filsektion> ovrigasektioner(Form1& f) {
    return {
        {"krook", [&f] { return f.nkrok > 0; },
         [&f](Filrader& k) {
             const int n = k.antal(f.nkrok);
             for (int i = 0; i < n; ++i)
                 for (int j = 0; j <= 2; ++j) k.tal(f.krokl(i, j));
         }},
        {"grid", [&f] { return gridSkrivs(f); }, [&f](Filrader& k) { f.filgrid(k); }},
        // The grids keep rows the user typed while the direct loads act: the
        // file reads back in that mode. (A reader that knows no such line
        // skips it and puts the loads on the grids, as their section says.)
        {"gridav", [&f] { return f.pkmod == 0 && gridSkrivs(f); }, flagga([&f] { f.gridlasterLastaAv(); })},
        {"gridm", [&f] { return f.nrader5 > 0; }, [&f](Filrader& k) { f.filgridm(k); }},
        {"ppr", [&f] { return f.pprflagga != 0; }, flagga([&f] { f.pprflagga = -1; })},
        {"komm", [&f] { return harKommentar(f); }, [&f](Filrader& k) { f.filkomm(k); }},
        {"grr", [&f] { return f.gridrörlig.checked(); }, flagga([&f] { f.gridrorligBock(true); })},
        {"grr0", [&f] { return !f.gridrörlig.checked(); }, flagga([&f] { f.gridrorligBock(false); })},
        {"eu", [&f] { return f.euler.checked(); }, flagga([&f] { f.eulerBock(true); })},
        // The concrete and timber edge options are written when unchecked.
        {"ch1", [&f] { return f.Check1.value() == 0; }, flagga([&f] { f.check1Varde(0); })},
        {"ch4", [&f] { return f.Check4.value() != 0; }, flagga([&f] { f.check4Varde(1); })},
        {"ch3", [&f] { return f.Check3.value() != 0; }, flagga([&f] { f.check3Varde(1); })},
        // Only the user's own bracing is kept: the program's tick is made
        // again by the next run where its cause still holds. A file without
        // the line reads unbraced, as every project is read into a reset
        // beam.
        {"ch5", [&f] { return f.Check5.value() != 0 && f.vippauto == 0; }, flagga([&f] { f.egenstagning(true); })},
        {"ch6", [&f] { return f.Check6.value() != 0; }, flagga([&f] { f.check6Varde(1); })},
        {"ch7", [&f] { return f.Check7.value() != 0; }, flagga([&f] { f.check7Varde(1); })},
        {"ch8", [&f] { return f.Check8.value() == 0; }, flagga([&f] { f.check8Varde(0); })},
        {"vi", [&f] { return f.vindref > 0; },
         [&f](Filrader& k) {
             k.tal(f.vindref);
             k.tal(f.vindterr);
             k.tal(f.hushojd);
             k.tal(f.stodhojd);
         }},
        {"stål", [&f] { return f.stalval != 0; }, [&f](Filrader& k) { f.filstal(k); }},
        {"profil", [&f] { return !f.profilnamn.empty(); }, [&f](Filrader& k) { k.text(f.profilnamn); }},
        {"egeb", [&f] { return f.btgfcd != 0 && f.Combo1.text() == "egen"; },
         [&f](Filrader& k) {
             for (double* v : {&f.btgfcd, &f.btgftd, &f.btgeck, &f.avfftd, &f.avfeck}) k.tal(*v);
         }},
        // The user's normal forces, also while the load grids hide them or a
        // run start has set them aside, and a normal force of the grids.
        {"nrm", [&f] { return f.nkaktiv != 0 || f.normkr1 != 0 || f.normkr2 != 0; },
         [&f](Filrader& k) {
             k.tal(f.normkr1);
             if (k.laser()) f.nkaktiv = -1;
             k.tal(f.normkr2);
         }},
        // The limit-load option is on while its menu item is ticked, also
        // after a search that has ended (which clears gransrakn).
        {"fl", [&f] { return f.gransrakn != 0 || f.flytl.checked(); },
         flagga([&f] {
             f.gransrakn = -1;
             f.granslastBock(true);
         })},
        {"mod", [&f] { return f.antmod > 0; },
         [&f](Filrader& k) {
             const double n = k.tal(f.antmod);
             for (int i = 0; i < n; ++i) {
                 k.tal(f.modx(i));
                 k.text(f.modtext(i));
             }
         }},
        {"trä", [&f] { return f.travald != 0; }, [&f](Filrader& k) { f.filtra(k); }},
        {"par", [&f] { return f.normnamn != "BKR"; }, [&f](Filrader& k) { f.filpartial(k); }},
        // The code's own coefficients, which a run set: a mark of this
        // program, so that a file without "par" gives them as saved and not
        // the coefficients the window held (a file without either mark
        // keeps them).
        {"bkr", [&f] { return f.normnamn == "BKR"; },
         flagga([&f] {
             f.egnapartial = 0;
             f.gammah = 0;
             f.standardkoefficienter("BKR");
         })},
        // The mode as its menu command sets it: the file holds no modulus,
        // so a stainless steel's typed in this window stays, and a window
        // that knows none reads aluminium. The result screen's choice of
        // stresses or resistances is the user's, as shown.
        {"alu", [&f] { return f.rostfritt != 0; },
         flagga([&f] { f.aluminiumlage(f.emodalu > 0 ? f.emodalu : Form1::kEmodAluminium); })},
        {"lutn", [&f] { return !f.luttext.empty(); },
         [&f](Filrader& k) {
             const double grader = Val(Mid(k.text(f.luttext), 10));
             if (k.laser()) f.lutcos = std::cos(grader * 0.0174533);
         }},
        {"arm", [&f] { return f.btgval != 0; }, [&f](Filrader& k) { f.filarm(k); }},
        // Two texts of the concrete panel, once more; read back, so that a
        // text saved here is not lost at the next save.
        {"stålkv", [&f] { return f.stalval != 0; },
         [&f](Filrader& k) {
             k.text(f.Combo16);
             k.text(f.Combo17);
         }},
        // The moving-load option once more, as a flag that is -1 while the
        // menu item is unchecked; read last, it decides the check mark.
        {"ofa", [&f] { return !f.gridrörlig.checked(); }, flagga([&f] { f.gridrorligBock(false); })},
        {"ofa1", [&f] { return f.gridrörlig.checked(); }, flagga([&f] { f.gridrorligBock(true); })},
        {"åk", [&f] { return akSkrivs(f); }, [&f](Filrader& k) { f.filak(k); }},
        // Group 2 of the travelling loads: given values of its own, or never
        // given. The mark follows "åk"; a file without either reads group
        // 2's values as the panel of such a file means them.
        {"åk2", [&f] { return akSkrivs(f) && f.akgivet2 != 0; }, flagga([&f] { f.akgivet2 = -1; })},
        {"åk2ej", [&f] { return akSkrivs(f) && f.akgivet2 == 0; }, flagga([&f] { f.akgivet2 = 0; })},
        {"para", [&f] { return f.npara > 0; },
         [&f](Filrader& k) {
             const int n = k.antal(f.npara);
             for (int i = 0; i < n; ++i) {
                 k.tal(f.parabl(i).q);
                 k.tal(f.parabl(i).a1);
                 k.tal(f.parabl(i).a2);
             }
         }},
        {"sp", [&f] { return f.spannval != 0; }, [&f](Filrader& k) { f.filspann(k); }},
        {"c35", [&f] { return f.spannval != 0; }, [&f](Filrader& k) { f.filsida(k); }},
        {"li", [&f] { return f.linvald != 0; }, [&f](Filrader& k) { f.fillinjer(k); }},
        {"flg", [&f] { return f.cellplast != 0; }, [&f](Filrader& k) { f.filcellplast(k); }},
    };
}

}  // namespace

std::vector<Form1::Filsektion> Form1::filsektioner() {
    std::vector<Filsektion> s = stodsektioner(*this);
    for (auto* del : {&egenviktsektioner, &ovrigasektioner}) {
        const std::vector<Filsektion> fler = del(*this);
        s.insert(s.end(), fler.begin(), fler.end());
    }
    return s;
}

// One field of the support records, supports 0 to antfack.
void Form1::filstodfalt(Filrader& k, int falt) {
    const int n = k.galler(antfack);
    for (int s = 0; s <= n; ++s) k.tal(stodpost(falt, s));
}

void Form1::filbredd(Filrader& k, rt::BArray<double, 0, 62>& bredd) {
    const int n = k.galler(antfack);
    for (int s = 0; s <= n; ++s) k.tal(bredd(s));
}

void Form1::filgrid(Filrader& k) {
    // The grids carry the loads: the end of the reading hides the direct
    // loads' items (gridlasterPa), whose keys then say why they store none.
    if (k.laser()) gridlasterLasta();
    const int n1 = k.antal(nrader1);
    if (k.laser() && n1 > 0) {
        Grid1.setVisible(true);
        gridrum(Grid1, n1);
    }
    const int n2 = k.antal(nrader2);
    if (k.laser() && n2 > 0) {
        Grid2.setVisible(!litenfonster);
        gridrum(Grid2, n2);
    }
    if (k.skriver()) {
        skrivgridrader(k, Grid1, n1, 10);
        skrivgridrader(k, Grid2, n2, 10);
        return;
    }
    lasgridrader(k, Grid1, n1, 10);
    lasgridrader(k, Grid2, n2, 10);
}

void Form1::filgridm(Filrader& k) {
    const int n = k.antal(nrader5);
    if (k.skriver()) {
        skrivgridrader(k, Grid5, n, 9);
        return;
    }
    if (k.laser()) {
        Grid5.setVisible(true);
        gridrum(Grid5, n);
    }
    lasgridrader(k, Grid5, n, 9);
}

// Room for n rows below the header: two spare rows beyond 4 rows, and at
// least the rows read in a small grid.
void Form1::gridrum(ui::Grid& g, int n) {
    if (n > 4) g.setRows(n + 2);
    else if (g.rows() < n + 1) g.setRows(n + 1);
}

// Rows 1 to n, each as the marker "a" and the cells of columns 0 to sista.
void Form1::skrivgridrader(Filrader& k, const ui::Grid& g, int n, int sista) {
    for (int r = 1; r <= n; ++r) {
        k.rad("a");
        for (int c = 0; c <= sista; ++c) k.rad(g.cell(r, c));
    }
}

// Reads rows as the writer writes them, and also rows of older files that
// lack the marker "a" or carry their row label in column 1.
void Form1::lasgridrader(Filrader& k, ui::Grid& g, int n, int sista) {
    const bool linjegrid = &g == &Grid1, momentgrid = &g == &Grid5;
    int permanent = 0;
    bool markor = false;
    const auto satt = [&](int r, int c, const std::string& v) {
        if (k.laser()) g.setCell(r, c, v);
    };
    for (int r = 1; r <= n; ++r) {
        // A row after the marker holds every cell, read by position, so that
        // any text a cell can hold ("a", a category word) comes back as it
        // was; an older row may lack its empty cells or its marker.
        const bool markerad = markor;
        markor = false;
        for (int c = 0; c <= sista; ++c) {
            const std::string v = k.rad("");
            if (markerad) {
                satt(r, c, v);
                if (k.laser() && Left(v, 1) == "n" && nposition(g, c)) nkaktiv = -1;
                continue;
            }
            if (v == "a") {
                // The row starts again at column 0.
                markor = true;
                c = sista;
                --r;
                continue;
            }
            satt(r, c, v);
            if (kategori(v)) c = 1;
            const int x = v.empty() ? 55 : Asc(v);
            const bool undantag = v == "p" || v == "P" || (!momentgrid && (v == "e" || v == "E"));
            if (c == 1 && (x < 43 || x > 57) && !undantag) {
                c = 0;
                satt(r, 0, v);
            }
            if (linjegrid) {
                if (c == 1) permanent = v == "p" ? -1 : 0;
                if (permanent == -1 && c == 4 && v.empty()) --c;
            }
            if (k.laser() && Left(v, 1) == "n" && nposition(g, c)) nkaktiv = -1;
        }
    }
}

// The columns of a normal-force position: 7 and 9 of Grid2, 7 of Grid5.
bool Form1::nposition(const ui::Grid& g, int c) const {
    return (&g == &Grid2 && (c == 7 || c == 9)) || (&g == &Grid5 && c == 7);
}

void Form1::filkomm(Filrader& k) {
    // The counts of the file's own grid sections: a grid that the file does
    // not hold has no comments in it.
    const auto antal = [&](const int& n, bool skrivs) {
        if (k.skriver()) return skrivs ? std::max(n, 0) : 0;
        return k.lastFran(n) ? std::max(k.galler(n), 0) : 0;
    };
    const int n1 = antal(nrader1, gridSkrivs(*this)), n2 = antal(nrader2, gridSkrivs(*this));
    const int n5 = antal(nrader5, true);
    for (auto [g, n, c] : {std::tuple{&Grid1, n1, 11}, std::tuple{&Grid2, n2, 11}, std::tuple{&Grid5, n5, 9}}) {
        for (int r = 1; r <= n; ++r) {
            // The checking pass has not made room for the rows yet.
            const std::string v = k.rad(k.skriver() ? g->cell(r, c) : std::string());
            if (k.laser()) g->setCell(r, c, v);
        }
    }
}

void Form1::filpartial(Filrader& k) {
    for (double* g : {&gammah, &gammas, &gammag, &gammaege}) k.tal(*g);
    k.tal(gammaneg);
    k.text(normnamn);
    if (k.laser()) partialnamn();
}

// Travelling loads: group 2's and group 1's distances and steps, the free
// distances, the partial coefficients, and the y moment as a percentage.
void Form1::filak(Filrader& k) {
    const double* forst = &akvanster2;
    for (double* v : {&akvanster2, &akhoger2, &aksteg2, &akvanster1, &akhoger1, &aksteg1, &akfri21, &akfri12,
                      &akgamma2, &aksida2, &akdyn2, &akmin2, &akgamma1, &aksida1, &akdyn1, &akmin1}) {
        k.tal(*v);
        if (k.laser() && v == forst) akandeLasta();
    }
    if (k.laser()) akgivet2 = 1;
    const double procent = k.varde(akmomy * 50);
    if (k.laser()) akmomy = procent / 50;
}
