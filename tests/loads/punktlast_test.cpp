// The point-load commands: lists and series of point loads, and moving them.
#include <gtest/gtest.h>

#include "support/punktlast.h"

namespace {

using Last = Punkt;

class Punktlast : public Punkttest {
protected:
    void plast(const std::string& svar) { svara(svar, f.plast); }
    void flytta(const std::string& svar) { svara(svar, f.plastflytt); }
    void satt(const std::vector<Last>& laster) {
        f.nplast = 0;
        for (const Last& l : laster) {
            f.plastl(f.nplast, 1) = l.v;
            f.plastl(f.nplast, 2) = l.x;
            ++f.nplast;
        }
    }
    std::vector<Last> rader(int forst, int sist) const { return punkter(f.plastl, 1, 2, forst, sist); }
    std::vector<Last> vanliga() const { return rader(0, f.nplast - 1); }
};

struct PointLoadCase {
    const char* svar;
    std::vector<Last> laster;
    bool vagrad = false;
};

TEST_F(Punktlast, ListsAndSeries) {
    const PointLoadCase fall[] = {
        {"10 2 4 6", {{10, 2}, {10, 4}, {10, 6}}},
        {"10 2 2.005", {{20, 2}}},
        {"10 1+1 M", {{20, 5}}},  // support 1 plus 1 m is the middle
        {"10 e", {{10, 10}}},
        {"10 2 ä", {{10, 2}, {10, 10}}},
        {"0,001 3", {{0.001, 3}}},        // a lateral support
        {"10", {}},
        {"10 2_8 2", {{10, 2}, {10, 4}, {10, 6}, {10, 8}}},
        {"10 2_ä 2", {{10, 2}, {10, 4}, {10, 6}, {10, 8}, {10, 10}}},
        {"10 8_2 -3", {{10, 8}, {10, 5}, {10, 2}}},  // down to its end as well
        {"10 1+1_2-1 2", {{10, 5}, {10, 7}, {10, 9}}},
        {"10 2_8 -2", {}},
        // A position the command cannot take ends the line: the loads
        // before it are stored, and a message says why.
        {"10 2 500", {{10, 2}}, true},
        {"10 2 10.001 4", {{10, 2}}, true},
        {"10 2 L1", {{10, 2}}, true},  // a hinge code lies past the end
        {"10 2 S1", {{10, 2}}, true},
        {"10 2 -1", {{10, 2}}, true},
        {"10 -1 2", {}, true},
        // A series whose end lies past the beam's stops at the beam's end.
        {"10 4_25 3", {{10, 4}, {10, 7}, {10, 10}}, true},
        {"10 25_4 3", {}, true},
        {"10 2_8 0", {}, true},
        {"10 2_8", {}, true},
        {"10 2_S2 1", {}, true},
        {"10 0_1 0.00001", {}, true},
    };
    for (const PointLoadCase& c : fall) {
        SCOPED_TRACE(c.svar);
        f.nplast = 0;
        host.forget();
        plast(c.svar);
        likaPunkter(vanliga(), c.laster);
        EXPECT_EQ(host.dialogs.messages.size(), c.vagrad ? 1u : 0u);
        EXPECT_EQ(f.sistakom, "plast_Click");
        EXPECT_EQ(f.resgiltig, 0);
    }
}

// "10 25" on the 10 m beam put 10 kN on the end support without a word.
// Now nothing is stored and the message names the position and the beam's
// length; loads typed before the position stay, and the message says so.
TEST_F(Punktlast, ALoadBeyondTheEndIsNotPutOnTheEndSupport) {
    plast("10 25");
    EXPECT_EQ(f.nplast, 0);
    EXPECT_EQ(host.messageTexts(),
              std::vector<std::string>{"Läget 25 ligger utanför balken, som är 10 m lång. Inget ändrades."});
    host.forget();
    plast("10 2 25 4");
    likaPunkter(vanliga(), {{10, 2}});
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Läget 25 ligger utanför balken, som är 10 m lång. "
                                                            "Lägena före det står kvar."});
    // The English program says the same.
    f.engelska = -1;
    host.forget();
    plast("5 10.5");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"The position 10.5 lies outside the beam, which is 10 m "
                                                            "long. Nothing was changed."});
    // A left cantilever of 2 m: positions are measured from its tip, and the
    // beam is 8 m long from there.
    f.vkonsl = 2;
    f.engelska = 0;
    host.forget();
    plast("5 9");
    EXPECT_EQ(host.messageTexts(),
              std::vector<std::string>{"Läget 9 ligger utanför balken, som är 8 m lång. Inget ändrades."});
}

