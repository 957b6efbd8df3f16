// The steel calculator driven as a user does: a 6 m span of IPE 300 in
// S355, safety class 3, normal tolerances ("nej": gamma = 1.2 * 1.1 = 1.32,
// fyd = 355 / 1.32 = 268.9 MPa, Mrd = Zpl fyd = 628.5e3 * 268.9 = 169.04
// kNm), the menu "Stålkalkylator", forces typed into the borrowed header
// boxes and Enter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "support/projekt.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

class Kalkylator : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(host));
        stalbalk::ipeS355(host, "300");
        host.forget();
    }
    void skriv(ui::TextBox& t, const std::string& text) {
        t.setText("");
        for (char c : text) t.userKey(static_cast<unsigned char>(c));
        t.userKey(13);
    }
    void kalkyl(const std::string& moment, const std::string& kraft) {
        f.Text2.setText(moment);
        skriv(f.Text4, kraft);
    }
    void pa() {
        ASSERT_EQ(f.armdirekt.caption(), f.medd(330));
        f.armdirekt_Click();
        ASSERT_EQ(f.direkt, -1);
    }

    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Kalkylator, SwitchingOnAndOff) {
    f.Check5.setValue(0);
    pa();
    EXPECT_TRUE(f.armdirekt.checked());
    EXPECT_TRUE(f.armer.visible());
    EXPECT_FALSE(f.run.visible());
    EXPECT_FALSE(f.runn.visible());
    EXPECT_TRUE(f.Text2.visible());
    EXPECT_EQ(f.Text2.text(), "");
    EXPECT_EQ(f.Text2.left(), 261.3);
    EXPECT_EQ(f.Text6.top(), 218);
    EXPECT_EQ(f.Label8.caption(), "Mxmax Msxd Mxvipp My ");
    EXPECT_EQ(f.Label4.caption(), "N (L-knx Lkny Vx  Vy)");
    EXPECT_EQ(f.Label7.caption(), f.medd(53));
    // Bracing: the captions of a braced member, then of one buckling length.
    f.Check5.userClick();
    EXPECT_EQ(f.Label8.caption(), "Mxmax Msxd ");
    EXPECT_EQ(f.Label4.caption(), "N  Vx  Vy");
    f.Check5.userClick();
    EXPECT_EQ(f.Label4.caption(), "N (L-knx Lkny Vx  Vy)");
    f.armdirekt_Click();
    EXPECT_EQ(f.direkt, 0);
    EXPECT_FALSE(f.Text2.visible());
    EXPECT_TRUE(f.run.visible());
    EXPECT_FALSE(f.armer.visible());
    EXPECT_FALSE(f.armdirekt.checked());
}

// Braced at point loads and braced throughout exclude each other, in and
// out of the calculator; out of it the captions stay.
TEST_F(Kalkylator, BracingOptionsExcludeEachOther) {
    const std::string l8 = f.Label8.caption();
    f.Check5.setValue(1);
    f.Check4.userClick();
    EXPECT_EQ(f.Check5.value(), 0);
    f.Check5.userClick();
    EXPECT_EQ(f.Check4.value(), 0);
    EXPECT_EQ(f.Label8.caption(), l8);
}

// A section whose height differs at one point refuses the calculator.
TEST_F(Kalkylator, VaryingSectionRefused) {
    f.hojdpkt(100) += 0.1;
    f.armdirekt_Click();
    EXPECT_EQ(f.direkt, 0);
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, f.medd(161));
    EXPECT_TRUE(f.run.visible());
}

// "90" with no normal force, the span the lateral-torsional length: Km =
// Kcr = 1, GIt = 0.081 * 202 kNm2, EIz = 1269.9 kNm2, EIw = 26.45 kNm4 give
// M1cr = 90.61 kNm; lambda = sqrt(Zpl fy / M1cr) = sqrt(223.1 / 90.61) =
// 1.569, omega = 0.3838: u = 90 / (169.04 * 0.3838) = 1.387, "139%".
// Braced: u = 90 / 169.04 = 0.532, "53%".
TEST_F(Kalkylator, MomentWithAndWithoutBracing) {
    f.Check5.setValue(0);
    pa();
    kalkyl("90", "0");
    EXPECT_EQ(f.Text6.text(), "139%");
    EXPECT_EQ(f.kalknytt, -1);
    EXPECT_EQ(f.kalkutn, "139%");
    f.Check5.userClick();
    kalkyl("90", "0");
    EXPECT_EQ(f.Text6.text(), "53%");
}

