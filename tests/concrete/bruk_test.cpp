// The service state of a concrete section: the uncracked section kernels,
// the cracked stiffness and crack ratio, the crack widths and the long-term
// edge stress, checked against the transformed-section formulas by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "support/balk.h"
#include "support/betong.h"
#include "support/testhost.h"

namespace {

// A slab strip 1 m wide and 0.2 m high over one 6 m span, C30/37, creep
// number 3 taken in full, zeta 1, bottom bars 10c144 with the centroid
// 0.035 above the bottom face, no top bars, no shrinkage.
// E_eff = 32500 * 1000 / (1 + 3) = 8.125e6 kN/m2; alpha = 2e8 / E_eff = 24.615.
class Platta : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {6.0});
        for (int i = 0; i <= f.antdel; ++i) {
            f.hojdpkt(i) = 0.2;
            f.styvpkt(i) = 1;
        }
        f.btgval = -1;
        f.Combo1.setText("C30/37");
        f.Combo5.setText("0");
        f.Combo6.setText("10");
        f.Combo8.setText("30");
        f.Combo9.setText("30");
        f.Combo14.setText("3");
        f.Combo15.setText("1");
        f.Combo17.setText("1");
        f.Combo30.setText("0");
        f.Combo28.setText("");  // no mesh: the crack spacing from the bars
        f.langtidkvot = 1;
        f.armareauk(1) = as;
        f.armuk(1) = "10c144";
        f.btgfck = 29;
        f.sprkoef = f.sprkoef2 = 0.8;  // as armkval leaves them for B500B
    }
    void bruk(double mode) { f.btgbruk(mode); }
    // The crack-ratio call and the first pass on the moment line m(x).
    template <class M>
    void sprkvotanrop(M m) {
        for (int i = 0; i <= f.antdel; ++i) f.moment(i) = m(i * f.steg);
        f.btgkomb = -1;
        f.sprickkvotval = -1;
        bruk(-1);
        f.sprickkvotval = 0;
    }

    TestHost host;
    Form1& f = *host.form;
    // 10c144: 3141 * 0.01^2 / 4 / 144 = 5.453e-4 m2/m.
    const double as = 0.078525 / 144;
};

TEST_F(Platta, RectangleKernelTransformsTheBarsWithTheUncrackedModulus) {
    // T1 = As 2.1e8 / E_eff = 0.014094; S = 0.2^2 / 2 + T1 (0.2 - 0.035) = 0.022326;
    // A = 0.214094; y = 0.104279; I = y^3/3 + (h-y)^3/3 + T1 (0.165 - y)^2 = 7.2229e-4;
    // W of the bottom edge = I / (0.2 - y) = 7.5458e-3.
    f.tackuk = 0.035;
    f.tackok = 0.035;
    const double e = 8.125e6;
    double I = 0, W = -1;
    f.stadium1(e, 0.2, as, 0, I, W, 10);
    EXPECT_NEAR(I, 7.2229e-4, 1e-8);
    EXPECT_NEAR(W, 7.5458e-3, 1e-7);
    EXPECT_NEAR(f.sprstyv(10), 0.214094, 1e-6);
    // Top edge: I / y.
    W = 0;
    f.stadium1(e, 0.2, as, 0, I, W, 10);
    EXPECT_NEAR(W, 7.2229e-4 / 0.104279, 1e-7);
    // kappa = 0.6 + 0.4 / 0.2^0.25 = 1.19814: Mr = 1000 W fct kappa = 17.18 kNm/m.
    EXPECT_NEAR(1000 * 7.5458e-3 * 1.9 * (0.6 + 0.4 / std::pow(0.2, 0.25)), 17.18, 0.005);
    // No steel: I = h^3 / 12 and W = h^2 / 6 from either edge.
    for (double sel : {-1.0, 0.0, 1.0}) {
        W = sel;
        f.stadium1(e, 0.2, 0, 0, I, W, 10);
        EXPECT_NEAR(I, 0.2 * 0.2 * 0.2 / 12, 1e-12);
        EXPECT_NEAR(W, 0.2 * 0.2 / 6, 1e-12);
    }
}

