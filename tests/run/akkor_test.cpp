// The travelling-load pass, driven as a user drives it: the loads of a group
// typed with the point-load command while the travelling-load panel shows
// that group, the panel confirmed, then the calculation. The envelopes and
// support extremes are checked against influence lines worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "steel/samverkan.h"
#include "support/akande.h"
#include "support/testhost.h"

namespace {

// A beam of the given spans typed, without the run hints.
Form1& balkpa(TestHost& h, std::initializer_list<double> spann) {
    Form1& g = *h.form;
    runHintsSeen(g);
    h.typeSpans(spann);
    h.forget();
    return g;
}

class Akkor : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(host.host("c:\\dudidor\\veltrum"));
        std::filesystem::create_directories(host.host("c:\\dudidor\\kelvaro"));
    }
    void balken(std::initializer_list<double> spann) { balkpa(host, spann); }
    // Group nr: distance left, distance right, stepping and its point loads
    // ("P x1 x2 ..."), "PK huvudlast" and dynamic addition.
    void grupp(int nr, const std::string& vanster, const std::string& hoger, const std::string& steg,
               const std::string& laster, const std::string& pk = "1", const std::string& dyn = "0") {
        akgrupp(host, nr, {.vanster = vanster, .hoger = hoger, .steg = steg, .pk = pk, .dyn = dyn}, laster);
    }
    std::vector<std::string> kor() {
        host.forget();
        f.run_Click();
        std::vector<std::string> t;
        for (const auto& m : host.dialogs.messages) t.push_back(m.text);
        return t;
    }
    int punkt(double x) const { return static_cast<int>(std::lround(x / f.steg)); }
    double storstaMmax() const {
        double m = 0;
        for (int i = 0; i <= f.antdel; ++i) m = std::max(m, f.mmax(i));
        return m;
    }

    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Akkor, OneAxleOnASimpleSpanGivesPLOverFourAtMidspan) {
    // Span 6 m, 100 kN from x 0 over 6 m in steps of 0.5 m: 13 positions,
    // one analysis each after the one of the fixed loads. The largest moment
    // at midspan, the axle there: PL/4 = 100 * 6 / 4 = 150 kNm.
    balken({6});
    grupp(1, "", "6", ".5", "100 0");
    EXPECT_TRUE(kor().empty());
    EXPECT_EQ(f.akanalyser, 1 + 13);
    EXPECT_NEAR(f.mmax(punkt(3)), 150, 0.01);
    EXPECT_NEAR(storstaMmax(), 150, 0.01);
    EXPECT_EQ(f.mmin(punkt(3)), 0);
    // The first span's row value, and the largest reactions: 100 kN when the
    // axle stands on a support.
    EXPECT_NEAR(f.mfalt1, 150, 0.01);
    EXPECT_NEAR(f.rmax(0), -100, 1e-6);
    EXPECT_NEAR(f.rmax(1), -100, 1e-6);
    // The axle stands where it was typed, exactly; the results are shown.
    EXPECT_EQ(f.plastl(-1, 2), 0);
    EXPECT_EQ(f.resgiltig, -1);
    EXPECT_EQ(f.akensam, 0);

    // Unfactored, the stress table is written, with no message on its first
    // run; without a section no stress can be computed and the fields stay
    // empty: the row at 3 m, the ninth of the sixteen of the span.
    const std::vector<std::string> rader = host.files.readLines("c:\\dudidor\\veltrum\\åk.txt");
    ASSERT_EQ(rader.size(), 4u + 15u);
    EXPECT_EQ(rader[11], " 3 ;;;;;;;;;");

    // While the pass works the window shows the axle at each position in
    // red and erases it again: a shaft and a head of two lines, the first at
    // the left end (x 24), the last at the right end (x 624).
    host.window.ops.clear();
    f.akkor();
    std::vector<double> schakt;
    int suddade = 0;
    for (const rt::DrawOp& o : host.window.ops) {
        if (o.kind != rt::DrawOp::Line) continue;
        if (o.color == rt::paletteColor(4) && o.x1 == o.x2) schakt.push_back(o.x1);
        if (o.color == f.dev(1).backColor) ++suddade;
    }
    ASSERT_EQ(schakt.size(), 13u);
    EXPECT_DOUBLE_EQ(schakt.front(), 24);
    EXPECT_DOUBLE_EQ(schakt.back(), 624);
    // Each arrow erased, and first the typed axle's shaft.
    EXPECT_EQ(suddade, 1 + 13 * 3);
}

