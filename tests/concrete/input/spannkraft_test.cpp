// The tendon forces of a prestressed beam: friction, anchorage draw-in, the
// strand limit and the losses, from a tendon profile typed in the tendon
// grid.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "support/betong.h"

namespace {

class Spannkraft : public ::testing::Test {
protected:
    // Lays out the tendon grid and types the distances of the points (row 0)
    // and the tendon levels (row 1; "" leaves a level blank).
    void profil(const std::vector<std::string>& avstand, const std::vector<std::string>& niva) {
        f.Command8_Click();
        for (size_t j = 0; j < avstand.size(); ++j) {
            const int c = static_cast<int>(j) + 1;
            for (int r : {0, 1}) host.pressCell(f.Grid4, r, c);
            host.typeCell(f.Grid4, 0, c, avstand[j]);
            if (!niva[j].empty()) host.typeCell(f.Grid4, 1, c, niva[j]);
        }
    }
    // The six points of one span of l m: 0, 2 and 3.5 m from the left end,
    // then sista, 1 and 0 m back from the right end.
    void ettFack(double l, const std::string& sista = "3", const std::string& naststa = "1") {
        betongbalk(host, {l}, 300, 500);
        profil({"0", "2", "3.5", sista, naststa, "0"}, {".1", ".3", ".4", ".4", ".3", ".1"});
    }
    TestHost host;
    Form1& f = *host.form;
};

// One span of 8 m, points at 0, 2, 3.5, 5, 7 and 8 m; 2 strands BSTD1860 of
// 1.5 cm2 at 208 kN, no friction: the draw-in of 5 mm spreads to the last
// trial point x(N - 1) = 7 m: 2 x 208 - 5 x 19.6 x 1.5 x 2 / 7 = 416 - 42
// = 374 kN at every point, below the limit 2 x 195.3 = 390.6 kN.
// Losses on 300 x 500 C30/37 (Ac 0.15 m2, E 32500 MPa), shrinkage 0.4
// per mille, creep 3, relaxation 0.04, nothing to walls:
//   D = rnd(0.4 x 19.6 x 1.5 x 2) = rnd(23.52) = 24 kN, F = 350 kN;
//   elastic shortening 350 x 19.6 x 1.5 / (0.15 x 32500) = 2.1108;
//   350 x 0.996 / 1.04 - 2.1108 x 2 strands x (3 + 1) = 318.306 kN,
//   159.153 kN per strand.
// At the tensioning stage shown by the panel (no long-term loss, a quarter
// of the shortening for 2 strands tensioned one after the other):
//   374 x 0.996 - 0.25 x (374 x 19.6 x 1.5 / 4875) x 2 = 371.376 kN,
//   185.688 kN per strand.
TEST_F(Spannkraft, DrawInAndLossesOfAStraightTendon) {
    ettFack(8);
    spannarmering(f, {.krymp = "0.4", .kryp = "3", .relax = 0.04});
    ASSERT_TRUE(spannsteg(f));
    const int n = f.sistaLinpunkt();
    ASSERT_EQ(n, 5);
    EXPECT_DOUBLE_EQ(f.linpos(4), 7);
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(f.kraftfore(i), 208, 1e-9) << i;
        EXPECT_NEAR(f.kraftefter(i), 187, 1e-9) << i;
        EXPECT_NEAR(f.linkraft(i), 159.1531, 1e-4) << i;
    }
    EXPECT_EQ(f.uppspkraft, 208);

    f.uppspskede = -1;
    ASSERT_TRUE(spannsteg(f));
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(f.linkraft(i), 185.688, 1e-3) << i;
}

// The draw-in spreads from the anchor, wherever the beam begins: behind the
// hidden end span of 8 m that a spring at support 0 adds, the straight
// tendon above loses the same 42 kN to it, 187 kN per strand.
TEST_F(Spannkraft, TheDrawInSpreadsFromTheAnchor) {
    betongbalk(host, {8}, 300, 500);
    host.answer({"0 2"});
    host.choose(f.sprin);
    ASSERT_EQ(f.vkons, -1);
    profil({"0", "2", "3.5", "3", "1", "0"}, {".1", ".3", ".4", ".4", ".3", ".1"});
    spannarmering(f, {});
    ASSERT_TRUE(spannsteg(f));
    EXPECT_DOUBLE_EQ(f.linpos(0), 8);
    EXPECT_DOUBLE_EQ(f.linpos(4), 15);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(f.kraftefter(i), 187, 1e-9) << i;
}