TEST_F(Platta, TKernelIncludesTheWebTaperAndLimitsTheFlange) {
    // B 1.0, b 0.3, t 0.15, H 0.6, no steel: c = 0.132 (0.6 - 0.15) = 0.0594;
    // A = 0.7 * 0.15 + 0.3 * 0.6 + 0.45 * 0.0594 / 2 = 0.298365;
    // S = 0.7 * 0.15^2 / 2 + 0.3 * 0.36 / 2 + 0.09 * 0.45 * (0.15 + 0.2) / 2 = 0.068963; y = 0.23113;
    // I = 0.3 (0.36887^3 + 0.23113^3) / 3 + 0.7 (0.23113^3 - 0.08113^3) / 3
    //     + 0.0594 * 0.08113^3 / 3 + 0.0594 * 0.36887 / 0.45 * 0.36887^3 / 12 = 9.2244e-3.
    f.tflansbspann(0) = 1.0;
    f.tlivbspann(0) = 0.3;
    f.tflanshspann(0) = 0.15;
    f.thojdspann(0) = 0.6;
    double A = 0;
    f.stadium1t(8.125e6, A, 0, 0, 0);
    EXPECT_NEAR(A, 0.298365, 1e-6);
    EXPECT_NEAR(f.ttrog, 9.2244e-3, 2e-7);
    EXPECT_NEAR(f.twok, 9.2244e-3 / 0.23113, 2e-6);
    EXPECT_NEAR(f.twuk, 9.2244e-3 / (0.6 - 0.23113), 2e-6);
    // B 3.0: the overhang 3.0 - 0.3 - 0.0594 exceeds 12 t = 1.8, so
    // B = 1.8 + 0.3 + 0.09 = 2.19, and the area follows it.
    f.tflansbspann(0) = 3.0;
    f.stadium1t(8.125e6, A, 0, 0, 0);
    EXPECT_NEAR(A, 1.89 * 0.15 + 0.18 + 0.013365, 1e-6);
}

TEST_F(Platta, CrackedPointsSoftenAndStayCracked) {
    // Cracked slab: d = 0.165, r = alpha As / d = 0.081352,
    // xi = r (sqrt(1 + 2/r) - 1) = 0.33014,
    // EIs = Es As (1 - xi/3)(1 - xi) d^2 = 1770.1 kNm2/m
    //     = E_eff (x^3/3 + alpha As (d - x)^2) with x = xi d.
    const double alfa = 2e8 / 8.125e6, r = alfa * as / 0.165, xi = r * (std::sqrt(1 + 2 / r) - 1);
    EXPECT_NEAR(xi, 0.33014, 1e-5);
    const double x = xi * 0.165;
    EXPECT_NEAR(8.125e6 * (x * x * x / 3 + alfa * as * std::pow(0.165 - x, 2)), 1770.1, 0.1);
    const double eis = 1770.1, eio = 8.125e6 * 7.2229e-4;  // uncracked 5868.6
    EXPECT_NEAR(eio, 5868.6, 0.1);

    // The crack ratio: the plain section's Mr = 1000 kappa fct h^2 / 6 = 15.176.
    sprkvotanrop([](double xx) { return xx * (6 - xx); });  // 9 kNm/m at midspan
    EXPECT_NEAR(f.sprkvot, 9 / 15.176, 1e-3);
    const double mr = f.mrfalt(600);
    EXPECT_NEAR(mr, 17.18, 0.01);
    EXPECT_NEAR(f.eiofalt(600) * f.steg, eio, 0.2);

    // Midspan at Mr exactly is cracked, beta = 1 - 1/(5 0.8) = 0.75;
    // a point at Mr / 2.4 that had cracked takes beta 0.4; below Mr an
    // uncracked point keeps the uncracked stiffness.
    for (int i = 0; i <= f.antdel; ++i) f.mbruk(i) = 10;
    f.mbruk(600) = mr;
    f.mbruk(300) = mr;
    bruk(-1);
    EXPECT_EQ(f.sprickpkt(600), -2);
    EXPECT_NEAR(f.eipkt(600) * f.steg, eis / 0.75, 0.5);  // 2360.1
    EXPECT_EQ(f.sprickpkt(500), 0);
    EXPECT_NEAR(f.eipkt(500) * f.steg, eio, 0.2);
    f.mbruk(300) = mr / 2.4;
    f.mbruk(600) = 0;  // a cracked point at M exactly 0 takes beta 0.4
    bruk(-1);
    EXPECT_EQ(f.sprickpkt(300), -2);
    EXPECT_NEAR(f.eipkt(300) * f.steg, eis / 0.4, 1);
    EXPECT_NEAR(f.eipkt(600) * f.steg, eis / 0.4, 1);
    EXPECT_TRUE(std::isfinite(f.eipkt(600)));
    // The end supports are the analysis's own again.
    EXPECT_EQ(f.stodx(0), 0);
    EXPECT_EQ(f.stodx(1), 6);
}

