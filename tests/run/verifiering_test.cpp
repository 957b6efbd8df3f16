// The numbers of the calculation command checked end to end against hand
// calculation and beam tables: the spans typed on the input line (or through
// the span menu), supports, ends and hinges given with their commands, loads
// typed through the load commands (or stored in the direct-load records, as
// the point-load command stores them) or filled into the load grids, the run
// started by the calculation command, and the moments, shears, reactions and
// deflections it leaves compared within 0.5 % (1200 calculation divisions).
// Each reference beam of the tables is a test of its own, named after the
// beam, so that one beam that fails leaves the others to be seen.
//
// Every beam has the stiffness of a beam without sections, EI = 1000 kNm2.
// Direct loads are analysed unfactored (load factor 1); the load groups of
// the grids get their partial coefficients.
//
// Signs, as the analysis keeps them: loads and reactions positive downward
// (a support that pushes up has a negative reaction), moments positive when
// sagging, shear positive where the part to the left is pushed up, deflection
// positive downward, restraint moments on the beam positive clockwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

constexpr double EI = 1000;

// One number of the program against its hand value.
struct Varde {
    std::string vad;
    double program, hand;
};

// A beam and its loads, run by the calculation command.
class Balk {
public:
    // A beam whose span lengths are typed on the input line.
    explicit Balk(std::initializer_list<double> spann) {
        f.lutcos = 1;
        runHintsSeen(f);
        std::string rad;
        for (double l : spann) rad += rt::Str(l);
        host.typeLine(rad);
        EXPECT_EQ(f.antfack, static_cast<int>(spann.size()));
    }

    // A beam whose spans are given as the answer of "&Nya spännvidder",
    // the span command of the support menu, as the first beam of a session
    // (the hinge divisor unset). The menus show only after a beam typed on
    // the input line, so these cases call the handlers of this command and
    // of the commands after it directly.
    explicit Balk(const std::string& spannvidder) {
        f.lutcos = 1;
        runHintsSeen(f);
        host.answer({spannvidder});
        f.nyaspv_Click();
    }

    // A menu item chosen, its one question (if any) answered with `svar`.
    void kommando(const std::string& meny, const std::string& svar = "") {
        if (!svar.empty()) host.answer({svar});
        host.choose(meny);
    }
    // A direct point load, stored as the point-load command stores it.
    void punktlast(double p, double x) {
        ASSERT_TRUE(f.lagrplast(Lastblock::vanlig, p, x, false));
        forbered(f);
    }
    // A row of the line-load grid over a0..a1, by default with the widths 1.
    void linjerad(int r, int grupp, double bunden, double fri, double a0, double a1, const std::string& b0 = "1",
                  const std::string& b1 = "1") {
        f.Grid1.setRows(std::max(f.Grid1.rows(), r + 3));
        const std::string celler[] = {std::to_string(grupp), rt::Str(bunden), rt::Str(fri), "1", "1", "",
                                      rt::Str(a0), rt::Str(a1), b0, b1};
        for (int c = 1; c <= 10; ++c) f.Grid1.setCell(r, c, celler[c - 1]);
        f.nrader1 = std::max(f.nrader1, r);
        f.pkmod = -1;
    }

    // A row of the point-load grid: one load of value x area 1 at a1.
    void punktrad(int r, int grupp, double bunden, double fri, double psi, double a1) {
        f.Grid2.setRows(std::max(f.Grid2.rows(), r + 3));
        const std::string celler[] = {std::to_string(grupp), rt::Str(bunden), rt::Str(fri), rt::Str(psi), "1", "",
                                      rt::Str(a1), "1", "", ""};
        for (int c = 1; c <= 10; ++c) f.Grid2.setCell(r, c, celler[c - 1]);
        f.nrader2 = std::max(f.nrader2, r);
        f.pkmod = -1;
    }

    // Runs the calculation command; it must run to its end without a note.
    void berakna() {
        host.forget();
        f.givenarm = -1;
        f.run_Click();
        for (const auto& m : host.dialogs.messages) ADD_FAILURE() << "message: " << m.text;
        EXPECT_EQ(f.givenarm, 0) << "the run did not reach its end";
    }

    int punkt(double x) const { return static_cast<int>(std::lround(x / f.steg)); }
    double M(double x) const { return f.moment(punkt(x)); }
    double w(double x) const { return f.nedb(punkt(x)); }
    // The shear between the two points around x, and the x of its middle,
    // where the hand formula is taken.
    int intervall(double x) const { return static_cast<int>(rt::Int(x / f.steg)); }
    double V(double x) const { return f.tvarkr(intervall(x)); }
    double mitt(double x) const { return (intervall(x) + 0.5) * f.steg; }

    TestHost host;
    Form1& f = *host.form;
};

void jamfor(const std::vector<Varde>& varden) {
    for (const Varde& v : varden)
        EXPECT_NEAR(v.program, v.hand, 0.005 * std::abs(v.hand)) << v.vad << " (hand " << v.hand << ")";
}

// A reference beam of the tables below: its name in the test's name, the
// beam in words, and its set-up, which runs it and gives its numbers with
// their hand values. Each beam is a test of its own.
struct Referensbalk {
    const char* id;
    const char* namn;
    std::vector<Varde> (*rakna)();
};

void PrintTo(const Referensbalk& r, std::ostream* os) { *os << r.namn; }

std::string referensbalkensNamn(const ::testing::TestParamInfo<Referensbalk>& info) { return info.param.id; }

class Verifiering : public ::testing::TestWithParam<Referensbalk> {};

TEST_P(Verifiering, AgreesWithTheHandValues) { jamfor(GetParam().rakna()); }

// The numbers of the Gerber beam of two spans of 6 m with a hinge 1.5 m
// into the second span under 10 kN/m.
std::vector<Varde> gerber(Balk& b) {
    const double q = 10;
    return std::vector<Varde>{
        {"reaction 0", b.f.stodreak(0), -22.5},
        {"reaction 1", b.f.stodreak(1), -75},
        {"reaction 2", b.f.stodreak(2), -22.5},
        {"support moment", b.f.momstod(1), -45},
        {"moment at 3 m", b.M(3), 22.5 * 3 - q * 9 / 2},
        {"suspended span", b.M(9.75), q * 4.5 * 4.5 / 8},
        {"shear right of the hinge", b.V(7.6), 22.5 - q * (b.mitt(7.6) - 7.5)},
    };
}

