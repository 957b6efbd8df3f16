// The partial-coefficient command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/gridrad.h"
#include "support/testhost.h"

namespace {

class Partialkoeff : public ::testing::Test {
protected:
    void SetUp() override {
        f.gammah = 1.3;
        f.gammas = 1;
        f.gammag = 1;
        f.gammaneg = -0.85f;
        f.gammaege = 1.15;
        f.normnamn = "BKR";
    }
    void partial(const std::string& svar, const std::string& namn) {
        host.dialogs.inputs.push_back(svar);
        host.dialogs.inputs.push_back(namn);
        f.resgiltig = -1;
        f.partial_Click();
    }
    void koeff(double h, double s, double g, float neg, double ege) {
        EXPECT_DOUBLE_EQ(f.gammah, h);
        EXPECT_DOUBLE_EQ(f.gammas, s);
        EXPECT_DOUBLE_EQ(f.gammag, g);
        EXPECT_FLOAT_EQ(f.gammaneg, neg);
        EXPECT_DOUBLE_EQ(f.gammaege, ege);
    }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Partialkoeff, TheDialogShowsTheCoefficientsAndTakesNewOnes) {
    partial("1.5 1.1 1 0.9 1.2", "EC 0");
    EXPECT_EQ(host.dialogs.defaults[0], " 1.3 1 1 .85 1.15");
    EXPECT_EQ(host.dialogs.prompts[0], f.medd(90));
    EXPECT_EQ(host.dialogs.prompts[1], f.medd(89));
    EXPECT_EQ(host.dialogs.defaults[1], "");
    koeff(1.5, 1.1, 1, -0.9f, 1.2);
    EXPECT_EQ(f.egnapartial, -1);
    EXPECT_EQ(f.normnamn, "EC 0");
    EXPECT_EQ(f.resgiltig, 0);
    EXPECT_EQ(f.sistakom, "partial_Click");
    partial("1,35 1 1 0,9 1", "EN");
    EXPECT_EQ(host.dialogs.defaults[2], " 1.5 1.1 1 .9 1.2");
    koeff(1.35, 1, 1, -0.9f, 1);
    EXPECT_EQ(f.normnamn, "EN ");  // a one-word name ends with a blank
}

TEST_F(Partialkoeff, NameAndCancelledAnswers) {
    struct Fall {
        const char* svar;
        const char* namn;
        const char* normnamn;
        int egna;
        bool vagrad = false;
    };
    const Fall fall[] = {
        // Confirmed unchanged: the code's own coefficients carry no name,
        // as a project file reads them back.
        {" 1.3 1 1 .85 1.15", "BKR", "", -1},
        {"1.3 1 1 0.85 1.15", "", "", -1},
        {"", "", "BKR", 0},                          // cancelled: nothing changes
        {"1.5", "", "BKR", 0, true},                 // refused: all five are needed
        {"1.5 1 1 0.85", "", "BKR", 0, true},
        // A coefficient that is no number: "1+1" was read as 1, a word as
        // a factor of 0 on its loads.
        {"1.3 1+1 1 .85 1.15", "", "BKR", 0, true},
        {"1.3 1 x .85 1.15", "", "BKR", 0, true},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar);
        f.egnapartial = 0;
        f.normnamn = "BKR";
        host.forget();
        partial(c.svar, c.namn);
        host.dialogs.inputs.clear();
        koeff(1.3, 1, 1, -0.85f, 1.15);
        EXPECT_EQ(f.normnamn, c.normnamn);
        EXPECT_EQ(f.egnapartial, c.egna);
        // Stale only when coefficients were taken: a cancel or a refusal
        // leaves the results of the model, which did not change.
        EXPECT_EQ(f.resgiltig, c.egna != 0 ? 0 : -1);
        EXPECT_EQ(host.dialogs.messages.size(), c.vagrad ? 1u : 0u);
    }
}

// The name the command leaves is the one the saved project gives back: none
// for the code's own 1.3 (or 1), 1, 1 whatever else is typed; own values
// named after the code are marked as not its standard.
TEST_F(Partialkoeff, TheNameIsTheOneTheSavedProjectGivesBack) {
    struct Fall {
        const char *svar, *namn, *normnamn;
    };
    const Fall fall[] = {
        {"1.3 1 1 0.9 1.2", "EN", ""},
        {"1 1 1 0.85 1.15", "BBK", ""},
        {"1.5 1 1 0.85 1.15", "BKR", "Not standard BKR "},
        {"1.3 1.1 1 0.85 1.15", " BBK", "Not standard BKR "},
        {"1.3 1 1.1 0.85 1.15", "EC 0", "EC 0"},
    };
    host.typeLine("5 5");
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar);
        partial(c.svar, c.namn);
        EXPECT_EQ(f.normnamn, c.normnamn);
        const std::vector<std::string> sparad = f.projektrader();
        TestHost oppnad;
        oppnad.writeFile("c:\\p.vtb", sparad);
        ASSERT_TRUE(oppnad.form->lasprojektfil("c:\\p.vtb"));
        EXPECT_EQ(oppnad.form->normnamn, c.normnamn);
        EXPECT_EQ(oppnad.form->projektrader(), sparad);
    }
}

TEST_F(Partialkoeff, NeitherDrawsNorCalculates) {
    f.autokor = -1;
    const int forb = f.forbnr;
    f.ritkant2 = 0;
    partial("1.3 1 1 0.85 1.15", "BKR");
    EXPECT_EQ(f.forbnr, forb);
    EXPECT_EQ(f.ritkant2, 0);
}

}  // namespace

// A project saved before any run holds no coefficients (all 0), and the
// run sets the code's: such a project opened by its name, its grids
// calculated, then "&Ny" and a new beam give a fresh window's project file
// (with the "par" lines of no coefficients) and input picture (with the
// empty row of the code's name), not the run's coefficients kept as the
// user's own.
TEST(PartialkoeffOppnad, AProjectWithoutCoefficientsLeavesNoneAfterTheReset) {
    const auto nyBalk = [](TestHost& h) {
        h.typeSpans({6, 6});
        h.answer({"10"});
        h.choose(h.form->trap);
        h.form->filnamn = "c:\\ny.vtb";
        h.form->skrivprojekt();
        std::vector<std::string> bild = h.readFile("c:\\ny.vtb");
        for (const std::string& r : h.windowRows()) bild.push_back("drawn " + r);
        return bild;
    };
    TestHost ren;
    runHintsSeen(*ren.form);
    const std::vector<std::string> rena = nyBalk(ren);
    ASSERT_NE(std::find(rena.begin(), rena.end(), "par"), rena.end());

    TestHost skapad;
    runHintsSeen(*skapad.form);
    skapad.typeSpans({6});
    skapad.choose(skapad.form->gridlast);
    gridlinje(*skapad.form, 1, "p", "10", "", "1", 6);
    gridlinje(*skapad.form, 2, "1", ".5", "10", ".33", 6);
    const std::vector<std::string> fil = skapad.form->projektrader();

    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.writeFile("c:\\dudidor\\veltrum\\grid.vtb", fil);
    h.typeLine("grid");
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_EQ(f.egnapartial, 0);
    h.choose(f.ny);
    EXPECT_EQ(nyBalk(h), rena);
}
