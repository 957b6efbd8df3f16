// A steel section typed onto an opened timber project, without "&Ny", makes
// the beam a steel beam: its span deflection row is shown, which the timber
// panel the project applied hid.
#include <gtest/gtest.h>

#include <string>

#include "support/projekt.h"
#include "support/stalbalk.h"

TEST(SteelAfterOpenedTimber, TheSpanDeflectionRowIsShown) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({5});
    h.answer({"5"});
    h.choose(f.trap);
    h.choose(f.träkval);
    h.answer({"115", "495"});
    h.click(f.Command10);
    sparasom(h, "tra", "c:\\dudidor\\veltrum");
    h.choose(f.ny);
    h.typeLine("tra");
    ASSERT_NE(f.travald, 0);
    stalbalk::profil(h, f.hea, "240");
    h.runCalculation();
    ASSERT_EQ(f.travald, 0);
    std::string rad;
    for (const std::string& r : h.windowRows())
        if (r.rfind("y ", 0) == 0) rad = r;
    ASSERT_FALSE(rad.empty()) << "no span deflection row";
    // 5 q L^4 / (384 E I) for 5 kN/m and the self weight of 60.3 kg/m on
    // 5 m, E I = 210e6 kPa x 7763e-8 m4: 2.79 mm; the shear deformations of
    // the web (216 x 7.5 mm, G = 81 GPa) add q L^2 / (8 G Aw) = 0.13 mm.
    const double q = 5 + 60.3 * 9.81 / 1000, ei = 210e6 * 7763e-8;
    const double bojning = 5 * q * 5 * 5 * 5 * 5 / (384 * ei) * 1000;
    ASSERT_NEAR(bojning, 2.79, 0.01);
    const double y = rt::Val(rad.substr(1));
    EXPECT_GE(y, bojning - 0.05);
    EXPECT_LE(y, bojning + 0.2);
}
