// The calculation command: the order of its notes and refusals, the end of
// the command at every refusal, the checks of the model, the load tables and
// the automatic calculation. Every beam is given as a user gives it: spans
// typed, commands chosen from their menus with their questions answered,
// load-grid rows typed cell by cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/betong.h"
#include "support/modell.h"
#include "support/projekt.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

// A point load of P kN at x m from "&Punktlaster".
void punktlast(TestHost& h, const std::string& svar) {
    h.answer({svar});
    h.choose(h.form->plast);
}

// One span of 6 m with a direct point load of 1 kN at 3 m, which a reset of
// the model clears.
void sexMeter(TestHost& h) {
    runHintsSeen(*h.form);
    h.typeSpans({6});
    punktlast(h, "1 3");
    h.forget();
}

// Runs the command; the texts of the messages it showed.
std::vector<std::string> korning(TestHost& h) {
    h.forget();
    h.runCalculation();
    return h.messageTexts();
}

// The run reached its end: the result screen shows.
bool tillSlutet(const TestHost& h) { return h.form->resgiltig == -1; }

// The refusal reset the model: the direct point load and every grid row
// are gone.
bool modellenNollstalld(const TestHost& h) {
    const Form1& f = *h.form;
    return f.nplast == 0 && f.nrader1 <= 0 && f.nrader2 <= 0 && f.Grid1.cell(1, 1).empty();
}

// "Lutande balk" answered with a slope of 25.84 degrees: cos = 0.9.
void lutning(TestHost& h) {
    h.answer({"25.84"});
    h.choose(h.form->lutbalk);
}

// A row of the line-load grid: group, fixed value, the two positions and
// the two factors; free value, psi and the rest stay empty.
std::vector<std::string> linjerad(const std::string& grupp, const std::string& g, const std::string& a0,
                                  const std::string& a1, const std::string& b0, const std::string& b1) {
    return {grupp, g, "", "", "", "", a0, a1, b0, b1};
}

// A row of the point-load grid: group, fixed value, the two positions and
// their areas.
std::vector<std::string> punktrad(const std::string& grupp, const std::string& g, const std::string& a1,
                                  const std::string& area1, const std::string& a2 = "",
                                  const std::string& area2 = "") {
    return {grupp, g, "", "", "", "", a1, area1, a2, area2};
}

// Rows 1 .. of the line-load grid, opened from its menu, typed.
void linjerader(TestHost& h, const std::vector<std::vector<std::string>>& rader) {
    h.choose(h.form->gridlast);
    for (size_t r = 0; r < rader.size(); ++r) h.typeRow(h.form->Grid1, static_cast<int>(r) + 1, rader[r]);
}

// Rows 1 .. of the point-load grid, opened from its menu, typed.
void punktrader(TestHost& h, const std::vector<std::vector<std::string>>& rader) {
    h.choose(h.form->gridlastpu);
    for (size_t r = 0; r < rader.size(); ++r) h.typeRow(h.form->Grid2, static_cast<int>(r) + 1, rader[r]);
}

class Korning : public ::testing::Test {
protected:
    void SetUp() override { sexMeter(host); }
    std::vector<std::string> korning() { return ::korning(host); }
    bool tillSlutet() const { return ::tillSlutet(host); }
    bool modellenNollstalld() const { return ::modellenNollstalld(host); }

    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Korning, ASimpleBeamRunsToItsEndWithoutANote) {
    EXPECT_TRUE(korning().empty());
    EXPECT_TRUE(tillSlutet());
    EXPECT_EQ(f.antdel, f.antdelstd);
    EXPECT_DOUBLE_EQ(f.steg, 6.0 / f.antdelstd);
    EXPECT_EQ(f.startklar, -1);
    EXPECT_EQ(f.nplast, 1);
}

TEST_F(Korning, NotesComeInTheirOrderAndARefusalEndsTheCommand) {
    // A sloping timber beam with a settlement of 10 mm at its right support,
    // loaded directly: the slope note, the settlement note (the settlement
    // is dropped), then timber without load-grid loads is refused.
    host.answer({"1 10"});
    host.choose(f.stdfrsk);
    ASSERT_EQ(f.stodpost(2, 1), 0.01);
    lutning(host);
    host.choose(f.träkval);
    const auto texts = korning();
    EXPECT_EQ(texts, (std::vector<std::string>{"Inga upplagsreaktioner och tvärkrafter vid lutande balk",
                                               "Inga stödförskjutningar med trä", f.medd(154)}));
    EXPECT_TRUE(modellenNollstalld());
    EXPECT_FALSE(tillSlutet());
}

