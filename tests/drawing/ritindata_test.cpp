// The input picture: frame, data text, supports, loads, hinges, module
// lines, free texts and span labels, as drawn on the window. Positions are
// worked out by hand from the window's frame: the first support at x 24, the
// beam end at 624 (600 units of band), the beam line at y 143. The recording
// canvas writes a text fontSize high and half as wide per character.
#include <gtest/gtest.h>

#include <cmath>

#include "support/balk.h"
#include "support/ritning.h"
#include "support/testhost.h"

namespace {

using namespace ritprov;

class Ritning : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {5, 5}, 1000);
        f.normnamn = "BKR";
    }
    const rt::RecordingCanvas& rita() {
        f.ritindata(0, 0);
        return h.window;
    }
    // Width of a text in the font size the supports are labelled in (that of
    // the data text, 9).
    static double bredd9(const std::string& t) { return 0.5 * 9 * static_cast<double>(t.size()); }
    TestHost h;
    Form1& f = *h.form;
};

TEST_F(Ritning, PlainBeamOnThreeSupports) {
    f.visatnamn = "hall";
    const auto& c = rita();
    EXPECT_EQ(f.caption(), "Veltrum 8.0 hall");
    EXPECT_EQ(c.scaleLeft(), 0);
    EXPECT_EQ(c.scaleTop(), 30);
    EXPECT_EQ(c.scaleWidth(), 640);
    EXPECT_EQ(c.scaleHeight(), 480);
    const auto balken = linjer(c, 24, 143, 624, 143);
    ASSERT_EQ(balken.size(), 1u);
    EXPECT_EQ(balken[0].width, 2);
    for (double xs : {24.0, 324.0, 624.0}) {
        // A support without settlement has its apex on the beam line.
        EXPECT_TRUE(linje(c, xs, 143, xs - 6, 149)) << xs;
        EXPECT_TRUE(linje(c, xs, 143, xs + 6, 149)) << xs;
    }
    // The support numbers, bold, 9 under the support, at 16 + 600 x / L.
    for (auto [nr, x] : {std::pair{" 0 ", 16.0}, {" 1 ", 316.0}, {" 2 ", 616.0}}) {
        const auto t = texter(c, nr);
        ASSERT_EQ(t.size(), 1u) << nr;
        EXPECT_EQ(t[0].x1, x);
        EXPECT_EQ(t[0].y1, 152);
        EXPECT_TRUE(t[0].bold);
    }
    // The span lengths, each centred at 23.8 + 600 × (mid-span) / L.
    const auto fem = texter(c, "5");
    ASSERT_EQ(fem.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(fem[i].x1 + 0.5 * 8 / 2, 23.8 + 600 * (2.5 + 5 * i) / 10, 1e-9);
        EXPECT_EQ(fem[i].y1, 144);
    }
    EXPECT_EQ(f.slutx, 10);
    EXPECT_EQ(f.stodx(3), 10);
    EXPECT_EQ(f.ritkant2, 600);
    EXPECT_EQ(f.ritkant, 624);
}

