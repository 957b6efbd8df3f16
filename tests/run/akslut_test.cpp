// A travelling group stepped to an end of the beam reaches it: its last
// position stands on the end support, whatever the rounding of the sum of
// the spans or of the steps, and the end reaction takes the whole load.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/testhost.h"

namespace {


// One point load P typed at x0 and travelled from 0 to the end L in steps
// of `steg`, partial coefficient 1 and no dynamic addition: at its first
// position it stands on the first support, at its last on the end support,
// and each takes P whole.
std::vector<double> stegadTillSlutet(const std::vector<double>& spann, double P, double x0, double steg) {
    TestHost h;
    runHintsSeen(*h.form);
    std::string rad;
    double L = 0;
    for (double s : spann) {
        rad += rt::Str(s);
        L += s;
    }
    h.typeLine(rad);
    const auto text = [](double v) { return rt::Trim(rt::Str(v)); };
    akgrupp(h, 1,
            Akpanel{.vanster = text(x0), .hoger = text(L - x0), .steg = text(steg), .pk = "1", .dyn = "0"},
            text(P) + " " + text(x0));
    h.runCalculation();
    return h.valueRow("R");
}

}  // namespace

// One span of 3.1 m, 100 kN typed at 0.24 m: 0.24 + 2.86 is
// 3.1000000000000005, and the last position stood off the beam (the end
// reaction read 100 x 3.0 / 3.1 = 96.8).
TEST(Akslut, ThePositionOnTheEndSupportCarriesTheWholeLoad) {
    const std::vector<double> r = stegadTillSlutet({3.1}, 100, 0.24, 0.1);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0], 100);
    EXPECT_DOUBLE_EQ(r[1], 100);
}

// Beams of one to five spans of tenths of metres, a load typed at a tenth
// inside, stepped by a tenth or a fifth to both ends: both end reactions
// read the load. VELTRUM_AKSLUT_COUNT widens the sweep when run by hand.
TEST(Akslut, GroupsSteppedToTheEndsReachThem) {
    const char* antal = std::getenv("VELTRUM_AKSLUT_COUNT");
    const int n = antal != nullptr ? std::atoi(antal) : 12;
    std::mt19937 slump(2026);
    const auto tiondelar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(slump) / 10.0; };
    for (int i = 0; i < n; ++i) {
        std::vector<double> spann(std::uniform_int_distribution<size_t>(1, 5)(slump));
        double L = 0;
        for (double& s : spann) L += s = tiondelar(20, 120);
        // A fifth only where the beam is a whole number of fifths.
        const bool femtedelar = static_cast<long>(L * 10 + 0.5) % 2 == 0;
        const double steg = femtedelar && std::uniform_int_distribution<int>(0, 1)(slump) != 0 ? 0.2 : 0.1;
        // A start on the grid of the steps, so that the first and the last
        // position are the ends.
        const double x0 = steg * std::uniform_int_distribution<int>(1, static_cast<int>(L / steg + 0.5) - 1)(slump);
        const double P = tiondelar(10, 2000);
        std::string fall;
        for (double s : spann) fall += rt::Str(s);
        SCOPED_TRACE(fall + " P " + rt::Str(P) + " at " + rt::Str(x0) + " step " + rt::Str(steg));
        const std::vector<double> r = stegadTillSlutet(spann, P, x0, steg);
        ASSERT_EQ(r.size(), spann.size() + 1);
        // The row shows three digits.
        EXPECT_NEAR(r.front(), P, P * 0.005);
        EXPECT_NEAR(r.back(), P, P * 0.005);
    }
}
