// The analysis options of the menu: the natural-frequency estimate,
// limit-load theory and shear deformations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

class Alternativ : public ::testing::Test {
protected:
    void SetUp() override {
        f.lutcos = 1;
        runHintsSeen(f);
        host.typeLine("6");
        host.forget();
    }
    bool harRad(const std::string& rad) const {
        return std::find(&f.restext(0), &f.restext(0) + f.antrestext, rad) != &f.restext(0) + f.antrestext;
    }
    TestHost host;
    Form1& f = *host.form;
};

// 6 m, EI 1000 kNm2, 1 kN/m: y = 5 q L^4 / 384 EI = 5 * 1296 / 384000 m
// = 16.875 mm, f = 1.04 * 17.9 / sqrt(16.875) = 4.532 Hz, shown to one
// decimal above 1.2 Hz. The textbook (pi / 2 L^2) sqrt(EI / m) with
// m = 1 / 9.81 t/m gives 4.32 Hz, within the 5 % that the note claims.
TEST_F(Alternativ, NaturalFrequencyAfterTheCalculation) {
    host.dialogs.inputs.push_back("1");
    f.trap_Click();
    host.forget();
    f.egesväng_Click();
    EXPECT_TRUE(f.egesväng.checked());
    EXPECT_EQ(f.egensvang, -1);
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, f.medd(130));
    f.run_Click();
    EXPECT_TRUE(harRad(" Egenfrekvens ca 4.5 Hz"));
    EXPECT_NEAR(M_PI / (2 * 36) * std::sqrt(1000 * 9.81), 4.32, 0.005);
    EXPECT_NEAR(4.32 / 4.532, 1, 0.05);

    // Off and on again: the note comes once per program run.
    f.egesväng_Click();
    EXPECT_FALSE(f.egesväng.checked());
    EXPECT_EQ(f.egensvang, 0);
    f.egesväng_Click();
    EXPECT_EQ(f.egensvang, -1);
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
}

TEST_F(Alternativ, LimitLoadTheoryRefusedByHighStrengthSteel) {
    f.Combo19.setText("S690");
    f.Combo18.setText("3");
    f.Combo20.setText("ja");
    f.Command9_Click();
    host.forget();
    f.flytl_Click();
    EXPECT_FALSE(f.flytl.checked());
    EXPECT_EQ(f.gransrakn, 0);
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, "Not with this steel quality!");

    f.Combo19.setText("S355");
    f.Command9_Click();
    f.flytl_Click();
    EXPECT_TRUE(f.flytl.checked());
    EXPECT_EQ(f.gransrakn, -1);
    EXPECT_FALSE(f.plmlång.enabled());

    // Off after a limit-load check that left two plastic hinges behind the
    // beam's own one.
    f.ledtal = 1;
    f.antled = 3;
    f.ledrakn = 3;
    f.flytl_Click();
    EXPECT_FALSE(f.flytl.checked());
    EXPECT_EQ(f.gransrakn, 0);
    EXPECT_EQ(f.antled, 1);
    EXPECT_EQ(f.ledrakn, 1);
    EXPECT_TRUE(f.plmlång.enabled());
}

TEST_F(Alternativ, ShearDeformationsRecalculateWithAuto) {
    f.ejskjuv = 0;  // a model that can take them
    f.skjuv.setChecked(false);
    f.givenarm = -1;  // cleared by a run that reaches its end
    f.skjuv_Click();
    EXPECT_TRUE(f.skjuv.checked());
    EXPECT_EQ(f.skjuvval, -1);
    EXPECT_EQ(f.givenarm, -1);

    // A model that cannot take them: nothing happens, even with Auto on.
    f.autokor = -1;
    f.ejskjuv = -1;
    f.skjuv_Click();
    EXPECT_TRUE(f.skjuv.checked());
    EXPECT_EQ(f.skjuvval, -1);
    EXPECT_EQ(f.givenarm, -1);

    // With Auto on the toggle recalculates at once.
    f.ejskjuv = 0;
    f.skjuv_Click();
    EXPECT_FALSE(f.skjuv.checked());
    EXPECT_EQ(f.skjuvval, 0);
    EXPECT_TRUE(f.infline.enabled());
    EXPECT_EQ(f.givenarm, 0);
}

// 2 x 6 m IPE240 in S355 under 10 kN/m and its self weight (30.7 kg/m,
// 0.30 kN/m): 10.31 kN/m. The natural-frequency pattern reverses span 1,
// so each span deflects as a simply supported one: y = 5 q L^4 / 384 EI =
// 5 * 10.31 * 6^4 / (384 * 210e6 * 3892e-8) = 21.3 mm, f = 1.04 * 17.9 /
// sqrt(21.3) = 4.03 Hz, shown as 4. The loads of the pattern are no design
// load: the member's utilisation (111 % under the real loads) is shown
// neither on the screen nor on paper while the option is on, and the screen
// says how to get the design back.
TEST(Egensvangning, ShowsTheFrequencyAndNoDesignFromItsPattern) {
    TestHost h;
    Form1& f = *h.form;
    stalbalk::ipe240(h, "6 6");
    h.answer({"10"});
    h.choose(f.trap);
    h.runCalculation();
    const std::vector<std::string> design = h.windowRows();
    ASSERT_TRUE(holdsText(design, " Utnyttjad  111%"));

    h.choose(f.egesväng);
    h.forget();
    h.runCalculation();
    const std::vector<std::string> rader = h.windowRows();
    EXPECT_TRUE(holdsText(rader, " Egenfrekvens ca 4 Hz")) << ::testing::PrintToString(rader);
    EXPECT_TRUE(holdsText(rader, " Ingen dimensionering: slå av Egensvängning"));
    for (const char* ord : {"Utnyttjad", "Underdimensionerad", "vippning"}) EXPECT_FALSE(holdsText(rader, ord)) << ord;
    EXPECT_TRUE(h.messageTexts().empty()) << ::testing::PrintToString(h.messageTexts());
    h.runCalculation();
    EXPECT_EQ(h.windowRows(), rader);

    h.choose(f.preint);
    h.click(f.Command4);  // "Spara inte"
    const std::vector<std::string> papper = h.printer.texts();
    EXPECT_TRUE(holdsText(papper, " Egenfrekvens ca 4 Hz"));
    EXPECT_TRUE(holdsText(papper, " Ingen dimensionering: slå av Egensvängning"));
    EXPECT_FALSE(holdsText(papper, "Utnyttjad"));

    h.choose(f.egesväng);
    h.runCalculation();
    EXPECT_EQ(h.windowRows(), design);
}

// The frequency comes from the one case of direct loads: a travelling load,
// with a case for every position, is refused at every run, and the beam
// keeps its loads and options.
TEST(Egensvangning, RefusesTravellingLoads) {
    TestHost h;
    Form1& f = *h.form;
    stalbalk::ipe240(h, "6 6");
    akgrupp(h, 1, Akpanel{}, "10 2");
    h.choose(f.egesväng);
    for (int run = 1; run <= 2; ++run) {
        h.forget();
        f.run_Click();
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Egensvängning fungerar inte med åkande laster"});
        for (const std::string& r : h.windowRows()) EXPECT_NE(r.substr(0, 1), "M") << r;
        EXPECT_EQ(f.akande, -1);
        EXPECT_TRUE(f.egesväng.checked());
    }
}

}  // namespace
