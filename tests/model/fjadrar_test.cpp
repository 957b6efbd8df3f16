/*
 * Tests of the spring command "sprin" and the settlement command "stdfrsk". Each answer names a
 * support or a range and a value in mm (mm/kN for springs), which is stored in m in a field of
 * stodpost. A value at an end support adds a hidden span beyond it, so the user's end support
 * becomes an interior element. The user's support numbers and plain positions still count from
 * their own support 0. A refused answer leaves the model equal to a snapshot.
 */
#include <gtest/gtest.h>

#include "support/modell.h"

using Xs = std::vector<double>;

namespace {

// Gives one value per element support, hidden ones included; field 1 holds the springs and field 2
// the settlements.
Xs field(const Form1& f, int falt) {
    Xs v;
    for (int k = 0; k <= f.antfack; ++k) v.push_back(f.stodpost(falt, k));
    return v;
}

}  // namespace

TEST(Springs, EndSupportsBecomeInteriorBehindAHiddenSpan) {
    struct Case {
        std::string answer;
        Xs xs;
        Xs springs;
        int vkons, hkons;
        double vkonsl, hkonsl;
        // ledrakn matches the number of hidden spans in each case: 0, 1 or 2.
        double ledrakn;
    } cases[] = {
        {"0 2", {0, 5, 10, 15}, {0, .002, 0, 0}, -1, 0, 5, 0, 1},
        {"1 2", {0, 5, 10}, {0, .002, 0}, 0, 0, 0, 0, 0},
        {"2 2", {0, 5, 10, 15}, {0, 0, .002, 0}, 0, -1, 0, 10, 1},
        {"0-1 3", {0, 5, 10, 15}, {0, .003, .003, 0}, -1, 0, 5, 0, 1},
        {"2", {0, 5, 10, 15, 20}, {0, .002, .002, .002, 0}, -1, -1, 5, 15, 2},
        {"1 0", {0, 5, 10}, {0, 0, 0}, 0, 0, 0, 0, 0},
    };
    // Worked case "0 2": 2 mm/kN becomes .002 at element 1, behind a hidden 5 m span on the left,
    // so the supports read 0, 5, 10, 15. The answer "2" alone springs all three supports and adds
    // spans at both ends.
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("5 5");
        Form1& f = *h.form;
        // vinsp starts at 1 so each case can show that adding a left hidden span clears it.
        f.vinsp = 1;
        h.answer({c.answer});
        h.choose("sprin");
        EXPECT_EQ(supports(f), c.xs) << c.answer;
        EXPECT_EQ(field(f, 1), c.springs) << c.answer;
        EXPECT_EQ(f.vkons, c.vkons) << c.answer;
        EXPECT_EQ(f.hkons, c.hkons) << c.answer;
        EXPECT_EQ(f.vkonsl, c.vkonsl) << c.answer;
        EXPECT_EQ(f.hkonsl, c.hkonsl) << c.answer;
        EXPECT_EQ(f.ledrakn, c.ledrakn) << c.answer;
        EXPECT_EQ(f.vinsp, c.vkons == -1 ? 0 : 1) << c.answer;
        EXPECT_EQ(f.totlangd, c.xs.back());
        EXPECT_TRUE(f.stodordning()) << c.answer;
        EXPECT_EQ(f.sistakom, "sprin");
    }
}

TEST(Springs, TheUserKeepsCountingTheSupportsAsBefore) {
    TestHost h;
    h.typeLine("5 5");
    Form1& f = *h.form;
    h.answer({"0 2"});
    h.choose("sprin");
    // Behind the hidden span from "0 2", user support 1 is element 2, so 4 mm/kN lands there as
    // .004.
    h.answer({"1 4"});
    h.choose("sprin");
    EXPECT_EQ(field(f, 1), (Xs{0, .002, .004, 0}));
    // A plain position is still measured from support 0.
    f.inltext(0) = "3";
    f.inltal(0) = 3;
    double x = 0;
    f.koordtolk(0, x);
    // The plain position 3, counted from user support 0, lies at 3 + 5 m of hidden span = 8.
    EXPECT_EQ(x, 8);
}

