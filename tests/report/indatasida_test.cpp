// The input page on the recording printer: support texts, point loads,
// point moments from the grid, the wind line, the coefficient line and the
// running result texts.
#include "support/utskrift.h"

#include <map>

#include "support/balk.h"

namespace {

class Indatasida : public ::testing::Test {
protected:
    void SetUp() override { ny(); }
    void ny(int spann = 2) {
        balk(f, std::vector<double>(static_cast<size_t>(spann), 5.0), 1000);
        f.hskala = 10;
        f.rittr.setChecked(false);
    }
    void sida() { skrivsida(f, p); }
    // The lines drawn, as (x1, y1, x2, y2).
    bool linje(double x1, double y1, double x2, double y2) const {
        for (const rt::DrawOp& o : p.ops)
            if (o.kind == rt::DrawOp::Line && o.x1 == x1 && o.y1 == y1 && o.x2 == x2 && o.y2 == y2) return true;
        return false;
    }
    TestHost host;
    Form1& f = *host.form;
    rt::RecordingCanvas& p = host.printer;
};

// Support 1 of two 5 m spans stands at x 24 + 600 / 2 = 324. A text is half
// the font size wide per character on the recording printer.
TEST_F(Indatasida, SupportTextsBySpringWidthAndLeg) {
    struct Fall {
        const char* namn;
        int spann;
        double ben, fjader, sattning, rot, bredd;
        const char* text;  // the text under support 1, or "" for none
        double mittx;      // its centre
    };
    const Fall fall[] = {
        {"spring in my/kN", 2, 0, 0.00005, 0, 0, 0, " 50my/kN", 322},
        {"spring in mm/kN", 2, 0, 0.0005, 0, 0, 0, " .5mm/kN", 322},
        {"width", 2, 0, 0, 0, 0, 0.1, "b=200", 322},
        {"settlement", 2, 0, 0, 0.012, 0, 0, " 12mm", 324},
        {"spring, eleven spans", 11, 0, 0.0005, 0, 0, 0, "", 0},
        {"settlement, eleven spans", 11, 0, 0, 0.012, 0, 0, " 12mm", 24 + 600 / 11.0},
        // A leg typed -4 m is stored as -3: the length without sign.
        {"leg typed negative", 2, -3, 0, 0, 0.001, 0, " 3m ", 324},
    };
    for (const Fall& c : fall) {
        ny(c.spann);
        f.stodpost(0, 1) = c.ben;
        f.stodpost(1, 1) = c.fjader;
        f.stodpost(2, 1) = c.sattning;
        f.stodpost(3, 1) = c.rot;
        f.stodbredd(1) = c.bredd;
        sida();
        const rt::DrawOp* t = c.text[0] != 0 ? skrivenText(p, c.text) : nullptr;
        if (c.text[0] == 0) {
            EXPECT_EQ(skrivenText(p, " .5mm/kN"), nullptr) << c.namn;
            continue;
        }
        ASSERT_NE(t, nullptr) << c.namn;
        EXPECT_NEAR(t->x1 + 4.0 * rt::Len(c.text) / 2, c.mittx, 1e-9) << c.namn;
        if (c.ben < 0) {
            // The foot of a leg typed negative, 18 under the symbol's top
            // at 142.5, and the stiffness |L / r / 3| = 1000 kNm2.
            EXPECT_TRUE(linje(321, 160.5, 327, 160.5)) << c.namn;
            EXPECT_TRUE(skrev(p, "1kNm") || skrev(p, "1MNm")) << c.namn;
        }
    }
}

// The beam as a thin double line; fixed ends as thin double walls from 138
// to 148; a compression force at the right end of one span (normal-force
// layout: the beam ends at 600) as an arrow into the end at 133 less the
// eccentricity, with its value 16 above.
TEST_F(Indatasida, BeamFixedEndsAndTheNormalForceArrow) {
    ny(1);
    f.vinsp = 1;
    f.hinsp = 1;
    sida();
    EXPECT_TRUE(linje(24, 143, 624, 143));
    EXPECT_TRUE(linje(24, 142.6, 624, 142.6));
    EXPECT_TRUE(linje(24, 138, 24, 148));
    EXPECT_TRUE(linje(23.4, 138, 23.4, 148));
    EXPECT_TRUE(linje(624, 138, 624, 148));
    EXPECT_TRUE(linje(624.6, 138, 624.6, 148));

    f.vinsp = f.hinsp = 0;
    f.nkaktiv = -1;
    f.normkr1 = 50;
    f.nkskala1 = 10;
    f.ritvarde = 50;  // 5 drawing units above the axis with hskala 10
    sida();
    EXPECT_TRUE(linje(24, 143, 600, 143));
    EXPECT_TRUE(linje(601, 128, 620, 128));
    EXPECT_TRUE(linje(601, 128, 606, 123));
    const rt::DrawOp* v = skrivenText(p, " 50 ");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->x1, 604);
    EXPECT_EQ(v->y1, 112);
    EXPECT_TRUE(v->bold);
    // A force up to the scale value draws no arrow; tension points away.
    f.normkr1 = 10;
    sida();
    EXPECT_FALSE(linje(601, 128, 620, 128));
    f.normkr1 = -20;
    sida();
    EXPECT_TRUE(linje(620, 128, 615, 123));
    EXPECT_NE(skrivenText(p, " 20 "), nullptr);
}