// The read-out rounds to whole per cent with a half to the even
// neighbour: 37.5 % is shown as 38, 12.5 % as 12 (half up would give 13),
// 62.5 % as 62 and 87.5 % as 88.
TEST(KalkylatorAvlasning, HalvesGoToTheEvenPercent) {
    const std::pair<double, const char*> fall[] = {{0.375, "38%"}, {0.125, "12%"}, {0.625, "62%"}, {0.875, "88%"}};
    for (const auto& [u, text] : fall) EXPECT_EQ(kalkprocent(u), text) << u;
}

// Braced, 800 kN compression: effective web 5.87 mm gives Aeff 5039 mm2
// and ix 126.7 mm; lambda = 6000 / (24.32 * 126.7 * 3.14) = 0.620, omega
// (curve 0.21) = 0.877, u = 800e3 / (269 * 5039 * 0.877) = 0.673: "67%".
TEST_F(Kalkylator, NormalForce) {
    f.Check5.setValue(1);
    pa();
    kalkyl("0", "800");
    EXPECT_EQ(f.Text6.text(), "67%");
    EXPECT_EQ(f.Text4.text(), "800");
}

// Braced ("Vippningstagad") the N box reads as its caption "N  Vx  Vy"
// names the values: the second value is the shear Vx, and a braced member
// buckles over the span. It was read as N and two buckling lengths: "100
// 20", meant as 20 kN of shear, gave "L= 20" and no shear.
// The web of the IPE 300 (tw 7.1, tf 10.7): hw = 300 - 2 x 10.7 = 278.6 mm,
// lambda_v = 0.35 (278.6 - 10) / (7.1 x 24.32) = 0.544 < 0.75, so fv =
// 0.67 and Vrd = 0.67 x 268.94 x 7.1 x 278.6 / 1000 = 356.4 kN:
//   100 kN of shear: 100 / 356.4 = 0.281, "28%";
//   20 kN: 20 / 356.4 = 0.056, below the 100 kN of compression over the
//   span of 6 m: 100 / 1189 = 0.084 (Nrcd of the test below), "8%".
TEST_F(Kalkylator, BracedTheNBoxHoldsTheNormalForceAndTheShears) {
    f.Check5.setValue(1);
    pa();
    ASSERT_EQ(f.Label4.caption(), "N  Vx  Vy");
    const struct {
        const char *kraft, *eko, *utnyttjad;
    } fall[] = {
        {"0 100", "0 100 0", "28%"},
        {"100 100", "100 100 0", "28%"},
        {"100 20", "100 20 0", "8%"},
        {"100", "100", "8%"},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.kraft);
        host.forget();
        kalkyl("0", c.kraft);
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{});
        EXPECT_EQ(f.Text6.text(), c.utnyttjad);
        EXPECT_EQ(f.Text4.text(), c.eko);
        ASSERT_EQ(f.antstalrad, 12);
        EXPECT_EQ(f.stalrad(0), " L= 6");
        EXPECT_EQ(f.vykalk, 0);
    }
    const double vrd = 0.67 * 355 / 1.32 * 7.1 * (300 - 2 * 10.7) / 1000;
    EXPECT_NEAR(vrd, 356.4, 0.05);
    EXPECT_NEAR(100 / vrd, 0.281, 0.0005);
    // Vy is the last value, and a braced member takes no force about the
    // weak axis with a moment.
    host.forget();
    kalkyl("50", "0 0 5");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{f.medd(353)});
}

// Ticking and unticking "Vippningstagad" in the calculator rewrites the
// boxes in the order of the new captions, each value keeping its meaning:
// the shear of 100 kN typed unbraced after two lengths of 7 m stays a shear
// braced (28 %, over the span) and again unbraced, after the span as both
// lengths. The tick wrote the normal force alone and lost the shear; the
// untick left "100 100" under the caption "N (L-kn Vx  Vy)", read as a
// length of 100 m about the weak axis.
TEST_F(Kalkylator, TheBracingTickKeepsTheMeaningOfTheValuesShown) {
    f.Check5.setValue(0);
    pa();
    kalkyl("90 60", "100 7 7 100 0");
    ASSERT_EQ(f.stalrad(0), " L= 7");
    f.Check5.userClick();
    EXPECT_EQ(f.Label4.caption(), "N  Vx  Vy");
    EXPECT_EQ(f.Text2.text(), "90 60");
    EXPECT_EQ(f.Text4.text(), "100 100 0");
    skriv(f.Text4, std::string(f.Text4.text()));
    EXPECT_EQ(f.stalrad(0), " L= 6");
    EXPECT_EQ(f.Text4.text(), "100 100 0");
    f.Check5.userClick();
    EXPECT_EQ(f.Label4.caption(), "N (L-knx Lkny Vx  Vy)");
    EXPECT_EQ(f.Text4.text(), "100 6 6 100 0");
    EXPECT_EQ(f.Text2.text(), "90 60");
    skriv(f.Text4, std::string(f.Text4.text()));
    EXPECT_EQ(f.stalrad(0), " L= 6");
    // Unticked a text that does not read stays for Enter to refuse.
    f.Text4.setText("100 x");
    f.Check5.userClick();
    EXPECT_EQ(f.Text4.text(), "100 x");
}

