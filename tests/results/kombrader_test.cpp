// The value rows of the envelopes that only some beams or options get: the
// reactions under the service load ("R br"), the moments of a rotational
// restraint ("insp"), the deflection of the permanent load alone
// ("y-perm"), the service span moments of prestressed slab elements
// ("M bru") and the normal force ("R="), on beams built as a user does with
// load-grid rows.
//
// The steel beam: one 6 m span of IPE 300 in S355 without self weight, EI =
// 210e6 x 8356e-8 = 17547.6 kNm2, shear area (h - 2 tf) tw = (300 - 2 x
// 10.7) x 7.1 = 1978.1 mm2 with G = 81000 MPa. A grid row of the permanent
// group with 10 kN/m fixed and 10 kN/m free, psi 0.5: ultimate load 1.0 x
// 10 + 1.3 x 10 = 23 kN/m, service load 10 + 0.5 x 10 = 15 kN/m.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/akande.h"
#include "support/betong.h"
#include "support/gridrad.h"
#include "support/ritning.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

using ritprov::varderad;
using rt::DrawOp;

// The IPE 300, with a column under one end when `ben` is given, and the grid
// row of 10 + 10 kN/m.
void stalbalk300(TestHost& h, const std::string& ben = "") {
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(h));
    stalbalk::ipeS355(h, "300");
    if (!ben.empty()) {
        h.answer({ben});
        f.ben_Click();
    }
    h.choose(f.gridlast);
    gridlinje(f, 1, "0", "10", "10", "0.5", 6);
}

// "Visa R för brukslast": the reactions under the service load, 15 x 6 / 2
// = 45 kN, under those of the ultimate load, 23 x 6 / 2 = 69 kN, in place
// of the shear rows; chosen again, the shears come back.
TEST(Kombrader, ServiceReactionsInPlaceOfTheShears) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(stalbalk300(h));
    h.runCalculation();
    EXPECT_EQ(varderad(h.window, "R"), (std::vector<std::string>{"69", "69"}));
    EXPECT_TRUE(varderad(h.window, "R", "br").empty());
    EXPECT_FALSE(varderad(h.window, "T").empty());
    for (const bool bruk : {true, false}) {
        SCOPED_TRACE(bruk);
        h.choose(f.rbruk);
        ASSERT_EQ(f.rbrukval, bruk ? -1 : 0);
        h.runCalculation();
        EXPECT_EQ(varderad(h.window, "R"), (std::vector<std::string>{"69", "69"}));
        EXPECT_EQ(varderad(h.window, "R", "br"), (bruk ? std::vector<std::string>{"45", "45"} : std::vector<std::string>{}));
        EXPECT_EQ(varderad(h.window, "T").empty(), bruk);
    }
}

// A column under one end, as long as the span, fixed at its foot and as
// stiff as the beam: k = 4 EI / L, and with the far end pinned the clamping
// moment is (q L^2 / 8) / (1 + 3/4) = q L^2 / 14 = 23 x 36 / 14 = 59.14 kNm
// (a clamped end leaves the shear deformation out). The row shows the
// restraint's moment (negative at the left end, where the moment line
// starts hogging; positive at the right end, whose moment line ends at its
// negative), and the support moment of the clamped end is hogging.
TEST(Kombrader, ClampingMomentsOfAColumnUnderAnEnd) {
    const double m = 23 * 36 / 14.0;
    for (const int fast : {0, 1}) {
        SCOPED_TRACE(fast);
        TestHost h;
        ASSERT_NO_FATAL_FAILURE(stalbalk300(h, fast == 0 ? "0 -6" : "1 -6"));
        h.runCalculation();
        ASSERT_EQ(h.form->nedbrad, -1);
        const std::vector<std::string> insp = varderad(h.window, "insp"), ms = varderad(h.window, "M", "s");
        ASSERT_EQ(insp.size(), 2u);
        ASSERT_EQ(ms.size(), 2u);
        EXPECT_NEAR(rt::Val(insp[fast]), fast == 0 ? -m : m, 0.1);
        EXPECT_EQ(insp[1 - fast], "");
        EXPECT_NEAR(rt::Val(ms[fast]), -m, 0.1);
        EXPECT_EQ(ms[1 - fast], "");
    }
    // Without a restraint there is no such row.
    TestHost h;
    ASSERT_NO_FATAL_FAILURE(stalbalk300(h));
    h.runCalculation();
    EXPECT_TRUE(varderad(h.window, "insp").empty());
    EXPECT_FALSE(varderad(h.window, "M", "f").empty());
}

