// The extra curves of the result screen, each switched on from its menu
// item after a calculation of a steel beam typed as a user does: the
// bending stiffness, the bending stress and the utilisation band. Each
// curve is read back from the window at a point and checked against the
// hand value.
//
// The beam: one 6 m span of IPE 300 in S355 (I = 8356 cm4, Wel = 557.1
// cm3, Wpl = 628.5 cm3), 20 kN/m, no self weight. E = 210 GPa: EI = 210e6 *
// 8356e-8 = 17547.6 kNm2. Midspan moment q L^2 / 8 = 20 * 36 / 8 = 90 kNm.
// Safety class 3, "nej": gamma 1.32, Mrd = 628.5e3 * 355 / 1.32 = 169.03
// kNm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/betong.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

using rt::DrawOp;

// One row over the 6 m span in the line-load grid, in load-combination
// mode: a fixed and a free value (kN/m), the free value's psi (service) and
// psi1 (long-term).
void linjerad(Form1& f, double fast, double fri, double psi, double psi1) {
    f.Grid1.setRows(std::max(f.Grid1.rows(), 4));
    const std::string celler[] = {"0", rt::Str(fast), rt::Str(fri), rt::Str(psi), rt::Str(psi1), "", "0", "6", "1", "1"};
    for (int k = 1; k <= 10; ++k) f.Grid1.setCell(1, k, celler[k - 1]);
    f.nrader1 = 1;
    f.pkmod = -1;
}

// One permanent row of q kN/m.
void permanentrad(Form1& f, double q) { linjerad(f, q, 0, 1, 1); }

class Diagramkurvor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(host));
        stalbalk::ipeS355(host, "300");
        host.answer({"20"});
        f.trap_Click();
        host.forget();
    }

    // The polyline drawn in `farg` right after the zero line at y0 from the
    // right end of the band to x 24: its y at each calculation point.
    std::vector<double> kurva(double y0, int farg) const {
        const auto& ops = host.window.ops;
        std::vector<double> y;
        for (size_t i = 0; i + 1 < ops.size(); ++i) {
            const DrawOp& o = ops[i];
            if (o.kind != DrawOp::Line || o.y1 != y0 || o.y2 != y0 || o.x2 != 24 || o.color != farg) continue;
            y.clear();
            for (size_t j = i + 1; j < ops.size() && ops[j].kind == DrawOp::Line && ops[j].color == farg &&
                                   ops[j].x1 < ops[j].x2;
                 ++j)
                y.push_back(ops[j].y2);
        }
        return y;
    }
    // A line across the band at y in `farg`.
    bool linje(double y, int farg) const {
        for (const DrawOp& o : host.window.ops)
            if (o.kind == DrawOp::Line && o.y1 == y && o.y2 == y && o.x2 == 24 && o.color == farg) return true;
        return false;
    }

    TestHost host;
    Form1& f = *host.form;
    const int bla = rt::paletteColor(1);
};

TEST_F(Diagramkurvor, StiffnessReachesTheTopOfTheBand) {
    host.runCalculation();
    ASSERT_EQ(f.antdel, 1200);
    EXPECT_TRUE(kurva(f.utnnoll, bla).empty());
    host.choose(f.styvplott);
    ASSERT_EQ(f.plottstyv, -1);
    // The scale is -EI / diaghojd per unit and the curve is drawn at a
    // third of it, so the zero line lies a third of the band height below
    // its top: 489 - diaghojd + diaghojd / 3, and the largest EI at the top.
    const double ei = 210e6 * 8356e-8;
    EXPECT_NEAR(f.utnnoll, 489 - 2 * f.diaghojd / 3, 1e-9);
    EXPECT_NEAR(f.utnskala * f.steg, -ei / f.diaghojd, 0.002 * ei / f.diaghojd);
    const std::vector<double> y = kurva(f.utnnoll, bla);
    ASSERT_EQ(y.size(), 1200u);
    EXPECT_NEAR(y[599], 489 - f.diaghojd, 1e-6);
    EXPECT_NEAR((y[599] - f.utnnoll) * 3 * f.utnskala * f.steg, ei, 0.002 * ei);
    // Ticked off, the curve is gone at the next redraw.
    host.choose(f.styvplott);
    EXPECT_EQ(f.plottstyv, 0);
    EXPECT_TRUE(kurva(489 - 2 * f.diaghojd / 3, bla).empty());
}