// Support numbers are the last digit of the number, on the row y 152.
TEST_F(Indatasida, SupportNumbersShowTheirLastDigit) {
    ny(11);
    sida();
    std::vector<std::string> siffror;
    for (const rt::DrawOp& o : p.ops)
        if (o.kind == rt::DrawOp::Text && o.y1 == 152) siffror.push_back(o.text);
    ASSERT_EQ(siffror.size(), 12u);
    EXPECT_EQ(siffror[10], " 0 ");
    EXPECT_EQ(siffror[11], " 1 ");
}

// A point load 3 m right of its support (x 24 + 600 x 0.3 = 204): the
// distance " 3" (8 wide) ends 4 left of the arrow at y 119, the value in
// bold starts its regular width less 2 left of it at y 109, the leader runs
// at y 130 and the head touches the beam line at 143.
TEST_F(Indatasida, PointLoadsWithTheirValuesAndDistances) {
    struct Fall {
        double p;
        const char* varde;  // "" for none
        bool nedat;
    };
    for (const Fall& c : {Fall{2.5, " 2.5", true}, Fall{-2.5, " 2.5", false}, Fall{400, " 400", true},
                          Fall{-400, "-400", false}, Fall{0.001, "", true}}) {
        f.plastl(0, 1) = c.p;
        f.plastl(0, 2) = 3;
        f.nplast = 1;
        sida();
        const rt::DrawOp* d = skrivenText(p, " 3");
        ASSERT_NE(d, nullptr) << c.p;
        EXPECT_EQ(d->x1, 204 - 8 - 4);
        EXPECT_EQ(d->y1, 119);
        EXPECT_TRUE(linje(204, 130, 204 - 8 - 3, 130)) << c.p;
        if (c.varde[0] != 0) {
            const rt::DrawOp* v = skrivenText(p, c.varde);
            ASSERT_NE(v, nullptr) << c.p;
            EXPECT_EQ(v->x1, 204 - 4.0 * rt::Len(c.varde) + 2) << c.p;
            EXPECT_EQ(v->y1, 109);
            EXPECT_TRUE(v->bold);
        } else {
            for (const rt::DrawOp& o : p.ops) EXPECT_FALSE(o.kind == rt::DrawOp::Text && o.y1 == 109) << o.text;
        }
        if (c.nedat) EXPECT_TRUE(linje(204, 143, 209, 138)) << c.p;
        else EXPECT_TRUE(linje(204, 120, 209, 125)) << c.p;
    }
}

