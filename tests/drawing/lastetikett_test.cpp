// The value label of the line loads on the input picture names the load that
// the calculation carries: the typed load plus the self weight as the
// calculation of typed loads takes it (factor 1, the typed loads carry the
// partial coefficients), the same when the beam is typed and when it comes
// back from its file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/betong.h"
#include "support/projekt.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

struct Etikettfall {
    const char* namn;
    std::function<void(TestHost&)> balk;  // a 6 m span with its section
    const char* q;                        // the typed line load, kN/m
    const char* etikett;                  // hand value of the label
    double reaktion;                      // hand value of each end reaction, kN
    bool koefficienter = false;           // the BKR partial coefficients given first
};

// A concrete beam 300 x 600 from its menu, its panel confirmed.
void betongbalk(TestHost& h) {
    Form1& f = *h.form;
    h.typeSpans({6});
    h.answer({"300", "600"});
    h.choose(f.btgE);
    fyllBetongpanel(f, "16", "30");
    h.click(f.Command2);
}

void stalbalken(TestHost& h) {
    h.typeSpans({6});
    stalbalk::ipeS355(h, "300");
}

const Etikettfall etikettfallen[] = {
    // g = 24 kN/m3 x 0.3 m x 0.6 m = 4.32 kN/m; 30 + 4.32 = 34.32 kN/m,
    // the label to two decimals 34.32; R = 34.32 x 6 / 2 = 102.96 kN.
    {"betong", betongbalk, "30", " 34.32", 102.96},
    // IPE 300, A = 53.81 cm2: g = 53.81e-4 m2 x 78.5 kN/m3 = 0.4224 kN/m;
    // 29 + 0.4224 = 29.42 kN/m, the label 29.42; R = 29.4224 x 3 = 88.27 kN.
    {"stal", stalbalken, "29", " 29.42", 88.267},
    // The partial coefficients of the load grids (1.15 on the self weight
    // alone) do not touch typed loads: the same 34.32, not 30 + 1.15 x 4.32.
    {"betong med koefficienter", betongbalk, "30", " 34.32", 102.96, true},
};

// The label stands over the beam at y 107 (the side view lifts it 20), in
// the form of the point loads' values: two decimals, no zero before the
// point.
std::vector<std::string> etiketter(const TestHost& h) {
    std::vector<std::string> t;
    for (const rt::DrawOp& op : h.window.ops)
        if (op.kind == rt::DrawOp::Text && (op.y1 == 107 || op.y1 == 87)) t.push_back(op.text);
    return t;
}

}  // namespace

// A glulam beam 115 x 495 under its self weight alone: 6 kN/m3 x 0.115 m x
// 0.495 m = 0.3416 kN/m, the label ".34". It read "300e-3" (0.30), the
// value rounded to a tenth, while the calculation carried 0.342.
TEST(LastEtikett, TheTimberSelfWeightIsLabelledAsCalculated) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    h.choose(f.träkval);
    h.answer({"115", "495"});
    h.click(f.Command10);
    ASSERT_EQ(f.antstyv, 1);
    ASSERT_EQ(f.egentyngd, -1);
    EXPECT_NEAR(f.linmax, 6 * 0.115 * 0.495, 1e-6);
    EXPECT_EQ(etiketter(h).back(), " .34");
}