// The input picture's tendon lines read the forces per strand after
// friction, after draw-in and after every loss.
TEST_F(Spannkraft, TheInputPictureShowsTheForcesPerStrand) {
    ettFack(8);
    spannarmering(f, {.krymp = "0.4", .kryp = "3", .relax = 0.04});
    ASSERT_TRUE(spannsteg(f));
    host.choose(f.detalj);
    f.ritindata(0, 0);
    auto rad = [&](int nr) {
        for (const std::string& r : host.windowRows())
            if (r.rfind(f.medd(nr), 0) == 0) return r;
        return std::string();
    };
    EXPECT_NE(rad(260).find("208   208   208   208   208 "), std::string::npos) << rad(260);
    EXPECT_NE(rad(261).find("187   187   187   187   187 "), std::string::npos) << rad(261);
    EXPECT_NE(rad(255).find("159   159   159   159   159 "), std::string::npos) << rad(255);
}

// Span 20 m with x(N - 1) = 18.375 m: the draw-in takes 5 x 19.6 x 1.5 x 2
// / 18.375 = 16 kN, the largest force 400 kN passes 390.6 kN: r = 390.6 /
// 400 = 0.9765, the tensioning force rnd(208 x 0.9765) = rnd(203.11) = 203
// kN, every force 390.6 kN. At the early stage only 0.996 and the elastic
// shortening remain, with the modulus of C30/37 at full strength when the
// strands are tensioned, 30000 + 300 (30 - 30) = 30000 MPa: 390.6 x 0.996 -
// 2 x 390.6 x 29.4 / (0.15 x 30000) = 383.934 kN, 191.967 kN per strand.
TEST_F(Spannkraft, TheStrandLimitScalesEveryForce) {
    ettFack(20, "3", "1.625");
    spannarmering(f, {});
    f.Combo32.setText("100%");
    f.btgflagga = -1;
    ASSERT_TRUE(spannsteg(f));
    EXPECT_EQ(f.uppspkraft, 203);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(f.kraftefter(i), 200, 1e-9) << i;
        EXPECT_NEAR(f.linkraft(i), 191.967, 1e-3) << i;
    }
}

// The profile's slope changes: 0.2/2 - 0.1/2 = 0.05 rad at the point at
// 2 m and 0.1/2 - 0 = 0.05 rad at 4 m. With mu 0.05 and wobble 0.001 rad/m
// the force falls by 2.81^-(0.05 x (0.05 + 0.001 x 2)) = 0.99732 over the
// first 2 m, and by 2.81^-(0.05 x (0.05 + 0.001 x 1)) at the next point.
TEST_F(Spannkraft, FrictionAlongTheProfile) {
    betongbalk(host, {8}, 300, 500);
    profil({"0", "2", "4", "3", "1", "0"}, {".1", ".3", ".4", ".4", ".3", ".1"});
    spannarmering(f, {.my = 0.05, .k = 0.001});
    ASSERT_TRUE(spannsteg(f));
    EXPECT_NEAR(f.linvinkel(2), 0.05, 1e-12);
    EXPECT_NEAR(f.linvinkel(3), 0.05, 1e-12);
    EXPECT_NEAR(f.kraftfore(2) / f.kraftfore(1), std::pow(2.81, -0.05 * 0.052), 1e-12);
    EXPECT_NEAR(f.kraftfore(3) / f.kraftfore(2), std::pow(2.81, -0.05 * 0.051), 1e-12);
}