// Beams under direct loads typed with the line-load command or stored as
// point loads.
const Referensbalk kDirektlaster[] = {
    {"ThreeEqualSpansUniformLoad", "three equal spans of 5 m, uniform 10 kN/m",
     // Beam tables: support moments -0.1 qL2 = -25, end reactions 0.4 qL =
     // 20, inner reactions 1.1 qL = 55. End span: V = 20 - 10x, M = 20x -
     // 5x2, largest 0.08 qL2 = 20 at 0.4 L. Middle span: M = -25 + qL2/8.
     // End-span deflection from EI w'' = -M, w(0) = w(L) = 0:
     // EI w = -(R x3/6 - q x4/24) + (R L2/6 - q L3/24) x, at 0.4 L
     // 0.0068 qL4 / EI. Middle span: 5qL4/384EI - 25 L2/8EI.
     [] {
         Balk b({5, 5, 5});
         b.kommando("trap", "10");
         b.berakna();
         const double q = 10, L = 5;
         auto V1 = [&](double x) { return 0.4 * q * L - q * x; };
         return std::vector<Varde>{
             {"moment at support 1", b.f.momstod(1), -0.1 * q * L * L},
             {"moment at support 2", b.f.momstod(2), -0.1 * q * L * L},
             {"moment line at support 1", b.M(5), -0.1 * q * L * L},
             {"end reaction 0", b.f.stodreak(0), -0.4 * q * L},
             {"inner reaction 1", b.f.stodreak(1), -1.1 * q * L},
             {"inner reaction 2", b.f.stodreak(2), -1.1 * q * L},
             {"end reaction 3", b.f.stodreak(3), -0.4 * q * L},
             {"end-span moment at 0.4 L", b.M(2), 0.08 * q * L * L},
             {"middle-span moment", b.M(7.5), -0.1 * q * L * L + q * L * L / 8},
             {"shear at 0.1 L", b.V(0.5), V1(b.mitt(0.5))},
             {"shear left of support 1", b.V(4.9), V1(b.mitt(4.9))},
             {"shear right of support 1", b.V(5.1), 0.5 * q * L - q * (b.mitt(5.1) - 5)},
             {"end-span deflection at 0.4 L", b.w(2), 0.0068 * q * std::pow(L, 4) / EI},
             {"middle-span deflection", b.w(7.5),
              5 * q * std::pow(L, 4) / 384 / EI - 0.1 * q * L * L * L * L / 8 / EI},
         };
     }},
    {"TwoUnequalSpansUniformLoad", "two spans 4 + 6 m, uniform 10 kN/m",
     // Three-moment equation with free ends: 2 M1 (L1 + L2) = -q (L1^3 +
     // L2^3) / 4, M1 = -10 (64 + 216) / 80 = -35. Reactions R0 = qL1/2 +
     // M1/L1 = 11.25, R2 = qL2/2 + M1/L2 = 24.167, R1 = 100 - R0 - R2.
     // Largest moment of span 2 where its shear is 0, R2 from the right
     // end: R2^2 / 2q.
     [] {
         Balk b({4, 6});
         b.kommando("trap", "10");
         b.berakna();
         const double q = 10, M1 = -q * (64 + 216) / 4 / (2 * 10);
         const double R0 = q * 4 / 2 + M1 / 4, R2 = q * 6 / 2 + M1 / 6;
         return std::vector<Varde>{
             {"support moment", b.f.momstod(1), M1},
             {"reaction 0", b.f.stodreak(0), -R0},
             {"reaction 1", b.f.stodreak(1), -(q * 10 - R0 - R2)},
             {"reaction 2", b.f.stodreak(2), -R2},
             {"largest moment of span 2", b.M(10 - R2 / q), R2 * R2 / (2 * q)},
             {"moment at 2 m", b.M(2), R0 * 2 - q * 2 * 2 / 2},
         };
     }},
    {"TwoUnequalSpansPointLoads",
     "two spans 4 + 6 m, 20 kN at the middle of the first, 10 kN right over the middle support",
     // Three-moment equation for a point load at a in span 1 (b = L1 - a):
     // 2 M1 (L1 + L2) = -P a (L1^2 - a^2) / L1 = -120, M1 = -6. R0 = P b/L1
     // + M1/L1 = 8.5; the far end pulls down by |M1|/L2 = 1. The load over
     // the support goes straight into it and bends nothing.
     [] {
         Balk b({4, 6});
         b.punktlast(20, 2);
         b.punktlast(10, 4);
         b.berakna();
         const double P = 20, M1 = -P * 2 * (16 - 4) / 4 / (2 * 10), R0 = P / 2 + M1 / 4, R2 = M1 / 6;
         return std::vector<Varde>{
             {"support moment", b.f.momstod(1), M1},
             {"moment under the load", b.M(2), R0 * 2},
             {"moment in span 2", b.M(7), M1 / 2},
             {"reaction 0", b.f.stodreak(0), -R0},
             {"reaction 1", b.f.stodreak(1), -(P - R0 - R2) - 10},
             {"reaction 2", b.f.stodreak(2), -R2},
             {"shear in span 2", b.V(7), -M1 / 6},
         };
     }},
    {"DeflectionFile", "span of 5 m, uniform 10 kN/m: the deflection file",
     // The run writes the deflection line in 21 rows of x and y in mm, y
     // upwards; the middle row is midspan, -5qL4/384EI.
     [] {
         Balk b({5});
         b.kommando("trap", "10");
         b.berakna();
         const auto rader = b.host.files.readLines("c:\\dudidor\\veltrum\\nedböjning.txt");
         EXPECT_EQ(rader.size(), 21u);
         const std::string mitt = rader.size() > 10 ? rader[10] : "";
         const double x = rt::Val(mitt), y = rt::Val(mitt.substr(std::min(mitt.size(), mitt.find(' ', 1))));
         return std::vector<Varde>{
             {"x of the middle row (mm)", x, 2500},
             {"midspan deflection (mm, upwards)", y, -1000 * 5 * 10 * std::pow(5, 4) / 384 / EI},
         };
     }},
    {"FixedFixedSpanPointLoad", "fixed-fixed span of 6 m, 10 kN at midspan",
     // Beam tables: end moments -PL/8, midspan +PL/8, reactions P/2,
     // midspan deflection PL3 / 192 EI. The left clamp puts a counter-
     // clockwise moment on the beam, the right one a clockwise moment.
     [] {
         Balk b({6});
         b.kommando("inspv");
         b.kommando("insph");
         b.punktlast(10, 3);
         b.berakna();
         const double P = 10, L = 6;
         return std::vector<Varde>{
             {"left end moment", b.M(0), -P * L / 8},
             {"right end moment", b.M(6), -P * L / 8},
             {"support moment 0", b.f.momstod(0), -P * L / 8},
             {"support moment 1", b.f.momstod(1), -P * L / 8},
             {"left clamping moment", b.f.inspmom(0), -P * L / 8},
             {"right clamping moment", b.f.inspmom(1), P * L / 8},
             {"midspan moment", b.M(3), P * L / 8},
             {"left reaction", b.f.stodreak(0), -P / 2},
             {"right reaction", b.f.stodreak(1), -P / 2},
             {"shear in the left half", b.V(1), P / 2},
             {"shear in the right half", b.V(5), -P / 2},
             {"midspan deflection", b.w(3), P * std::pow(L, 3) / 192 / EI},
         };
     }},
    {"CantileverTipLoad", "cantilever of 3 m, 10 kN at the tip",
     // The right-cantilever command turns the only span into a
     // cantilever and clamps the left end. M = -P (L - x), V = P, tip
     // deflection PL3 / 3EI, w(x) = P x2 (3L - x) / 6EI.
     [] {
         Balk b({3});
         b.kommando("konsh");
         b.punktlast(10, 3);
         b.berakna();
         const double P = 10, L = 3;
         return std::vector<Varde>{
             {"moment at the clamp", b.M(0), -P * L},
             {"clamping moment", b.f.inspmom(0), -P * L},
             {"moment at mid-length", b.M(1.5), -P * 1.5},
             {"shear", b.V(1.5), P},
             {"reaction", b.f.stodreak(0), -P},
             {"tip deflection", b.w(3), P * std::pow(L, 3) / 3 / EI},
             {"deflection at mid-length", b.w(1.5), P * 1.5 * 1.5 * (3 * L - 1.5) / 6 / EI},
         };
     }},
    {"OverhangTipLoad", "span of 6 m with an overhang of 2 m, 10 kN at the tip",
     // M over the root -Pa = -20, falling linearly to 0 at the far end;
     // root reaction P (L + a) / L, far end P a / L downward. Tip
     // deflection P a2 (L + a) / 3EI; the span lifts at its middle by
     // |M| L2 / 16 EI.
     [] {
         Balk b({6, 2});
         b.kommando("konsh");
         b.punktlast(10, 8);
         b.berakna();
         const double P = 10, L = 6, a = 2;
         return std::vector<Varde>{
             {"moment over the root", b.f.momstod(1), -P * a},
             {"moment line over the root", b.M(6), -P * a},
             {"moment at midspan", b.M(3), -P * a / 2},
             {"root reaction", b.f.stodreak(1), -P * (L + a) / L},
             {"far-end reaction", b.f.stodreak(0), P * a / L},
             {"shear in the span", b.V(3), -P * a / L},
             {"shear on the overhang", b.V(7), P},
             {"tip deflection", b.w(8), P * a * a * (L + a) / 3 / EI},
             {"midspan deflection", b.w(3), -P * a * L * L / 16 / EI},
         };
     }},
    {"TrapezoidalLoad", "span of 6 m, trapezoidal load 4 to 10 kN/m",
     // q(x) = 4 + x. R0 = 4*6/2 + 6*6/6 = 18, R1 = 12 + 12 = 24.
     // V = 18 - 4x - x2/2, M = 18x - 2x2 - x3/6, M(3) = 31.5. Midspan
     // deflection: the uniform part 5 qL4/384EI and the triangle half of
     // that of a uniform load of its peak, 5 qL4 / 768 EI.
     [] {
         Balk b({6});
         b.kommando("trap", "4 10");
         b.berakna();
         auto V = [](double x) { return 18 - 4 * x - x * x / 2; };
         auto M = [](double x) { return 18 * x - 2 * x * x - x * x * x / 6; };
         return std::vector<Varde>{
             {"left reaction", b.f.stodreak(0), -18},
             {"right reaction", b.f.stodreak(1), -24},
             {"moment at 2 m", b.M(2), M(2)},
             {"midspan moment", b.M(3), M(3)},
             {"shear at 1 m", b.V(1), V(b.mitt(1))},
             {"shear at 5 m", b.V(5), V(b.mitt(5))},
             {"midspan deflection", b.w(3),
              5 * 4 * std::pow(6, 4) / 384 / EI + 5 * 6 * std::pow(6, 4) / 768 / EI},
         };
     }},
};
INSTANTIATE_TEST_SUITE_P(DirectLoads, Verifiering, ::testing::ValuesIn(kDirektlaster), referensbalkensNamn);

