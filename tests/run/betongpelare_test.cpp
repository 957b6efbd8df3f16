// A concrete column driven as a user builds it: the span typed, the column
// command with its section, the panel, a normal force in the point-load
// grid or a line load in the line-load grid, and F5. The run checks the
// column in every load case and in the column pass: capacity NR,
// utilisation and moment factor c by the table method, and the
// second-order moments that the design takes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/gridrad.h"
#include "support/testhost.h"

namespace {

class Betongpelarkorning : public ::testing::Test {
protected:
    // A column 300 x 300 of 3 m (or of the spans typed), pinned at both
    // ends, no self weight; C30/37 in execution class "Btg I", safety class
    // "3", the edge bars 2 of 16 mm per edge in the given grade, no inner
    // bars (of the diameter given, mm), cover 30 (or as given), creep
    // number 3.
    void pelare(const std::string& stal = "B500B", const std::string& spann = "3", const std::string& inner = "0",
                const std::string& tack = "30") {
        f.lutcos = 1;
        runHintsSeen(f);
        host.typeLine(spann);
        f.egent0.userClick();
        host.dialogs.inputs = {"300", "300"};
        f.btgpel_Click();
        const std::pair<ui::ComboBox*, std::string> panel[] = {
            {&f.Combo1, "C30/37"}, {&f.Combo7, "Btg I"}, {&f.Combo4, "3"}, {&f.Combo2, stal}, {&f.Combo5, "16"},
            {&f.Combo25, "2"},     {&f.Combo6, inner},   {&f.Combo16, "0"}, {&f.Combo8, tack}, {&f.Combo14, "3"}};
        for (const auto& [c, t] : panel) c->setText(t);
        f.Command2_Click();
        host.forget();
    }
    // A permanent normal force of n kN at the top ("n" under a1) in the
    // point-load grid.
    void normalkraft(const std::string& n) {
        f.gridlastpu_Click();
        const std::pair<int, const char*> celler[] = {{1, "p"}, {2, n.c_str()}, {3, "0"}, {7, "n"}, {8, "1"}};
        for (const auto& [c, t] : celler) host.typeCell(f.Grid2, 1, c, t);
        host.forget();
    }
    // A permanent line load of q kN/m over the whole beam in the line-load
    // grid ("p" in the group cell, x from 0 to L, factor 1 at both ends).
    void linjelast(const std::string& q, const std::string& L) {
        host.choose(f.gridlast);
        const std::pair<int, std::string> celler[] = {{1, "p"}, {2, q}, {7, "0"}, {8, L}, {9, "1"}, {10, "1"}};
        for (const auto& [c, t] : celler) host.typeCell(f.Grid1, 1, c, t);
        host.forget();
    }
    // A uniform direct load of q kN/m over the whole beam through its menu.
    void direktlast(const std::string& q) {
        host.answer({q});
        host.choose("trap");
        host.forget();
    }
    std::vector<std::string> rader() const { return {&f.vipptext(0), &f.vipptext(0) + f.antvipptext}; }
    bool visar(const std::string& text) const {
        for (const std::string& r : host.windowRows())
            if (r.find(text) != std::string::npos) return true;
        return false;
    }