// Friction accumulates from the tensioning end: from the right anchor the
// tendon meets the slope changes of the right end first. One span of 8 m,
// points at 0, 2, 3.5, 5, 7 and 8 m, levels .25, .40, .43, .42, .35, .25 m
// (deeper left of midspan): slopes .075, .02, -.00667, -.035, -.1, slope
// changes .055, .02667, .02833, .065 rad at the points 1 to 4. mu 0.05,
// wobble 0.001 rad/m, no draw-in, 190 kN per strand (below the limit), at
// tensioning (no long-term loss, and the elastic shortening in proportion to
// the force): the force of stretch i over that of the anchor's stretch is
// 2.81^-(0.05 (sum of the slope changes passed + 0.001 x the lengths of the
// stretches entered)):
//   from the left:  0, .055 + .0015, + .02667 + .0015, + .02833 + .002,
//                   + .065 + .001 = 0, .0565, .08467, .115, .181;
//   from the right: .065 + .002, + .02833 + .0015, + .02667 + .0015,
//                   + .055 + .002 = .182, .125, .09683, .067, 0.
TEST_F(Spannkraft, FrictionAccumulatesFromTheTensioningEnd) {
    betongbalk(host, {8}, 300, 500);
    profil({"0", "2", "3.5", "3", "1", "0"}, {".25", ".40", ".43", ".42", ".35", ".25"});
    f.Combo32.setText("100%");
    f.btgflagga = -1;
    const double vanster[] = {0, .0565, .0565 + .0266667 + .0015, .115, .181};
    const double hoger[] = {.182, .125, .067 + .0283333 + .0015, .067, 0};
    for (const auto& [sida, ankare, summa] : {std::tuple{176, 1, vanster}, std::tuple{178, 5, hoger}}) {
        spannarmering(f, {.kraft = "190", .sida = sida, .my = 0.05, .k = 0.001, .lasglid = 0});
        ASSERT_TRUE(spannsteg(f));
        for (int i = 1; i <= 5; ++i)
            EXPECT_NEAR(f.linkraft(i) / f.linkraft(ankare), std::pow(2.81, -0.05 * summa[i - 1]), 1e-7)
                << sida << " " << i;
    }
}

// A tendon that turns both ways loses to friction on every turn and every
// stretch alike. Points at 0, 2, 3.5, 5, 7 and 8 m, levels .25, .40, .30,
// .40, .35, .25 m: slopes .075, -.06667, .06667, -.025, -.1, slope changes
// .14167, -.13333, .09167, .075 rad at the points 1 to 4. With mu 0.05 and
// wobble 0.001 rad/m, from the left anchor the force of stretch i over the
// anchor's is 2.81^-(0.05 (sum of the turns passed, of either sense, +
// 0.001 x the lengths entered)): 0, .14167 + .0015, + .13333 + .0015,
// + .09167 + .002, + .075 + .001 = 0, .14317, .27800, .37167, .44767.
TEST_F(Spannkraft, FrictionCountsTurnsOfEitherSense) {
    betongbalk(host, {8}, 300, 500);
    profil({"0", "2", "3.5", "3", "1", "0"}, {".25", ".40", ".30", ".40", ".35", ".25"});
    f.Combo32.setText("100%");
    f.btgflagga = -1;
    spannarmering(f, {.kraft = "190", .sida = 176, .my = 0.05, .k = 0.001, .lasglid = 0});
    ASSERT_TRUE(spannsteg(f));
    EXPECT_NEAR(f.linvinkel(3), -0.1333333, 1e-6);
    const double summa[] = {0, .1431667, .2780000, .3716667, .4476667};
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(f.linkraft(i) / f.linkraft(1), std::pow(2.81, -0.05 * summa[i - 1]), 1e-7) << i;
}

// Anchored at the right end the draw-in spreads over slutx - x(1) = 8 - 2
// = 6 m: per strand 208 - 5 x 19.6 x 1.5 / 6 = 183.5 kN at every point
// (anchored at the left 187 kN), then the early stage's losses: 0.996 and
// the shortening of 2 strands, 2 x 19.6 x 1.5 / (0.15 x 30000) per kN (the
// modulus of C30/37 at full strength at tensioning). Both ends active: the
// mean of the two passes at every point.
TEST_F(Spannkraft, RightAndAlternatingAnchorage) {
    ettFack(8);
    spannarmering(f, {.sida = 176});
    f.Combo32.setText("100%");
    f.btgflagga = -1;
    ASSERT_TRUE(spannsteg(f));
    std::vector<double> vanster, hoger;
    for (int i = 1; i <= 5; ++i) vanster.push_back(f.linkraft(i));
    spannarmering(f, {.sida = 178});
    ASSERT_TRUE(spannsteg(f));
    for (int i = 1; i <= 5; ++i) hoger.push_back(f.linkraft(i));
    const double kvar = 0.996 - 2 * 29.4 / 4500;
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(hoger[i], 183.5 * kvar, 1e-9) << i;
        EXPECT_NEAR(vanster[i], 187 * kvar, 1e-9) << i;
    }
    spannarmering(f, {.sida = 181});
    ASSERT_TRUE(spannsteg(f));
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(f.linkraft(i), (vanster[i - 1] + hoger[i - 1]) / 2, 1e-9) << i;
}