// Springs, settlements and frame legs, typed with the support commands.
const Referensbalk kFjadrarOchBen[] = {
    {"MiddleSpringUniformLoad",
     "two spans of 5 m, uniform 10 kN/m, spring of 1 mm/kN at the middle support",
     // One redundant, the middle support force R. The primary beam of
     // 10 m sags 5 q l4 / 384 EI at its middle, a unit force there gives
     // l3 / 48 EI, and the spring gives way by c R:
     // R (l3/48EI + c) = 5 q l4/384EI, R = 59.64 kN.
     [] {
         Balk b({5, 5});
         b.kommando("trap", "10");
         b.kommando("sprin", "1 1");
         EXPECT_DOUBLE_EQ(b.f.stodpost(1, 1), 0.001);
         b.berakna();
         const double q = 10, l = 10, c = 0.001;
         const double R = 5 * q * std::pow(l, 4) / 384 / EI / (std::pow(l, 3) / 48 / EI + c);
         const double R0 = (q * l - R) / 2;
         return std::vector<Varde>{
             {"middle reaction", b.f.stodreak(1), -R},
             {"end reaction", b.f.stodreak(0), -R0},
             {"spring compression", b.w(5), R * c},
             {"moment over the spring", b.M(5), R0 * 5 - q * 5 * 5 / 2},
             {"moment at 2 m", b.M(2), R0 * 2 - q * 2 * 2 / 2},
         };
     }},
    {"MiddleSpringPointLoadOverIt",
     "two spans of 5 m, 10 kN right over a spring of 1 mm/kN at the middle support",
     // The load sits on the spring: the primary beam of 10 m deflects
     // P l3/48EI under it, so the spring takes R = P (l3/48EI) / (l3/48EI
     // + c) and the beam carries the rest to its ends.
     [] {
         Balk b({5, 5});
         b.kommando("sprin", "1 1");
         b.punktlast(10, 5);
         b.berakna();
         const double P = 10, d1 = std::pow(10.0, 3) / 48 / EI, c = 0.001, R = P * d1 / (d1 + c);
         return std::vector<Varde>{
             {"spring reaction", b.f.stodreak(1), -R},
             {"end reaction", b.f.stodreak(0), -(P - R) / 2},
             {"spring compression", b.w(5), R * c},
             {"moment over the spring", b.M(5), (P - R) / 2 * 5},
         };
     }},
    {"MiddleSupportSettles", "two spans of 5 m without load, middle support settles 10 mm",
     // The settlement Δ needs the force 48 EI Δ / l3 (l = 10 m) pulling the
     // beam down at the middle; the moment there is 3 EI Δ / L2 (L = 5 m),
     // sagging.
     [] {
         Balk b({5, 5});
         b.kommando("stdfrsk", "1 10");
         EXPECT_DOUBLE_EQ(b.f.stodpost(2, 1), 0.01);
         b.berakna();
         const double d = 0.01, L = 5;
         const double R = 48 * EI * d / std::pow(2 * L, 3);
         return std::vector<Varde>{
             {"middle support force", b.f.stodreak(1), R},
             {"end reaction", b.f.stodreak(0), -R / 2},
             {"moment at the middle support", b.M(5), 3 * EI * d / L / L},
             {"moment at 2.5 m", b.M(2.5), 1.5 * EI * d / L / L},
             {"deflection at the middle support", b.w(5), d},
         };
     }},
    {"PinnedFrameLegsAtBothEnds",
     "span of 6 m, uniform 10 kN/m, frame legs of 4 m with pinned feet at both ends",
     // A leg of length h with a pinned foot resists the rotation of its
     // top with 3 EI / h; the program keeps the flexibility 0.333 h / EI.
     // Symmetric: the end rotation of the simple span qL3/24EI less
     // M L / 2EI from the two end moments equals M c:
     // M = (qL3/24EI) / (c + L/2EI) = 20.78 kNm. The left leg turns the
     // beam counter-clockwise, the right one clockwise. Midspan moment
     // qL2/8 - M, deflection 5qL4/384EI - M L2/8EI.
     [] {
         Balk b({6});
         b.kommando("trap", "10");
         b.kommando("ben", "0-1 4 1000");
         EXPECT_DOUBLE_EQ(b.f.stodpost(3, 0), 0.333 * 4 / 1000);
         b.berakna();
         const double q = 10, L = 6, c = 0.333 * 4 / EI;
         const double M = q * L * L * L / 24 / EI / (c + L / 2 / EI);
         return std::vector<Varde>{
             {"left end moment", b.M(0), -M},
             {"right end moment", b.M(6), -M},
             {"left leg moment", b.f.inspmom(0), -M},
             {"right leg moment", b.f.inspmom(1), M},
             {"midspan moment", b.M(3), q * L * L / 8 - M},
             {"left reaction", b.f.stodreak(0), -q * L / 2},
             {"right reaction", b.f.stodreak(1), -q * L / 2},
             {"midspan deflection", b.w(3), 5 * q * std::pow(L, 4) / 384 / EI - M * L * L / 8 / EI},
         };
     }},
    {"FixedFrameLegUnderTheMiddle",
     "two spans of 5 m, 10 kN/m on the first, frame leg of 4 m fixed at its foot under the middle",
     // A leg fixed at its foot: 4 EI / h, kept as 0.25 h / EI. Slope
     // deflection with the node rotation θ (clockwise): the loaded span,
     // pinned at its far end, gives 3EIθ/L + qL2/8 at the node, the other
     // span 3EIθ/L, the leg θ/c; their sum is 0:
     // θ = -(qL2/8) / (6EI/L + 1/c). The beam hogs by 3EIθ/L + qL2/8 =
     // 22.73 left of the node and by 3EI|θ|/L = 8.52 right of it; the leg
     // puts the difference on the beam clockwise. R0 = qL/2 - 22.73/L,
     // R2 = 8.52/L downward.
     [] {
         Balk b({5, 5});
         b.kommando("trap", "10 0 5");
         b.kommando("ben", "1 -4 1000");
         EXPECT_DOUBLE_EQ(b.f.stodpost(3, 1), 0.25 * 4 / 1000);
         b.berakna();
         const double q = 10, L = 5, c = 0.25 * 4 / EI;
         const double theta = -(q * L * L / 8) / (6 * EI / L + 1 / c);
         const double Mv = 3 * EI * theta / L + q * L * L / 8, Mh = -3 * EI * theta / L;
         const double R0 = q * L / 2 - Mv / L, R2 = Mh / L;
         return std::vector<Varde>{
             {"support moment", b.f.momstod(1), -Mv},
             {"leg moment", b.f.inspmom(1), Mv - Mh},
             {"moment at 2.5 m", b.M(2.5), R0 * 2.5 - q * 2.5 * 2.5 / 2},
             {"moment at 7.5 m", b.M(7.5), -Mh / 2},
             {"reaction 0", b.f.stodreak(0), -R0},
             {"reaction 1", b.f.stodreak(1), -(q * L - R0 + R2)},
             {"reaction 2", b.f.stodreak(2), R2},
             {"shear in the second span", b.V(7.5), Mh / L},
         };
     }},
};
INSTANTIATE_TEST_SUITE_P(SpringsSettlementsAndFrameLegs, Verifiering, ::testing::ValuesIn(kFjadrarOchBen),
                         referensbalkensNamn);

