// The line-load command in all its answer forms.
#include <gtest/gtest.h>

#include "support/modell.h"
#include "support/testhost.h"

namespace {

struct Post {
    double q1, q2, x1, x2;
};

class Trap : public ::testing::Test {
protected:
    // Two spans of 4 and 6 m typed as the user types them.
    void SetUp() override {
        host.typeSpans({4, 6});
        host.forget();
    }
    // "&Linjelaster" chosen, the line typed into its prompt.
    void skriv(const std::string& svar) {
        host.answer({svar});
        host.choose(f.trap);
    }
    // "Avlasta" › "&Linjelaster": the direct line loads removed.
    void avlasta() { host.choose(f.avtrap); }
    std::vector<Post> vanliga() const {
        std::vector<Post> v;
        for (int i = 0; i < f.ntrap; ++i) v.push_back({f.trapl(i).q1, f.trapl(i).q2, f.trapl(i).x1, f.trapl(i).x2});
        return v;
    }
    static void lika(const std::vector<Post>& fatt, const std::vector<Post>& vantat) {
        ASSERT_EQ(fatt.size(), vantat.size());
        for (size_t i = 0; i < fatt.size(); ++i) {
            EXPECT_DOUBLE_EQ(fatt[i].q1, vantat[i].q1) << i;
            EXPECT_DOUBLE_EQ(fatt[i].q2, vantat[i].q2) << i;
            EXPECT_DOUBLE_EQ(fatt[i].x1, vantat[i].x1) << i;
            EXPECT_DOUBLE_EQ(fatt[i].x2, vantat[i].x2) << i;
        }
    }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Trap, AnswerForms) {
    struct Fall {
        const char* svar;
        std::vector<Post> poster;
        const char* meddelande = nullptr;
    };
    const Fall fall[] = {
        {"10", {{10, 10, 0, 10}}},
        {"3 7", {{3, 7, 0, 10}}},
        {"4 1 3", {{4, 4, 1, 3}}},
        {"4 1+1 2-1", {{4, 4, 5, 9}}},  // support 1 plus 1 m to support 2 less 1 m
        {"4 2-1 1+1", {{4, 4, 5, 9}}},
        {"5 8 2 6", {{5, 8, 2, 6}}},
        {"5 8 6 2", {{8, 5, 2, 6}}},
        {"1 2 3 0 4 8", {{1, 2, 0, 4}, {2, 3, 4, 8}}},
        {"t 6 2 8", {{0, 6, 2, 5}, {6, 0, 5, 8}}},
        {"t 6", {{0, 6, 0, 5}, {6, 0, 5, 10}}},
        {"5 1 e", {{5, 5, 1, 10}}},  // "e" is the end, as in every position
        {"5 M e", {{5, 5, 5, 10}}},
        {"5 1 ä", {{5, 5, 1, 10}}},
        {"3 2 2", {}},
        // A position outside the beam ends the line: the pieces before it
        // stay, and the message names the position and the beam's length.
        {"5 5 2 30", {}, "Läget 30 ligger utanför balken, som är 10 m lång. Inget ändrades."},
        {"5 2 30", {}, "Läget 30 ligger utanför balken, som är 10 m lång. Inget ändrades."},
        {"5 1+7 2", {}, "Läget 1+7 ligger utanför balken, som är 10 m lång. Inget ändrades."},
        {"1 2 3 0 4 12", {{1, 2, 0, 4}}, "Läget 12 ligger utanför balken, som är 10 m lång. Lägena före det står kvar."},
        {"t 6 2 12", {}, "Läget 12 ligger utanför balken, som är 10 m lång. Inget ändrades."},
        {"p 6 -1", {}, "Läget -1 ligger utanför balken, som är 10 m lång. Inget ändrades."},
        {"1 2 0 L1", {},
         "Läget L1 är en led, ett stöd eller en normalkraft, som inte kan anges här: ange ett avstånd. Inget ändrades."},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar);
        avlasta();
        host.forget();
        skriv(c.svar);
        lika(vanliga(), c.poster);
        EXPECT_EQ(f.npara, 0);
        EXPECT_EQ(f.sistakom, "trap_Click");
        EXPECT_EQ(host.messageTexts(), c.meddelande ? std::vector<std::string>{c.meddelande} : std::vector<std::string>{});
    }
}

