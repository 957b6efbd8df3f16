// Curvature and temperature loads, normal forces and the service-state
// option of the travelling load.
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

// One row of the curvature table: the value (1/R, or a temperature difference on concrete) and the
// two ends of its stretch in metres.
struct Krok {
    double v, x1, x2;
};

class Krokning : public ::testing::Test {
protected:
    // Every test starts from one 8 m span in 800 points, with the messages of building it cleared.
    void SetUp() override {
        balk(f, {8}, 800);
        host.forget();
    }
    // The answer is queued before the handler runs, because the handler reads it from the input
    // dialog; an empty string is a cancelled answer.
    void krok(const std::string& svar) {
        host.dialogs.inputs.push_back(svar);
        f.krok_Click();
    }
    void normal(const std::string& svar) {
        host.dialogs.inputs.push_back(svar);
        f.normalkr_Click();
    }
    // Reads the first nkrok rows of krokl, columns 0 to 2, in table order.
    std::vector<Krok> poster() const {
        std::vector<Krok> v;
        for (int r = 0; r < f.nkrok; ++r) v.push_back({f.krokl(r, 0), f.krokl(r, 1), f.krokl(r, 2)});
        return v;
    }
    // Compares the counts first, so the loop never reads past the shorter list; the index in each
    // failure names the record.
    static void lika(const std::vector<Krok>& fatt, const std::vector<Krok>& vantat) {
        ASSERT_EQ(fatt.size(), vantat.size());
        for (size_t i = 0; i < fatt.size(); ++i) {
            EXPECT_DOUBLE_EQ(fatt[i].v, vantat[i].v) << i;
            EXPECT_DOUBLE_EQ(fatt[i].x1, vantat[i].x1) << i;
            EXPECT_DOUBLE_EQ(fatt[i].x2, vantat[i].x2) << i;
        }
    }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Krokning, AnswerFormsOnASteelBeamOf8m) {
    struct Fall {
        const char* svar;
        std::vector<Krok> poster;
        const char* meddelande = nullptr;
    };
    // The radius must be at least 1.5 x 8 = 12 m: 1/R up to 0.08333.
    const Fall fall[] = {
        {"0.05", {{0.05, 0, 8}}},
        {"0.05 0 0", {{0.05, 0, 8}}},
        {"0,05 2 6", {{0.05, 2, 6}}},
        {"-0.05 6 2", {{-0.05, 2, 6}}},  // the ends are put in order
        {"0.05 2", {{0.05, 0, 2}}},
        {"0.05 0+1 e", {{0.05, 1, 8}}},  // support 0 plus 1 m to the end
        {"0.0833", {{0.0833, 0, 8}}},    // R = 12.005 m
        {"0.1", {}, "För liten krökningsradie"},
        {"-0.0834", {}, "För liten krökningsradie"},  // R = 11.99 m
        {"0", {}},
        {"", {}},
        // A position off the beam names itself and the beam's length.
        {"0.05 2 L1", {},
         "Läget L1 är en led, ett stöd eller en normalkraft, som inte kan anges här: ange ett avstånd. Inget ändrades."},
        {"0.05 -1 2", {}, "Läget -1 ligger utanför balken, som är 8 m lång. Inget ändrades."},
        {"0.05 2 9", {}, "Läget 9 ligger utanför balken, som är 8 m lång. Inget ändrades."},
        // A value that is no number: "0.05+1" was read as 0.05, a word as no
        // load, without a word.
        {"0.05+1 2 6", {}, "Fel i in: \"0.05+1\" är inget tal."},
        {"x 2 6", {}, "Fel i in: \"x\" är inget tal."},
        {"0.05 2 x", {}, "Fel i in: \"x\" är inget tal."},
    };
    // nkrok is reset for each case, so every answer starts from an empty table; even a refused or
    // empty answer must set sistakom to "krok" and mark the results stale.
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar);
        f.nkrok = 0;
        host.forget();
        krok(c.svar);
        lika(poster(), c.poster);
        ASSERT_EQ(host.dialogs.messages.size(), c.meddelande ? 1u : 0u);
        if (c.meddelande) {
            EXPECT_EQ(host.dialogs.messages[0].text, c.meddelande);
        }
        EXPECT_EQ(f.sistakom, "krok");
        EXPECT_EQ(f.resgiltig, 0);
    }
    // On the default steel beam the prompt asks for a curvature (message 96).
    EXPECT_EQ(host.dialogs.prompts.back(), f.medd(96));
}

