// One load case through the case driver and the force method, checked
// against beam-table values (EI 1000 kNm2, 1200 calculation divisions), and
// the refusals and mended faults of the solution.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <functional>
#include <initializer_list>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

// Beam tables within 0.2 %.
void nara(double varde, double tabell, const char* vad) {
    EXPECT_NEAR(varde, tabell, std::abs(tabell) * 0.002) << vad;
}

class Kraftmet : public ::testing::Test {
protected:
    void SetUp() override { host.forget(); }
    // A beam of the given spans with the default stiffness EI 1000.
    void balken(std::initializer_list<double> spann) {
        balk(f, spann);
        forbered(f);
        f.ledfaktor = 800000;
        f.lastfaktor = 1;
        f.solvny = -1;
    }
    // A uniform direct line load q (kN/m) from x1 to x2.
    void linjelast(double q, double x1, double x2) {
        f.lastfallet.trapl(f.lastfallet.ntrap++) = trapets{q, q, x1, x2};
    }
    void led(double x, double m = 0) {
        f.ledpost(0, f.antled) = x;
        f.ledpost(1, f.antled) = m;
        ++f.antled;
    }
    int punkt(double x) const { return static_cast<int>(std::lround(x / f.steg)); }
    void kor() { f.kör(); }
    bool meddelat(const std::string& text) const {
        for (const auto& m : host.dialogs.messages)
            if (m.text == text) return true;
        return false;
    }

    TestHost host;
    Form1& f = *host.form;
};

// Reactions are in the load sense: a support that pushes up is negative.
TEST_F(Kraftmet, SingleSpanUniformLoad) {
    balken({6});
    linjelast(10, 0, 6);
    kor();
    nara(f.stodreak(0), -30, "left reaction");
    nara(f.stodreak(1), -30, "right reaction");
    nara(f.moment(punkt(3)), 45, "midspan moment");
    nara(f.nedb(punkt(3)), 5 * 10 * std::pow(6, 4) / 384 / 1000, "midspan deflection");
    nara(f.sumreak, -60, "sum of reactions");
    EXPECT_EQ(f.kvalniva, 0);
}

TEST_F(Kraftmet, TwoEqualSpansUniformLoad) {
    balken({5, 5});
    linjelast(10, 0, 10);
    kor();
    nara(f.stodreak(0), -18.75, "end reaction");
    nara(f.stodreak(1), -62.5, "middle reaction");
    nara(f.stodreak(2), -18.75, "end reaction");
    nara(f.momstod(1), -31.25, "support moment");
    nara(f.momstod2(1), -31.25, "support moment");
    EXPECT_NEAR(f.nedb(punkt(5)), 0, 1e-6);
    EXPECT_EQ(f.antobek, 2);
    EXPECT_EQ(f.kvalniva, 0);
}

TEST_F(Kraftmet, ProppedCantileverClampedLeft) {
    balken({6});
    f.vinsp = 1;
    linjelast(10, 0, 6);
    kor();
    nara(f.inspmom(0), -45, "clamping moment");
    nara(f.moment(0), -45, "moment line at the clamp");
    nara(f.momstod2(0), -45, "end moment");
    nara(f.momstod(0), -45, "end support moment");
    nara(f.stodreak(0), -37.5, "clamped end reaction");
    nara(f.stodreak(1), -22.5, "propped end reaction");
    // The clamp is a flexibility of the solution only: the model keeps its flag.
    EXPECT_EQ(f.vinsp, 1);
    EXPECT_EQ(f.stodpost(3, 0), 0);
}

// The support moment at a clamped last support is the end moment that the
// solution found, not 0.
TEST_F(Kraftmet, ProppedCantileverClampedRight) {
    balken({6});
    f.hinsp = 1;
    linjelast(10, 0, 6);
    kor();
    nara(f.inspmom(1), 45, "clamping moment, clockwise on the beam");
    nara(f.moment(f.antdel), -45, "moment line at the clamp");
    nara(f.momstod2(1), -45, "end moment");
    nara(f.momstod(1), -45, "end support moment");
    nara(f.stodreak(0), -22.5, "propped end reaction");
    nara(f.stodreak(1), -37.5, "clamped end reaction");
}