TEST_F(Diagramkurvor, StressOfTheSteelBeamShownAsStresses) {
    // The steel dialog again: "Visar sigma", the same grade and section.
    host.choose(f.stålkval);
    host.click(f.Option4);
    ASSERT_EQ(f.sigmaval, -1);
    stalbalk::ipeS355(host, "300");
    host.runCalculation();
    ASSERT_TRUE(f.stalsekt());
    // The section evaluation left Wel of IPE 300 along the beam, 557.1 cm3
    // within the catalogue's rounding.
    for (int i : {0, 300, 600, 1200}) EXPECT_NEAR(f.mlang(i), 557.1, 0.5) << i;
    // sigma = M / Wel = 90e3 / 557.1 = 161.55 MPa at midspan, the largest
    // stress, drawn upwards at the top of the band; 0 at the supports.
    const double sigma = 90e3 / 557.1;
    EXPECT_NEAR(f.utnskala, sigma / f.diaghojd, 1e-3 * sigma / f.diaghojd);
    EXPECT_DOUBLE_EQ(f.utnnoll, 489);
    const std::vector<double> y = kurva(f.utnnoll, bla);
    ASSERT_EQ(y.size(), 1200u);
    EXPECT_NEAR((y[599] - f.utnnoll) * f.utnskala, -sigma, 1e-3 * sigma);
    EXPECT_NEAR(y[599], 489 - f.diaghojd, 1e-6);
    EXPECT_NEAR(y[1199], f.utnnoll, 1e-6);
    // At the quarter point M = q x (L - x) / 2 = 20 * 1.5 * 4.5 / 2 = 67.5.
    EXPECT_NEAR((y[299] - f.utnnoll) * f.utnskala, -67.5e3 / 557.1, 1e-3 * sigma);
    // 1200 points are drawn every fourth.
    EXPECT_EQ(f.ritsteg, 4);
    // With "Plotta Mlång" the band's scale is set but, as stresses are
    // shown, no utilisation is drawn.
    host.choose(f.plmlång);
    EXPECT_DOUBLE_EQ(f.utnskala, 3.0 / 186);
    EXPECT_DOUBLE_EQ(f.utnnoll, 289);
    EXPECT_FALSE(linje(227, bla));
}

TEST_F(Diagramkurvor, UtilisationBandOfTheSingleCase) {
    f.Check5.setValue(1);  // braced: the section check alone
    host.runCalculation();
    host.choose(f.plmlång);
    ASSERT_TRUE(f.plmlång.checked());
    EXPECT_DOUBLE_EQ(f.utnskala, 3.0 / 186);
    EXPECT_DOUBLE_EQ(f.utnnoll, 289);
    // Utilisation 1 on y 227, 0 on y 289; u = 90 / 169.03 = 0.5325 at
    // midspan: y = 289 - 0.5325 * 186 / 3 = 255.99.
    EXPECT_TRUE(linje(227, bla));
    EXPECT_TRUE(linje(289, bla));
    const std::vector<double> y = kurva(289, bla);
    ASSERT_EQ(y.size(), 1200u);
    const double u = 90 / (628.5e3 * 355 / 1.32 / 1e6);
    EXPECT_NEAR(y[599], 289 - u * 186 / 3, 0.005 * 62);
}

