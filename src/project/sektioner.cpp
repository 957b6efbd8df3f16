// The tagged sections of the project file in the order the writer writes
// them, and the sections that carry the beam beyond the header, its loads and
// the load grids.
#include "project/filrader.h"
#include "shell/form1.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace vb;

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

}  // namespace

std::vector<Form1::Filsektion> Form1::filsektioner() {
    // A tag without lines that sets an option when it is read.
    const auto flagga = [](std::function<void()> satt) {
        return [satt](Filrader& k) {
            if (k.laser()) satt();
        };
    };
    std::vector<Filsektion> s = {
        {"s1", [this] { return harStodfalt(1); }, [this](Filrader& k) { filstodfalt(k, 1); }},
        {"s2", [this] { return harStodfalt(2); }, [this](Filrader& k) { filstodfalt(k, 2); }},
        {"s3", [this] { return harStodfalt(3); },
         [this](Filrader& k) {
             filstodfalt(k, 3);
             filstodfalt(k, 0);
             if (k.laser()) ramben = -1;
         }},
        {"bredd", [this] { return harBredd(stodbredd); }, [this](Filrader& k) { filbredd(k, stodbredd); }},
        {"bred1", [this] { return harBredd(stodbred1); }, [this](Filrader& k) { filbredd(k, stodbred1); }},
    };
    for (const Egenvikt& e : kEgenvikt) {
        s.push_back({e.tagg,
                     [this, e] {
                         const int ege = egentyngd != 0 ? -1 : 0, neg = egentyngd == 0 && negegen != 0 ? -1 : 0;
                         return ege == e.egentyngd && neg == e.negegen;
                     },
                     flagga([this, e] {
                         egentyngd = e.egentyngd;
                         egent0.setChecked(e.egentyngd != 0);
                         negegen = e.negegen;
                         egeneg.setChecked(e.negegen != 0);
                     })});
    }
    const std::vector<Filsektion> resten = {
        {"krook", [this] { return nkrok > 0; },
         [this](Filrader& k) {
             const int n = k.antal(nkrok);
             for (int i = 0; i < n; ++i)
                 for (int f = 0; f <= 2; ++f) k.tal(krokl(i, f));
         }},
        {"grid", [this] { return pkmod != 0; }, [this](Filrader& k) { filgrid(k); }},
        {"gridm", [this] { return nrader5 > 0; }, [this](Filrader& k) { filgridm(k); }},
        {"ppr", [this] { return pprflagga != 0; }, flagga([this] { pprflagga = -1; })},
        {"komm", [this] { return harKommentar(); }, [this](Filrader& k) { filkomm(k); }},
        {"grr", [this] { return gridrörlig.checked(); }, flagga([this] { gridrörlig.setChecked(true); })},
        {"grr0", [this] { return !gridrörlig.checked(); }, flagga([this] { gridrörlig.setChecked(false); })},
        {"eu", [this] { return euler.checked(); }, flagga([this] { euler.setChecked(true); })},
        // The concrete and timber edge options are written when unchecked.
        {"ch1", [this] { return Check1.value() == 0; }, flagga([this] { Check1.setValue(0); })},
        {"ch4", [this] { return Check4.value() != 0; }, flagga([this] { Check4.setValue(1); })},
        {"ch3", [this] { return Check3.value() != 0; }, flagga([this] { Check3.setValue(1); })},
        // Only the user's own bracing is kept: the program's tick is made
        // again by the next run where its cause still holds.
        {"ch5", [this] { return Check5.value() != 0 && vippauto == 0; }, flagga([this] { Check5.setValue(1); })},
        {"ch6", [this] { return Check6.value() != 0; }, flagga([this] { Check6.setValue(1); })},
        {"ch7", [this] { return Check7.value() != 0; }, flagga([this] { Check7.setValue(1); })},
        {"ch8", [this] { return Check8.value() == 0; }, flagga([this] { Check8.setValue(0); })},
        {"vi", [this] { return vindref > 0; },
         [this](Filrader& k) {
             k.tal(vindref);
             k.tal(vindterr);
             k.tal(hushojd);
             k.tal(stodhojd);
         }},
        {"stål", [this] { return stalval != 0; }, [this](Filrader& k) { filstal(k); }},
        {"profil", [this] { return !profilnamn.empty(); }, [this](Filrader& k) { k.text(profilnamn); }},
        {"egeb", [this] { return btgfcd != 0 && Combo1.text() == "egen"; },
         [this](Filrader& k) {
             for (double* v : {&btgfcd, &btgftd, &btgeck, &avfftd, &avfeck}) k.tal(*v);
         }},
        {"nrm", [this] { return nkaktiv != 0; },
         [this](Filrader& k) {
             k.tal(normkr1);
             if (k.laser()) nkaktiv = -1;
             k.tal(normkr2);
         }},
        {"fl", [this] { return gransrakn != 0; },
         flagga([this] {
             gransrakn = -1;
             flytl.setChecked(true);
         })},
        {"mod", [this] { return antmod > 0; },
         [this](Filrader& k) {
             const double n = k.tal(antmod);
             for (int i = 0; i < n; ++i) {
                 k.tal(modx(i));
                 k.text(modtext(i));
             }
         }},
        {"trä", [this] { return travald != 0; }, [this](Filrader& k) { filtra(k); }},
        {"par", [this] { return normnamn != "BKR"; }, [this](Filrader& k) { filpartial(k); }},
        {"alu", [this] { return rostfritt != 0; },
         flagga([this] {
             rostfritt = -1;
             sigmaval = -1;
         })},
        {"lutn", [this] { return !luttext.empty(); },
         [this](Filrader& k) {
             k.text(luttext);
             if (k.laser()) lutcos = std::cos(Val(Mid(luttext, 10)) * 0.0174533);
         }},
        {"arm", [this] { return btgval != 0; }, [this](Filrader& k) { filarm(k); }},
        {"stålkv", [this] { return stalval != 0; },
         [this](Filrader& k) {
             k.text(Combo16);
             k.text(Combo17);
         },
         false},
        // The moving-load option once more, as a flag that is -1 while the
        // menu item is unchecked; read last, it decides the check mark.
        {"ofa", [this] { return !gridrörlig.checked(); }, flagga([this] { gridrörlig.setChecked(false); })},
        {"ofa1", [this] { return gridrörlig.checked(); }, flagga([this] { gridrörlig.setChecked(true); })},
        {"åk", [this] { return akande != 0; }, [this](Filrader& k) { filak(k); }},
        {"para", [this] { return npara > 0; },
         [this](Filrader& k) {
             const int n = k.antal(npara);
             for (int i = 0; i < n; ++i) {
                 k.tal(parabl(i).q);
                 k.tal(parabl(i).a1);
                 k.tal(parabl(i).a2);
             }
         }},
        {"sp", [this] { return spannval != 0; }, [this](Filrader& k) { filspann(k); }},
        {"c35", [this] { return spannval != 0; }, [this](Filrader& k) { k.text(Combo35); }},
        {"li", [this] { return linvald != 0; }, [this](Filrader& k) { fillinjer(k); }},
        {"flg", [this] { return cellplast != 0; }, [this](Filrader& k) { filcellplast(k); }},
    };
    s.insert(s.end(), resten.begin(), resten.end());
    return s;
}