TEST_F(Kraftmet, GerberBeamWithHingeInTheSecondSpan) {
    balken({6, 6});
    led(7.5);
    linjelast(10, 0, 12);
    kor();
    nara(f.stodreak(0), -22.5, "left reaction");
    nara(f.stodreak(1), -75, "middle reaction");
    nara(f.stodreak(2), -22.5, "right reaction");
    EXPECT_NEAR(f.moment(punkt(7.5)), 0, 0.1);
    // The hinge has its stiffness back after the solution.
    EXPECT_DOUBLE_EQ(f.eipkt(punkt(7.5)), 1000 / f.steg);
}

// A right cantilever: tip at 8 on a dummy stretch to 9.6, supports 0 and 6.
TEST_F(Kraftmet, OverhangSupportMoment) {
    balken({6, 3.6});
    f.hkonsl = 8;
    forbered(f);
    linjelast(10, 0, 8);
    kor();
    nara(f.momstod(1), -20, "support moment at the root");
    nara(f.stodreak(1), -(10 * 8 * 4 / 6.0), "root reaction");
    nara(f.stodreak(0), -(80 - 10 * 8 * 4 / 6.0), "left reaction");
    EXPECT_EQ(f.stodreak(2), 0);
    EXPECT_DOUBLE_EQ(f.slutx, 8);
    EXPECT_NEAR(f.moment(punkt(8)), 0, 0.05);
}

// The same overhang on the left: a dummy stretch 0..1.6, tip at 1.6, root
// support at 3.6, far support at 9.6.
TEST_F(Kraftmet, LeftOverhangSupportMoment) {
    balken({3.6, 6});
    f.vkonsl = 1.6;
    forbered(f);
    linjelast(10, 1.6, 9.6);
    kor();
    nara(f.momstod(1), -20, "support moment at the root");
    nara(f.stodreak(1), -(10 * 8 * 4 / 6.0), "root reaction");
    nara(f.stodreak(2), -(80 - 10 * 8 * 4 / 6.0), "far reaction");
    EXPECT_EQ(f.stodreak(0), 0);
    EXPECT_NEAR(f.moment(punkt(1.6)), 0, 0.05);
    for (int p = 0; p <= f.antdel; ++p) ASSERT_DOUBLE_EQ(f.eipkt(p), 1000 / f.steg) << p;
}

// A frame leg (rotational flexibility c) at the middle support of two equal
// spans under a load on the left span only: the leg takes the moment jump
// and the support moment is extrapolated from one side.
TEST_F(Kraftmet, FrameLegAtInteriorSupportTakesAMoment) {
    balken({5, 5});
    f.stodpost(3, 1) = 0.333 * 3 / 1000;
    linjelast(10, 0, 5);
    kor();
    EXPECT_EQ(f.antobek, 3);
    EXPECT_NE(f.inspmom(1), 0);
    // Equilibrium of the whole beam.
    nara(f.sumreak, -50, "sum of reactions");
    // The moment line jumps by the leg's moment across the support: the
    // lines either side, extrapolated to the support, differ by it.
    const int k = punkt(5);
    const double vanster = 2 * f.moment(k - 1) - f.moment(k - 2);
    const double hoger = f.moment(k + 2) + 2 * (f.moment(k + 2) - f.moment(k + 3));
    nara(hoger - vanster, f.inspmom(1), "moment jump at the leg");
    // momstod is taken from the side that the sign of the leg's moment says.
    EXPECT_GT(f.inspmom(1), 0);
    EXPECT_NEAR(f.momstod(1), f.moment(k - 1) + (f.moment(k - 1) - f.moment(k - 2)), 1e-9);
}

TEST_F(Kraftmet, SpringsAndSettlementsEnterTheRightSides) {
    balken({5, 5});
    linjelast(10, 0, 10);
    f.stodpost(2, 1) = 0.01;  // 10 mm settlement of the middle support
    kor();
    EXPECT_NEAR(f.nedb(punkt(5)), 0.01, 1e-5);
    // A settlement d of the middle support relieves it by 48 EI d / L^3 (L = 10).
    nara(f.stodreak(1), -62.5 + 48 * 1000 * 0.01 / 1000, "middle reaction after settlement");
}

