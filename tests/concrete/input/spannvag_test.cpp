// A prestressed beam from start to results, as a user works: the concrete
// beam command, "Spännarmering" ticked, the panel's OK, the tendon grid typed,
// OK again and the calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/testhost.h"

namespace {

// One span of 10 m, 300 x 500 mm; two BSTD1860 strands at 208 kN, no
// friction or wobble (typed in the strand settings), draw-in 5 mm,
// relaxation 0.04; the panel's defaults otherwise: C28/35 (the panel's
// lowest grade with prestressing, E 32000 MPa), creep 3, shrinkage 0.4 per
// mille, nothing to walls, tensioned at the left end.
//
// The tendon: a parabola with its ends at the centroid (0.25 m below the
// top) and a sag of e = 0.15 m at midspan, typed at the stations 0, 2, 4,
// 6, 8 and 10 m: z(x) = 0.25 + 4 e x (L - x) / L^2 = .25, .346, .394,
// .394, .346, .25.
class Spannvag : public ::testing::Test {
protected:
    void SetUp() override {
        host.typeSpans({10});
        host.answer({"300", "500"});
        host.choose(f.btgE);
        host.click(f.Check2);
        // The strand type and its settings: draw-in, friction, wobble,
        // relaxation.
        host.answer({"BSTD1860", "5 0 0 .04"});
        f.Combo10.userChoose(0);
        f.Combo10.setText("208");
        f.Combo12.setText("2");
        host.click(f.Command2);
        // The panel again, its tendon grid, the levels typed.
        host.choose(f.btgmater);
        host.click(f.Command8);
        const std::vector<std::string> niva = {".25", ".346", ".394", ".394", ".346", ".25"};
        for (size_t j = 0; j < niva.size(); ++j) {
            const int c = static_cast<int>(j) + 1;
            host.pressCell(f.Grid4, 1, c);
            host.typeCell(f.Grid4, 1, c, niva[j]);
        }
        host.forget();
        host.click(f.Command2);
    }

    // The moment of the hand calculation at x: the self weight 0.3 x 0.5
    // x 24 = 3.6 kN/m times g, and a tendon force P at the eccentricity of
    // the polygon through the stations. With the anchors at the centroid
    // the tendon's moment on a simply supported span is -P e(x) exactly
    // (the equivalent point loads P x change of slope at the stations). At
    // the stations e(x) is the parabola's 4 e x (L - x) / L^2 = 0, .096,
    // .144, .144, .096, 0 m, the moment of its equivalent uniform upward
    // load 8 P e / L^2; between the stations the polygon runs straight.
    static double handmoment(double x, double g, double P) {
        const double L = 10, sag[] = {0, .096, .144, .144, .096, 0};
        const int s = std::min(static_cast<int>(x / 2), 4);
        const double e = sag[s] + (sag[s + 1] - sag[s]) * (x - 2 * s) / 2;
        return g * 3.6 * x * (L - x) / 2 - P * e;
    }
    int punkt(double x) const { return rt::CInt(x / f.steg); }

