// Accidental design belongs to the beam: each run decides it from the
// beam's own material and safety class, and no beam inherits it, nor the
// unfactored coefficients it calculates with, from one calculated before.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/projekt.h"
#include "support/stalbalk.h"

namespace {

// An HEA 240 of 6 m under its self weight alone: 60.3 kg/m, 0.603 kN/m.
// The load grids' rows have no load width, so only the self weight acts;
// the case of the permanent loads alone takes it with 1.15:
// M = 1.15 x 0.603 x 6^2 / 8 = 3.12 kNm, R = 1.15 x 0.603 x 6 / 2 = 2.08 kN.
// Designed for the accidental load it takes 1: M = 2.71 kNm, R = 1.81 kN.
constexpr double kEgen = 0.603;
constexpr double kM = 1.15 * kEgen * 6 * 6 / 8, kR = 1.15 * kEgen * 6 / 2;
constexpr double kMolycka = 1.0 * kEgen * 6 * 6 / 8, kRolycka = 1.0 * kEgen * 6 / 2;

// The rows of the session: a permanent row of 1.5 bound and a row of
// group 1 with 4 free, neither with a load width.
void gridrader(TestHost& h) {
    h.choose(h.form->gridlast);
    h.typeRow(h.form->Grid1, 1, {"p", "1.5"});
    h.typeRow(h.form->Grid1, 2, {"1", "", "4"});
}

// "6", Material › Trä, L40 of safety class "O", 115 x 495, the grid rows,
// F5: a beam designed for the accidental load.
void traKlassO(TestHost& h) {
    Form1& f = *h.form;
    h.typeLine("6");
    h.choose(f.träkval);
    h.typeText(f.Combo21, "O");
    h.typeText(f.Combo22, "L40");
    h.answer({"115", "495"});
    h.click(f.Command10);
    gridrader(h);
    h.runCalculation();
    ASSERT_NE(f.travald, 0);
}

// "6", an HEA 240, the grid rows and the user's own partial coefficients
// "1.3 1 1 .85 1.15" of the code "Egen".
void stalEgnaKoefficienter(TestHost& h) {
    Form1& f = *h.form;
    h.typeLine("6");
    stalbalk::profil(h, f.hea, "240");
    gridrader(h);
    h.answer({"1.3 1 1 .85 1.15", "Egen"});
    h.choose(f.partial);
}

// The largest span moment and the left reaction of the run.
void ArBalken(const Form1& f, double m, double r) {
    EXPECT_NEAR(f.mmax(f.antdel / 2), m, 0.01);
    EXPECT_NEAR(std::abs(f.rmax(0)), r, 0.01);
}

// The coefficients the partial-coefficient prompt offers: those the user
// typed, whatever the runs calculated with.
std::string erbjudnaKoefficienter(TestHost& h) {
    h.forget();
    h.answer({""});
    h.choose(h.form->partial);
    return h.dialogs.defaults.empty() ? std::string() : h.dialogs.defaults.front();
}

struct Vag {
    const char* namn;
    // From a timber beam of class "O", calculated, to the steel beam with
    // its own coefficients.
    std::function<void(TestHost&)> till;
};

const std::vector<Vag> vagar = {
    {"ny",
     [](TestHost& h) {
         traKlassO(h);
         h.choose(h.form->ny);
         stalEgnaKoefficienter(h);
     }},
    {"oppnad",
     [](TestHost& h) {
         stalEgnaKoefficienter(h);
         sparasom(h, "stal", "c:\\dudidor\\veltrum");
         h.choose(h.form->ny);
         traKlassO(h);
         h.typeLine("stal");
         ASSERT_EQ(h.form->travald, 0);
     }},
    {"angrad",
     [](TestHost& h) {
         stalEgnaKoefficienter(h);
         h.choose(h.form->ny);
         traKlassO(h);
         // Back, command by command, to the steel beam with its coefficients.
         for (int i = 0; i < 40 && h.form->stalval == 0; ++i) h.choose(h.form->ångra);
         ASSERT_NE(h.form->stalval, 0);
         ASSERT_EQ(h.form->travald, 0);
     }},
};

class Olycksfall : public ::testing::TestWithParam<Vag> {};

}  // namespace

