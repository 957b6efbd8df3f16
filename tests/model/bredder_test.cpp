#include <gtest/gtest.h>

#include "modeltest.h"

using Xs = std::vector<double>;

namespace {

Xs widths(const vb::BArray<double, 0, 62>& a, int n) {
    Xs v;
    for (int k = 0; k <= n; ++k) v.push_back(a(k));
    return v;
}

}  // namespace

TEST(SupportWidths, LimitedToATenthOfTheSpan) {
    struct Case {
        void (Form1::*command)();
        std::string answer;
        void (*setup)(Form1&);
        Xs stiff, springy;
        std::vector<std::string> messages;
        bool refused = false;
    } cases[] = {
        {&Form1::uppstyv_Click, "1 500", nullptr, {0, 0, 0}, {0, .1, 0}, {"Too wide support. Max L/10."}},
        {&Form1::uppstyv_Click, "1 400", nullptr, {0, .2, 0}, {0, 0, 0}, {}},
        {&Form1::uppstyv_Click, "300", nullptr, {0, .15, 0}, {0, 0, 0}, {}},
        {&Form1::uppstyv_Click, "300", [](Form1& f) { f.platsnitt = -1; }, {.15, .15, .15}, {0, 0, 0}, {}},
        {&Form1::uppstyv_Click, "300", [](Form1& f) { f.stodpost(0, 2) = 3; }, {0, .15, .15}, {0, 0, 0}, {}},
        {&Form1::uppstyv_Click, "0 300", nullptr, {.15, 0, 0}, {0, .1, 0}, {}},
        {&Form1::uppstyv_Click, "1 10", nullptr, {0, .005, 0}, {0, 0, 0}, {"Tänk på att höjd och bredd är i mm!"}},
        {&Form1::uppfjä_Click, "0-2 100", nullptr, {0, 0, 0}, {0, .05, 0}, {}},
        {&Form1::uppfjä_Click, "0-2 100", [](Form1& f) { f.travald = -1; }, {0, 0, 0}, {.05, .05, .05}, {}},
        {&Form1::uppfjä_Click, "0", nullptr, {0, 0, 0}, {0, 0, 0}, {}},
        {&Form1::uppfjä_Click, "1 150", [](Form1& f) { f.stodpost(3, 1) = 1e-4; }, {0, 0, 0}, {0, 0, 0}, {}},
        {&Form1::uppfjä_Click, "1 10", nullptr, {0, 0, 0}, {0, .1, 0},
         {"Tänk på att höjd och bredd är i mm!", "Min bredd=  33.3333333333333"}, true},
    };
    for (const Case& c : cases) {
        TestHost h;
        spans(h, "4 6");
        Form1& f = *h.form;
        f.stodbred1(1) = 0.1;
        if (c.setup) c.setup(f);
        h.dialogs.messages.clear();
        const size_t copies = h.undoCopies();
        answer(h, {c.answer}, [&](Form1& g) { (g.*c.command)(); });
        EXPECT_EQ(widths(f.stodbredd, 2), c.stiff) << c.answer;
        EXPECT_EQ(widths(f.stodbred1, 2), c.springy) << c.answer;
        std::vector<std::string> messages;
        for (const auto& m : h.dialogs.messages) messages.push_back(m.text);
        EXPECT_EQ(messages, c.messages) << c.answer;
        EXPECT_EQ(h.undoCopies(), copies);  // no undo copy
        // A refused width leaves the menus as they were.
        EXPECT_EQ(f.tot.checked(), !c.refused) << c.answer;
    }
}

TEST(SupportWidths, TheSmallestSpringyWidthFollowsTheLengthOfTheModel) {
    TestHost h;
    spans(h, "12 12 12");
    Form1& f = *h.form;
    h.dialogs.messages.clear();
    answer(h, {"1 50"}, [](Form1& g) { g.uppfjä_Click(); });
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Min bredd=  120");
    EXPECT_EQ(f.stodbred1(1), 0);
    answer(h, {"1 120"}, [](Form1& g) { g.uppfjä_Click(); });
    EXPECT_EQ(f.stodbred1(1), 0.06);
    EXPECT_EQ(f.sistakom, "uppbred1");
}

TEST(SupportWidths, TheFreeEndOfALeftCantileverGetsNoSpringyWidth) {
    TestHost h;
    spans(h, "4 6");
    Form1& f = *h.form;
    f.konsv_Click();  // elements 0, 8, 14
    f.forstapkt = 4 / f.steg;
    h.dialogs.messages.clear();
    answer(h, {"0-1 100"}, [](Form1& g) { g.uppfjä_Click(); });
    EXPECT_EQ(widths(f.stodbred1, 2), (Xs{0, .05, 0}));
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(SupportWidths, ARefusedAnswerChangesNothing) {
    for (const char* svar : {"", "3 100", "-1 100", "1 -100"}) {
        for (auto command : {&Form1::uppstyv_Click, &Form1::uppfjä_Click}) {
            TestHost h;
            spans(h, "4 6");
            Form1& f = *h.form;
            const Snapshot before(f);
            answer(h, {svar}, [&](Form1& g) { (g.*command)(); });
            EXPECT_TRUE(sameModel(before, f)) << svar;
        }
    }
}
