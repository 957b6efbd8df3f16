// The mouse on the drawing, as the user clicks: the end cycle and the
// support move on the beam band, the zoom corners, pan and restore, the help
// lines of the zoomed view, the point-load markers, the run on a right
// release, the free text, and the display options of the "&Text" menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/testhost.h"

namespace {

using rt::DrawOp;

struct Mus : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    Mus() { runHintsSeen(f); }
    // Spans under 10 kN/m, calculated.
    void berakna(std::initializer_list<double> spann) {
        h.typeSpans(spann);
        h.answer({"10"});
        h.choose("trap");
        h.runCalculation();
        h.forget();
    }
    std::vector<double> fonster() const {
        const rt::Canvas& c = f.dev(1);
        return {c.scaleLeft(), c.scaleTop(), c.scaleLeft() + c.scaleWidth(), c.scaleTop() + c.scaleHeight()};
    }
};

}  // namespace

TEST_F(Mus, TheBandCyclesTheEndsAndMovesTheNearestSupport) {
    h.typeSpans({5, 6, 5});
    h.clickDrawing(20, 140);
    EXPECT_EQ(f.vinsp, 1);
    EXPECT_EQ(f.vkonsl, 0);
    h.clickDrawing(20, 140);
    EXPECT_EQ(f.vinsp, 0);
    EXPECT_NE(f.vkonsl, 0);
    h.clickDrawing(20, 140);
    EXPECT_EQ(f.vinsp, 0);
    EXPECT_EQ(f.vkonsl, 0);
    // Above the band nothing happens.
    const size_t kopior = h.undoCopies();
    h.clickDrawing(300, 100);
    EXPECT_EQ(h.undoCopies(), kopior);
    // x 300 lies at (300 - 24) * 16 / 600 = 7.36 m, nearest to support 1.
    ASSERT_EQ(f.antfack, 3);
    ASSERT_EQ(f.stodx(1), 5);
    h.clickDrawing(300, 140);
    EXPECT_NEAR(f.stodx(1), 7.36, 1e-9);
    EXPECT_EQ(f.stodx(2), 11);
    EXPECT_EQ(h.undoCopies(), kopior + 1);
}

TEST_F(Mus, OneSpanHasNoSupportToMove) {
    h.typeSpans({6});
    const size_t kopior = h.undoCopies();
    h.clickDrawing(200, 140);
    EXPECT_EQ(f.stodx(1), 6);
    EXPECT_EQ(h.undoCopies(), kopior);
}

// "&Ny" leaves no zoom to go back to: "Ångra senaste zoom" goes.
TEST_F(Mus, TheResetLeavesNoZoomToGoBackTo) {
    berakna({6});
    for (int zoom = 0; zoom < 2; ++zoom) {
        h.clickDrawing(400, 300);
        h.clickDrawing(200, 200);
    }
    ASSERT_TRUE(f.ångrazoom.visible());
    h.choose(f.ny);
    EXPECT_FALSE(f.ångrazoom.visible());
    EXPECT_EQ(f.zoomlage, 0);
}

TEST_F(Mus, TwoClicksZoomAndShiftAltGoesBack) {
    berakna({6});
    EXPECT_FALSE(f.ångrazoom.visible());
    h.clickDrawing(400, 300);
    h.clickDrawing(200, 200);
    EXPECT_EQ(fonster(), (std::vector<double>{200, 200, 400, 300}));
    EXPECT_EQ(f.zoomlage, -1);
    EXPECT_FALSE(f.ångrazoom.visible());
    // A window is at least one unit each way.
    h.clickDrawing(200, 200);
    h.clickDrawing(200.5, 200.2);
    EXPECT_EQ(fonster(), (std::vector<double>{200, 200, 201, 201}));
    EXPECT_TRUE(f.ångrazoom.visible());
    h.clickDrawing(10, 10, 1, 5);
    EXPECT_EQ(fonster(), (std::vector<double>{200, 200, 400, 300}));

    // Two right presses move the view by the way from the second to the first.
    f.Form_MouseDown(2, 0, 300, 250);
    f.Form_MouseDown(2, 0, 290, 240);
    EXPECT_EQ(fonster(), (std::vector<double>{210, 210, 410, 310}));
    // A right release in the zoomed view does not calculate.
    const int resgiltig = f.resgiltig;
    f.resgiltig = 0;
    h.clickDrawing(300, 300, 2);
    EXPECT_EQ(f.resgiltig, 0);
    f.resgiltig = resgiltig;
}