// A fresh window calculates the steel beam with its own coefficients.
TEST(OlycksfallFonster, AFreshWindowTakesTheSelfWeightWith115) {
    TestHost h;
    runHintsSeen(*h.form);
    stalEgnaKoefficienter(h);
    h.runCalculation();
    ArBalken(*h.form, kM, kR);
    EXPECT_EQ(erbjudnaKoefficienter(h), " 1.3 1 1 .85 1.15");
}

// After a timber beam of class "O": "&Ny", an opened project and undo give
// the steel beam as a fresh window calculates it, and the coefficients the
// user typed stay as typed.
TEST_P(Olycksfall, TheSteelBeamIsCalculatedAsInAFreshWindow) {
    TestHost h;
    runHintsSeen(*h.form);
    GetParam().till(h);
    h.runCalculation();
    ArBalken(*h.form, kM, kR);
    EXPECT_EQ(erbjudnaKoefficienter(h), " 1.3 1 1 .85 1.15");
}

INSTANTIATE_TEST_SUITE_P(Vagar, Olycksfall, ::testing::ValuesIn(vagar),
                         [](const ::testing::TestParamInfo<Vag>& i) { return std::string(i.param.namn); });

// The safety class of the beam decides at every run: class "O" takes the
// self weight with 1 at the first run as at the next, and class "3" of the
// same beam with 1.15 again.
TEST(OlycksfallKlass, EachRunTakesTheClassAsItStands) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6");
    h.choose(f.stålkval);
    h.typeText(f.Combo18, "O");
    h.click(f.Command9);
    h.answer({"240"});
    h.choose(f.hea);
    gridrader(h);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        h.runCalculation();
        ArBalken(f, kMolycka, kRolycka);
    }
    h.choose(f.stålkval);
    h.typeText(f.Combo18, "3");
    h.click(f.Command9);
    h.runCalculation();
    ArBalken(f, kM, kR);
}

// A beam calculated after a timber beam of class "O" and "&Ny" saves the
// file a fresh window saves: its partial coefficients (the "par" lines)
// hold none of the accidental design.
TEST(OlycksfallFil, TheSavedFileIsAFreshWindows) {
    auto balk = [](TestHost& h) {
        h.typeLine("6");
        stalbalk::profil(h, h.form->hea, "240");
        h.answer({"10"});
        h.choose(h.form->trap);
        h.runCalculation();
        sparasom(h, "balk");
        return h.readFile("c:\\proj\\balk.vtb");
    };
    TestHost ren;
    runHintsSeen(*ren.form);
    const std::vector<std::string> fil = balk(ren);
    ASSERT_FALSE(fil.empty());
    TestHost h;
    runHintsSeen(*h.form);
    traKlassO(h);
    h.choose(h.form->ny);
    EXPECT_EQ(balk(h), fil);
}

// The result screen and the printed page describe the run they belong to.
// The steel panel's OK does not calculate: it makes the run of class "3"
// stale, so that neither "Zoomtillbaka" after a row label of the grids
// drew the case of its load group nor the printed page shows that run
// beside the class "O" the panel now holds. The print calculates anew: an
// accidental run, whose rows leave out the deflection and whose page cites
// load combination 5.
TEST(OlycksfallResultat, TheShownResultKeepsItsRunsDesign) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6");
    h.choose(f.stålkval);
    h.typeText(f.Combo18, "3");
    h.click(f.Command9);
    h.answer({"240"});
    h.choose(f.hea);
    gridrader(h);
    h.runCalculation();
    ArBalken(f, kM, kR);
    // The deflection 5 q L^4 / (384 E I) under the self weight:
    // 5 x 0.603 x 6^4 / (384 x 210e6 x 7763e-8) = 0.62 mm.
    const std::string nedbojning = "y  .6";
    ASSERT_TRUE(holdsText(h.windowRows(), nedbojning));
    h.choose(f.stålkval);
    h.typeText(f.Combo18, "O");
    h.click(f.Command9);
    EXPECT_EQ(f.resgiltig, 0);
    f.Grid1.userClickCell(1, 0);
    h.choose(f.zoombak);
    EXPECT_FALSE(holdsText(h.windowRows(), nedbojning));
    // The document header given, as the header panel leaves it before a
    // print.
    f.qflagga = -1;
    h.choose(f.preint);
    EXPECT_EQ(f.resgiltig, -1);
    ArBalken(f, kMolycka, kRolycka);
    EXPECT_TRUE(holdsText(h.printer.texts(), f.medd(217)));
    EXPECT_FALSE(holdsText(h.printer.texts(), f.medd(221)));
}