// Before the sweep the typed axles lose the marks the input picture gave
// them: each text drawn in its group's colour (the distance from the
// support to the left and the value) is drawn again in the background
// colour at the same place, and so is each shaft; the heads stay.
TEST_F(Akkor, TheTypedAxlesLoseTheirMarksBeforeTheSweep) {
    balken({10});
    akgrupp(host, 1, {.hoger = "4", .steg = "1", .text11 = "-1"}, "100 2");
    akgrupp(host, 2, {.text11 = "-1"}, "50 7");
    EXPECT_TRUE(kor().empty());
    host.window.ops.clear();
    f.ritindata(0, 0);
    std::vector<rt::DrawOp> texter, schakt;
    for (const rt::DrawOp& o : host.window.ops) {
        if (o.color != rt::paletteColor(4) && o.color != rt::paletteColor(2)) continue;
        if (o.kind == rt::DrawOp::Text) texter.push_back(o);
        if (o.kind == rt::DrawOp::Line && o.x1 == o.x2 && o.y1 - o.y2 == 21) schakt.push_back(o);
    }
    // The distance " 2" and the value over group 1's axle, " 7" and the
    // value over group 2's.
    ASSERT_EQ(texter.size(), 4u);
    ASSERT_EQ(schakt.size(), 2u);
    host.window.ops.clear();
    f.aksuddamarkor();
    const int bakgrund = f.dev(1).backColor;
    auto suddad = [&](const rt::DrawOp& d) {
        for (const rt::DrawOp& o : host.window.ops)
            if (o.kind == d.kind && o.color == bakgrund && o.text == d.text && o.x1 == d.x1 && o.y1 == d.y1 &&
                o.x2 == d.x2 && o.y2 == d.y2)
                return true;
        return false;
    };
    for (const rt::DrawOp& d : texter) EXPECT_TRUE(suddad(d)) << d.text;
    for (const rt::DrawOp& d : schakt) EXPECT_TRUE(suddad(d));
    // Each distance's arrowhead and dimension line go too (three lines), the
    // arrows' heads do not: two shafts and six dimension lines.
    EXPECT_EQ(std::count_if(host.window.ops.begin(), host.window.ops.end(),
                            [](const rt::DrawOp& o) { return o.kind == rt::DrawOp::Line; }),
              2 + 2 * 3);
}

TEST_F(Akkor, TwoAxlesFollowThePositionRule) {
    // Span 10 m, two axles of 100 kN 2 m apart, 8 m in steps of 0.5 m. The
    // largest moment stands under an axle when midspan halves the distance
    // between that axle and the resultant: the first axle at 4.5 m,
    // R_A = 200 (10 - 5.5) / 10 = 90 kN, M = 90 * 4.5 = 405 kNm; by symmetry
    // also under the second axle at 5.5 m. One axle alone would give 250.
    balken({10});
    grupp(1, "", "8", ".5", "100 0 2");
    EXPECT_TRUE(kor().empty());
    EXPECT_NEAR(f.mmax(punkt(4.5)), 405, 0.05);
    EXPECT_NEAR(f.mmax(punkt(5.5)), 405, 0.05);
    EXPECT_NEAR(storstaMmax(), 405, 0.05);
    EXPECT_EQ(f.plastl(-1, 2), 0);
    EXPECT_EQ(f.plastl(-2, 2), 2);
}

TEST_F(Akkor, SupportExtremesOfTwoSpansFromInfluenceLines) {
    // Spans 10 + 10 m, one axle of 100 kN over the whole beam in steps of
    // 0.1 m. Influence lines, upward positive, with xi the distance of the
    // axle from the end support of the loaded span over L:
    //   interior reaction R_B = P xi (3 - xi^2) / 2, largest P at xi = 1;
    //   far end reaction  R_A = -P xi (1 - xi^2) / 4, a downward pull of
    //   largest 0.0962 P at xi = 1/sqrt 3 (0.58 on the 0.01 grid: 9.622 kN);
    //   support moment    M_B = -P L xi (1 - xi^2) / 4: -96.2 kNm there.
    balken({10, 10});
    grupp(1, "", "20", ".1", "100 0");
    EXPECT_TRUE(kor().empty());
    EXPECT_EQ(f.akanalyser, 1 + 201);
    EXPECT_NEAR(f.rmax(1), -100, 0.01);
    EXPECT_NEAR(f.rmin(0), 9.622, 0.01);
    EXPECT_NEAR(f.rmin(2), 9.622, 0.01);
    EXPECT_NEAR(f.msmin(1), -96.22, 0.1);
    // The end reactions: the axle on the end support.
    EXPECT_NEAR(f.rmax(0), -100, 0.01);
    EXPECT_NEAR(f.rmax(2), -100, 0.01);
    EXPECT_NEAR(f.plastl(-1, 2), 0, 0);
}