// Load groups in the line-load grid: the load cases with their partial
// coefficients and the pattern loading of the free loads into the envelopes.
const Referensbalk kLastgrupper[] = {
    {"PermanentRowOnTwoSpans", "two spans of 5 m, permanent row of 10 kN/m (group 0)",
     // The one case is the permanent rows alone, with the coefficient
     // 1.15 of that case: support moment -qL2/8, largest span moment
     // 9/128 qL2 at 3/8 L, end reactions 3/8 qL, middle 10/8 qL.
     [] {
         Balk b({5, 5});
         b.linjerad(1, 0, 10, 0, 0, 10);
         b.berakna();
         EXPECT_EQ(b.f.gammaege, 1.15);
         const double q = 10 * 1.15, L = 5;
         return std::vector<Varde>{
             {"hogging envelope at the support", b.f.mmin(b.punkt(5)), -q * L * L / 8},
             {"support moment", b.f.msmin(1), -q * L * L / 8},
             {"sagging envelope at 3/8 L", b.f.mmax(b.punkt(3 * L / 8)), 9 * q * L * L / 128},
             {"end reaction", b.f.rmax(0), -3 * q * L / 8},
             {"middle reaction", b.f.rmax(1), -10 * q * L / 8},
         };
     }},
    {"PermanentTriangularLoad",
     "span of 6 m, permanent triangular load peaking at 10 kN/m at midspan (group 0)",
     // With 1.15: the total W = 1.15 10 6/2 = 34.5 kN, reactions W/2,
     // midspan moment W L/6; the moment at L/4 is (W/2)(L/4) - (W/8)(L/12).
     // The deflection line left by the run is the service pass's, under
     // the characteristic load Wk = 10 6/2 = 30 kN: Wk L3 / 60 EI.
     [] {
         Balk b({6});
         b.linjerad(1, 0, 10, 0, 0, 6, "triangulär", "1");
         b.berakna();
         const double W = 1.15 * 10 * 6 / 2, L = 6;
         return std::vector<Varde>{
             {"midspan moment", b.f.mmax(b.punkt(3)), W * L / 6},
             {"moment at L/4", b.f.mmax(b.punkt(1.5)), W / 2 * L / 4 - W / 8 * L / 12},
             {"reaction", b.f.rmax(0), -W / 2},
             {"midspan deflection", b.w(3), W / 1.15 * L * L * L / 60 / EI},
         };
     }},
    {"PermanentLoadOnAProppedCantilever",
     "span of 6 m fixed at the right end, permanent 10 kN/m (group 0)",
     // With 1.15, the propped cantilever of the beam tables: clamp moment
     // -qL2/8 (the clamp turns the beam clockwise), reactions 3/8 qL at
     // the free end and 5/8 qL at the clamp, largest span moment 9/128 qL2
     // at 3/8 L.
     [] {
         Balk b({6});
         b.kommando("insph");
         b.linjerad(1, 0, 10, 0, 0, 6);
         b.berakna();
         const double q = 1.15 * 10, L = 6;
         return std::vector<Varde>{
             {"support moment at the clamp", b.f.msmin(1), -q * L * L / 8},
             {"clamping moment", b.f.inspmax(1), q * L * L / 8},
             {"reaction at the free end", b.f.rmax(0), -3 * q * L / 8},
             {"reaction at the clamp", b.f.rmax(1), -5 * q * L / 8},
             {"largest span moment", b.f.mmax(b.punkt(3 * L / 8)), 9 * q * L * L / 128},
         };
     }},
    {"FreeLoadPlacedOnThreeSpans",
     "three spans of 5 m, free load of 10 kN/m (group 1) placed span by span",
     // With "Rörlig last i brottstadie" the free load is placed on the
     // spans that do the most harm, with the main coefficient 1.3.
     // Three-moment equations 4 M1 + M2 = -(qL2/4)(a1 + a2), M1 + 4 M2 =
     // -(qL2/4)(a2 + a3), ai = 1 for a loaded span. Spans 1 and 3:
     // M1 = M2 = -0.05 qL2, end-span maximum 0.45^2/2 qL2 at 0.45 L, the
     // middle span hogs -0.05 qL2 throughout. Span 2 alone: middle-span
     // maximum 0.075 qL2. Spans 1 and 2: M1 = -7/60 qL2, M2 = -1/30 qL2,
     // the shears beside support 1 (0.5 + 7/60) qL and (0.5 + 7/60 -
     // 1/30) qL, the largest there, and the inner reaction their sum 1.2 qL.
     [] {
         Balk b({5, 5, 5});
         b.f.gridrörlig.setChecked(true);
         b.linjerad(1, 1, 0, 10, 0, 15);
         b.berakna();
         EXPECT_EQ(b.f.gammah, 1.3);
         const double q = 10 * 1.3, L = 5, qL2 = q * L * L;
         return std::vector<Varde>{
             {"end-span sagging envelope", b.f.mmax(b.punkt(0.45 * L)), 0.45 * 0.45 / 2 * qL2},
             {"middle-span sagging envelope", b.f.mmax(b.punkt(7.5)), 0.075 * qL2},
             {"middle-span hogging envelope", b.f.mmin(b.punkt(7.5)), -0.05 * qL2},
             {"hogging envelope at support 1", b.f.mmin(b.punkt(5)), -7.0 / 60 * qL2},
             {"support moment 1", b.f.msmin(1), -7.0 / 60 * qL2},
             {"largest inner reaction", b.f.rmax(1), -1.2 * q * L},
             {"largest end reaction", b.f.rmax(0), -0.45 * q * L},
             {"shear envelope left of support 1", b.f.vmin(b.intervall(4.99)),
              (0.5 - 7.0 / 60) * q * L - q * b.mitt(4.99)},
             {"largest shear left of support 1", b.f.rbrmax(1), (0.5 + 7.0 / 60) * q * L},
             {"largest shear right of support 1", b.f.rbrmin(1), (0.5 + 7.0 / 60 - 1.0 / 30) * q * L},
         };
     }},
    {"FreeLoadPlacedOnSpanAndOverhang",
     "span of 6 m with an overhang of 2 m, free load of 10 kN/m (group 1) placed span by span",
     // With 1.3: the root hogs -q a2/2 whatever the span carries; the
     // span alone sags qL2/8; the overhang alone lifts the far end by
     // q a2 / 2L; both loaded load the root most, q (L + a)2 / 2L.
     [] {
         Balk b({6, 2});
         b.kommando("konsh");
         b.f.gridrörlig.setChecked(true);
         b.linjerad(1, 1, 0, 10, 0, 8);
         b.berakna();
         const double q = 10 * 1.3, L = 6, a = 2;
         return std::vector<Varde>{
             {"root moment", b.f.msmin(1), -q * a * a / 2},
             {"hogging envelope over the root", b.f.mmin(b.punkt(6)), -q * a * a / 2},
             {"sagging envelope at midspan", b.f.mmax(b.punkt(3)), q * L * L / 8},
             {"largest root reaction", b.f.rmax(1), -q * (L + a) * (L + a) / 2 / L},
             {"largest uplift at the far end", b.f.rmin(0), q * a * a / 2 / L},
             {"largest far-end reaction", b.f.rmax(0), -q * L / 2},
         };
     }},
    {"FreeLoadOnAFrameLeg",
     "two spans of 5 m on a frame leg of 4 m fixed at its foot, free load of 10 kN/m (group 1)",
     // With 1.3. Both spans loaded: symmetric, the leg takes nothing and
     // the support hogs -qL2/8. One span loaded: the slope deflection of
     // the direct-load case above, θ = -(qL2/8) / (6EI/L + 1/c); the leg
     // takes the difference of the beam moments either side, and the
     // loaded span peaks at R0^2 / 2q with R0 = qL/2 - (3EIθ/L + qL2/8)/L.
     [] {
         Balk b({5, 5});
         b.kommando("ben", "1 -4 1000");
         b.f.gridrörlig.setChecked(true);
         b.linjerad(1, 1, 0, 10, 0, 10);
         b.berakna();
         const double q = 10 * 1.3, L = 5, c = 0.25 * 4 / EI;
         const double theta = -(q * L * L / 8) / (6 * EI / L + 1 / c);
         const double Mv = 3 * EI * theta / L + q * L * L / 8, Mh = -3 * EI * theta / L;
         const double R0 = q * L / 2 - Mv / L;
         return std::vector<Varde>{
             {"support moment", b.f.msmin(1), -q * L * L / 8},
             {"largest leg moment", std::abs(b.f.inspmax(1)), Mv - Mh},
             {"span maximum", b.f.mmax(b.punkt(R0 / q)), R0 * R0 / 2 / q},
         };
     }},
    {"PermanentAndFreeLoadPlaced",
     "two spans of 5 m, permanent 10 kN/m (group 0) and free 10 kN/m (group 1) placed span by span",
     // Case of group 1: the permanent row with 1.0, the free row with 1.3
     // where it harms. Both spans loaded: support moment -(g + p) L2/8,
     // middle reaction 1.25 (g + p) L. The free load on span 1 alone:
     // three-moment 4 M1 = -(g (1 + 1) + p) L2/4, R0 = (g + p) L/2 +
     // M1/L, span maximum R0^2 / 2 (g + p) at R0 / (g + p). The case of
     // group 0 (1.15 g) lies inside these.
     [] {
         Balk b({5, 5});
         b.f.gridrörlig.setChecked(true);
         b.linjerad(1, 0, 10, 0, 0, 10);
         b.linjerad(2, 1, 0, 10, 0, 10);
         b.berakna();
         const double g = 10 * 1.0, p = 10 * 1.3, L = 5;
         const double M1 = -(2 * g + p) * L * L / 16, R0 = (g + p) * L / 2 + M1 / L;
         return std::vector<Varde>{
             {"support moment", b.f.msmin(1), -(g + p) * L * L / 8},
             {"hogging envelope at the support", b.f.mmin(b.punkt(5)), -(g + p) * L * L / 8},
             {"middle reaction", b.f.rmax(1), -1.25 * (g + p) * L},
             {"end reaction", b.f.rmax(0), -R0},
             {"span maximum", b.f.mmax(b.punkt(R0 / (g + p))), R0 * R0 / 2 / (g + p)},
         };
     }},
};
INSTANTIATE_TEST_SUITE_P(LoadGroups, Verifiering, ::testing::ValuesIn(kLastgrupper), referensbalkensNamn);

