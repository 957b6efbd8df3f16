// Limit-load theory: the plastic collapse load of propped and fixed-ended
// beams found by the factor search against the mechanism by hand, and the
// hinges of the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

class Granslast : public ::testing::Test {
protected:
    // One span of L m, uniform load q kN/m, the plastic moment Mp kNm both
    // ways, class 1 and no shear limit.
    void balken(double L, double q, double mp, int vinsp, int hinsp) {
        balk(f, {L});
        forbered(f);
        f.ledfaktor = 800000;
        f.vinsp = vinsp;
        f.hinsp = hinsp;
        f.lastfallet.ntrap = 0;
        f.lastfallet.trapl(f.lastfallet.ntrap++) = trapets{q, q, 0, L};
        for (int i = 0; i <= f.antdel; ++i) {
            f.mrdpkt(i) = mp;
            f.mrdneg(i) = mp;
            f.vrd(i) = 1e6f;
            f.tvklpos(i) = 1;
            f.tvklneg(i) = 1;
        }
        f.stalflagg = -1;
        f.flytl.setChecked(true);
        f.lastfaktor = 1;
        f.solvny = -1;
    }
    double kontroll(double faktor) {
        f.lastfaktor = faktor;
        double r = 0;
        f.gränskoll(r);
        return r;
    }

    TestHost host;
    Form1& f = *host.form;
};

// Collapse loads: propped cantilever q_u = (6 + 4 sqrt 2) Mp / L^2 (hinges at
// the clamp and at 0.586 L from it), fixed-fixed beam q_u = 16 Mp / L^2.
TEST_F(Granslast, FactorSearchFindsTheCollapseLoad) {
    struct Fall {
        const char* namn;
        int vinsp, hinsp;
        double qu;  // times Mp / L^2
    };
    const Fall fall[] = {
        {"propped cantilever", 1, 0, 6 + 4 * std::sqrt(2.0)},
        {"fixed-fixed", 1, 1, 16},
    };
    for (const auto& c : fall) {
        const double L = 6, q = 10, mp = 30;
        balken(L, q, mp, c.vinsp, c.hinsp);
        f.gransfaktor = 0;
        const double u = f.gransgren();
        const double faktor = c.qu * mp / (L * L) / q;
        // The check lets a hinge wait until 1.005 Mp and the last step of
        // the search is 1/256 of the bracket.
        EXPECT_NEAR(f.gransfaktor, faktor, 0.01 * faktor) << c.namn;
        EXPECT_DOUBLE_EQ(u, 1 / (0.995 * f.gransfaktor)) << c.namn;
        // The 0.995 takes back what the hinge's wait adds, and the factor
        // reported is one that held: the utilisation is never below the
        // hand value by more than the screen's half percent.
        EXPECT_GE(u, 1 / faktor - 0.005) << c.namn;
        EXPECT_DOUBLE_EQ(f.gransutn, u) << c.namn;
        EXPECT_EQ(f.gransrakn, 0) << c.namn;
        EXPECT_EQ(f.gransslut, 0) << c.namn;
        EXPECT_EQ(f.lastfaktor, 1) << c.namn;
        // Just below the collapse load the beam carries, just above it not.
        EXPECT_EQ(kontroll(0.98 * faktor), 0) << c.namn;
        EXPECT_EQ(kontroll(1.03 * faktor), -1) << c.namn;
    }
}

// The checks of the solution (equilibrium, upward load, compatibility)
// judge the first analysis of the search; its further trial factors and the
// final check at the design load are analysed without them. After the
// search the next analysis has its checks again: the flag does not outlive
// the search.
TEST_F(Granslast, TheSearchSkipsTheChecksAfterItsFirstAnalysis) {
    balken(6, 10, 30, 1, 0);
    f.gransfaktor = 0;
    f.gransgren();
    EXPECT_EQ(f.kontrollkor, 0);  // the final check at factor 1 ran without them
    EXPECT_EQ(f.gransforst, 0);
    f.lastfaktor = 1;
    f.kör(0);
    EXPECT_EQ(f.kontrollkor, -1);
}