TEST_F(Punktlast, PositionsAreMeasuredFromTheCantileverTip) {
    f.vkonsl = 2;
    plast("10 2 ä");
    likaPunkter(vanliga(), {{10, 4}, {10, 10}});
    f.nplast = 0;
    plast("5 0_4 2");
    likaPunkter(vanliga(), {{5, 2}, {5, 4}, {5, 6}});
    // The unloaded stretch before the tip is not on the beam.
    f.nplast = 0;
    plast("5 -1");
    EXPECT_EQ(f.nplast, 0);
}

TEST_F(Punktlast, TheSeriesReachesItsEndDespiteRounding) {
    // 0.1 added ten times is 0.9999999999999999: the allowance takes it.
    plast("1 0_1 0.1");
    ASSERT_EQ(f.nplast, 11);
    EXPECT_NEAR(f.plastl(10, 2), 1, 1e-12);
}

TEST_F(Punktlast, LaterLoadsAddWithinACentimetre) {
    plast("10 2 4 6");
    plast("5 4.005");
    likaPunkter(vanliga(), {{10, 2}, {15, 4}, {10, 6}});
    // Between two rows 0.015 m apart: the list adds to both, the series to
    // the first only.
    satt({{1, 4}, {1, 4.015}});
    plast("2 4.008");
    likaPunkter(vanliga(), {{3, 4}, {3, 4.015}});
    plast("2 4.008_4.008 1");
    likaPunkter(vanliga(), {{5, 4}, {3, 4.015}});
}

TEST_F(Punktlast, OpenTravellingPanelTakesTheLoadsIntoItsGroup) {
    f.Frame1.setVisible(true);
    f.Option2.setValue(true);
    plast("7 3 5");
    f.Option1.setValue(true);
    plast("4 1");
    EXPECT_EQ(f.nplast, 0);
    EXPECT_EQ(f.nplastg1, -2);
    EXPECT_EQ(f.nplastg2, -4);
    likaPunkter(rader(-3, -1), {{7, 5}, {7, 3}, {4, 1}});
}

TEST_F(Punktlast, EndsWithACalculationOrARedraw) {
    struct Slut {
        int autokor, akande;
        bool korning;
    };
    for (const Slut s : {Slut{0, 0, false}, Slut{-1, 0, true}, Slut{-1, -1, false}, Slut{0, -1, false}}) {
        SCOPED_TRACE(s.autokor * 10 + s.akande);
        f.autokor = s.autokor;
        f.akande = s.akande;
        const int forb = f.forbnr;
        f.ritkant2 = 0;  // set again by every redraw
        plast("10 2");
        // The command itself does not prepare the loads; the calculation does.
        EXPECT_EQ(f.forbnr > forb, s.korning);
        EXPECT_NE(f.ritkant2, 0);
    }
    // A refused line neither calculates nor redraws.
    f.autokor = -1;
    f.akande = 0;
    const int forb = f.forbnr;
    f.ritkant2 = 0;
    plast("10 L1");
    EXPECT_EQ(f.forbnr, forb);
    EXPECT_EQ(f.ritkant2, 0);
}

TEST_F(Punktlast, CancelAndFullTableLeaveTheLoadsAsTheyWere) {
    plast("");
    EXPECT_EQ(f.nplast, 0);
    for (int i = 0; i < 130; ++i) ASSERT_TRUE(f.lagrplast(Lastblock::vanlig, 1, 0.05 * i, false));
    plast("3 0 9 9.5");  // two new rows for one free
    EXPECT_EQ(f.nplast, 130);
    EXPECT_DOUBLE_EQ(f.plastl(0, 1), 1);
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    plast("3 9");
    EXPECT_EQ(f.nplast, 131);
    EXPECT_DOUBLE_EQ(f.plastl(130, 2), 9);
}