// A left cantilever, a hinge, point moments, and a spring and a settlement
// at an end support, which the support commands turn into an interior
// support behind a hidden span.
const Referensbalk kKonsolerOchLeder[] = {
    {"CantileverOnSpansOfTheMenu",
     "cantilever of 3 m, 10 kN at the tip, on a span typed through the menu",
     // The menu's span command leaves the hinge divisor as it was, unset
     // in a new session; the tip must still part the cantilever from its
     // dummy stretch: -PL at the clamp, PL3/3EI at the tip.
     [] {
         Balk b(std::string("3"));
         b.f.konsh_Click();  // the menus are hidden
         b.punktlast(10, 3);
         b.berakna();
         const double P = 10, L = 3;
         return std::vector<Varde>{
             {"moment at the clamp", b.M(0), -P * L},
             {"reaction", b.f.stodreak(0), -P},
             {"tip deflection", b.w(3), P * std::pow(L, 3) / 3 / EI},
         };
     }},
    {"LeftCantileverUniformLoad", "left cantilever of 2 m on a span of 6 m, uniform 10 kN/m",
     // Root moment -q a2/2 = -20. The far support takes 80 (4 - 2) / 6 =
     // 26.67, the root the rest. The span (end moment 20 at the root)
     // turns at the root by qL3/24EI - M L/3EI = 0.05, which lifts the
     // tip by 0.05 a; the cantilever itself bends q a4/8EI down.
     [] {
         Balk b({2, 6});
         b.kommando("konsv");
         b.kommando("trap", "10");
         b.berakna();
         const double q = 10, a = 2, L = 6, spets = b.f.vkonsl, rot = spets + a;
         const double Rf = q * (a + L) * ((a + L) / 2 - a) / L;
         const double theta = q * L * L * L / 24 / EI - q * a * a / 2 * L / 3 / EI;
         return std::vector<Varde>{
             {"root moment", b.f.momstod(1), -q * a * a / 2},
             {"moment line at the root", b.M(rot), -q * a * a / 2},
             {"moment at mid-cantilever", b.M(spets + 1), -q * 1 * 1 / 2},
             {"root reaction", b.f.stodreak(1), -(q * (a + L) - Rf)},
             {"far reaction", b.f.stodreak(2), -Rf},
             {"tip deflection", b.w(spets), q * std::pow(a, 4) / 8 / EI - theta * a},
         };
     }},
    {"GerberBeamUniformLoad", "two spans of 6 m, hinge 1.5 m into the second, uniform 10 kN/m",
     // The suspended part of 4.5 m hangs on the hinge with q 4.5/2 = 22.5.
     // The left part, with its overhang of 1.5 m: R1 6 = 10 7.5 3.75 +
     // 22.5 7.5, R1 = 75, R0 = 22.5, support moment -(q 1.5^2/2 +
     // 22.5 1.5) = -45; the suspended part peaks at q 4.5^2/8.
     [] {
         Balk b({6, 6});
         b.kommando("leds", "7.5");
         b.kommando("trap", "10");
         b.berakna();
         return gerber(b);
     }},
    {"GerberBeamOnSpansOfTheMenuRunTwice",
     "two spans of 6 m typed through the menu, hinge 1.5 m into the second, 10 kN at 9.75 m, run twice",
     // The hinge divisor is unset on spans typed through the menu; the
     // hinge must still act, and again in the next run. The suspended part
     // of 4.5 m puts P/2 = 5 on the hinge; the left part with its 1.5 m
     // overhang: R1 = 5 7.5/6 = 6.25, the far end pulls down by 1.25, the
     // support hogs -5 1.5. (A continuous beam would hog -P a b (L + a)
     // / 4L2 = -5.86 at the support: the hinge's absence shows.)
     [] {
         Balk b(std::string("6 6"));
         b.host.answer({"7.5"});
         b.f.leds_Click();  // the menus are hidden
         b.punktlast(10, 9.75);
         b.berakna();
         b.berakna();
         return std::vector<Varde>{
             {"reaction 0", b.f.stodreak(0), 1.25},
             {"reaction 1", b.f.stodreak(1), -6.25},
             {"reaction 2", b.f.stodreak(2), -5},
             {"support moment", b.f.momstod(1), -7.5},
             {"moment under the load", b.M(9.75), 5 * 2.25},
         };
     }},
    {"PointMoment", "span of 6 m, clockwise point moment of 10 kNm at 2 m",
     // The moment line rises by 10 at the moment. M(L) = 0 gives the
     // left reaction -M0/L: the left support pulls down by 10/6, the right
     // pushes up by as much; M = -x 10/6 left of it, +10 - x 10/6 right.
     [] {
         Balk b({6});
         EXPECT_TRUE(b.f.lagrpmom(Lastblock::vanlig, 10, 2));
         forbered(b.f);
         b.berakna();
         const double M0 = 10, L = 6;
         return std::vector<Varde>{
             {"left reaction", b.f.stodreak(0), M0 / L},
             {"right reaction", b.f.stodreak(1), -M0 / L},
             {"moment at 1 m", b.M(1), -M0 / L},
             {"moment at 4 m", b.M(4), M0 - 4 * M0 / L},
             {"shear", b.V(3), -M0 / L},
         };
     }},
    {"SpringUnderTheLeftEnd", "two spans of 5 m, uniform 10 kN/m, spring of 1 mm/kN under the left end",
     // One redundant, the middle support force X, on the primary beam of
     // l = 10 m resting on the spring and the right support. Under q the
     // middle sags 5ql4/384EI plus half the spring's 50c; a unit X lifts
     // it by l3/48EI plus c/4: X = (5ql4/384EI + 25c) / (l3/48EI + c/4).
     // Each end takes 50 - X/2.
     [] {
         Balk b({5, 5});
         b.kommando("trap", "10");
         b.kommando("sprin", "0 1");
         EXPECT_EQ(b.f.vkons, -1);
         b.berakna();
         const double q = 10, l = 10, c = 0.001;
         const double X = (5 * q * std::pow(l, 4) / 384 / EI + 25 * c) / (std::pow(l, 3) / 48 / EI + c / 4);
         const double R = q * l / 2 - X / 2;
         const int v = -b.f.vkons;  // the element of support 0
         return std::vector<Varde>{
             {"spring reaction", b.f.stodreak(v), -R},
             {"middle reaction", b.f.stodreak(v + 1), -X},
             {"right reaction", b.f.stodreak(v + 2), -R},
             {"spring compression", b.w(b.f.stodx(v)), R * c},
             {"moment at the middle support", b.M(b.f.stodx(v + 1)), R * 5 - q * 25 / 2},
         };
     }},
    {"LeftEndSupportSettles", "two spans of 5 m without load, left end support settles 10 mm",
     // The primary beam of l = 10 m tilts: its middle drops Δ/2, which the
     // middle support takes back with X l3/48EI = Δ/2, X = 24 EI Δ / l3
     // pushing up; the support moment is -X l/4, the ends pull down X/2.
     [] {
         Balk b({5, 5});
         b.kommando("stdfrsk", "0 10");
         b.berakna();
         const double d = 0.01, l = 10, X = 24 * EI * d / std::pow(l, 3);
         const int v = -b.f.vkons;
         return std::vector<Varde>{
             {"middle reaction", b.f.stodreak(v + 1), -X},
             {"settling end", b.f.stodreak(v), X / 2},
             {"other end", b.f.stodreak(v + 2), X / 2},
             {"moment at the middle support", b.M(b.f.stodx(v + 1)), -X * l / 4},
             {"settlement", b.w(b.f.stodx(v)), d},
         };
     }},
};
INSTANTIATE_TEST_SUITE_P(CantileversHingesMomentsAndEndSupports, Verifiering,
                         ::testing::ValuesIn(kKonsolerOchLeder), referensbalkensNamn);