// The value lines under "Knäckningskontroll:" are those of the last check
// alone: a check without normal force before it (whose lines hold zeros for
// the buckling values it did not compute) leaves none of its lines behind.
// Braced, 800 kN over 6 m: the strong axis governs, i = 126.7 mm, lambda =
// 6000 / (24.32 * 126.7 * 3.14) = 0.620, phi = 1 + 0.21 * 0.420 + 1.1 *
// 0.3844 = 1.511, omega = 0.877, Nrcd = 269 * 5039 * 0.877 = 1189 kN.
// Unbraced, 100 kN with the buckling lengths 6 m and 3 m typed: the weak
// axis governs; its radius of the effective section is sqrt(603.4e4 /
// 5039) = 34.6 mm, 34.5 mm as the section evaluation forms it from the
// weight of a step; lambda = 3000 / (24.32 * 34.5 * 3.14) = 1.139, phi = 1 +
// 0.34 * 0.939 + 1.1 * 1.297 = 2.746, omega = (2.746 - sqrt(2.746^2 - 4.4 *
// 1.297)) / (2.2 * 1.297) = 0.488, Nrcd = 269 * 5039 * 0.488 = 661 kN; the
// length shown is the weak axis's, the last the check used.
TEST_F(Kalkylator, TheBucklingLinesAreThoseOfTheLastCheck) {
    const struct {
        int stagad;
        const char *moment, *kraft;
        const char* langd;
        double i, lambda, phi;
        const char* omega;
        double nrcd;
    } fall[] = {{1, "0", "800", " L= 6", 126.7, 0.620, 1.511, " omg= .88", 1189},
                {0, "50", "100 6 3 0 0", " L= 3", 34.5, 1.139, 2.746, " omg= .49", 661}};
    for (const auto& c : fall) {
        SCOPED_TRACE(c.kraft);
        f.Check5.setValue(c.stagad);
        if (f.direkt != -1) pa();
        kalkyl("90", "0");
        ASSERT_EQ(f.antstalrad, 12);
        ASSERT_EQ(rt::Val(f.stalrad(6).substr(6)), 0);  // " alfa=": no buckling
        kalkyl(c.moment, c.kraft);
        ASSERT_EQ(f.antstalrad, 12);
        EXPECT_EQ(f.stalrad(0), c.langd);
        EXPECT_NEAR(rt::Val(f.stalrad(4).substr(3)), c.i, 0.05);       // " i="
        EXPECT_NEAR(rt::Val(f.stalrad(6).substr(6)), c.phi, 0.01);  // " alfa=", three digits
        EXPECT_NEAR(rt::Val(f.stalrad(7).substr(6)), c.lambda, 0.006);  // " lmbd="
        EXPECT_EQ(f.stalrad(8), c.omega);
        EXPECT_NEAR(rt::Val(f.stalrad(11).substr(7)), c.nrcd, 3);       // " Nrcd= "
    }
}

// The moments typed: Msxd at least 0.6 Mxmax, Mxvipp at least 0.8 Mxmax,
// the end moment M2 = Mxmax - 5 (Mxmax - Mxvipp), My the last value.
TEST_F(Kalkylator, TypedMoments) {
    f.Check5.setValue(0);
    pa();
    kalkyl("100 40", "0");
    EXPECT_EQ(f.msxd, 60);
    EXPECT_EQ(f.mxvipp, 100);
    kalkyl("100  70 50", "0");  // two blanks are one separator
    EXPECT_EQ(f.mxvipp, 80);    // M2 = 100 - 5 * 20 = 0
    EXPECT_NEAR(f.moment(static_cast<int>(f.forstapkt)), 100, 1e-9);
    EXPECT_NEAR(f.moment(f.sistapkt), 0, 1e-9);
    EXPECT_EQ(f.Text2.text(), "100 70 80 0");  // the values used, one blank apart
    kalkyl("100 70 90 5 20", "0");
    EXPECT_EQ(f.mykalk, 20);
    kalkyl("100 70 90", "0");
    EXPECT_EQ(f.mykalk, 0);
}