TEST_F(Ritning, NormalForceNarrowsTheBandAndPointsIntoTheEnd) {
    balk(f, {10}, 1000);
    f.nkaktiv = -1;
    f.normkr1 = 50;
    f.nkmax1 = 50;
    f.nkskala1 = 58;
    f.ritvarde = 0.2;  // limited to 15 × hskala = 0.15
    f.hskala = 0.01;   // left by the side view of an earlier picture
    const auto& c = rita();
    EXPECT_EQ(f.ritkant, 600);
    EXPECT_EQ(f.ritkant2, 576);
    EXPECT_TRUE(linje(c, 24, 143, 600, 143));
    // A beam without a side view has no height scale to place the arrow by,
    // whatever an earlier picture left.
    EXPECT_EQ(f.hskala, 0);
    // The arrow under the side view of a steel section 0.2 high: height
    // scale 0.2 / 20 = 0.01.
    f.stalsegm = -1;
    for (int i = 0; i <= f.antdel; ++i) {
        f.hojdpkt(i) = 0.2;
        f.styvpkt(i) = 0.2;
    }
    rita();
    EXPECT_FLOAT_EQ(f.hskala, 0.01f);
    EXPECT_FLOAT_EQ(f.ritvarde2, 0.15f);
    // The arrow stands 0.15 / 0.01 = 15 over the axis, and the window lowers
    // it by half the end support's lift under the side view.
    const double lyft = static_cast<double>(f.ritvarde2) / f.hskala;
    EXPECT_NEAR(lyft, 15, 1e-5);
    const double y = 133 - lyft - f.stodlyft(1) / 2;
    ASSERT_EQ(linjer(c, 601, y, 620, y).size(), 1u);
    EXPECT_TRUE(linje(c, 601, y, 606, y - 5));
    EXPECT_TRUE(linje(c, 601, y, 606, y + 5));
    const auto v = texter(c, " 50 ");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].x1, 604);
    EXPECT_NEAR(v[0].y1, y - 30 - lyft, 1e-9);
    // At its largest value a tension force points out of the end; in
    // load-combination mode its value is not written.
    f.nkskala1 = 50;
    f.lastfallet.normkr1 = -50;
    f.pkmod = -1;
    rita();
    EXPECT_TRUE(linje(c, 620, y, 615, y - 5));
    EXPECT_EQ(texter(c, " 50 ").size(), 0u);
}

TEST_F(Ritning, FixedLeftEndIsAWallWithoutSymbol) {
    f.vinsp = 1;
    const auto& c = rita();
    EXPECT_TRUE(linje(c, 24, 138.5, 24, 147.5));
    EXPECT_FALSE(linje(c, 24, 143, 18, 149));
    EXPECT_EQ(texter(c, " 0 ").size(), 1u);  // its number all the same
    f.vinsp = 0;
    f.hinsp = 1;
    rita();
    EXPECT_TRUE(linje(c, 624, 138.5, 624, 147.5));
    EXPECT_FALSE(linje(c, 624, 143, 630, 149));
}

TEST_F(Ritning, SettlementSpringAndWidthLabels) {
    struct Fall {
        int falt;
        double varde;
        std::string text;
        double apex;  // y of the symbol's apex or the spring's top
    };
    for (const Fall& k : {Fall{2, 0.01, " 10mm", 148}, {2, -0.01, " 10mm", 138}, {1, 5e-05, " 50my/kN", 143},
                          {1, 0.0002, " .2mm/kN", 143}}) {
        SCOPED_TRACE(k.text);
        for (int fl = 0; fl <= 3; ++fl) f.stodpost(fl, 1) = 0;
        f.stodpost(k.falt, 1) = k.varde;
        const auto& c = rita();
        const auto t = texter(c, k.text);
        ASSERT_EQ(t.size(), 1u);
        const double ut = k.falt == 1 ? 2 : 0;  // a spring label stands 2 further left
        EXPECT_NEAR(t[0].x1, 324 - bredd9(k.text) / 2 - ut, 1e-9);
        EXPECT_EQ(t[0].y1, 163);
        if (k.falt == 2) {
            EXPECT_TRUE(linje(c, 324, k.apex, 318, k.apex + 6));
        } else {
            EXPECT_TRUE(linje(c, 324, 143, 329, 146));  // the zigzag's first stroke
            EXPECT_EQ(texter(c, " 1 ")[0].x1, 316 - 4);  // the number moves aside
        }
    }
    f.stodpost(1, 1) = 0;
    f.stodbredd(1) = 0.1;
    EXPECT_EQ(texter(rita(), "b=200").size(), 1u);
}

TEST_F(Ritning, SettlementLabelWithTheLoadGridFlag) {
    f.stodpost(2, 0) = 0.01;
    f.stodpost(2, 1) = 0.01;
    f.qflagga = -1;
    const auto& c = rita();
    const auto t = texter(c, " 10");
    ASSERT_EQ(t.size(), 2u);
    // Every second support's labels stand 10 lower.
    EXPECT_EQ(t[0].y1, 173);
    EXPECT_EQ(t[1].y1, 163);
}

