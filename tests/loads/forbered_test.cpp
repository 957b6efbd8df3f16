// The load assembly: default stiffness, self-weight rows, the covering rule,
// the second-order factor and the nested assembly of the steel dialog.
#include <gtest/gtest.h>

#include <numeric>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

class Forbered : public ::testing::Test {
protected:
    void SetUp() override { host.forget(); }

    // A row of the line-load grid: load group, permanent value, positions
    // and the two width factors.
    void gridrad(int r, const std::string& grupp, const std::string& g, const std::string& a0,
                 const std::string& a1, const std::string& b0 = "1", const std::string& b1 = "1") {
        f.Grid1.setRows(std::max(f.Grid1.rows(), r + 2));
        f.Grid1.setCell(r, 1, grupp);
        f.Grid1.setCell(r, 2, g);
        f.Grid1.setCell(r, 7, a0);
        f.Grid1.setCell(r, 8, a1);
        f.Grid1.setCell(r, 9, b0);
        f.Grid1.setCell(r, 10, b1);
        f.nrader1 = std::max(f.nrader1, r);
    }
    // A given-stiffness row over a stretch.
    void eirad(double ei, double x0, double x1) {
        const int r = f.antstyv++;
        const double rad[7] = {7, ei, ei, 3, 1, x0, x1};
        for (int c = 0; c <= 6; ++c) f.styvtab(r, c) = rad[c];
    }
    double summa(int fran, int till) const {
        double s = 0;
        for (int i = fran; i <= till; ++i) s += f.viktpkt(i);
        return s;
    }

    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Forbered, EmptySectionTableGivesTheDefaultStiffness) {
    balk(f, {4, 6}, 1000);
    forbered(f);
    EXPECT_DOUBLE_EQ(f.steg, 0.01);
    for (int i : {0, 1, 400, 999, 1000}) {
        EXPECT_DOUBLE_EQ(f.eipkt(i), 1000 / 0.01) << i;
        EXPECT_EQ(f.hojdpkt(i), 0);
        EXPECT_EQ(f.viktpkt(i), 0);
        EXPECT_EQ(f.tvklpos(i), 1);
    }
    EXPECT_DOUBLE_EQ(f.forstapkt, 0);
    EXPECT_EQ(f.sistapkt, 1000);
    EXPECT_EQ(f.antrestext, 0);
}

TEST_F(Forbered, SecondOrderScalesOnlyTheFullAssembly) {
    balk(f, {10}, 1000);
    f.euler.setChecked(true);
    double utan = -1;
    f.forbered(utan);
    EXPECT_DOUBLE_EQ(f.eipkt(500), 1000 / 0.01);
    forbered(f);
    EXPECT_DOUBLE_EQ(f.eipkt(500), 100 * 1000 / 0.01);
}

// 10 kN/m over 6 m: 10 steg on the points inside, half at the two ends.
TEST_F(Forbered, SelfWeightRowIsLumpedOnThePoints) {
    balk(f, {6}, 1200);
    gridrad(1, "-1", "10", "0", "6");
    forbered(f);
    const double steg = 6.0 / 1200;
    EXPECT_NEAR(f.viktpkt(0), 5 * steg, 1e-12);
    EXPECT_NEAR(f.viktpkt(1), 10 * steg, 1e-12);
    EXPECT_NEAR(f.viktpkt(600), 10 * steg, 1e-12);
    EXPECT_NEAR(f.viktpkt(1199), 10 * steg, 1e-12);
    EXPECT_NEAR(f.viktpkt(1200), 5 * steg, 1e-12);
    EXPECT_NEAR(summa(0, 1200), 60, 1e-9);
    EXPECT_EQ(f.grid1tab(1, 2), 0);
    EXPECT_DOUBLE_EQ(f.grid1tab(1, 8), 6);
}

TEST_F(Forbered, VaryingSelfWeightSumsToItsMeanTimesLength) {
    balk(f, {10}, 1000);
    // g 2 with widths 1 and 3 from 2 m to 7 m: 2 to 6 kN/m over 5 m.
    gridrad(1, "-1", "2", "2", "7", "1", "3");
    // Beyond the beam end: clipped to 10 m.
    gridrad(2, "-1", "1", "8", "12");
    // Not a self-weight row.
    gridrad(3, "-1 ", "100", "0", "10");
    // Shorter than two point spacings: nothing is lumped.
    gridrad(4, "-1", "50", "5", "5.01");
    forbered(f);
    EXPECT_NEAR(summa(0, 1000), 20 + 2, 1e-9);
    EXPECT_NEAR(f.viktpkt(450), (2 + 4 * (4.5 - 2) / 5) * 0.01, 1e-12);
    EXPECT_TRUE(host.dialogs.messages.empty());
}

TEST_F(Forbered, DeselectedSelfWeightNoteComesOnce) {
    balk(f, {10}, 1000);
    f.egent0.setChecked(false);
    gridrad(1, "-1", "1", "0", "10");
    forbered(f);
    forbered(f);
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text,
              "Obs! Om du väljer bort egentyngder kommer inte egentyngder i Pk-laster med");
    EXPECT_NEAR(summa(0, 1000), 10, 1e-9);
}

