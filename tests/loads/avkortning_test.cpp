// A loaded beam edited keeps its loads on it: a load is cut where the beam
// now ends, one wholly beyond the end acts on nothing, and every load keeps
// its ends in order with their values. The calculations are checked against
// the three-moment equation (supports numbered from the left, reactions in
// the program's load sense: a support that pushes up has a negative one).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/testhost.h"

namespace {

// Commands as the user gives them: a menu item, or its shortcut written as
// in the menu ("Ctrl+T"), with the answer to its question ("" for none), or
// a span list typed on the input line (item "").
using Kommandon = std::vector<std::pair<std::string, std::string>>;

// A beam of the spans typed, given the commands in order.
void session(TestHost& h, const std::string& spann, const Kommandon& kommandon) {
    runHintsSeen(*h.form);
    h.typeLine(spann);
    for (const auto& [meny, svar] : kommandon) {
        if (meny.empty()) {
            h.typeLine(svar);
            continue;
        }
        if (!svar.empty()) h.answer({svar});
        if (meny.rfind("Ctrl+", 0) == 0)
            h.pressShortcut(meny);
        else
            h.choose(meny);
    }
}

// The direct loads' records as text, in table order.
std::vector<std::string> lastposter(const Form1& f) {
    std::vector<std::string> v;
    auto rad = [&](const std::string& vad, std::initializer_list<double> tal) {
        std::ostringstream s;
        s << vad;
        for (double t : tal) s << " " << (std::abs(t) < 1e-9 ? 0.0 : t);
        v.push_back(s.str());
    };
    for (int r = 0; r < f.ntrap; ++r) rad("line", {f.trapl(r).q1, f.trapl(r).q2, f.trapl(r).x1, f.trapl(r).x2});
    for (int r = 0; r < f.npara; ++r) rad("parabola", {f.parabl(r).q, f.parabl(r).a1, f.parabl(r).a2});
    for (int r = 0; r < f.nkrok; ++r) rad("curvature", {f.krokl(r, 0), f.krokl(r, 1), f.krokl(r, 2)});
    for (int r = 0; r < f.nplast; ++r) rad("point", {f.plastl(r, 1), f.plastl(r, 2)});
    for (int r = 0; r < f.npmom; ++r) rad("moment", {f.pmoml(r, 0), f.pmoml(r, 1)});
    return v;
}

std::vector<double> reaktioner(const Form1& f) {
    std::vector<double> r;
    for (int k = 0; k <= f.antfack; ++k) r.push_back(f.stodreak(k));
    return r;
}

void naraHandvarden(const std::vector<double>& program, const std::vector<double>& hand, double tolerans) {
    ASSERT_EQ(program.size(), hand.size());
    for (size_t i = 0; i < hand.size(); ++i) EXPECT_NEAR(program[i], hand[i], tolerans) << "support " << i;
}

}  // namespace

// Spans 4.5 and 7.5 m of HEA 240, 20 kN/m from 3.25 to 10.5 m and 17 kN/m
// from 9.5 to 10.75 m; span 2 then made 4.25 m, so that the beam ends at
// 8.75 m. The first load is cut there, the second lies wholly beyond it
// and goes; the calculation keeps the model.
//
// Hand: g = 0.603 kN/m (HEA 240), w = 20 kN/m from a = 3.25 m, L1 = 4.5,
// L2 = 4.25. EI·θ at support 1 of the simply supported spans:
//   span 1: g·L1³/24 = 2.2895, w·(L1² - a²)²/(24·L1) = 17.379;
//   span 2: (w + g)·L2³/24 = 65.900;  sum 85.569.
// Three-moment equation with the shear deformation of the web (Av = (h -
// 2tf)·tw = 206 · 7.5 = 1545 mm², GAv = 81e6 · 1545e-6 = 125 145 kN, EI =
// 210e6 · 7763e-8 = 16 302 kNm²): M1 = -85.569 / ((L1 + L2)/3 + EI·(1/L1 +
// 1/L2)/GAv) = -85.569 / (2.91667 + 0.05960) = -28.75 kNm.
// Reactions: R0 = (g·L1²/2 + w·1.25·0.625 + M1)/L1 = (6.105 + 15.625 -
// 28.75)/4.5 = -1.56 (upward), R2 = ((w + g)·L2²/2 + M1)/L2 = 37.02, R1 =
// 20·5.5 + 0.603·8.75 - R0 - R2 = 115.28 + 1.56 - 37.02 = 79.82.
TEST(LoadsOnTheEditedBeam, AShorterSpanCutsTheLoadsAtTheNewEnd) {
    TestHost h;
    Form1& f = *h.form;
    session(h, "4.5 7.5",
            {{"Ctrl+E", "240"}, {"Ctrl+T", "20 3.25 10.5"}, {"Ctrl+T", "17 9.5 10.75"}, {"fackändr", "2 4.25"}});
    EXPECT_EQ(lastposter(f), (std::vector<std::string>{"line 20 20 3.25 8.75"}));
    h.forget();
    h.runCalculation();
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(f.slutx, 8.75);
    EXPECT_EQ(lastposter(f), (std::vector<std::string>{"line 20 20 3.25 8.75"}));
    naraHandvarden(reaktioner(f), {1.56, -79.82, -37.02}, 0.02);
    EXPECT_NEAR(f.momstod(1), -28.75, 0.02);
}