// The matrix of a model is built once and taken from the cache while the
// model stays: the cached matrix gives the same redundants as a fresh one,
// and a change of the model reaches the solution only through a rebuild.
TEST_F(Kraftmet, CacheGivesTheRedundantsOfAFreshMatrix) {
    balken({4, 5, 3, 6});
    f.gransforst = -1;  // no checks: a changed model against a kept matrix fails them
    f.vinsp = 1;
    f.stodpost(3, 4) = 0.0005;
    f.stodpost(1, 2) = 0.0001;
    linjelast(10, 0, 18);
    kor();
    std::array<double, 6> fardig{};
    for (int i = 1; i <= 5; ++i) fardig[i] = i < 4 ? f.stodreak(i) : f.inspmom(i == 4 ? 0 : 4);
    ASSERT_EQ(f.antobek, 6);
    EXPECT_EQ(f.solvny, 0);

    f.stodpost(1, 2) = 0;  // not seen while the cached matrix is used
    kor();
    for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(f.stodreak(i), fardig[i]) << i;
    EXPECT_DOUBLE_EQ(f.inspmom(0), fardig[4]);
    EXPECT_DOUBLE_EQ(f.inspmom(4), fardig[5]);

    f.stodpost(1, 2) = 0.0001;
    f.flexval2 = -1;  // built anew and kept in the second cache
    f.solvny = -1;
    kor();
    f.solvny = -1;  // a rebuild is not asked for while a cache is
    f.flexval2 = -2;
    f.stodpost(3, 4) = 0.1;
    kor();
    for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(f.stodreak(i), fardig[i]) << i;
}

// A kept matrix of another number of redundants is not used: the model
// changed without a request for a new matrix.
TEST_F(Kraftmet, CachedMatrixOfAnotherSizeIsBuiltAnew) {
    balken({5, 5});
    linjelast(10, 0, 10);
    kor();
    balken({6});
    f.vinsp = f.hinsp = 1;
    f.solvny = 0;
    kor();
    nara(f.inspmom(0), -30, "clamping moment qL^2/12");
    EXPECT_EQ(f.antobek, 3);
}

TEST_F(Kraftmet, SymmetryCheckSetsTheQualityLevel) {
    balken({5, 5, 5});
    f.gransforst = -1;  // the compatibility check would judge the altered matrix too
    linjelast(10, 0, 15);
    kor();
    EXPECT_EQ(f.kvalniva, 0);
    struct Fall {
        double avvikelse;
        int niva;
    };
    for (Fall fall : {Fall{0.003, 1}, Fall{0.006, 2}}) {
        f.flexspar3(1, 2) = f.flexspar3(2, 1) * (1 + fall.avvikelse);
        kor();
        EXPECT_EQ(f.kvalniva, fall.niva) << fall.avvikelse;
    }
}

// A hinge right over an interior support: the support moment is minus the
// hinge's moment.
TEST_F(Kraftmet, HingeOverASupportGivesTheHingeMoment) {
    balken({5, 5});
    led(5, 7);
    linjelast(10, 0, 10);
    kor();
    EXPECT_DOUBLE_EQ(f.momstod(1), -7);
    EXPECT_DOUBLE_EQ(f.momstod2(1), -7);
}

// The single-span method puts one point load per interior support behind
// the direct point loads: a table without room for them is refused first.
TEST_F(Kraftmet, SingleSpanMethodWithoutRoomForItsLoadsIsRefused) {
    balken({5, 6, 4});
    f.stalval = -1;
    f.skjuvval = -1;
    f.vinsp = 1;
    f.lastfallet.nplast = 130;
    for (int r = 0; r < 130; ++r) {
        f.lastfallet.plastl(r, 1) = 1;
        f.lastfallet.plastl(r, 2) = 0.1 * r;
    }
    EXPECT_THROW(kor(), rt::CommandEnd);
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.lastfallet.nplast, 130);
    EXPECT_EQ(f.antfack, 3);
    f.lastfallet.nplast = 129;
    EXPECT_NO_THROW(kor());
    EXPECT_EQ(f.korlage, -1);
}

// A model with more redundants than the matrix holds is refused before the
// solution, with the model as it was.
TEST_F(Kraftmet, TooManyRedundantsAreRefused) {
    balk(f, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    forbered(f);
    f.lastfaktor = 1;
    linjelast(10, 0, f.totlangd);
    for (int v = 0; v <= f.antfack; ++v) f.stodpost(3, v) = 1e-4;  // 31 + 33 redundants
    f.moment(10) = 123;
    EXPECT_THROW(kor(), rt::CommandEnd);
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.moment(10), 123);
    EXPECT_EQ(f.stodpost(3, 0), 1e-4);

    // 44 redundants fit the first cache, 45 do not.
    for (int v = 13; v <= f.antfack; ++v) f.stodpost(3, v) = 0;  // 31 + 13
    f.flexval1 = -1;
    f.solvny = -1;
    EXPECT_NO_THROW(kor());
    f.stodpost(3, 13) = 1e-4;
    EXPECT_THROW(kor(), rt::CommandEnd);
    EXPECT_EQ(host.dialogs.messages.size(), 2u);
}