// Propped cantilever, q = 10, L = 6: the elastic clamping moment is
// qL^2/8 = 45. With Mp = 40 one hinge at the clamp carries 40, the span
// moment is then R^2 / 2q with R = qL/2 - 40/L, 27.2 < 40: the beam carries.
TEST_F(Granslast, OneHingeAtTheClampRedistributes) {
    balken(6, 10, 40, 1, 0);
    EXPECT_EQ(kontroll(1), 0);
    ASSERT_EQ(f.antled, 1);
    EXPECT_EQ(f.ledpost(0, 0), 0);
    EXPECT_EQ(f.ledpost(1, 0), 40);  // hogging: positive
    EXPECT_NEAR(f.moment(1), -40, 0.3);
    const double R = 30 - 40.0 / 6;
    double storst = 0;
    for (int i = 0; i <= f.antdel; ++i) storst = std::max(storst, f.moment(i));
    EXPECT_NEAR(storst, R * R / 20, 0.1);
    // With Mp = 50 no hinge is needed.
    balken(6, 10, 50, 1, 0);
    EXPECT_EQ(kontroll(1), 0);
    EXPECT_EQ(f.antled, 0);
}

// The moment at the released clamp is 0: its point takes no utilisation from
// the other end of the beam in the round before (a fixed-fixed beam carries
// 1.113 times its load with both clamps yielded).
TEST_F(Granslast, ReleasedClampTakesNoUtilisation) {
    balken(6, 10, 30, 1, 1);
    EXPECT_EQ(kontroll(1.113), 0);
    EXPECT_EQ(f.antled, 2);
}

// A section of class 2 cannot rotate: the over-stressed clamp gives no hinge
// and the beam fails.
TEST_F(Granslast, ClassTwoAtTheClampFails) {
    balken(6, 10, 40, 1, 0);
    for (int i = 0; i <= f.antdel; ++i) f.tvklneg(i) = 2;
    EXPECT_EQ(kontroll(1), -1);
    EXPECT_EQ(f.antled, 0);
}

// A later case for which the stored factor still holds makes no search, and
// the hinges of the most utilised case are kept with their moments written
// into the moment line.
TEST_F(Granslast, StoredFactorAndGoverningCase) {
    balken(6, 10, 30, 1, 0);
    f.gransfaktor = 0.5;
    const double u = f.gransgren();
    EXPECT_EQ(f.gransfaktor, 0.5);
    EXPECT_DOUBLE_EQ(u, 1 / (0.995 * 0.5));
    f.gransbokforing(u);
    EXPECT_EQ(f.gransutnmax, u);
    EXPECT_EQ(f.antled0, f.antled);
    for (int h = 0; h < f.antled; ++h) {
        EXPECT_EQ(f.ledpostmax(1, h), f.ledpost(1, h));
        EXPECT_EQ(f.moment(rt::CInt(f.ledpost(0, h) / f.steg)), -f.ledpost(1, h));
    }
    // A stored factor above the collapse load: the search starts again from 1.
    f.gransfaktor = 3;
    f.gransgren();
    EXPECT_NEAR(f.gransfaktor, (6 + 4 * std::sqrt(2.0)) * 30 / 360, 0.01);
}

// A load of a variable group warns that the theory assumes permanent loads.
TEST_F(Granslast, VariableGroupWarns) {
    balken(6, 10, 30, 1, 0);
    f.aktgrupp = 3;
    host.forget();
    f.gransgren();
    ASSERT_FALSE(host.dialogs.messages.empty());
    EXPECT_EQ(host.dialogs.messages[0].text, f.medd(390));
}

// Limit-load theory with the loads of the load grids, two spans of 5 m of
// IPE 300 (Mp = 169.03 kNm), one permanent row, its only case factored by
// 1.15. Each span collapses as a propped cantilever: a line load at
// q_u = (6 + 4 sqrt 2) Mp / L^2 = 11.657 x 169.03 / 25 = 78.81 kN/m, a point
// load at midspan at P_u = 6 Mp / L = 202.84 kN. The utilisation is the
// design load over 0.995 times the collapse load: 50 kN/m gives
// 57.5 / (0.995 x 78.81) = 0.733; 100 kN at 2.5 and 7.5 m gives
// 115 / (0.995 x 202.84) = 0.570.
TEST(GranslastGrid, TheSearchTakesTheLoadsOfTheGrids) {
    const double mp = 628.5e3 * 355 / 1.32 / 1e6;
    struct Fall {
        bool punkt;
        double u;
    } fall[] = {
        {false, 1.15 * 50 / (0.995 * (6 + 4 * std::sqrt(2.0)) * mp / 25)},
        {true, 1.15 * 100 / (0.995 * 6 * mp / 5)},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.punkt);
        TestHost h;
        Form1& f = *h.form;
        ASSERT_NO_FATAL_FAILURE(stalbalk::gransIpe300(h, {5, 5}));
        if (c.punkt)
            permanentrad(h, f.gridlastpu, f.Grid2, "100", {{7, "2.5"}, {8, "1"}, {9, "7.5"}, {10, "1"}});
        else
            permanentrad(h, f.gridlast, f.Grid1, "50", {{9, "1"}});
        h.runCalculation();
        ASSERT_EQ(f.resgiltig, -1);
        EXPECT_NEAR(f.gransutnmax, c.u, 0.015 * c.u);
    }
}