// The envelope screen: one permanent row of the line-load grid, which the
// ultimate combination takes alone with 1.15; 20 / 1.15 kN/m gives the
// 90 kNm of the single case. Braced, the band shows the section
// utilisation 0.5325 once; not braced it is drawn twice, and the curve
// holds the lateral-torsional utilisation of each point's moment without
// the moment factor Km: 90 / 0.3838 / 169.03 = 1.388 at midspan (omega
// 0.3838 of the steel tests' hand calculation).
TEST_F(Diagramkurvor, UtilisationBandOfTheEnvelopes) {
    struct Fall {
        bool stagad;
        double u;
        int band;
    };
    const double mrd = 628.5e3 * 355 / 1.32 / 1e6;
    for (const Fall c : {Fall{true, 90 / mrd, 1}, Fall{false, 90 / 0.3838 / mrd, 2}}) {
        permanentrad(f, 20 / 1.15);
        f.Check5.setValue(c.stagad ? 1 : 0);
        f.plmlång.setChecked(false);
        host.runCalculation();
        host.choose(f.plmlång);
        ASSERT_TRUE(f.plmlång.checked());
        EXPECT_DOUBLE_EQ(f.utnskala, 3.0 / 186);
        EXPECT_DOUBLE_EQ(f.utnnoll, 289);
        int n = 0;
        for (const DrawOp& o : host.window.ops)
            if (o.kind == DrawOp::Line && o.y1 == 227 && o.y2 == 227 && o.x2 == 24 && o.color == bla) ++n;
        EXPECT_EQ(n, c.band) << c.stagad;
        const std::vector<double> y = kurva(289, bla);
        ASSERT_EQ(y.size(), 1200u);
        EXPECT_NEAR(y[599], 289 - c.u * 186 / 3, 0.005 * c.u * 62) << c.stagad;
    }
}

// A 6 m concrete beam 300 x 500 in C30/37, B500B with 16 mm bars top and
// bottom, without self weight.
void betongbalk6m(TestHost& host) {
    betongpanel(*host.form, "16");
    betongbalk(host, {6}, 300, 500);
    host.form->egent0.userClick();
}