// Point loads of two load groups in the point-load grid: each case takes
// its main group with 1.3 and the other group's free value with its
// combination factor; the envelope keeps the worse case.
const Referensbalk kPunktlastgrupper[] = {
    {"TwoPointLoadGroupsWithPsi",
     "span of 6 m, free 10 kN (group 1) and free 20 kN (group 2) at midspan, psi 0.5",
     // Case of group 2: 1.3 20 + 0.5 10 = 31 kN; of group 1: 1.3 10 +
     // 0.5 20 = 23 kN; of group 0: nothing. Midspan moment P L/4.
     [] {
         Balk b({6});
         b.punktrad(1, 1, 0, 10, 0.5, 3);
         b.punktrad(2, 2, 0, 20, 0.5, 3);
         b.berakna();
         const double P = 1.3 * 20 + 0.5 * 10;
         return std::vector<Varde>{
             {"sagging envelope at midspan", b.f.mmax(b.punkt(3)), P * 6 / 4},
             {"sagging envelope at 1.5 m", b.f.mmax(b.punkt(1.5)), P / 2 * 1.5},
             {"largest reaction", b.f.rmax(0), -P / 2},
             {"shear envelope", b.f.vmax(b.intervall(1)), P / 2},
         };
     }},
    {"PermanentPointLoadOverASpring",
     "two spans of 5 m, permanent 10 kN (group 0) right over a spring of 1 mm/kN",
     // With 1.15: the spring takes R = P (l3/48EI) / (l3/48EI + c) of
     // the load, the ends the rest; the shears beside the support are
     // taken outside the load, (P - R)/2 on either side.
     [] {
         Balk b({5, 5});
         b.kommando("sprin", "1 1");
         b.punktrad(1, 0, 10, 0, 1, 5);
         b.berakna();
         const double P = 10 * 1.15, d1 = std::pow(10.0, 3) / 48 / EI, c = 0.001, R = P * d1 / (d1 + c);
         return std::vector<Varde>{
             {"spring reaction", b.f.rmax(1), -R},
             {"end reaction", b.f.rmax(0), -(P - R) / 2},
             {"moment over the spring", b.f.mmax(b.punkt(5)), (P - R) / 2 * 5},
             {"shear left of the spring", b.f.rbrmax(1), (P - R) / 2},
             {"shear right of the spring", b.f.rbrmin(1), (P - R) / 2},
         };
     }},
};
INSTANTIATE_TEST_SUITE_P(PointLoadGroups, Verifiering, ::testing::ValuesIn(kPunktlastgrupper),
                         referensbalkensNamn);

