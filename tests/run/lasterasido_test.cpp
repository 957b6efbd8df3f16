// The run sets the user's loads aside while it solves cases of its own: the
// unit cases of the point-moment table, the second-order iteration, the
// deflection of the permanent loads and the unit loads of the single-span
// method. A run that stops inside one of them leaves the loads (and the
// beam) as they were, and the next calculation shows what the first showed.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "support/gridrad.h"
#include "support/stalbalk.h"

namespace {

// Every load count, the bounds of the load groups, the first records of the
// point loads and the point moments, and the beam ends and stiffness line
// that the second-order iteration changes.
std::vector<double> lasterOchBalk(const Form1& f) {
    const Upplagda u = f.upplagda();
    std::vector<double> v{double(u.egentyngd), double(u.negegen), double(u.antbenl), double(u.antpl2),
                          double(u.npmom),     double(u.ntrapp),  double(u.pm1grp),  double(u.nplastg1),
                          double(u.ntrapg1),   double(u.npara),   double(u.nplastg2), double(u.pl2grp),
                          double(u.ntrap),     double(u.ntrapg2), double(u.ntrapls), double(u.antextramom),
                          double(f.nplast),    double(f.nkrok),   f.plastl(0, 1),    f.plastl(0, 2),
                          f.pmoml(0, 0),       f.pmoml(0, 1),     double(f.vinsp),   double(f.hinsp),
                          f.totlangd,          f.hkonsl,          f.slutx};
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

// The load grids with a permanent line load and point load, the deflection
// under the permanent loads shown ("800 p").
void permanentNedbojning(TestHost& h) {
    Form1& f = *h.form;
    stalbalk::ipe240(h, "5 5");
    permanentrad(h, f.gridlast, f.Grid1, "10", {{9, "1"}});
    permanentrad(h, f.gridlastpu, f.Grid2, "20", {{7, "7"}, {8, "1"}});
    h.answer({"800 p"});
    h.choose(f.visayl);
    h.runCalculation();
}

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

}  // namespace