bool Form1::harStodfalt(int falt) const {
    for (int k = 0; k <= antfack; ++k)
        if (stodpost(falt, k) != 0) return true;
    return false;
}

// One field of the support records, supports 0 to antfack.
void Form1::filstodfalt(Filrader& k, int falt) {
    const int n = k.galler(antfack);
    for (int s = 0; s <= n; ++s) k.tal(stodpost(falt, s));
}

bool Form1::harBredd(const vb::BArray<double, 0, 62>& bredd) const {
    for (int s = 0; s <= antfack; ++s)
        if (bredd(s) != 0) return true;
    return false;
}

void Form1::filbredd(Filrader& k, vb::BArray<double, 0, 62>& bredd) {
    const int n = k.galler(antfack);
    for (int s = 0; s <= n; ++s) k.tal(bredd(s));
}

void Form1::filgrid(Filrader& k) {
    if (k.laser()) {
        pkmod = -1;
        normalkr.setEnabled(false);
    }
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
    if (k.laser())
        for (ui::MenuItem* m : {&plast, &trap, &normalkr}) m->setEnabled(false);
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
        // A row after the marker holds every cell; an older row may lack
        // its empty cells.
        const bool markerad = markor;
        markor = false;
        for (int c = 0; c <= sista; ++c) {
            const std::string v = k.rad("");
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
                if (permanent == -1 && c == 4 && v.empty() && !markerad) --c;
            }
            const bool nposition = (&g == &Grid2 && (c == 7 || c == 9)) || (momentgrid && c == 7);
            if (k.laser() && Left(v, 1) == "n" && nposition) nkaktiv = -1;
        }
        if (k.laser() && !g.cell(r, 6).empty()) g.setColWidth(6, 700);
    }
}

