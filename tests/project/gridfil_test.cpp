// A load-grid beam saved and opened again: the input picture and the results
// are those of the beam before its save, whether the save came before or
// after a calculation. The direct loads the user typed are the user's in
// every mode: while the grids carry the loads they are hidden and not
// calculated, but kept in memory, in the file and under undo, and they come
// back, drawn, when the loads leave the grids; a file that holds direct
// loads beside its grids reads them so too. The load case a run builds last
// is no load of the beam when its loads leave the grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/gridrad.h"
#include "support/projekt.h"
#include "support/ritning.h"

namespace {

namespace fs = std::filesystem;

const std::string kMapp = "c:\\proj";

// What the input picture shows, redrawn from the "&Text" menu as the user
// redraws it: the texts drawn row by row (an empty text shows nothing) and
// the largest line load of its plot.
struct Bild {
    std::vector<std::string> rader;
    double linmax;
};

void samma(const Bild& a, const Bild& b) {
    EXPECT_EQ(a.rader, b.rader);
    EXPECT_EQ(a.linmax, b.linmax);
}

Bild indatabild(TestHost& h) {
    Form1& f = *h.form;
    h.choose(f.rittr);
    h.choose(f.rittr);
    Bild b{{}, f.linmax};
    for (const std::string& r : h.windowRows())
        if (!r.empty()) b.rader.push_back(r);
    return b;
}

// The results a calculation gives: the envelopes at every point and the
// reactions.
std::vector<double> resultat(TestHost& h) {
    Form1& f = *h.form;
    h.runCalculation();
    EXPECT_EQ(f.resgiltig, -1);
    std::vector<double> r;
    for (int i = 0; i <= f.antdel; ++i) r.insert(r.end(), {f.mmax(i), f.mmin(i), f.vmax(i), f.vmin(i)});
    for (int k = 0; k <= f.antfack; ++k) r.insert(r.end(), {f.rmax(k), f.rmin(k)});
    return r;
}

void somGridbalken(const Form1& f) {
    EXPECT_NEAR(f.mmax(f.antdel / 2), 23.65 * 36 / 8, 0.1);
    EXPECT_NEAR(f.rmax(0), -23.65 * 3, 0.05);
    EXPECT_NEAR(f.rmax(1), -23.65 * 3, 0.05);
}

// Opens the project file of that name in the open panel, in a window of its
// own on the same drive.
std::unique_ptr<TestHost> oppna(const TestHost& h, const std::string& fil) {
    auto o = std::make_unique<TestHost>(h.drive);
    Form1& f = *o->form;
    runHintsSeen(f);
    f.Dir1.setPath(kMapp);
    o->choose(f.öppna);
    valjfil(f, fil);
    f.File1.userDblClick();
    return o;
}

TEST(GridProject, OpensToThePictureAndResultsOfTheBeamSaved) {
    struct Fall {
        const char* namn;
        bool beraknad;  // saved after a calculation
    };
    for (const Fall& c : {Fall{"saved before a calculation", false}, Fall{"saved after a calculation", true}}) {
        SCOPED_TRACE(c.namn);
        TestHost h;
        Form1& f = *h.form;
        gridbalk6m(h);
        std::vector<double> fore;
        if (c.beraknad) fore = resultat(h);
        const Bild bild = indatabild(h);
        // The picture draws no load of a case: the grid holds the loads.
        EXPECT_FALSE(holdsText(bild.rader, "q="));
        EXPECT_EQ(bild.linmax, 0);
        sparasom(h, "gridbalk", kMapp);
        ASSERT_EQ(f.filnamn, kMapp + "\\gridbalk.vtb");
        if (!c.beraknad) fore = resultat(h);
        somGridbalken(f);

        const auto o = oppna(h, "gridbalk.vtb");
        ASSERT_EQ(o->form->pkmod, -1);
        ASSERT_EQ(o->form->nrader1, 2);
        samma(indatabild(*o), bild);
        EXPECT_EQ(resultat(*o), fore);
        somGridbalken(*o->form);
    }
}

// A line load of 10 kN/m over the 6 m span and a point moment of 5 kNm at
// 2 m, typed as direct loads.
void typadeLaster(TestHost& h) {
    Form1& f = *h.form;
    h.answer({"10"});
    h.choose(f.trap);
    h.answer({"5 2"});
    h.choose(f.pmom);
}

struct Direkta {
    std::vector<double> linjer;  // q1, q2, x1, x2 of each line load
    std::vector<double> moment;  // M, x of each point moment
};

Direkta direkta(Form1& f) {
    Direkta d;
    for (int r = 0; r < f.ntrap; ++r)
        d.linjer.insert(d.linjer.end(), {f.trapl(r).q1, f.trapl(r).q2, f.trapl(r).x1, f.trapl(r).x2});
    for (int r = 0; r < f.npmom; ++r) d.moment.insert(d.moment.end(), {f.pmoml(r, 0), f.pmoml(r, 1)});
    return d;
}

void sammaDirekta(const Direkta& a, const Direkta& b) {
    EXPECT_EQ(a.linjer, b.linjer);
    EXPECT_EQ(a.moment, b.moment);
}

const Direkta kTypade{{10, 10, 0, 6}, {5, 2}};

// The header lines of the direct loads: the line loads' count and records,
// the hinges, the point moments' count and rows (position, moment).
Rader huvudlaster(const Rader& fil) {
    const auto trap = std::find_if(fil.begin(), fil.end(), [](const std::string& r) {
        return r.size() > 5 && r.substr(r.size() - 5) == " trap";
    });
    const auto n = static_cast<long>(rt::Val(*trap));
    const auto moment = trap + 1 + 4 * n + 1;
    const auto m = static_cast<long>(rt::Val(*moment));
    return Rader(trap, moment + 1 + 2 * m);
}

// The loads drawn on the window: the legend's line loads, the largest load
// of the plot, and a point moment's arc at 2 m.
void ritade(TestHost& h, bool synliga) {
    Form1& f = *h.form;
    EXPECT_EQ(holdsText(h.windowRows(), "q="), synliga);
    EXPECT_EQ(f.linmax, synliga ? 10 : 0);
    // The first support stands at 24 on the window, the end 6 m to the right
    // at 24 plus the drawn width.
    const double x = 24 + f.ritkant2 * 2 / 6;
    bool bage = false;
    for (const rt::DrawOp& o : ritprov::cirklar(h.window)) bage = bage || ritprov::nara(o.x1, x);
    EXPECT_EQ(bage, synliga);
}

// "6", Ctrl+T "10", the point moment "5 2", then a row of the moment grid
// (15 kNm at 3 m, permanent): the grids carry the loads, the direct loads
// are hidden, and the picture drawn again without them. The file keeps them; "Styvheter nollställes" (both grids of
// line and point loads empty) or the travelling-load panel takes the loads
// off the grids and gives them back as direct loads, drawn at once; undo
// after "Styvheter nollställes" gives the grid beam back with them hidden.
// The grids come by the moment grid's own item, or by "&Linjelaster"
// first, which hid the direct loads before any run.
TEST(GridProject, TheTypedLoadsOfAGridBeamAreKeptSavedAndGivenBack) {
    struct Fall {
        const char* namn;
        bool linjegrid;  // "&Linjelaster" of the grids chosen first
        bool styvheter;  // the grids left by "Styvheter nollställes", else the travelling-load panel
    };
    for (const Fall& c : {Fall{"moment grid, Styvheter nollställes", false, true},
                          Fall{"moment grid, travelling loads", false, false},
                          Fall{"line-load grid first, Styvheter nollställes", true, true},
                          Fall{"line-load grid first, travelling loads", true, false}}) {
        SCOPED_TRACE(c.namn);
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({6});
        typadeLaster(h);
        if (c.linjegrid) h.choose(f.gridlast);
        permanentrad(h, f.gridlastm, f.Grid5, "15", {{7, "3"}, {8, "1"}});
        ASSERT_EQ(f.pkmod, -1);
        ritade(h, false);

        sparasom(h, "typat", kMapp);
        const Rader fil = h.readFile(kMapp + "\\typat.vtb");
        EXPECT_EQ(huvudlaster(fil), (Rader{" 1 trap", " 10", " 10", " 0", " 6", " 0", " 1", " 2", " 5"}));
        const auto o = oppna(h, "typat.vtb");
        ASSERT_EQ(o->form->pkmod, -1);
        sammaDirekta(direkta(*o->form), kTypade);

        if (c.styvheter) {
            h.choose(f.styvbort);
        } else {
            h.choose(f.åklast);
        }
        ASSERT_EQ(f.pkmod, 0);
        ASSERT_EQ(f.ntrap, 1);
        sammaDirekta(direkta(f), kTypade);
        ritade(h, true);
        if (!c.styvheter) continue;
        h.choose(f.ångra);
        EXPECT_EQ(f.pkmod, -1);
        EXPECT_EQ(f.Grid5.cell(1, 2), "15");
        sammaDirekta(direkta(f), kTypade);
        ritade(h, false);
    }
}

// Back on direct loads with the moment grid still shown, a click on its
// row label draws the grid's permanent case, then leaves the direct loads
// as they were: the drawing built that case in their tables, and emptied
// them.
TEST(GridProject, ARowLabelClickLeavesTheDirectLoadsAsTheyWere) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    typadeLaster(h);
    permanentrad(h, f.gridlastm, f.Grid5, "15", {{7, "3"}, {8, "1"}});
    h.choose(f.styvbort);
    ASSERT_EQ(f.pkmod, 0);
    ASSERT_TRUE(f.Grid5.visible());
    f.Grid5.userClickCell(1, 0);
    EXPECT_EQ(f.pkmod, 0);
    EXPECT_EQ(f.ntrap, 1);
    sammaDirekta(direkta(f), kTypade);
}