TEST_F(Akkor, FixedLoadsAddToTheFactoredTravellingPart) {
    // Span 10 m, fixed 10 kN/m, one axle of 100 kN, "PK huvudlast" 1.5 and
    // 10 % dynamic addition: f1h = 1.1 * 1.5 = 1.65.
    //   midspan: mmax = qL^2/8 + 1.65 PL/4 = 125 + 1.65 * 250 = 537.5 kNm,
    //            mmin = 125 (the axle may stand anywhere);
    //   support 0: rmax = -(qL/2 + 1.65 P) = -(50 + 165) = -215 kN.
    balken({10});
    f.trapl(0) = trapets{10, 10, 0, 10};
    f.ntrap = 1;
    grupp(1, "", "10", ".5", "100 0", "1.5", "10");
    EXPECT_TRUE(kor().empty());
    EXPECT_NEAR(f.mmax(punkt(5)), 537.5, 0.05);
    EXPECT_NEAR(f.mmin(punkt(5)), 125, 0.05);
    EXPECT_NEAR(f.rmax(0), -215, 0.01);
    EXPECT_NEAR(f.mfalt1, 537.5, 0.05);
}

// Span 10 m; group 1 one axle of 100 kN travelling over the span, no
// dynamic addition; group 2 one axle of 100 kN standing at midspan; the
// groups may overlap ("-1"), every coefficient 1. Both axles at midspan:
// M = (f2 + f1) PL/4 with PL/4 = 250 kNm. Group 2's dynamic addition typed
// as 100 % doubles its share, f2 = 2: mmax = 2 x 250 + 250 = 750 kNm. A
// group 2 never given values, shown for its loads and calculated before
// the panel is confirmed, has what the panel shows, group 1's 0 %:
// 250 + 250 = 500 kNm. The panel opened again on group 2 shows its own
// 100 % and "Klart" keeps it: 750 kNm again.
TEST_F(Akkor, GroupTwosDynamicAdditionOfAHundredPercent) {
    balken({10});
    akgrupp(host, 1, {.hoger = "10", .steg = ".5", .text11 = "-1"}, "100 0");
    akgrupp(host, 2, {.dyn = "100", .text11 = "-1"}, "100 5");
    EXPECT_TRUE(kor().empty());
    EXPECT_NEAR(f.mmax(punkt(5)), 750, 0.05);
    f.åklast.userClick();
    f.Option2.userClick();
    EXPECT_EQ(f.Text14.text(), " 100");
    f.Command6.userClick();
    EXPECT_TRUE(kor().empty());
    EXPECT_NEAR(f.mmax(punkt(5)), 750, 0.05);

    TestHost h;
    Form1& g = balkpa(h, {10});
    akgrupp(h, 1, {.hoger = "10", .steg = ".5", .text11 = "-1"}, "100 0");
    g.åklast.userClick();
    g.Option2.userClick();
    h.answer({"100 5"});
    g.plast_Click();
    g.run_Click();
    EXPECT_NEAR(g.mmax(punkt(5)), 500, 0.05);

    // A project file keeps both: read back, each model gives its moment again.
    for (const auto& [modell, m] : {std::pair<Form1*, double>{&f, 750}, std::pair<Form1*, double>{&g, 500}}) {
        TestHost l;
        l.writeFile("c:\\projekt\\ak.vtb", modell->projektrader());
        ASSERT_TRUE(l.form->lasprojektfil("c:\\projekt\\ak.vtb"));
        l.form->lutcos = 1;
        runHintsSeen(*l.form);
        l.form->run_Click();
        EXPECT_NEAR(l.form->mmax(punkt(5)), m, 0.05);
    }
}

