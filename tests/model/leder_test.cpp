/*
 * Tests the hinge commands of the beam model through a TestHost: each case types a beam of spans,
 * queues an answer, chooses a menu item, then reads the hinge positions, both hinge counters, the
 * last command and any dialog message. New hinges are expected in sorted order. A position off the
 * beam or on an occupied 0.01 m calculation point ends the list and keeps the hinges before it.
 * Hinges beyond the 16 table rows are refused.
 */
#include <gtest/gtest.h>

#include "support/modell.h"

using Xs = std::vector<double>;

namespace {

Xs hinges(const Form1& f) {
    Xs xs;
    // Positions come back in table order, row 0 of ledpost for the first antled hinges, so
    // comparing with a sorted list also checks the sorting.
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
        // A position off the beam ends the list; the hinges before it stay.
        {"3 -2", {3}, "Läget -2 ligger utanför balken, som är 10 m lång. Lägena före det står kvar."},
        {"3 12 4", {3}, "Läget 12 ligger utanför balken, som är 10 m lång. Lägena före det står kvar."},
        {"25", {}, "Läget 25 ligger utanför balken, som är 10 m lång. Inget ändrades."},
        // A second hinge on the calculation point of one (a point every
        // 0.01 m) would be a mechanism: refused, the hinges before it stay.
        {"3 3 4", {3}, "Där finns redan en led"},
        {"3 3.004 4", {3}, "Där finns redan en led"},
        {"3 3.01", {3, 3.01}, nullptr},
        // Hinges beyond the 16 rows of the table are refused.
        {"1 2 3 4 5 6 7 8 9 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5", {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8, 9}, "Inga fler leder"},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("5 5");
        Form1& f = *h.form;
        // Clearing the record here lets the checks below count only the messages of the hinge
        // command itself.
        h.forget();
        h.answer({c.answer});
        h.choose("leds");
        EXPECT_EQ(hinges(f), c.xs) << c.answer;
        // ledrakn and ledtal must both equal the number of hinges kept, refused input included.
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
    h.typeLine("5 5");
    Form1& f = *h.form;
    // Slots 20 to 30 are filled with 7 so that a read past the 21 given numbers would show as
    // extra hinges; the table limit still stops the count at 16.
    for (int i = 20; i <= 30; ++i) f.inltal(i) = 7;
    h.answer({"1 2 3 4 5 6 7 8 9 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 1.2 1.3 1.4"});
    h.choose("leds");
    EXPECT_EQ(f.antled, 16);
}

TEST(Hinges, TheLimitAndTheFrameLegs) {
    TestHost h;
    h.typeLine("5 5");
    Form1& f = *h.form;
    // With the counter set to 5, the first command still adds three hinges, leaving antled at 3.
    // The second command refuses a fourth with "Inga fler leder".
    f.ledrakn = 5;
    h.answer({"1 2 3"});
    h.choose("leds");  // tested before the prompt only
    EXPECT_EQ(f.antled, 3);
    h.forget();
    h.answer({"4"});
    h.choose("leds");
    EXPECT_EQ(f.antled, 3);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Inga fler leder");

    TestHost h2;
    h2.typeLine("6 6");
    Form1& g = *h2.form;
    ASSERT_DOUBLE_EQ(g.steg, 0.01);
    // Support 1 at 6 m gets a nonzero value in row 3, which makes its position refused. The first
    // refused hinge, 6.01, ends the list, so 5.98 is never read. 6.02, two points away, is
    // accepted afterwards.
    g.stodpost(3, 1) = 1e-4;
    h2.forget();
    h2.answer({"2 6.01 5.98"});
    h2.choose("leds");
    EXPECT_EQ(hinges(g), Xs{2});
    ASSERT_EQ(h2.dialogs.messages.size(), 1u);
    EXPECT_EQ(h2.dialogs.messages[0].text, "Får ej ligga över ramben");
    h2.answer({"6.02"});
    h2.choose("leds");
    EXPECT_EQ(hinges(g), (Xs{2, 6.02}));
}

// Each case starts from hinges 2, 4 and 6. Moving hinge 2 to 4.002 is accepted although it lands
// on the point of its own old position.
TEST(Hinges, RemovingAndMoving) {
    struct Case {
        const char* command;  // the menu item
        std::string answer;
        Xs xs;
        int ledrakn;
        const char* message;
    } cases[] = {
        {"ledbort", "2", {2, 6}, 2, nullptr},
        {"ledbort", "", {2, 4, 6}, 3, nullptr},
        {"ledbort", "0", {2, 4, 6}, 3, "Led nr finns ej"},
        {"ledbort", "4", {2, 4, 6}, 3, "Led nr finns ej"},
        {"ledallbort", "", {}, 0, nullptr},
        {"ledflytt", "2 4.5", {2, 4.5, 6}, 3, nullptr},
        {"ledflytt", "3 1+1", {2, 4, 6}, 3, nullptr},
        {"ledflytt", "", {2, 4, 6}, 3, nullptr},
        {"ledflytt", "2", {2, 4, 6}, 3, nullptr},
        {"ledflytt", "17 3", {2, 4, 6}, 3, "Led nr finns ej"},
        {"ledflytt", "2 6", {2, 4, 6}, 3, "Där finns redan en led"},
        {"ledflytt", "2 4.002", {2, 4.002, 6}, 3, nullptr},
        {"ledflytt", "2 S3", {2, 4, 6}, 3, "Läget S3 anger ett stöd som balken inte har. Inget ändrades."},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("5 5");
        Form1& f = *h.form;
        h.answer({"6 2 4"});
        h.choose("leds");
        h.forget();
        h.answer({c.answer});
        h.choose(c.command);
        EXPECT_EQ(hinges(f), c.xs) << c.answer;
        EXPECT_EQ(f.ledrakn, c.ledrakn) << c.answer;
        EXPECT_EQ(f.ledtal, c.ledrakn) << c.answer;
        if (c.message) {
            ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.answer;
            EXPECT_EQ(h.dialogs.messages[0].text, c.message);
        }
    }
}

// With a single hinge no hinge number is asked: the prompt shown last asks only for the
// coordinate.
TEST(Hinges, TheOnlyHingeIsMovedByItsPositionAlone) {
    TestHost h;
    h.typeLine("5 5");
    Form1& f = *h.form;
    h.answer({"2"});
    h.choose("leds");
    h.answer({"M"});
    h.choose("ledflytt");
    EXPECT_EQ(hinges(f), Xs{5});
    EXPECT_EQ(h.dialogs.prompts.back(), "koordinat ");
    EXPECT_EQ(f.sistakom, "ledflytt");
}