// A file with a grid section and direct loads in its header reads as the
// format reads it: the loads are the beam's direct loads, hidden while the
// grids carry the loads. The beam opens to the picture and the results of
// the grid beam, saves them again and gives them back when the loads leave
// the grids. One file holds a line load and a point moment typed beside the
// grids; the other the last load case of a run as two line loads (10 and
// 3.8 kN/m), as such a file was saved after a run.
TEST(GridProject, AFileWithDirectLoadsBesideItsGridsKeepsThemHidden) {
    struct Fall {
        const char* fil;
        Direkta laster;
    };
    TestHost h;
    gridbalk6m(h);
    const Bild bild = indatabild(h);
    const std::vector<double> fore = resultat(h);
    fs::create_directories(h.host(kMapp));
    for (const Fall& c : {Fall{"typed-loads-beside-the-grids.vtb", kTypade},
                          Fall{"saved-after-a-run.vtb", {{10, 10, 0, 6, 3.8, 3.8, 0, 6}, {}}}}) {
        SCOPED_TRACE(c.fil);
        fs::copy_file(fs::path(VELTRUM_FIXTURES) / "grid-projects" / c.fil, h.host(kMapp + "\\" + c.fil));
        const auto o = oppna(h, c.fil);
        Form1& f = *o->form;
        ASSERT_EQ(f.pkmod, -1);
        sammaDirekta(direkta(f), c.laster);
        const Bild oppnad = indatabild(*o);
        EXPECT_FALSE(holdsText(oppnad.rader, "q="));
        samma(oppnad, bild);
        EXPECT_EQ(resultat(*o), fore);
        // Saved again, after the calculation, it keeps them.
        f.filnamn = kMapp + "\\igen.vtb";
        f.skrivprojekt();
        EXPECT_EQ(huvudlaster(o->readFile(kMapp + "\\igen.vtb")), huvudlaster(h.readFile(kMapp + "\\" + c.fil)));
        o->choose(f.åklast);
        ASSERT_EQ(f.pkmod, 0);
        sammaDirekta(direkta(f), c.laster);
        EXPECT_TRUE(holdsText(o->windowRows(), "q="));
    }
}

