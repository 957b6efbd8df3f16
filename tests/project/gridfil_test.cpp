// A load-grid beam saved and opened again: the input picture and the results
// are those of the beam before its save, whether the save came before or
// after a calculation; a file that holds the last load case of a run as line
// loads opens to the same picture. The last case of a run is no load of the
// beam when its loads leave the grids either.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/gridrad.h"
#include "support/projekt.h"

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

// The beam above saved after its calculation with the last load case of the
// run written as two line loads (10 and 3.8 kN/m, " 2 trap"): it opens to the
// picture of the beam with no load drawn, and calculates the same.
TEST(GridProject, AFileWithTheLastCaseAsLineLoadsOpensWithoutThem) {
    TestHost h;
    gridbalk6m(h);
    const Bild bild = indatabild(h);
    const std::vector<double> fore = resultat(h);

    fs::create_directories(h.host(kMapp));
    fs::copy_file(fs::path(VELTRUM_FIXTURES) / "grid-projects" / "saved-after-a-run.vtb",
                  h.host(kMapp + "\\gammal.vtb"));
    ASSERT_TRUE(holdsText(h.readFile(kMapp + "\\gammal.vtb"), " 2 trap"));
    const auto o = oppna(h, "gammal.vtb");
    Form1& f = *o->form;
    ASSERT_EQ(f.pkmod, -1);
    EXPECT_EQ(f.ntrap, 0);
    const Bild oppnad = indatabild(*o);
    EXPECT_FALSE(holdsText(oppnad.rader, "q="));
    samma(oppnad, bild);
    EXPECT_EQ(resultat(*o), fore);
    // Saved again, it holds no line load.
    f.filnamn = kMapp + "\\igen.vtb";
    f.skrivprojekt();
    EXPECT_EQ(o->readFile(kMapp + "\\igen.vtb").at(5), " 0 trap");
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
