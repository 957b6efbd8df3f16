// The concrete cracking passes of a load-combination run: the load-factor
// schedules, and a slab stepped to its cracked state through the
// calculation command.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/betong.h"
#include "support/gridrad.h"
#include "support/stalbalk.h"

namespace {

class Sprickpass : public ::testing::Test {
protected:
    // The load factors of one schedule.
    std::vector<double> faktorer(double a, std::array<double, 3> delare, double grans) {
        std::vector<double> v;
        f.laststeg(a, delare, grans, [&](double lf) { v.push_back(lf); });
        return v;
    }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Sprickpass, LoadFactorSchedules) {
    // Cracking pass, a = 2: h = (1 - 0.5) / 8 = 0.0625, eight steps 0.5625 .. 1.
    auto v = faktorer(2, {8, 5, 5}, 1);
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v.front(), 0.5625);
    EXPECT_EQ(v.back(), 1);
    // a = 3: h = 1/12; the eighth running sum lies just above 1: seven steps.
    EXPECT_EQ(faktorer(3, {8, 5, 5}, 1).size(), 7u);
    // a = 1.5: h = (1/3) / 5, five steps, the fifth at 1.
    v = faktorer(1.5, {8, 5, 5}, 1);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_NEAR(v.back(), 1, 1e-12);
    // Form removal, a = 1.2: h = (1 - 1/1.2) / 4, four steps.
    EXPECT_EQ(faktorer(1.2, {4, 4, 4}, 1).size(), 4u);
    // a = 0.8 is raised to 1: no step.
    double a = 0.8;
    int n = 0;
    f.laststeg(a, {8, 5, 5}, 1, [&](double) { ++n; });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(a, 1);
    // Settlement: divisors 4, 3 and 2 up to 1.0011: a = 2 four steps of
    // 0.125; a = 1.5 three of 1/9; a = 1.2 two of 1/12.
    EXPECT_EQ(faktorer(2, {4, 3, 2}, 1.0011).size(), 4u);
    EXPECT_EQ(faktorer(1.5, {4, 3, 2}, 1.0011).size(), 3u);
    EXPECT_EQ(faktorer(1.2, {4, 3, 2}, 1.0011).size(), 2u);
}

}  // namespace