// Direct loads typed before the grids take over change no result of the
// grids: the 6 m beam of gridbalk6m gives M = 23.65 x 6^2 / 8 = 106.4 kNm
// and R = 23.65 x 6 / 2 = 70.95 kN with them hidden, as without them. After
// the run the travelling-load panel gives back the loads typed, not the
// last case of the run.
TEST(GridProject, HiddenDirectLoadsChangeNoResultOfTheGrids) {
    TestHost utan, med;
    gridbalk6m(utan);
    gridbalk6m(med, typadeLaster);
    const std::vector<double> r = resultat(med);
    somGridbalken(*med.form);
    EXPECT_EQ(r, resultat(utan));
    med.choose(med.form->åklast);
    sammaDirekta(direkta(*med.form), kTypade);
}

// After the calculation on the grids the travelling-load panel takes the
// loads off the grids: a travelling group of 100 kN over the 6 m span, and
// nothing of the grids' last case. M = P L / 4 = 150 kNm, R = P = 100 kN.
TEST(GridProject, TheTravellingLoadsAfterAGridRunCarryNoCaseOfTheGrids) {
    TestHost h;
    Form1& f = *h.form;
    gridbalk6m(h);
    h.runCalculation();
    somGridbalken(f);
    Akpanel panel;
    panel.hoger = "6";
    panel.steg = ".5";
    akgrupp(h, 1, panel, "100 0");
    ASSERT_EQ(f.pkmod, 0);
    EXPECT_EQ(f.ntrap, 0);
    EXPECT_FALSE(holdsText(h.windowRows(), "q="));
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_NEAR(f.mmax(f.antdel / 2), 100 * 6 / 4.0, 0.01);
    EXPECT_NEAR(f.rmax(0), -100, 0.01);
}

}  // namespace