TEST_F(Ritning, FrameLegShowsLengthAndStiffness) {
    f.stodpost(0, 1) = 3;
    f.stodpost(3, 1) = 3e-5;  // leg stiffness 3 / 3e-5 / 3 = 33333 kNm2
    const auto& c = rita();
    EXPECT_TRUE(linje(c, 324, 143, 324, 161));
    const auto langd = texter(c, " 3m ");
    ASSERT_EQ(langd.size(), 1u);
    EXPECT_NEAR(langd[0].x1, 324 - bredd9(" 3m ") / 2, 1e-9);
    EXPECT_EQ(langd[0].y1, 163);
    const auto styv = texter(c, "33.3MNm");
    ASSERT_EQ(styv.size(), 1u);
    EXPECT_EQ(styv[0].y1, 163 + 9 - 2);
    const auto kvadrat = texter(c, "2");
    ASSERT_EQ(kvadrat.size(), 1u);
    EXPECT_EQ(kvadrat[0].y1, styv[0].y1 - 1);
}

TEST_F(Ritning, LabelOfAValueWithItsMomentUnit) {
    for (auto [v, text] : {std::pair{21000.0, "21MNm"}, {999600.0, "1GNm"}, {1234.0, "1.23MNm"}, {5.0, "5kNm"},
                           {0.0, "0kNm"}, {0.5, "500e-3kNm"}}) {
        double x = v;
        f.uttt(x);
        EXPECT_EQ(f.lasttext(f.nlasttext), text) << v;
        EXPECT_EQ(x, v);
    }
}

TEST_F(Ritning, PointLoadWithValueArrowAndDistance) {
    f.plastl(0, 1) = 10;
    f.plastl(0, 2) = 2.5;
    f.nplast = 1;
    const auto& c = rita();
    const double xw = 24 + 600 * 2.5 / 10;  // 174
    EXPECT_TRUE(linje(c, xw, 141, xw, 120));
    EXPECT_TRUE(linje(c, xw, 143, xw + 6, 137));  // pointing down
    EXPECT_TRUE(linje(c, xw, 143, xw - 6, 137));
    const auto v = texter(c, " 10 ");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(v[0].bold);
    EXPECT_EQ(v[0].y1, 106);
    EXPECT_NEAR(v[0].x1, xw - bredd9(" 10 ") + 2, 1e-9);
    // Its distance from the support to its left over a dimension line.
    const auto d = texter(c, " 2.5");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].y1, 132 - 14);
    EXPECT_NEAR(d[0].x1, xw - bredd9(" 2.5") - 3, 1e-9);
    EXPECT_TRUE(linje(c, xw, 132, xw - 4, 128));
    EXPECT_TRUE(linje(c, xw, 132, xw - bredd9(" 2.5") - 3, 132));
}

TEST_F(Ritning, PointLoadValues) {
    struct Fall {
        double p;
        const char* text;  // "" when no value is written
    };
    for (const Fall& k : {Fall{500, " 500 "}, {-500, "-500 "}, {319.995, " 320 "}, {1.005, " 1 "},
                          {0.004, ""}, {0.001, ""}}) {
        SCOPED_TRACE(k.p);
        f.plastl(0, 1) = k.p;
        f.plastl(0, 2) = 7;
        f.nplast = 1;
        const auto& c = rita();
        std::vector<std::string> varden;
        for (const auto& op : c.ops)
            if (op.kind == rt::DrawOp::Text && op.bold && op.y1 == 106) varden.push_back(op.text);
        EXPECT_EQ(varden, *k.text ? std::vector<std::string>{k.text} : std::vector<std::string>{});
        // Upwards the head is at the top of the shaft.
        const double xw = 24 + 600 * 0.7;
        if (k.p < 0) {
            EXPECT_TRUE(linje(c, xw, 120, xw + 6, 126));
        }
    }
}

TEST_F(Ritning, PointLoadAtASupportHasNoDistanceAndLateralRestraintWord) {
    f.Check4.setValue(1);
    f.plastl(0, 1) = 0.001;
    f.plastl(0, 2) = 5;
    f.plastl(1, 1) = 0.001;
    f.plastl(1, 2) = 7;
    f.nplast = 2;
    const auto& c = rita();
    EXPECT_EQ(texter(c, " 0").size(), 0u);
    const auto ord = texter(c, "Sidostag");
    ASSERT_EQ(ord.size(), 1u);
    EXPECT_EQ(ord[0].x1, 24 + 600 * 0.7 - 11);
    EXPECT_EQ(ord[0].y1, 132 - 14 - 15);
}