TEST_F(Forbered, ALaterRowOverridesTheCommonPoints) {
    balk(f, {10}, 1000);
    eirad(2000, 0, 10);
    eirad(5000, 2, 5);
    forbered(f);
    EXPECT_DOUBLE_EQ(f.eipkt(100) * f.steg, 2000);
    EXPECT_DOUBLE_EQ(f.eipkt(200) * f.steg, 5000);
    EXPECT_DOUBLE_EQ(f.eipkt(500) * f.steg, 5000);
    EXPECT_DOUBLE_EQ(f.eipkt(501) * f.steg, 2000);
}

TEST_F(Forbered, ARowInsideALaterRowIsNotEvaluated) {
    balk(f, {10}, 1000);
    eirad(5000, 2, 5);
    eirad(2000, 0, 10);
    forbered(f);
    EXPECT_DOUBLE_EQ(f.eipkt(300) * f.steg, 2000);
    // Only the later row wrote its description.
    ASSERT_EQ(f.antrestext, 1);
    EXPECT_EQ(f.restext(0), " EI= 2000");
}

// Two later rows that together cover an earlier one leave it nowhere on
// the beam: it is not evaluated, and its description is not in the data
// line; a gap between them keeps it.
TEST_F(Forbered, LaterRowsTogetherCoverAnEarlierRow) {
    balk(f, {10}, 1000);
    eirad(2000, 0, 10);
    eirad(5000, 0, 6);
    eirad(3000, 6, 10);
    forbered(f);
    ASSERT_EQ(f.antrestext, 4);
    EXPECT_EQ(f.restext(0), " EI= 5000");
    EXPECT_EQ(f.restext(2), " EI= 3000");
    f.styvtab(2, 5) = 7;  // 6..7 m keeps the first row's 2000
    forbered(f);
    EXPECT_EQ(f.restext(0), " EI= 2000");
    EXPECT_DOUBLE_EQ(f.eipkt(650) * f.steg, 2000);
}

TEST_F(Forbered, CodedPositionsAreResolvedBeforeTheCoverTest) {
    balk(f, {10}, 1000);
    f.antled = 1;
    f.ledpost(0, 0) = 6;
    eirad(5000, 2, 5);
    eirad(2000, 0, 1000);  // up to hinge 1
    forbered(f);
    EXPECT_DOUBLE_EQ(f.eipkt(300) * f.steg, 2000);
    EXPECT_DOUBLE_EQ(f.eipkt(700) * f.steg, 1000);
    f.ledpost(0, 0) = 4;  // the hinge moves: the first row sticks out now
    forbered(f);
    EXPECT_DOUBLE_EQ(f.eipkt(300) * f.steg, 2000);
    EXPECT_DOUBLE_EQ(f.eipkt(450) * f.steg, 5000);
}

// A steel row before any grade: the evaluation confirms the steel dialog,
// whose assembly does the whole work; nothing is done twice.
TEST_F(Forbered, SteelDialogConfirmedFromTheWalkAssemblesOnce) {
    balk(f, {12}, 1000);
    f.euler.setChecked(true);
    const double rad[7] = {11, 6, 0, 0, 0, 0, 10};
    for (int c = 0; c <= 6; ++c) f.styvtab(0, c) = rad[c];
    f.antstyv = 1;
    const int fore = f.forbnr;
    forbered(f);
    EXPECT_EQ(f.forbnr, fore + 2);
    EXPECT_EQ(f.fyk1, 275);
    EXPECT_EQ(f.stalval, -1);
    EXPECT_EQ(f.restext(0), " HEA200");
    EXPECT_EQ(std::count(&f.restext(0), &f.restext(0) + f.antrestext, " HEA200"), 1);
    EXPECT_EQ(std::count(&f.restext(0), &f.restext(0) + f.antrestext, " för x=0 till 10"), 1);
    // The stiffness of hea200 (I = 3692 cm4), scaled once for second order.
    EXPECT_NEAR(f.eipkt(500) * 0.012 / 100, 7753, 0.01 * 7753);
    // With a grade text that is refused, the walk asks once per assembly.
    f.Combo19.setText("s355");
    f.fyk1 = 0;
    f.stalkvalgod.clear();
    host.forget();
    forbered(f);
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
}

TEST_F(Forbered, SlabElementSpansAndRightCantilever) {
    balk(f, {4, 6}, 1000);
    f.plattfack(2) = -1;
    forbered(f);
    EXPECT_EQ(f.cellplast, -1);
    EXPECT_EQ(f.sppkt(399), 0);
    EXPECT_EQ(f.sppkt(400), -1);
    EXPECT_EQ(f.sppkt(999), -1);
    f.hkonsl = 9;
    forbered(f);
    EXPECT_DOUBLE_EQ(f.slutx, 9);
    EXPECT_EQ(f.sistapkt, 900);
}

}  // namespace
