// The run sets the user's loads aside while it solves cases of its own: the
// unit cases of the point-moment table, the second-order iteration, the
// deflection of the permanent loads and the unit loads of the single-span
// method. A run that stops inside one of them leaves the loads (and the
// beam) as they were, and the next calculation shows what the first showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "support/gridrad.h"
#include "support/stalbalk.h"

namespace {

// Every load count, the bounds of the load groups, the normal forces, every
// record under a count (those of the travelling groups too), and the beam
// ends and stiffness line that the second-order iteration changes.
std::vector<double> lasterOchBalk(const Form1& f) {
    const Upplagda u = f.upplagda();
    std::vector<double> v{double(u.egentyngd), double(u.negegen), double(u.antbenl), double(u.antpl2),
                          double(u.npmom),     double(u.ntrapp),  double(u.pm1grp),  double(u.nplastg1),
                          double(u.ntrapg1),   double(u.npara),   double(u.nplastg2), double(u.pl2grp),
                          double(u.ntrap),     double(u.ntrapg2), double(u.ntrapls),
                          double(f.nplast),    double(f.nkrok),   double(f.nmarkor), f.normkr1,
                          f.normkr2,           double(f.vinsp),   double(f.hinsp),   f.totlangd,
                          f.hkonsl,            f.slutx};
    auto trap = [&v](const trapets& t) { v.insert(v.end(), {t.q1, t.q2, t.x1, t.x2}); };
    for (int r = f.ntrapg2 + 1; r < f.ntrap; ++r) trap(f.trapl(r));
    for (int r = 0; r < f.ntrapp; ++r) trap(f.trapp(r));
    for (int r = 0; r < f.ntrapls; ++r)
        v.insert(v.end(), {f.trapls(r).q1, f.trapls(r).q2, f.trapls(r).x1, f.trapls(r).x2});
    for (int r = 0; r < f.npara; ++r) v.insert(v.end(), {f.parabl(r).q, f.parabl(r).a1, f.parabl(r).a2});
    // The point loads and their markers, the point moments, the case's
    // point loads and the curvatures, all their columns.
    auto rader = [&v](const auto& t, int fran, int till) {
        for (int r = fran; r < till; ++r)
            for (long c = t.lo2; c <= t.hi2; ++c) v.push_back(t(r, c));
    };
    rader(f.plastl, f.nplastg2 + 1, std::max(f.nplast, f.nmarkor));
    rader(f.pmoml, f.pl2grp + 1, f.npmom);
    rader(f.plastpk, 0, f.antpl2);
    rader(f.punktl2, 0, f.antbenl);
    rader(f.krokl, 0, f.nkrok);
    for (int i = 0; i <= f.antdel; ++i) v.push_back(f.eipkt(i));
    return v;
}

// The analysis refuses the next case as beyond its tables (more hinges than
// its table holds), as it refuses a model it cannot hold: its message, then
// the end of the command.
void analysenVagrar(Form1& f) { f.antled = decltype(f.ledpost)::hi2 + 2; }

struct AsidoFall {
    const char* namn;
    std::function<void(TestHost&)> balk;  // the beam, calculated once
    std::function<void(Form1&)> stopp;    // makes the next analysis stop
    std::function<void(Form1&)> asido;    // the procedure that sets the loads aside
};

// Two spans of IPE 240 with a line load, a point load and, in the moment
// grid, a permanent 15 kNm at 3 m: the run solves the grid's unit case.
void momentgrid(TestHost& h) {
    Form1& f = *h.form;
    stalbalk::ipe240(h, "5 5");
    permanentrad(h, f.gridlast, f.Grid1, "10", {{9, "1"}});
    permanentrad(h, f.gridlastpu, f.Grid2, "20", {{7, "7"}, {8, "1"}});
    permanentrad(h, f.gridlastm, f.Grid5, "15", {{7, "3"}, {8, "1"}});
    h.runCalculation();
}

// One span of 6 m IPE 240 under 10 kN/m with "Euler II".
void eulerII(TestHost& h) {
    Form1& f = *h.form;
    stalbalk::ipe240(h, "6");
    h.answer({"10"});
    h.choose(f.trap);
    h.choose(f.euler);
    h.runCalculation();
}

// The load grids with a permanent line load of 10 kN/m, one of group 1 of 6
// kN/m bound, and a permanent point load, the deflection under the
// permanent loads shown ("800 p") or not.
void permanentaRader(TestHost& h, bool visad) {
    Form1& f = *h.form;
    stalbalk::ipe240(h, "5 5");
    permanentrad(h, f.gridlast, f.Grid1, "10", {{9, "1"}});
    h.typeRow(f.Grid1, 2, {"1", "6", "0", ".33", "0", "", "0", "10", "1", "1"});
    permanentrad(h, f.gridlastpu, f.Grid2, "20", {{7, "7"}, {8, "1"}});
    if (visad) {
        h.answer({"800 p"});
        h.choose(f.visayl);
    }
    h.runCalculation();
}

void permanentNedbojning(TestHost& h) { permanentaRader(h, true); }

// Three spans of IPE 240 clamped at the left, with shear deformations: the
// single-span method solves each case, under a line load and a point load.
void enfack(TestHost& h) {
    Form1& f = *h.form;
    stalbalk::ipe240(h, "5 6 4");
    h.choose(f.inspv);
    h.choose(f.skjuv);
    h.answer({"10"});
    h.choose(f.trap);
    h.answer({"25 7.3"});
    h.choose(f.plast);
    h.runCalculation();
}

void PrintTo(const AsidoFall& c, std::ostream* os) { *os << c.namn; }

class LasterAsido : public ::testing::TestWithParam<AsidoFall> {};

TEST_P(LasterAsido, ARunStoppedOnTheWayLeavesTheLoadsAsTheyWere) {
    const AsidoFall& c = GetParam();
    TestHost h;
    Form1& f = *h.form;
    c.balk(h);
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(h.messageTexts());
    const std::vector<std::string> forsta = h.windowRows();
    const std::vector<double> fore = lasterOchBalk(f);
    const int antled = f.antled;
    const double fjader = f.stodpost(1, 2);
    c.stopp(f);
    bool stoppad = false;
    try {
        c.asido(f);
    } catch (const rt::CommandEnd&) {
        stoppad = true;
    } catch (const ObrukbarLosning&) {
        stoppad = true;
    }
    ASSERT_TRUE(stoppad);
    // The stop taken away again.
    f.antled = antled;
    f.stodpost(1, 2) = fjader;
    EXPECT_EQ(lasterOchBalk(f), fore);
    h.runCalculation();
    EXPECT_EQ(h.windowRows(), forsta);
}

INSTANTIATE_TEST_SUITE_P(
    Run, LasterAsido,
    ::testing::Values(
        AsidoFall{"UnitMomentCases", momentgrid, analysenVagrar, [](Form1& f) { f.enhetsmoment(); }},
        AsidoFall{"SecondOrder", eulerII, analysenVagrar, [](Form1& f) { f.andraordning(); }},
        AsidoFall{"PermanentDeflection", permanentNedbojning, analysenVagrar, [](Form1& f) { f.permnedb(); }},
        // A spring without stiffness at the second support: the reactions
        // cannot be solved once the unit loads are.
        AsidoFall{"SingleSpanUnitLoads", enfack,
             [](Form1& f) { f.stodpost(1, 2) = std::numeric_limits<double>::infinity(); },
             [](Form1& f) { f.enfackslosning(); }}),
    [](const ::testing::TestParamInfo<AsidoFall>& i) { return std::string(i.param.namn); });

// The deflection of the permanent loads is solved with the run's loads set
// aside, and they come back whole: after a run that shows it, the load case
// the run built last (the service case of all groups, unfactored: 10 and 6
// kN/m over 0..10 m, the point load 20 kN at 7 m) is that of a run that does
// not, record by record. Its second line load, of group 1, read 0 after the
// deflection, which solves the permanent loads alone, under its count.
TEST(LasterAsido, TheDeflectionOfThePermanentLoadsGivesTheLastCaseBackWhole) {
    TestHost utan, med;
    permanentaRader(utan, false);
    permanentaRader(med, true);
    for (TestHost* h : {&utan, &med}) ASSERT_EQ(h->form->resgiltig, -1) << ::testing::PrintToString(h->messageTexts());
    ASSERT_NE(med.form->ymaxfalt(0), 0);
    const Form1& f = *med.form;
    ASSERT_EQ(f.ntrap, 2);
    EXPECT_DOUBLE_EQ(f.trapl(0).q1, 10);
    EXPECT_DOUBLE_EQ(f.trapl(1).q1, 6);
    EXPECT_DOUBLE_EQ(f.trapl(1).q2, 6);
    EXPECT_DOUBLE_EQ(f.trapl(1).x2, 10);
    ASSERT_GE(f.antpl2, 1);
    EXPECT_DOUBLE_EQ(f.plastpk(0, 1), 20);
    EXPECT_DOUBLE_EQ(f.plastpk(0, 2), 7);
    EXPECT_EQ(lasterOchBalk(f), lasterOchBalk(*utan.form));
}

}  // namespace