// A group 2 whose coefficients were never given (the mark "never given",
// its start values 0 for "PK huvudlast" and 100 for the dynamic addition
// and the side-load coefficients standing) is calculated with group 1's,
// as the data line states: span 10 m, group 1 one axle of 100 kN
// travelling, group 2 one of 100 kN at midspan, group 1's coefficients 1
// and no dynamic addition, both axles at midspan: M = 250 + 250 = 500 kNm.
// With the start values as factors group 2 entered 100-fold.
TEST_F(Akkor, AGroupTwoNeverGivenIsCalculatedWithGroupOnesValues) {
    balken({10});
    akgrupp(host, 1, {.hoger = "10", .steg = ".5", .text11 = "-1", .sida = "1", .minsta = "1"}, "100 0");
    akgrupp(host, 2, {.text11 = "-1", .sida = "1", .minsta = "1"}, "100 5");
    f.akgivet2 = 0;
    f.akgamma2 = 0;
    f.akdyn2 = f.aksida2 = f.akmin2 = 100;
    EXPECT_TRUE(kor().empty());
    EXPECT_NEAR(f.mmax(punkt(5)), 500, 0.05);
}

// The same beam from project files: group 1 alone (group 2 never given), or
// group 2 given 100 % with its axle, each as written (with its mark) and
// without the mark, as a file written before the mark or by another program
// of the format holds it. Such a file means by group 2's 100 % "not given",
// group 1's 0 % in its place. Read, the panel opened on group 2 (its axle
// typed there when the file has none) and calculated:
//   group 2 at 0 %:   M = 1.0 x 250 + 250 = 500 kNm,
//   group 2 at 100 %: M = 2.0 x 250 + 250 = 750 kNm.
TEST_F(Akkor, AFileWithoutTheMarkOfGroupTwoReadsItsHundredPercentAsNotGiven) {
    balken({10});
    akgrupp(host, 1, {.hoger = "10", .steg = ".5", .text11 = "-1"}, "100 0");
    const std::vector<std::string> ettan = f.projektrader();
    akgrupp(host, 2, {.dyn = "100", .text11 = "-1"}, "100 5");
    const std::vector<std::string> tvaan = f.projektrader();
    struct Fall {
        const char* namn;
        const std::vector<std::string>& fil;
        const char* mark;  // the mark the file is written with
        bool utanMark;     // the mark taken out
        double m;
    };
    const Fall fall[] = {
        {"group 2 never given, marked", ettan, "åk2ej", false, 500},
        {"group 2 never given, no mark", ettan, "åk2ej", true, 500},
        {"group 2 given 100 %, marked", tvaan, "åk2", false, 750},
        {"group 2 given 100 %, no mark", tvaan, "åk2", true, 500},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        std::vector<std::string> rader = c.fil;
        const auto mark = std::find(rader.begin(), rader.end(), c.mark);
        ASSERT_NE(mark, rader.end());
        EXPECT_EQ(std::count(rader.begin(), rader.end(), "åk2") + std::count(rader.begin(), rader.end(), "åk2ej"), 1);
        if (c.utanMark) rader.erase(mark);
        TestHost l;
        l.writeFile("c:\\projekt\\ak.vtb", rader);
        ASSERT_TRUE(l.form->lasprojektfil("c:\\projekt\\ak.vtb"));
        Form1& g = *l.form;
        g.lutcos = 1;
        runHintsSeen(g);
        g.åklast.userClick();
        g.Option2.userClick();
        if (&c.fil == &ettan) {
            l.answer({"100 5"});
            g.plast_Click();
        }
        g.run_Click();
        EXPECT_NEAR(g.mmax(punkt(5)), c.m, 0.05);
    }
}