// Spans of 2 and 6 m, the first made a cantilever ("&Konsol vänster"): its
// 2 m stay as the hidden span before it, so the supports stand at 0, 4 and
// 10 m and the beam the user sees runs from the tip at 2 m to 10 m.
TEST_F(Trap, TheLineStartsAtTheFirstSupportOfACantileverBeam) {
    nyaSpannvidder(host, "2 6");
    host.choose(f.konsv);
    ASSERT_EQ(supports(f), (std::vector<double>{0, 4, 10}));
    host.forget();
    skriv("10");
    lika(vanliga(), {{10, 10, 2, 10}});
    // A plain position is measured from the tip: 2 + 2 and 2 + 6 m.
    avlasta();
    skriv("5 8 2 6");
    lika(vanliga(), {{5, 8, 4, 8}});
}

TEST_F(Trap, EqualEndsAddUp) {
    skriv("4 0 3");
    skriv("4 0 3");
    lika(vanliga(), {{8, 8, 0, 3}});
}

TEST_F(Trap, ParabolicLoadWithoutCalculation) {
    // One assembly for the parabola; a line load calculates as well.
    host.choose(f.auto_);
    int fore = f.forbnr;
    skriv("p 4 1 3");
    EXPECT_EQ(f.forbnr, fore + 1);
    EXPECT_EQ(f.npara, 1);
    EXPECT_DOUBLE_EQ(f.parabl(0).q, 4);
    EXPECT_DOUBLE_EQ(f.parabl(0).a1, 1);
    EXPECT_DOUBLE_EQ(f.parabl(0).a2, 3);
    EXPECT_EQ(f.ntrap, 0);
    fore = f.forbnr;
    skriv("1 0 2");
    EXPECT_GT(f.forbnr, fore + 1);
    // Without an end the parabola reaches the end of the beam; the
    // legend shows it at once.
    skriv("p 2 5");
    EXPECT_DOUBLE_EQ(f.parabl(1).a2, 10);
    EXPECT_EQ(f.lasttext(f.nlasttext - 4), " q parabel= ");
}

TEST_F(Trap, OpenTravellingPanelTakesTheLoadIntoItsGroup) {
    host.choose(f.åklast);  // the panel opens and stays open
    host.click(f.Option1);
    skriv("3 0 4");
    host.click(f.Option2);
    skriv("2 4 8");
    EXPECT_EQ(f.ntrap, 0);
    EXPECT_EQ(f.ntrapg1, -2);
    EXPECT_EQ(f.ntrapg2, -3);
    EXPECT_DOUBLE_EQ(f.trapl(-1).q1, 3);
    EXPECT_DOUBLE_EQ(f.trapl(-2).q1, 2);
}

TEST_F(Trap, RefusedAnswersStoreNothing) {
    skriv("");
    skriv("1 2 3 4 5");
    EXPECT_EQ(f.ntrap, 0);
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    // A line of pieces that the table cannot hold whole is refused whole.
    // The table holds 63 pieces: 62 lines of 1 kN/m from 0 to 0.01, 0.02 ...
    // 0.62 m take 62, and the next two pieces do not fit.
    for (int i = 1; i <= 62; ++i) skriv("1 0" + rt::Str(0.01 * i));
    ASSERT_EQ(f.ntrap, 62);
    host.forget();
    skriv("1 2 3 0 4 8");
    EXPECT_EQ(f.ntrap, 62);
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    skriv("1 2 0 4");
    EXPECT_EQ(f.ntrap, 63);
    skriv("7 0 9");
    EXPECT_EQ(f.ntrap, 63);
    EXPECT_DOUBLE_EQ(f.trapl(62).q1, 1);
    EXPECT_EQ(host.dialogs.messages.size(), 2u);
}

}  // namespace