    TestHost host;
    Form1& f = *host.form;
};

// The forces at every point after the panel's OK:
//   P0 = 2 x 208 = 416 kN, the same all along without friction;
//   draw-in over the last trial length x(N - 1) = 8 m: 5 x 19.6 x 1.5 x 2 /
//   8 = 36.75 kN: 379.25 kN (189.625 per strand), below 2 x 195.3;
//   shrinkage D = rnd(0.4 x 19.6 x 1.5 x 2) = rnd(23.52) = 24: 355.25 kN;
//   elastic shortening 355.25 x 19.6 x 1.5 / (0.15 x 32000) = 2.17591;
//   final 355.25 x 0.996 / 1.04 - 2.17591 x 2 x (3 + 1) = 322.8129 kN,
//   161.4064 kN per strand.
TEST_F(Spannvag, ThePanelsOkGivesTheTendonForces) {
    EXPECT_TRUE(host.messageTexts().empty());
    EXPECT_FALSE(f.Frame2.visible());
    const int n = f.sistaLinpunkt();
    ASSERT_EQ(n, 5);
    const double z[] = {.25, .346, .394, .394, .346, .25};
    for (int j = 0; j <= n; ++j) {
        EXPECT_DOUBLE_EQ(f.linpos(j), 2.0 * j) << j;
        EXPECT_DOUBLE_EQ(f.linkoord(j), z[j]) << j;
    }
    const double F = 379.25 - 24;
    const double slut = F * 0.996 / 1.04 - F * 19.6 * 1.5 / (0.15 * 32000) * 2 * 4;
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(f.kraftfore(i), 208, 1e-9) << i;
        EXPECT_NEAR(f.kraftefter(i), 189.625, 1e-9) << i;
        EXPECT_NEAR(f.linkraft(i), slut / 2, 1e-9) << i;
    }
    EXPECT_NEAR(slut / 2, 161.4064, 1e-4);
    EXPECT_EQ(f.uppspkraft, 208);
}

// The calculation, F5, with the self weight:
// - the service moment of the final state, 3.6 kN/m and P = 322.8129 kN:
//   at 4 m 3.6 x 4 x 6 / 2 - 322.8129 x 0.144 = 43.2 - 46.4851 = -3.2851
//   kNm; at midspan 45 - 46.4851 = -1.4851 kNm;
// - the tensioning stage: 0.85 of the self weight and the force without
//   long-term losses, with the modulus of C28/35 at full strength when the
//   strands are tensioned, 30000 + 300 (28 - 30) = 29400 MPa: 379.25 x
//   0.996 - 2 x 379.25 x 29.4 / (0.15 x 29400) = 372.6763 kN; at 4 m
//   0.85 x 43.2 - 372.6763 x 0.144 = -16.9454 kNm, the lowest of the
//   design envelope there;
// - the tendon's compression 322.8129 kN at every point of the beam.
TEST_F(Spannvag, TheCalculationCarriesThePrestress) {
    host.runCalculation();
    EXPECT_TRUE(host.messageTexts().empty()) << host.messageTexts().front();
    ASSERT_NE(f.resgiltig, 0);
    const double P = 322.8129, Pt = 379.25 * 0.996 - 2 * 379.25 * 29.4 / (0.15 * 29400);
    EXPECT_NEAR(Pt, 372.6763, 1e-4);
    for (double x : {1.0, 2.0, 4.0, 5.0, 6.0, 8.0, 9.0}) {
        EXPECT_NEAR(f.mbruk(punkt(x)), handmoment(x, 1, P), 1e-3) << x;
        EXPECT_NEAR(f.spannmneg(punkt(x)), handmoment(x, 0.85, Pt), 1e-3) << x;
        EXPECT_NEAR(f.normpkt(punkt(x)), P, 1e-3) << x;
    }
    EXPECT_NEAR(f.mbruk(punkt(4)), -3.2851, 1e-4);
    EXPECT_NEAR(f.mmin(punkt(4)), -16.9454, 1e-4);
}

// A tendon that the panel refuses has no forces: the calculation says why
// and ends without results, instead of calculating the beam without its
// prestress.
TEST_F(Spannvag, ARefusedTendonEndsTheCalculation) {
    host.runCalculation();
    ASSERT_NE(f.resgiltig, 0);
    host.choose(f.btgmater);
    host.click(f.Command8);
    host.pressCell(f.Grid4, 1, 1);  // the right button empties the first level
    host.forget();
    host.click(f.Command2);
    const std::vector<std::string> varfor = {"Ange linläge i första och sista punkten i linjetabellen."};
    EXPECT_EQ(host.messageTexts(), varfor);
    EXPECT_TRUE(f.Frame2.visible());
    host.forget();
    host.runCalculation();
    EXPECT_EQ(host.messageTexts(), varfor);
    EXPECT_EQ(f.resgiltig, 0);
}