// The utilisation on the screen against the collapse load by hand: two
// spans of 5 m of IPE 300 (Mp = 169.03 kNm) under a typed line load, each
// span a propped cantilever, q_c = (6 + 4 sqrt 2) Mp / L^2 = 11.657 x 169.03
// / 25 = 78.82 kN/m. The screen shows q / q_c in whole percent: 120.42 kN/m
// is 152.8 %, shown as 153 %, 109 kN/m 138.3 %, 50 kN/m 63.4 %. The
// utilisation may come out higher by the search's last step (at most 1/128
// of the factor), never lower by more than the screen's rounding.
TEST(GranslastSkarm, TheUtilisationIsNeverBelowTheCollapseLoadByHand) {
    const double qc = (6 + 4 * std::sqrt(2.0)) * 628.5e3 * 355 / 1.32 / 1e6 / 25;
    for (const double q : {120.42, 109.0, 50.0}) {
        SCOPED_TRACE(q);
        TestHost h;
        Form1& f = *h.form;
        ASSERT_NO_FATAL_FAILURE(stalbalk::gransIpe300(h, {5, 5}));
        h.answer({rt::Str(q)});
        h.choose("trap");
        h.runCalculation();
        ASSERT_EQ(f.resgiltig, -1);
        const double u = q / qc;
        EXPECT_GE(f.gransutnmax, u - 0.005);
        EXPECT_LE(f.gransutnmax, u * (1 + 1.0 / 128));
        const long visad = rt::CLng(100 * f.gransutnmax);
        EXPECT_TRUE(visad == rt::CLng(100 * u) || visad == rt::CLng(100 * u) + 1) << visad;
        const std::vector<std::string> texter = h.window.texts();
        EXPECT_NE(std::find(texter.begin(), texter.end(), " Utnyttjad  " + std::to_string(visad) + "%"), texter.end());
    }
}

// The moments of the moment grid are added to each case after its
// analysis, so the limit-load search would leave them out (a permanent
// 150 kNm at the end support, 1.15 x 150 = 172.5 kNm, above Mp, changed
// nothing of the 73 % of the line load). The run refuses the combination,
// as it refuses typed point moments, and takes the choice off.
TEST(GranslastGrid, TheMomentGridIsRefused) {
    // The beam with its grid rows, calculated: the message of the refusal.
    auto vagran = [](TestHost& h) {
        Form1& f = *h.form;
        stalbalk::gransIpe300(h, {5, 5});
        permanentrad(h, f.gridlast, f.Grid1, "50", {{9, "1"}});
        permanentrad(h, f.gridlastm, f.Grid5, "150", {{7, "10"}, {8, "1"}});
        h.forget();
        h.runCalculation();
        return h.messageTexts();
    };
    TestHost h;
    Form1& f = *h.form;
    EXPECT_EQ(vagran(h), std::vector<std::string>{"Gränslast fungerar inte med punktmoment"});
    EXPECT_EQ(f.resgiltig, 0);
    EXPECT_FALSE(f.flytl.checked());
    // An English window says it in English.
    TestHost e(false);
    e.writeFile("c:\\dudidor\\veltrum\\lang.txt", {"e"});
    e.start();
    EXPECT_EQ(vagran(e), std::vector<std::string>{"Ultimate strength cannot be combined with concentrated moment."});
    // Without it the run calculates, the moment in the envelopes.
    h.forget();
    h.runCalculation();
    EXPECT_TRUE(h.messageTexts().empty());
    EXPECT_EQ(f.resgiltig, -1);
}

}  // namespace
