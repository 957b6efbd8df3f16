// The steel dialog: grades, strengths per plate thickness and the factor.
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

class Grades : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {6});
        host.forget();
    }
    // Confirms the dialog with a grade, safety class and tolerance choice.
    void bekrafta(const std::string& grad, const std::string& klass = "3", const std::string& snav = "ja") {
        f.Combo19.setText(grad);
        f.Combo18.setText(klass);
        f.Combo20.setText(snav);
        f.Command9_Click();
    }
    // Strengths in the order of the thickness classes up to 16, 35, 40,
    // 50, 63, 70, 80, 100 mm and above.
    std::vector<int> klasser() const {
        return {f.fyk1, f.fyk2, f.fyk3, f.fyk9, f.fyk4, f.fyk5, f.fyk6, f.fyk7, f.fyk8};
    }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Grades, StrengthsPerThicknessClass) {
    struct Fall {
        const char* grad;
        std::vector<int> fyk;
    };
    const Fall fall[] = {
        {"S275J", {275, 265, 265, 255, 255, 245, 245, 235, 230}},
        {"S355", {355, 345, 345, 335, 335, 325, 325, 315, 315}},
        {"SS1312", {220, 220, 230, 220, 220, 220, 220, 220, 210}},
        // Not made above 63 mm: those classes are not available.
        {"S420", {420, 400, 400, 390, 390, 0, 0, 0, 0}},
        {"S690", {690, 690, 690, 690, 670, 670, 670, 670, 660}},
        // A typed strength holds in every class.
        {"300", {300, 300, 300, 300, 300, 300, 300, 300, 300}},
    };
    for (const Fall& c : fall) {
        bekrafta("S235");
        bekrafta(c.grad);
        EXPECT_EQ(klasser(), c.fyk) << c.grad;
        EXPECT_EQ(f.Label33.caption(), rt::Val(c.grad) > 0 ? f.medd(212) : f.medd(211)) << c.grad;
    }
    EXPECT_FALSE(f.Frame3.visible());
}

TEST_F(Grades, PartialFactorAndHighStrengthFlags) {
    struct Fall {
        const char* grad;
        const char* klass;
        const char* snav;
        double gamma;
        double hogfast;
        int ejgrans;
    };
    const Fall fall[] = {
        {"S355J", "3", "nej", 1.32, 0, 0}, {"S355J", "3", "ja", 1.2, 0, 0}, {"S355J", "2", "nej", 1.21, 0, 0},
        {"S355J", "O", "nej", 1, 0, 0},    {"W500", "1", "ja", 1, 0, -1},   {"SS2614", "1", "ja", 1, 0, -1},
        {"S690", "1", "ja", 1, -1, -1},
    };
    for (const Fall& c : fall) {
        f.flytl.setChecked(true);
        bekrafta(c.grad, c.klass, c.snav);
        EXPECT_NEAR(f.gammafakt, c.gamma, 1e-12) << c.grad << c.klass << c.snav;
        EXPECT_EQ(f.hogfast, c.hogfast) << c.grad;
        EXPECT_EQ(f.ejgrans, c.ejgrans) << c.grad;
        EXPECT_EQ(f.flytl.checked(), c.ejgrans == 0) << c.grad;
    }
}

// A grade without a positive number is refused, and so is one whose number
// has more after it ("355abc" was a strength of 355 MPa); the previous one
// stays.
TEST_F(Grades, GradeWithoutANumberIsRefused) {
    bekrafta("S355J");
    const auto fore = klasser();
    const double gamma = f.gammafakt;
    f.Frame3.setVisible(true);
    for (const char* grad : {"s355", "stål", "-5", "0.4", "355abc", "355 MPa"}) {
        host.forget();
        bekrafta(grad);
        ASSERT_EQ(host.dialogs.messages.size(), 1u) << grad;
        EXPECT_EQ(host.dialogs.messages[0].text,
                  "\"" + std::string(grad) + "\": ange en stålkvalitet ur listan eller dess fyk i MPa!");
        EXPECT_EQ(klasser(), fore) << grad;
        EXPECT_EQ(f.gammafakt, gamma);
        EXPECT_EQ(f.Combo19.text(), "S355J");
        EXPECT_TRUE(f.Frame3.visible());
    }
    host.forget();
    bekrafta("S275J", "4");
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.fyk1, 355);
}

TEST_F(Grades, TheDesignTextMeansS275J) {
    f.Combo19.setText("");
    f.Combo18.setText("3");
    f.Command9_Click();
    EXPECT_EQ(f.Combo19.text(), "S275J");
    EXPECT_EQ(f.fyk1, 275);
}

TEST_F(Grades, OpeningTheDialogShowsTheSteelFamilies) {
    f.stålkval_Click();
    EXPECT_TRUE(f.Frame3.visible());
    EXPECT_DOUBLE_EQ(f.Frame3.top(), 30);
    EXPECT_TRUE(f.hea.visible());
    EXPECT_TRUE(f.tubes.visible());
    EXPECT_FALSE(f.traä.visible());
    EXPECT_TRUE(f.Check5.visible());
    EXPECT_EQ(f.stålkval.caption(), f.medd(211));
}

}  // namespace