TEST(Zoom, TickStepsAreRound) {
    EXPECT_EQ(Form1::tickSteg(37), 2);
    EXPECT_EQ(Form1::tickSteg(60), 5);
    EXPECT_EQ(Form1::tickSteg(150), 10);
    EXPECT_NEAR(Form1::tickSteg(0.8), 0.05, 1e-15);
    EXPECT_EQ(Form1::tickSteg(0), 0);
}

// One span of 6 m under 10 kN/m: the moment diagram runs from 0 to
// qL^2/8 = 45 kNm, in a band 200 high: scale 45 / 200 kNm per unit and the
// zero line at 489 - 200 = 289. The window y 350..450 holds the values
// (350 - 289) * 0.225 = 13.7 .. (450 - 289) * 0.225 = 36.2; a range of 22.5
// kNm gives a step of 2: lines at 34, 32 .. 14 kNm, every second one
// labelled where its label fits below the top edge.
TEST_F(Mus, HelpLinesOfTheMomentDiagram) {
    berakna({6});
    f.diaghojd = 200;
    f.zoombak_Click();
    ASSERT_NEAR(f.momskala, 45.0 / 200, 0.001);
    ASSERT_NEAR(f.momnoll, 289, 0.01);
    h.clickDrawing(30, 350);
    h.window.ops.clear();
    h.clickDrawing(620, 450);
    std::vector<double> linjer;
    std::vector<std::string> etiketter;
    for (const DrawOp& o : h.window.ops) {
        if (o.kind == DrawOp::Line && o.y1 == o.y2 && o.x1 == 30 && o.x2 == 620 && o.style == 2)
            linjer.push_back(std::round((o.y1 - f.momnoll) * f.momskala * 1000) / 1000);
        if (o.kind == DrawOp::Text && o.x1 <= 31) etiketter.push_back(o.text);
    }
    EXPECT_EQ(linjer, (std::vector<double>{34, 32, 30, 28, 26, 24, 22, 20, 18, 16, 14}));
    EXPECT_EQ(etiketter, (std::vector<std::string>{"32  ", "32  ", "28  ", "28  ", "24  ", "24  ", "20  ", "20  ",
                                                   "16  ", "16  "}));
}

TEST_F(Mus, AQueryInTheZoomedViewPrintsThereAndKeepsTheView) {
    berakna({6});
    h.clickDrawing(30, 300);
    h.clickDrawing(620, 480);
    h.window.ops.clear();
    h.answer({"3"});
    h.choose(f.datamoment);
    EXPECT_EQ(fonster(), (std::vector<double>{30, 300, 620, 480}));
    ASSERT_FALSE(h.window.ops.empty());
    const DrawOp& t = h.window.ops.back();
    EXPECT_EQ(t.text, " M(3)=45  ");
    EXPECT_EQ(t.x1, 30);
    EXPECT_EQ(t.y1, 300);
}

// Back from the zoomed view by "Z&oomtillbaka", a query belongs to the text
// block again: its line joins the query lines drawn with the input picture,
// not the corner the zoom left, which lies in the diagram band.
TEST_F(Mus, AQueryAfterZoomingBackPrintsInTheTextBlock) {
    berakna({6});
    h.clickDrawing(30, 300);
    h.clickDrawing(620, 480);
    h.choose(f.zoombak);
    EXPECT_EQ(fonster(), (std::vector<double>{0, 30, 640, 510}));
    h.window.ops.clear();
    h.answer({"3"});
    h.choose(f.datamoment);
    ASSERT_EQ(f.antdata, 1);
    EXPECT_EQ(f.datarader(0), " M(3)=45  ");
    int antal = 0;
    for (const DrawOp& o : h.window.ops)
        if (o.kind == DrawOp::Text && o.text == f.datarader(0)) {
            ++antal;
            EXPECT_LT(o.y1, 489 - f.diaghojd);
        }
    EXPECT_EQ(antal, 1);
}