TEST_F(Korning, TheSlopeNoteComesOncePerProgramStart) {
    lutning(host);
    linjerader(host, {linjerad("1", "2", "0", "6", "1", "1")});
    EXPECT_EQ(korning().front(), "Inga upplagsreaktioner och tvärkrafter vid lutande balk");
    ASSERT_TRUE(tillSlutet());
    // The slope given again: no note at the next run.
    lutning(host);
    EXPECT_TRUE(korning().empty());
    EXPECT_TRUE(tillSlutet());
}

TEST_F(Korning, AnInclinedBeamNeedsLoadGridLoads) {
    // The first run of a sloping beam shows the slope note, and the refusal
    // resets the model; the slope and the load given again, the refusal
    // comes alone.
    lutning(host);
    ASSERT_EQ(korning(), (std::vector<std::string>{"Inga upplagsreaktioner och tvärkrafter vid lutande balk",
                                                   f.medd(150)}));
    lutning(host);
    punktlast(host, "1 3");
    EXPECT_EQ(korning(), std::vector<std::string>{f.medd(150)});
    EXPECT_TRUE(modellenNollstalld());
    EXPECT_FALSE(tillSlutet());
}

// A beam with its cantilever tips where a project file puts them: the
// cantilever commands always leave a hidden stretch as long as the
// cantilever, so only a file (written by hand, or by another program) holds a
// shorter one. The file is opened by its name on the input line, the point
// load of 1 kN at 3 m given after.
void balkfil(TestHost& h, const std::vector<double>& stod, double vspets, double hspets) {
    runHintsSeen(*h.form);
    Rader rader = {" " + std::to_string(stod.size() - 1) + " g"};
    for (size_t i = 1; i < stod.size(); ++i) rader.push_back(rt::Str(stod[i]));
    for (const char* rad : {" 0", " 0", " 0", " 0 trap", " 0", " 0", " 2", " 0 styv"}) rader.push_back(rad);
    rader.push_back(rt::Str(vspets));
    rader.push_back(rt::Str(hspets));
    for (const char* rad : {" 0", " 0", " 0", " 0", " 0", "", "", "", ""}) rader.push_back(rad);
    h.writeFile("c:\\dudidor\\veltrum\\konsol.vtb", rader);
    h.typeLine("konsol");
    ASSERT_EQ(supports(*h.form), stod);
    punktlast(h, "1 3");
    h.forget();
}

struct Ogiltig {
    const char* namn;
    std::function<void(TestHost&)> balk;
    std::string meddelande;  // empty: medd(n) below
    int medd = 0;
};

void PrintTo(const Ogiltig& o, std::ostream* os) { *os << o.namn; }

class OgiltigModell : public ::testing::TestWithParam<Ogiltig> {};

TEST_P(OgiltigModell, IsRefusedAndReset) {
    TestHost h;
    GetParam().balk(h);
    const std::string vantat = GetParam().medd != 0 ? h.form->medd(GetParam().medd) : GetParam().meddelande;
    EXPECT_EQ(korning(h), std::vector<std::string>{vantat});
    EXPECT_TRUE(modellenNollstalld(h));
    EXPECT_FALSE(tillSlutet(h));
}

// Spans typed, with the point load; then the answers and commands given.
std::function<void(TestHost&)> balk(std::initializer_list<double> spann,
                                    std::vector<std::pair<std::string, std::string>> kommandon = {}) {
    return [spann = std::vector<double>(spann), kommandon](TestHost& h) {
        runHintsSeen(*h.form);
        std::string rad;
        for (double l : spann) rad += rt::Str(l);
        h.typeLine(rad);
        punktlast(h, "1 3");
        for (const auto& [kommando, svar] : kommandon) {
            if (!svar.empty()) h.answer({svar});
            h.choose(kommando);
        }
        h.forget();
    };
}

