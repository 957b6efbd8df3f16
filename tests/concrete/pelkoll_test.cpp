// The column check by the table method: capacity, utilisation and moment
// factor of a square column, checked by hand from the tables.
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

// 300 x 300, C30/37 in safety class 3 (fcd = 29 / 1.5 / 1.2 = 16.111 MPa),
// B500B (fyd = 500 / 1.15 / 1.2 = 362.3 MPa), two edge bars of 16 mm per
// edge, no inner bars, cover 30, creep number 3, N = 1000 kN.
class Betongpelare : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {3.0});
        for (int i = 0; i <= f.antdel; ++i) {
            f.hojdpkt(i) = 0.3;
            f.styvpkt(i) = 0.3;
        }
        f.forstapkt = 0;
        f.Combo1.setText("C30/37");
        f.Combo5.setText("16");
        f.Combo25.setText("2");
        f.Combo6.setText("0");
        f.Combo16.setText("0");
        f.Combo8.setText("30");
        f.Combo14.setText("3");
        f.pelfcc = 29 / 1.5 / 1.2;
        f.pelfsd = 500 / 1.15 / 1.2 * 1000;
        f.lastfallet.normkr1 = 1000;
    }
    std::vector<std::string> rader() const { return {&f.vipptext(0), &f.vipptext(0) + f.antvipptext}; }

    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Betongpelare, CapacityUtilisationAndMomentFactor) {
    // Lk 3.0, lambda = 10: A = 1 - 0.011 * 10 = 0.89, B = 0.004 * 10 = 0.04,
    // C = 1 - 0.019 * 10 = 0.81 (fyd below 420000 kN/m2).
    // Bars: 0.785 * 16^2 * 2 * 2 = 803.84 mm2 (a = 8 + 30 = 38 mm < 0.15 h).
    // Ns = 0.81 * 803.84 * 362319 / 1e6 = 235.9;
    // Nc = 0.89 (0.09 - 8.04e-4) 16111 / (1 + 0.04 * 3.3) = 1129.8; NR = 1366.
    // x = 5 * 1000 / 1366 = 3.660; low set p10(3.660) = 0.6005: " c= .6";
    // N/NR to 0.002: round(366.03) / 500 = 0.732.
    double lk = 3.0, c = 0, nr = 0;
    f.pelkoll(lk, c, 1, nr);
    EXPECT_EQ(nr, 1366);
    EXPECT_NEAR(f.pelarea, 803.84, 1e-9);
    EXPECT_NEAR(c, 0.6005, 1e-4);
    EXPECT_NEAR(f.kryptal, 3.3, 1e-6);
    EXPECT_EQ(rader(), (std::vector<std::string>{" L= 3", " c= .6", " utn= .732"}));

    // Lk 4.5, lambda 15: A = 0.89 - 0.016 * 5 = 0.81, B = 0.04 + 0.012 * 5 = 0.1,
    // C = 0.81 - 0.029 * 5 = 0.665; Ns = 193.7, Nc = 0.81 * 0.0891962 * 16111 / 1.33 = 875.2;
    // NR = 1069; x = 4.677: p10 = 0.4424, p20 = 0.2802, c = (p10 + p20) / 2 = 0.361.
    lk = 4.5;
    f.pelkoll(lk, c, 1, nr);
    EXPECT_EQ(nr, 1069);
    EXPECT_NEAR(c, 0.3613, 1e-4);
    EXPECT_EQ(rader(), (std::vector<std::string>{" L= 4.5", " c= .36", " utn= .936"}));
    // A smaller load in the same run leaves the lines of the larger one.
    f.lastfallet.normkr1 = 500;
    lk = 3.0;
    f.pelkoll(lk, c, 1, nr);
    EXPECT_EQ(rader()[0], " L= 4.5");
}

TEST_F(Betongpelare, WideColumnKeepsItsWholeCapacity) {
    // 2.0 x 2.0 m: Nc = 0.89 (4 - 8.04e-4) 16111 / 1.132 = 50645, above a
    // 16-bit field; c is found, not forced to 1.
    for (int i = 0; i <= f.antdel; ++i) f.hojdpkt(i) = f.styvpkt(i) = 2.0;
    f.lastfallet.normkr1 = 20000;
    double lk = 20, c = 0, nr = 0;
    f.pelkoll(lk, c, 1, nr);
    EXPECT_GT(nr, 32767);
    EXPECT_NEAR(nr, 235.9 + 0.89 * (4 - 8.0384e-4) * 16111.1 / 1.132, 1.5);
    EXPECT_LT(c, 1);
}

TEST_F(Betongpelare, NoCapacityWithoutAStandardGradeOrABucklingLength) {
    double lk = 0, c = 0.5, nr = 7;
    f.pelkoll(lk, c, 1, nr);
    EXPECT_EQ(nr, 0);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(rader().front(), " L= 0");
    host.answer({"14 1 30000"});
    f.Combo1.setText("egen");
    lk = 3;
    f.pelkoll(lk, c, 1, nr);
    EXPECT_EQ(nr, 0);
    EXPECT_EQ(host.messageTexts().back(), "Använd standard betong!");
}

TEST_F(Betongpelare, SlendernessAboveSixtyEndsTheCommand) {
    // 18.0 / 0.3 = 60 passes; 18.1 / 0.3 = 60.3 does not.
    double lk = 18.0, c = 0, nr = 0;
    EXPECT_NO_THROW(f.pelkoll(lk, c, 1, nr));
    lk = 18.1;
    EXPECT_THROW(f.pelkoll(lk, c, 1, nr), rt::CommandEnd);
    EXPECT_EQ(host.messageTexts().back(), f.medd(322));
}

}  // namespace