TEST_F(Mus, DraggedMarkersMoveAndLoseTheirLoadHighUp) {
    h.typeSpans({6});
    h.answer({"10 3"});
    h.choose(f.plast);
    h.answer({"20 2"});
    h.choose(f.plast);
    ASSERT_EQ(f.nplast, 2);
    const size_t kopior = h.undoCopies();
    // The marker at 3 m stands at x 24 + 600 * 3 / 6 = 324: 30 down.
    h.dragDrawing(324, 125, 324, 155);
    EXPECT_EQ(f.plastl(0, 0), 30);
    EXPECT_EQ(f.plastl(0, 1), 10);
    EXPECT_EQ(h.undoCopies(), kopior);
    // The marker at 2 m (x 224) dragged 120 up loses its load: an edit with
    // its undo copy, the results stale.
    f.resgiltig = -1;
    h.dragDrawing(224, 140, 224, 20);
    EXPECT_EQ(f.plastl(1, 0), -120);
    EXPECT_EQ(f.plastl(1, 1), 0);
    EXPECT_EQ(h.undoCopies(), kopior + 1);
    EXPECT_EQ(f.resgiltig, 0);
}

TEST_F(Mus, ARightReleaseBelowTheBandCalculates) {
    h.typeSpans({6});
    h.answer({"10"});
    h.choose("trap");
    EXPECT_EQ(f.resfinns, 0);
    h.clickDrawing(300, 300, 2);
    EXPECT_EQ(f.resfinns, -1);
    EXPECT_EQ(f.resgiltig, -1);
}

TEST_F(Mus, TheTextCommandAnchorsAFreeText) {
    h.typeSpans({6});
    h.forget();
    h.choose(f.s8);
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Klicka där du vill ha texten! Skriv och avsluta med enter!"});
    h.clickDrawing(100, 250);
    EXPECT_EQ(f.textx, 100);
    EXPECT_EQ(f.texty, 250);
    EXPECT_EQ(f.resultlage, 1);
    EXPECT_EQ(f.fritextlage, 0);
    h.typeLine("Hej");
    ASSERT_EQ(f.fritextant, 1);
    EXPECT_EQ(f.fritext(0, 0), "Hej");
}

// A free text placed while the results of the model stand is written onto
// the result screen, which stays: 6 m under 10 kN/m, Mf = qL^2/8 = 45 kNm and
// R = qL/2 = 30 kN. Once an edit has made the results stale the text goes
// onto the input picture, without the old values.
TEST_F(Mus, AFreeTextKeepsTheResultScreenWhileItsResultsStand) {
    auto harRad = [&](const std::string& rad) {
        const auto rader = h.windowRows();
        return std::find(rader.begin(), rader.end(), rad) != rader.end();
    };
    auto fritext = [&](const std::string& text, double y) {
        h.choose(f.s8);
        h.clickDrawing(100, y);
        h.typeLine(text);
    };
    berakna({6});
    fritext("Hej", 250);
    EXPECT_TRUE(harRad("Hej"));
    EXPECT_TRUE(harRad("Mf 45"));
    EXPECT_TRUE(harRad("R 30 30"));
    h.answer({"5"});
    h.choose("trap");
    ASSERT_EQ(f.resgiltig, 0);
    fritext("Igen", 300);
    EXPECT_TRUE(harRad("Hej"));
    EXPECT_TRUE(harRad("Igen"));
    EXPECT_FALSE(harRad("Mf 45"));
}

TEST_F(Mus, TheShearPlotIsSwitchedFromTheMenu) {
    auto gron = [&] {
        return std::count_if(h.window.ops.begin(), h.window.ops.end(),
                             [](const DrawOp& o) { return o.kind == DrawOp::Line && o.color == rt::paletteColor(2); });
    };
    // Before any calculation only the state changes.
    h.typeSpans({6});
    h.choose(f.tvär);
    EXPECT_EQ(f.plottvar, 1);
    EXPECT_TRUE(f.tvär.checked());
    h.choose(f.tvär);
    EXPECT_EQ(f.plottvar, 0);
    h.answer({"10"});
    h.choose("trap");
    h.runCalculation();
    // The shear line adds a green segment at every calculation point.
    h.choose(f.tvär);
    const auto med = gron();
    h.choose(f.tvär);
    EXPECT_EQ(f.plottvar, 0);
    EXPECT_FALSE(f.tvär.checked());
    EXPECT_GE(med - gron(), f.antdel);
    // The stiffness plot redraws also without results.
    TestHost h2;
    h2.typeSpans({6});
    h2.window.ops.clear();
    h2.choose(h2.form->styvplott);
    EXPECT_EQ(h2.form->plottstyv, -1);
    EXPECT_TRUE(h2.form->styvplott.checked());
    EXPECT_FALSE(h2.window.ops.empty());
}