// The comment runs: Grid1 and Grid2 only when their rows are in the file.
bool Form1::harKommentar() const {
    const auto har = [](const ui::Grid& g, int n, int c) {
        for (int r = 1; r <= n; ++r)
            if (!g.cell(r, c).empty()) return true;
        return false;
    };
    return (pkmod != 0 && (har(Grid1, nrader1, 11) || har(Grid2, nrader2, 11))) || har(Grid5, nrader5, 9);
}

void Form1::filkomm(Filrader& k) {
    // The counts of the file's own grid sections: a grid that the file does
    // not hold has no comments in it.
    const auto antal = [&](const int& n, bool skrivs) {
        if (k.skriver()) return skrivs ? std::max(n, 0) : 0;
        return k.lastFran(n) ? std::max(k.galler(n), 0) : 0;
    };
    const int n1 = antal(nrader1, pkmod != 0), n2 = antal(nrader2, pkmod != 0), n5 = antal(nrader5, true);
    for (auto [g, n, c] : {std::tuple{&Grid1, n1, 11}, std::tuple{&Grid2, n2, 11}, std::tuple{&Grid5, n5, 9}}) {
        for (int r = 1; r <= n; ++r) {
            const std::string v = k.rad(g->cell(r, c));
            if (k.laser()) g->setCell(r, c, v);
        }
    }
}

void Form1::filpartial(Filrader& k) {
    for (double* g : {&gammah, &gammas, &gammag, &gammaege}) k.tal(*g);
    k.tal(gammaneg);
    k.text(normnamn);
    if (!k.laser()) return;
    if ((gammah != 1.3 && gammah != 1) || gammas != 1 || gammag != 1) {
        egnapartial = -1;
        const std::string namn = Trim(normnamn);
        if (namn == "BBK" || namn == "BKR") normnamn = "Not standard BKR ";
    } else {
        normnamn = "";
    }
}

// Travelling loads: group 2's and group 1's distances and steps, the free
// distances, the partial coefficients, and the y moment as a percentage.
void Form1::filak(Filrader& k) {
    const double* forsta = &akvanster2;
    for (double* v : {&akvanster2, &akhoger2, &aksteg2, &akvanster1, &akhoger1, &aksteg1, &akfri21, &akfri12,
                      &akgamma2, &aksida2, &akdyn2, &akmin2, &akgamma1, &aksida1, &akdyn1, &akmin1}) {
        k.tal(*v);
        if (k.laser() && v == forsta) akande = -1;
    }
    const double procent = k.varde(akmomy * 50);
    if (k.laser()) akmomy = procent / 50;
}
