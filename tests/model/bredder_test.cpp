#include <gtest/gtest.h>

#include "support/modell.h"
#include "support/stalbalk.h"

using Xs = std::vector<double>;

namespace {

Xs widths(const rt::BArray<double, 0, 62>& a, int n) {
    Xs v;
    for (int k = 0; k <= n; ++k) v.push_back(a(k));
    return v;
}

}  // namespace

TEST(SupportWidths, LimitedToATenthOfTheSpan) {
    struct Case {
        const char* command;  // the menu item
        std::string answer;
        void (*setup)(Form1&);
        Xs stiff, springy;
        std::vector<std::string> messages;
        bool refused = false;
    } cases[] = {
        {"uppstyv", "1 500", nullptr, {0, 0, 0}, {0, .1, 0}, {"Too wide support. Max L/10."}},
        {"uppstyv", "1 400", nullptr, {0, .2, 0}, {0, 0, 0}, {}},
        {"uppstyv", "300", nullptr, {0, .15, 0}, {0, 0, 0}, {}},
        {"uppstyv", "300", [](Form1& f) { f.stodpost(0, 2) = 3; }, {0, .15, .15}, {0, 0, 0}, {}},
        {"uppstyv", "0 300", nullptr, {.15, 0, 0}, {0, .1, 0}, {}},
        {"uppstyv", "1 10", nullptr, {0, .005, 0}, {0, 0, 0}, {"Tänk på att höjd och bredd är i mm!"}},
        {"uppfjä", "0-2 100", nullptr, {0, 0, 0}, {0, .05, 0}, {}},
        {"uppfjä", "0-2 100", [](Form1& f) { f.travald = -1; }, {0, 0, 0}, {.05, .05, .05}, {}},
        {"uppfjä", "0", nullptr, {0, 0, 0}, {0, 0, 0}, {}},
        {"uppfjä", "1 150", [](Form1& f) { f.stodpost(3, 1) = 1e-4; }, {0, 0, 0}, {0, 0, 0}, {}},
        {"uppfjä", "1 10", nullptr, {0, 0, 0}, {0, .1, 0},
         {"Tänk på att höjd och bredd är i mm!", "Min bredd=  33.3333333333333"}, true},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("4 6");
        Form1& f = *h.form;
        f.stodbred1(1) = 0.1;
        if (c.setup) c.setup(f);
        h.forget();
        const size_t copies = h.undoCopies();
        h.answer({c.answer});
        h.choose(c.command);
        EXPECT_EQ(widths(f.stodbredd, 2), c.stiff) << c.answer;
        EXPECT_EQ(widths(f.stodbred1, 2), c.springy) << c.answer;
        std::vector<std::string> messages;
        for (const auto& m : h.dialogs.messages) messages.push_back(m.text);
        EXPECT_EQ(messages, c.messages) << c.answer;
        // The beam before the command is the newest undo copy, written before
        // the prompt, so also when the width is refused.
        EXPECT_EQ(h.undoCopies(), copies + 1) << c.answer;
        // A refused width leaves the menus as they were.
        EXPECT_EQ(f.tot.checked(), !c.refused) << c.answer;
    }
}

// A profiled sheet bears on every support, the end supports too, and its
// bearing may be wider than a tenth of its span: a stiff width for all
// supports sets the three supports of 4 + 6 m, untested. Half widths:
// 300 mm / 2000 = .15 m; 1000 mm / 2000 = .5 m, which the steel beam refuses
// at support 1 (.5 / 4 = .125 > .05, L/10).
TEST(SupportWidths, AProfiledSheetTakesStiffWidthsOnEverySupport) {
    for (const auto& [svar, halv] : {std::pair{"300", .15}, std::pair{"1000", .5}}) {
        TestHost h;
        h.typeLine("4 6");
        Form1& f = *h.form;
        h.answer({"0 10"});
        stalbalk::profilplat(h, "111M/1");
        h.forget();
        h.answer({svar});
        h.choose("uppstyv");
        EXPECT_EQ(widths(f.stodbredd, 2), (Xs{halv, halv, halv})) << svar;
        EXPECT_TRUE(h.dialogs.messages.empty()) << svar;
    }
}

TEST(SupportWidths, TheSmallestSpringyWidthFollowsTheLengthOfTheModel) {
    TestHost h;
    h.typeLine("12 12 12");
    Form1& f = *h.form;
    h.forget();
    h.answer({"1 50"});
    h.choose("uppfjä");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Min bredd=  120");
    EXPECT_EQ(f.stodbred1(1), 0);
    h.answer({"1 120"});
    h.choose("uppfjä");
    EXPECT_EQ(f.stodbred1(1), 0.06);
    EXPECT_EQ(f.sistakom, "uppbred1");
}

TEST(SupportWidths, TheFreeEndOfALeftCantileverGetsNoSpringyWidth) {
    TestHost h;
    h.typeLine("4 6");
    Form1& f = *h.form;
    f.konsv_Click();  // elements 0, 8, 14
    f.forstapkt = 4 / f.steg;
    h.forget();
    h.answer({"0-1 100"});
    h.choose("uppfjä");
    EXPECT_EQ(widths(f.stodbred1, 2), (Xs{0, .05, 0}));
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(SupportWidths, ARefusedAnswerChangesNothing) {
    for (const char* svar : {"", "3 100", "-1 100", "1 -100"}) {
        for (const char* command : {"uppstyv", "uppfjä"}) {
            TestHost h;
            h.typeLine("4 6");
            Form1& f = *h.form;
            const Snapshot before(f);
            h.answer({svar});
            h.choose(command);
            EXPECT_TRUE(sameModel(before, f)) << svar;
        }
    }
}
