// The stirrups beside the supports for given bars: which bar diameter the
// tension side is taken with while the run combines its cases; web crushing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/betong.h"

namespace {

// The beam of btgbalk::balk on two spans of 5 m, q 80 kN/m, given bars 9f12 in
// span 1 and 3f25 in span 2 ("&Ändra armering", OK). At the end support
// the shear is 3/8 q L = 150 kN; d = 0.46, xi = 1.14, fctd = 1.0556, the
// given stirrups (8 mm at 300) carry Vs = 50.24 kN.
//   The panel's OK designs the stirrups outside a run: the left side of
//   support 2 reads span 2's text, two bars of 25 mm: As = max(2 x 4.909e-4,
//   3 x 4.909e-4 / 2) = 9.816e-4, r = 1 + 50 As / (0.46 x 0.3) = 1.3556,
//   Vc = 0.46 x 0.3 x 1.14 x 1.0556 x 300 x r = 67.54 kN, Vs,r = 82.46,
//   s = Int(15072 / 82.46) = 182 -> 180 mm.
//   The run that follows closes with the design while it combines: the
//   left side keeps the diameter last read, 12 mm of span 1 at support 0:
//   As = max(2 x 1.131e-4, 7.362e-4) = 7.362e-4, r = 1.2667, Vc = 63.11,
//   Vs,r = 86.89, s = Int(173.45) = 173 -> 170 mm, the smaller of the two.
// Outside the run the design reads the text again.
TEST(BtgSkjuv, LeftSideKeepsTheLastDiameterWhileTheRunCombines) {
    TestHost host;
    Form1& f = *host.form;
    btgbalk::balk(host, {5, 5});
    host.answer({"80"});
    host.choose("trap");
    f.autokor = 0;
    f.armök.setVisible(true);
    host.choose(f.armök);
    for (auto [kol, text] : {std::pair{2, "9f12"}, std::pair{4, "3f25"}}) {
        host.pressCell(f.Grid3, 2, kol);
        host.typeCell(f.Grid3, 2, kol, text);
    }
    host.forget();
    host.click(f.Command5);
    EXPECT_EQ(f.armuk(2), "3f25");
    EXPECT_EQ(f.arms1(2), 170);
    EXPECT_EQ(f.kombflagga, 0);

    f.givenarm = -1;
    f.arms1(2) = 1000;
    double noll = 0;
    f.btgdim(noll);
    EXPECT_EQ(f.arms1(2), 180);
}

// Web crushing on the beam of btgbalk::balk over one span of 1 m: the shear at
// each support is q L / 2, the limit 250 fcd b d = 250 x 16.111 x 0.3 x 0.45
// = 543.75 kN. 1000 kN/m (500 kN) runs to its results; 1200 kN/m (600 kN)
// ends the calculation at the first crushing side with one message and the
// model reset: no result screen, no deflection file.
TEST(BtgSkjuv, WebCrushingEndsTheCalculationOnce) {
    for (const double q : {1000.0, 1200.0}) {
        TestHost host;
        Form1& f = *host.form;
        btgbalk::balk(host, {1});
        btgbalk::jamnLast(host, q);
        const bool krossat = q * 1 / 2 > 250 * 16.111 * 0.3 * 0.45;
        const std::vector<std::string> meddelanden = host.messageTexts();
        EXPECT_EQ(std::count(meddelanden.begin(), meddelanden.end(), f.medd(110)), krossat ? 1 : 0) << q;
        EXPECT_EQ(f.resgiltig, krossat ? 0 : -1) << q;
        EXPECT_EQ(f.ntrap, krossat ? 0 : 1) << q;
        EXPECT_EQ(f.antstyv, krossat ? 0 : 1) << q;
        EXPECT_EQ(host.windowRows().empty(), krossat) << q;
        EXPECT_EQ(std::filesystem::exists(host.host("c:\\dudidor\\veltrum\\nedböjning.txt")), !krossat) << q;
    }
}

}  // namespace
