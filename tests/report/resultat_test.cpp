// The result part of the report on the recording printer: the value scales,
// the ticks along the beam, the deflection frame and the grid row labels.
#include "support/utskrift.h"

#include <cmath>
#include <limits>

#include "support/balk.h"
#include "support/stalbalk.h"

namespace {

class Resultatdel : public ::testing::Test {
protected:
    void SetUp() override { ny({6.0}); }
    void ny(std::initializer_list<double> spann) {
        balk(f, spann, 1200);
        f.forstapkt = 0;
        f.sistapkt = 1200;
        f.ritkant = 624;
        f.ritkant2 = 600;
        p.ops.clear();
        p.scale(-55, -180, 670, 765);
        p.fontName = "Arial";
        p.fontSize = 8;
    }
    std::vector<rt::DrawOp> linjer(double y1, double y2) const {
        std::vector<rt::DrawOp> v;
        for (const rt::DrawOp& o : p.ops)
            if (o.kind == rt::DrawOp::Line && o.y1 == y1 && o.y2 == y2) v.push_back(o);
        return v;
    }
    TestHost host;
    Form1& f = *host.form;
    rt::RecordingCanvas& p = host.printer;
};

// The 1-2-5 step: 7.3 → 0.5, 3 → 0.2, 12 → 1, 0.3 → 0.02; a range that is
// not a positive finite number has no step.
TEST(Steg125, OneTwoFive) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> fall[] = {{7.3, 0.5}, {3, 0.2}, {12, 1}, {0.3, 0.02}, {1, 0.1},
                                              {5, 0.5},   {0, 0},   {-4, 0}, {nan, 0},    {inf, 0}};
    for (auto [v, d] : fall) EXPECT_NEAR(Form1::steg125(v), d, 1e-12) << v;
}

// momskala 0.5 and momnoll 389: the band 462 × 0.5 = 231 gives steps of 20 kNm;
// t0 = (Int(111 × 0.5 / 20) − 1) × 20 = 20 and tend = 20 − 195.5 × 0.6 =
// −97.3; of 20, 0, −20, −40, −60, −80 at y 429, 389, 349, 309, 269, 229 only
// those below y 290 are drawn, each number with its top on the tick.
TEST_F(Resultatdel, MomentScaleOfTheExample) {
    f.momskala = 0.5;
    f.momnoll = 389;
    f.skrivskala();
    const std::pair<const char*, double> tal[] = {{" 20 ", 429}, {"0", 389}, {"-20 ", 349}, {"-40 ", 309}};
    for (auto [t, y] : tal) {
        const rt::DrawOp* o = skrivenText(p, t);
        ASSERT_NE(o, nullptr) << t;
        EXPECT_DOUBLE_EQ(o->y1, y) << t;
        EXPECT_DOUBLE_EQ(o->x1, 0.4) << t;  // 0.05 × the text height 8
        // The dotted grid line across the diagram.
        bool linje = false;
        for (const rt::DrawOp& l : linjer(y, y)) linje |= l.x1 == 24 && l.x2 == 624 && l.style == 2;
        EXPECT_TRUE(linje) << t;
    }
    EXPECT_EQ(skrivenText(p, "-60 "), nullptr);
    ASSERT_NE(skrivenText(p, "M"), nullptr);
    EXPECT_EQ(skrivenText(p, "V"), nullptr);  // no shear shown: no right scale
    // Shown shears: short solid ticks at the left and the right scale.
    p.ops.clear();
    f.plottvar = 1;
    f.tvarskala = 0.25;
    f.diagmax = 389;
    f.skrivskala();
    bool kort = false;
    for (const rt::DrawOp& l : linjer(429, 429)) kort |= l.x1 == 20 && l.x2 == 28 && l.style == 0;
    EXPECT_TRUE(kort);
    ASSERT_NE(skrivenText(p, "V"), nullptr);
    ASSERT_NE(skrivenText(p, " 10 "), nullptr);  // 0.25 × 462 = 115.5: steps of 10, the tick at 429
    // Its numbers and letter right of the ticks (620..628) and of the
    // diagrams' right edge (624), no line through them.
    EXPECT_GT(skrivenText(p, " 10 ")->x1, 628);
    EXPECT_GT(skrivenText(p, "V")->x1, 628);
}