// Two supports at one place make the flexibility matrix singular: the case
// cannot be solved, the message says so and the command ends after the reset.
TEST_F(Kraftmet, SingularMatrixEndsTheCommandAfterTheReset) {
    balken({4, 0, 6});
    led(7);
    linjelast(10, 0, 10);
    f.stodpost(2, 3) = 0.001;
    EXPECT_THROW(kor(), rt::CommandEnd);
    EXPECT_TRUE(meddelat(f.medd(145)));
    EXPECT_EQ(f.kvalniva, 3);
    EXPECT_EQ(f.stodpost(2, 3), 0);  // the model was reset
    EXPECT_EQ(f.antfack, 3);
    for (int p = 0; p <= f.antdel; ++p) {
        ASSERT_EQ(f.punktm(p), 0) << p;
        ASSERT_EQ(f.krokn(p), 0) << p;
        ASSERT_EQ(f.eipkt(p), 1000 / f.steg) << p;
    }
}

// Under limit-load theory an upward total load ends the command; the model
// keeps its clamp.
TEST_F(Kraftmet, UpwardLoadUnderLimitLoadTheoryEndsTheCommand) {
    balken({6});
    f.vinsp = 1;
    linjelast(-10, 0, 6);
    f.kontrollkor = -1;
    f.flytl.setChecked(true);
    EXPECT_THROW(kor(), rt::CommandEnd);
    EXPECT_TRUE(meddelat(f.medd(307)));
    EXPECT_TRUE(meddelat("Gränslast funkar bara med rättvänd balk"));
    EXPECT_EQ(f.vinsp, 1);
    EXPECT_EQ(f.stodpost(3, 0), 0);
    // Without limit-load theory the note comes once and the case is solved.
    f.flytl.setChecked(false);
    host.forget();
    f.visad307 = 0;
    kor();
    kor();
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    nara(f.inspmom(0), 45, "clamping moment of the upward load");
}

// The equilibrium check compares the factored loads with the factored
// reactions.
TEST_F(Kraftmet, EquilibriumCheckWithALoadFactor) {
    balken({5, 5});
    linjelast(10, 0, 10);
    f.lastfaktor = 1.5;
    kor();
    nara(f.sumreak, -150, "factored reactions");
    EXPECT_LT(f.jamvfel, 0.001);
    EXPECT_EQ(f.kvalniva, 0);
}

TEST_F(Kraftmet, StiffSupportWidthStraightensTheLinesAndWritesBothMoments) {
    balken({5, 5});
    linjelast(10, 0, 10);
    f.stodbredd(1) = 0.2;
    f.momstod2(1) = 99;
    kor();
    const double ml = f.moment(punkt(4.8)), mr = f.moment(punkt(5.2));
    EXPECT_DOUBLE_EQ(f.momstod(1), std::min(ml, mr));
    EXPECT_DOUBLE_EQ(f.momstod2(1), f.momstod(1));
    const int a = punkt(4.8), b = punkt(5.2);
    for (int p = a; p <= b; ++p) EXPECT_NEAR(f.moment(p), ml + (mr - ml) * (p - a) / (b - a), 1e-9) << p;
}

// Shear deformations: a single span of 6 m under 10 kN/m with GA 10000 kN
// deflects qL^2 / 8GA more at midspan than in bending alone.
TEST_F(Kraftmet, ShearDeformationAddsToTheDeflection) {
    balken({6});
    for (int p = 0; p <= f.antdel; ++p) f.gapkt(p) = static_cast<float>(3 * 10000 / f.totlangd);
    linjelast(10, 0, 6);
    f.skjuv.setChecked(true);
    kor();
    nara(f.nedb(punkt(3)), 5 * 10 * std::pow(6, 4) / 384 / 1000 + 10 * 36 / 8.0 / 10000, "midspan deflection");
    // Two spans: the support stays where it is.
    balken({5, 5});
    linjelast(10, 0, 10);
    kor();
    EXPECT_NEAR(f.nedb(punkt(5)), 0, 1e-6);
    EXPECT_EQ(f.kvalniva, 0);
}

