#include <gtest/gtest.h>

#include "modeltest.h"

using Xs = std::vector<double>;

namespace {

Xs hinges(const Form1& f) {
    Xs xs;
    for (int k = 0; k < f.antled; ++k) xs.push_back(f.ledpost(0, k));
    return xs;
}

}  // namespace

TEST(Hinges, NewHingesAreSortedAndTheListEndsAtAZero) {
    struct Case {
        std::string answer;
        Xs xs;
        const char* message;
    } cases[] = {
        {"6 2 4", {2, 4, 6}, nullptr},
        {"2 0 4", {2}, nullptr},
        {"1-1 1+2", {4, 7}, nullptr},
        {"", {}, nullptr},
        {"3 -2", {3}, "Utanför balken"},
        // Hinges beyond the 16 rows of the table are refused.
        {"1 2 3 4 5 6 7 8 9 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5", {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8, 9}, "Inga fler leder"},
    };
    for (const Case& c : cases) {
        TestHost h;
        spans(h, "5 5");
        Form1& f = *h.form;
        h.forget();
        answer(h, {c.answer}, [](Form1& g) { g.leds_Click(); });
        EXPECT_EQ(hinges(f), c.xs) << c.answer;
        EXPECT_EQ(f.ledrakn, static_cast<double>(c.xs.size())) << c.answer;
        EXPECT_EQ(f.ledtal, static_cast<double>(c.xs.size())) << c.answer;
        EXPECT_EQ(f.sistakom, "leds");
        if (c.message) {
            ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.answer;
            EXPECT_EQ(h.dialogs.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(h.dialogs.messages.empty()) << c.answer;
        }
    }
}

TEST(Hinges, StaleTokensOfAnEarlierAnswerAreNotRead) {
    TestHost h;
    spans(h, "5 5");
    Form1& f = *h.form;
    for (int i = 20; i <= 30; ++i) f.inltal(i) = 7;
    answer(h, {"1 2 3 4 5 6 7 8 9 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 1.2 1.3 1.4"},
           [](Form1& g) { g.leds_Click(); });
    EXPECT_EQ(f.antled, 16);
}

TEST(Hinges, TheLimitAndTheFrameLegs) {
    TestHost h;
    spans(h, "5 5");
    Form1& f = *h.form;
    f.ledrakn = 5;
    answer(h, {"1 2 3"}, [](Form1& g) { g.leds_Click(); });  // tested before the prompt only
    EXPECT_EQ(f.antled, 3);
    h.forget();
    answer(h, {"4"}, [](Form1& g) { g.leds_Click(); });
    EXPECT_EQ(f.antled, 3);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Inga fler leder");

    TestHost h2;
    spans(h2, "6 6");
    Form1& g = *h2.form;
    ASSERT_DOUBLE_EQ(g.steg, 0.01);
    g.stodpost(3, 1) = 1e-4;
    h2.forget();
    answer(h2, {"2 6.01 5.98"}, [](Form1& k) { k.leds_Click(); });
    EXPECT_EQ(hinges(g), Xs{2});
    ASSERT_EQ(h2.dialogs.messages.size(), 1u);
    EXPECT_EQ(h2.dialogs.messages[0].text, "Får ej ligga över ramben");
    answer(h2, {"6.02"}, [](Form1& k) { k.leds_Click(); });
    EXPECT_EQ(hinges(g), (Xs{2, 6.02}));
}

TEST(Hinges, RemovingAndMoving) {
    struct Case {
        void (Form1::*command)();
        std::string answer;
        Xs xs;
        int ledrakn;
        const char* message;
    } cases[] = {
        {&Form1::ledbort_Click, "2", {2, 6}, 2, nullptr},
        {&Form1::ledbort_Click, "", {2, 4, 6}, 3, nullptr},
        {&Form1::ledbort_Click, "0", {2, 4, 6}, 3, "Led nr finns ej"},
        {&Form1::ledbort_Click, "4", {2, 4, 6}, 3, "Led nr finns ej"},
        {&Form1::ledallbort_Click, "", {}, 0, nullptr},
        {&Form1::ledflytt_Click, "2 4.5", {2, 4.5, 6}, 3, nullptr},
        {&Form1::ledflytt_Click, "3 1+1", {2, 4, 6}, 3, nullptr},
        {&Form1::ledflytt_Click, "", {2, 4, 6}, 3, nullptr},
        {&Form1::ledflytt_Click, "2", {2, 4, 6}, 3, nullptr},
        {&Form1::ledflytt_Click, "17 3", {2, 4, 6}, 3, "Led nr finns ej"},
    };
    for (const Case& c : cases) {
        TestHost h;
        spans(h, "5 5");
        Form1& f = *h.form;
        answer(h, {"6 2 4"}, [](Form1& g) { g.leds_Click(); });
        h.forget();
        answer(h, {c.answer}, [&](Form1& g) { (g.*c.command)(); });
        EXPECT_EQ(hinges(f), c.xs) << c.answer;
        EXPECT_EQ(f.ledrakn, c.ledrakn) << c.answer;
        EXPECT_EQ(f.ledtal, c.ledrakn) << c.answer;
        if (c.message) {
            ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.answer;
            EXPECT_EQ(h.dialogs.messages[0].text, c.message);
        }
    }
}

TEST(Hinges, TheOnlyHingeIsMovedByItsPositionAlone) {
    TestHost h;
    spans(h, "5 5");
    Form1& f = *h.form;
    answer(h, {"2"}, [](Form1& g) { g.leds_Click(); });
    answer(h, {"M"}, [](Form1& g) { g.ledflytt_Click(); });
    EXPECT_EQ(hinges(f), Xs{5});
    EXPECT_EQ(h.dialogs.prompts.back(), "koordinat ");
    EXPECT_EQ(f.sistakom, "ledflytt");
}