// The scales move the window's next value-query line to x 0 at the input
// picture's working y as it stood, and leave that y at the top of the value
// band, 38. The influence line moves it likewise, then draws its scales,
// which move it again, to 38.
TEST_F(Resultatdel, TheWindowsQueryLineMovesToTheWorkingY) {
    for (const bool influens : {false, true}) {
        f.datax = 300;
        f.datay = 250;
        f.yrit = 147;
        if (influens)
            f.influensdel(p);
        else
            f.skrivskala();
        EXPECT_EQ(f.datax, 0) << influens;
        EXPECT_EQ(f.datay, influens ? 38 : 147) << influens;
        EXPECT_EQ(f.yrit, 38) << influens;
    }
}

// A 6 m beam: L = 640 × 6 / 620 = 6.19 m gives ticks every 0.5 m, dotted,
// at x 24 + 100 X for X = 0.5 .. 5.5, after the solid support line at 24.
TEST_F(Resultatdel, TicksAlongTheBeam) {
    f.momskala = 0.5;
    f.momnoll = 389;
    f.skrivskala();
    std::vector<double> x;
    for (const rt::DrawOp& l : linjer(290, 500)) {
        if (l.x1 == 24) {
            EXPECT_EQ(l.style, 0);
            continue;
        }
        x.push_back(l.x1);
        EXPECT_EQ(l.style, 2);
    }
    ASSERT_EQ(x.size(), 11u);
    for (size_t k = 0; k < x.size(); ++k) EXPECT_NEAR(x[k], 74 + 50.0 * static_cast<double>(k), 1e-9);
}

// A scale of zero or of no number draws no ticks and ends.
TEST_F(Resultatdel, ScaleWithoutRangeDrawsNoTicks) {
    for (double s : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        p.ops.clear();
        f.momskala = s;
        f.momnoll = 389;
        f.skrivskala();
        EXPECT_EQ(skrivenText(p, "0"), nullptr) << s;
        EXPECT_NE(skrivenText(p, "M"), nullptr) << s;
    }
}

// The deflection frame: ymin at 530, ymax at 530 + 200 / 2.4; no range puts
// the axis at 530.
TEST_F(Resultatdel, DeflectionFrame) {
    double k = 0, y0 = 0;
    f.nedbram(0.002, -0.010, k, y0);
    EXPECT_NEAR(-0.010 / k + y0, 530, 1e-9);
    EXPECT_NEAR(0.002 / k + y0, 530 + 200 / 2.4, 1e-9);
    f.nedbram(0, 0, k, y0);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(y0, 530);
}

// Row labels: a row with only a permanent value gets the prefix and its
// load group; a kept header, a free value or none keeps the cell; the first
// empty row is examined too; Grid5 only while it is in use.
TEST_F(Resultatdel, RowLabels) {
    struct Rad {
        const char *rubrik, *grupp, *bunden, *fri, *vantat;
    };
    const Rad rader[] = {
        {"", "3", "2.5", "", "Last nr 3"}, {"Egen", "1", "1", "", "Egen"}, {"", "2", "1", "2", ""},
        {"", "4", "", "2", ""},           {"", "", "7", "", "Last nr "},
    };
    for (bool engelska : {false, true}) {
        f.ny_Click();
        if (engelska) {
            f.engelska = -1;
            f.sprak();
        }
        f.Grid1.setRows(8);
        f.Grid2.setRows(4);
        f.Grid5.setRows(4);
        for (int r = 0; r < 5; ++r) {
            f.Grid1.setCell(r + 1, 0, rader[r].rubrik);
            f.Grid1.setCell(r + 1, 1, rader[r].grupp);
            f.Grid1.setCell(r + 1, 2, rader[r].bunden);
            f.Grid1.setCell(r + 1, 3, rader[r].fri);
        }
        f.Grid2.setCell(1, 1, "1");
        f.Grid2.setCell(1, 2, "5");
        f.Grid5.setCell(1, 1, "2");
        f.Grid5.setCell(1, 2, "5");
        f.nrader5 = 0;
        f.raknarader();
        EXPECT_EQ(f.nrader1, 5);
        EXPECT_EQ(f.nrader2, 2);
        EXPECT_EQ(f.nrader5, 0);
        for (int r = 0; r < 5; ++r) {
            std::string v = rader[r].vantat;
            if (engelska && v.starts_with("Last nr ")) v = "Load # " + v.substr(8);
            EXPECT_EQ(f.Grid1.cell(r + 1, 0), v) << r << engelska;
        }
        EXPECT_EQ(f.Grid2.cell(1, 0), "Load #1");
        EXPECT_EQ(f.Grid5.cell(1, 0), "");
        f.nrader5 = 1;
        f.raknarader();
        EXPECT_EQ(f.nrader5, 2);
        EXPECT_EQ(f.Grid5.cell(1, 0), "Load #2");
    }
}

