// The value queries of the "&Data" menu, asked as a user asks them: the
// lines against the beam tables, the positions kept and asked again after
// the next calculation, a position outside the beam, and the full list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/gridrad.h"
#include "support/rader.h"
#include "support/testhost.h"

namespace {

struct Fragor : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    // Spans under 10 kN/m, calculated without a section: EI 1000 kNm2.
    void balk(std::initializer_list<double> spann) {
        runHintsSeen(f);
        h.typeSpans(spann);
        h.answer({"10"});
        h.choose("trap");
        h.runCalculation();
        h.forget();
    }
    void fraga(ui::MenuItem& item, const std::string& svar) {
        h.answer({svar});
        h.choose(item);
    }
    // The lines of the query list that are not blank.
    std::vector<std::string> rader() const {
        std::vector<std::string> r;
        for (int i = 0; i < f.antdata && i <= f.datarader.hi; ++i)
            if (!f.datarader(i).empty()) r.push_back(f.datarader(i));
        return r;
    }
};

}  // namespace

// Two spans of 6 m under q = 10 kN/m: R_A = 3qL/8 = 22.5 kN, so
// M(2) = 22.5 * 2 - 10 * 2^2 / 2 = 25 kNm; over the middle support
// M = -qL^2/8 = -45 kNm.
TEST_F(Fragor, MomentsOfTwoSpansAndTheirRepetitionAfterTheNextRun) {
    balk({6, 6});
    fraga(f.datamoment, "2");
    EXPECT_EQ(rader(), Rader{" M(2)=25  "});
    fraga(f.datamoment, "2 6");
    EXPECT_EQ(rader(), (Rader{" M(2)=25  ", " M(6)=-45  "}));
    EXPECT_EQ(f.datflagg(2), 3);
    EXPECT_EQ(f.sistakom, "datamoment");
    // The list is shown in the text block of the window.
    const std::vector<std::string> t = h.window.texts();
    EXPECT_NE(std::find(t.begin(), t.end(), " M(6)=-45  "), t.end());
    // A second load of 10 kN/m doubles every moment; the kept positions come
    // back in the order asked, and nothing is asked.
    h.answer({"10"});
    h.choose("trap");
    h.runCalculation();
    EXPECT_TRUE(h.promptTexts().empty() || h.promptTexts().back() != "x:");
    EXPECT_EQ(rader(), (Rader{" M(2)=50  ", " M(2)=50  ", " M(6)=-90  "}));
}

// The kept positions are asked again after every calculation, and the list
// holds the answers of the last one only: after thirty calculations of the
// same two spans M(2) = 25 kNm and M(6) = -qL^2/8 = -45 kNm are still shown,
// once each.
TEST_F(Fragor, TheKeptPositionsAreShownAfterEveryCalculation) {
    balk({6, 6});
    fraga(f.datamoment, "2 6");
    for (int k = 0; k < 30; ++k) h.runCalculation();
    EXPECT_EQ(rader(), (Rader{" M(2)=25  ", " M(6)=-45  "}));
    EXPECT_EQ(f.antdata, 2);
    const std::vector<std::string> t = h.window.texts();
    EXPECT_EQ(std::count(t.begin(), t.end(), " M(6)=-45  "), 1);
}

TEST_F(Fragor, APositionOutsideTheBeamEndsTheQueryAfterThoseBeforeIt) {
    balk({6, 6});
    fraga(f.datamoment, "2 99");
    EXPECT_EQ(h.messageTexts(), Rader{"Läget 99 ligger utanför balken, som är 12 m lång. Lägena före det står kvar."});
    EXPECT_TRUE(rader().empty());
    EXPECT_EQ(f.datflagg(2), 1);
    EXPECT_EQ(f.datxmom(0), 2);
    h.runCalculation();
    EXPECT_EQ(rader(), Rader{" M(2)=25  "});
    // A cancelled question does nothing.
    h.forget();
    fraga(f.datamoment, "");
    EXPECT_EQ(f.datflagg(2), 1);
    EXPECT_EQ(rader(), Rader{" M(2)=25  "});
    EXPECT_TRUE(h.messageTexts().empty());
}

// One span of 6 m under 10 kN/m: the end reaction qL/2 = 30 kN; the
// deflection at mid-span 5qL^4/384EI = 5 * 10 * 1296 / 384000 = 0.16875 m,
// 169 mm to three digits; the rotation at the end qL^3/24EI = 0.09.
TEST_F(Fragor, ShearDeflectionRotationAndStiffnessOfOneSpan) {
    balk({6});
    fraga(f.datatvärk, "0");
    fraga(f.datanedb, "3");
    fraga(f.datastyv, "3");
    fraga(f.datevinkelä, "0");
    EXPECT_EQ(rader(), (Rader{" V(0)=30  ", " y(3)=169  ", " EI(3)= 1000", " r(0)=90e-3  "}));
}