TEST_F(Punktlast, Moving) {
    struct Flytt {
        std::vector<Last> fore;
        const char* svar;
        std::vector<Last> efter;
        bool vagrad = false;
    };
    const Flytt fall[] = {
        // The only load goes to the position typed.
        {{{10, 2}}, "7", {{10, 7}}},
        {{{10, 2}}, "1+1", {{10, 5}}},
        // Several loads: one number moves them all by that distance.
        {{{10, 2}, {5, 3}}, "7", {{10, 9}, {5, 10}}},
        {{{10, 2}, {5, 3}}, "-2", {{10, 0}, {5, 1}}},
        // From a position to another, where it joins the loads within 0.01 m.
        {{{20, 5}, {10, 3}}, "5 3", {{0, 5}, {30, 3}}},
        {{{20, 5}, {10, 3}, {1, 3.009}}, "5 3", {{0, 5}, {30, 3}, {21, 3.009}}},
        {{{20, 5}, {10, 3}}, "5 5.005", {{20, 5.005}, {10, 3}}},  // not onto itself
        {{{20, 5}, {10, 3}}, "5 8", {{20, 8}, {10, 3}}},
        {{{20, 5}, {10, 3}}, "5.001 8", {{20, 5}, {10, 3}}},  // only an exact position moves
        {{{20, 5}, {30, 5}}, "5 8", {{20, 8}, {30, 5}}},        // the first of equal positions
        // Nothing leaves the beam.
        {{{10, 2}}, "L1", {{10, 2}}, true},
        {{{10, 2}, {5, 3}}, "8", {{10, 2}, {5, 3}}, true},
        {{{10, 2}, {5, 3}}, "-3", {{10, 2}, {5, 3}}, true},
        {{{10, 2}, {5, 3}}, "2 S2", {{10, 2}, {5, 3}}, true},
        {{{10, 2}, {5, 3}}, "", {{10, 2}, {5, 3}}},
        // A distance or a position that is no number: a word was read as 0
        // (the load at 0 m), "1+1" as a distance of 1 m.
        {{{10, 0}, {5, 3}}, "1+1", {{10, 0}, {5, 3}}, true},
        {{{10, 0}, {5, 3}}, "x 3", {{10, 0}, {5, 3}}, true},
        {{{10, 0}, {5, 3}}, "9+1 3", {{10, 0}, {5, 3}}, true},
    };
    for (const Flytt& c : fall) {
        SCOPED_TRACE(c.svar);
        satt(c.fore);
        host.forget();
        flytta(c.svar);
        likaPunkter(vanliga(), c.efter);
        EXPECT_EQ(host.dialogs.messages.size(), c.vagrad ? 1u : 0u);
        EXPECT_EQ(f.sistakom, "plastflytt");
    }
}

TEST_F(Punktlast, MovingAndTheTravellingGroups) {
    // The only load of group 1 moves to the position typed.
    f.lagrplast(Lastblock::grupp1, 8, 2, false);
    flytta("6");
    likaPunkter(rader(-1, -1), {{8, 6}});
    // With an ordinary load as well, a distance moves the ordinary loads only.
    f.lagrplast(Lastblock::vanlig, 3, 1, false);
    flytta("2");
    likaPunkter(rader(-1, 0), {{8, 6}, {3, 3}});
    // Group 1 and the ordinary loads take a moved load; group 2 does not.
    f.lagrplast(Lastblock::grupp2, 4, 6, false);
    flytta("3 6");
    likaPunkter(rader(-2, 0), {{4, 6}, {11, 6}, {0, 3}});
}

TEST_F(Punktlast, ASpaceOnTheInputLineRepeatsTheCommand) {
    plast("10 2");
    host.dialogs.inputs.push_back("5 3");
    host.typeLine(" ", false);
    likaPunkter(vanliga(), {{10, 2}, {5, 3}});
    flytta("3 6");
    host.dialogs.inputs.push_back("6 7");
    host.typeLine(" ", false);
    likaPunkter(vanliga(), {{10, 2}, {5, 7}});
}

TEST_F(Punktlast, UndoGivesBackTheLoadsAsTheyWereBefore) {
    plast("10 2 4");
    flytta("2 4");
    likaPunkter(vanliga(), {{0, 2}, {20, 4}});
    f.ångra_Click();
    likaPunkter(vanliga(), {{10, 2}, {10, 4}});
    f.ångra_Click();
    EXPECT_EQ(f.nplast, 0);
}

}  // namespace
