/*
 * Tests the "ben" command, which reads a support or range of supports, a leg length and an
 * optional EI, then stores the length in stodpost row 0 and the rotational flexibility in row 3.
 * Each test types a three-span beam "4 5 6" (or a longer one), queues the answer, chooses the menu
 * item and checks the model, the description lines or that nothing changed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/modell.h"

// Flexibility is 0.333·L/EI, so "2 4 21000" gives 0.333·4/21000 at element 2 only; a lone "12"
// covers supports 0 to 3.
TEST(FrameLegs, LengthAndStiffnessGiveTheRotationalFlexibility) {
    struct Case {
        std::string answer;
        int first, last;       // elements that get the leg
        double length, flexibility;
    } cases[] = {
        {"2 4 21000", 2, 2, 4, 0.333 * 4 / 21000},
        {"1 -4 10000", 1, 1, -3, 0.0001},
        {"1-2 3 9000", 1, 2, 3, 0.333 * 3 / 9000},
        // Without EI the beam's own stiffness at the support: 1000 / steg
        // per point spacing, that is 1000 kNm2.
        {"2 4", 2, 2, 4, 0.333 * 4 / 1000},
        {"12", 0, 3, 12, 0.333 * 12 / 1000},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("4 5 6");
        Form1& f = *h.form;
        h.answer({c.answer});
        h.choose("ben");
        for (int k = 0; k <= 3; ++k) {
            const bool leg = k >= c.first && k <= c.last;
            // Supports outside first..last must keep zero in both rows.
            EXPECT_DOUBLE_EQ(f.stodpost(0, k), leg ? c.length : 0) << c.answer << " element " << k;
            EXPECT_DOUBLE_EQ(f.stodpost(3, k), leg ? c.flexibility : 0) << c.answer << " element " << k;
        }
        EXPECT_EQ(f.ramben, -1);
        // hramben becomes -1 only when the range reaches the right end support 3.
        EXPECT_EQ(f.hramben, c.last == 3 ? -1 : 0) << c.answer;
        EXPECT_EQ(f.sistakom, "ben");
    }
}

TEST(FrameLegs, ALegFreesAFixedEndAndLengthZeroRemovesIt) {
    TestHost h;
    h.typeLine("4 5 6");
    Form1& f = *h.form;
    f.vinsp = 1;
    f.hinsp = 1;
    f.stodbredd(0) = 0.1;
    f.stodbred1(1) = 0.1;
    h.forget();
    h.answer({"3"});
    h.choose("ben");  // every support
    EXPECT_EQ(f.vinsp, 0);
    EXPECT_EQ(f.hinsp, 0);
    EXPECT_EQ(f.stodbredd(0), 0.1);  // an end support on a leg keeps its stiff width
    EXPECT_EQ(f.stodbred1(1), 0);    // no springy width on a leg
    EXPECT_TRUE(h.dialogs.messages.empty());
    // Length 0 at support 0 clears the leg and its stiff width together.
    h.answer({"0 0"});
    h.choose("ben");
    EXPECT_EQ(f.stodpost(0, 0), 0);
    EXPECT_EQ(f.stodpost(3, 0), 0);
    EXPECT_EQ(f.stodbredd(0), 0);
    // A length above 10 m typed alone is taken after a reminder.
    h.answer({"12"});
    h.choose("ben");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Tänk på att längd är i meter!");
}

TEST(FrameLegs, DescriptionLinesOnABeamOfManySpans) {
    struct Case {
        std::string answer;
        std::vector<std::string> lines;
    } cases[] = {
        {"4 3.5", {" Stöd  4: L= 3.5"}},
        {"4 3.456 20000", {" Stöd  4", " L=  3.46EI= 20000"}},
        {"2-5 3", {" Stöd  2 till 5: L= 3"}},
        {"2-5 3 20000", {" Stöd  2 till 5", ": L= 3"}},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("11*3");
        Form1& f = *h.form;
        h.answer({c.answer});
        h.choose("ben");
        std::vector<std::string> lines;
        // A longer answer, one with EI or a range given with EI, is split over two description
        // lines.
        for (int k = 0; k < f.antstodtext; ++k) lines.push_back(f.stodtext(k));
        EXPECT_EQ(lines, c.lines) << c.answer;
    }
}

TEST(FrameLegs, ARefusedAnswerChangesNothing) {
    for (const char* svar : {"", "4 3", "0-4 3", "-1 3"}) {
        TestHost h;
        h.typeLine("4 5 6");
        Form1& f = *h.form;
        // "4 3" and "0-4 3" name a support beyond 0..3 or a range starting at 0, and must leave
        // the whole model as the snapshot holds it.
        const Snapshot before(f);
        h.answer({svar});
        h.choose("ben");
        EXPECT_TRUE(sameModel(before, f)) << svar;
    }
}
