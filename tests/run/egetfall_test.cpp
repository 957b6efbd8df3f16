// The run solves cases of its own beside the beam's (the unit cases of the
// point-moment table, the second-order iteration, the deflection of the
// permanent loads and the unit loads of the single-span method): a run that
// stops inside one of them leaves the user's loads, the run's case (which
// the result screen shows) and the beam as they were, and the next
// calculation shows what the first showed.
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

// Every count and group bound of a case, its normal forces and every record
// under a count (those of the travelling groups too), all their columns.
void fallrader(std::vector<double>& v, const Lastfall& l) {
    v.insert(v.end(), {double(l.egentyngd), double(l.negegen), double(l.antbenl),  double(l.antpl2),
                       double(l.npmom),     double(l.ntrapp),  double(l.pm1grp),   double(l.nplastg1),
                       double(l.ntrapg1),   double(l.npara),   double(l.nplastg2), double(l.pl2grp),
                       double(l.ntrap),     double(l.ntrapg2), double(l.ntrapls),  double(l.nplast),
                       double(l.nkrok),     double(l.nmarkor), l.normkr1,          l.normkr2});
    auto trap = [&v](const auto& t) {
        v.insert(v.end(), {double(t.q1), double(t.q2), double(t.x1), double(t.x2)});
    };
    for (int r = l.ntrapg2 + 1; r < l.ntrap; ++r) trap(l.trapl(r));
    for (int r = 0; r < l.ntrapp; ++r) trap(l.trapp(r));
    for (int r = 0; r < l.ntrapls; ++r) trap(l.trapls(r));
    for (int r = 0; r < l.npara; ++r) v.insert(v.end(), {l.parabl(r).q, l.parabl(r).a1, l.parabl(r).a2});
    auto rader = [&v](const auto& t, int fran, int till) {
        for (int r = fran; r < till; ++r)
            for (long c = t.lo2; c <= t.hi2; ++c) v.push_back(t(r, c));
    };
    rader(l.plastl, l.nplastg2 + 1, std::max(l.nplast, l.nmarkor));
    rader(l.pmoml, l.pl2grp + 1, l.npmom);
    rader(l.plastpk, 0, l.antpl2);
    rader(l.punktl2, 0, l.antbenl);
    rader(l.krokl, 0, l.nkrok);
}

// The user's loads, the run's case, and the beam ends and stiffness line
// that the second-order iteration changes.
std::vector<double> lasterOchBalk(const Form1& f) {
    std::vector<double> v;
    fallrader(v, f.direktfall());
    fallrader(v, f.lastfallet);
    v.insert(v.end(), {double(f.vinsp), double(f.hinsp), f.totlangd, f.hkonsl, f.slutx});
    for (int i = 0; i <= f.antdel; ++i) v.push_back(f.eipkt(i));
    return v;
}

// The analysis refuses the next case as beyond its tables (more hinges than
// its table holds), as it refuses a model it cannot hold: its message, then
// the end of the command.
void analysenVagrar(Form1& f) { f.antled = decltype(f.ledpost)::hi2 + 2; }

struct EgetFallet {
    const char* namn;
    std::function<void(TestHost&)> balk;  // the beam, calculated once
    std::function<void(Form1&)> stopp;    // makes the next analysis stop
    std::function<void(Form1&)> egen;     // the procedure that solves cases of its own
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

void PrintTo(const EgetFallet& c, std::ostream* os) { *os << c.namn; }

class EgetFall : public ::testing::TestWithParam<EgetFallet> {};

TEST_P(EgetFall, ARunStoppedOnTheWayLeavesTheLoadsAsTheyWere) {
    const EgetFallet& c = GetParam();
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
        c.egen(f);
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
    Run, EgetFall,
    ::testing::Values(EgetFallet{"UnitMomentCases", momentgrid, analysenVagrar,
                                 [](Form1& f) { f.enhetsmoment(); }},
                      EgetFallet{"SecondOrder", eulerII, analysenVagrar, [](Form1& f) { f.andraordning(); }},
                      EgetFallet{"PermanentDeflection", permanentNedbojning, analysenVagrar,
                                 [](Form1& f) { f.permnedb(); }},
                      // A spring without stiffness at the second support: the reactions
                      // cannot be solved once the unit loads are.
                      EgetFallet{"SingleSpanUnitLoads", enfack,
                                 [](Form1& f) { f.stodpost(1, 2) = std::numeric_limits<double>::infinity(); },
                                 [](Form1& f) { f.enfackslosning(); }}),
    [](const ::testing::TestParamInfo<EgetFallet>& i) { return std::string(i.param.namn); });

// The deflection of the permanent loads is a case of the run's own, and the
// run's case comes back whole: after a run that shows it, the load case the
// run built last (the service case of all groups, unfactored: 10 and 6 kN/m
// over 0..10 m, the point load 20 kN at 7 m) is that of a run that does not,
// record by record.
TEST(EgetFall, TheDeflectionOfThePermanentLoadsGivesTheLastCaseBackWhole) {
    TestHost utan, med;
    permanentaRader(utan, false);
    permanentaRader(med, true);
    for (TestHost* h : {&utan, &med})
        ASSERT_EQ(h->form->resgiltig, -1) << ::testing::PrintToString(h->messageTexts());
    ASSERT_NE(med.form->ymaxfalt(0), 0);
    const Form1& f = *med.form;
    ASSERT_EQ(f.lastfallet.ntrap, 2);
    EXPECT_DOUBLE_EQ(f.lastfallet.trapl(0).q1, 10);
    EXPECT_DOUBLE_EQ(f.lastfallet.trapl(1).q1, 6);
    EXPECT_DOUBLE_EQ(f.lastfallet.trapl(1).q2, 6);
    EXPECT_DOUBLE_EQ(f.lastfallet.trapl(1).x2, 10);
    ASSERT_GE(f.lastfallet.antpl2, 1);
    EXPECT_DOUBLE_EQ(f.lastfallet.plastpk(0, 1), 20);
    EXPECT_DOUBLE_EQ(f.lastfallet.plastpk(0, 2), 7);
    EXPECT_EQ(lasterOchBalk(f), lasterOchBalk(*utan.form));
}

}  // namespace