TEST_F(Platta, CrackWidthOfTheSlab) {
    // M 20 kNm/m, cracked: nu = 1 - (17.18/20)/5/0.8 = 0.7853;
    // x = 0.33014 * 0.165 = 0.05447, hef = (0.2 - x)/3 = 0.0485 (below 2c + phi = 0.07);
    // rho_r = 0.078525 / (0.0485 * 144) = 0.01124;
    // sigma_s = 20 / (As 0.165 (1 - xi/3)) = 249.8 MPa;
    // srm = 0.05 + 0.8 (0.25 - 0.07 / (8 * 0.14553)) 0.01 / 0.01124 = 0.1851 m;
    // wk = 1.7 nu srm sigma_s / 2e8 = 0.309 mm: " .31". M 30: 0.505 mm, " .51".
    const double xi = 0.33014, x = xi * 0.165, hef = (0.2 - x) / 3, rhor = 0.078525 / (hef * 144);
    EXPECT_NEAR(hef, 0.0485, 1e-4);
    EXPECT_NEAR(rhor, 0.01124, 1e-5);
    const double srm = 0.05 + 0.8 * (0.25 - 0.07 / (8 * (0.2 - x))) * 0.01 / rhor;
    EXPECT_NEAR(srm, 0.1851, 1e-4);
    auto wk = [&](double m) {
        const double nu = 1 - 17.178 / m / 4, sigma = m / (as * 0.165 * (1 - xi / 3));
        return 1.7 * nu * srm * sigma / 2e8;
    };
    EXPECT_NEAR(wk(20), 0.309e-3, 1e-6);
    EXPECT_NEAR(wk(30), 0.505e-3, 1e-6);

    struct Fall {
        double m;
        double spricka;
        const char* text;
    };
    for (const Fall& c : {Fall{20, -2, " .31"}, Fall{30, -2, " .51"}, Fall{30, 0, "-"}}) {
        for (int i = 0; i <= f.antdel; ++i) {
            f.sprmom(i) = c.m;
            f.sprickpkt(i) = c.spricka;
        }
        bruk(0);
        EXPECT_EQ(f.sprviddfack(1), c.text) << c.m;
        EXPECT_EQ(f.sprtextflagga, -1);
    }
    // A mesh with cross wires at 150 mm sets the crack spacing: wk at M 20
    // = 0.309 * 0.15 / 0.1851 = 0.250 mm.
    f.Combo28.setText("150");
    for (int i = 0; i <= f.antdel; ++i) {
        f.sprmom(i) = 20;
        f.sprickpkt(i) = -2;
    }
    bruk(0);
    EXPECT_EQ(f.sprviddfack(1), " .25");
    // No hogging moment: the supports show "-".
    EXPECT_EQ(f.sprviddstod(0), "-");
    EXPECT_EQ(f.sprviddstod(1), "-");
}

TEST_F(Platta, LongTermEdgeStressOncePerRunAndNoColumnShrinkageForABeam) {
    // N 1000 kN/m over A = 0.2141 m2/m: sigma_N = 4670 kN/m2 > 0.1 fck = 2900;
    // M 100 / W 7.55e-3 = 13250: together 17920 > 0.6 fck = 17400. A column
    // examined before leaves its bar area; the slab takes no shrinkage force
    // from it (0.2 * 0.4 * 1e6 would take sigma_N to zero).
    f.pelarea = 1e6;
    f.Combo30.setText(".4");
    for (int i = 0; i <= f.antdel; ++i) {
        f.sprmom(i) = 100;
        f.normpkt(i) = 1000;
    }
    bruk(0);
    bruk(1);
    EXPECT_EQ(f.kantflagga, -1);
    int visade = 0;
    for (const std::string& t : host.messageTexts()) visade += t == f.medd(113);
    EXPECT_EQ(visade, 1);
    EXPECT_EQ(f.restext(f.antrestext - 1), f.medd(113));
}