TEST_F(Akkor, PositionsGapsAndSteps) {
    struct Fall {
        const char* namn;
        std::string g1[3], last1;    // left, right, step; loads
        std::string g2[3], last2;    // the same of group 2 ("" no group 2)
        std::string text11, text12;  // the gaps
        long analyser;
    };
    // Group 1 at 3 m (R1 = 3), group 2 at L2, each standing still: the pair
    // is analysed when L2 - R1 >= 2 - 0.01; then the fixed loads, group 1
    // and group 2 are analysed once each. A pass without a pair to analyse
    // (analyser 0) is refused before any analysis.
    const Fall fall[] = {
        {"gap 1.995 of 2 passes", {"", "", ""}, "10 3", {"", "", ""}, "10 4.995", "2", "", 3},
        {"gap 1.98 of 2 fails", {"", "", ""}, "10 3", {"", "", ""}, "10 4.98", "2", "", 0},
        {"overlap allowed", {"", "", ""}, "10 3", {"", "", ""}, "10 3.5", "-1", "", 3},
        {"group 2 left of group 1 with its gap", {"", "", ""}, "10 6", {"", "", ""}, "10 3", "2", "2.5", 3},
        // 3 m left, 3 m right in steps of 0.2 m: 31 positions, the last at
        // +3 included.
        {"31 positions", {"3", "3", ".2"}, "10 5", {"", "", ""}, "", "", "", 1 + 31},
        // Group 2's empty step is 6 / 12 = 0.5 m: 13 positions from -2 to
        // +4. Group 1 stands still: analysed once and kept.
        {"default step", {"", "", ""}, "10 1", {"2", "4", ""}, "10 4", "-1", "", 1 + 1 + 13},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        TestHost h;
        Form1& g = balkpa(h, {10});
        auto typ = [&](int nr, const std::string (&v)[3], const std::string& laster) {
            akgrupp(h, nr, {.vanster = v[0], .hoger = v[1], .steg = v[2], .text11 = c.text11, .text12 = c.text12},
                    laster);
        };
        typ(1, c.g1, c.last1);
        if (!c.last2.empty()) typ(2, c.g2, c.last2);
        h.forget();
        g.run_Click();
        EXPECT_EQ(h.dialogs.messages.empty(), c.analyser > 0);
        EXPECT_EQ(g.akanalyser, c.analyser);
        EXPECT_EQ(g.resgiltig, c.analyser > 0 ? -1 : 0);
        // The run takes the default; the setting stays empty as typed.
        if (std::string(c.namn) == "default step") {
            EXPECT_EQ(g.aksteg2, 0);
        }
        if (std::string(c.namn) == "31 positions") {
            EXPECT_EQ(g.plastl(-1, 2), 5);
        }
    }
}

TEST(Samverkan, MomentAndShearTogether) {
    // umom 0.9 and utvar 0.6: class 2 (0.9 + 0.63 * 0.6) / 1.38 = 0.92609,
    // class 3 (0.9 + 0.7 * 0.6) / 1.35 = 0.97778; high-strength steel takes
    // the class-2 rule.
    EXPECT_NEAR(samverkan(0.9, 0.6, 2, false), 0.92609, 5e-6);
    EXPECT_NEAR(samverkan(0.9, 0.6, 3, false), 0.97778, 5e-6);
    EXPECT_NEAR(samverkan(0.9, 0.6, 3, true), 0.92609, 5e-6);
}

TEST_F(Akkor, RefusalsLeaveTheModelAndTheResultsStale) {
    struct Fall {
        const char* namn;
        std::string hoger, steg, laster;
        std::string meddelande;
    };
    const Fall fall[] = {
        {"negative step", "6", "-.5", "100 0", "Negativ sträcka eller stegning"},
        {"negative distance right", "-6", ".5", "100 0", "Negativ sträcka eller stegning"},
        {"group 1 without loads", "6", ".5", "", "Lastgrupp 1 saknar laster"},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        TestHost h;
        Form1& g = balkpa(h, {6});
        g.trapl(0) = trapets{5, 5, 0, 6};
        g.ntrap = 1;
        akgrupp(h, 1, {.hoger = c.hoger, .steg = c.steg}, c.laster);
        h.forget();
        g.run_Click();
        ASSERT_FALSE(h.dialogs.messages.empty());
        EXPECT_EQ(h.dialogs.messages.back().text, c.meddelande);
        EXPECT_EQ(g.resgiltig, 0);
        EXPECT_EQ(g.ntrap, 1);
        EXPECT_EQ(g.aksteg1, rt::Val(c.steg));
        EXPECT_EQ(g.akande, -1);
    }
}

TEST_F(Akkor, ANormalForceEndsTheCommandWithTheModelKept) {
    balken({6});
    grupp(1, "", "6", ".5", "100 0");
    f.normkr1 = 50;
    const auto t = kor();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), f.medd(319));
    EXPECT_EQ(f.resgiltig, 0);
    // No model reset: the loads and the normal force are kept.
    EXPECT_EQ(f.nplastg1, -2);
    EXPECT_EQ(f.normkr1, 50);
    EXPECT_EQ(f.akande, -1);
}