INSTANTIATE_TEST_SUITE_P(
    Korning, OgiltigModell,
    ::testing::Values(
        // Spans 10 and 1 (length / shortest span = 11 / 1 = 11 > 10) and a
        // hinge 0.05 m beyond the middle support: 0.05 / 11 = 0.0045 of the
        // length, between 0.001 and 0.01.
        Ogiltig{"AHingeNearASupportWithALargeSpanRatio", balk({10, 1}, {{"leds", "10.05"}}), "", 153},
        // Length / shortest span = 96 / 1 = 96 > 90.
        Ogiltig{"ASpanRatioAbove90", balk({95, 1}), "", 152},
        // A right cantilever of 1 m (5 to 6) with 0.1 m beyond its tip:
        // 0.1 < 0.2 x 1.
        Ogiltig{"ARightCantileverWithAShortEndStretch", [](TestHost& h) { balkfil(h, {0, 5, 6.1}, 0, 6); }, "",
                145},
        // A left cantilever of 1 m (0.1 to 1.1) with 0.1 m before its tip.
        Ogiltig{"ALeftCantileverWithAShortEndStretch", [](TestHost& h) { balkfil(h, {0, 1.1, 6.1}, 0.1, 0); }, "",
                145},
        // Spans 3 and 3 with both end spans made cantilevers: one support
        // between two cantilevers.
        Ogiltig{"OneSupportWithACantileverOnEachSide", balk({3, 3}, {{"konsv", ""}, {"konsh", ""}}),
                "Statiskt obestämd konstruktion. Använd istället 2 stöd, som kan ligga ganska nära. Upplaget har ju "
                "ändå normalt en viss bredd. Lägger du dem för nära får du annat felmedelande"},
        // The normal force is offered for one or two spans: given on spans
        // of 4 and 8 m, then a support added at 8 m.
        Ogiltig{"ANormalForceOnThreeSpans", balk({4, 8}, {{"normalkr", "0 50"}, {"nyttstd", "8"}}),
                "Klarar ej lastfallet"},
        Ogiltig{"ANormalForceWithAHinge", balk({5, 5}, {{"leds", "2.5"}, {"normalkr", "0 50"}}),
                "No hinges with axial forces!"}),
    [](const ::testing::TestParamInfo<Ogiltig>& i) { return std::string(i.param.namn); });

// The stretch beyond a 1 m cantilever's tip must be 0.2 of the cantilever:
// 0.1 m is refused, 0.2 m is not.
TEST(KorningKonsol, AnEndStretchOfAFifthOfTheCantileverIsAccepted) {
    for (double rest : {0.1, 0.2}) {
        SCOPED_TRACE(rest);
        TestHost h;
        balkfil(h, {0, 5, 6 + rest}, 0, 6);
        EXPECT_EQ(holdsText(korning(h), h.form->medd(145)), rest < 0.2);
        TestHost v;
        balkfil(v, {0, 1 + rest, 6 + rest}, rest, 0);
        EXPECT_EQ(holdsText(korning(v), v.form->medd(145)), rest < 0.2);
    }
}

TEST_F(Korning, AHingeExactlyAtASupportIsAccepted) {
    nyaSpannvidder(host, "10 1");
    host.answer({"10"});
    host.choose(f.leds);
    ASSERT_EQ(f.antled, 1);
    EXPECT_TRUE(korning().empty());
    EXPECT_TRUE(tillSlutet());
}

TEST_F(Korning, SpanRatioFlags) {
    struct Fall {
        const char* spann;
        int kort8, kort9, kort11, kort13, ledkvot;
    };
    // r = length / shortest span.
    const std::vector<Fall> fall = {
        {"11 1", 0, 0, 0, 1, -1},   // r = 12
        {"17 1", 0, 0, 0, 1, -1},   // r = 18
        {"19 1", 0, 0, 0, 0, -1},   // r = 20
        {"7 1", -1, -1, -1, 1, 0},  // r = 8
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.spann);
        nyaSpannvidder(host, c.spann);
        korning();
        EXPECT_EQ(f.spankort8, c.kort8);
        EXPECT_EQ(f.spankort9, c.kort9);
        EXPECT_EQ(f.spankort11, c.kort11);
        EXPECT_EQ(f.spankort13, c.kort13);
        EXPECT_EQ(f.ledkvot, c.ledkvot);
        EXPECT_EQ(f.fackkvot, 0);
        EXPECT_EQ(f.stodx(2), f.totlangd);
    }
}