TEST_F(Krokning, AConcreteBeamTakesATemperatureDifference) {
    // With btgval set the beam counts as concrete: 0.1, refused on steel, is accepted, 20 over 0
    // to 4 m is taken as a temperature difference, and the prompt is message 97.
    f.btgval = -1;
    krok("0.1");
    krok("20 0 4");
    lika(poster(), {{0.1, 0, 8}, {20, 0, 4}});
    EXPECT_TRUE(host.dialogs.messages.empty());
    EXPECT_EQ(host.dialogs.prompts.back(), f.medd(97));
}

// A stretch lying wholly inside the new one is removed; one that only overlaps it, or holds it,
// stays. In the last case 0 to 4 m removes 0 to 1 and 2 to 3 but keeps 5 to 6.
TEST_F(Krokning, ANewStretchReplacesTheStretchesItCovers) {
    struct Fall {
        std::vector<const char*> svar;
        std::vector<Krok> poster;
    };
    const Fall fall[] = {
        {{"0.05 2 6", "0.02 2 6"}, {{0.02, 2, 6}}},
        {{"0.05 2 6", "0.02 0 8"}, {{0.02, 0, 8}}},
        {{"0.05 2 6", "0.02 3 4"}, {{0.05, 2, 6}, {0.02, 3, 4}}},
        {{"0.05 2 6", "0.02 4 8"}, {{0.05, 2, 6}, {0.02, 4, 8}}},
        {{"0.05 0 1", "0.04 5 6", "0.03 2 3", "0.02 0 4"}, {{0.04, 5, 6}, {0.02, 0, 4}}},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar.back());
        f.nkrok = 0;
        for (const char* s : c.svar) krok(s);
        lika(poster(), c.poster);
    }
}

// Ten stretches of 0.4 m start every 0.5 m from 0 to 4.5 m and fill the table. 7 to 7.5 m frees
// nothing and is refused with one message; 0 to 0.9 m covers the rows 0 to 0.4 and 0.5 to 0.9, so
// two go, one comes, and the count drops to 9.
TEST_F(Krokning, AFullTableRefusesUnlessTheNewStretchFreesRoom) {
    for (int i = 0; i < 10; ++i) krok("0.01 " + std::to_string(0.5 * i) + " " + std::to_string(0.5 * i + 0.4));
    ASSERT_EQ(f.nkrok, 10);
    host.forget();
    krok("0.02 7 7.5");
    EXPECT_EQ(f.nkrok, 10);
    EXPECT_DOUBLE_EQ(f.krokl(9, 0), 0.01);
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    krok("0.02 0 0.9");  // covers the first two
    EXPECT_EQ(f.nkrok, 9);
    lika({poster().back()}, {{0.02, 0, 0.9}});
}

// With one span, or a spring at support 1, one force is asked (message 238) and goes to normkr1.
// Otherwise two are asked (message 239): the first goes to normkr2 and the second to normkr1, and
// an answer of one value fills normkr2 only. Each accepted force sets nkaktiv and unchecks the
// second-order and eigenfrequency options.
TEST_F(Krokning, NormalForces) {
    struct Fall {
        std::vector<double> spann;
        double fjader;  // spring flexibility of support 1
        const char* svar;
        double normkr1, normkr2;
        int prompt;
    };
    const Fall fall[] = {
        {{8}, 0, "50", 50, 0, 238},
        {{4, 4}, 0.001, "50", 50, 0, 238},
        {{4, 4}, 0, "20 50", 50, 20, 239},
        {{3, 3, 3}, 0, "20 50", 50, 20, 239},
        {{3, 3, 3}, 0, "20", 0, 20, 239},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar);
        balk(f, c.spann, 600);
        f.stodpost(1, 1) = c.fjader;
        f.normkr1 = f.normkr2 = 0;
        f.euler.setChecked(true);
        f.egesväng.setChecked(true);
        normal(c.svar);
        EXPECT_DOUBLE_EQ(f.normkr1, c.normkr1);
        EXPECT_DOUBLE_EQ(f.normkr2, c.normkr2);
        EXPECT_EQ(f.nkaktiv, -1);
        EXPECT_FALSE(f.euler.checked());
        EXPECT_FALSE(f.egesväng.checked());
        EXPECT_EQ(host.dialogs.prompts.back(), f.medd(c.prompt));
        EXPECT_EQ(f.sistakom, "normalkr");
    }
}

