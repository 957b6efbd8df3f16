// The line-load plot: the line loads summed per calculation point, the
// largest of them, and the diagram over the beam line. Point j of a beam of
// length L in n steps stands at window x 24 + 600 j / n; the diagram's
// ordinate is 25 × (load at j) / (largest load) above y 143 + ylyft.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/ritning.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

using namespace ritprov;

struct Linjelastfall {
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
    const rt::RecordingCanvas& rita(const Linjelastfall& k) {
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
const std::vector<Linjelastfall> fallen = {
    {"jamn", 10, 100, {10, 10, 0.23, 0.73}, 0,
     med(jamn(3, 6, 0.1, 10, 0, 10, 1), {{2, 0.2}, {7, 0.8}}), 10, 3},
    {"uppat", 10, 100, {-10, -10, 0.23, 0.73}, 0,
     med(jamn(3, 6, 0.1, -10, 0, -10, 1), {{2, -0.2}, {7, -0.8}}), -10, 3},
    {"trapets", 12, 1200, {10, 30, 2, 6}, -20,
     med(jamn(201, 599, 0.01, 10, 2, 30, 6), {{200, 0.05}, {600, 0.15}}), 29.95, 599},
};

TEST_F(Linjelast, SumExtremeAndDiagramOnTheUserScale) {
    for (const Linjelastfall& k : fallen) {
        SCOPED_TRACE(k.namn);
        const auto& c = rita(k);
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
            EXPECT_EQ(l[0].color, rt::paletteColor(2));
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
        for (const auto& op : c.ops) linjerTotalt += op.kind == rt::DrawOp::Line;
        EXPECT_EQ(linjerTotalt, streck + k.antdel + 1);
    }
}

// 10 kN/m over 5 and 5 m, the span list "3" typed, and the load's end then
// put at 5.5 m, as no command leaves it (the edits cut a load at the beam's
// end): the load reaches 2.5 m past the beam's end, 1000 points past the
// table of 1200 steps of 2.5 mm. The points that exist take 10 × 0.0025 =
// 0.025 kN, point 0 half of that; the largest intensity is 10 kN/m. The
// points past the table are not walked, so the redraw raises no fault for
// them.
TEST_F(Linjelast, ALoadPastAShortenedBeamSumsOnlyThePointsThatExist) {
    h.typeLine("5 5");
    h.answer({"10"});
    h.choose(f.trap);
    h.typeLine("3");
    ASSERT_EQ(f.trapl(0).x2, 3);
    f.trapl(0).x2 = 5.5;
    ASSERT_EQ(f.slutx, 3);
    ASSERT_EQ(f.antdel, 1200);
    const long fore = rt::faultsRaised();
    f.ritlinjelast();
    EXPECT_EQ(rt::faultsRaised(), fore);
    EXPECT_NEAR(f.lastpkt(0), 0.0125, 1e-12);
    for (int j : {1, 600, 1200}) EXPECT_NEAR(f.lastpkt(j), 0.025, 1e-12) << j;
    EXPECT_NEAR(f.linmax, 10, 1e-9);
}

TEST_F(Linjelast, TravellingGroupsAreNotShown) {
    const Linjelastfall& k = fallen[0];
    f.trapl(-1) = trapets{50, 50, 0.1, 0.9};
    f.ntrapg1 = -2;
    rita(k);
    EXPECT_NEAR(f.linmax, 10, 1e-9);
    EXPECT_NEAR(f.lastpkt(5), 1, 1e-9);
}

TEST_F(Linjelast, NoLoadDrawsNothingAndKeepsThePoint) {
    Linjelastfall k = fallen[0];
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

// The other distributed loads on a 10 m beam in 100 steps (s = 0.1 m): the
// load of every point against hand values, and the largest intensity.
struct Summafall {
    const char* namn;
    std::function<void(Form1&)> last;
    std::function<double(int)> pkt;  // the load of point j (kN)
    double linmax;
    int linmaxpkt;
};

// The wind pressure factor ln(z / 0.05)² at x, with z = h0 + x but at least 2 m
// (pressure 1000 N/m2).
double vindc(double h0, double x) {
    const double l = std::log(std::max(h0 + x, 2.0) / 0.05);
    return l * l;
}

// Wind records come from a case of the load grids: the drawing of one group.
void vind(Form1& f, double h0, float x1, float x2) {
    f.pkmod = -1;
    f.engrupp = -1;
    f.vindtryck = 1000;
    f.vindz0 = 0.05;
    f.vindzmin = 2;
    f.stodhojd = h0;
    f.lastfallet.trapls(0) = trapetsS{1, 1, x1, x2};
    f.lastfallet.ntrapls = 1;
}

void egen(Form1& f, int negativ, double aktgrupp, int olycka, int pkmod = -1) {
    for (int j = 0; j <= 100; ++j) f.viktpkt(j) = 0.5;  // 5 kN/m
    f.pkmod = pkmod;
    (negativ != 0 ? f.negegen : f.egentyngd) = -1;
    f.gammag = negativ == 0 && olycka != 0 ? 1.15 : 1.0;
    f.gammaege = 1.15;
    f.gammaneg = -0.85f;
    f.aktgrupp = aktgrupp;
    f.olyckslast = olycka;
}

double inom(int j, int a, int b, double v) { return j >= a && j <= b ? v : 0; }

const std::vector<Summafall> summafall = {
    // 1 kN/m of wind from 0.23 m to 0.73 m, 10 m above ground: points 3..6
    // whole, the end points their shares, each with the wind of its height.
    {"vind", [](Form1& f) { vind(f, 10, 0.23f, 0.73f); },
     [](int j) {
         if (j == 2) return 0.2 * 0.1 * vindc(10, 0.2);
         if (j == 7) return 0.8 * 0.1 * vindc(10, 0.7);
         return inom(j, 3, 6, 0.1 * vindc(10, 0.1 * j));
     },
     vindc(10, 0.6), 6},
    // A record shorter than one step, low enough for the least height: only
    // the two end shares, both with the load of point 3.
    {"kort vind", [](Form1& f) { vind(f, 0, 0.23f, 0.29f); },
     [](int j) { return j == 2 ? 0.2 * 0.1 * vindc(0, 0) : j == 3 ? 0.4 * 0.1 * vindc(0, 0) : 0; },
     0.4 * vindc(0, 0), 3},
    // A parabola of 8 kN/m from 2 m to 4 m: points 20..39 round a middle at
    // point 30 (29.5 rounded to even), 1 - ((j - 30) / 9)² of 0.8 kN; point
    // 20, ten steps from the middle, takes nothing.
    {"parabel", [](Form1& f) { f.parabl(0) = parabel{8, 2, 4}; f.npara = 1; },
     [](int j) { return inom(j, 21, 39, (1 - (j - 30) * (j - 30) / 81.0) * 0.8); }, 8, 30},
    // Points 0..3 round a middle rounded up to 2: point 0, two steps away,
    // takes nothing (not three times the peak upwards).
    {"kort parabel", [](Form1& f) { f.parabl(0) = parabel{8, 0, 0.4}; f.npara = 1; },
     [](int j) { return j == 2 ? 0.8 : 0; }, 8, 2},
    {"parabel over slutet", [](Form1& f) { f.parabl(0) = parabel{8, 8, 14}; f.npara = 1; },
     [](int j) { return inom(j, 80, 99, std::max(0.0, 1 - (j - 90) * (j - 90) / 81.0) * 0.8); }, 8, 90},
    // Self weight 5 kN/m in a case of the load grids: with the main-load
    // coefficient 1.15 when no group is the main load, else with gammag, 1
    // in safety class 0; the negative self weight with gammaneg, stored
    // negated.
    {"egentyngd", [](Form1& f) { egen(f, 0, 0, 0); }, [](int) { return 0.575; }, 5.75, 0},
    {"egentyngd grupp", [](Form1& f) { egen(f, 0, 2, 0); }, [](int) { return 0.5; }, 5, 0},
    {"egentyngd klass 0", [](Form1& f) { egen(f, 0, 2, -1); }, [](int) { return 0.5; }, 5, 0},
    {"negativ egentyngd", [](Form1& f) { egen(f, -1, 0, 0); }, [](int) { return -0.5 * 0.85; }, -4.25, 0},
    // With typed loads the calculation takes the self weight as it is (the
    // typed loads carry the coefficients), reversed when negative; the
    // coefficients of the grids do not count.
    {"egentyngd typade laster", [](Form1& f) { egen(f, 0, 0, 0, 0); }, [](int) { return 0.5; }, 5, 0},
    {"negativ egentyngd typade laster", [](Form1& f) { egen(f, -1, 0, 0, 0); }, [](int) { return -0.5; }, -5, 0},
};

TEST_F(Linjelast, OtherLoadsSumPerPoint) {
    for (const Summafall& k : summafall) {
        SCOPED_TRACE(k.namn);
        TestHost v;
        Form1& g = *v.form;
        balk(g, {10}, 100);
        g.ritkant2 = 600;
        k.last(g);
        g.ritlinjelast();
        for (int j = 0; j <= 100; ++j) EXPECT_NEAR(g.lastpkt(j), k.pkt(j), 1e-5) << j;
        EXPECT_NEAR(g.linmax, k.linmax, 1e-5);
        EXPECT_EQ(g.linmaxpkt, k.linmaxpkt);
    }
}

TEST_F(Linjelast, PrinterDrawsInBlackOutsideCombinationMode) {
    f.skrivplott = -1;
    rita(fallen[0]);
    EXPECT_TRUE(h.window.ops.empty());
    const auto streck = linjer(h.printer, 54, 143, 54, 118);
    ASSERT_EQ(streck.size(), 1u);
    EXPECT_EQ(streck[0].color, rt::paletteColor(0));
    // In load-combination mode the printer gets no diagram; the sum of the
    // case built last (the same load) stands.
    h.printer.ops.clear();
    f.pkmod = -1;
    f.lastfallet.trapl(0) = fallen[0].last;
    f.lastfallet.ntrap = 1;
    f.ritlinjelast();
    EXPECT_TRUE(h.printer.ops.empty());
    EXPECT_NEAR(f.linmax, 10, 1e-9);
}

// The one group shown of the load grids: point loads merged by exact
// position, labelled over their arrows; moments with an arc.
TEST_F(Linjelast, OneGroupLabels) {
    balk(f, {10}, 100);
    f.ritkant2 = 600;
    f.pkmod = -1;
    f.engrupp = -1;
    const std::vector<std::pair<double, double>> laster = {
        {5, 2}, {7, 2}, {3, 3}, {1, 3.001}, {500, 5}, {0.125, 6}, {0.375, 7}, {-12.5, 8}};
    for (size_t i = 0; i < laster.size(); ++i) {
        f.lastfallet.plastpk(static_cast<int>(i), 1) = laster[i].first;
        f.lastfallet.plastpk(static_cast<int>(i), 2) = laster[i].second;
    }
    f.lastfallet.antpl2 = static_cast<int>(laster.size());
    f.lastfallet.pmoml(0, 0) = 20;
    f.lastfallet.pmoml(0, 1) = 4;
    f.lastfallet.pmoml(1, 0) = -30;
    f.lastfallet.pmoml(1, 1) = 9;
    f.lastfallet.pmoml(2, 0) = 5;  // with the first: one label of 25
    f.lastfallet.pmoml(2, 1) = 4;
    f.lastfallet.npmom = 3;
    f.nrader5 = 2;
    h.window.ops.clear();
    f.ritlinjelast();
    const auto& c = h.window;
    EXPECT_EQ(f.nplottpl, 7);
    struct Etikett {
        const char* text;
        double x;
        bool ned;
    };
    // Window x 24 + 60 x; the label's top at 105.
    for (const Etikett& e : {Etikett{" 12", 2, true}, {" 3", 3, true}, {" 1", 3.001, true}, {"500  ", 5, true},
                             {" .12", 6, true}, {" .38", 7, true}, {" 12.5", 8, false}}) {
        SCOPED_TRACE(e.text);
        const double xs = 24 + 60 * e.x;
        const auto t = texter(c, e.text);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_NEAR(t[0].x1, xs, 1e-9);
        EXPECT_EQ(t[0].y1, 105);
        EXPECT_TRUE(t[0].bold);
        EXPECT_TRUE(linje(c, xs, 118, xs, 95));
        if (e.ned) EXPECT_TRUE(linje(c, xs, 118, xs + 5, 113) && linje(c, xs, 118, xs - 5, 113));
        else EXPECT_TRUE(linje(c, xs, 95, xs + 5, 100) && linje(c, xs, 95, xs - 5, 100));
    }
    // Moments: the label at 90, an arc round y 110, the head on the right
    // for a clockwise moment, on the left for the other.
    ASSERT_EQ(cirklar(c).size(), 2u);
    EXPECT_EQ(f.nplottmom, 2);
    EXPECT_EQ(texter(c, " 25").at(0).x1, 264);
    EXPECT_EQ(texter(c, " 25").at(0).y1, 90);
    EXPECT_EQ(texter(c, " 30").size(), 1u);
    EXPECT_TRUE(linje(c, 271, 103, 271, 98));
    EXPECT_TRUE(linje(c, 564 - 7, 103, 564 - 7, 98));
    EXPECT_FALSE(c.fontBold);
}

TEST_F(Linjelast, OneGroupLabelsStopAtTheTable) {
    balk(f, {10}, 100);
    f.pkmod = -1;
    f.engrupp = -1;
    for (int i = 0; i < 18; ++i) {
        f.lastfallet.plastpk(i, 1) = 1;
        f.lastfallet.plastpk(i, 2) = 0.5 * i;
        f.lastfallet.pmoml(i, 0) = 1;
        f.lastfallet.pmoml(i, 1) = 0.5 * i;
    }
    f.lastfallet.antpl2 = 18;
    f.lastfallet.npmom = 18;
    f.nrader5 = 0;  // an empty moment grid: no moment is labelled
    h.window.ops.clear();
    f.ritlinjelast();
    EXPECT_EQ(f.nplottpl, 16);
    EXPECT_EQ(texter(h.window, " 1").size(), 16u);
    EXPECT_EQ(f.nplottmom, 0);
    EXPECT_TRUE(cirklar(h.window).empty());
}

TEST_F(Linjelast, NormalForcesWrittenInCombinationMode) {
    balk(f, {4, 6}, 100);
    f.ritkant2 = 600;
    f.pkmod = -1;
    f.lastfallet.normkr1 = 40;
    f.lastfallet.normkr2 = 25;
    f.ritvarde = 0.02;
    f.ritvarde2 = 0.04f;
    f.hskala = 0.01;
    h.window.ops.clear();
    f.ritlinjelast();
    const auto& c = h.window;
    const auto n2 = texter(c, "25  ");
    ASSERT_EQ(n2.size(), 1u);
    EXPECT_NEAR(n2[0].x1, 24 + 240, 1e-9);
    EXPECT_NEAR(n2[0].y1, 124 - 2, 1e-9);
    EXPECT_TRUE(n2[0].bold);
    const auto n1 = texter(c, "40  ");
    ASSERT_EQ(n1.size(), 1u);
    EXPECT_EQ(n1[0].x1, 604);
    EXPECT_NEAR(n1[0].y1, 124 - 4, 1e-6);
    EXPECT_FALSE(c.fontBold);
    // A prestressed beam gets none.
    f.spannval = -1;
    h.window.ops.clear();
    f.ritlinjelast();
    EXPECT_TRUE(texter(h.window, "25  ").empty());
}

}  // namespace

// An IPE 300 of 6 m with its self weight, A = 5381 mm2 of steel at 78.5
// kN/m3: 0.4224 kN/m, under a permanent grid row of 10 kN/m. Redrawn under
// the results, the plot shows the last case of the run, the permanent row
// alone, and the self weight takes gamma_g = 1: 10 + 0.422 = 10.42 kN/m. The
// input picture of the beam shows no load case, for the grid holds the
// loads: its plot is the self weight, with the coefficient of the permanent
// load as the main load, 1.15, after an edit (1.15 x 0.422 = 0.49 kN/m), and
// with gamma_g when undo redraws it as it reads a project copy (0.42 kN/m,
// labelled .42 where the grid shows).
TEST(LinjelastResultat, TheSelfWeightUnderTheResultsTakesGammaG) {
    TestHost h;
    Form1& f = *h.form;
    f.lutcos = 1;
    runHintsSeen(f);
    h.typeLine("6");
    stalbalk::ipeS355(h, "300");
    h.choose(f.gridlast);
    gridlinje(f, 1, "0", "10", "0", "1", 6);
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    h.choose(f.zoombak);
    EXPECT_NEAR(f.linmax, 10 + 0.422, 0.002);
    // An edit draws the input picture: the main-load coefficient.
    h.clickDrawing(20, 140);
    ASSERT_EQ(f.vinsp, 1);
    EXPECT_NEAR(f.linmax, 1.15 * 0.422, 0.002);
    h.choose(f.ångra);
    ASSERT_EQ(f.vinsp, 0);
    EXPECT_NEAR(f.linmax, 0.422, 0.002);
    std::vector<std::string> etikett;
    for (const rt::DrawOp& o : h.window.ops)
        if (o.kind == rt::DrawOp::Text && o.y1 == 107 + f.ylyft) etikett.push_back(rt::Trim(o.text));
    EXPECT_EQ(etikett, std::vector<std::string>{".42"});
}