// The notes of the first calculations are counted in the help file between
// program starts: two calculations of a plain beam, then the program started
// again on the same drive and a steel section chosen, which calculates the
// beam: that third calculation shows the note on steel beams, and the count
// stops at three.
TEST(KorningJalp, TheRunHintsAreCountedInTheHelpFile) {
    TestHost forst;
    forst.typeSpans({6});
    for (int kor = 1; kor <= 2; ++kor) EXPECT_TRUE(korning(forst).empty()) << kor;
    ASSERT_EQ(rt::Val(forst.readFile("c:\\dudidor\\veltrum\\jalp.txt").at(4)), 2);

    TestHost h(forst.drive);
    Form1& f = *h.form;
    ASSERT_EQ(f.jalpkor, 2);
    h.typeSpans({6});
    // The section command calculates the beam at once, after its note on
    // tolerances.
    h.forget();
    stalbalk::ipeS355(h, "240");
    ASSERT_FALSE(h.messageTexts().empty());
    EXPECT_EQ(h.messageTexts().back(), f.medd(385));
    EXPECT_EQ(f.jalpkor, 3);
    EXPECT_EQ(rt::Val(h.readFile("c:\\dudidor\\veltrum\\jalp.txt").at(4)), 3);
    EXPECT_TRUE(korning(h).empty());
    EXPECT_EQ(f.jalpkor, 3);
}

TEST_F(Korning, LimitLoadTheoryWithPointMomentsIsRefusedWithoutReset) {
    host.answer({"5 2"});
    host.choose(f.pmom);
    host.choose(f.flytl);
    ASSERT_TRUE(f.flytl.checked());
    EXPECT_EQ(korning(), std::vector<std::string>{"Gränslast fungerar inte med punktmoment"});
    EXPECT_FALSE(f.flytl.checked());
    EXPECT_FALSE(modellenNollstalld());
    EXPECT_EQ(f.nplast, 1);
    EXPECT_FALSE(tillSlutet());
}

TEST_F(Korning, NaturalFrequencyWithLoadGridLoadsEndsOnlyTheCommand) {
    host.choose(f.egesväng);
    linjerader(host, {linjerad("1", "2", "0", "6", "1", "1")});
    EXPECT_EQ(korning(), std::vector<std::string>{f.medd(148)});
    EXPECT_FALSE(modellenNollstalld());
    EXPECT_FALSE(tillSlutet());
    EXPECT_EQ(f.resgiltig, 0);
}

TEST_F(Korning, EulerIIOnTwoSpansIsRefusedAndOnConcreteSwitchedOff) {
    // Refused at every run alike: the model and the option stay.
    nyaSpannvidder(host, "5 5");
    host.choose(f.euler);
    for (int run = 1; run <= 2; ++run) {
        EXPECT_EQ(korning(), std::vector<std::string>{"max one field!"});
        EXPECT_FALSE(modellenNollstalld());
        EXPECT_EQ(f.nplast, 1);
        EXPECT_TRUE(f.euler.checked());
        EXPECT_FALSE(tillSlutet());
    }

    // A concrete beam 300 x 500: the section marks it concrete.
    TestHost h;
    btgbalk::balk(h, {6});
    punktlast(h, "1 3");
    h.choose(h.form->euler);
    // The run goes on with the concrete design, whose notes follow.
    const auto texts = ::korning(h);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "Euler II only for steel and EI!");
    EXPECT_FALSE(h.form->euler.checked());
    EXPECT_TRUE(::tillSlutet(h));
}

TEST_F(Korning, TheSecondOrderIterationPinsTheEndsAndGivesThemBack) {
    host.choose(f.inspv);
    host.choose(f.insph);
    ASSERT_EQ(f.vinsp, 1);
    ASSERT_EQ(f.hinsp, 1);
    host.answer({"p 3 1 5"});
    host.choose(f.trap);
    ASSERT_EQ(f.npara, 1);
    // A first run without the option; from then on the level beam's slope
    // cosine is 1.
    korning();
    host.choose(f.euler);
    const Snapshot fore(f);
    korning();
    // The Euler load of the pinned 6 m span, pi2 EI / L2 with EI = 1000 kNm2
    // (a beam without sections): 274.2 kN.
    const double euler = std::acos(-1.0) * std::acos(-1.0) * 1000 / (6 * 6);
    EXPECT_NEAR(rt::Val(f.eulerkvot), euler, 0.005 * euler) << f.eulerkvot;
    EXPECT_TRUE(sameModel(fore, f));
    EXPECT_EQ(f.vinsp, 1);
    EXPECT_EQ(f.hinsp, 1);
}