TEST(LastEtikett, TheLabelIsTheLoadThatIsCalculatedTypedAndAfterASave) {
    for (const Etikettfall& k : etikettfallen) {
        SCOPED_TRACE(k.namn);
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        k.balk(h);
        ASSERT_EQ(f.egentyngd, -1);
        if (k.koefficienter) {
            h.answer({"1.3 1 1 .85 1.15"});
            h.choose(f.partial);
            ASSERT_EQ(f.gammaege, 1.15);
        }
        h.answer({k.q});
        h.choose(f.trap);
        EXPECT_EQ(etiketter(h), std::vector<std::string>{k.etikett});
        h.runCalculation();
        EXPECT_NEAR(std::abs(f.stodreak(0)), k.reaktion, 0.01);
        EXPECT_NEAR(std::abs(f.stodreak(1)), k.reaktion, 0.01);

        // Saved as, a new beam, opened again: the same label.
        std::filesystem::create_directories(h.host("c:\\proj"));
        f.Dir1.setPath("c:\\proj");
        h.choose(f.sparsom);
        f.Text1.setText("balk");
        h.click(f.Command1);
        ASSERT_TRUE(std::filesystem::exists(h.host("c:\\proj\\balk.vtb")));
        h.choose(f.öppna);
        const auto& filer = f.File1.files();
        const auto it = std::find(filer.begin(), filer.end(), "balk.vtb");
        ASSERT_NE(it, filer.end());
        f.File1.setListIndex(static_cast<int>(it - filer.begin()));
        h.click(f.Command1);
        ASSERT_EQ(f.ntrap, 1);
        EXPECT_EQ(etiketter(h), std::vector<std::string>{k.etikett});
        h.runCalculation();
        EXPECT_NEAR(std::abs(f.stodreak(0)), k.reaktion, 0.01);
    }
}

// In load-combination mode the label of the line-load plot goes with the
// plot, whether a load grid is open below the picture or not: the window
// that typed the beam, with its grid open or closed by the save, and a fresh
// window that opened the file (whose reader opens the grid) show the same
// label. The 6 m span made a left cantilever at the band's left end has no
// fixed support, so F5 refuses it and leaves the input picture; the
// parabola of 10 kN/m peaks at 10 kN/m: the label " 10".
TEST(LastEtikett, TheLabelStandsWhetherAGridIsOpenOrNot) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    h.answer({"p 10 1 4"});
    h.choose(f.trap);
    h.clickDrawing(24, 140, 2);
    ASSERT_EQ(f.vkonsl, 6);
    h.choose(f.gridlastpu);
    h.typeRow(f.Grid2, 1, {"p", "20", "", "1", "1", "", "3.5"});
    ASSERT_NE(f.pkmod, 0);
    const std::string vagran = "Konsolen har inget fack och dess stöd är inte inspänt: välj Upplag, Inspänd höger.";
    auto efterF5 = [&](TestHost& v, const char* namn) {
        v.forget();
        v.runCalculation();
        EXPECT_EQ(v.messageTexts(), std::vector<std::string>{vagran}) << namn;
        EXPECT_EQ(etiketter(v), std::vector<std::string>{" 10"}) << namn;
    };
    ASSERT_TRUE(f.Grid2.visible());
    efterF5(h, "typed, the grid open");
    sparasom(h, "grid");
    ASSERT_FALSE(f.Grid2.visible());
    efterF5(h, "typed, the grid closed");
    auto o = oppnadIFarsktFonster(h, "grid");
    ASSERT_TRUE(o->form->Grid2.visible());
    efterF5(*o, "opened");
}

// The label goes with its plot. A column of HEB 300 under 50 kN: its section
// command ends with a calculation, which left the picture believing a result
// screen was still to come, so that on the grids the picture drew no plot
// and wrote the label of the last plot drawn (the typed 8 to 12 kN/m with
// the self weight), which a window opening the file does not show.
TEST(LastEtikett, TheLabelGoesWithItsPlot) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    h.answer({"50"});
    h.choose(f.normalkr);
    stalbalk::profil(h, f.heb, "300");
    h.answer({"8 12 1 3"});
    h.choose(f.trap);
    EXPECT_EQ(etiketter(h).size(), 1u);
    h.choose(f.gridlast);
    h.typeRow(f.Grid1, 1, {"2", "3", "2"});
    ASSERT_NE(f.pkmod, 0);
    const std::vector<std::string> typad = etiketter(h);
    sparasom(h, "plott");
    auto o = oppnadIFarsktFonster(h, "plott");
    EXPECT_EQ(etiketter(*o), typad);
}