// Mxvipp is the equivalent moment 0.8 M1 + 0.2 M2 of the largest moment
// M1 = Mxmax: of its sign and at most as large. "100 70 100" is a constant
// moment (M2 = 100 - 5 x 0 = 100). "100 70 120" gave M2 = 100 + 5 x 20 =
// 200, a moment line rising to twice the Mxmax typed, and "100 70 -50" one
// rising to 100 + 5 x 150 = 850: each is refused naming both values, the
// read-out blank, no result waiting, the moments of the check before kept.
TEST_F(Kalkylator, AnMxvippBeyondMxmaxIsRefused) {
    f.Check5.setValue(0);
    pa();
    kalkyl("100 70 100", "0");
    ASSERT_FALSE(f.Text6.text().empty());
    EXPECT_EQ(f.mxvipp, 100);
    EXPECT_NEAR(f.moment(static_cast<int>(f.forstapkt)), 100, 1e-9);
    EXPECT_NEAR(f.moment(f.sistapkt), 100, 1e-9);
    const struct {
        const char* moment;
        const char* namnger;
    } fall[] = {
        {"100 70 120", "Mxvipp 120 är större än Mxmax 100"},
        {"100 70 -50", "Mxvipp -50 har inte samma tecken som Mxmax 100"},
        {"-100 -70 -120", "Mxvipp -120 är större än Mxmax -100"},
        {"0 0 50", "Mxvipp 50 är större än Mxmax 0"},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.moment);
        f.kalknytt = -1;
        host.forget();
        kalkyl(c.moment, "0");
        ASSERT_EQ(host.messageTexts().size(), 1u);
        EXPECT_EQ(host.messageTexts()[0].rfind(c.namnger, 0), 0u) << host.messageTexts()[0];
        EXPECT_EQ(f.Text6.text(), "");
        EXPECT_EQ(f.kalknytt, 0);
        EXPECT_EQ((std::vector<double>{f.mxmax, f.mxvipp}), (std::vector<double>{100, 100}));
        EXPECT_EQ(f.Text2.text(), c.moment);
    }
}

// A small Msxd or Mxvipp is raised to 0.6 and 0.8 of Mxmax, in size and of
// its sign: a negative Mxmax is checked as its mirror image. Compared as
// signed numbers, -100 with Mxvipp -90 was cut to -80 (M2 = -100 + 5 x 20 =
// 0, a steeper moment line and a smaller equivalent moment than the -50
// that -90 gives), and -50 was left below -80; Msxd -70 was cut to -60.
TEST_F(Kalkylator, SmallMomentsAreRaisedBySizeWhateverTheSignOfMxmax) {
    f.Check5.setValue(0);
    pa();
    const struct {
        const char* moment;
        double msxd, mxvipp;
        const char* eko;  // the box after the check: the values it took, with their blanks
    } fall[] = {
        {"100 70 90", 70, 90, "100 70 90 0"},        {"100 50 50", 60, 80, "100 60 80 0"},
        {"-100 -70 -90", -70, -90, "-100 -70 -90 0"}, {"-100 -50 -50", -60, -80, "-100 -60 -80 0"},
        {"-100 -60 -80", -60, -80, "-100 -60 -80 0"},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.moment);
        host.forget();
        kalkyl(c.moment, "0");
        ASSERT_TRUE(host.messageTexts().empty());
        EXPECT_NEAR(f.msxd, c.msxd, 1e-4);
        EXPECT_NEAR(f.mxvipp, c.mxvipp, 1e-4);
        // The far end of the moment line: M2 = Mxmax - 5 (Mxmax - Mxvipp).
        const double mx = c.msxd > 0 ? 100 : -100;
        EXPECT_NEAR(f.moment(f.sistapkt), mx - 5 * (mx - c.mxvipp), 1e-3);
        // The box reads again as it was read: joined without blanks,
        // "-100-70-90 0" was refused by the next Enter.
        EXPECT_EQ(f.Text2.text(), c.eko);
        kalkyl(f.Text2.text(), "0");
        EXPECT_TRUE(host.messageTexts().empty());
        EXPECT_NEAR(f.mxvipp, c.mxvipp, 1e-4);
    }
}

// Every refusal: a message, a blank read-out, no result waiting, and the
// beam's values as they were.
TEST_F(Kalkylator, Refusals) {
    f.Check5.setValue(0);
    pa();
    kalkyl("90", "0");
    ASSERT_EQ(f.Text6.text(), "139%");
    const double mx = f.mxmax;
    struct Fall {
        const char* namn;
        void (*satt)(Form1&);
        std::string moment;
        int medd;
    };
    const Fall fall[] = {
        {"two spans", [](Form1& g) { g.antfack = 2; }, "50", 335},
        {"fixed end", [](Form1& g) { g.vinsp = 1; }, "50", 335},
        {"cantilever", [](Form1& g) { g.hkonsl = 7; }, "50", 335},
        {"My braced", [](Form1& g) { g.Check5.setValue(1); }, "50 30 40 20", 353},
        {"varying section", [](Form1& g) { g.hojdpkt(100) += 0.1; }, "50", 161},
    };
    for (const Fall& c : fall) {
        const int antfack = f.antfack, vinsp = f.vinsp;
        const double hkonsl = f.hkonsl, h = f.hojdpkt(100);
        c.satt(f);
        f.kalknytt = -1;
        host.forget();
        kalkyl(c.moment, "0");
        ASSERT_FALSE(host.dialogs.messages.empty()) << c.namn;
        EXPECT_EQ(host.dialogs.messages.back().text, f.medd(c.medd)) << c.namn;
        EXPECT_EQ(f.Text6.text(), "") << c.namn;
        EXPECT_EQ(f.kalknytt, 0) << c.namn;
        EXPECT_EQ(f.mxmax, mx) << c.namn;
        f.antfack = antfack;
        f.vinsp = vinsp;
        f.hkonsl = hkonsl;
        f.hojdpkt(100) = h;
        f.Check5.setValue(0);
    }
}