// Euler II on a pinned span of 10 m with EI = 1000 kNm2 (the stiffness of a
// beam without sections): the result is the Euler load pi2 EI / L2 in kN.
TEST_F(Korning, EulerIIGivesTheEulerLoadOfAPinnedSpan) {
    nyaSpannvidder(host, "10");
    host.choose(f.euler);
    EXPECT_TRUE(korning().empty());
    const double euler = std::acos(-1.0) * std::acos(-1.0) * 1000 / (10 * 10);
    EXPECT_NEAR(rt::Val(f.eulerkvot), euler, 0.005 * euler) << f.eulerkvot;
    EXPECT_TRUE(tillSlutet());
}


// An IPE240 in S355 over the spans typed, under 10 kN/m and its self weight
// (30.7 kg/m: 10.31 kN/m), calculated once.
void ipe240MedLast(TestHost& h, const std::string& spann) {
    stalbalk::ipe240(h, spann);
    h.answer({"10"});
    h.choose(h.form->trap);
    h.runCalculation();
}

// Euler II on one 6 m span of IPE240 (I = 3892 cm4): the Euler load
// pi2 EI / L2 = pi2 * 210e6 * 3892e-8 / 36 = 2240 kN at every run, the line
// load of 10 kN/m staying in the model beside it; without the option the
// span moment is q L2 / 8 = 10.31 * 36 / 8 = 46.4 kNm again.
TEST(EulerII, EveryRunOfOneBeamShowsTheSameScreen) {
    TestHost h;
    Form1& f = *h.form;
    ipe240MedLast(h, "6");
    const std::vector<std::string> forsta = h.windowRows();
    ASSERT_TRUE(holdsText(forsta, "Mf 46.4"));
    h.choose(f.euler);
    h.runCalculation();
    const std::vector<std::string> rader = h.windowRows();
    EXPECT_TRUE(holdsText(rader, "q=  10    Euler II= 2240")) << ::testing::PrintToString(rader);
    h.runCalculation();
    EXPECT_EQ(h.windowRows(), rader);
    h.choose(f.euler);
    h.runCalculation();
    EXPECT_EQ(h.windowRows(), forsta);
}

// On two spans Euler II is refused at every run alike, with no result
// screen: the beam keeps its load and the option, and without the option it
// calculates as before.
TEST(EulerII, TwoSpansAreRefusedAtEveryRun) {
    TestHost h;
    Form1& f = *h.form;
    ipe240MedLast(h, "6 6");
    const std::vector<std::string> forsta = h.windowRows();
    h.choose(f.euler);
    for (int run = 1; run <= 2; ++run) {
        h.forget();
        h.runCalculation();
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"max one field!"});
        const std::vector<std::string> rader = h.windowRows();
        EXPECT_TRUE(holdsText(rader, "q=  10")) << ::testing::PrintToString(rader);
        EXPECT_FALSE(holdsText(rader, "Mf")) << ::testing::PrintToString(rader);
        EXPECT_TRUE(f.euler.checked());
    }
    h.choose(f.euler);
    h.runCalculation();
    EXPECT_EQ(h.windowRows(), forsta);
}

TEST_F(Korning, DefaultPartialCoefficients) {
    linjerader(host, {linjerad("1", "2", "0", "6", "1", "1")});
    korning();
    EXPECT_EQ(f.gammah, 1.3);
    EXPECT_EQ(f.gammas, 1);
    EXPECT_EQ(f.gammag, 1);
    EXPECT_EQ(f.gammaneg, -0.85f);
    EXPECT_EQ(f.gammaege, 1.15);
    EXPECT_EQ(f.normnamn, "BKR");
}

// A concrete beam of safety class "0" is designed for the accidental load.
TEST(KorningOlyckslast, AConcreteBeamOfSafetyClassZeroTakesTheAccidentalCoefficient) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    h.answer({"300", "500"});
    h.choose(f.btgE);
    btgbalk::panel(f);
    h.typeText(f.Combo4, "0");  // safety class "0"
    h.click(f.Command2);
    ASSERT_NE(f.btgval, 0);
    linjerader(h, {linjerad("1", "2", "0", "6", "1", "1")});
    korning(h);
    EXPECT_EQ(f.gammah, 1);
    EXPECT_EQ(f.olyckslast, -1);
}