TEST_F(Platta, ZeroZetaStopsWithTheProfileMessage) {
    f.Combo17.setText("");
    double mode = -1;
    EXPECT_THROW(f.btgbruk(mode), rt::CommandEnd);
    EXPECT_EQ(host.messageTexts().back(), f.medd(112));
}

TEST_F(Platta, TBeamStopsOnAZeroStiffnessInEitherHalf) {
    // A T beam 1.0/0.3 x 0.6/0.15 without top bars or minimum top bars: a
    // hogging crack leaves no tension steel, so the cracked stiffness is 0.
    // It may not reach the analysis, from the left half of a span as well
    // as from the right: the command ends with the message.
    f.btgsnitt = -1;
    f.btgbjalke = 0;
    f.tflansbspann(0) = 1.0;
    f.tlivbspann(0) = 0.3;
    f.tflanshspann(0) = 0.15;
    f.thojdspann(0) = 0.6;
    for (int i = 0; i <= f.antdel; ++i) {
        f.hojdpkt(i) = 0.6;
        f.styvpkt(i) = 0.3;
        f.bpkt(i) = 1.0;
    }
    f.armareauk(1) = 1e-3;
    for (int vanster : {1, 0}) {
        for (int i = 0; i <= f.antdel; ++i) f.mbruk(i) = (i < f.antdel / 2) == (vanster == 1) ? -200 : 10;
        f.sprickpkt.clear();
        double mode = -1;
        EXPECT_THROW(f.btgbruk(mode), rt::CommandEnd) << vanster;
        EXPECT_EQ(host.messageTexts().back(), f.medd(114));
        EXPECT_EQ(f.stodx(0), 0);
        EXPECT_EQ(f.stodx(1), 6);
    }
}

// The calculator on the same slab: the forces typed (30 kNm/m, of it 20
// long-term), then the bars 10c144: the long-term moment cracks the slab
// and the box beside shows the crack width of the hand values above,
// " .31", with the line of the crack spacing srm = 0.1851 m (" 185" mm)
// and the steel strain 249.8 / 200000 = 1.249e-3 (" 1.25e-3").
TEST(Kalkylsprickvidd, TheCrackWidthOfTypedBars) {
    TestHost host;
    Form1& f = *host.form;
    betongbalk(host, {6}, 1000, 200);
    // The grades and the safety class as the panel fills them.
    for (const auto& [c, t] : {std::pair{&f.Combo5, "10"}, {&f.Combo6, "10"}, {&f.Combo8, "30"}, {&f.Combo9, "30"},
                               {&f.Combo14, "3"}, {&f.Combo15, "1"}, {&f.Combo17, "1"}, {&f.Combo30, "0"},
                               {&f.Combo28, ""}, {&f.Combo2, "B500B"}, {&f.Combo3, "B500B"}, {&f.Combo4, "3"}})
        c->setText(t);
    f.btgmaterial = -1;  // as the section evaluation leaves a concrete section
    f.sprkoef = f.sprkoef2 = 0.8;
    f.armdirekt.setCaption("Betongkalkylator");
    f.armdirekt_Click();
    ASSERT_EQ(f.direkt, -1);
    auto skriv = [&](ui::TextBox& t, const std::string& text) {
        t.setText("");
        for (char c : text) t.userKey(static_cast<unsigned char>(c));
        t.userKey(13);
    };
    skriv(f.Text2, "30 20");
    skriv(f.Text5, "10c144");
    EXPECT_EQ(f.Text6.text(), " .31");
    EXPECT_EQ(f.kalksrm, " 185");
    EXPECT_EQ(f.kalkeps, " 1.25e-3");
    bool rad = false;
    for (const std::string& r : host.windowRows()) rad |= r.find("srm= 185 eps= 1.25e-3") != std::string::npos;
    EXPECT_TRUE(rad);
}

}  // namespace