    TestHost host;
    Form1& f = *host.form;
};

// 1000 kN permanent, factor 1.15 in the load combination: N = 1150 kN.
// fcd = 29 / (1.5 * 1.2) = 16.111 MPa, fyd = 500 / (1.15 * 1.2) = 362.3 MPa;
// Lk = 3.0 m, lambda = 3.0 / 0.3 = 10: A 0.89, B 0.04, C 0.81 (the table
// values of the column check); As = 0.785 * 16^2 * 2 * 2 = 803.84 mm2;
// Ns = 0.81 * 803.84 * 362319 / 1e6 = 235.9 kN,
// Nc = 0.89 (0.09 - 8.04e-4) 16111 / (1 + 0.04 * 3.3) = 1129.8 kN; NR = 1366.
// x = 5 * 1150 / 1366 = 4.2094; c = 1 - 0.23 x + 0.145 x^2 - 0.06875 x^3
// + 0.015 x^4 - 0.00125 x^5 = 0.5307 (" c= .53"); utilisation
// round(100 x) / 500 = 421 / 500 = .842, 84 % on the result screen.
// Second order: the additional eccentricity 0.02 m and the bow L/300 =
// 0.01 m at midspan, over c: 1150 * 0.03 / 0.5307 = 65.0 kNm at midspan,
// 1150 * 0.02 / 0.5307 = 43.3 kNm at the ends, on both sides.
TEST_F(Betongpelarkorning, F5ChecksTheColumnAndMagnifiesItsMoments) {
    pelare();
    normalkraft("1000");
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
    EXPECT_NEAR(f.pelfcc, 29 / 1.5 / 1.2, 1e-9);
    EXPECT_NEAR(f.pelfsd, 500 / 1.15 / 1.2 * 1000, 1e-6);
    EXPECT_NEAR(f.pelarea, 803.84, 1e-9);
    EXPECT_EQ(rader(), (std::vector<std::string>{" L= 3", " c= .53", " utn= .842"}));
    EXPECT_NEAR(f.resvarde2, 1150.0 / 1366, 1e-9);
    EXPECT_TRUE(visar(" Utnyttjad knäck 84%"));
    const double x = 5 * 1150.0 / 1366;
    const double c = 1 - 0.23 * x + 0.145 * x * x - 0.06875 * std::pow(x, 3) + 0.015 * std::pow(x, 4) -
                     0.00125 * std::pow(x, 5);
    EXPECT_NEAR(c, 0.5307, 1e-4);
    const int mitt = f.antdel / 2;
    EXPECT_NEAR(f.mrdpos2(mitt), 1150 * (0.02 + 0.01) / c, 0.01);
    EXPECT_NEAR(f.mrdneg2(mitt), -1150 * (0.02 + 0.01) / c, 0.01);
    EXPECT_NEAR(f.mrdpos2(0), 1150 * 0.02 / c, 0.01);
}

// A column of two spans of 5 m without a normal force is a continuous beam
// in bending: a permanent 10 kN/m in the line-load grid, with the factor
// 1.15 of a permanent load alone, gives over the middle support
// 1.15 * 10 * 5^2 / 8 = 35.94 kNm. The service load (10 kN/m, 31.25 kNm,
// 104 kNm per metre of width) cracks the top face there, and the cracked
// stiffness takes the column's edge bars at that face as well:
// 2 * 3.141 * 0.016^2 / 4 = 4.0205e-4 m2. With no inner bars the bottom
// face pairs half of them, Ac = 2.0102e-4 m2, as a couple of lever arm
// z = h - (top bar depth) - (bottom bar depth):
// Es Ac z^2 / steg = 2e8 * 2.0102e-4 * z^2 * 1200 / 10.
TEST_F(Betongpelarkorning, TwoSpanColumnCracksOverItsSupportWithItsEdgeBars) {
    pelare("B500B", "5 5");
    linjelast("10", "10");
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
    EXPECT_TRUE(host.messageTexts().empty());
    const int stod = f.antdel / 2;
    EXPECT_NEAR(f.mmin(stod), -1.15 * 10 * 25 / 8, 1e-3);
    EXPECT_EQ(f.sprickpkt(stod), -1);
    const double kant = 2 * 3.141 * 0.016 * 0.016 / 4;
    EXPECT_NEAR(f.armareaok(1), kant, 1e-12);
    EXPECT_NEAR(f.tackok, 0.030 + 0.016 / 2, 1e-12);
    const double z = 0.3 - f.tackok - f.tackuk;
    EXPECT_NEAR(f.eipstod(stod), 2e8 * kant / 2 * z * z * 1200 / 10, 1e-3);
    EXPECT_GT(f.eisstod(stod), 0);
}

// A column designs with its edge bars, and with the inner-bar diameter only
// when it has inner bars: an empty inner box without inner bars runs, an
// empty edge box or inner bars without a diameter are refused before
// anything is computed.
TEST_F(Betongpelarkorning, BarDiametersTheColumnUses) {
    struct Fall {
        const char *kant, *inner, *antalInner;
        bool kors;
    } fall[] = {{"16", "", "0", true}, {"", "12", "0", false}, {"16", "", "2", false}, {"16", "0", "2", false}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(std::string(c.kant) + " / " + c.inner + " x " + c.antalInner);
        pelare();
        normalkraft("1000");
        f.resgiltig = 0;
        f.pelarea = 0;
        f.Combo5.setText(c.kant);
        f.Combo6.setText(c.inner);
        f.Combo16.setText(c.antalInner);
        host.runCalculation();
        if (c.kors) {
            EXPECT_EQ(f.resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
            EXPECT_NEAR(f.pelarea, 803.84, 1e-9);  // 0.785 x 16^2 x 2 x 2 mm2, as above
        } else {
            EXPECT_EQ(host.messageTexts(),
                      std::vector<std::string>{"Ange stångdiametrarna för över- och underkantsarmeringen i mm."});
            EXPECT_EQ(f.resgiltig, 0);
            EXPECT_EQ(f.pelarea, 0);
        }
        host.forget();
    }
}

// The design strengths the column check takes from the section design in
// column mode: fcd = fcck / (1.5 gamma_n) and fyd = fyk / (1.15 gamma_n) of
// the edge bars' grade, gamma_n 1.0, 1.1 and 1.2 in safety classes 1 to 3;
// Ks40 yields at 400 MPa up to 16 mm and at 390 MPa up to 25 mm.
TEST_F(Betongpelarkorning, DesignStrengthsFollowTheCodesEquations) {
    pelare();
    struct Fall {
        const char *grad, *klass, *stal, *diameter;
        double fcck, gamman, fyk;
    } fall[] = {
        {"C30/37", "3", "B500B", "16", 29, 1.2, 500},  {"C35/45", "2", "Ks40", "20", 33.5, 1.1, 390},
        {"K40", "1", "Ks40", "16", 28.5, 1.0, 400},    {"C50/60", "3", "Ks600", "25", 47.5, 1.2, 590},
        {"C25/30", "2", "Nps700", "12", 24, 1.1, 700},
    };
    for (const Fall& c : fall) {
        f.Combo1.setText(c.grad);
        f.Combo4.setText(c.klass);
        f.Combo2.setText(c.stal);
        f.Combo5.setText(c.diameter);
        f.pelfcc = f.pelfsd = 0;
        double lage = -2;
        f.btgdim(lage);
        EXPECT_NEAR(f.pelfcc, c.fcck / (1.5 * c.gamman), 1e-9) << c.grad;
        EXPECT_NEAR(f.pelfsd, c.fyk / (1.15 * c.gamman) * 1000, 1e-6) << c.stal;
    }
}

// The bars per edge that the 300 x 300 column of covers 35 mm and edge bars
// of 16 mm needs for a moment M (kNm, the whole section) without a normal
// force, designed per metre of width as the section design does:
// d = 0.3 - 0.035 - 0.008 = 0.257 m on both faces, b = 0.3 m,
// fcd = 29 / 1.5 / 1.2 = 16 111 kN/m2, fyd = 500 / 1.15 / 1.2 = 362 319 kN/m2;
// the bars of the other edge, A' = 2 x 3.14 x 0.016^2 / 4 = 4.0192e-4 m2,
// carry as a couple of lever arm 0.257 - 0.035 = 0.222 m up to
// M_cs = A' fyd 0.222 / b = 107.76 kNm/m; beyond it the concrete takes the
// rest, m = M / (d^2 fcd), omega = 1 - sqrt(1 - 2 m), As = M / (d (1 -
// omega / 2)) / fyd, plus A' / b. The smaller of that and the concrete
// alone holds; bars = b As / (3.141 x 0.016^2 / 4).
double kantstanger(double M) {
    const double b = 0.3, d = 0.257, fcd = 29 / 1.5 / 1.2 * 1000, fyd = 500 / 1.15 / 1.2 * 1000;
    const double atopp = 2 * 3.14 * 0.016 * 0.016 / 4, hav = 0.257 - 0.035, stang = 3.141 * 0.016 * 0.016 / 4;
    auto betong = [&](double m) {
        const double w = 1 - std::sqrt(1 - 2 * m / (d * d * fcd));
        return m / (d * (1 - w / 2)) / fyd;
    };
    const double m = M / b, mcs = atopp * fyd * hav / b;
    const double par = m > mcs ? betong(m - mcs) + atopp / b : m / fyd / hav;
    return b * std::min(par, betong(m)) / stang;
}

// A column without a normal force is a member in bending, under the load
// grids as under direct loads: its bars are designed on the whole moment,
// divided by its width once, and the result line shows its bending
// utilisation, the bars needed per edge over the 2 it has. The design
// takes the points inside a span, so over the middle support of two spans
// of 5 m the point 5 - 10 / 1200 m governs, where a continuous beam has
// |M| = q x (x / 2 - 3 x 5 / 8) = 0.99166 q 5^2 / 8:
// - grids, 3 m, permanent 10 kN/m, factor 1.15: 1.15 x 10 x 3^2 / 8 =
//   12.94 kNm at midspan, 43.1 kNm/m, the couple suffices: 0.71 bars, 35 %;
// - grids, 2 x 5 m, permanent 20 kN/m: 0.99166 x 1.15 x 20 x 5^2 / 8 =
//   71.28 kNm, 237.6 kNm/m: 4.23 bars, 211 %, undersized;
// - direct 10 kN/m, 2 x 5 m: 0.99166 x 10 x 5^2 / 8 = 30.99 kNm,
//   103.3 kNm/m: 1.74 bars (" 1.8f16"), 87 %; 3 m: 10 x 3^2 / 8 =
//   11.25 kNm: 0.61 bars, 31 %.
double stodpunkt(double q) {
    const double x = 5 - 10.0 / 1200;
    return q * x * (x / 2 - 3 * 5.0 / 8);
}

struct Bojfall {
    const char *namn, *spann, *langd, *q;
    bool grid;
    double M, stanger;
    const char *rad, *text;
    bool under;
};

void PrintTo(const Bojfall& c, std::ostream* os) { *os << c.namn; }

class PelareUtanNormalkraft : public Betongpelarkorning, public ::testing::WithParamInterface<Bojfall> {};

TEST_P(PelareUtanNormalkraft, IsDesignedInBending) {
    const Bojfall& c = GetParam();
    EXPECT_NEAR(kantstanger(c.M), c.stanger, 1e-3);
    pelare("B500B", c.spann, "16", "35");
    if (c.grid)
        linjelast(c.q, c.langd);
    else
        direktlast(c.q);
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
    ASSERT_EQ(f.antdel, 1200);
    EXPECT_NEAR(f.faltsum, c.stanger / 2, 1e-3);
    EXPECT_TRUE(visar(c.rad)) << ::testing::PrintToString(host.windowRows());
    EXPECT_EQ(visar("Underdimensionerad!"), c.under);
    EXPECT_EQ(f.armuk(1), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Betongpelarkorning, PelareUtanNormalkraft,
    ::testing::Values(
        Bojfall{"GridOneSpan", "3", "3", "10", true, 1.15 * 10 * 9 / 8, 0.706, " Utnyttjad knäck 0% böj 35%", " .8f16",
                false},
        Bojfall{"GridTwoSpans", "5 5", "10", "20", true, stodpunkt(1.15 * 20), 4.225, " Utnyttjad knäck 0% böj 211%",
                " 4.3f16", true},
        Bojfall{"DirectTwoSpans", "5 5", "10", "10", false, stodpunkt(10), 1.745, " Utnyttjad knäck 0% böj 87%",
                " 1.8f16", false},
        Bojfall{"DirectOneSpan", "3", "3", "10", false, 10.0 * 9 / 8, 0.612, " Utnyttjad knäck 0% böj 31%", " .7f16",
                false}),
    [](const ::testing::TestParamInfo<Bojfall>& i) { return std::string(i.param.namn); });

// Under a normal force the column is designed in each load case, as
// before: 100 kN at the top and 30 kN/m, both permanent (factor 1.15), on
// 3 m. N = 115 kN; NR = 1366 kN as above, x = 5 x 115 / 1366 = 0.4210,
// c = 0.9242; at midspan M = (1.15 x 30 x 3^2 / 8 + 115 x (0.02 + 0.01)) /
// c = (38.81 + 3.45) / 0.9242 = 45.73 kNm; about the tension bars, with
// e = 0.15 - 0.035 - 0.008 = 0.107 m: (45.73 + 115 x 0.107) / 0.3 =
// 193.4 kNm/m; beyond the couple M_cs = 107.76 kNm/m the concrete takes
// 85.69 kNm/m, As = (T - N / b) / fyd + A' / b = (348.1 - 383.3) / 362 319
// + 1.3397e-3 = 1.2423e-3 m2/m, the concrete alone (T = 837.4 kN/m)
// 1.2532e-3; 0.3 x 1.2423e-3 / 2.0102e-4 = 1.854 bars over 2: 93 %.
TEST_F(Betongpelarkorning, ColumnUnderNormalForceIsDesignedWithIt) {
    pelare("B500B", "3", "16", "35");
    normalkraft("100");
    linjelast("30", "3");
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
    const double fcd = 29 / 1.5 / 1.2 * 1000, fyd = 500 / 1.15 / 1.2 * 1000, d = 0.257, b = 0.3, N = 115;
    const double x = 5 * N / 1365.75;
    const double c = 1 - 0.23 * x + 0.145 * x * x - 0.06875 * std::pow(x, 3) + 0.015 * std::pow(x, 4) -
                     0.00125 * std::pow(x, 5);
    EXPECT_NEAR(c, 0.9242, 1e-4);
    const double m = ((1.15 * 30 * 9 / 8 + N * 0.03) / c + N * 0.107) / b;
    EXPECT_NEAR(m, 193.45, 0.01);
    auto dragkraft = [&](double mm) {
        const double w = 1 - std::sqrt(1 - 2 * mm / (d * d * fcd));
        return mm / (d * (1 - w / 2));
    };
    const double atopp = 2 * 3.14 * 0.016 * 0.016 / 4, mcs = atopp * fyd * 0.222 / b;
    const double as = std::min((dragkraft(m - mcs) - N / b) / fyd + atopp / b, (dragkraft(m) - N / b) / fyd);
    EXPECT_NEAR(as, 1.2423e-3, 1e-7);
    EXPECT_NEAR(f.faltsum, b * as / (3.141 * 0.016 * 0.016 / 4) / 2, 1e-3);
    EXPECT_TRUE(visar(" Utnyttjad knäck 8% böj 93%")) << ::testing::PrintToString(host.windowRows());
}

// The bar text of a column names the edge bars it counts (16 mm), not the
// inner bars of the panel's second row (none here, of 0 mm).
TEST_F(Betongpelarkorning, BarTextNamesTheEdgeBars) {
    pelare();
    direktlast("10");
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
    ASSERT_GE(f.armuk(1).size(), 3u);
    EXPECT_EQ(f.armuk(1).substr(f.armuk(1).size() - 3), "f16");
}

}  // namespace

namespace {

// A window in Swedish or English whose hints have been seen.
std::unique_ptr<TestHost> fonster(bool engelska) {
    auto h = std::make_unique<TestHost>(false);
    if (engelska) h->writeFile("c:\\dudidor\\veltrum\\lang.txt", {"e"});
    h->start();
    runHintsSeen(*h->form);
    return h;
}

// A concrete beam of 300 x 500 mm on 6 m under the line-load grid's rows,
// calculated, then "&Ny".
void gridbalkOchNy(TestHost& h, const std::vector<std::vector<std::string>>& rader) {
    Form1& f = *h.form;
    h.typeLine("6");
    h.answer({"300", "500"});
    h.choose(f.btgE);
    h.click(f.Command2);
    h.choose(f.gridlast);
    for (size_t r = 0; r < rader.size(); ++r)
        gridlinje(f, static_cast<int>(r) + 1, rader[r][0], rader[r][1], rader[r][2], rader[r][3], 6);
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    h.choose(f.ny);
}

}  // namespace

// The column of 300 x 300 mm on 4 m under a direct 10 kN/m, its panel as it
// opens, F5: its long-term edge stress is its own, in a fresh window and
// after a grid-loaded concrete beam and "&Ny" (whose run left its long-term
// share of the grid loads, 29 % or 27 % for 34 %).
// By hand: q = 10 + 0.3 x 0.3 x 24 = 12.16 kN/m, M = qL^2/8 = 24.32 kNm,
// 81.07 kNm per metre of width. The uncracked section per metre of width
// with its edge bars 2 x 16 mm at each face (As = 2 x 3.141 x 0.016^2 / 4),
// cover 35 mm, bar centres a = 43 mm from the faces, no creep in a run of
// direct loads: t = As Es / (Ec b) with Es = 2.1e5 and Ec = 31000 MPa
// (C25/30), I = h^3/12 + 2 t (h/2 - a)^2, W = I / (h/2); sigma = M / W =
// 4.95 MPa against 0.6 fck = 0.6 x 24 MPa: 34 %.
TEST(Langtidsandel, AColumnAfterAGridBeamHasItsOwnLongTermStress) {
    const double as = 2 * 3.141 * 0.016 * 0.016 / 4, t = as * 2.1e8 / (31000e3 * 0.3), a = 0.035 + 0.008;
    const double I = 0.3 * 0.3 * 0.3 / 12 + 2 * t * (0.15 - a) * (0.15 - a), W = I / 0.15;
    const double M = (10 + 0.3 * 0.3 * 24) * 16 / 8 / 0.3, kvot = M / W / (600 * 24);
    ASSERT_EQ(std::lround(100 * kvot), 34);
    const std::vector<std::vector<std::vector<std::string>>> fore = {
        {},
        {{"p", "10", "", "1"}, {"1", ".5", "10", ".33"}},
        {{"p", "5", "", "1"}, {"1", "", "20", ".5"}},
    };
    for (const bool engelska : {false, true})
        for (size_t k = 0; k < fore.size(); ++k) {
            SCOPED_TRACE(std::to_string(engelska) + " " + std::to_string(k));
            auto h = fonster(engelska);
            Form1& f = *h->form;
            if (!fore[k].empty()) gridbalkOchNy(*h, fore[k]);
            h->typeLine("4");
            h->answer({"10"});
            h->choose(f.trap);
            h->answer({"300", "300"});
            h->choose(f.btgpel);
            h->click(f.Command2);
            h->forget();
            h->runCalculation();
            ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(h->messageTexts());
            EXPECT_NEAR(f.langutn, kvot, 1e-4);
            const std::string rad = h->windowRows().at(0);
            EXPECT_NE(rad.find(engelska ? "long time 34%" : "långtids 34%"), std::string::npos) << rad;
        }
}
