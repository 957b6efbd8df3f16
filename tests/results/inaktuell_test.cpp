// Results belong to the beam they were calculated for. A command that
// changes what a result is calculated with (a panel's grade or safety class,
// the bracing, the material, new spans) marks the results stale, and the
// screen is never drawn again with the results of the last run beside the
// values they were not calculated with: "Zoomtillbaka" and the plots of the
// "&Text" menu draw the beam as it stands until the next calculation.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/betong.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

// The steel beam of the cases: 6 m of HEA 240 in S355, safety class "3",
// tolerances "ja" (gamma = 1.2), unbraced, under 10 kN/m and its self weight
// 0.603 kN/m: Mf = 10.603 x 6^2 / 8 = 47.7 kNm, "Mrd=217" on the screen.
void inaktuellHea240(TestHost& h) {
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6");
    h.answer({"10"});
    h.choose(f.trap);
    h.choose(f.stålkval);
    h.typeText(f.Combo19, "S355J");
    h.typeText(f.Combo18, "3");
    h.typeText(f.Combo20, f.medd(190));
    h.click(f.Command9);
    h.answer({"240"});
    h.choose(f.hea);
}

// The concrete beam of the design tests (300 x 500, 4 m, C30/37, safety
// class "3", d = 0.45 m) under 40 kN/m: Mf = 40 x 4^2 / 8 = 80 kNm. Its
// bottom bars in safety class "1" (gamma_n 1.0): fcd = 29 / 1.5 = 19.333
// MPa, fyd = 500 / 1.15 = 434.78 MPa, m = 0.080 / (0.3 x 0.45^2 x 19.333)
// = 0.06812, w = 1 - sqrt(1 - 2m) = 0.07061, As = w b d fcd / fyd = 423.9
// mm2, 1.35 bars of 20 mm: "1.4φ20" (class "3" gives 512.5 mm2, "1.7φ20").
void inaktuellBetong(TestHost& h) {
    btgbalk::balk(h, {4});
    h.answer({"40"});
    h.choose(h.form->trap);
}

// A row of the result screen: its values under the diagrams.
bool visarResultatrad(const TestHost& h, const std::string& rad) {
    for (const std::string& r : h.windowRows())
        if (r.rfind(rad, 0) == 0) return true;
    return false;
}

struct Andring {
    const char* namn;
    std::function<void(TestHost&)> balk;
    // The change, made on the result screen of the beam's calculation.
    std::function<void(TestHost&)> andring;
    // A row of the result screen of the calculation after the change.
    const char* efter;
};

const std::vector<Andring> andringar = {
    // Safety class "1": gamma 1.0 for 1.2, the resistance 217 x 1.2 = 260.
    {"stalklass", inaktuellHea240,
     [](TestHost& h) {
         h.choose(h.form->stålkval);
         h.typeText(h.form->Combo18, "1");
         h.click(h.form->Command9);
     },
     " HEA240  Mrd=260 "},
    // S235J: fy 235, the section of class 1 ("Tv. 1") with its plastic
    // modulus 744.6 cm3: Mrd = 744.6e3 x 235 / 1.2 = 145.8 kNm.
    {"stalkvalitet", inaktuellHea240,
     [](TestHost& h) {
         h.choose(h.form->stålkval);
         h.typeText(h.form->Combo19, "S235J");
         h.click(h.form->Command9);
     },
     " HEA240  Mrd=146  Tv. 1 "},
    // Braced: the section alone, 47.7 / 217 = 22 %.
    {"stagning", inaktuellHea240,
     [](TestHost& h) {
         h.choose(h.form->stålkval);
         h.click(h.form->Check5);
         h.click(h.form->Command9);
     },
     "Utnyttjad  22%"},
    // Aluminium for the steel: its lighter self weight, the load label
    // "10.21", gives Mf = 10.21 x 6^2 / 8 = 45.9 kNm.
    {"aluminium", inaktuellHea240, [](TestHost& h) {
         h.answer({""});
         h.choose(h.form->alum);
     },
     "Mf 45.9"},
    {"betongklass", inaktuellBetong,
     [](TestHost& h) {
         h.choose(h.form->btgmater);
         h.typeText(h.form->Combo4, "1");
         h.click(h.form->Command2);
     },
     "arm   1.4φ20"},
    // New spans: 8 m, Mf = 10.603 x 8^2 / 8 = 84.8 kNm.
    {"nyaspannvidder", inaktuellHea240,
     [](TestHost& h) {
         h.answer({"8"});
         h.choose(h.form->nyaspv);
     },
     "Mf 84.8"},
};

void PrintTo(const Andring& a, std::ostream* os) { *os << a.namn; }

class Inaktuell : public ::testing::TestWithParam<Andring> {};

}  // namespace

TEST_P(Inaktuell, TheChangeMarksTheResultsStaleAndNoRedrawShowsThem) {
    TestHost h;
    Form1& f = *h.form;
    GetParam().balk(h);
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    ASSERT_TRUE(visarResultatrad(h, "Mf "));
    GetParam().andring(h);
    EXPECT_EQ(f.resgiltig, 0);
    h.choose(f.zoombak);
    EXPECT_FALSE(visarResultatrad(h, "Mf ")) << "Zoomtillbaka";
    h.choose(f.tvär);
    EXPECT_FALSE(visarResultatrad(h, "Mf ")) << "Plotta tvärkrafter";
    h.choose(f.tvär);
    h.runCalculation();
    EXPECT_EQ(f.resgiltig, -1);
    EXPECT_TRUE(holdsText(h.windowRows(), GetParam().efter)) << ::testing::PrintToString(h.windowRows());
}

INSTANTIATE_TEST_SUITE_P(Andringar, Inaktuell, ::testing::ValuesIn(andringar),
                         [](const ::testing::TestParamInfo<Andring>& i) { return std::string(i.param.namn); });

// A grade the steel panel refuses changes nothing the results were
// calculated with: they stand.
TEST(InaktuellEj, ARefusedGradeLeavesTheResults) {
    TestHost h;
    Form1& f = *h.form;
    inaktuellHea240(h);
    h.runCalculation();
    h.choose(f.stålkval);
    h.typeText(f.Combo19, "stål");
    h.click(f.Command9);
    EXPECT_EQ(f.resgiltig, -1);
    EXPECT_EQ(f.Combo19.text(), "S355J");
}