// "1e308" in the N box escaped as "Run-time error: Overflow" and left the
// "53%" of the check before beside the new input. A value beyond the
// calculator's range (1e6 kN, kNm or m) is refused naming the value and its
// box, as a text that is no number is, and a check that
// fails on the way (1e6 kN over a buckling length of 1e6 m gives a
// utilisation too large for the result lines) says so: either way the
// read-out is blank, no result waits for the page, and the beam and the
// boxes are as they were.
TEST_F(Kalkylator, ARefusedOrFailedCheckShowsNoEarlierResult) {
    f.Check5.setValue(1);
    pa();
    kalkyl("90", "0");
    ASSERT_EQ(f.Text6.text(), "53%");
    const double mx = f.mxmax, n = f.normkr1;
    f.Check5.userClick();
    const std::string moment = "\"" + rt::Trim(f.Label8.caption()) + "\"";
    const std::string kraft = "\"" + rt::Trim(f.Label4.caption()) + "\"";
    const std::string stort = " är för stort: kalkylatorn tar krafter, moment och längder upp till 1e6 (kN, kNm, m).";
    struct Fall {
        const char *moment, *kraft;
        std::string meddelande;
    } fall[] = {
        {"90", "1e308", "Värdet \"1e308\" i rutan " + kraft + stort},
        {"90", "1e309 30", "Värdet \"1e309\" i rutan " + kraft + stort},
        {"-2e6", "0", "Värdet \"-2e6\" i rutan " + moment + stort},
        {"90", "0 0 0 1e9", "Värdet \"1e9\" i rutan " + kraft + stort},
        {"90", "1e6 1e6", "Kontrollen kunde inte räknas för värdena \"90\" och \"1e6 1e6\"."},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.kraft);
        kalkyl("90", "0");
        ASSERT_EQ(f.Text6.text(), "139%");
        host.forget();
        EXPECT_NO_THROW(kalkyl(c.moment, c.kraft));
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{c.meddelande});
        EXPECT_EQ(f.Text6.text(), "");
        EXPECT_EQ(f.kalknytt, 0);
        EXPECT_EQ(f.mxmax, mx);
        EXPECT_EQ(f.normkr1, n);
        EXPECT_EQ(f.Text4.text(), c.kraft);
    }
}

// The boxes take numbers only: "4.9f163f16" was read as 4.9 kNm ("2%"),
// "tio" as 0 and "abc" in the N box as 0. A value with letters is refused
// naming the box by its caption and the value: the read-out blank, no
// result waiting, the beam's values as they were.
TEST_F(Kalkylator, TextsThatAreNoNumbersAreRefused) {
    f.Check5.setValue(1);
    pa();
    const std::string moment = "\"" + rt::Trim(f.Label8.caption()) + "\"";
    const std::string kraft = "\"" + rt::Trim(f.Label4.caption()) + "\"";
    const struct {
        const char *moment, *kraft;
        std::string varde, ruta;
    } fall[] = {
        {"4.9f163f16", "0", "4.9f163f16", moment},
        {"tio", "0", "tio", moment},
        {"90 6o", "0", "6o", moment},
        {"90", "abc", "abc", kraft},
        {"90", "0 0 1x", "1x", kraft},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.varde);
        kalkyl("90", "0");
        ASSERT_EQ(f.Text6.text(), "53%");
        const double mx = f.mxmax, n = f.normkr1;
        host.forget();
        kalkyl(c.moment, c.kraft);
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Värdet \"" + c.varde + "\" i rutan " + c.ruta +
                                                                " kan inte läsas: skriv tal åtskilda av mellanslag."});
        EXPECT_EQ(f.Text6.text(), "");
        EXPECT_EQ(f.kalknytt, 0);
        EXPECT_EQ(f.mxmax, mx);
        EXPECT_EQ(f.normkr1, n);
    }
    // Signs, points and exponents are numbers: 9e1 is 90.
    kalkyl("+9e1 .6E2", "-0 0");
    EXPECT_EQ(f.Text6.text(), "53%");
}

