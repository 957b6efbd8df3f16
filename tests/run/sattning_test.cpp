// A concrete beam with a support settlement through the calculation command:
// the first such run while the program runs is refused with its note and
// the model reset; the runs after it step the first pattern through the
// cracking of the beam and give the results of the full load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/gridrad.h"
#include "support/testhost.h"

namespace {

// A slab strip 1000 x 200 mm over the spans typed, as the user gives it: the
// slab command (the first one opens the concrete panel: C30/37, no creep, no
// shrinkage, both zeta 1, OK), a permanent line load of q kN/m in the load
// grid over the whole 10 m, a settlement of support 1 of s mm downwards and
// no self weight.
void platta(TestHost& host, const std::string& q, const std::string& s) {
    Form1& f = *host.form;
    host.answer({"200"});
    host.choose(f.btgplatta);
    if (f.Frame2.visible()) {
        for (const auto& [c, t] : {std::pair{&f.Combo1, "C30/37"}, {&f.Combo14, "0"}, {&f.Combo30, "0"},
                                   {&f.Combo15, "1"}, {&f.Combo17, "1"}})
            c->setText(t);
        host.click(f.Command2);
    }
    host.choose(f.gridlast);
    gridlinje(f, 1, "0", q, "0", "1", 10);
    host.answer({"1 " + s});
    host.choose(f.stdfrsk);
    if (f.egentyngd != 0) host.choose(f.egent0);
    host.forget();
}

// Two spans of 5 m, the slab under q with the settlement of 1 mm, and the
// first run: refused.
void forstaKorning(TestHost& host, const std::string& q) {
    host.typeSpans({5, 5});
    platta(host, q, "1");
    host.runCalculation();
}

// The first run is refused: its note, the print menu hidden, the model
// reset (spans kept), no results, the span prompt shown. The next run, on the same slab given
// again, computes. Two spans of L = 5 m, q = 2 kN/m (ultimate 1.15 q), the
// middle support 1 mm down: the plain section (no bars before the first
// design, no creep) has EI = 32 500 000 x 1 x 0.2^3 / 12 = 21 667 kNm2, and
// the support moment is
//   -1.15 q L^2 / 8 + 3 EI d / L^2 = -7.1875 + 2.6000 = -4.5875 kNm/m,
// well below the cracking moment of about 16 kNm/m: the slab does not crack
// and its stepping is one step at 1.001 of the load (0.1 %).
TEST(Sattning, TheFirstRunIsRefusedAndTheNextGivesTheMomentOfTheSettlement) {
    TestHost host;
    Form1& f = *host.form;
    forstaKorning(host, "2");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{f.medd(157)});
    EXPECT_EQ(f.resgiltig, 0);
    EXPECT_FALSE(f.preint.visible());
    EXPECT_EQ(f.stodx(2), 10);
    EXPECT_EQ(f.stodpost(2, 1), 0);
    EXPECT_EQ(f.nrader1, -1);
    EXPECT_EQ(f.antstyv, 0);
    EXPECT_TRUE(host.windowRows().empty());
    // The reset shows the span prompt; the slab given again on the kept
    // spans draws the beam, and the prompt gives way to it.
    EXPECT_TRUE(f.Label1.visible());
    EXPECT_EQ(f.Text3.top(), 100);

    platta(host, "2", "1");
    EXPECT_FALSE(f.Label1.visible());
    EXPECT_EQ(f.Text3.top(), 0);
    EXPECT_EQ(f.Text3.left(), 0);
    host.runCalculation();
    for (const std::string& m : host.messageTexts()) EXPECT_NE(m, f.medd(157));
    EXPECT_EQ(f.resgiltig, -1);
    EXPECT_TRUE(f.preint.visible());
    EXPECT_NEAR(f.msmin(1), -4.5875, 0.005);
    EXPECT_EQ(f.lastfaktor, 1);
}

// 20 kN/m with the bars of a run without the settlement: the slab cracks and
// both rounds of the stepping run; the second starts from the ratio of its
// own moment line and its last step stops short of the full load. The
// stepped pattern and the one after it are the full load on all spans on
// the stiffness the stepping reached, alike: their reactions carry the load
// whatever that stiffness, 1.15 x 20 x 10 = 230 kN.
TEST(Sattning, ACrackedSlabIsAnalysedAtTheFullLoad) {
    TestHost host;
    Form1& f = *host.form;
    forstaKorning(host, "20");
    ASSERT_EQ(host.messageTexts(), std::vector<std::string>{f.medd(157)});
    platta(host, "20", "0");
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    ASSERT_GT(f.armareaok(1), 0);
    host.answer({"1 1"});
    host.choose(f.stdfrsk);
    host.forget();
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_NEAR(f.rmax(0) + f.rmax(1) + f.rmax(2), -230, 0.05);
    EXPECT_EQ(f.lastfaktor, 1);
}

// 20 kN/m on a slab that no run has designed yet: the elastic moments crack
// it, and the stepping cracks it with the bars of a design of its uncracked
// moment line instead of stopping for a cracked section without steel. With
// q_d = 1.15 x 20 = 23 kN/m and L = 5 m: the reactions carry the load,
// 23 x 10 = 230 kN, alike at both ends; span 1 as a free body gives the
// support moment from the end reaction, M1 = R0 L - q_d L^2 / 2. The support
// needs about 16/9 the moment of the spans, so its bars and its cracked
// stiffness are about twice theirs: the cracked slab draws moment to the
// support, more than the elastic -q_d L^2 / 8 + 3 EI d / L^2 =
// -71.875 + 2.600 = -69.275 kNm/m of the uncracked slab, and less than the
// -7 q_d L^2 / 32 = -125.78 kNm/m of a span whose quarter at the support
// (out to the elastic contraflexure) were rigid.
TEST(Sattning, ASlabWithoutBarsIsCrackedWithTheBarsOfItsElasticMoments) {
    TestHost host;
    Form1& f = *host.form;
    forstaKorning(host, "20");
    ASSERT_EQ(host.messageTexts(), std::vector<std::string>{f.medd(157)});
    platta(host, "20", "1");
    host.runCalculation();
    for (const std::string& m : host.messageTexts()) EXPECT_NE(m, f.medd(114));
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_NEAR(f.rmax(0) + f.rmax(1) + f.rmax(2), -230, 0.05);
    EXPECT_NEAR(f.rmax(0), f.rmax(2), 0.01);
    EXPECT_NEAR(f.msmin(1), -f.rmax(0) * 5 - 23 * 25 / 2.0, 0.05);
    EXPECT_LT(f.msmin(1), -69.275);
    EXPECT_GT(f.msmin(1), -125.78);
    EXPECT_EQ(f.lastfaktor, 1);
}

}  // namespace
