// Which loads act: the direct loads, with their travelling groups, or the
// rows of the load grids. Each way between them keeps every load the user
// typed, and a calculation takes the loads the window shows: the direct
// loads, or the grid rows alone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/projekt.h"
#include "support/testhost.h"

namespace {


// A user who has calculated and opened the grids a few times: no notes.
TestHost& van(TestHost& h) {
    runHintsSeen(*h.form);
    h.form->jalplinje = h.form->jalppunkt = 3;
    return h;
}

// Spans, then an HEA 240 (60.3 kg/m: 0.6029 kN/m of self weight).
void heaBalk(TestHost& h, std::initializer_list<double> spann) {
    van(h);
    h.typeSpans(spann);
    h.answer({"240"});
    h.pressShortcut("Ctrl+E");
}

// The point-load grid's row of 5 kN bound, permanent, at 3 m over the area 1.
void punktrad(TestHost& h) {
    h.choose(h.form->gridlastpu);
    h.typeRow(h.form->Grid2, 1, {"p", "5", "", "", "", "", "3", "1"});
}

// The moment grid's row of group 1 at 3 m with 2 in "area * l", its values
// those the group's entry fills in.
void momentrad(TestHost& h) {
    Form1& f = *h.form;
    h.choose(f.gridlastm);
    h.typeCell(f.Grid5, 1, 1, "1");
    h.typeCell(f.Grid5, 1, 7, "3");
    h.typeCell(f.Grid5, 1, 8, "2");
}

// "&Åkande laster" (F8) and its button while it reads "Avbryt": the loads
// leave the grids for the direct loads.
void tillDirekta(TestHost& h) {
    h.choose(h.form->åklast);
    ASSERT_EQ(h.form->Command6.caption(), "Avbryt");
    h.click(h.form->Command6);
}

struct Lastlagesfall {
    const char* namn;
    std::vector<double> spann;  // 6, or 6 6
    // The user's steps, and the same loads typed into a fresh window.
    std::function<void(TestHost&)> steg, fonster;
    // What the window shows after F5, by hand; M the label of the moment
    // row checked.
    const char* m;
    std::vector<double> mVarden, r;
};

std::ostream& operator<<(std::ostream& o, const Lastlagesfall& c) { return o << c.namn; }

// q = 10 + 0.6029 = 10.6029 kN/m typed (self weight unfactored).
// One span of 6: Mf = q L^2 / 8 = 47.71, R = q L / 2 = 31.81.
// Two spans of 6: Ms = -q L^2 / 8 = -47.71, R = 3/8, 10/8, 3/8 q L =
// 23.86, 79.52, 23.86 in bending alone; the web's shear deformation, which
// the calculation takes, lowers the support moment by about 1 % (-47.2).
// The grid row: P = 1.15 x 5 = 5.75 kN at 3 m, g = 1.15 x 0.6029 = 0.6933
// kN/m. One span: M = P L / 4 + g L^2 / 8 = 8.63 + 3.12 = 11.75, R = P / 2 +
// g L / 2 = 4.955. Two spans: Ms = -3 P L / 32 - g L^2 / 8 = -3.23 - 3.12 =
// -6.35 (the row shows the envelope's -6.29), R0 = P / 2 + g L / 2 + Ms / L =
// 3.90, R2 = g L / 2 + Ms / L = 1.02, R1 = P + 2 g L - R0 - R2 = 9.15.
// The user's steps of the cases, after the spans and the section, and the
// loads a fresh window is given.
void linjelast10(TestHost& h) {
    h.answer({"10"});
    h.pressShortcut("Ctrl+T");
}
void momentradTillDirekta(TestHost& h) {
    linjelast10(h);
    momentrad(h);
    tillDirekta(h);
}
// A travelling group over the whole beam, then a permanent row of the
// line-load grid that carries nothing.
void tomRad(TestHost& h) {
    h.choose(h.form->gridlast);
    h.typeCell(h.form->Grid1, 1, 1, "p");
}
void gruppSedanTomRad(TestHost& h) {
    akgrupp(h, 1, Akpanel{.vanster = "0", .hoger = rt::Trim(rt::Str(h.form->totlangd)), .steg = "1"}, "10 0");
    tomRad(h);
}
void gruppSedanPunktrad(TestHost& h) {
    akgrupp(h, 1, Akpanel{.vanster = "0", .hoger = "2", .steg = "1"}, "");
    punktrad(h);
}
void radSparadOppnad(TestHost& h) {
    punktrad(h);
    tillDirekta(h);
    sparasom(h, "rad", "c:\\dudidor\\veltrum");
    h.typeLine("rad");
}
void inget(TestHost&) {}

const Lastlagesfall kLastlagesfall[] = {
    {"a moment row, then F8 and Avbryt: the direct loads act", {6}, momentradTillDirekta, linjelast10, "Mf", {47.71},
     {31.81, 31.81}},
    {"a moment row, then F8 and Avbryt: the direct loads act", {6, 6}, momentradTillDirekta, linjelast10, "Ms",
     {-47.71}, {23.86, 79.52, 23.86}},
    {"a travelling group, then a point-load row: the row acts alone", {6}, gruppSedanPunktrad, punktrad, "M", {11.75},
     {4.955, 4.955}},
    {"a travelling group, then a point-load row: the row acts alone", {6, 6}, gruppSedanPunktrad, punktrad, "M",
     {-6.29}, {3.90, 9.15, 1.02}},
    // Self weight alone, as the grid row carries nothing: g = 0.6933 kN/m,
    // one span M = g L^2 / 8 = 3.12, R = g L / 2 = 2.08; two spans
    // Ms = -g L^2 / 8 = -3.12 (-3.09 with the web's shear), R = 3/8, 10/8,
    // 3/8 g L = 1.56, 5.20, 1.56.
    {"a travelling group of 10 kN, then an empty permanent row: the group takes no part", {6}, gruppSedanTomRad,
     tomRad, "M", {3.12}, {2.08, 2.08}},
    {"a travelling group of 10 kN, then an empty permanent row: the group takes no part", {6, 6}, gruppSedanTomRad,
     tomRad, "M", {-3.12}, {1.56, 5.20, 1.56}},
    // The direct loads act, the self weight alone, typed unfactored: g =
    // 0.6029 kN/m; one span Mf = g L^2 / 8 = 2.71, R = 1.81; two spans Ms =
    // -2.71 (-2.68 with the web's shear), R = 1.36, 4.52, 1.36.
    {"a point-load row, F8 and Avbryt, saved and opened by name: the direct loads act again", {6}, radSparadOppnad,
     inget, "Mf", {2.71}, {1.81, 1.81}},
    {"a point-load row, F8 and Avbryt, saved and opened by name: the direct loads act again", {6, 6}, radSparadOppnad,
     inget, "Ms", {-2.71}, {1.36, 4.52, 1.36}},
};

struct Lastlage : ::testing::TestWithParam<Lastlagesfall> {};

void likaRader(const TestHost& a, const TestHost& b) {
    for (const char* etikett : {"Ms", "Mf", "M", "R", "T", "y"})
        EXPECT_EQ(a.valueRow(etikett), b.valueRow(etikett)) << etikett;
}

}  // namespace