// Shear deformations, with a given section of EI 2000 kNm2 and GA 500 kN:
// the menu option adds the shear term V/GA to the slope, and nothing
// without it.
constexpr double EIskjuv = 2000, GAskjuv = 500;

void skjuvsektion(Balk& b, bool skjuv) {
    b.host.dialogs.inputs.push_back("2000 500");
    b.f.valdkod = 0;
    std::string nyckel = "EI";
    b.f.profval(nyckel);
    b.f.skjuv.setChecked(skjuv);
}

const Referensbalk kSkjuvdeformationer[] = {
    {"ShearDeformationsOff", "span of 6 m, 10 kN at midspan, shear deformations off",
     // Bending alone: PL3 / 48 EI; the moment PL/4.
     [] {
         Balk b({6});
         skjuvsektion(b, false);
         b.punktlast(10, 3);
         b.berakna();
         return std::vector<Varde>{
             {"midspan moment", b.M(3), 10 * 6 / 4.0},
             {"midspan deflection", b.w(3), 10 * 216 / 48 / EIskjuv},
         };
     }},
    {"ShearDeformationsOn", "span of 6 m, 10 kN at midspan, shear deformations on",
     // The shear P/2 over half the span adds (P/2)(L/2)/GA = PL/4GA.
     [] {
         Balk b({6});
         skjuvsektion(b, true);
         b.punktlast(10, 3);
         b.berakna();
         return std::vector<Varde>{
             {"midspan moment", b.M(3), 10 * 6 / 4.0},
             {"midspan deflection", b.w(3), 10 * 216 / 48 / EIskjuv + 10 * 6 / 4 / GAskjuv},
             {"deflection at 1.5 m", b.w(1.5),
              10 * 1.5 * (3 * 36 - 4 * 1.5 * 1.5) / 48 / EIskjuv + 5 * 1.5 / GAskjuv},
         };
     }},
    {"ShearDeformationsOnTwoSpans", "two spans of 5 m, uniform 10 kN/m, shear deformations on",
     // The primary beam of l = 10 m sags 5ql4/384EI + ql2/8GA at its
     // middle; a unit force there gives l3/48EI + l/4GA. The middle
     // support takes their ratio, less than the 1.25 qL of bending alone.
     [] {
         Balk b({5, 5});
         skjuvsektion(b, true);
         b.kommando("trap", "10");
         b.berakna();
         const double q = 10, l = 10;
         const double R = (5 * q * std::pow(l, 4) / 384 / EIskjuv + q * l * l / 8 / GAskjuv) /
                          (std::pow(l, 3) / 48 / EIskjuv + l / 4 / GAskjuv);
         return std::vector<Varde>{
             {"middle reaction", b.f.stodreak(1), -R},
             {"end reaction", b.f.stodreak(0), -(q * l - R) / 2},
             {"support moment", b.f.momstod(1), (q * l - R) / 2 * 5 - q * 25 / 2},
         };
     }},
};
INSTANTIATE_TEST_SUITE_P(ShearDeformations, Verifiering, ::testing::ValuesIn(kSkjuvdeformationer),
                         referensbalkensNamn);

