// The prestressed slab element: spans marked with or without
// cellular-plastic bodies.
#include <gtest/gtest.h>

#include <vector>

#include "support/betong.h"

namespace {

class Plattbarlag : public ::testing::Test {
protected:
    void SetUp() override {
        betongbalk(host, {5, 5, 5}, 1000, 200);
        f.autokor = 0;
    }
    void svar(const std::string& s) {
        host.answer({s});
        host.choose(f.tbalk);
    }
    std::vector<int> markerade() const { return {f.plattfack(1), f.plattfack(2), f.plattfack(3)}; }
    std::vector<double> cell() const { return {f.cellfack(1), f.cellfack(2), f.cellfack(3)}; }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Plattbarlag, SpansMarkedWithAndWithoutCellularPlastic) {
    svar("1 2");
    EXPECT_EQ(markerade(), (std::vector<int>{-1, -1, 0}));
    EXPECT_EQ(f.cellplast, -1);
    EXPECT_EQ(cell(), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(f.sistakom, "tbalk_Click");

    svar("130 1 -3");
    EXPECT_EQ(cell(), (std::vector<double>{0.13, 0, 0.13}));
    EXPECT_EQ(f.cellplt, 0.13);
    EXPECT_EQ(markerade(), (std::vector<int>{-1, -1, 0}));

    svar("-2");
    EXPECT_EQ(markerade(), (std::vector<int>{-1, 0, 0}));
    EXPECT_EQ(f.cellfack(3), 0.13);
    EXPECT_EQ(f.cellplast, -1);

    svar("0");
    EXPECT_EQ(markerade(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(cell(), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(f.cellplt, 0);
    EXPECT_EQ(f.cellplast, 0);
}

TEST_F(Plattbarlag, SpansOutsideTheBeamAndWordsAreRefused) {
    svar("1 2");
    // A number with more after it ("1+1" was span 1) and a span number
    // that is not whole ("2.5" was span 2) too.
    for (const char* s : {"4", "1 -7", "x", "1+1", "1 2_3", "2.5", "-1 2"}) {
        host.forget();
        svar(s);
        EXPECT_EQ(host.messageTexts().size(), 1u) << s;
        EXPECT_EQ(markerade(), (std::vector<int>{-1, -1, 0})) << s;
    }
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Fack 2 finns inte i balken (1 till 3)."});
}

// A spring at the left end adds a hidden span in front: the spans keep the
// numbers the user sees, so span 1 is element span 2 and there is no span 4.
TEST_F(Plattbarlag, SpansAreNumberedAsSeenBehindAHiddenEndSpan) {
    host.answer({"0 2"});
    f.sprin_Click();
    ASSERT_EQ(f.vkons, -1);
    svar("130 1 3");
    EXPECT_EQ((std::vector<int>{f.plattfack(1), f.plattfack(2), f.plattfack(3), f.plattfack(4)}),
              (std::vector<int>{0, -1, 0, -1}));
    EXPECT_EQ(f.cellfack(2), 0.13);
    EXPECT_EQ(f.cellfack(1), 0);
    svar("-3");
    EXPECT_EQ(f.plattfack(4), 0);
    host.forget();
    svar("4");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Fack 4 finns inte i balken (1 till 3)."});
}

TEST_F(Plattbarlag, DemouldingStrengthRaisedFrom70To90) {
    f.Combo32.setText("70%");
    svar("1");
    EXPECT_EQ(f.Combo32.text(), "90%");
    f.Combo32.setText("80%");
    svar("2");
    EXPECT_EQ(f.Combo32.text(), "80%");
    // After a cancel the panel and the options stay as they were.
    f.Label10.setCaption("");
    f.armer.setVisible(true);
    svar("");
    EXPECT_EQ(f.Label10.caption(), "");
    EXPECT_TRUE(f.armer.visible());
}

// A span prepended to a prestressed beam moves every tendon station.
TEST(Spannforskjutning, APrependedSpanMovesTheTendon) {
    TestHost host;
    Form1& f = *host.form;
    betongbalk(host, {5, 5}, 300, 500);
    f.spannval = -1;
    for (int j = 0; j <= 9; ++j) f.linpos(j) = j;
    host.answer({"-3"});
    f.nyttstd_Click();
    for (int j = 0; j <= 9; ++j) EXPECT_DOUBLE_EQ(f.linpos(j), j + 3) << j;
}

}  // namespace

namespace {

// Twelve slab spans with the element on spans 2 and 12, with bodies of
// 130 mm; each command below unmarks every span, also beyond the tenth.
class Plattbarlagsnollning : public ::testing::Test {
protected:
    void SetUp() override {
        betongbalk(host, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1000, 200);
        f.autokor = 0;
        host.answer({"130 2 12"});
        host.choose(f.tbalk);
        ASSERT_EQ(f.plattfack(12), -1);
    }
    void utanElement() const {
        EXPECT_EQ(f.plattfack(2), 0);
        EXPECT_EQ(f.plattfack(12), 0);
        EXPECT_EQ(f.cellfack(12), 0);
    }
    TestHost host;
    Form1& f = *host.form;
};

// The model reset, which also forgets the grids' editing modes.
TEST_F(Plattbarlagsnollning, TheResetClearsEverySpan) {
    f.grid3rens = -1;
    f.linantandr = -1;
    host.choose(f.ny);
    utanElement();
    EXPECT_EQ(f.grid3rens, 0);
    EXPECT_EQ(f.linantandr, 0);
}

// Taking the sections away.
TEST_F(Plattbarlagsnollning, RemovingTheSectionsClearsEverySpan) {
    host.choose(f.styvbort);
    utanElement();
    EXPECT_EQ(f.cellplast, 0);
}

}  // namespace