TEST_F(Ritning, TravellingLoadsAreLiftedAndColoured) {
    f.plastl(-1, 1) = 20;
    f.plastl(-1, 2) = 0.2;
    f.plastl(-2, 1) = 30;
    f.plastl(-2, 2) = 8;
    f.plastl(-2, 0) = -100;  // dragged too far: back to the beam
    f.nplastg1 = -2;
    f.nplastg2 = -3;
    const auto& c = rita();
    const auto rod = linjer(c, 24 + 600 * 0.02, 102 + 9, 24 + 600 * 0.02, 102 - 12);
    ASSERT_EQ(rod.size(), 1u);
    EXPECT_EQ(rod[0].color, rt::paletteColor(4));
    const auto gron = linjer(c, 24 + 600 * 0.8, 102 + 9, 24 + 600 * 0.8, 102 - 12);
    ASSERT_EQ(gron.size(), 1u);
    EXPECT_EQ(gron[0].color, rt::paletteColor(2));
    EXPECT_EQ(f.plastl(-2, 0), -30);
    // Travelling group 1 is named in red at the end of the data text, clear
    // of the arrow of its load 0.2 m from the left end (x 36, y 90..111): no
    // line of the drawing crosses the name (13 characters, 9 high).
    const auto namn = texter(c, " Åkande Last:");
    ASSERT_EQ(namn.size(), 1u);
    EXPECT_EQ(namn[0].color, rt::paletteColor(12));
    const double x0 = namn[0].x1, x1 = x0 + 0.5 * namn[0].fontSize * 13;
    const double y0 = namn[0].y1, y1 = y0 + namn[0].fontSize;
    for (const auto& op : c.ops) {
        if (op.kind != rt::DrawOp::Line) continue;
        for (int k = 0; k <= 20; ++k) {
            const double x = op.x1 + (op.x2 - op.x1) * k / 20, y = op.y1 + (op.y2 - op.y1) * k / 20;
            EXPECT_FALSE(x >= x0 && x <= x1 && y >= y0 && y <= y1) << op.x1 << "," << op.y1 << " " << op.x2 << "," << op.y2;
        }
    }
}

TEST_F(Ritning, PointMomentArcArrowAndValue) {
    f.pmoml(0, 0) = 5;
    f.pmoml(0, 1) = 6;
    f.pmoml(1, 0) = -0.005;
    f.pmoml(1, 1) = 10;
    f.npmom = 2;
    const auto& c = rita();
    const auto bagar = cirklar(c);
    ASSERT_EQ(bagar.size(), 2u);
    const double xw = 24 + 600 * 0.6;
    EXPECT_EQ(bagar[0].x1, xw);
    EXPECT_EQ(bagar[0].y1, 147);
    EXPECT_EQ(bagar[0].radius, 10);
    EXPECT_NEAR(bagar[0].start, 3.14 / 4, 1e-12);
    EXPECT_NEAR(bagar[0].end, 0.75 * 3.14, 1e-12);
    EXPECT_TRUE(linje(c, xw + 7, 140, xw + 7, 135));  // clockwise
    EXPECT_TRUE(linje(c, xw + 7, 140, xw + 2, 140));
    EXPECT_TRUE(linje(c, 624 - 7, 140, 624 - 2, 140));  // anticlockwise
    const auto v = texter(c, " 5 ");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].x1, xw);
    EXPECT_EQ(v[0].y1, 126);
    EXPECT_EQ(texter(c, " 1").size(), 1u);  // 1 m from support 1
    // At the beam end: no distance; a small moment written as it is.
    EXPECT_EQ(texter(c, " 5").size(), 0u);
    EXPECT_EQ(texter(c, "-.005 ").size(), 1u);
}