TEST_F(Akkor, OrdinaryPointMomentsAreLeftOutOfTheRunOnly) {
    // A clockwise 60 kNm at the left end of a 6 m span alone would give
    // 30 kNm at midspan; left out, the axle's PL/4 = 150 stays.
    balken({6});
    f.pmoml(0, 0) = 60;
    f.pmoml(0, 1) = 0;
    f.npmom = 1;
    grupp(1, "", "6", ".5", "100 0");
    const auto t = kor();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "Punktmoment kan inte användas tillsammans med åkande laster. Lägg in konsol med punktlast "
                    "eller två motriktade punktlaster!");
    EXPECT_NEAR(f.mmax(punkt(3)), 150, 0.01);
    EXPECT_EQ(f.pmoml(0, 0), 60);
    EXPECT_EQ(f.npmom, 1);
}

TEST_F(Akkor, TheBaseReactionEntersBothReactionExtremesAndTheEndShears) {
    // Spans 10 + 10 m with 16 kN/m on span 1 only: the far end support 2
    // is pulled down by qL/16 = 10 kN. An axle of 100 kN travelling over
    // span 2 only pushes support 2 up (R_C = -P xi ... < 0), so its largest
    // reaction is the fixed loads' 10 kN.
    balken({10, 10});
    f.trapl(0) = trapets{16, 16, 0, 10};
    f.ntrap = 1;
    grupp(1, "", "10", ".5", "100 10");
    EXPECT_TRUE(kor().empty());
    EXPECT_NEAR(f.rmin(2), 10, 0.01);
    EXPECT_EQ(f.plastl(-1, 2), 10);

    // Span 10 m, 4 kN/m fixed (R0 = -20 kN) and 30 kN travelling: the
    // largest upward reaction at support 0 is 50 kN, and the shear just
    // right of it the same 50 kN at both ends.
    TestHost h;
    Form1& g = balkpa(h, {10});
    g.trapl(0) = trapets{4, 4, 0, 10};
    g.ntrap = 1;
    akgrupp(h, 1, {.hoger = "10", .steg = ".5"}, "30 0");
    g.run_Click();
    // The result screen takes the shears beside the supports from the
    // envelopes; the pass's own values are those it leaves.
    g.akkor();
    EXPECT_NEAR(g.rmax(0), -50, 1e-6);
    EXPECT_NEAR(g.rbrmin(0), 50, 1e-6);
    EXPECT_NEAR(g.rbrmax(1), 50, 1e-6);
}
}  // namespace