TEST_F(Korning, TriangularRowsAreSplitAndTheGroupsListed) {
    // "t" in the factor cell makes the row triangular. A typed "3" (crowd)
    // files the row under group 1, as "2" and "4" do; "9" stays a group of
    // its own.
    linjerader(host, {linjerad("9", "2", "2", "6", "t", "2"), linjerad("1", "4", "0", "6", "1", "1")});
    ASSERT_EQ(f.Grid1.cell(1, 9), "triangulär");
    korning();
    // The second half follows the rows of the grid.
    EXPECT_EQ(f.nrader1, 2);
    ASSERT_EQ(f.antgrid1rader, 3);
    // The triangle 0 -> 2 over 2..6 m in two halves: 0 -> 2 over 2..4 m and
    // 2 -> 0 over 4..6 m.
    const double forsta[] = {9, 2, 0, 0, 0, 0, 2, 4, 0, 2};
    const double andra[] = {9, 2, 0, 0, 0, 0, 4, 6, 2, 0};
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(f.grid1tab(1, c), forsta[c - 1]) << c;
        EXPECT_EQ(f.grid1tab(f.antgrid1rader, c), andra[c - 1]) << c;
    }
    EXPECT_EQ(f.antlastgr, 3);
    EXPECT_EQ(f.lastgrlista(1), 1);
    EXPECT_EQ(f.lastgrlista(2), 9);
}

TEST_F(Korning, ALoadThatChangesDirectionIsRefusedWithoutReset) {
    linjerader(host, {linjerad("1", "2", "0", "6", "5", "-5")});
    EXPECT_EQ(korning(), std::vector<std::string>{f.medd(151)});
    EXPECT_TRUE(f.Grid1.visible());
    EXPECT_FALSE(modellenNollstalld());
    EXPECT_FALSE(tillSlutet());

    // An upward load from 0 to -10 kN/m: the deflection pass of the service
    // loads notes it.
    host.typeRow(f.Grid1, 1, linjerad("1", "2", "0", "6", "0", "-5"));
    EXPECT_EQ(korning(), std::vector<std::string>{f.medd(307)});
    EXPECT_TRUE(tillSlutet());
}

// A row of group -1 (self weight at tensioning: "e" typed on a prestressed
// slab) carries nothing, in both halves of a triangular row.
TEST(KorningEgentyngd, GroupMinusOneCarriesNothingInEitherHalf) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    h.answer({"200"});
    h.choose(f.btgplatta);
    h.click(f.Check2);
    spannarmering(f, {.antal = "200"});
    h.click(f.Command2);
    linjerader(h, {linjerad("e", "2", "2", "6", "t", "2")});
    ASSERT_EQ(f.Grid1.cell(1, 1), "-1");
    korning(h);
    ASSERT_EQ(f.antgrid1rader, 2);
    for (int r : {1, f.antgrid1rader}) {
        EXPECT_EQ(f.grid1tab(r, 2), 0) << r;
        EXPECT_EQ(f.grid1tab(r, 3), 0) << r;
    }
}

TEST_F(Korning, ThePointLoadGridIsReorderedWithoutDuplicates) {
    // 5 kN at "n" (a normal force's place), 7 kN at 2 m whose group is taken
    // away again, 10 kN upward area at 3 m.
    punktrader(host, {punktrad("1", "5", "n", "1"), punktrad("1", "7", "2", "1"), punktrad("1", "10", "3", "-1")});
    host.pressCell(f.Grid2, 2, 1);
    ASSERT_EQ(f.Grid2.cell(2, 1), "");
    korning();
    // The point loads first, then the normal forces, then the rows without a
    // group.
    EXPECT_EQ(f.Grid2.cell(1, 2), "10");
    EXPECT_EQ(f.Grid2.cell(2, 2), "5");
    EXPECT_EQ(f.Grid2.cell(3, 2), "7");
    EXPECT_EQ(f.Grid2.cell(4, 2), "");
    // The upward point load at 3 m is marked with its sign.
    ASSERT_EQ(f.lastfallet.nmarkor, 2);
    EXPECT_EQ(f.lastfallet.plastl(0, 1), -0.00001);
    EXPECT_EQ(f.lastfallet.plastl(0, 2), 3);
}