// Grid moments of 10, 0 and -5 kNm: two arcs, no values in load-combination
// mode, and the typed moments stay as they were.
TEST_F(Indatasida, GridMomentsAreDrawnFromTheGridRows) {
    f.pkmod = -1;
    f.nrader5 = 3;
    const double m[] = {10, 0, -5};
    for (int r = 1; r <= 3; ++r) {
        f.grid5tab(r, 7) = 2 * r;
        f.grid5tab(r, 8) = m[r - 1];
    }
    f.pmoml(1, 0) = 7;
    f.pmoml(1, 1) = 1;
    f.npmom = 1;
    sida();
    int bagar = 0;
    for (const rt::DrawOp& o : p.ops) bagar += o.kind == rt::DrawOp::Circle && o.start != 0;
    EXPECT_EQ(bagar, 2);
    // The -5 kNm at 6 m (x 384): the arrowhead at the arc's left end.
    EXPECT_TRUE(linje(384 - 7, 140, 384 - 6, 136));
    EXPECT_EQ(skrivenText(p, " 5"), nullptr);
    EXPECT_EQ(f.pmoml(1, 0), 7);
    EXPECT_EQ(f.pmoml(1, 1), 1);
    EXPECT_EQ(f.npmom, 1);
}

// Hinges: an open white ring on the beam line, a line up to 125 and the
// distance from the support to the left, 6 left of the line; none for a
// hinge on a support.
TEST_F(Indatasida, HingesWithTheirDistances) {
    struct Fall {
        double x;
        const char* avstand;  // "" for none
    };
    for (const Fall& c : {Fall{7, " 2"}, Fall{5.01, " .01"}, Fall{5, ""}}) {
        f.ledpost(0, 0) = c.x;
        f.ledpost(1, 0) = 0;
        f.antled = 1;
        sida();
        const double x = 24 + 60 * c.x;
        const rt::DrawOp* ring = nullptr;
        for (const rt::DrawOp& o : p.ops)
            if (o.kind == rt::DrawOp::Circle && o.radius == 2) ring = &o;
        ASSERT_NE(ring, nullptr) << c.x;
        EXPECT_NEAR(ring->x1, x, 1e-9);
        EXPECT_EQ(ring->y1, 143);
        EXPECT_EQ(ring->fill, rt::paletteColor(15));
        EXPECT_EQ(p.fillStyle, 1);
        bool streck = false;
        for (const rt::DrawOp& o : p.ops)
            streck |= o.kind == rt::DrawOp::Line && std::abs(o.x1 - x) < 1e-9 && o.y1 == 141 && o.y2 == 125;
        EXPECT_TRUE(streck) << c.x;
        if (c.avstand[0] == 0) {
            EXPECT_EQ(skrivenText(p, " 0"), nullptr);
            continue;
        }
        const rt::DrawOp* d = skrivenText(p, c.avstand);
        ASSERT_NE(d, nullptr) << c.x;
        EXPECT_NEAR(d->x1, x - 4.0 * rt::Len(c.avstand) - 6, 1e-9);
        EXPECT_EQ(d->y1, 119);
    }
}

// A module line at 2 m (x 144): its label in bold centred at 81.5 over a
// bubble of radius 7, the dashed reference line, the distance 12 over the
// dimension at y 102.
TEST_F(Indatasida, ModuleLines) {
    f.antmod = 1;
    f.modx(0) = 2;
    f.modtext(0) = "A";
    sida();
    const rt::DrawOp* t = skrivenText(p, "A");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x1, 144 - 2);
    EXPECT_EQ(t->y1, 81.5);
    EXPECT_TRUE(t->bold);
    bool bubbla = false;
    for (const rt::DrawOp& o : p.ops) bubbla |= o.kind == rt::DrawOp::Circle && o.x1 == 144 && o.y1 == 84 && o.radius == 7;
    EXPECT_TRUE(bubbla);
    EXPECT_TRUE(linje(144, 113, 144, 128));
    const rt::DrawOp* d = skrivenText(p, " 2");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->x1, 144 - 8 - 3);
    EXPECT_EQ(d->y1, 90);
}

// Wind 24 m/s in terrain II, qk 0.456 kN/m2: rounded to .46 and kept.
TEST_F(Indatasida, TheWindLineRoundsQk) {
    f.ejskjuv = -1;
    f.vindref = 24;
    f.vindterr = 2;
    f.qkmax = 0.456;
    sida();
    EXPECT_TRUE(skrev(p, "Referenshastighet 24 m/s Terrängtyp "));
    EXPECT_TRUE(skrev(p, "II"));
    EXPECT_TRUE(skrev(p, " Max qk =  .46"));
    EXPECT_EQ(f.qkmax, 0.46);
    f.vindterr = 5;
    sida();
    EXPECT_TRUE(skrev(p, " 5 "));
}