// The lateral-torsional read-out of a check ("Vippningskontroll:" and its
// values, drawn at the top of the picture) is a result like the
// utilisation: a refused or failed check leaves none of the check before,
// neither while its message is shown nor after it. It stood beside the
// refused "abc" until the next check.
TEST_F(Kalkylator, ARefusalLeavesNoReadOutOfTheCheckBefore) {
    f.Check5.setValue(0);
    pa();
    const struct {
        const char* namn;
        const char *moment, *kraft;
        void (*satt)(Form1&);
    } fall[] = {
        {"letters", "90", "abc", [](Form1&) {}},
        {"too large", "1e7", "0", [](Form1&) {}},
        {"two spans", "90", "0", [](Form1& g) { g.antfack = 2; }},
        {"not calculable", "90", "1e6 1e6", [](Form1&) {}},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        kalkyl("90", "0");
        ASSERT_EQ(f.Text6.text(), "139%");
        ASSERT_TRUE(holdsText(host.windowRows(), f.medd(258)));
        ASSERT_GT(f.antvipptext, 0);
        const int antfack = f.antfack;
        c.satt(f);
        host.forget();
        std::vector<bool> lasesVidMeddelandet;
        host.dialogs.whileShown = [&](const std::string&) {
            lasesVidMeddelandet.push_back(holdsText(host.windowRows(), f.medd(258)) ||
                                          holdsText(host.windowRows(), "Mrxcd"));
        };
        kalkyl(c.moment, c.kraft);
        host.dialogs.whileShown = nullptr;
        f.antfack = antfack;
        EXPECT_EQ(lasesVidMeddelandet, std::vector<bool>{false});
        EXPECT_FALSE(holdsText(host.windowRows(), f.medd(258)));
        EXPECT_FALSE(holdsText(host.windowRows(), "Mrxcd"));
        EXPECT_EQ(f.antvipptext, 0);
        EXPECT_EQ(f.antstalrad, 0);
        EXPECT_EQ(f.Text6.text(), "");
        EXPECT_EQ(f.kalknytt, 0);
    }
}

// The read-out of a check belongs to that check: the calculator's own
// screen shows none of the run before it, and after "&Ny" a new beam shows
// none of the old one. The steel calculator's "Vippningskontroll:" (M1=90)
// stood on the next beam's screen, a concrete beam's calculator and the
// detailed input picture alike.
TEST_F(Kalkylator, TheNextScreenShowsNoReadOutOfAnEarlierCheck) {
    f.Check5.setValue(0);
    host.dialogs.inputs.push_back("20");
    f.trap_Click();
    f.run_Click();
    ASSERT_GT(f.antvipptext, 0);
    pa();
    EXPECT_FALSE(holdsText(host.windowRows(), f.medd(258)));
    EXPECT_EQ(f.antvipptext, 0);
    kalkyl("90", "0");
    ASSERT_TRUE(holdsText(host.windowRows(), f.medd(258)));
    f.armdirekt_Click();
    f.ny_Click();
    EXPECT_EQ(f.antvipptext, 0);
    EXPECT_EQ(f.antstalrad, 0);
    EXPECT_EQ(f.antekvrad, 0);
    host.typeLine("6");
    f.detalj_Click();
    f.ritindata(0, 0);
    EXPECT_FALSE(holdsText(host.windowRows(), f.medd(258)));
    EXPECT_FALSE(holdsText(host.windowRows(), "Mrxcd"));
}

// A tube given by its diameter and wall (100 x 5) takes no forces about the
// weak axis: a typed My or Vy is refused with the message, the read-out
// blank and no result waiting; without them the tube is checked.
TEST_F(Kalkylator, ATubeTakesNoForcesAboutTheWeakAxis) {
    f.Check5.setValue(0);
    pa();
    host.answer({"100 5"});
    host.choose(f.tubes);
    ASSERT_EQ(f.rorflagga, -1);
    const std::pair<const char*, const char*> fall[] = {{"5 5 5 2", "0"}, {"5", "0 0 0 0 10"}};
    for (const auto& [moment, kraft] : fall) {
        host.forget();
        f.kalknytt = -1;
        kalkyl(moment, kraft);
        ASSERT_EQ(host.dialogs.messages.size(), 1u) << moment << " | " << kraft;
        EXPECT_EQ(host.dialogs.messages[0].text, "Vrid axlarna och sätt My=0");
        EXPECT_EQ(f.Text6.text(), "");
        EXPECT_EQ(f.kalknytt, 0);
    }
    host.forget();
    kalkyl("5", "0");
    EXPECT_TRUE(host.dialogs.messages.empty());
    EXPECT_FALSE(f.Text6.text().empty());
    EXPECT_EQ(f.kalknytt, -1);
}