// The compatibility residual at the supports against the largest deflection:
// a matrix kept from before a spring was added leaves the spring's
// deflection unaccounted for, and the check measures it.
TEST_F(Kraftmet, CompatibilityResidualSetsTheQualityLevel) {
    balken({5, 5});
    linjelast(10, 0, 10);
    kor();
    const double reak = std::abs(f.stodreak(1)), maxned = f.maxned;
    ASSERT_GT(maxned, 0);
    f.stodpost(1, 1) = 0.008 * maxned / reak;  // 0.8 %: slightly uncertain
    kor();
    EXPECT_EQ(f.kvalniva, 1);
    EXPECT_TRUE(meddelat(f.medd(146)));
    kor();
    EXPECT_EQ(host.dialogs.messages.size(), 1u);  // once per calculation
    f.stodpost(1, 1) = 0.012 * maxned / reak;  // 1.2 %: unusable
    EXPECT_THROW(kor(), rt::CommandEnd);
    EXPECT_TRUE(meddelat(f.medd(145)));
    EXPECT_EQ(f.stodpost(1, 1), 0);  // the model was reset
}

// A point load within one point spacing of a rigid support without width
// sits on the support: in the reaction, and in the support force beside it.
TEST_F(Kraftmet, PointLoadOnASupport) {
    balken({5, 5});
    linjelast(10, 0, 10);
    f.lastfallet.plastl(0, 1) = 30;
    f.lastfallet.plastl(0, 2) = 5;
    f.lastfallet.nplast = 1;
    kor();
    nara(f.stodreak(1), -62.5 - 30, "reaction with the load on the support");
    nara(f.stodkraft(1), -62.5, "support force without it");
    nara(f.momstod(1), -31.25, "support moment");
    nara(f.sumreak, -130, "sum of reactions");
    EXPECT_LT(f.jamvfel, 0.001);
}

// Frame legs at interior supports, and restrained ends in travelling-load
// mode, set shear deformations aside for the run before the path is chosen:
// the ordinary path follows, and the user's choice (skjuvval) stays for the
// beams after it.
TEST_F(Kraftmet, ShearDeformationsOffWhereTheModelCannotTakeThem) {
    struct Fall {
        const char* namn;
        std::function<void(Form1&)> modell;
        bool av;
    };
    const Fall fall[] = {
        {"frame leg at an interior support", [](Form1& g) { g.stodpost(3, 1) = 0.001; }, true},
        {"frame leg at an interior support, clamped steel beam",
         [](Form1& g) {
             g.stodpost(3, 1) = 0.001;
             g.vinsp = 1;
             g.stalval = -1;
         },
         true},
        {"frame leg at the end", [](Form1& g) { g.stodpost(3, 2) = 0.001; }, false},
        {"clamped end, travelling loads", [](Form1& g) { g.vinsp = 1; g.akande = -1; }, true},
        {"clamped end", [](Form1& g) { g.vinsp = 1; }, false},
    };
    for (const Fall& c : fall) {
        TestHost h;
        Form1& g = *h.form;
        balk(g, {5, 5});
        forbered(g);
        g.lastfaktor = 1;
        g.solvny = -1;
        g.skjuvval = -1;
        g.skjuv.setChecked(true);
        c.modell(g);
        g.kör();
        EXPECT_EQ(g.skjuvval, -1) << c.namn;
        EXPECT_EQ(g.skjuv.checked(), !c.av) << c.namn;
        if (c.av) {
            EXPECT_FALSE(g.enfacksmetod()) << c.namn;
        }
    }
}

// A tube whose span exceeds the length where lateral-torsional buckling may
// govern gets the warning; the check itself is not called.
TEST_F(Kraftmet, TubeSpanBeyondTheBucklingLengthWarns) {
    balken({5, 7});
    linjelast(10, 0, 12);
    f.profkod = 102;
    f.minsekt = 6;
    kor();
    EXPECT_EQ(f.vippvarn, -1);
    f.vippvarn = 0;
    f.Check5.setValue(1);
    kor();
    EXPECT_EQ(f.vippvarn, 0);
}

// After a shear influence line the moment loads of the solution are gone.
TEST_F(Kraftmet, ShearInfluenceLineLeavesNoMomentLoads) {
    balken({6});
    f.vinsp = 1;
    f.inflmod = -1;
    f.infltvar = 2;
    kor();
    for (int p = 0; p <= f.antdel; ++p) {
        ASSERT_EQ(f.punktm(p), 0) << p;
        ASSERT_EQ(f.krokn(p), 0) << p;
    }
}

}  // namespace