// A force that is no number is refused and the forces stay: "20+5" was read
// as 20, a word as 0.
TEST_F(Krokning, NormalForcesThatAreNoNumberAreRefused) {
    struct Fall {
        std::vector<double> spann;
        const char* svar;
        const char* typat;
    };
    const Fall fall[] = {{{8}, "20+5", "20+5"}, {{8}, "x", "x"}, {{3, 3, 3}, "20 50x", "50x"}, {{3, 3, 3}, "x 50", "x"},
                         {{3, 3, 3}, "20 5+5", "5+5"}};
    // typat is the token the message must name; the forces and the second-order option stay as
    // they were before the answer.
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar);
        balk(f, c.spann, 600);
        f.normkr1 = 10;
        f.normkr2 = 0;
        f.euler.setChecked(true);
        host.forget();
        normal(c.svar);
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Fel i in: \"" + std::string(c.typat) + "\" är inget tal."});
        EXPECT_DOUBLE_EQ(f.normkr1, 10);
        EXPECT_DOUBLE_EQ(f.normkr2, 0);
        EXPECT_TRUE(f.euler.checked());
    }
}

// Answers add to the forces: 20 50 then 5 5 gives 55 and 25. Bringing both back to zero clears
// nkaktiv.
TEST_F(Krokning, NormalForcesAddUpAndCancelOut) {
    balk(f, {3, 3, 3}, 600);
    normal("20 50");
    normal("5 5");
    EXPECT_DOUBLE_EQ(f.normkr1, 55);
    EXPECT_DOUBLE_EQ(f.normkr2, 25);
    normal("-25 -55");
    EXPECT_DOUBLE_EQ(f.normkr1, 0);
    EXPECT_DOUBLE_EQ(f.normkr2, 0);
    EXPECT_EQ(f.nkaktiv, 0);
    // A cancelled answer leaves the forces and the options.
    normal("20 50");
    f.euler.setChecked(true);
    normal("");
    EXPECT_TRUE(f.euler.checked());
    EXPECT_DOUBLE_EQ(f.normkr1, 50);
}

// The command itself assembles at least once. Only with autokor set does a calculation follow,
// which assembles again; a refused or empty answer assembles nothing.
TEST_F(Krokning, BothCommandsPrepareDrawAndCalculate) {
    for (const int autokor : {0, -1}) {
        SCOPED_TRACE(autokor);
        f.autokor = autokor;
        // One assembly by the command, more by the calculation.
        int forb = f.forbnr;
        krok("0.05");
        EXPECT_EQ(f.forbnr > forb + 1, autokor != 0);
        EXPECT_GE(f.forbnr, forb + 1);
        forb = f.forbnr;
        normal("10");
        EXPECT_EQ(f.forbnr > forb + 1, autokor != 0);
        EXPECT_GE(f.forbnr, forb + 1);
        forb = f.forbnr;
        krok("0.5");  // refused
        krok("");
        normal("");
        EXPECT_EQ(f.forbnr, forb);
    }
}

// Each click flips the option and marks the results stale.
TEST_F(Krokning, ServiceStateOptionToggles) {
    const bool fore = f.nedrör.checked();
    f.resgiltig = -1;
    f.nedrör_Click();
    EXPECT_NE(f.nedrör.checked(), fore);
    EXPECT_EQ(f.resgiltig, 0);
    f.nedrör_Click();
    EXPECT_EQ(f.nedrör.checked(), fore);
}

// Each undo takes back one command, the newest first: first the normal forces, then the curvature.
TEST_F(Krokning, UndoGivesBackTheLoadsAsTheyWereBefore) {
    balk(f, {3, 3, 3}, 600);
    krok("0.05 1 2");
    normal("20 50");
    f.ångra_Click();
    EXPECT_DOUBLE_EQ(f.normkr1, 0);
    EXPECT_EQ(f.nkrok, 1);
    f.ångra_Click();
    EXPECT_EQ(f.nkrok, 0);
}

}  // namespace