// A cell of the tendon grid with text that is no number read whole (a level
// "0.394x" was 0.394 m, a station "4 m" 4 m, a count "2st" two strands, a
// word a blank level on the straight line) is refused by the panel's OK and
// by the calculation, naming the row and the point, the cell current; the
// forces stay those of the tendon typed before.
TEST_F(Spannvag, AGridCellThatIsNoNumberIsRefused) {
    struct Fall {
        int rad, punkt;
        const char* typat;
        const char* meddelande;
    } fall[] = {
        {1, 3, "0.394x", "Rad \"Linläge\", punkt 3 i linjetabellen: \"0.394x\" är inget tal."},
        {1, 4, "hög", "Rad \"Linläge\", punkt 4 i linjetabellen: \"hög\" är inget tal."},
        {0, 2, "4 m", "Rad \"Koordinat\", punkt 2 i linjetabellen: \"4 m\" är inget tal."},
        {2, 1, "2st", "Rad \"Antal\", punkt 1 i linjetabellen: \"2st\" är inget tal."},
    };
    const double kraft = f.linkraft(3);
    ASSERT_GT(kraft, 0);
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.typat);
        host.choose(f.btgmater);
        host.click(f.Command8);
        const std::string fore = f.Grid4.cell(c.rad, c.punkt);
        host.pressCell(f.Grid4, c.rad, c.punkt);
        host.typeCell(f.Grid4, c.rad, c.punkt, c.typat);
        host.forget();
        host.click(f.Command2);
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{c.meddelande});
        EXPECT_TRUE(f.Frame2.visible());
        EXPECT_EQ(f.Grid4.row(), c.rad);
        EXPECT_EQ(f.Grid4.col(), c.punkt);
        host.forget();
        host.runCalculation();
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{c.meddelande});
        EXPECT_EQ(f.resgiltig, 0);
        EXPECT_DOUBLE_EQ(f.linpos(1), 2);
        EXPECT_DOUBLE_EQ(f.linkoord(2), .394);
        EXPECT_DOUBLE_EQ(f.linkoord(3), .394);
        EXPECT_DOUBLE_EQ(f.linkraft(3), kraft);
        host.pressCell(f.Grid4, c.rad, c.punkt);
        host.typeCell(f.Grid4, c.rad, c.punkt, fore);
    }
}

// Calculated, saved and opened again, the project calculates the same
// prestress: the strand row comes back from the file's concrete section, and
// the typed tendon into the tendon grid, from which the panel's confirmation
// in the calculation reads it. (The settings file keeps no zero friction: it
// is typed again in the opened program.)
TEST_F(Spannvag, TheOpenedProjectCalculatesTheSamePrestress) {
    host.runCalculation();
    const std::string fil = "c:\\projekt\\spann.vtb";
    TestHost oppnad;
    Form1& g = *oppnad.form;
    oppnad.writeFile(fil, f.projektrader());
    ASSERT_TRUE(g.lasprojektfil(fil));
    EXPECT_TRUE(g.Frame2.visible());
    EXPECT_EQ(g.Combo12.text(), " 2");
    EXPECT_EQ(g.Grid4.cell(1, 2), " .346");
    oppnad.answer({"BSTD1860", "5 0 0 .04"});
    g.Combo10.userChoose(0);
    g.Combo10.setText("208");
    oppnad.forget();
    oppnad.runCalculation();
    EXPECT_TRUE(oppnad.messageTexts().empty()) << oppnad.messageTexts().front();
    ASSERT_NE(g.resgiltig, 0);
    for (int j = 0; j <= 5; ++j) EXPECT_DOUBLE_EQ(g.linkoord(j), f.linkoord(j)) << j;
    EXPECT_NEAR(g.linkraft(3), 322.8129 / 2, 1e-4);
    EXPECT_NEAR(g.mbruk(punkt(4)), -3.2851, 1e-4);
}

}  // namespace