// Leaving the calculator gives the beam its own normal force back, and F5
// gives the result from before.
TEST_F(Kalkylator, LeavingRestoresTheBeam) {
    host.dialogs.inputs.push_back("20");
    f.trap_Click();
    f.Check5.setValue(1);
    f.run_Click();
    const double nbalk = f.normkr1;
    const int antrader = f.antrestext;
    std::string fore;
    for (int i = 0; i < antrader; ++i) fore += f.restext(i) + "\n";
    pa();
    kalkyl("0", "800");
    EXPECT_EQ(f.normkr1, 800);
    f.armdirekt_Click();
    EXPECT_EQ(f.normkr1, nbalk);
    f.run_Click();
    std::string efter;
    for (int i = 0; i < f.antrestext; ++i) efter += f.restext(i) + "\n";
    EXPECT_EQ(efter, fore);
}

// ---- The buckling lengths belong to the beam they were typed for.
//
// The beam: one span of 10 m, 5 kN/m, HEA 240 in S355 (safety class 3,
// tolerances "ja": fyd = 355 / 1.2 = 295.8, 296 as the check takes it),
// self weight on, F5, then the steel calculator, Mxmax "50", N "100".
// The section as the program builds it from its plates (h 230, b 240, tw
// 7.5, tf 12, r 21, the root fillets 0.86 r^2):
//   A  = 2 x 240 x 12 + 206 x 7.5 + 0.86 x 21^2 = 7684.3 mm2 ("A=76.8"),
//   Iz = (2 x 240^3 x 12 + 12^3 x 206) / 12 = 27.678e6 mm4,
//   iz = sqrt(Iz / A x 0.078 / 0.0785) = 59.82 mm (the area taken from the
//        weight of a step, 78.5 kN/m3, read back with 78),
//   sqrt(210000 / 355) = 24.32; the weak axis of a rolled H section with
//   h / b <= 1.2 takes the curve alpha = 0.49.
// Over the span, L = 10 m:
//   lambda = 10000 / (24.32 x 59.82 x 3.14) = 2.1888,
//   phi = 1 + 0.49 x 1.9888 + 1.1 x 2.1888^2 = 7.2442,
//   omega = (7.2442 - sqrt(7.2442^2 - 4.4 x 2.1888^2)) / (2.2 x 2.1888^2)
//         = 0.15567,
//   Nrcd = 296 x 7684.3 x 0.15567 = 354.1 kN.
// Over a typed 7 m: lambda = 1.5321, phi = 4.2349, omega = 0.28601,
//   Nrcd = 296 x 7684.3 x 0.28601 = 650.5 kN.
namespace langder {

void skriv(TestHost& h, ui::TextBox& ruta, const std::string& text) { h.typeText(ruta, text + "\r"); }

// The beam of the steps, calculated, with the calculator on.
void balkMedKalkylator(TestHost& h) {
    Form1& f = *h.form;
    h.typeLine("10");
    h.answer({"5"});
    h.choose(f.trap);
    stalbalk::profil(h, f.hea, "240");
    h.runCalculation();
    h.choose(f.armdirekt);
    ASSERT_EQ(f.direkt, -1);
}

// Lengths of 7 m typed with no normal force, so that no buckling check
// uses them.
void sjuMeter(TestHost& h) {
    skriv(h, h.form->Text2, "50");
    skriv(h, h.form->Text4, "0 7 7 0 0");
    ASSERT_EQ(h.form->Text4.text(), "0 7 7 0 0");
}

struct Avlasning {
    std::string langd, kraftEfterMoment, utnyttjad;
    double nrcd;
};

// Mxmax "50", then N "100", as the steps type them.
Avlasning kontroll(TestHost& h) {
    Form1& f = *h.form;
    Avlasning a;
    skriv(h, f.Text2, "50");
    a.kraftEfterMoment = f.Text4.text();
    skriv(h, f.Text4, "100");
    a.utnyttjad = f.Text6.text();
    if (f.antstalrad == 12) {
        a.langd = f.stalrad(0);
        a.nrcd = rt::Val(f.stalrad(11).substr(7));  // " Nrcd= "
    }
    return a;
}

}  // namespace langder