namespace {

// HEA200 in S275, safety class 3 without tight tolerances (gamma 1.2 * 1.1
// = 1.32, fyd = 275 / 1.32 = 208.3 MPa), braced against lateral-torsional
// buckling, self weight off, span 6 m, one axle of 40 kN over the span in
// steps of 0.5 m: the largest moment PL/4 = 60 kNm at midspan.
class AkkorHea : public Akkor {
protected:
    void SetUp() override {
        Akkor::SetUp();
        balken({6});
        f.Combo19.setText("S275J");
        f.Combo18.setText("3");
        f.Combo20.setText("nej");
        f.Command9_Click();
        host.dialogs.inputs.push_back("200");
        f.hea_Click();
        if (f.egentyngd != 0) f.egent0_Click();
        f.Check5.setValue(1);
    }
    std::vector<std::string> fil() const {
        std::vector<std::string> r;
        for (const auto& l : host.files.readLines("c:\\dudidor\\veltrum\\åk.txt")) r.push_back(l);
        return r;
    }
    bool finns() const { return host.files.exists("c:\\dudidor\\veltrum\\åk.txt"); }
};

TEST_F(AkkorHea, TheLargestUtilisationIsTheMomentAtMidspan) {
    // Class 1: Mrd = Zpl fyd = 429.5 cm3 * 208.3 MPa = 89.5 kNm, and the
    // shear of 20 kN takes no part with the moment in class 1:
    // u = 60 / 89.5 = 0.67.
    grupp(1, "", "6", "", "40 0");
    EXPECT_TRUE(kor().empty());
    const int mitt = punkt(3);
    EXPECT_NEAR(f.mmax(mitt), 60, 0.01);
    EXPECT_NEAR(f.mrdpkt(mitt), 429.5 * 275 / 1.32 / 1000, 0.6);
    EXPECT_NEAR(f.akmaxutn, 60 / f.mrdpkt(mitt), 1e-4);
    EXPECT_NEAR(f.akmaxutn, 0.67, 0.005);
    EXPECT_NEAR(-f.utnpkt(mitt), f.akmaxutn, 1e-9);
    // The empty step is 6 / 12 = 0.5 m: the fixed loads once and 13
    // positions of the axle. The setting keeps the empty step as typed.
    EXPECT_EQ(f.akanalyser, 1 + 13);
    EXPECT_EQ(f.aksteg1, 0);
}

TEST_F(AkkorHea, TheStressTableOfUnfactoredLoads) {
    // Row x 3: upper flange sigma-max from the smallest moment 0, sigma-min
    // from the largest, -1000 * 60 / 388.6 cm3 = -154 MPa; the lower flange
    // +154 and 0; the ranges 154.
    grupp(1, "", "6", "", "40 0");
    f.projnamn = "Bro";
    f.dokumentnamn = "Balk 1";
    f.littera = "L12";
    f.konstruktor = "AB";
    EXPECT_TRUE(kor().empty());
    ASSERT_TRUE(finns());
    const std::vector<std::string> r = fil();
    ASSERT_EQ(r.size(), 4u + 15u);
    EXPECT_EQ(r[0], "Bro;;;Balk 1;");
    EXPECT_EQ(r[1].substr(10), ";;L12;;AB");
    EXPECT_EQ(r[2], ";Överfläns;;;Underfläns;;;Liv");
    EXPECT_EQ(r[3], "x;sigma-max; sigma-min ;sigma-fr ;sigma-max; sigma-min ;sigma-fr ;tau-max ;tau-min ;tau-fr");
    // Positions 6 / 16 = 0.375 m apart, rounded to a tenth.
    EXPECT_EQ(r[4].substr(0, 5), " .4 ;");
    EXPECT_EQ(r[18].substr(0, 6), " 5.6 ;");
    const std::string mitt = " 3 ; 0;-154; 154; 154; 0; 154;";
    EXPECT_EQ(r[11].substr(0, mitt.size()), mitt);

    // "PK huvudlast" 1.5: no table.
    std::filesystem::remove(host.host("c:\\dudidor\\veltrum\\åk.txt"));
    f.akgamma1 = f.akgamma2 = 1.5;
    EXPECT_TRUE(kor().empty());
    EXPECT_FALSE(finns());
}

// The flange stresses of the table for sections whose fibre moduli come
// from other blocks than a rolled section's, in S275 on the 6 m span, one
// axle of P over the span: M = P L / 4 at midspan; row x 3: the upper
// flange 0 and -M / W, the lower +M / W and 0, the ranges M / W.
//   VKR 100x100x5 (hot-finished, corner radius t = 5, corners of area
//   3.14 (R^2 - r^2) = 78.5 mm2 at ec = 1.332 R^3 / 78.5 = 2.121 mm from
//   their centre, own second moment 3.14 R^4 / 8 - 39.25 ec^2 = 68.7):
//   I = 90 (100^3 - 90^3) / 12 + 4 * 5 * 45^3 / 3 + 78.5 * 47.121^2 + 2 * 68.7
//     = 2.8144e6 mm4, W = 2 I / 100 = 56.29 cm3 (EN 10210 lists 54.2 cm3
//   with the corner radius 1.5 t). P = 10 kN: 15e3 / 56.29 = 266.5 -> 266.
//   A plate 20 wide tapering from 400 to 200 deep: 300 deep at midspan,
//   W = 20 * 300^2 / 6 = 300 cm3. P = 100 kN: 150e3 / 300 = 500.
//   A welded I, flanges 200 x 16, web 8, welds a 4, from 300 to 600 deep:
//   450 deep at midspan, I = 2 (200 16^3 / 12 + 200 16 217^2)
//   + 8 418^3 / 12 = 3.502e8 mm4 (the fillets of the welds add 0.4 %),
//   W = 2 I / 450 = 1556 cm3. P = 100 kN: 150e3 / 1556 = 96.4 -> 96.
TEST(AkkorSpanningar, FlangeStressesOfHollowSectionsPlatesAndVaryingBeams) {
    struct Fall {
        const char* namn;
        void (Form1::*familj)();
        std::vector<std::string> svar;
        const char* axel;
        const char* rad;
    } fall[] = {
        {"VKR 100x100x5", &Form1::tubes_Click, {"100 100 5"}, "10 0", " 3 ; 0;-266; 266; 266; 0; 266;"},
        {"plate 400-200 x 20", &Form1::tubes_Click, {"400-200 20-20"}, "100 0", " 3 ; 0;-500; 500; 500; 0; 500;"},
        {"welded I 300-600", &Form1::egepro_Click, {"200 16 8 4", "300 600"}, "100 0", " 3 ; 0;-96; 96; 96; 0; 96;"},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        TestHost host;
        Form1& f = balkpa(host, {6});
        std::filesystem::create_directories(host.host("c:\\dudidor\\veltrum"));
        f.Combo19.setText("S275J");
        f.Combo18.setText("3");
        f.Combo20.setText("nej");
        f.Command9_Click();
        for (const std::string& s : c.svar) host.dialogs.inputs.push_back(s);
        (f.*c.familj)();
        if (f.egentyngd != 0) f.egent0_Click();
        f.Check5.setValue(1);
        akgrupp(host, 1, {.vanster = "", .hoger = "6", .steg = "", .pk = "1", .dyn = "0"}, c.axel);
        host.forget();
        f.run_Click();
        const std::vector<std::string> r = host.files.readLines("c:\\dudidor\\veltrum\\åk.txt");
        ASSERT_EQ(r.size(), 4u + 15u);
        EXPECT_EQ(r[11].substr(0, std::string(c.rad).size()), c.rad);
    }
}

// A group 2 without travel stands at its typed place. On a 6 m span group
// 1 (100 kN typed at 1 m, travelling 0..5 m) must keep group 2 (50 kN at
// x) to its right, at least the typed distance away, unless -1 lets them
// overlap:
// - group 2 at 0 m: no position keeps the distance: refused, the model and
//   the stale results as they were;
// - group 2 at 3 m with overlap: group 1 at 1..6 m. Both axles at midspan
//   give M = (100 + 50) x 6 / 4 = 225 kNm; at support 0 group 1 at 1 m
//   gives R0 = 100 x 5 / 6 + 50 / 2 = 108.33 kN, at support 1 group 1 over
//   it R1 = 100 + 25 = 125 kN;
// - group 2 at 3 m, distance 0: group 1 only at 1..3 m: the same 225 kNm
//   and R0, but at support 1 no more than R1 = 100 / 2 + 25 = 75 kN.
TEST_F(Akkor, AGroupTwoThatDoesNotTravelStandsWhereTyped) {
    struct Fall {
        const char* namn;
        std::string laster2, text11;
        bool vagras;
        double m3, r0, r1;
    };
    const Fall fall[] = {
        {"left of group 1", "50 0", "", true, 0, 0, 0},
        {"at midspan, overlapping", "50 3", "-1", false, 225, 100.0 * 5 / 6 + 25, 125},
        {"at midspan, distance 0", "50 3", "", false, 225, 100.0 * 5 / 6 + 25, 75},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        TestHost h;
        Form1& g = balkpa(h, {6});
        akgrupp(h, 1, {.vanster = "0", .hoger = "5", .steg = ".5", .text11 = c.text11, .sida = "1", .minsta = "1"},
                "100 1");
        akgrupp(h, 2, {.text11 = c.text11, .sida = "1", .minsta = "1"}, c.laster2);
        h.forget();
        g.run_Click();
        const int mitt = static_cast<int>(std::lround(3 / g.steg));
        if (c.vagras) {
            ASSERT_EQ(h.dialogs.messages.size(), 1u);
            EXPECT_EQ(h.dialogs.messages[0].text,
                      "Inget läge av lastgrupp 1 och 2 håller miniavståndet 0 m från grupp 2 vänster last till "
                      "grupp 1 höger last. Ange -1 om grupperna får överlappa.");
            EXPECT_EQ(g.resgiltig, 0);
            EXPECT_EQ(g.nplastg2, -3);
            EXPECT_DOUBLE_EQ(g.plastl(-1, 2), 1);
            EXPECT_DOUBLE_EQ(g.plastl(-2, 2), 0);
            EXPECT_EQ(g.akande, -1);
            continue;
        }
        EXPECT_TRUE(h.dialogs.messages.empty());
        EXPECT_EQ(g.resgiltig, -1);
        EXPECT_NEAR(g.mmax(mitt), c.m3, 0.01);
        EXPECT_NEAR(g.rmax(0), -c.r0, 0.01);
        EXPECT_NEAR(g.rmax(1), -c.r1, 0.01);
    }
}

}  // namespace