// A slab strip 1000 x 200 with strands at 200 mm: 5 strands per metre.
// P0 = 5 x 208 = 1040 kN; draw-in 5 x 19.6 x 1.5 x 5 / 7 = 105 kN: 935;
// shrinkage rnd(0.4 x 19.6 x 1.5 x 5) = rnd(58.8) = 59: 876; shortening
// 876 x 29.4 / (0.2 x 32500) = 3.96222; 876 x 0.996 - 3.96222 x 5 =
// 852.685 kN per metre, 170.537 kN per strand.
TEST_F(Spannkraft, SlabSpacingGivesStrandsPerMetre) {
    betongbalk(host, {8}, 1000, 200);
    profil({"0", "2", "3.5", "3", "1", "0"}, {".05", ".15", ".15", ".15", ".15", ".05"});
    spannarmering(f, {.antal = "200", .krymp = "0.4"});
    ASSERT_TRUE(spannsteg(f));
    EXPECT_NEAR(f.linkraft(3), 170.537, 1e-3);
}

// Blank levels lie on the straight line between their typed neighbours:
// one blank point and three blank points in a row on three spans.
TEST_F(Spannkraft, BlankLevelsLieOnTheStraightLine) {
    betongbalk(host, {8, 8, 8}, 300, 500);
    // 14 points: 3 from the left end, 4 around each interior support, 3
    // from the right end.
    profil({"0", "2", "4", "2", "1", "1", "2", "2", "1", "1", "2", "4", "2", "0"},
           {".1", "", ".4", ".3", "", "", "", ".1", ".2", ".3", ".4", ".3", ".2", ".1"});
    spannarmering(f, {});
    ASSERT_TRUE(spannsteg(f));
    // The points beside an interior support stand at the support plus or
    // minus half the length of the curved zone over it: these slopes lie
    // below 0.0483 (0.025 over 2 m at support 1), whose zone is 0.2 m.
    const double x[] = {0, 2, 4, 6, 7.9, 8.1, 10, 14, 15.9, 16.1, 18, 20, 22, 24};
    for (int j = 0; j <= 13; ++j) EXPECT_NEAR(f.linpos(j), x[j], 1e-12) << j;
    EXPECT_NEAR(f.linkoord(1), 0.1 + 0.3 * 2 / 4, 1e-12);
    // Points 4 to 6, typed at 7, 9 and 10 m, between 0.3 at 6 m and 0.1 at 14 m.
    for (double xt : {7, 9, 10}) {
        const int j = xt == 7 ? 4 : xt == 9 ? 5 : 6;
        EXPECT_NEAR(f.linkoord(j), 0.3 - 0.2 * (xt - 6) / 8, 1e-12) << j;
    }
}

TEST_F(Spannkraft, RefusedInputChangesNoForce) {
    ettFack(8);
    spannarmering(f, {});
    ASSERT_TRUE(spannsteg(f));
    const double fore = f.linkraft(3);
    // A blank end level has no neighbour to lie between.
    f.Command8_Click();
    host.pressCell(f.Grid4, 1, 6);
    host.forget();
    EXPECT_FALSE(spannsteg(f));
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Ange linläge i första och sista punkten i linjetabellen."});
    host.typeCell(f.Grid4, 1, 6, ".1");
    // A strand type outside the table has no strand limit.
    f.lintyp = "X1860";
    host.forget();
    EXPECT_FALSE(spannsteg(f));
    EXPECT_EQ(host.messageTexts(),
              std::vector<std::string>{"Lintypen X1860 är okänd: använd BSTD1860, ASTM1860 eller SIS1770."});
    EXPECT_EQ(f.linkraft(3), fore);
}

// The strand type caps the tensioning force only with prestressing on:
// without it the box holds the slab's base reinforcement grade.
TEST_F(Spannkraft, StrandTypeCapsTheForceOnlyWithPrestressing) {
    f.lintyp = "ASTM1860";
    f.Combo10.setText("500");
    f.spannLintyp();
    EXPECT_EQ(f.Combo10.text(), "500");
    EXPECT_EQ(f.linarea, 1.4);
    f.spannval = -1;
    f.Combo10.setText("200");
    f.spannLintyp();
    EXPECT_EQ(f.Combo10.text(), "194");
    f.lintyp = "BSTD1860";
    f.spannLintyp();
    EXPECT_EQ(f.Combo10.text(), "194");
    EXPECT_EQ(f.maxlinkraft, 195.3);
}

}  // namespace