// A length typed for one beam never acts on another: "&Ny" (chosen while
// the calculator is on), opening a project and undo give the next beam a
// fresh window's lengths, and so does leaving the calculator. Within one
// beam a length acts where the N box shows it: typed over with "100"
// alone, the box shows none and the span holds. The lengths of 7 m gave
// "L= 7", Nrcd 651 and 61 % on the next beam, "50" echoing "0 7 7 0 0" into
// the emptied box.
TEST(KalkylatorLangder, ALengthActsOnlyOnTheBeamWhoseBoxShowsIt) {
    using namespace langder;
    const struct {
        const char* namn;
        void (*fore)(TestHost&);
        const char *kraftruta, *kraftEfterMoment;  // the N box before the steps, and after "50"
    } fall[] = {
        {"a fresh window", [](TestHost& h) { balkMedKalkylator(h); }, "", "0 10 10 0 0"},
        {"&Ny",
         [](TestHost& h) {
             balkMedKalkylator(h);
             sjuMeter(h);
             h.choose(h.form->ny);
             balkMedKalkylator(h);
         },
         "", "0 10 10 0 0"},
        {"an opened project",
         [](TestHost& h) {
             balkMedKalkylator(h);
             h.choose(h.form->armdirekt);
             sparasom(h, "balk");
             h.choose(h.form->armdirekt);
             sjuMeter(h);
             h.form->Dir1.setPath("c:\\proj");
             h.choose(h.form->öppna);
             valjfil(*h.form, "balk.vtb");
             h.form->File1.userDblClick();
             h.runCalculation();
             h.choose(h.form->armdirekt);
         },
         "", "0 10 10 0 0"},
        {"undo",
         [](TestHost& h) {
             balkMedKalkylator(h);
             h.choose(h.form->armdirekt);
             // One more edit, whose undo copy is the calculated beam.
             h.answer({"240"});
             h.choose(h.form->hea);
             h.choose(h.form->armdirekt);
             sjuMeter(h);
             h.choose(h.form->ångra);
             h.runCalculation();
             h.choose(h.form->armdirekt);
         },
         "", "0 10 10 0 0"},
        {"the calculator left and taken again",
         [](TestHost& h) {
             balkMedKalkylator(h);
             sjuMeter(h);
             h.choose(h.form->armdirekt);
             h.choose(h.form->armdirekt);
         },
         "", "0 10 10 0 0"},
        {"the box typed over",
         [](TestHost& h) {
             balkMedKalkylator(h);
             sjuMeter(h);
         },
         "0 7 7 0 0", "0 7 7 0 0"},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        TestHost h;
        runHintsSeen(*h.form);
        ASSERT_NO_FATAL_FAILURE(c.fore(h));
        ASSERT_EQ(h.form->direkt, -1);
        EXPECT_EQ(h.form->Text4.text(), c.kraftruta);
        const Avlasning a = kontroll(h);
        EXPECT_EQ(a.kraftEfterMoment, c.kraftEfterMoment);
        EXPECT_EQ(a.langd, " L= 10");
        EXPECT_NEAR(a.nrcd, 354.1, 1);
        EXPECT_EQ(a.utnyttjad, "74%");
    }
}

// Where the box shows a length, it acts: "100 7 7" over the 10 m span.
TEST(KalkylatorLangder, ALengthTheBoxShowsActs) {
    using namespace langder;
    TestHost h;
    runHintsSeen(*h.form);
    ASSERT_NO_FATAL_FAILURE(balkMedKalkylator(h));
    Form1& f = *h.form;
    skriv(h, f.Text2, "50");
    skriv(h, f.Text4, "100 7 7");
    ASSERT_EQ(f.antstalrad, 12);
    EXPECT_EQ(f.stalrad(0), " L= 7");
    EXPECT_NEAR(rt::Val(f.stalrad(11).substr(7)), 650.5, 1);
    EXPECT_EQ(f.Text4.text(), "100 7 7 0 0");
    // Enter again: the box shows the lengths, and they act again.
    skriv(h, f.Text4, f.Text4.text());
    EXPECT_EQ(f.stalrad(0), " L= 7");
}

// Ticking "Vippningstagad" (the steel panel opened) in the calculator echoes the moments and the
// normal force of the last check into the boxes; on the next beam after
// "&Ny" it echoed the old beam's "50 50" where a fresh window shows none.
TEST(KalkylatorLangder, TheBracingTickEchoesNothingOfTheBeamBefore) {
    using namespace langder;
    const auto eko = [](bool foreNy) {
        TestHost h;
        runHintsSeen(*h.form);
        balkMedKalkylator(h);
        if (foreNy) {
            skriv(h, h.form->Text2, "50");
            skriv(h, h.form->Text4, "100");
            h.choose(h.form->ny);
            balkMedKalkylator(h);
        }
        h.choose(h.form->stålkval);
        h.click(h.form->Check5);
        return std::pair{h.form->Text2.text(), h.form->Text4.text()};
    };
    const auto farskt = eko(false);
    EXPECT_EQ(farskt.first.find("50"), std::string::npos);
    EXPECT_EQ(eko(true), farskt);
}

}  // namespace