// The concrete beam under a permanent row of q kN/m, calculated.
void betongbalkUnderPermanentLast(TestHost& host, double q) {
    betongbalk6m(host);
    permanentrad(*host.form, q);
    host.runCalculation();
    ASSERT_EQ(host.form->resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
}

// The lines drawn left to right in `farg` on the window.
std::vector<const DrawOp*> framatlinjer(const TestHost& host, int farg) {
    std::vector<const DrawOp*> linje;
    for (const DrawOp& o : host.window.ops)
        if (o.kind == DrawOp::Line && o.color == farg && o.x1 < o.x2) linje.push_back(&o);
    return linje;
}

// "P&lotta Mbruk" on the envelope screen of a concrete beam 300 x 500
// without self weight under a permanent row of 10 kN/m (ultimate envelope
// 1.15 * 10 * 36 / 8 = 51.75 kNm at midspan): the service moment line the
// run kept (10 * 36 / 8 = 45 kNm), in blue on the moment scale from x 24.
TEST(DiagramkurvorBruk, ServiceMomentLineOfAConcreteBeam) {
    TestHost host;
    Form1& f = *host.form;
    ASSERT_NO_FATAL_FAILURE(betongbalkUnderPermanentLast(host, 10));
    EXPECT_NEAR(f.mmax(600), 1.15 * 45, 0.01);
    ASSERT_TRUE(f.plmbruk.visible());
    f.plmbruk.userClick();
    ASSERT_TRUE(f.plmbruk.checked());
    const std::vector<const DrawOp*> linje = framatlinjer(host, rt::paletteColor(1));
    ASSERT_EQ(linje.size(), 1200u);
    EXPECT_EQ(linje[0]->x1, 24);
    // The service moment at midspan, unfactored: 10 x 6^2 / 8 = 45 kNm.
    EXPECT_NEAR(f.mbruk(600), 45, 0.01);
    EXPECT_NEAR(linje[599]->y2, f.momnoll + f.mbruk(600) / f.momskala, 1e-9);
    // The outline of the envelope is not blue.
    EXPECT_GT(std::abs(linje[599]->y2 - (f.momnoll + f.mmax(600) / f.momskala)), 1);
}

// "Plotta Mlång" on the envelope screen of the same concrete beam under a
// row of 10 kN/m fixed and 10 kN/m free with psi 0.8 and psi1 0.5. The
// long-term records take fixed + free x psi1 of every row, without partial
// coefficients: 10 + 0.5 x 10 = 15 kN/m, and 15 x 6^2 / 8 = 67.5 kNm at
// midspan, drawn in palette 12 on the moment scale. (With psi 0.8 taken
// instead it would be (10 + 0.8 x 10) x 36 / 8 = 81 kNm.) The zoomed view
// of the moments, two clicks 20 units above and below that value, draws
// the line again from its first point, through 67.5 kNm at midspan (x 24 +
// 600 / 2 = 324 on the window's scale).
TEST(DiagramkurvorBruk, LongTermMomentLineOfAConcreteBeam) {
    TestHost host;
    Form1& f = *host.form;
    betongbalk6m(host);
    linjerad(f, 10, 10, 0.8, 0.5);
    f.plmlång.setChecked(false);
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
    EXPECT_NEAR(f.mlang(600), 67.5, 0.01);
    // Zero at the supports of the simply supported span.
    EXPECT_NEAR(f.mlang(0), 0, 1e-6);
    EXPECT_NEAR(f.mlang(1200), 0, 1e-6);
    host.choose(f.plmlång);
    ASSERT_TRUE(f.plmlång.checked());
    const std::vector<const DrawOp*> linje = framatlinjer(host, rt::paletteColor(12));
    ASSERT_EQ(linje.size(), 1200u);
    EXPECT_EQ(linje[0]->x1, 24);
    const double ym = f.momnoll + 67.5 / f.momskala;
    EXPECT_NEAR(linje[599]->y2, ym, 0.01 / f.momskala);
    host.clickDrawing(30, ym - 20);
    host.window.ops.clear();
    host.clickDrawing(620, ym + 20);
    ASSERT_EQ(f.zoomlage, -1);
    const std::vector<const DrawOp*> zoomad = framatlinjer(host, rt::paletteColor(12));
    ASSERT_EQ(zoomad.size(), 1200u);
    EXPECT_EQ(zoomad[0]->x1, 24);
    EXPECT_NEAR(zoomad[0]->y1, f.momnoll + f.mlang(0) / f.momskala, 1e-9);
    EXPECT_DOUBLE_EQ(zoomad[599]->x2, 324);
    EXPECT_NEAR(zoomad[599]->y2, ym, 0.01 / f.momskala);
    // Unticked, the line is gone.
    host.choose(f.zoombak);
    host.choose(f.plmlång);
    ASSERT_FALSE(f.plmlång.checked());
    EXPECT_TRUE(framatlinjer(host, rt::paletteColor(12)).empty());
}

// "P&lotta Mbruk" after a load-combination run of the same concrete beam
// under the row above (10 kN/m fixed, 10 free, psi 0.8, psi1 0.5) and a
// point load at midspan of 20 kN fixed and 20 free with the same factors.
// The line the run keeps for the service state, and that the crack widths
// are checked with, is that of the long-term loads, fixed + psi1 x free,
// line loads and point loads alike, without partial coefficients:
//   (10 + 0.5 * 10) 6^2 / 8 + (20 + 0.5 * 20) 6 / 4 = 67.5 + 45 = 112.5 kNm,
// the same as the "Plotta Mlång" line. The service values with psi serve
// the deflections and the service reactions:
//   (10 + 0.8 * 10) 6^2 / 8 + (20 + 0.8 * 20) 6 / 4 = 81 + 54 = 135 kNm.
TEST(DiagramkurvorBruk, TheKeptServiceLineIsThatOfTheLongTermLoads) {
    TestHost host;
    Form1& f = *host.form;
    betongbalk6m(host);
    linjerad(f, 10, 10, 0.8, 0.5);
    f.Grid2.setRows(std::max(f.Grid2.rows(), 4));
    const std::string punkt[] = {"0", "20", "20", "0.8", "0.5", "", "3", "1", "", ""};
    for (int k = 1; k <= 10; ++k) f.Grid2.setCell(1, k, punkt[k - 1]);
    f.nrader2 = 1;
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
    EXPECT_NEAR(f.mbruk(600), 112.5, 0.01);
    EXPECT_NEAR(f.sprmom(600), 112.5, 0.01);
    EXPECT_NEAR(f.mlang(600), 112.5, 0.01);
    EXPECT_NEAR(f.vbruk(600), 135, 0.01);
    f.plmbruk.userClick();
    ASSERT_TRUE(f.plmbruk.checked());
    const std::vector<const DrawOp*> linje = framatlinjer(host, rt::paletteColor(1));
    ASSERT_EQ(linje.size(), 1200u);
    EXPECT_NEAR(linje[599]->y2, f.momnoll + 112.5 / f.momskala, 0.01 / f.momskala);
}

// A beam designs with its top and bottom bars: a box of the concrete panel
// emptied or set to 0 leaves the bars without area (the bar count would be
// infinite). F5 and the panel's OK refuse it with a message that says what
// is missing, before anything is computed; both boxes given, the run ends
// normally.
TEST(DiagramkurvorBruk, ConcreteBeamWithoutABarDiameterIsRefused) {
    const std::string sv = "Ange stångdiametrarna för över- och underkantsarmeringen i mm.";
    const std::string en = "Give the bar diameters of the top and bottom reinforcement in mm.";
    struct Fall {
        const char *topp, *botten;
        bool engelska, kors;
    } fall[] = {{"16", "", false, false},
                {"16", "0", false, false},
                {"", "16", true, false},
                {"16", "-8", false, false},
                {"16", "16", false, true}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(std::string(c.topp) + " / " + c.botten);
        TestHost host;
        Form1& f = *host.form;
        betongbalk6m(host);
        f.engelska = c.engelska ? -1 : 0;
        f.Combo5.setText(c.topp);
        f.Combo6.setText(c.botten);
        permanentrad(f, 10);
        host.runCalculation();
        if (c.kors) {
            EXPECT_EQ(f.resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
            // 1.15 x 10 x 6^2 / 8 = 51.75 kNm designed with bars of 16 mm.
            EXPECT_NEAR(f.mmax(600), 51.75, 0.01);
            EXPECT_NE(f.armuk(1).find("f16"), std::string::npos) << f.armuk(1);
            continue;
        }
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{c.engelska ? en : sv});
        EXPECT_EQ(f.resgiltig, 0);
        EXPECT_EQ(f.mmax(600), 0);  // nothing computed
        EXPECT_EQ(f.armuk(1), "");
        // The panel's OK refuses it too and the panel stays open.
        host.forget();
        f.Frame2.setVisible(true);
        f.Command2_Click();
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{c.engelska ? en : sv});
        EXPECT_TRUE(f.Frame2.visible());
    }
}

