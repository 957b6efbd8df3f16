// Influence lines: the deflection line of the unloaded beam under a unit
// settlement or angle change, against the influence lines of the beam
// tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

class Influens : public ::testing::Test {
protected:
    void balk(const std::string& spann) {
        f.lutcos = 1;
        runHintsSeen(f);
        host.typeLine(spann);
        host.forget();
    }
    void kommando(void (Form1::*handler)(), const std::string& svar) {
        host.dialogs.inputs.push_back(svar);
        (f.*handler)();
    }
    double w(double x) const { return f.nedb(static_cast<int>(std::lround(x / f.steg))); }

    TestHost host;
    Form1& f = *host.form;
};

// One span of 8 m, moment at mid-span: the ordinate under the section is
// a b / L = 4 * 4 / 8 = 2.0.
TEST_F(Influens, MomentAtMidSpanOfASingleSpan) {
    balk("8");
    kommando(&Form1::infmom_Click, "4");
    EXPECT_EQ(f.inflmod, -1);
    EXPECT_EQ(f.sistakom, "infmom");
    EXPECT_NEAR(std::abs(w(4)), 2.0, 0.01);
    EXPECT_NEAR(std::abs(w(2)), 1.0, 0.01);
}

// Spans 8 + 8, moment at 4 m. A unit load at 4 m gives the support moment
// -P a (L^2 - a^2) / (4 L^2) = -4 * 48 / 256 = -0.75, so M(4) = 2 - 0.75 / 2
// = 1.625 = 13 L / 64; a load at 12 m gives the same support moment and
// M(4) = -0.375 = -3 L / 64.
TEST_F(Influens, MomentInTheFirstOfTwoSpans) {
    balk("8 8");
    kommando(&Form1::infmom_Click, "4");
    EXPECT_NEAR(std::abs(w(4)), 1.625, 0.01);
    EXPECT_NEAR(w(12) / w(4), -0.375 / 1.625, 0.005);
}

// Spans 8 + 8, moment at the section named as support 1 ("S1", at 8 m):
// the support moment of a unit load at 4 m is -0.75 (above), of one at
// 12 m the same.
TEST_F(Influens, MomentAtASupportNamedByItsCode) {
    balk("8 8");
    kommando(&Form1::infmom_Click, "S1");
    EXPECT_TRUE(host.dialogs.messages.empty());
    EXPECT_EQ(f.inflmod, -1);
    EXPECT_NEAR(std::abs(w(4)), 0.75, 0.01);
    EXPECT_NEAR(w(12) / w(4), 1, 0.005);
}

// Spans 8 + 8, reaction of the middle support: the ordinate at x in span 1
// is x (3 L^2 - x^2) / (2 L^3) of the support's own, 4 * 176 / 1024 =
// 0.6875 at 4 m. The right end becomes an interior support behind a
// hidden span.
TEST_F(Influens, ReactionOfTheMiddleSupport) {
    balk("8 8");
    kommando(&Form1::influpp_Click, "1");
    EXPECT_EQ(f.inflmod, -1);
    EXPECT_EQ(f.hkons, -1);
    EXPECT_NEAR(w(4) / w(8), 0.6875, 0.005);
    EXPECT_NEAR(w(12) / w(8), 0.6875, 0.005);
    // Back to ordinary loads.
    kommando(&Form1::influpp_Click, "-1");
    EXPECT_EQ(f.inflmod, 0);
}

// Spans 8 + 8 with a right cantilever of 2 m (its tip at 18 m): the reaction and shear lines
// after a moment line carry no trace of its unit angle change. The
// cantilever is statically determinate, so the middle support's line is
// that of two spans, 0.6875 at 4 m and 12 m (above); the shear at 4 m
// jumps by one, -0.5 + 0.5 on the first span's share.
TEST_F(Influens, ALineAfterAMomentLineOnACantileverBeamHasNoKink) {
    balk("8 8 2");
    host.choose(f.konsh);
    ASSERT_EQ(f.hkonsl, 18);
    kommando(&Form1::infmom_Click, "4");
    kommando(&Form1::influpp_Click, "1");
    EXPECT_NEAR(w(4) / w(8), 0.6875, 0.005);
    EXPECT_NEAR(w(12) / w(8), 0.6875, 0.005);
    kommando(&Form1::infmom_Click, "4");
    kommando(&Form1::inftvär_Click, "12");
    EXPECT_NEAR(std::abs(w(11.9) - w(12.1)), 1 - 0.2 / 8, 0.02);
    EXPECT_NEAR(w(8), 0, 1e-8);
}