// Spans 7 and 3.5 m, 2 kN/m at 5.25 m rising to 4 kN/m at 7 m, point
// moments of 7 kNm at 6.5 m and 13 kNm at 8.5 m; span 1 then made 4 m. The
// load's end at support 1 follows it to 4 m, its start stays at 5.25: the
// load runs from 4 kN/m at 4 m to 2 kN/m at 5.25 m. The moment at 8.5 m
// moves with span 2 to 5.5 m.
//
// Hand, span 2 (L2 = 3.5, u from support 1), EI·θ at support 1 of the
// simply supported span: the load q(u) = 4 - 1.6·u over 0..1.25 gives
// ∫q(u)(L2 - u)(L2² - (L2 - u)²)du / (6·L2) = 1.6865; a clockwise moment M
// at u (b = L2 - u) gives -M(L2² - 3b²)/(6·L2): 13 kNm at 1.5 m -0.1548,
// 7 kNm at 2.5 m -3.0833. Span 1 is unloaded: M1 = -3(1.6865 - 3.2381)/(4 +
// 3.5) = 0.6206 kNm. R0 = M1/4 = 0.155 (upward), R2 = (3.75·0.5556 + 20 +
// M1)/3.5 = 6.487 with the load's 3.75 kN = (4 + 2)/2 · 1.25 at 0.5556 m
// from support 1, R1 = 3.75 - 0.155 - 6.487 = -2.892.
TEST(LoadsOnTheEditedBeam, ASpanChangeKeepsALoadsEndsInOrderWithTheirValues) {
    TestHost h;
    Form1& f = *h.form;
    session(h, "7 3.5", {{"Ctrl+T", "2 4 5.25 7"}, {"pmom", "7 6.5"}, {"pmom", "13 8.5"}, {"fackändr", "1 4"}});
    EXPECT_EQ(lastposter(f), (std::vector<std::string>{"line 4 2 4 5.25", "moment 7 6.5", "moment 13 5.5"}));
    h.forget();
    h.runCalculation();
    naraHandvarden(reaktioner(f), {-0.155, 2.892, -6.487}, 0.005);
    EXPECT_NEAR(f.momstod(1), 0.6206, 0.003);
}

// Edits that move an end of the beam, each with the loads it leaves.
struct Avkortning {
    const char* id;
    const char* spann;
    Kommandon laster;
    std::pair<std::string, std::string> andring;
    std::vector<std::string> kvar;
};

void PrintTo(const Avkortning& a, std::ostream* os) { *os << a.id; }

class AvkortadeLaster : public ::testing::TestWithParam<Avkortning> {};

TEST_P(AvkortadeLaster, TheLoadsThatLieOnTheBeamStay) {
    const Avkortning& a = GetParam();
    TestHost h;
    Kommandon kommandon = a.laster;
    kommandon.push_back(a.andring);
    session(h, a.spann, kommandon);
    EXPECT_EQ(lastposter(*h.form), a.kvar);
}