namespace {

// A restrained steel beam of three spans with shear deformations goes
// through the single-span method; without shear deformations the same beam
// takes the ordinary path. Without shear stiffness in the section both solve
// the same beam and must agree.
struct Losning {
    int korlage = 0;
    std::array<double, 4> reak{}, momstod{};
    double inspv = 0, insph = 0, mfalt = 0, nedbfalt = 0;
};

Losning enfackslosning(const std::function<void(Form1&)>& modell, bool skjuvdeformation) {
    TestHost host;
    Form1& f = *host.form;
    balk(f, {5, 6, 4});
    forbered(f);
    f.ledfaktor = 800000;
    f.lastfaktor = 1;
    f.solvny = -1;
    f.stalval = -1;
    f.skjuvval = skjuvdeformation ? -1 : 0;
    f.lastfallet.trapl(0) = trapets{10, 10, 0, 15};
    f.lastfallet.ntrap = 1;
    f.lastfallet.plastl(0, 1) = 25;
    f.lastfallet.plastl(0, 2) = 7.3;
    f.lastfallet.nplast = 1;
    modell(f);
    f.kör();
    const int falt = static_cast<int>(std::lround(8 / f.steg));
    Losning l{f.korlage, {}, {}, f.inspmom(0), f.inspmom(3), f.moment(falt), f.nedb(falt)};
    for (int i = 0; i <= 3; ++i) {
        l.reak[i] = f.stodreak(i);
        l.momstod[i] = f.momstod(i);
    }
    // The model is as it was.
    EXPECT_EQ(f.antfack, 3);
    EXPECT_DOUBLE_EQ(f.stodx(1), 5);
    EXPECT_DOUBLE_EQ(f.stodx(2), 11);
    EXPECT_EQ(f.enfack, 0);
    EXPECT_EQ(f.lastfallet.nplast, 1);
    EXPECT_EQ(f.lastfallet.ntrap, 1);
    return l;
}

void nara2(double b, double a, double abs, const std::string& vad) {
    EXPECT_NEAR(b, a, 0.002 * std::abs(a) + abs) << vad;
}

TEST(Enfack, AgreesWithTheOrdinaryPath) {
    struct Fall {
        const char* namn;
        std::function<void(Form1&)> modell;
    };
    const Fall fall[] = {
        {"clamped left end", [](Form1& g) { g.vinsp = 1; }},
        {"frame leg at the right end", [](Form1& g) { g.stodpost(3, 3) = 0.333 * 3 / 1000; }},
        {"clamped left end, settlement", [](Form1& g) { g.vinsp = 1; g.stodpost(2, 2) = 0.005; }},
        {"clamped left end, spring", [](Form1& g) { g.vinsp = 1; g.stodpost(1, 1) = 0.0002; }},
        {"clamped right end, curvature",
         [](Form1& g) {
             g.hinsp = 1;
             g.lastfallet.krokl(0, 0) = 0.02;
             g.lastfallet.krokl(0, 1) = 2;
             g.lastfallet.krokl(0, 2) = 13;
             g.lastfallet.nkrok = 1;
         }},
        {"clamped left end, hinge moment",
         [](Form1& g) {
             g.vinsp = 1;
             g.ledpost(0, 0) = 8;
             g.ledpost(1, 0) = 12;
             g.antled = 1;
         }},
        {"both ends clamped, load factor",
         [](Form1& g) {
             g.vinsp = g.hinsp = 1;
             g.lastfaktor = 1.35;
         }},
        {"clamped left end, point load on a support",
         [](Form1& g) {
             g.vinsp = 1;
             g.lastfallet.plastpk(0, 1) = 40;
             g.lastfallet.plastpk(0, 2) = 11;
             g.lastfallet.antpl2 = 1;
         }},
    };
    for (const Fall& c : fall) {
        const Losning a = enfackslosning(c.modell, false), b = enfackslosning(c.modell, true);
        const std::string namn = c.namn;
        EXPECT_EQ(a.korlage, 0) << namn;
        EXPECT_EQ(b.korlage, -1) << namn;
        for (int i = 0; i <= 3; ++i) {
            nara2(b.reak[i], a.reak[i], 0.01, namn + ", reaction " + std::to_string(i));
            nara2(b.momstod[i], a.momstod[i], 0.01, namn + ", support moment " + std::to_string(i));
        }
        nara2(b.inspv, a.inspv, 0.01, namn + ", left end moment");
        nara2(b.insph, a.insph, 0.01, namn + ", right end moment");
        nara2(b.mfalt, a.mfalt, 0.01, namn + ", span moment");
        nara2(b.nedbfalt, a.nedbfalt, 1e-6, namn + ", span deflection");
    }
}

}  // namespace