TEST_P(Lastlage, TheWindowCalculatesTheLoadsItShows) {
    const Lastlagesfall& c = GetParam();
    TestHost h;
    heaBalk(h, c.spann.size() == 1 ? std::initializer_list<double>{6} : std::initializer_list<double>{6, 6});
    c.steg(h);
    h.runCalculation();
    const std::vector<double> m = h.valueRow(c.m), r = h.valueRow("R");
    ASSERT_EQ(m.size(), c.mVarden.size()) << ::testing::PrintToString(h.windowRows());
    // To the row's digits, and 1.5 % for what bending alone leaves out.
    const auto nara = [](double a, double b) { return std::abs(a - b) <= 0.06 + 0.015 * std::abs(b); };
    for (size_t i = 0; i < m.size(); ++i) EXPECT_PRED2(nara, m[i], c.mVarden[i]) << i;
    ASSERT_EQ(r.size(), c.r.size()) << ::testing::PrintToString(h.windowRows());
    for (size_t i = 0; i < r.size(); ++i) EXPECT_PRED2(nara, r[i], c.r[i]) << i;

    TestHost fonster;
    heaBalk(fonster, c.spann.size() == 1 ? std::initializer_list<double>{6} : std::initializer_list<double>{6, 6});
    c.fonster(fonster);
    fonster.runCalculation();
    likaRader(h, fonster);
}

INSTANTIATE_TEST_SUITE_P(Fel, Lastlage, ::testing::ValuesIn(kLastlagesfall));

// The row kept through F8 and its cancel, the save and the opening is in
// the file and in the grid, and a moment row typed after the opening puts
// the loads on the grids again: both rows act, as in a fresh window given
// the two rows.
TEST(LastlageFil, ARowKeptThroughTheDirectLoadsCalculatesWithTheNextRow) {
    TestHost h;
    heaBalk(h, {6});
    punktrad(h);
    tillDirekta(h);
    sparasom(h, "rad", "c:\\dudidor\\veltrum");
    const Rader fil = h.readFile("c:\\dudidor\\veltrum\\rad.vtb");
    const auto grid = std::find(fil.begin(), fil.end(), "grid");
    ASSERT_NE(grid, fil.end());
    EXPECT_EQ(*(grid + 2), " 1");  // one point-load row
    h.typeLine("rad");
    EXPECT_EQ(h.form->Grid2.cell(1, 2), "5");
    momentrad(h);
    h.runCalculation();

    TestHost fonster;
    heaBalk(fonster, {6});
    punktrad(fonster);
    momentrad(fonster);
    fonster.runCalculation();
    likaRader(h, fonster);
    EXPECT_FALSE(h.valueRow("M").empty());
}