// "Visa y/L och y-perm" answered "1000 p": under the deflection of the
// service load the deflection of the permanent load alone. Bending and
// shear, y = 5 q L^4 / (384 EI) + q L^2 / (8 G Av):
//   service 15 kN/m: 14.425 + 0.421 = 14.85 mm, L/y = 404, shown L/400;
//   permanent 10 kN/m: 9.617 + 0.281 = 9.90 mm.
// Without the p only the first row is shown.
TEST(Kombrader, DeflectionOfThePermanentLoadAlone) {
    auto y = [](double q) { return 1000 * (5 * q * 1296 / (384 * 17547.6) + q * 36 / 8 / (81e6 * 1978.1e-6)); };
    for (const char* svar : {"1000 p", "1000"}) {
        SCOPED_TRACE(svar);
        TestHost h;
        Form1& f = *h.form;
        ASSERT_NO_FATAL_FAILURE(stalbalk300(h));
        h.answer({svar});
        h.choose(f.visayl);
        h.runCalculation();
        const std::vector<std::string> yr = varderad(h.window, "y");
        ASSERT_EQ(yr.size(), 1u);
        EXPECT_NEAR(rt::Val(yr[0]), y(15), 0.06);
        EXPECT_EQ(yr[0].substr(yr[0].find(" L/")), " L/ 400");
        const std::vector<std::string> perm = varderad(h.window, "y-perm");
        if (f.permval == 0) {
            EXPECT_TRUE(perm.empty());
            continue;
        }
        ASSERT_EQ(perm.size(), 1u);
        EXPECT_NEAR(rt::Val(perm[0]), y(10), 0.06);
        EXPECT_EQ(perm[0], rt::Str(rt::CInt(y(10) * 10) / 10.0) + " ");
    }
}

// A travelling load keeps no deflection of the permanent load: one axle of
// 100 kN over the IPE 300 of 6 m gives the span deflection row and no
// "y-perm" row, whatever the option says.
TEST(Kombrader, ATravellingLoadShowsNoPermanentDeflection) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(h));
    stalbalk::ipeS355(h, "300");
    h.answer({"1000 p"});
    h.choose(f.visayl);
    ASSERT_EQ(f.permval, -1);
    akgrupp(h, 1, {.hoger = "6", .steg = ".5"}, "100 0");
    h.runCalculation();
    ASSERT_NE(f.akande, 0);
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(h.messageTexts());
    EXPECT_FALSE(varderad(h.window, "y").empty());
    EXPECT_TRUE(varderad(h.window, "y-perm").empty());
}

// A slab strip 1000 x 200 of one 6 m span marked as a prestressed slab
// element ("1" to the slab-element command), under a permanent row of 10
// kN/m: the span moment of the service load, q L^2 / 8 = 45 kNm, stands
// under the ultimate one, 1.15 x 45 = 51.75 kNm.
TEST(Kombrader, ServiceSpanMomentOfASlabElement) {
    TestHost h;
    Form1& f = *h.form;
    betongpanel(f, "10");
    betongbalk(h, {6}, 1000, 200);
    f.egent0.userClick();
    h.choose(f.gridlast);
    gridlinje(f, 1, "0", "10", "0", "1", 6);
    h.runCalculation();
    EXPECT_EQ(varderad(h.window, "M", "f"), std::vector<std::string>{"51.7"});
    EXPECT_TRUE(varderad(h.window, "M", "bru").empty());
    h.answer({"1"});
    h.choose(f.tbalk);
    ASSERT_EQ(f.cellplast, -1);
    h.runCalculation();
    EXPECT_EQ(varderad(h.window, "M", "f"), std::vector<std::string>{"51.7"});
    // The support pass of zeros (two empty texts), then the span.
    EXPECT_EQ(varderad(h.window, "M", "bru"), (std::vector<std::string>{"", "", "45"}));
}

// A normal force of 200 kN in group 1 of the point-load grid (code 11110 at
// the first position), factored 1.3 in the ultimate cases: the envelopes
// show R = 260 kN in bold at the left of the beam line.
TEST(Kombrader, TheNormalForceOfTheCases) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(stalbalk300(h));
    h.runCalculation();
    auto normal = [&] {
        std::vector<std::string> t;
        for (const DrawOp& o : h.window.ops)
            if (o.kind == DrawOp::Text && o.bold && o.x1 == 10 && o.y1 == 113) t.push_back(o.text);
        return t;
    };
    EXPECT_TRUE(normal().empty());
    f.Grid2.setRows(4);
    const std::string celler[] = {"1", "200", "0", "1", "1", "", "11110", "1", "", ""};
    for (int c = 1; c <= 10; ++c) f.Grid2.setCell(1, c, celler[c - 1]);
    f.nrader2 = 1;
    h.runCalculation();
    ASSERT_EQ(f.nkaktiv, -1);
    EXPECT_EQ(normal(), std::vector<std::string>{"R= 260"});
}

}  // namespace
