// The detailed lines of the lateral-torsional buckling check describe the
// run's own cases. The unit cases of the point-moment table, which a run
// solves before its cases, carry a unit moment and are no design cases:
// they check nothing, so neither their texts nor their utilisations reach
// the run's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/testhost.h"

namespace {

// 6 m of HEA 240, unbraced, under 10 kN/m and its self weight 0.603 kN/m,
// "Detaljerad utskrift" on. The check of the span by hand: M1 = 10.603 x
// 6^2 / 8 = 47.7 kNm, M2 = 0, Km = 0.885 (the floor of a single span),
// mdim = 0.885 x 47.7 = 42.2 kNm; with omega 0.76 and Mrd 217 kNm,
// Mrxcd = 164 kNm and the utilisation 42.2 / 164 = 26 %.
void ostagadHea240(TestHost& h) {
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    h.answer({"10"});
    h.choose(f.trap);
    h.choose(f.detalj);
}

void hea240Stal(TestHost& h) {
    Form1& f = *h.form;
    h.choose(f.stålkval);
    h.click(f.Command9);
    h.answer({"240"});
    h.choose(f.hea);
}

std::vector<std::string> vipptexterna(const Form1& f) {
    std::vector<std::string> t;
    for (int i = 0; i < f.antvipptext; ++i) t.push_back(f.vipptext(i));
    return t;
}

const std::vector<std::string> kHandvarden = {" L= 6",      "  M1=47.7  ", " M2=0  ",    " mdim= 42.2", " Km= .88",
                                              " Kcr= .88",  " By= 5810",   " C=33.8  ",  " Cw=69  ",    "M1cr=327  ",
                                              " lmbd= .95", " omg= .76",   " Mrxcd= 164"};

}  // namespace

// A row left in the point-moment grid after the loads left the grids
// ("Styvheter nollställes" with no line or point rows): the run of the
// direct loads solves the row's unit case first, and shows the check of
// its own case, as the same beam without the row does.
TEST(Vipptexter, AMomentRowLeftInTheGridLeavesTheRunsTexts) {
    TestHost h;
    Form1& f = *h.form;
    ostagadHea240(h);
    h.choose(f.gridlastm);
    h.typeCell(f.Grid5, 1, 1, "p");
    h.typeCell(f.Grid5, 1, 2, "12");
    h.typeCell(f.Grid5, 1, 7, "5");
    h.typeCell(f.Grid5, 1, 8, "1");
    h.choose(f.styvbort);
    ASSERT_EQ(f.pkmod, 0);
    ASSERT_EQ(f.nrader5, 1);
    hea240Stal(h);
    h.runCalculation();
    EXPECT_EQ(vipptexterna(f), kHandvarden);
    EXPECT_TRUE(holdsText(h.windowRows(), " Mrxcd= 164")) << ::testing::PrintToString(h.windowRows());
    EXPECT_TRUE(holdsText(h.windowRows(), "Utnyttjad  26%"));

    TestHost utan;
    ostagadHea240(utan);
    hea240Stal(utan);
    utan.runCalculation();
    EXPECT_EQ(vipptexterna(*utan.form), kHandvarden);
}
