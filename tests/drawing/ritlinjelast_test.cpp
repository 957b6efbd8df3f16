// The line-load plot: the line loads summed per calculation point, the
// largest of them, and the diagram over the beam line. Point j of a beam of
// length L in n steps stands at window x 24 + 600 j / n; the diagram's
// ordinate is 25 × (load at j) / (largest load) above y 143 + ylyft.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "drawing/ritning.h"
#include "support/balk.h"
#include "support/testhost.h"

namespace {

using namespace ritprov;

struct Fall {
    const char* namn;
    double langd;
    int antdel;
    trapets last;
    double ylyft;
    // Hand values: the load of the points named (kN, intensity × step), the
    // largest intensity (kN/m) and its point; every other point carries 0.
    std::map<int, double> pkt;
    double linmax;
    int linmaxpkt;
};

// A load q1..q2 over a whole step range j1..j2, each point taking q(x_j) s.
std::map<int, double> jamn(int j1, int j2, double s, double q1, double x1, double q2, double x2) {
    std::map<int, double> m;
    for (int j = j1; j <= j2; ++j) m[j] = s * (q1 + (q2 - q1) * (j * s - x1) / (x2 - x1));
    return m;
}

std::map<int, double> med(std::map<int, double> m, std::initializer_list<std::pair<const int, double>> fler) {
    for (const auto& [j, v] : fler) m[j] = v;
    return m;
}

class Linjelast : public ::testing::Test {
protected:
    const vb::RecordingCanvas& rita(const Fall& k) {
        balk(f, {k.langd}, k.antdel);
        f.trapl(0) = k.last;
        f.ntrap = 1;
        f.ylyft = k.ylyft;
        f.ritkant2 = 600;
        h.window.ops.clear();
        f.ritlinjelast();
        return h.window;
    }
    TestHost h;
    Form1& f = *h.form;
};

// 10 kN/m from 2.3 s to 7.3 s (s = 0.1 m): points 3..6 whole, point 2 a
// fifth, point 7 four fifths; the resultant 5 kN. A trapezoid 10..30 kN/m
// from 2 m to 6 m (s = 0.01 m, q = 5x): points 201..599 whole, points 200
// and 600 half; the resultant 80 kN, the largest 29.95 kN/m at point 599.
const std::vector<Fall> fallen = {
    {"jamn", 10, 100, {10, 10, 0.23, 0.73}, 0,
     med(jamn(3, 6, 0.1, 10, 0, 10, 1), {{2, 0.2}, {7, 0.8}}), 10, 3},
    {"uppat", 10, 100, {-10, -10, 0.23, 0.73}, 0,
     med(jamn(3, 6, 0.1, -10, 0, -10, 1), {{2, -0.2}, {7, -0.8}}), -10, 3},
    {"trapets", 12, 1200, {10, 30, 2, 6}, -20,
     med(jamn(201, 599, 0.01, 10, 2, 30, 6), {{200, 0.05}, {600, 0.15}}), 29.95, 599},
};

TEST_F(Linjelast, SumExtremeAndDiagramOnTheUserScale) {
    for (const Fall& k : fallen) {
        SCOPED_TRACE(k.namn);
        const auto& c = rita(k);
        const double s = k.langd / k.antdel;
        double summa = 0, qx = 0;
        for (int j = 0; j <= k.antdel; ++j) {
            const auto i = k.pkt.find(j);
            const double v = i == k.pkt.end() ? 0 : i->second;
            EXPECT_NEAR(f.lastpkt(j), v, 1e-9) << j;
            summa += f.lastpkt(j);
            qx = std::max(qx, std::fabs(v));
        }
        // The summed points carry the load's resultant.
        const double resultant = (k.last.q1 + k.last.q2) / 2 * (k.last.x2 - k.last.x1);
        EXPECT_NEAR(summa, resultant, 1e-9);
        EXPECT_NEAR(f.linmax, k.linmax, 1e-9);
        EXPECT_EQ(f.linmaxpkt, k.linmaxpkt);
        EXPECT_EQ(f.sistapkt, k.antdel);
        EXPECT_EQ(f.forstapkt, 0);

        const double y0 = 143 + k.ylyft;
        auto x = [&](int j) { return 24 + 600.0 * j / k.antdel; };
        auto y = [&](int j) {
            const auto i = k.pkt.find(j);
            return y0 - 25 * (i == k.pkt.end() ? 0 : i->second) / qx;
        };
        // The outline: from the beam line at the first support through
        // every point, in green; not closed at the right end.
        EXPECT_TRUE(linje(c, 24, y0, x(0), y(0)));
        for (int j = 1; j <= k.antdel; ++j) {
            const auto l = linjer(c, x(j - 1), y(j - 1), x(j), y(j));
            ASSERT_FALSE(l.empty()) << j;
            EXPECT_EQ(l[0].color, vb::QBColor(2));
        }
        // The peak stands 25 units off the beam line, above it for a
        // downward load.
        EXPECT_NEAR(y(k.linmaxpkt), y0 - (k.linmax > 0 ? 25 : -25), 1e-9);
        // Hatching at every 5 × ritsteg points up to antdel - 5, and one
        // more where the stepping stopped: at the beam's end here.
        const int d = 5 * static_cast<int>(f.ritsteg);
        EXPECT_EQ(d, k.antdel == 1200 ? 20 : 5);  // round(antdel / 300), at least 1
        int streck = 0;
        for (int j = 0; j <= k.antdel; j += d) {
            EXPECT_TRUE(linje(c, x(j), y0, x(j), y(j))) << j;
            ++streck;
        }
        int linjerTotalt = 0;
        for (const auto& op : c.ops) linjerTotalt += op.kind == vb::DrawOp::Line;
        EXPECT_EQ(linjerTotalt, streck + k.antdel + 1);
    }
}

TEST_F(Linjelast, TravellingGroupsAreNotShown) {
    const Fall& k = fallen[0];
    f.trapl(-1) = trapets{50, 50, 0.1, 0.9};
    f.ntrapg1 = -2;
    rita(k);
    EXPECT_NEAR(f.linmax, 10, 1e-9);
    EXPECT_NEAR(f.lastpkt(5), 1, 1e-9);
}

TEST_F(Linjelast, NoLoadDrawsNothingAndKeepsThePoint) {
    Fall k = fallen[0];
    k.last = trapets{0, 0, 0.23, 0.73};
    f.linmax = 7;
    f.linmaxpkt = 42;
    const auto& c = rita(k);
    EXPECT_EQ(f.linmax, 0);
    EXPECT_EQ(f.linmaxpkt, 42);
    EXPECT_TRUE(c.ops.empty());
    // Nor is a load kept from an earlier call.
    rita(fallen[0]);
    f.ntrap = 0;
    h.window.ops.clear();
    f.ritlinjelast();
    EXPECT_EQ(f.linmax, 0);
    EXPECT_EQ(f.lastpkt(5), 0);
    EXPECT_TRUE(h.window.ops.empty());
}

}  // namespace