// Beams of 10 + 10 m made 6 + 6 m: a line load from 0 kN/m at 0 to 20 kN/m
// at 20 m keeps 12 kN/m at the cut, 12 m (20 · 12/20); the parabola from
// 10 to 20 m is taken over 10..12 m as the load assembly takes it; a
// curvature from 5 to 20 m acts from 5 to 12 m; the point load at 15 m
// goes, the one at 4 m stays.
const Kommandon kTioTio = {
    {"Ctrl+T", "0 20 0 20"}, {"Ctrl+T", "p 4 10 20"}, {"krok", ".001 5 20"}, {"plast", "10 15"}, {"plast", "7 4"}};
const std::vector<std::string> kSexSex = {"line 0 12 0 12", "parabola 4 10 12", "curvature 0.001 5 12", "point 7 4"};

INSTANTIATE_TEST_SUITE_P(
    LoadsOnTheEditedBeam, AvkortadeLaster,
    ::testing::Values(
        Avkortning{"SpanCommand", "10 10", kTioTio, {"nyaspv", "6 6"}, kSexSex},
        Avkortning{"SpanListTyped", "10 10", kTioTio, {"", "6 6"}, kSexSex},
        // Spans 4 and 6 m, span 2 made 2 m (x0 = 10, d = -4): 3 kN/m over the
        // whole beam ends with it at 6 m; 5 kN/m from 7 to 9 m, the point
        // load at 8 m and the moment at 9.5 m lie beyond and go; the point
        // load at 3 m stays.
        Avkortning{"SpanChange",
                   "4 6",
                   {{"Ctrl+T", "3"}, {"Ctrl+T", "5 7 9"}, {"plast", "6 8"}, {"plast", "5 3"}, {"pmom", "8 9.5"}},
                   {"fackändr", "2 2"},
                   {"line 3 3 0 6", "point 5 3"}},
        // A load over span 1 (0 to 4 m) whose start the span change moves
        // past its end: span 1 made 6 m moves only what starts at or after
        // 4 m; the load from 1 kN/m at 2 m to 3 kN/m at 4 m ends at 6 m.
        // Made 1 m, its end goes to 1 m, before its start at 2 m: it runs
        // from 3 kN/m at 1 m to 1 kN/m at 2 m.
        Avkortning{"SpanChangeLonger", "4 6", {{"Ctrl+T", "1 3 2 4"}}, {"fackändr", "1 6"}, {"line 1 3 2 6"}},
        Avkortning{"SpanChangeReversing", "4 6", {{"Ctrl+T", "1 3 2 4"}}, {"fackändr", "1 1"}, {"line 3 1 1 2"}}),
    [](const ::testing::TestParamInfo<Avkortning>& i) { return std::string(i.param.id); });

// Spans 4.5, 4, 4.5 and 6 m under 20 kN/m with a point moment of 13 kNm at
// the end, 19 m; a right cantilever, then a left one: the last span, 13 to
// 19 m, becomes the right cantilever, and the left cantilever shifts the
// beam 4.5 m, so the moment stands at the right tip, 23.5 m, which lies
// between two calculation points. It is put a step inside the tip, where
// the point-moment command puts one, and the beam calculates (at the tip
// it reached the unloaded stretch beyond, and the calculation refused the
// beam and reset it).
//
// Hand: the right cantilever, root at 17.5 m, 6 m long, carries 20 kN/m
// and the moment at its tip: the support moment at the root is
// -20 · 6²/2 - 13 = -373 kNm (a clockwise moment at a right tip hogs).
TEST(LoadsOnTheEditedBeam, APointMomentLeftAtACantileversTipActsAStepInside) {
    TestHost h;
    Form1& f = *h.form;
    session(h, "4.5 4 4.5 6", {{"Ctrl+T", "20"}, {"pmom", "13 19"}, {"konsh", ""}, {"konsv", ""}});
    ASSERT_EQ(f.slutx, 23.5);
    EXPECT_DOUBLE_EQ(f.pmoml(0, 1), 23.5 - f.totlangd / f.antdel);
    h.forget();
    h.runCalculation();
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(f.resgiltig, -1);
    EXPECT_NEAR(f.momstod(f.antfack - 1), -373, 0.5);
}