// Result texts run on one line until one ends past x 525; the next line
// starts at x 0. Bold with at most eight texts.
TEST_F(Indatasida, ResultTextsWrapAtTheLeftEdge) {
    f.antrestext = 9;
    for (int k = 0; k < 9; ++k) f.restext(k) = std::string(20, 'a' + static_cast<char>(k));  // 80 wide each
    sida();
    std::vector<const rt::DrawOp*> t;
    for (int k = 0; k < 9; ++k) t.push_back(skrivenText(p, f.restext(k)));
    // 80 each: the seventh ends at 560 > 525, the eighth starts a line.
    EXPECT_EQ(t[0]->x1, 0);
    EXPECT_EQ(t[0]->y1, -70);
    EXPECT_EQ(t[6]->x1, 480);
    EXPECT_EQ(t[7]->x1, 0);
    EXPECT_EQ(t[7]->y1, -62);
    EXPECT_FALSE(t[0]->bold);
    f.antrestext = 8;
    sida();
    EXPECT_TRUE(skrivenText(p, f.restext(0))->bold);
}

// The travelling loads are named in the running text after the load
// legend, as on the window: printed at the left end of the beam (x 0,
// y 82) the name stood over the value and the arrow of a load 0.2 m from
// the end. No line of the page and no other text crosses the name.
TEST_F(Indatasida, TheTravellingLoadsAreNamedInTheRunningText) {
    f.plastl(-1, 1) = 20;
    f.plastl(-1, 2) = 0.2;
    f.nplastg1 = -2;
    f.nplastg2 = -2;
    sida();
    const rt::DrawOp* namn = skrivenText(p, " Åkande Last:");
    ASSERT_NE(namn, nullptr);
    EXPECT_LT(namn->y1, 82);
    p.fontSize = namn->fontSize;
    const double x0 = namn->x1, x1 = x0 + p.textWidth(namn->text), y0 = namn->y1, y1 = y0 + namn->fontSize;
    for (const rt::DrawOp& o : p.ops) {
        if (o.kind == rt::DrawOp::Line) {
            for (int k = 0; k <= 20; ++k) {
                const double x = o.x1 + (o.x2 - o.x1) * k / 20, y = o.y1 + (o.y2 - o.y1) * k / 20;
                EXPECT_FALSE(x >= x0 && x <= x1 && y >= y0 && y <= y1) << o.x1 << "," << o.y1 << " " << o.x2 << "," << o.y2;
            }
        } else if (o.kind == rt::DrawOp::Text && &o != namn && !o.text.empty() && o.text != " ") {
            p.fontSize = o.fontSize;
            const bool over = o.x1 < x1 && o.x1 + p.textWidth(o.text) > x0 && o.y1 < y1 && o.y1 + o.fontSize > y0;
            EXPECT_FALSE(over) << o.text << " at " << o.x1 << "," << o.y1;
        }
    }
}

// The line-load plot on the page carries the value of its largest load, as
// the window's does: 12.5 kN/m over the whole of two 5 m spans, written
// over the point where the plot is highest (y 107).
TEST_F(Indatasida, TheLineLoadPlotCarriesItsValue) {
    f.rittr.setChecked(true);
    f.trapl(0) = trapets{12.5, 12.5, 0, 10};
    f.ntrap = 1;
    sida();
    const rt::DrawOp* q = skrivenText(p, " 12.5");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->y1, 107);
}