// Ctrl with a left click on the result screen reads the value of the curve
// nearest to the click, at the calculation point nearest to it, and writes
// it beside the pointer; one read-out at a time. One span of 6 m under
// 10 kN/m with EI 1000 kNm2, at x 1 m: M = qx(L - x)/2 = 25 kNm; y =
// qx(L^3 - 2Lx^2 + x^3)/24EI = 10 * 205 / 24000 = 0.08542 m, 85.4 mm to
// three figures (the two curves 10 units apart there); V(1.5) = qL/2 - 1.5q
// = 30 - 15 = 15 kN; M(3) = qL^2/8 = 45 kNm. The diagrams run from x 24 to
// 624, 100 units a metre.
TEST_F(Mus, CtrlAndAClickReadsTheValueOfADiagram) {
    berakna({6});
    h.choose(f.tvär);
    const size_t kopior = h.undoCopies();
    auto skrivet = [&](const std::string& t) {
        const std::vector<std::string> texter = h.window.texts();
        return std::count(texter.begin(), texter.end(), t);
    };
    h.clickDrawing(124, f.momnoll + 25 / f.momskala + 2, 1, 2);
    EXPECT_EQ(skrivet("M(1)=25 kNm"), 1);
    EXPECT_EQ(f.markorvarde, -1);
    h.clickDrawing(124, f.tradiag + 0.0854167 / f.nedbskala - 2, 1, 2);
    EXPECT_EQ(skrivet("y(1)=85.4 mm"), 1);
    EXPECT_EQ(skrivet("M(1)=25 kNm"), 0);
    h.clickDrawing(174, f.diagmax + 15 / f.tvarskala, 1, 2);
    EXPECT_EQ(skrivet("V(1.5)=15 kN"), 1);
    // Nothing else: no zoom corner, no edit, no calculation.
    EXPECT_EQ(f.zoomstart, 0);
    EXPECT_EQ(f.zoomlage, 0);
    EXPECT_EQ(h.undoCopies(), kopior);
    EXPECT_EQ(f.resgiltig, -1);
    // Away from every curve nothing is read, and the last read-out stays.
    h.clickDrawing(324, 40, 1, 2);
    EXPECT_EQ(skrivet("V(1.5)=15 kN"), 1);
    // The same gesture in the zoomed view reads its diagram and keeps the
    // view.
    h.clickDrawing(200, 300);
    h.clickDrawing(450, 495);
    const std::vector<double> zoom = fonster();
    h.clickDrawing(324, f.momnoll + 45 / f.momskala, 1, 2);
    EXPECT_EQ(skrivet("M(3)=45 kNm"), 1);
    EXPECT_EQ(fonster(), zoom);
}

// A print while a read-out is on show takes it off the screen and prints.
TEST_F(Mus, APrintTakesTheReadOutOffTheScreenAndPrints) {
    berakna({6});
    f.qflagga = -1;  // a q-project prints at once, without the file panel
    h.clickDrawing(324, f.momnoll + 45 / f.momskala, 1, 2);
    ASSERT_EQ(f.markorvarde, -1);
    f.preint_Click();
    EXPECT_EQ(h.printer.documents, 1);
    EXPECT_FALSE(h.printer.ops.empty());
    EXPECT_EQ(f.markorvarde, 0);
    const std::vector<std::string> texter = h.window.texts();
    EXPECT_EQ(std::count(texter.begin(), texter.end(), "M(3)=45 kNm"), 0);
}

// The read-out of an influence line names the line: the reaction of
// support 1 of two spans of 6 m, under a unit load at 3 m: M1 = -a (L2 -
// a2) / 4L2 = -0.5625, R1 = 1 - (0.5 + M1/L) - M1/L = 0.6875.
TEST_F(Mus, CtrlAndAClickOnAnInfluenceLineNamesTheLine) {
    h.typeSpans({6, 6});
    h.answer({"1"});
    h.choose("influpp");
    ASSERT_EQ(f.inflmod, -1);
    h.forget();
    const int k = static_cast<int>(std::lround(3 / f.steg));
    h.clickDrawing(f.zoompx(k), f.tradiag + f.nedb(k) / f.nedbskala, 1, 2);
    std::string utlast;
    for (const std::string& t : h.window.texts())
        if (t.rfind("ηR1(3)=", 0) == 0) utlast = t;
    ASSERT_FALSE(utlast.empty()) << ::testing::PrintToString(h.window.texts());
    EXPECT_NEAR(std::abs(rt::Val(utlast.substr(std::string("ηR1(3)=").size()))), 0.6875, 0.001) << utlast;
}
