// Accidental design belongs to the beam: each run decides it from the
// beam's own material and safety class, and no beam inherits it, nor the
// unfactored coefficients it calculates with, from one calculated before.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/betong.h"
#include "support/projekt.h"
#include "support/stalbalk.h"
#include "support/trabalk.h"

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
    traL40(h, "O");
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

namespace {

// One rule decides accidental design, at the run and in the drawing of a
// load group by its row label: the safety class of the material of the
// beam's sections. The beam: 6 m without self weight, a permanent row of
// 10 kN/m and a row of group 1 with 1 kN/m bound and 10 kN/m free (psi .33).
// As usual the governing case is group 1 as the main load: the row label
// draws it 1.3 x (1 + 10) = 14.3 kN/m, and with the permanent row q = 10 +
// 14.3 = 24.3 kN/m, M = 24.3 x 6^2 / 8 = 109.35 kNm. Designed for the
// accidental load, the row loses its free value (psi < 0.5) and is taken
// with 1: 1 x 1 = 1 kN/m; the permanent loads alone with 1 (10 kN/m), so
// the governing q = 10 + 1 = 11 kN/m, M = 11 x 6^2 / 8 = 49.5 kNm.
constexpr double kKlassMvanlig = 24.3 * 36 / 8, kKlassMolycka = 11.0 * 36 / 8;

void klassrader(TestHost& h) {
    Form1& f = *h.form;
    h.choose(f.gridlast);
    h.typeRow(f.Grid1, 1, {"p", "10", "", "1", "1", "", "0", "6", "1", "1"});
    h.typeRow(f.Grid1, 2, {"1", "1", "10", ".33", "1", "", "0", "6", "1", "1"});
}

struct Material {
    const char* namn;
    // The beam of the material with its safety class, its section and no
    // self weight.
    std::function<void(TestHost&, const std::string&)> balk;
    // The safety class changed in the material's panel and confirmed.
    std::function<void(TestHost&, const std::string&)> klass;
};

void stalklass(TestHost& h, const std::string& klass) {
    h.choose(h.form->stålkval);
    h.typeText(h.form->Combo18, klass);
    h.click(h.form->Command9);
}

void betongklass(TestHost& h, const std::string& klass) {
    h.choose(h.form->btgmater);
    h.typeText(h.form->Combo4, klass);
    h.click(h.form->Command2);
}

void traklass(TestHost& h, const std::string& klass) {
    h.choose(h.form->träkval);
    h.typeText(h.form->Combo21, klass);
    h.click(h.form->Command10);
}

const Material kStal{"stal",
                     [](TestHost& h, const std::string& klass) {
                         h.typeSpans({6});
                         h.choose(h.form->egent0);
                         stalklass(h, klass);
                         h.answer({"240"});
                         h.choose(h.form->hea);
                     },
                     stalklass};
const Material kBetong{"betong",
                       [](TestHost& h, const std::string& klass) {
                           btgbalk::balk(h, {6});
                           betongklass(h, klass);
                       },
                       betongklass};
const Material kTra{"tra",
                    [](TestHost& h, const std::string& klass) {
                        h.typeSpans({6});
                        traL40(h, klass);
                        h.choose(h.form->egent0);
                    },
                    traklass};

struct Klassfall {
    const char* namn;
    const Material* material;
    const char* klass;
    bool olycka;
    // A class of the material of the other kind.
    const char* annan;
};

void PrintTo(const Klassfall& k, std::ostream* os) { *os << k.namn; }

const Klassfall kKlassfall[] = {
    {"StalO", &kStal, "O", true, "3"},          {"Stal3", &kStal, "3", false, "O"},
    {"Betong0", &kBetong, "0", true, "3"},      {"BetongNskr", &kBetong, "nskr", true, "2"},
    {"Betong3", &kBetong, "3", false, "0"},     {"TraO", &kTra, "O", true, "2"},
    {"Tra2", &kTra, "2", false, "O"},
};

class Olycksklass : public ::testing::TestWithParam<Klassfall> {
protected:
    void SetUp() override { runHintsSeen(f); }
    // The label of group 1 drawn by its row label.
    std::string gruppEtt() const { return GetParam().olycka ? "q=  1  " : "q=  14.3  "; }
    double moment() const { return GetParam().olycka ? kKlassMolycka : kKlassMvanlig; }
    TestHost h;
    Form1& f = *h.form;
};

}  // namespace

// The class typed before the beam is drawn and calculated as it decides.
TEST_P(Olycksklass, TheRunAndTheRowLabelFollowTheClass) {
    const Klassfall& k = GetParam();
    k.material->balk(h, k.klass);
    klassrader(h);
    f.Grid1.userClickCell(2, 0);
    EXPECT_TRUE(holdsText(h.windowRows(), gruppEtt())) << ::testing::PrintToString(h.windowRows());
    h.runCalculation();
    EXPECT_NEAR(f.mmax(f.antdel / 2), moment(), 0.01);
}

// The class changed after a run of the other kind: the row label draws the
// group as the class now decides, as the next run calculates it.
TEST_P(Olycksklass, AClassChangedAfterARunDecidesTheRowLabelAndTheNextRun) {
    const Klassfall& k = GetParam();
    k.material->balk(h, k.annan);
    klassrader(h);
    h.runCalculation();
    ASSERT_NE(f.mmax(f.antdel / 2), 0);
    k.material->klass(h, k.klass);
    f.Grid1.userClickCell(2, 0);
    EXPECT_TRUE(holdsText(h.windowRows(), gruppEtt())) << ::testing::PrintToString(h.windowRows());
    h.runCalculation();
    EXPECT_NEAR(f.mmax(f.antdel / 2), moment(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Klasser, Olycksklass, ::testing::ValuesIn(kKlassfall),
                         [](const ::testing::TestParamInfo<Klassfall>& i) { return std::string(i.param.namn); });