// One span of 8 m, shear at 4 m: -a / L = -0.5 left of the section and
// b / L = 0.5 right of it, a unit jump.
TEST_F(Influens, ShearJumpsByOneAtTheSection) {
    balk("8");
    kommando(&Form1::inftvär_Click, "4");
    EXPECT_EQ(f.sistakom, "inftvär");
    EXPECT_NEAR(std::abs(w(3.9) - w(4.1)), 1 - 0.2 / 8, 0.01);
    EXPECT_NEAR(std::abs(w(2)), 0.25, 0.01);
}

// A cancel or an answer outside the beam leaves the model as it was; a bad
// answer says why.
TEST_F(Influens, CancelAndBadAnswersChangeNothing) {
    balk("8 8");
    const int fack = f.antfack;
    f.infmom_Click();  // cancelled
    f.influpp_Click();
    f.inftvär_Click();
    EXPECT_TRUE(host.dialogs.messages.empty());
    EXPECT_EQ(f.antfack, fack);
    EXPECT_EQ(f.inflmod, 0);
    kommando(&Form1::influpp_Click, "7");
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, "Stöd nr finns ej");
    kommando(&Form1::infmom_Click, "30");
    kommando(&Form1::inftvär_Click, "30");
    ASSERT_EQ(host.dialogs.messages.size(), 3u);
    EXPECT_EQ(host.dialogs.messages[2].text, "Läget 30 ligger utanför balken, som är 16 m lång. Inget ändrades.");
    // Supports 0 to 2 and no hinge.
    kommando(&Form1::infmom_Click, "S5");
    kommando(&Form1::inftvär_Click, "L1");
    ASSERT_EQ(host.dialogs.messages.size(), 5u);
    EXPECT_EQ(host.dialogs.messages[3].text, "Läget S5 anger ett stöd som balken inte har. Inget ändrades.");
    EXPECT_EQ(host.dialogs.messages[4].text, "Läget L1 anger en led som balken inte har. Inget ändrades.");
    EXPECT_EQ(f.antfack, fack);
    EXPECT_EQ(f.inflmod, 0);
    // A support number that is no number read whole: "1+1" was support 1,
    // a word support 0.
    for (const char* svar : {"1+1", "1_2", "stöd"}) {
        host.forget();
        kommando(&Form1::influpp_Click, svar);
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Fel i in: \"" + std::string(svar) + "\" är inget tal."});
        EXPECT_EQ(f.antfack, fack);
        EXPECT_EQ(f.inflmod, 0);
        EXPECT_EQ(f.vkons, 0);
    }
}

// Spans 6 + 6 of IPE240 in S355 under 10 kN/m and its self weight, each
// influence line drawn on it: its unit displacement is no load to check the
// member under, so no utilisation stands beside the line (the beam's own is
// 111 %). Undo gives back the beam with its line load and the self weight
// on, and F5 the beam's own results again; so does the beam typed anew
// after "&Ny" (a shear line's unit jump stays in no deflection line).
TEST(InfluensOchAngra, UndoGivesTheLoadsBackAndTheLineShowsNoUtilisation) {
    const auto balk = [](TestHost& h) {
        stalbalk::ipe240(h, "6 6");
        h.answer({"10"});
        h.choose(h.form->trap);
        h.runCalculation();
    };
    struct Fall {
        const char *kommando, *svar;
    };
    for (const Fall c : {Fall{"infmom", "3"}, Fall{"inftvär", "3"}, Fall{"influpp", "1"}})
        for (const bool angra : {true, false}) {
            SCOPED_TRACE(std::string(c.kommando) + (angra ? " undo" : " new beam"));
            TestHost h;
            Form1& f = *h.form;
            balk(h);
            const std::vector<std::string> balken = h.windowRows();
            ASSERT_TRUE(holdsText(balken, " Utnyttjad  111%"));
            h.answer({c.svar});
            h.choose(c.kommando);
            ASSERT_EQ(f.inflmod, -1);
            EXPECT_FALSE(holdsText(h.windowRows(), "Utnyttjad")) << ::testing::PrintToString(h.windowRows());
            if (angra) {
                h.choose(f.ångra);
                EXPECT_EQ(f.ntrap, 1);
                EXPECT_EQ(f.egentyngd, -1);
                EXPECT_TRUE(f.egent0.checked());
                h.runCalculation();
            } else {
                h.choose(f.ny);
                balk(h);
            }
            EXPECT_EQ(h.windowRows(), balken);
        }
}

}  // namespace