// A point load on a cantilever gives statically determinate values, which an
// engineer reads to the last digit shown: the root moment -P c and the
// reactions of the span behind it, P c / L at its far end, to 0.01 %. The
// unloaded stretch beyond the tip takes no share of the load.
TEST(CantileverStatics, PointLoadsOnTheCantileverGiveTheStaticValues) {
    struct Fall {
        std::initializer_list<double> spann;
        double P, c;  // the load and its distance from the root
    } fall[] = {
        {{6, 3}, 20, 3},  // at the tip of a 3 m overhang: -60
        {{6, 2}, 20, 2},  // -40
        {{6, 2}, 20, 0.5},
        {{2}, 20, 2},     // one clamped cantilever of 2 m
        {{10}, 20, 10},
    };
    for (const Fall& t : fall) {
        Balk b(t.spann);
        b.kommando("konsh");
        const int rot = b.f.antfack - 1;
        const double x = b.f.stodx(rot) + t.c, L = b.f.stodx(rot) - (rot > 0 ? b.f.stodx(rot - 1) : 0);
        b.punktlast(t.P, x);
        b.berakna();
        const double M = -t.P * t.c;
        std::vector<Varde> v{{"moment at the root", rot > 0 ? b.f.momstod(rot) : b.f.inspmom(0), M},
                             {"moment line at the root", b.M(b.f.stodx(rot)), M}};
        if (rot > 0) {
            v.push_back({"root reaction", b.f.stodreak(rot), -t.P * (L + t.c) / L});
            v.push_back({"far-end reaction", b.f.stodreak(rot - 1), t.P * t.c / L});
        } else {
            v.push_back({"reaction at the clamp", b.f.stodreak(0), -t.P});
        }
        for (const Varde& d : v)
            EXPECT_NEAR(d.program, d.hand, 1e-4 * std::abs(d.hand)) << d.vad << ", P at " << x;
    }
}

}  // namespace