TEST_F(Korning, LoadGridsFilledToTheRoomOfTheirTablesRun) {
    linjerader(host, std::vector<std::vector<std::string>>(40, linjerad("1", "1", "0", "6", "1", "1")));
    punktrader(host, std::vector<std::vector<std::string>>(20, punktrad("1", "1", "1", "1")));
    ASSERT_EQ(f.nrader1, 40);
    ASSERT_EQ(f.nrader2, 20);
    EXPECT_TRUE(korning().empty());
    EXPECT_TRUE(tillSlutet());
}

TEST_F(Korning, AFullLoadTableRefusesTheRun) {
    punktrader(host, std::vector<std::vector<std::string>>(21, punktrad("1", "1", "1", "1")));
    const auto texts = korning();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Punktlasttabellen rymmer högst 20 rader.");
    EXPECT_FALSE(tillSlutet());

    // 21 triangular rows are 42 halves.
    TestHost h;
    sexMeter(h);
    linjerader(h, std::vector<std::vector<std::string>>(21, linjerad("1", "1", "0", "6", "t", "1")));
    EXPECT_EQ(::korning(h),
              std::vector<std::string>{"Lasttabellerna rymmer högst 40 rader (med triangellasternas halvor)."});
    EXPECT_FALSE(::tillSlutet(h));
}

// The unit case of a point-moment row of 1 at 3 m, the middle of the 6 m
// span: the reactions are 1/6 kN, so the moment line is x/6 left of the
// moment, 1.5/6 = 0.25 kNm at the quarter point rising to 0.5 kNm beside
// it, and the same with the opposite sign on the right; the shear is 1/6 kN.
void enhetsfallet(const Form1& f) {
    const int kvart = f.antdel / 4;
    EXPECT_NEAR(std::abs(f.enhmom(kvart, 1)), 0.25, 1e-3);
    EXPECT_NEAR(f.enhmom(3 * kvart, 1), -f.enhmom(kvart, 1), 1e-3);
    EXPECT_NEAR(std::abs(f.enhtvar(kvart, 1)), 1.0 / 6, 1e-6);
    EXPECT_NEAR(f.enhnedb(kvart, 1), -f.enhnedb(3 * kvart, 1), 1e-9);
}

// A direct point moment of 5 kNm at 2 m beside the point load, then the row
// "1" typed into the point-moment grid with the unit position 3 m and the
// factor 1; its values stay empty.
// `direkt`, when given, gets the project file as it stands before the row:
// the direct point moment and no load grids.
void momentrad(TestHost& h, Rader* direkt = nullptr) {
    Form1& f = *h.form;
    h.answer({"5 2"});
    h.choose(f.pmom);
    if (direkt) *direkt = f.projektrader();
    h.choose(f.gridlastm);
    h.typeRow(f.Grid5, 1, {"1", "", "", "", "", "", "3", "1"});
    ASSERT_EQ(f.nrader5, 1);
    ASSERT_EQ(f.egentyngd, -1);
}

TEST_F(Korning, EachPointMomentRowGetsItsUnitCase) {
    momentrad(host);
    EXPECT_TRUE(korning().empty());
    enhetsfallet(f);
    EXPECT_EQ(f.egentyngd, -1);
}

// A project file keeps the point-moment rows in a section of their own
// ("gridm"), apart from the load grids ("grid"), and a file without the load
// grids opens with the direct loads. The direct point load and point moment
// then act, and the moment rows take no part (they act while the grids carry
// the loads) and are kept. The file is written from the session's own: the
// file before the row with the "gridm" section of the file after it, opened
// by its name on the input line.
TEST_F(Korning, TheMomentRowsBesideTheDirectLoadsTakeNoPartAndAreKept) {
    Rader direkt;
    momentrad(host, &direkt);
    const Rader gridbalk = f.projektrader();
    const auto gridm = std::find(gridbalk.begin(), gridbalk.end(), "gridm");
    ASSERT_NE(gridm, gridbalk.end());
    // The grid sections stand before the lines the two files end alike with.
    const auto slut = std::mismatch(direkt.rbegin(), direkt.rend(), gridbalk.rbegin(), gridbalk.rend());
    Rader rader(direkt.begin(), slut.first.base());
    rader.insert(rader.end(), gridm, slut.second.base());
    rader.insert(rader.end(), slut.first.base(), direkt.end());
    TestHost h;
    Form1& g = *h.form;
    runHintsSeen(g);
    h.writeFile("c:\\dudidor\\veltrum\\moment.vtb", rader);
    h.typeLine("moment");
    ASSERT_EQ(g.pkmod, 0);
    ASSERT_EQ(g.nrader5, 1);
    ASSERT_EQ(g.nplast, 1);
    ASSERT_EQ(g.npmom, 1);
    EXPECT_TRUE(::korning(h).empty());
    EXPECT_EQ(g.momentrader, 0);
    // 1 kN at 3 m and 5 kNm at 2 m on 6 m, no section: the reactions carry
    // the load, 1 kN, and the moment's couple, 5 / 6 kN each.
    EXPECT_NEAR(std::abs(g.stodreak(0) + g.stodreak(1)), 1, 1e-3);
    EXPECT_NEAR(std::abs(g.stodreak(0) - g.stodreak(1)), 10.0 / 6, 1e-3);
    EXPECT_EQ(g.nrader5, 1);
    EXPECT_EQ(g.Grid5.cell(1, 7), "3");
    EXPECT_EQ(g.nplast, 1);
    EXPECT_EQ(g.npmom, 1);
    EXPECT_EQ(g.pmoml(0, 0), 5);
    EXPECT_EQ(g.pmoml(0, 1), 2);
}

