// A frame leg, or a point load over a support of a clamped beam, rules out
// shear deformations (and a frame leg limit-load theory) for its own beam
// only: the beams after it, past "&Ny", calculate and offer their plot items
// as in a fresh window.
#include <gtest/gtest.h>

#include <string>

#include "support/gridrad.h"
#include "support/stalbalk.h"

namespace {

// Two spans of 5 m with a frame leg of 3 m under the middle support, under
// 10 kN/m, calculated; the notes of the run are forgotten.
void rambenbalk(TestHost& h) {
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({5, 5});
    h.answer({"1 3"});
    h.choose("ben");
    ASSERT_NE(f.stodpost(3, 1), 0);
    h.answer({"10"});
    h.choose(f.trap);
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    h.forget();
}

// 6 m of HEA240 under 10 kN/m, calculated: the shown span deflection in mm.
double hea240(TestHost& h) {
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    h.answer({"10"});
    h.choose(f.trap);
    h.choose(f.stålkval);
    h.click(f.Command9);
    h.answer({"240"});
    h.choose(f.hea);
    h.runCalculation();
    for (const std::string& r : h.windowRows())
        if (r.rfind("y ", 0) == 0) return rt::Val(r.substr(1));
    ADD_FAILURE() << "no span deflection row";
    return 0;
}

// Two spans of 5 m clamped at the left end, with 10 kN/m and a point load of
// 20 kN over the middle support in the load grids, calculated; the notes of
// the run are forgotten.
void punktlastOverStod(TestHost& h) {
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({5, 5});
    h.choose(f.inspv);
    ASSERT_EQ(f.vinsp, 1);
    h.choose(f.gridlast);
    gridlinje(f, 1, "p", "10", "", "1", 10);
    gridpunkt(f, 1, "p", "20", "", "1", "5");
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    h.forget();
}

// The deflection of the plain HEA240 beam in a fresh window, checked against
// the hand bound: bending alone, 5 q L^4 / (384 E I) with the self weight of
// 60.3 kg/m and E I = 210e6 kPa x 7763e-8 m4 = 16302 kNm2, is 10.96 mm; the
// shear deformations of the web (216 x 7.5 mm, G = 81 GPa) add
// q L^2 / (8 G Aw) = 0.36 mm.
double farskHea240() {
    TestHost fresh;
    const double y = hea240(fresh);
    const double q = 10 + 60.3 * 9.81 / 1000, ei = 210e6 * 7763e-8;
    const double bojning = 5 * q * 6 * 6 * 6 * 6 / (384 * ei) * 1000;
    EXPECT_NEAR(bojning, 10.96, 0.01);
    EXPECT_GT(y, bojning + 0.15);
    EXPECT_LT(y, bojning + 0.36 * 1.5);
    EXPECT_TRUE(fresh.form->skjuv.checked());
    return y;
}

}  // namespace

// "y 11" after a frame-leg beam where a fresh window shows the bending and
// the shear deformations: the frame leg set the user's choice aside for its
// own run only, and the option is ticked again.
TEST(AfterAFrameLeg, ThePlainBeamKeepsItsShearDeformations) {
    const double y = farskHea240();
    TestHost h;
    rambenbalk(h);
    EXPECT_FALSE(h.form->skjuv.checked());  // set aside for the frame leg
    h.choose(h.form->ny);
    EXPECT_TRUE(h.form->skjuv.checked());
    EXPECT_EQ(hea240(h), y);
    EXPECT_TRUE(h.form->skjuv.checked());
}

// The user's own choice stands: unticked before the frame-leg beam, it stays
// unticked for the beams after it.
TEST(AfterAFrameLeg, TheUsersUntickedShearDeformationsStayUnticked) {
    TestHost h;
    runHintsSeen(*h.form);
    h.choose(h.form->skjuv);
    ASSERT_FALSE(h.form->skjuv.checked());
    rambenbalk(h);
    h.choose(h.form->ny);
    EXPECT_FALSE(h.form->skjuv.checked());
    hea240(h);
    EXPECT_FALSE(h.form->skjuv.checked());
}

// The run takes limit-load theory off for good where the beam cannot take
// it (here a timber beam of the load grid with a frame leg; the frame leg's
// own note does so on a steel beam): "Plotta M-lång", which the tick greyed,
// is offered again as in a fresh window, and stays offered after "&Ny".
TEST(AfterAFrameLeg, TheLongTermMomentPlotIsOfferedAgain) {
    TestHost fresh;
    ASSERT_TRUE(fresh.form->plmlång.enabled());

    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({5, 5});
    h.answer({"1 3"});
    h.choose("ben");
    h.choose(f.gridlast);
    gridlinje(f, 1, "p", "2", "", "1", 10);
    gridlinje(f, 2, "1", "", "5", ".5", 10);
    h.choose(f.träkval);
    h.answer({"115", "495"});
    h.click(f.Command10);
    ASSERT_NE(f.travald, 0);
    h.choose(f.flytl);
    ASSERT_TRUE(f.flytl.checked());
    ASSERT_FALSE(f.plmlång.enabled());
    h.forget();
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_FALSE(f.flytl.checked());
    EXPECT_TRUE(f.plmlång.enabled());
    h.choose(f.ny);
    EXPECT_TRUE(f.plmlång.enabled());
}

// "y 11" after a clamped beam with a point load over a support, where a
// fresh window shows 11.4: that run set the option aside for itself only,
// and the next beam calculates its shear deformations again.
TEST(AfterAPointLoadOverASupport, ThePlainBeamKeepsItsShearDeformations) {
    const double y = farskHea240();
    TestHost h;
    punktlastOverStod(h);
    EXPECT_FALSE(h.form->skjuv.checked());  // set aside for that beam
    h.choose(h.form->ny);
    EXPECT_TRUE(h.form->skjuv.checked());
    EXPECT_EQ(hea240(h), y);
    EXPECT_TRUE(h.form->skjuv.checked());
}