// English, load-combination mode, own coefficients: the g's in the Greek
// font, a line end after them, then the code reference.
TEST(IndatasidaEngelsk, TheCoefficientLine) {
    TestHost host(false);
    host.writeFile("c:\\dudidor\\veltrum\\LANG.txt", {"e"});
    host.start();
    Form1& f = *host.form;
    balk(f, {5, 5}, 1000);
    f.hskala = 10;
    f.pkmod = -1;
    f.egnapartial = -1;
    f.normnamn = "BKR";
    f.gammah = 1.3;
    f.gammas = 1;
    f.gammag = 1;
    f.gammaege = 1.15;
    f.rittr.setChecked(false);
    rt::RecordingCanvas& p = host.printer;
    p.scale(-55, -180, 670, 765);
    p.fontSize = 8;
    f.indatasida(0);
    const std::vector<std::string> rad = {" Each load calculated as main load ", "with", " \u03B3 = 1.3.",
                                          " For side load, dead load and dead load only:",
                                          " \u03B3 = 1 \u03B3 = 1 \u03B3 = 1.15",
                                          "acc to BKR 2:321 table a, load combination 1 and 3."};
    const std::vector<std::string> t = p.texts();
    auto it = std::search(t.begin(), t.end(), rad.begin(), rad.end());
    ASSERT_NE(it, t.end());
    const rt::DrawOp* kod = skrivenText(p, rad.back());
    EXPECT_EQ(kod->x1, 0);
    EXPECT_EQ(kod->y1, -70 + 8);
    EXPECT_EQ(p.fontName, "Arial");
}

// Swedish, load-combination mode, own coefficients typed with the code's
// name (so not the code's standard), two spans without the free load's
// unfavourable positions: the line runs over more
// than the page is wide and wraps at its blanks inside the body (x 0 to
// 640), with a blank between the sentences and before the code reference.
TEST(IndatasidaSvensk, TheCoefficientLineWrapsInsideThePage) {
    TestHost host;
    Form1& f = *host.form;
    rt::RecordingCanvas& p = host.printer;
    runHintsSeen(f);
    host.typeLine("5 5");
    host.choose(f.gridlast);
    host.typeCell(f.Grid1, 1, 1, "1");
    host.answer({"1.3 1.1 1 .85 1.15", "BKR"});
    host.choose(f.partial);
    ASSERT_EQ(f.egnapartial, -1);
    host.choose(f.gridrörlig);
    ASSERT_FALSE(f.gridrörlig.checked());
    skrivsida(f, p);
    std::map<double, std::string> rader;
    for (const rt::DrawOp& o : p.ops) {
        if (o.kind != rt::DrawOp::Text || o.y1 >= 0) continue;
        p.fontSize = o.fontSize;
        EXPECT_LE(o.x1 + p.textWidth(o.text), 640) << o.text;
        rader[o.y1] += o.text;
    }
    // The lines joined by a blank, as a reader reads them.
    std::string text;
    for (const auto& [y, rad] : rader) text += rad + " ";
    EXPECT_NE(text.find("med \u03B3 = 1.3. För sidolast, egentyngd och enbart egentyngd: \u03B3 = 1.1 \u03B3 = 1 "
                        "\u03B3 = 1.15 enl Not standard BKR "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("BKR . Farlig lastställning ej beaktad."), std::string::npos) << text;
    EXPECT_GE(rader.size(), 2u) << text;
}

// Spans 5 + 5 m, a point load of 20 kN at 2.5 m typed into the point-load
// grid, calculated and printed: the page draws it as the window does, an
// arrow at x 24 + 600 x 2.5 / 10 = 174 with its head on the beam line (143)
// and the distance " 2.5" (16 wide) ending 4 left of it at y 119; the value
// is not printed in load-combination mode.
TEST_F(Indatasida, ThePointLoadsOfTheLoadGridsAreDrawn) {
    f.lutcos = 1;
    runHintsSeen(f);
    host.typeLine("5 5");
    host.choose(f.gridlastpu);
    host.typeCell(f.Grid2, 1, 1, "1");
    // A right click empties the value the group put in.
    for (const auto& [kolumn, text] : {std::pair{2, "20"}, {3, "0"}, {7, "2.5"}, {8, "1"}}) {
        host.pressCell(f.Grid2, 1, kolumn);
        host.typeCell(f.Grid2, 1, kolumn, text);
    }
    ASSERT_EQ(f.Grid2.cell(1, 2), "20");
    host.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    f.qflagga = -1;
    f.preint_Click();
    EXPECT_TRUE(linje(174, 143, 174, 120));
    EXPECT_TRUE(linje(174, 143, 179, 138));
    EXPECT_TRUE(linje(174, 143, 169, 138));
    const rt::DrawOp* d = skrivenText(p, " 2.5");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->x1, 174 - 16 - 4);
    EXPECT_EQ(d->y1, 119);
    EXPECT_EQ(skrivenText(p, " 20"), nullptr);
}

}  // namespace