namespace {

// A slab strip 1 m x 0.2 m over 6 m, C30/37, 10c144 kept from run to run,
// a permanent load of 4.444 kN/m in the load grid and no self weight: the
// span moment qL^2/8 = 20 kNm/m does not depend on the stiffness. It lies
// above the cracking moment 17.18 kNm/m (uncracked section with the bars,
// E_eff = 32500 / (1 + 3) MPa): the cracking pass steps the load from
// 17.18/20 up, midspan cracks at the bottom face and the crack width there
// is 0.309 mm (the hand values of the service-state tests): " .31". A
// narrower strip of width b (mm) takes its bars and its load in proportion.
void sprickplatta(TestHost& host, double b = 1000, const std::string& stanger = "10c144") {
    Form1& f = *host.form;
    betongbalk(host, {6}, b, 200);
    f.lutcos = 1;
    runHintsSeen(f);
    f.pkmod = -1;
    for (const auto& [c, t] : {std::pair{&f.Combo5, "10"}, {&f.Combo6, "10"}, {&f.Combo8, "30"}, {&f.Combo9, "30"},
                               {&f.Combo14, "3"}, {&f.Combo15, "1"}, {&f.Combo17, "1"}, {&f.Combo30, "0"},
                               {&f.Combo28, ""}, {&f.Combo32, "100%"}, {&f.Combo2, "B500B"}, {&f.Combo3, "B500B"}})
        c->setText(t);
    f.armer.setChecked(true);
    f.sprkoef = f.sprkoef2 = 0.8;  // as armkval leaves them for B500B
    f.armareauk(1) = 0.078525 / 144;
    f.armuk(1) = stanger;
    gridlinje(f, 1, "0", rt::Str(4.44444444 * b / 1000), "0", "1", 6);
    f.egent0.setChecked(false);
    f.egentyngd = 0;
    f.btgmaterial = -1;  // as the section evaluation leaves a concrete section
    f.run_Click();
}

TEST(Betongkorning, SlabCracksStepByStepAndShowsItsCrackWidth) {
    TestHost host;
    Form1& f = *host.form;
    sprickplatta(host);
    const int mitt = f.antdel / 2;
    EXPECT_NEAR(f.mbruk(mitt), 20, 0.01);
    EXPECT_EQ(f.sprickpkt(mitt), -2);
    // The analyses after the passes take the cracked stiffness: EIs / beta
    // with beta = 1 - (17.18 / 20) / (5 * 0.8) = 0.7853: 1770.1 / 0.7853.
    EXPECT_NEAR(f.eipkt(mitt) * f.steg, 1770.1 / (1 - 17.178 / 20 / 4), 1);
    EXPECT_EQ(f.sprickpkt(f.antdel / 10), 0);  // 0.6 m from the support: 7.2 kNm/m
    EXPECT_NEAR(f.langtidkvot, 1, 1e-9);
    EXPECT_EQ(f.sprviddfack(1), " .31");
    // The value rows show the crack width under the reinforcement, except
    // for a concrete section in travelling-load mode.
    auto sprickrad = [&] {
        for (const std::string& r : host.windowRows())
            if (r.find(" .31") != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(sprickrad());
    f.akande = -1;
    f.zoombak_Click();
    EXPECT_FALSE(sprickrad());
    f.akande = 0;

    // Half the load (10 kNm/m, below the cracking moment): with "Behåller
    // sprickor" the crack stays, without it the slab is uncracked again.
    gridlinje(f, 1, "0", "2.22222222", "0", "1", 6);
    f.sprickor.setChecked(true);
    f.run_Click();
    EXPECT_EQ(f.sprickpkt(mitt), -2);
    f.sprickor.setChecked(false);
    f.run_Click();
    EXPECT_EQ(f.sprickpkt(mitt), 0);
    EXPECT_EQ(f.sprviddfack(1), "-");
}

// The cracking pass takes the span maxima of a concrete beam; a profiled
// sheet (200/1, a 200-series sheet) as the segment of one of its spans gets
// no joint hinges there: the run leaves the user's model without hinges.
TEST(Betongkorning, ASheetSegmentOfAConcreteBeamGetsNoHingesFromTheRun) {
    TestHost host;
    Form1& f = *host.form;
    runHintsSeen(f);
    host.typeSpans({5, 5});
    host.answer({"200"});
    host.choose(f.btgplatta);
    host.click(f.Command2);
    host.answer({"0 5"});
    stalbalk::profilplat(host, "200/1");
    ASSERT_NE(f.trpflagga, 0);
    permanentrad(host, f.gridlast, f.Grid1, "5", {{9, "1"}});
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_EQ(f.antled, 0);
    EXPECT_EQ(f.ledtal, 0);
}

// A plain beam 576 mm wide with 4 bars of 10 mm is the slab strip above per
// metre of its width: 10 mm bars at 576 / 4 = 144 mm, 2.56 kN/m giving
// 2.56 * 36 / 8 = 11.52 kNm, 20 kNm/m. The value rows run the service
// check again on the moments per metre, prestressed or not, and show the
// strip's crack width, 0.309 mm (the beam's bar rules give " .3"); the
// whole beam's 11.52 kNm taken as per metre would show 0.13 mm.
TEST(Betongkorning, ABeamsCrackWidthIsThatOfItsMomentPerMetre) {
    TestHost host;
    Form1& f = *host.form;
    sprickplatta(host, 576, "4f10");
    ASSERT_EQ(f.btgbjalke, -1);
    ASSERT_EQ(f.spannval, 0);
    EXPECT_NEAR(f.mbruk(f.antdel / 2), 11.52, 0.01);
    EXPECT_NEAR(rt::Val(f.sprviddfack(1)), 0.309, 0.011);
}

// "&Ny" with the prestressing switch on, post-tensioned or at the tensioning
// stage, puts the switch back to off without running it: no notice, no
// panel, and the next slab cracks as in a fresh session.
TEST(Betongkorning, AResetWithPrestressingLeavesTheNextSlabAsAFreshSessionHasIt) {
    for (int klick : {1, 2}) {
        TestHost host;
        Form1& f = *host.form;
        host.typeSpans({6});
        host.answer({"200"});
        host.choose(f.btgplatta);
        for (int i = 0; i < klick; ++i) host.click(f.Check2);
        ASSERT_EQ(f.uppspskede, klick == 2 ? -1 : 0);
        host.forget();
        host.choose(f.ny);
        EXPECT_TRUE(host.messageTexts().empty()) << klick;
        EXPECT_FALSE(f.Frame2.visible()) << klick;
        EXPECT_EQ(f.Check2.value(), 0) << klick;
        EXPECT_EQ(f.spannval, 0) << klick;
        EXPECT_EQ(f.uppspskede, 0) << klick;
        // The switch's name as a fresh window shows it, not its state
        // "Efterspännt".
        EXPECT_EQ(f.Check2.caption(), "Spännarmering") << klick;
        sprickplatta(host);
        EXPECT_EQ(f.sprviddfack(1), " .31") << klick;
    }
}

}  // namespace

namespace {

// The cracking pass confirms the concrete panel once more with the values
// in the panel, but keeps the minimum reinforcement texts of the user's last
// confirmation: a number of bars typed and not confirmed does not reach
// them.
TEST(Betongkorning, TheLastConfirmationKeepsTheMinimumTexts) {
    TestHost host;
    Form1& f = *host.form;
    host.typeSpans({5, 5});
    f.autokor = 0;
    host.answer({"300", "500"});
    host.choose(f.btgE);
    f.Combo25.setText("2");
    f.Combo5.setText("16");
    host.click(f.Command2);
    ASSERT_EQ(f.minarmok(1), " 2f16");
    host.choose(f.gridlast);
    gridlinje(f, 1, "0", "10", "0", "1", 10);
    host.choose(f.btgmater);
    f.Combo25.setText("3");
    host.forget();
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_FALSE(f.Frame2.visible());  // the run has confirmed the panel
    EXPECT_EQ(f.minarmok(1), " 2f16");
    EXPECT_EQ(f.koranrop, 0);
    // The user's own confirmation takes the new number.
    host.choose(f.btgmater);
    host.click(f.Command2);
    EXPECT_EQ(f.minarmok(1), " 3f16");
}

}  // namespace
