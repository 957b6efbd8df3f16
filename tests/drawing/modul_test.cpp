// Module lines: the command that adds and removes them, and their picture.
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/ritning.h"
#include "support/testhost.h"

namespace {

using namespace ritprov;

class Modul : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {5, 5}, 1000);
        f.normnamn = "BKR";
    }
    void svara(const std::string& svar) {
        h.dialogs.inputs.push_back(svar);
        f.modul_Click();
    }
    std::vector<std::string> etiketter() const {
        std::vector<std::string> ut;
        for (int i = 0; i < f.antmod; ++i) ut.push_back(f.modtext(i));
        return ut;
    }
    TestHost h;
    Form1& f = *h.form;
};

TEST_F(Modul, AddedLineIsDrawnWithBubbleAxisAndDistance) {
    svara("2.5 A");
    ASSERT_EQ(f.antmod, 1);
    EXPECT_EQ(f.modx(0), 2.5f);
    EXPECT_EQ(f.modtext(0), "A");
    EXPECT_EQ(f.sistakom, "modul_Click");
    EXPECT_EQ(h.dialogs.prompts.back(), f.medd(281));
    // The command ends with the redraw.
    const auto& c = h.window;
    const double xw = 24 + 600 * 0.25;
    const auto a = texter(c, "A");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_TRUE(a[0].bold);
    EXPECT_EQ(a[0].y1, 80);
    EXPECT_NEAR(a[0].x1, xw - 0.5 * 9 / 2, 1e-9);
    const auto ring = cirklar(c);
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].x1, xw);
    EXPECT_EQ(ring[0].y1, 84);
    EXPECT_EQ(ring[0].radius, 6);
    EXPECT_TRUE(linje(c, xw, 90, xw, 105));
    EXPECT_TRUE(linje(c, xw, 108, xw, 110));
    EXPECT_TRUE(linje(c, xw, 113, xw, 128));
    const auto d = texter(c, " 2.5");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].y1, 102 - 12);
}

TEST_F(Modul, LineCloseToASupportHasNoDistance) {
    svara("5.005 B");
    EXPECT_EQ(texter(h.window, " .01").size(), 0u);
    EXPECT_EQ(texter(h.window, " 0").size(), 0u);
    EXPECT_EQ(cirklar(h.window).size(), 1u);
}

TEST_F(Modul, NegativeAnswerRemovesByNumber) {
    svara("-1");
    EXPECT_EQ(f.antmod, 0);  // nothing to remove
    for (const char* s : {"1 A", "2 B", "3 C"}) svara(s);
    svara("-1");
    EXPECT_EQ(etiketter(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(f.modx(0), 2.0f);
    svara("-9");  // beyond the last: the last
    EXPECT_EQ(etiketter(), (std::vector<std::string>{"B"}));
    // A number with more after it removes nothing: "-1x" was line 1.
    h.forget();
    svara("-1x");
    EXPECT_EQ(etiketter(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Fel i in: \"-1x\" är inget tal."});
}

// A line beyond the beam's end is not drawn at the end: it is refused with
// the position and the beam's length (10 m).
TEST_F(Modul, ALineOutsideTheBeamIsRefused) {
    h.forget();
    svara("25 A");
    EXPECT_EQ(f.antmod, 0);
    EXPECT_EQ(h.messageTexts(),
              std::vector<std::string>{"Läget 25 ligger utanför balken, som är 10 m lång. Inget ändrades."});
}

TEST_F(Modul, EmptyAnswerAndFullTableChangeNothing) {
    svara("");
    EXPECT_EQ(f.antmod, 0);
    f.antmod = 65;
    svara("1 Z");
    EXPECT_EQ(f.antmod, 65);
}

TEST_F(Modul, DesignersShortcutResetsTheModel) {
    f.konstruktor = "plom";
    f.antmod = 2;
    f.modul_Click();
    EXPECT_EQ(f.antmod, 0);
    EXPECT_EQ(f.Text3.text(), "sst");
    EXPECT_TRUE(h.dialogs.prompts.empty());
}

}  // namespace