// Limit-load theory on two spans of 6 m, braced, no self weight, under q
// kN/m, printed; a collapse prints no value rows but a line that says why in
// their place.
// A section given by its stiffness with Mp = 150 kNm both ways: each span
// collapses as a propped cantilever (hinges over the middle support and in
// the span): q_u = (6 + 4 sqrt 2) Mp / L^2 = 11.657 x 150 / 36 = 48.57 kN/m.
//   q = 20: factor 2.43, utilisation 1 / (0.995 x 2.43) = 0.41; the value
//     rows are the elastic ones of the beam tables: Ms = -qL^2/8 = -90,
//     Mf = 9qL^2/128 = 50.6, R = 3qL/8 = 45 and 5qL/4 = 150.
//   q = 60: factor 0.81, utilisation 1.24: a mechanism, whose moment line
//     is no result: no value rows, the diagram and its scale still drawn.
// HEA 200 in S355 (class 2, fyd = 355 / 1.32 = 268.9 MPa): a class-2 section
// cannot form a hinge, so the limit load is the first yield over the middle
// support. Mrd lies between Wel fyd = 388.6 x 268.9 = 104.5 and Wpl fyd =
// 429.5 x 268.9 = 115.5 kNm; q = 26.3 gives Ms = qL^2/8 = 118.4 kNm, a
// utilisation above 1 (at most 118.4 / 104.5 = 1.13).
TEST(ResultatdelGranslast, ACollapseFoundByTheSearchPrintsWhyInPlaceOfTheValueRows) {
    struct Fall {
        const char* q;
        bool hea;
        double utn;  // 0: above 1, at most 1.13
        const char* orsak;  // the line in place of the rows, "" for the rows
    };
    const Fall fall[] = {
        {"20", false, 1 / (0.995 * 48.57 / 20), ""},
        {"60", false, 1 / (0.995 * 48.57 / 60),
         " Gränslastteori: lasten är större än gränslasten och balken blir en mekanism, så inga snittkrafter redovisas."},
        {"26.3", true, 0,
         " Gränslastteori: ett tvärsnitt i tvärsnittsklass 2 kan inte bilda flytled, så gränslasten är den last där"
         " snittet når Mrd. Lasten är större, så inga snittkrafter redovisas."},
    };
    for (const Fall& c : fall) {
        TestHost h;
        Form1& f = *h.form;
        f.lutcos = 1;
        runHintsSeen(f);
        h.typeLine("6 6");
        f.egent0.userClick();
        if (c.hea) {
            stalbalk::s355IPanelen(h);
            h.click(f.Check5);
            h.click(f.Command9);
            h.answer({"200"});
            h.choose(f.hea);
        } else {
            h.choose(f.stålkval);
            h.click(f.Check5);
            h.click(f.Command9);
            h.answer({"5000 k", "150 1000", "X"});
            h.choose(f.emodul);
        }
        h.answer({c.q});
        h.choose(f.trap);
        h.choose(f.flytl);
        h.runCalculation();
        ASSERT_EQ(f.resgiltig, -1) << c.q;
        // The search ends within 1/256 of its bracket of the factor.
        if (c.utn > 0) {
            EXPECT_NEAR(f.gransutn, c.utn, 0.01 * c.utn) << c.q;
        } else {
            EXPECT_TRUE(f.gransutn > 1 && f.gransutn < 1.13) << f.gransutn;
        }
        h.printer.ops.clear();
        h.choose(f.preint);
        h.click(f.Command4);
        const rt::RecordingCanvas& p = h.printer;
        ASSERT_EQ(p.documents, 1) << c.q;
        const bool rader = c.orsak[0] == 0;
        for (const char* t : {"Ms", "Mf", "R"}) EXPECT_EQ(skrev(p, t), rader) << c.q << " " << t;
        if (!c.hea) {
            for (const char* t : {"-90", "50.6", "150"}) EXPECT_EQ(skrev(p, t), rader) << c.q << " " << t;
        }
        EXPECT_TRUE(skrev(p, "M")) << c.q;
        // The line, read word by word from y 190 as its wrapped lines stand.
        std::string rad;
        for (const rt::DrawOp& o : p.ops)
            if (o.kind == rt::DrawOp::Text && o.y1 >= 190 && o.y1 < 210)
                rad += (o.x1 == 0 && !rad.empty() ? " " : "") + o.text;
        if (!rader) {
            EXPECT_EQ(rad, c.orsak) << c.q;
        }
    }
}

}  // namespace
