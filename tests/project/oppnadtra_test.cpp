// A timber project opened (by its name, or as an undo copy) leaves nothing
// of its timber panel for the beams after it: the steel beam typed after the
// reset shows its span deflection as in a fresh window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/projekt.h"

namespace {

// A 5 m timber beam 115 x 495 under 5 kN/m, saved as "tra".
void trabalk(TestHost& h) {
    runHintsSeen(*h.form);
    h.typeSpans({5});
    h.answer({"5"});
    h.choose(h.form->trap);
    h.choose(h.form->träkval);
    h.answer({"115", "495"});
    h.click(h.form->Command10);
}

// "&Ny", then 6 m of HEA240 under 10 kN/m, calculated; the row of span
// deflections.
std::string stalbalkensNedbojning(TestHost& h) {
    h.choose(h.form->ny);
    h.typeSpans({6});
    h.answer({"10"});
    h.choose(h.form->trap);
    h.choose(h.form->stålkval);
    h.click(h.form->Command9);
    h.answer({"240"});
    h.choose(h.form->hea);
    h.runCalculation();
    for (const std::string& r : h.windowRows())
        if (r.rfind("y ", 0) == 0) return r;
    return "";
}

}  // namespace

TEST(OpenedTimber, TheSteelBeamAfterTheResetShowsItsSpanDeflection) {
    TestHost fresh;
    runHintsSeen(*fresh.form);
    const std::string rad = stalbalkensNedbojning(fresh);
    // 5 q L^4 / (384 E I) for the line load and the self weight of 60.3 kg/m,
    // E I = 210e6 kPa x 7763e-8 m4 = 16302 kNm2: 10.96 mm; the shear
    // deformations add some tenths.
    const double q = 10 + 60.3 * 9.81 / 1000, ei = 210e6 * 7763e-8;
    const double y = 5 * q * 6 * 6 * 6 * 6 / (384 * ei) * 1000;
    ASSERT_NEAR(y, 10.96, 0.01);
    ASSERT_FALSE(rad.empty());
    const double visad = rt::Val(rad.substr(1));
    EXPECT_GE(visad, y - 0.05);
    EXPECT_LE(visad, y * 1.05);

    const std::vector<std::pair<const char*, std::function<void(TestHost&)>>> vagar = {
        {"opened by its name",
         [](TestHost& h) {
             trabalk(h);
             sparasom(h, "tra", "c:\\dudidor\\veltrum");
             h.choose(h.form->ny);
             h.typeLine("tra");
         }},
        {"an undo copy",
         [](TestHost& h) {
             trabalk(h);
             h.runCalculation();
             h.choose(h.form->ångra);
         }},
    };
    for (const auto& [namn, oppna] : vagar) {
        SCOPED_TRACE(namn);
        TestHost h;
        oppna(h);
        EXPECT_EQ(stalbalkensNedbojning(h), rad);
    }
}