// The list holds 54 lines; the 55th is dropped, and a query keeps 65
// positions: the 66th is answered but not kept.
TEST_F(Fragor, TheListAndThePositionsAreBounded) {
    balk({6});
    std::string svar;
    for (int i = 1; i <= 13; ++i) svar += "1 ";
    for (int k = 0; k < 5; ++k) fraga(f.datamoment, svar);
    EXPECT_EQ(f.datflagg(2), 65);
    fraga(f.datamoment, "1");
    EXPECT_EQ(f.datflagg(2), 65);
    EXPECT_EQ(rader().size(), 6u);
    for (int k = 6; k < 53; ++k) fraga(f.datastyv, "1");
    fraga(f.datamoment, "3");
    EXPECT_EQ(f.datarader(53), " M(3)=45  ");
    fraga(f.datamoment, "2");
    EXPECT_EQ(f.antdata, 55);
    EXPECT_EQ(rader().back(), " M(3)=45  ");
}

// A left cantilever of 4 m before a span of 6 m ("4 6", then "Konsol
// vänster"), 10 kN/m: the root support carries qa + qL/2 + (qa^2/2)/L =
// 40 + 30 + 80/6 = 83.3 kN and shows that reaction; the free tip is no
// support and shows the shear beside it, next to nothing.
TEST_F(Fragor, TheShearAtTheTipAndTheRootOfALeftCantilever) {
    runHintsSeen(f);
    h.typeLine("4 6");
    h.choose(f.konsv);
    h.answer({"10"});
    h.choose("trap");
    h.runCalculation();
    h.forget();
    fraga(f.datatvärk, "0");
    fraga(f.datatvärk, "4");
    const Rader r = rader();
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(r[0].substr(0, 6), " V(0)=");
    EXPECT_LT(std::abs(rt::Val(r[0].substr(6))), 0.1) << r[0];
    EXPECT_EQ(r[1], " V(4)=83.3  ");
}

// The envelopes inside a left cantilever of 2 m ("2 4", "Konsol vänster"):
// a free load of 10 kN/m down (group 3) and one of 10 kN/m up (group 4)
// over the cantilever, each the main load with the factor 1.3 and no
// accompanying share (psi 0): the envelopes are mirror images, and both
// bounds read at the typed point are too. At 1 m from the tip V = 1.3 x
// 10 x 1 = 13 kN either way; at the tip itself the same small value up and
// down.
TEST_F(Fragor, BothEnvelopeShearsInsideALeftCantileverAreReadAtThePoint) {
    runHintsSeen(f);
    h.typeLine("2 4");
    h.choose(f.konsv);
    f.gridlast_Click();
    gridlinje(f, 1, "3", "0", "10", "0", 2);
    gridlinje(f, 2, "4", "0", "-10", "0", 2);
    h.runCalculation();
    ASSERT_EQ(f.pkmod, -1);
    h.forget();
    for (const char* x : {"0", ".002", "1"}) fraga(f.datatvärk, x);
    const Rader r = rader();
    ASSERT_EQ(r.size(), 3u);
    for (const std::string& rad : r) {
        const size_t lika = rad.find('=');
        ASSERT_NE(lika, std::string::npos) << rad;
        const std::string varden = rad.substr(lika + 1);
        const size_t mellan = varden.find("  ");
        ASSERT_NE(mellan, std::string::npos) << rad;
        const std::string upp = varden.substr(0, mellan), ned = rt::Trim(varden.substr(mellan));
        EXPECT_EQ("-" + upp, ned) << rad;
    }
    EXPECT_EQ(r[2], " V(1)=13  -13  ");
}

// The moment influence line of one span of 8 m at mid-span: the ordinates
// are x b / L = 2 * 4 / 8 = 1 at 2 m and a b / L = 2 at 4 m. The "&Moment"
// item of this mode answers every typed position at once and keeps none.
TEST_F(Fragor, TheInfluenceLineMomentAnswersEveryPosition) {
    f.lutcos = 1;
    runHintsSeen(f);
    h.typeLine("8");
    h.forget();
    h.answer({"4"});
    h.choose(f.infmom);
    fraga(f.datmomin, "2 4");
    const Rader r = rader();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].substr(0, 6), " M(2)=");
    EXPECT_EQ(r[1].substr(0, 6), " M(4)=");
    EXPECT_NEAR(std::abs(rt::Val(r[0].substr(6))), 1, 0.01);
    EXPECT_NEAR(std::abs(rt::Val(r[1].substr(6))), 2, 0.01);
    EXPECT_EQ(f.datflagg(2), 0);
    EXPECT_EQ(f.sistakom, "datmomin");
}