TEST(Springs, UnitRemindersAndDescriptionLines) {
    struct Case {
        std::string line, answer;
        int reminders;
        std::string text;
    } cases[] = {
        {"5 5", "1 0.005", 1, ""},
        {"5 5", "1 50", 1, ""},
        {"5 5", "1 5", 0, ""},
        {"5 5", "1 -1", 1, ""},
        {"12*3", "3 4", 0, " Stöd 3 f= 4mm/kN"},
        {"12*3", "2-4 1.5", 0, " Stöd 2 till 4 f= 1.5mm/kN"},
    };
    // The values 0.005, 50 and -1 mm/kN each bring one unit reminder, while 5 brings none. Only
    // the 12*3 beam gains a description line, and that line writes a range with "till".
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine(c.line);
        Form1& f = *h.form;
        h.forget();
        h.answer({c.answer});
        h.choose("sprin");
        EXPECT_EQ(h.dialogs.messages.size(), static_cast<size_t>(c.reminders)) << c.answer;
        EXPECT_EQ(f.antstodtext, c.text.empty() ? 0 : 1) << c.answer;
        EXPECT_EQ(f.stodtext(0), c.text) << c.answer;
    }
}

TEST(Springs, SupportsOutsideTheModelAreRefused) {
    // Supports 3 and -1 lie off two spans, 1-3 runs past the end and 2-1 runs backwards. All but
    // the empty answer bring one message.
    for (const char* svar : {"3 2", "-1 2", "1-3 2", "2-1 2", ""}) {
        TestHost h;
        h.typeLine("5 5");
        Form1& f = *h.form;
        const Snapshot before(f);
        h.forget();
        h.answer({svar});
        h.choose("sprin");
        EXPECT_TRUE(sameModel(before, f)) << svar;
        EXPECT_EQ(h.dialogs.messages.size(), *svar ? 1u : 0u) << svar;
    }
    // No room for a hidden span beyond 45 elements.
    TestHost h;
    // 44 spans plus the hidden left one make 45 elements. A spring at the right end would need one
    // more hidden span, so the whole answer is refused.
    h.typeLine("44*1");
    Form1& f = *h.form;
    h.answer({"0 2"});
    h.choose("sprin");
    EXPECT_EQ(f.antfack, 45);
    const Snapshot before(f);
    h.answer({"44 2"});
    h.choose("sprin");
    EXPECT_TRUE(sameModel(before, f));
}

TEST(Displacements, OneRangeOrAList) {
    struct Case {
        std::string answer;
        Xs xs;
        Xs settlements;
        int qflagga;
    } cases[] = {
        {"1 10", {0, 5, 10}, {0, .01, 0}, 0},
        {"1 10", {0, 5, 10}, {0, -.01, 0}, -1},
        {"0-1 -5", {0, 5, 10, 15}, {0, -.005, -.005, 0}, 0},
        {"0 10 0", {0, 5, 10, 15}, {0, 0, .01, 0}, 0},
        {"0 10 4", {0, 5, 10, 15, 20}, {0, 0, .01, .004, 0}, 0},
        {"3 10", {0, 5, 10}, {0, 0, 0}, 0},       // no support 3
        {"1 2 3 4", {0, 5, 10}, {0, 0, 0}, 0},    // more values than supports
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("5 5");
        Form1& f = *h.form;
        // With qflagga -1 the 10 mm settlement is stored as -.01.
        f.qflagga = c.qflagga;
        h.answer({c.answer});
        // "0 10 4" gives hidden spans at both ends (five supports), with 10 mm at element 2 and 4
        // mm at element 3. "3 10" and "1 2 3 4" change nothing.
        h.choose("stdfrsk");
        EXPECT_EQ(supports(f), c.xs) << c.answer;
        EXPECT_EQ(field(f, 2), c.settlements) << c.answer;
        EXPECT_EQ(f.antstodtext, 0);
    }
}

TEST(Displacements, ASettlementStaysWithItsSupportWhenAHiddenSpanIsAdded) {
    TestHost h;
    h.typeLine("5 5");
    Form1& f = *h.form;
    // The settlement at end support 2 adds a right hidden span. The spring at support 0 then adds
    // a left one, which shifts the settlement from element 2 to element 3.
    h.answer({"2 8"});
    h.choose("stdfrsk");
    h.answer({"0 3"});
    h.choose("sprin");
    EXPECT_EQ(field(f, 2), (Xs{0, 0, 0, .008, 0}));
    EXPECT_EQ(field(f, 1), (Xs{0, .003, 0, 0, 0}));
    EXPECT_EQ(f.sistakom, "sprin");
}