// After the result screen of a concrete beam the concrete menu offers to
// keep the reinforcement and the cracks for the next calculation.
TEST(DiagramkurvorBruk, ConcreteBeamOffersToKeepReinforcementAndCracks) {
    TestHost host;
    Form1& f = *host.form;
    betongbalk6m(host);
    EXPECT_FALSE(f.armer.visible());
    EXPECT_FALSE(f.sprickor.visible());
    host.answer({"10"});
    f.trap_Click();
    host.runCalculation();
    ASSERT_NE(f.btgmaterial, 0);
    EXPECT_EQ(f.btgsnitt, 0);
    EXPECT_EQ(f.resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
    EXPECT_TRUE(f.armer.visible());
    EXPECT_TRUE(f.sprickor.visible());
}

// The concrete beam under a permanent row of 10 kN/m, calculated again with
// the reinforcement of the first run kept ("&Behåll armering"), then with
// its cracks kept too ("Behåller sprickor"): the first screen of each run
// says so in the query lines of the text block; a redraw adds nothing.
// (The first design found no stored bars, more than it had: choosing the
// option again clears that.)
TEST(DiagramkurvorBruk, KeptReinforcementIsNotedOnTheScreen) {
    TestHost host;
    Form1& f = *host.form;
    ASSERT_NO_FATAL_FAILURE(betongbalkUnderPermanentLast(host, 10));
    auto antal = [&](int medd) {
        int n = 0;
        for (int i = 0; i < f.antdata; ++i) n += f.datarader(i) == f.medd(medd);
        return n;
    };
    auto visas = [&](int medd) {
        const std::vector<std::string> t = host.window.texts();
        return std::find(t.begin(), t.end(), f.medd(medd)) != t.end();
    };
    EXPECT_EQ(antal(286), 0);
    host.choose(f.armer);
    ASSERT_TRUE(f.armer.checked());
    host.runCalculation();
    EXPECT_EQ(antal(286), 1);
    EXPECT_TRUE(visas(286));
    host.choose(f.zoombak);
    EXPECT_EQ(antal(286), 1);
    host.choose(f.sprickor);
    ASSERT_TRUE(f.sprickor.checked());
    host.runCalculation();
    EXPECT_EQ(antal(284), 1);
    EXPECT_TRUE(visas(284));
    EXPECT_FALSE(visas(286));
}

}  // namespace