TEST_F(Ritning, HingesOrdinaryAndWithMoment) {
    f.ledpost(0, 0) = 3;
    f.ledpost(0, 1) = 8;
    f.ledpost(1, 1) = 12;
    f.antled = 2;
    const auto& c = rita();
    const auto ringar = cirklar(c);
    ASSERT_EQ(ringar.size(), 3u);
    EXPECT_EQ(ringar[0].x1, 204);
    EXPECT_EQ(ringar[0].y1, 143);
    EXPECT_EQ(ringar[0].radius, 2);
    EXPECT_EQ(ringar[0].fill, 0xFFFFFF);  // filled with the background
    EXPECT_TRUE(linje(c, 204, 140, 204, 125));
    const auto d = texter(c, " 3");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].y1, 130 - 14);
    EXPECT_NEAR(d[0].x1, 204 - bredd9(" 3") - 2, 1e-9);
    // The moment hinge: a double ring drawn thick, nothing else at it.
    EXPECT_EQ(ringar[1].radius, 1.7);
    EXPECT_EQ(ringar[2].radius, 0.7);
    EXPECT_EQ(ringar[1].width, 2);
    EXPECT_EQ(linjerVid(c, 504), 0);
}

TEST_F(Ritning, FreeTextsAtTheirPlaceSizeAndWeight) {
    f.fritext(0, 0) = "Takbalk B1";
    f.fritext(0, 1) = "100";
    f.fritext(0, 2) = "200";
    f.fritext(0, 3) = "-1";
    f.fritext(0, 4) = "12";
    f.fritextant = 1;
    const auto& c = rita();
    const auto t = texter(c, "Takbalk B1");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].x1, 100);
    EXPECT_EQ(t[0].y1, 200);
    EXPECT_TRUE(t[0].bold);
    EXPECT_EQ(t[0].fontSize, 12);
    EXPECT_EQ(c.fontSize, 8);
    EXPECT_FALSE(c.fontBold);
}

TEST_F(Ritning, RightCantilever) {
    // Spans 6 and 4 with the last made a cantilever: root at 6, tip at 10,
    // the unloaded stretch behind it to 14.
    balk(f, {6, 4}, 1000);
    f.konsh_Click();
    ASSERT_EQ(f.hkonsl, 10);
    ASSERT_EQ(f.stodx(2), 14);
    f.plastl(0, 1) = 5;
    f.plastl(0, 2) = 9;
    f.nplast = 1;
    const auto& c = rita();
    EXPECT_EQ(f.slutx, 10);
    EXPECT_EQ(f.stodx(-1), 0);
    EXPECT_TRUE(linje(c, 24, 143, 624, 143));
    EXPECT_TRUE(linje(c, 384, 143, 378, 149));  // the root
    EXPECT_EQ(linjerVid(c, 630), 0);            // nothing at the tip
    EXPECT_EQ(texter(c, " 2 ").size(), 0u);
    // The load on the cantilever is measured from its root.
    EXPECT_EQ(texter(c, " 3").size(), 1u);
    EXPECT_TRUE(linje(c, 24 + 60 * 9, 141, 24 + 60 * 9, 120));
    EXPECT_EQ(texter(c, "6").size(), 1u);
    EXPECT_EQ(texter(c, "4").size(), 1u);
}

TEST_F(Ritning, LeftCantileverStartsTheBand) {
    // Tip at 2, root at 4, the unloaded stretch before it from 0.
    balk(f, {4, 6}, 1000);
    f.vkonsl = 2;
    const auto& c = rita();
    EXPECT_EQ(f.forstapkt, 2 / f.steg);
    EXPECT_TRUE(linje(c, 174, 143, 168, 149));  // the root at 24 + 600 × 2 / 8
    EXPECT_TRUE(linje(c, 624, 143, 618, 149));
    EXPECT_EQ(linjerVid(c, 18), 0);  // no support at the tip
    // The cantilever's length, root 4 less tip 2, under it as on paper.
    EXPECT_EQ(texter(c, "2").size(), 1u);
    EXPECT_EQ(texter(c, "6").size(), 1u);
}

TEST_F(Ritning, LineLoadLegendInTheDataText) {
    f.lagrtrap(Lastblock::vanlig, 3, 4, 2, 5);
    forbered(f);
    const auto& c = rita();
    // The legend follows the warnings on the first line, in its own order.
    std::vector<std::string> legend;
    double y = 0;
    for (const auto& op : c.ops) {
        if (op.kind != rt::DrawOp::Text || op.y1 != 30) continue;
        legend.push_back(op.text);
        y = op.y1;
        EXPECT_EQ(op.fontSize, 9);
        EXPECT_TRUE(op.bold);
    }
    EXPECT_EQ(y, 30);
    const std::vector<std::string> poster{" q= ", "3  ", "till ", "4  ", "för x= 2", " till 5"};
    ASSERT_GE(legend.size(), poster.size());
    EXPECT_EQ(std::vector<std::string>(legend.end() - static_cast<long>(poster.size()), legend.end()), poster);
}