TEST_F(Korning, AutoTogglesAndTwiceGivesItsFirstValueBack) {
    host.choose(f.auto_);
    EXPECT_EQ(f.autokor, -1);
    EXPECT_TRUE(f.auto_.checked());
    host.choose(f.auto_);
    EXPECT_EQ(f.autokor, 0);
    EXPECT_FALSE(f.auto_.checked());
}

TEST_F(Korning, WithAutoOnALoadEndsInARun) {
    auto linjelast = [&](const std::string& svar) {
        host.answer({svar});
        host.choose(f.trap);
    };
    linjelast("1 0 4");
    EXPECT_FALSE(tillSlutet());
    host.choose(f.auto_);
    linjelast("2 0 4");
    EXPECT_TRUE(tillSlutet());
}

// The second-order curvatures of an Euler II run are its beam's. Euler II
// calculated on a beam that still shows a shear influence line (5 + 5 m
// under 10 kN/m, the line at 3 m, then "6", N 100 kN and Euler II typed over
// it), then "&Ny" or an opened project: the next beam, two spans of 6 m of
// HEA 240 under 10 kN/m, has a fresh window's deflection line and notes. The
// curvatures of the last Euler pass stayed and bent its deflection line
// (4.98 mm where a fresh window has 5.00 mm) with the note that the result
// is uncertain.
TEST(EulerIIKrokning, TheNextBeamsDeflectionLineIsAFreshWindows) {
    const auto nasta = [](TestHost& h) {
        h.forget();
        h.typeLine("6 6");
        stalbalk::profil(h, h.form->hea, "240");
        h.answer({"10"});
        h.choose(h.form->trap);
        h.runCalculation();
        EXPECT_EQ(h.form->resgiltig, -1);
        std::vector<double> nedb;
        for (int i = 0; i <= h.form->antdel; ++i) nedb.push_back(h.form->nedb(i));
        return std::pair{nedb, h.messageTexts()};
    };
    TestHost ren;
    runHintsSeen(*ren.form);
    const auto farsk = nasta(ren);
    EXPECT_TRUE(farsk.second.empty()) << farsk.second.front();
    for (const bool oppnad : {false, true}) {
        SCOPED_TRACE(oppnad ? "an opened project" : "&Ny");
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        if (oppnad) {
            h.typeLine("1");
            sparasom(h, "ett", "c:\\dudidor\\veltrum");
        }
        h.typeLine("5 5");
        h.answer({"10"});
        h.choose(f.trap);
        h.runCalculation();
        h.answer({"3"});
        h.choose(f.inftvär);
        h.typeLine("6");
        h.answer({"100"});
        h.choose(f.normalkr);
        h.choose(f.euler);
        h.runCalculation();
        if (oppnad)
            h.typeLine("ett");
        else
            h.choose(f.ny);
        const auto efter = nasta(h);
        EXPECT_EQ(efter.second, farsk.second);
        const auto storst = [](const std::vector<double>& v) {
            double m = 0;
            for (double y : v) m = std::max(m, std::abs(y));
            return m;
        };
        EXPECT_TRUE(efter.first == farsk.first)
            << "largest deflection " << storst(efter.first) << " m, fresh " << storst(farsk.first) << " m";
    }
}

}  // namespace
