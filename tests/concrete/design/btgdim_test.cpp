// The ultimate design of a concrete beam after F5: the bottom bars of the
// span, the top bars over the supports and the stirrups, against hand
// calculation with BBK's equations (the working is here and beside
// btgbalk::balk in support/betong.h).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/betong.h"

namespace {

class Btgdim : public btgbalk::Fyrameter {};

// q 25 kN/m on 4 m: M = qL2/8 = 50 kNm, 50/0.3 = 166.67 kNm/m.
//   m = 166.67 / (0.45^2 16111) = 0.05109, w = 1 - sqrt(1 - 2m) = 0.05246,
//   z = d (1 - w/2) = 0.4382, As = M / (fyd z) = 1.0498e-3 m2/m = 315 mm2.
//   The top bars as a steel couple (M < 2 x 201 mm2 fyd 0.412 / 0.3) would
//   need M / (fyd 0.412) = 1.1165e-3 m2/m (335 mm2): the smaller governs.
//   Bars: 315 / 314.1 = 1.003 -> 1.1 to a tenth, 2 bars at least:
//   " 1.1f20", 2 x 314.1 mm2 = 6.282e-4 m2.
TEST_F(Btgdim, SpanBarsOfALightLoad) {
    btgbalk::jamnLast(host, 25);
    EXPECT_TRUE(host.messageTexts().empty()) << host.messageTexts().front();
    EXPECT_NEAR(f.btgfcc, 29 / 1.5 / 1.2, 1e-9);
    EXPECT_NEAR(f.btgfct, 1.9 / 1.5 / 1.2, 1e-9);
    EXPECT_EQ(f.armuk(1), " 1.1f20");
    EXPECT_NEAR(f.armareauk(1), 2 * 3.141e-4, 1e-9);
    EXPECT_NEAR(f.armbehuk(1), 1.1 * 3.141e-4, 1e-9);
    EXPECT_DOUBLE_EQ(f.tackuk, 0.04);
    // The simply supported ends hog nowhere: no top bars, two bars stored.
    EXPECT_EQ(f.armok(0), "-");
    EXPECT_EQ(f.armok(1), "-");
    EXPECT_NEAR(f.armareaok(0), 2 * 3141 * 0.016 * 0.016 / 4 / 1000, 1e-9);
    EXPECT_EQ(f.tryckstod, 0);
}

// q 75 kN/m: M = 150 kNm, 500 kNm/m. The two top bars carry
//   4.019e-4 x 362319 x 0.412 / 0.3 = 199.99 kNm/m; the concrete the rest,
//   m = 300.01 / (0.45^2 16111) = 0.09196, w = 0.09663, z = 0.42826,
//   As = 300.01 / (362319 x 0.42826) + 4.019e-4 / 0.3 = 3.2731e-3 m2/m
//   (982 mm2), against 1004 mm2 without them (m = 0.1532, w = 0.16713).
//   982 / 314.1 = 3.13 -> " 3.2f20", 4 bars: 3 x 4 x 0.02 + 0.02 + 0.08 =
//   0.34 > 0.3, so the bars need more than one layer (once).
TEST_F(Btgdim, CompressionBarsCountAndTheLayerNoticeComesOnce) {
    btgbalk::jamnLast(host, 75);
    EXPECT_EQ(f.armuk(1), " 3.2f20");
    EXPECT_NEAR(f.armareauk(1), 4 * 3.141e-4, 1e-9);
    const auto msg = host.messageTexts();
    EXPECT_EQ(std::count(msg.begin(), msg.end(), f.medd(274)), 1);
    host.forget();
    host.runCalculation();
    EXPECT_TRUE(host.messageTexts().empty());
    // A new beam after "&Ny" is told again.
    host.choose(f.ny);
    host.answer({"300", "500"});
    host.choose(f.btgE);
    btgbalk::panel(f);
    host.click(f.Command2);
    btgbalk::jamnLast(host, 75);
    const auto igen = host.messageTexts();
    EXPECT_EQ(std::count(igen.begin(), igen.end(), f.medd(274)), 1);
}

// Shear at q 75 kN/m: V = qL/2 = 150 kN at the supports (no support width).
//   d = h - c = 0.46, xi = 1.6 - d = 1.14, two tension bars 2 x 20 mm:
//   r = 1 + 50 x 6.282e-4 / (0.46 x 0.3) = 1.2276,
//   Vc = 0.46 x 0.3 x 1.14 x 1.0556 x 300 x 1.2276 = 61.16 kN.
//   Given 8 mm stirrups at 300 (<= 750 d = 345): Av = 0.157 x 64 = 10.048,
//   Vs = 0.9 x 362319 x 10.048 x 0.46 x 0.01 / 300 = 50.24 kN (> 200 d b
//   fctd = 29.13). 61.16 + 50.24 < 150: Vsr = 88.84,
//   s = Int(15072 / 88.84) = 169 -> 160 mm. Web crushing only above
//   250 fcd b d = 555.8 kN.
TEST_F(Btgdim, StirrupsNearTheSupports) {
    btgbalk::jamnLast(host, 75);
    EXPECT_EQ(f.bygelflagga, -1);
    EXPECT_EQ(f.arms2(0), 160);
    EXPECT_EQ(f.arms1(1), 160);
    // The zone: from the support out to where the shear falls below
    // Vc + Vs = 111.4 kN: (150 - 111.4) / 75 = 0.51 m.
    EXPECT_NEAR(f.armd2(0), 0.5, 0.1 + 1e-9);
    EXPECT_NEAR(f.armd1(1), 0.5, 0.1 + 1e-9);
    EXPECT_EQ(f.armtext2(0), "c160-" + rt::Trim(rt::Str(f.armd2(0))));
    EXPECT_EQ(f.armtext1(1), "c160-" + rt::Trim(rt::Str(f.armd1(1))));
}

// A light load needs no stirrups: the results keep the run start's values.
TEST_F(Btgdim, NoStirrupsWhereTheConcreteSuffices) {
    btgbalk::jamnLast(host, 25);
    EXPECT_EQ(f.bygelflagga, 0);
    EXPECT_EQ(f.arms1(1), 1000);
    EXPECT_EQ(f.armd2(0), 0);
    EXPECT_EQ(f.armtext1(1), "");
}

// Least bars typed into the open panel and F5 without its OK: the run takes
// the panel over as its last confirmation does (the stored least bars
// renewed, the minimum texts of the user's own OK kept), so the bars the
// design places are the stored least bars that the panel shows again when
// it reopens. At q 25
// the span needs 1.1 bars of 20 mm (above); 4 least bars place
// 4 x 3.141 x 20^2 / 4 = 1256.4 mm2.
TEST_F(Btgdim, LeastBarsOfAnOpenPanelAreTakenOverByTheRun) {
    btgbalk::jamnLast(host, 25);
    host.choose(f.btgmater);
    f.Combo16.setText("4");
    host.runCalculation();
    EXPECT_TRUE(host.messageTexts().empty()) << host.messageTexts().front();
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_EQ(f.armuk(1), " 1.1f20");
    EXPECT_NEAR(f.armareauk(1), 4 * 3.141e-4, 1e-9);
    EXPECT_EQ(f.minantuk, 4);
    EXPECT_EQ(f.minarmuk(1), " 2f20");
    host.choose(f.btgmater);
    EXPECT_EQ(rt::Val(f.Combo16.text()), 4);
}

// "No" to the question on more than 50 bars keeps the panel open: the run
// ends there and designs nothing with the 60 bars declined; the results
// keep the two least bars of the run before.
TEST_F(Btgdim, DeclinedBarsOfAnOpenPanelAreNotDesigned) {
    btgbalk::jamnLast(host, 25);
    host.choose(f.btgmater);
    f.Combo16.setText("60");
    host.answerButton(rt::mbNo);
    host.runCalculation();
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{f.medd(125)});
    EXPECT_TRUE(f.Frame2.visible());
    EXPECT_EQ(f.minantuk, 2);
    EXPECT_NEAR(f.armareauk(1), 2 * 3.141e-4, 1e-9);
}

}  // namespace

namespace {

// The result screen shows the bars and the stirrups in their value rows,
// with the bar sign as the Greek phi as on paper; the stirrup row names the
// stirrup diameter of the panel.
TEST(BtgRader, BarsAndStirrupsInTheValueRows) {
    TestHost host;
    Form1& f = *host.form;
    btgbalk::balk(host, {4});
    f.Combo27.setText("10");
    btgbalk::jamnLast(host, 75);
    bool arm = false, bygel = false;
    for (const std::string& r : host.windowRows()) {
        if (r.rfind(f.medd(54), 0) == 0 && r.find("3.2\u03C620") != std::string::npos) arm = true;
        if (r.rfind(f.medd(272) + " \u03C610", 0) == 0 && r.find("c") != std::string::npos) bygel = true;
    }
    EXPECT_TRUE(arm);
    EXPECT_TRUE(bygel);
}

}  // namespace