TEST_F(Ritning, DataTextWrapsAfter525ButNeverAfterQ) {
    // Ten characters are 45 units at size 9: the twelfth item passes 525.
    for (int i = 0; i < 11; ++i) f.lasttext(i) = "0123456789";
    f.lasttext(11) = " q= ";
    f.lasttext(12) = "7  ";
    f.nlasttext = 13;
    const auto& c = rita();
    const auto q = texter(c, " q= ");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].y1, 30);
    EXPECT_EQ(q[0].x1, 11 * 45);
    const auto varde = texter(c, "7  ");
    ASSERT_EQ(varde.size(), 1u);
    EXPECT_EQ(varde[0].y1, 30);  // stays with " q= "
}

TEST_F(Ritning, DataTextItemThatWouldPassTheRightEdgeStartsALine) {
    // Ten items of 45 units end at 450; a note of 60 characters (270 units)
    // would end at 720, beyond the right edge at 640: it starts the next
    // line, and the line breaks after it no more.
    for (int i = 0; i < 10; ++i) f.restext(i) = "0123456789";
    f.restext(10) = " Ingen dimensionering: slå av Egensvängning, och sedan mer.";
    f.restext(11) = " q";
    f.antrestext = 12;
    const auto& c = rita();
    const auto not_ = texter(c, f.restext(10));
    ASSERT_EQ(not_.size(), 1u);
    EXPECT_EQ(not_[0].x1, 0);
    EXPECT_GT(not_[0].y1, 30);
    EXPECT_LE(not_[0].x1 + bredd9(f.restext(10)), 640);
    const auto q = texter(c, " q");
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q[0].y1, not_[0].y1);
}

TEST_F(Ritning, DataTextWarningsInRed) {
    f.normnamn = "EC";
    f.egentyngd = 0;
    f.antstyv = 1;
    f.viktpkt(500) = 1;
    f.rostfritt = -1;
    f.emodalu = 70000000;
    const auto& c = rita();
    const auto kod = texter(c, "EC");
    ASSERT_EQ(kod.size(), 1u);
    EXPECT_EQ(kod[0].x1, 0);
    EXPECT_EQ(kod[0].y1, 30);
    EXPECT_EQ(kod[0].color, rt::paletteColor(12));
    const auto vikt = texter(c, " Inga egentyngder ");
    ASSERT_EQ(vikt.size(), 1u);
    EXPECT_EQ(vikt[0].color, rt::paletteColor(12));
    EXPECT_EQ(texter(c, " Aluminium")[0].color, rt::paletteColor(0));
    f.emodalu = 200000000;
    EXPECT_EQ(texter(rita(), " Rostfritt E=200000000 kN/m2").size(), 1u);
}

TEST_F(Ritning, ShorteningOfTheBeam) {
    f.forkvisa = -1;
    f.forkortning = 0.0123;
    EXPECT_EQ(texter(rita(), " Förkortning p g a nedböjning=12.3mm").size(), 1u);
}

TEST_F(Ritning, BeamOfNoLengthDrawsNothingOutOfPlace) {
    balk(f, {0}, 1000);
    f.plastl(0, 1) = 5;
    f.nplast = 1;
    f.antmod = 1;
    f.ledpost(0, 0) = 0;
    f.antled = 1;
    const auto& c = rita();
    for (const auto& op : c.ops) {
        EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) && std::isfinite(op.y2));
    }
    EXPECT_TRUE(linje(c, 24, 143, 624, 143));
}

TEST_F(Ritning, TooManyFreeTextsStopAtTheTable) {
    f.fritextant = 40;
    for (int i = 0; i <= 25; ++i) f.fritext(i, 0) = "t";
    EXPECT_NO_THROW(rita());
    EXPECT_EQ(texter(h.window, "t").size(), 26u);
}

}  // namespace
