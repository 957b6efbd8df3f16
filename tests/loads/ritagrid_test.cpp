#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/testhost.h"

namespace {

struct ReadingGrids : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    ReadingGrids() {
        balk(f, {6, 6});
        // The rows are written into the cells; a user typing them puts the
        // loads on the grids.
        f.gridlasterPa();
        h.forget();
        f.Grid1.setRows(45);
        f.Grid2.setRows(45);
    }
    // A row of the line-load grid: group, bound, free, psi, a0, a1, b0, b1.
    void line(int r, const std::vector<std::string>& cells) {
        const int cols[] = {1, 2, 3, 4, 7, 8, 9, 10};
        for (size_t i = 0; i < cells.size(); ++i) f.Grid1.setCell(r, cols[i], cells[i]);
        f.nrader1 = std::max(f.nrader1, r);
    }
    // A row of the point-load grid: group, bound, free, psi, a1, area1, a2, area2.
    void point(int r, const std::vector<std::string>& cells) {
        const int cols[] = {1, 2, 3, 4, 7, 8, 9, 10};
        for (size_t i = 0; i < cells.size(); ++i) f.Grid2.setCell(r, cols[i], cells[i]);
        f.nrader2 = std::max(f.nrader2, r);
    }
    // A click on the label of a row, as the user does.
    void clickLabel(ui::Grid& g, int r) { g.userClickCell(r, 0); }
    void expectRecord(int i, double q1, double q2, double x1, double x2) {
        EXPECT_NEAR(f.lastfallet.trapl(i).q1, q1, 1e-12) << i;
        EXPECT_NEAR(f.lastfallet.trapl(i).q2, q2, 1e-12) << i;
        EXPECT_NEAR(f.lastfallet.trapl(i).x1, x1, 1e-12) << i;
        EXPECT_NEAR(f.lastfallet.trapl(i).x2, x2, 1e-12) << i;
    }
};

}  // namespace

// A click draws the case with the default coefficients (the permanent row
// of 2 kN/m as 2 x 1.15) and leaves the beam's own unset: the project file
// and the next undo copy hold none the user did not type.
TEST_F(ReadingGrids, AClickDrawsWithTheDefaultCoefficientsAndKeepsTheBeams) {
    line(1, {"p", "2", "0", "1", "0", "12", "1", "1"});
    const std::string normnamn = f.normnamn;
    clickLabel(f.Grid1, 1);
    ASSERT_EQ(f.lastfallet.ntrap, 1);
    EXPECT_DOUBLE_EQ(f.lastfallet.trapl(0).q1, 2 * 1.15);
    EXPECT_EQ(f.gammah, 0);
    EXPECT_EQ(f.gammas, 0);
    EXPECT_EQ(f.gammag, 0);
    EXPECT_EQ(f.gammaege, 0);
    EXPECT_EQ(f.gammaneg, 0);
    EXPECT_EQ(f.normnamn, normnamn);
    EXPECT_EQ(f.engrupp, 0);
    EXPECT_EQ(f.Grid1.row(), 1);
    EXPECT_EQ(f.Grid1.col(), 0);
}

TEST_F(ReadingGrids, ASelfWeightRowDrawsThePermanentCase) {
    f.lutcos = 0.8;
    line(1, {"p", "2", "1", "1", "0", "12", "1", "1"});
    line(2, {"-1", "5", "0", "1", "0", "12", "1", "1"});
    line(3, {"1", "1", "1.5", ".5", "0", "6", "1", "1"});
    clickLabel(f.Grid1, 2);
    EXPECT_EQ(f.aktgrupp, 0);
    ASSERT_EQ(f.lastfallet.ntrap, 1);
    // (2 + 1) times gammaege times lutcos squared: 3 * 1.15 * 0.64.
    expectRecord(0, 3 * 1.15 * 0.64, 3 * 1.15 * 0.64, 0, 12);
    EXPECT_DOUBLE_EQ(f.egenfaktor, 1.15);
    EXPECT_DOUBLE_EQ(f.lutcos2, 0.64);
}

TEST_F(ReadingGrids, ATriangularRowGivesTwoHalves) {
    line(1, {"p", "3", "1", "1", "2", "6", "triangulär", "5"});
    f.Grid1.setCell(1, 5, ".3");
    f.Grid1.setCell(1, 6, "20");
    f.grid1tab(2, 5) = 9;  // left by an earlier reading
    clickLabel(f.Grid1, 1);
    ASSERT_EQ(f.lastfallet.ntrap, 2);
    // Peak 5 times (3 + 1) times gammaege 1.15 = 23 at the middle x = 4.
    expectRecord(0, 0, 23, 2, 4);
    expectRecord(1, 23, 0, 4, 6);
    EXPECT_EQ(f.grid1tab(2, 1), 0);
    EXPECT_EQ(f.grid1tab(2, 2), 3);
    EXPECT_EQ(f.grid1tab(2, 4), 1);
    // The second half is the same load: its psi1 and loaded area too.
    EXPECT_EQ(f.grid1tab(2, 5), 0.3);
    EXPECT_EQ(f.grid1tab(2, 6), 20);
}

TEST_F(ReadingGrids, AccompanyingRowsTakePsiAndSnowAndWindSwapTheirValues) {
    f.gammah = 1.3;
    f.gammas = 1.2;
    f.gammag = 1;
    f.gammaege = 1.15;
    line(1, {"1", "1", "2", ".5", "0", "6", "1", "2"});
    line(2, {"p", "4", "0", "1", "0", "12", "1", "1"});
    line(3, {"7", "2", "0", ".25", "0", "12", "1", "1"});
    line(4, {"8", "1", "3", ".5", "6", "12", "1", "1"});
    clickLabel(f.Grid1, 1);
    ASSERT_EQ(f.lastfallet.ntrap, 4);
    expectRecord(0, 3 * 1.3, 6 * 1.3, 0, 6);                    // main: (1 + 2) * 1.3
    expectRecord(1, 4, 4, 0, 12);                                // permanent: gammag
    expectRecord(2, 0.25 * 2 * 1.2, 0.25 * 2 * 1.2, 0, 12);     // wind: 0 + psi * 2
    expectRecord(3, (1 + 1.5) * 1.2, (1 + 1.5) * 1.2, 6, 12);   // own group: 1 + psi * 3
    // With a wind profile the wind row becomes a wind record of psi times
    // its multipliers.
    f.vindref = 25;
    f.vindterr = 2;
    f.hushojd = 10;
    clickLabel(f.Grid1, 1);
    EXPECT_EQ(f.lastfallet.ntrap, 3);
    ASSERT_EQ(f.lastfallet.ntrapls, 1);
    EXPECT_EQ(f.lastfallet.trapls(0).q1, 0.25f);
    EXPECT_EQ(f.lastfallet.trapls(0).x2, 12.0f);
}

TEST_F(ReadingGrids, WindPressureOfTheTerrain) {
    // Terrain 2: kr 0.19, z0 0.05 m, zmin 4 m; qref = 1.25 * 25^2 / 2 =
    // 390.625 N/m2; at 10 m: 0.19^2 * 390.625 * (1 + 6 / ln(10 / 0.05)) = 30.0707.
    struct Case {
        double height, pressure;
    } cases[] = {{10, 30.0707}, {3, 33.4098}};  // below zmin the height is 4 m
    for (const Case& c : cases) {
        f.vindref = 25;
        f.vindterr = 2;
        f.hushojd = c.height;
        f.nkmax1 = 5;
        double grp = 0;
        f.ritagrid(grp);
        EXPECT_EQ(f.vindkr, 0.19);
        EXPECT_EQ(f.vindz0, 0.05);
        EXPECT_EQ(f.vindzmin, 4);
        EXPECT_NEAR(f.vindtryck, c.pressure, 1e-4) << c.height;
        EXPECT_EQ(f.nkmax1, 0);
    }
}

TEST_F(ReadingGrids, AnUnknownTerrainTypeIsRefusedAndChangesNothing) {
    f.vindref = 25;
    f.vindterr = 2;
    f.hushojd = 10;
    line(1, {"p", "3", "1", "1", "0", "6", "1", "1"});
    double grp = 0;
    f.ritagrid(grp);
    const float before = f.vindtryck;
    f.vindterr = 2.5;
    f.Grid1.setCell(1, 2, "5");
    f.ritagrid(grp);
    EXPECT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.vindkr, 0.19);
    EXPECT_EQ(f.vindtryck, before);
    EXPECT_EQ(f.grid1tab(1, 2), 3);
    // Before any valid type the wind pressure is not formed either.
    TestHost fresh;
    fresh.form->vindref = 25;
    fresh.form->vindterr = 7;
    fresh.form->ritagrid(grp);
    EXPECT_EQ(fresh.form->vindz0, 0);
    EXPECT_EQ(fresh.form->vindtryck, 0);
}

TEST_F(ReadingGrids, PointLoadsNormalForcesAndMarkers) {
    // Own coefficients, as the partial-coefficient command leaves them: the
    // code's would take 1.3 for the main load.
    f.gammah = 1;
    f.gammag = 1;
    f.egnapartial = -1;
    f.lutcos = 1;
    point(1, {"1", "600.5", "0", "1", "1", "1", "2", ""});
    point(2, {"1", "601.5", "0", "1", "3", "1", "4", "1"});
    point(3, {"1", "499.5", "0", "1", "5", "1", "N25", "1"});
    point(4, {"p", "10", "0", "1", "7", "1", "8", "2"});
    point(5, {"1", "499.5", "0", "1", "9", "1", "10", ""});
    clickLabel(f.Grid2, 1);
    EXPECT_EQ(f.grid2tab(3, 9), 21110 + 25.0 / 1000);
    // Above 500 kN the drawn load is rounded, halves to even; a zero second
    // load takes no row; the normal-force row gives no point loads.
    ASSERT_EQ(f.lastfallet.antpl2, 6);
    const double expected[][2] = {{600, 1}, {602, 3}, {602, 4}, {10, 7}, {20, 8}, {499.5, 9}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(f.lastfallet.plastpk(i, 1), expected[i][0]) << i;
        EXPECT_EQ(f.lastfallet.plastpk(i, 2), expected[i][1]) << i;
    }
    EXPECT_DOUBLE_EQ(f.lastfallet.normkr1, 499.5);
    EXPECT_EQ(f.lastfallet.normkr2, 0);
    // Markers at every plain position, the same after a second click.
    for (int click = 0; click < 2; ++click) {
        clickLabel(f.Grid2, 1);
        ASSERT_EQ(f.lastfallet.nmarkor, 9);
        EXPECT_EQ(f.lastfallet.plastl(4, 2), 5);
        EXPECT_EQ(f.lastfallet.plastl(4, 1), 0.00001);
    }
}

TEST_F(ReadingGrids, NormalForcesOfMainAndAccompanyingRows) {
    // Own coefficients, as the partial-coefficient command leaves them.
    f.gammah = 1.5;
    f.gammas = 1.2;
    f.egnapartial = -1;
    f.lutcos = 1;
    point(1, {"1", "10", "20", ".5", "N", "1", "", ""});    // main, at support 1
    point(2, {"8", "10", "20", ".5", "", "", "N", "2"});    // accompanying, at the end
    clickLabel(f.Grid2, 1);
    EXPECT_DOUBLE_EQ(f.lastfallet.normkr2, 30 * 1.5);
    EXPECT_DOUBLE_EQ(f.lastfallet.normkr1, (10 + 0.5 * 20) * 2);  // no partial coefficient
    EXPECT_EQ(f.lastfallet.antpl2, 0);
}

TEST_F(ReadingGrids, AccidentalCaseTakesTheMainLoadUnfactoredEveryTime) {
    // A steel beam: a given stiffness with its own resistances.
    const double rad[] = {7, 5000 + 120 / 1e4 + 30 / 1e8, 5000 + 45 / 1e4 + 60 / 1e8, 3.12, 1, 0, 12};
    for (int c = 0; c <= 6; ++c) f.styvtab(0, c) = rad[c];
    f.antstyv = 1;
    forbered(f);
    f.Combo18.setText("O");
    f.gammah = 1.3;
    f.gammas = 1.2;
    f.gammaege = 1.15;
    line(1, {"1", "1", "2", ".3", "0", "6", "1", "1"});
    line(2, {"8", "1", "2", ".3", "0", "6", "1", "1"});
    // The case is drawn as the class designs it; the accidental design of
    // the run (none run here), which the result rows and the printed page
    // read, stays as it was.
    for (int click = 0; click < 2; ++click) {
        clickLabel(f.Grid1, 1);
        EXPECT_EQ(f.olyckslast, 0);
        EXPECT_EQ(f.gammah, 1.3);
        ASSERT_EQ(f.lastfallet.ntrap, 2);
        // Psi below 0.5: the free values are left out.
        expectRecord(0, 1, 1, 0, 6);
        expectRecord(1, 1.2, 1.2, 0, 6);
    }
    f.Combo18.setText("2");
    clickLabel(f.Grid1, 1);
    EXPECT_EQ(f.olyckslast, 0);
    expectRecord(0, 3 * 1.3, 3 * 1.3, 0, 6);
}

TEST_F(ReadingGrids, GridsTheTablesCannotHoldAreRefused) {
    struct Case {
        const char* what;
        std::function<void(ReadingGrids&)> set;
    } cases[] = {
        {"41 rows with a triangle", [](ReadingGrids& t) { t.line(40, {"p", "1", "0", "1", "0", "6", "triangulär", "1"}); }},
        {"41 point rows", [](ReadingGrids& t) { t.point(41, {"p", "1"}); }},
        {"13 moment rows", [](ReadingGrids& t) { t.f.nrader5 = 13; }},
        {"12 wind rows",
         [](ReadingGrids& t) {
             t.f.vindref = 25;
             t.f.vindterr = 1;
             for (int r = 2; r <= 13; ++r) t.line(r, {"7", "1", "0", ".25", "0", "6", "1", "1"});
         }},
    };
    for (const Case& c : cases) {
        struct Window : ReadingGrids {
            void TestBody() override {}
        } w;
        w.line(1, {"p", "3", "1", "1", "0", "6", "1", "1"});
        c.set(w);
        w.f.lastfallet.ntrap = 7;
        double grp = 1;
        w.f.ritagrid(grp);
        EXPECT_EQ(w.h.dialogs.messages.size(), 1u) << c.what;
        EXPECT_EQ(w.f.lastfallet.ntrap, 7) << c.what;
        EXPECT_EQ(w.f.gammah, 0) << c.what;
        EXPECT_EQ(w.f.grid1tab(1, 2), 0) << c.what;
    }
}

namespace {

// A cell typed, or set as a paste or a file sets it, into row 1 of a load
// grid of a 10 m beam whose line-load grid holds a permanent 10 kN/m; then
// a run.
struct Cellfall {
    int grid;  // 1 line loads, 2 point loads, 5 moments
    int kolumn;
    const char* typat;
    const char* medd;  // nullptr: the run calculates
    bool klistrat = false;
    bool eng = false;
    double reaktion = 0;  // when not 0: the hand value of each reaction
};

// A refused cell leaves no results, the beam and the cell's text as they
// were, and the grid on show with the cell current; an accepted one is
// calculated without a message.
void provaCell(const Cellfall& c) {
    SCOPED_TRACE(std::to_string(c.grid) + ": " + c.typat);
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    // The language a start in English sets.
    if (c.eng) f.engelska = -1;
    h.typeSpans({10});
    permanentrad(h, f.gridlast, f.Grid1, "10", {{9, "1"}});
    if (c.grid == 2)
        permanentrad(h, f.gridlastpu, f.Grid2, "10", {{7, "5"}, {8, "1"}, {10, "1"}});
    else if (c.grid == 5)
        permanentrad(h, f.gridlastm, f.Grid5, "10", {{8, "1"}});
    ui::Grid& g = c.grid == 1 ? f.Grid1 : (c.grid == 2 ? f.Grid2 : f.Grid5);
    if (c.klistrat)
        g.setCell(1, c.kolumn, c.typat);
    else
        h.typeCell(g, 1, c.kolumn, c.typat);
    const std::string cell = g.cell(1, c.kolumn);
    h.forget();
    h.window.ops.clear();
    h.runCalculation();
    if (c.medd == nullptr) {
        EXPECT_TRUE(h.messageTexts().empty());
        EXPECT_EQ(f.resgiltig, -1);
        if (c.reaktion != 0) {
            EXPECT_NEAR(f.rmax(0), -c.reaktion, 0.01);
            EXPECT_NEAR(f.rmax(1), -c.reaktion, 0.01);
        }
        return;
    }
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{c.medd});
    EXPECT_EQ(f.resgiltig, 0);
    // No reset: the beam and the cell are kept.
    EXPECT_EQ(f.antfack, 1);
    EXPECT_EQ(f.totlangd, 10);
    EXPECT_EQ(g.cell(1, c.kolumn), cell);
    // The grid shows with the refused cell current.
    EXPECT_TRUE(g.visible());
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), c.kolumn);
    // No value row of a result screen is drawn.
    for (const std::string& rad : h.windowRows()) EXPECT_NE(rad.rfind("Mf", 0), 0u) << rad;
}

}  // namespace

// A position typed into a load grid beyond the end of a 10 m beam is refused
// by the calculation with a message naming the table, the row, the column,
// the position and the beam's length; no results, and the grid shows with
// the cell current. Read as the end, the load would have stood on the end
// support. The end itself, "e" and a support code are on the beam; "1+3"
// (support 1 at 10 m, plus 3) is not. A hinge or support code that names
// none of the beam's (it has supports 0 and 1 and no hinge; in a grid a
// number from 999 on is a code, 1500 hinge 501) is refused with the reason,
// and so is a normal force outside the point-load table; the model and the
// grid stay as they were.
TEST(GridPositions, APositionBeyondTheBeamIsRefusedByTheRun) {
    const Cellfall fall[] = {
        {1, 8, "25", "Rad 1, kolumn \"a1\" av linjelasttabellen: Läget 25 ligger utanför balken, som är 10 m lång."},
        {1, 8, "1+3", "Rad 1, kolumn \"a1\" av linjelasttabellen: Läget 1+3 ligger utanför balken, som är 10 m lång."},
        {2, 9, "12", "Rad 1, kolumn \"a2\" av punktlasttabellen: Läget 12 ligger utanför balken, som är 10 m lång."},
        {5, 7, "10.5", "Rad 1, kolumn \"a\" av momenttabellen: Läget 10.5 ligger utanför balken, som är 10 m lång."},
        {2, 7, "S2", "Rad 1, kolumn \"a1\" av punktlasttabellen: Läget S2 anger ett stöd som balken inte har."},
        {2, 9, "L1", "Rad 1, kolumn \"a2\" av punktlasttabellen: Läget L1 anger en led som balken inte har."},
        {2, 9, "1500", "Rad 1, kolumn \"a2\" av punktlasttabellen: Läget 1500 anger en led som balken inte har."},
        {2, 7, "S2",
         "Row 1, column \"a1\" of the point-load table: The position S2 names a support that the beam does not have.", false, true},
        {5, 7, "S3", "Rad 1, kolumn \"a\" av momenttabellen: Läget S3 anger ett stöd som balken inte har."},
        {1, 8, "N",
         "Rad 1, kolumn \"a1\" av linjelasttabellen: Läget N är en led, ett stöd eller en normalkraft, som inte kan anges "
         "här: ange ett avstånd."},
        {1, 8, "10", nullptr},
        {1, 8, "e", nullptr},
        {1, 8, "S1", nullptr},
        {2, 9, "10", nullptr},
        {2, 7, "S0", nullptr},
        {2, 7, "N-50", nullptr},  // a normal force 50 mm below the axis
    };
    for (const Cellfall& c : fall) provaCell(c);
}

// A cell of a load grid holds a number read whole, or the grids' own words;
// an empty cell is 0. Text that is no number ("10x", which read 10, and
// "ord", which read 0) is refused by the calculation with a message naming
// the table, the row and the column, as a position beyond the beam is; no
// results, the grid shows with the cell current, and the cell keeps its
// text. A position cell holds a position expression read whole: a word,
// which read as the first support, and "2+x" are refused alike, and so is
// an expression naming a support the beam (one span of 10 m, supports 0
// and 1) does not have, where "9+1" read as 9 m. The grids' words still
// go through: "triangulär" from "t" in b0, the middle "M", support 1 "1+",
// a range "4_", the permanent group "P". With the permanent 10 kN/m alone
// (factor 1.15: 11.5 kN/m) the reactions are 11.5 x 10 / 2 = 57.5 kN (as
// the run keeps them, upward negative): an empty free value reads 0.
TEST(GridCells, TextThatIsNoNumberIsRefusedByTheRun) {
    const Cellfall fall[] = {
        {1, 2, "10x", "Rad 1, kolumn \"Bunden\" av linjelasttabellen: \"10x\" är inget tal."},
        {1, 3, "ord", "Rad 1, kolumn \"Fri\" av linjelasttabellen: \"ord\" är inget tal."},
        {1, 10, "1,5x", "Rad 1, kolumn \"b1\" av linjelasttabellen: \"1.5x\" är inget tal."},
        {1, 4, "1/2", "Rad 1, kolumn \"psi\" av linjelasttabellen: \"1/2\" är inget tal."},
        {1, 1, "x", "Rad 1, kolumn \"Lastgr.\" av linjelasttabellen: \"x\" är inget tal.", true},
        {1, 8, "x", "Rad 1, kolumn \"a1\" av linjelasttabellen: \"x\" är inget tal."},
        {1, 7, "9+1", "Rad 1, kolumn \"a0\" av linjelasttabellen: Läget 9+1 anger ett stöd som balken inte har."},
        {2, 10, "2 st", "Rad 1, kolumn \"area2\" av punktlasttabellen: \"2 st\" är inget tal."},
        {2, 7, "2+x", "Rad 1, kolumn \"a1\" av punktlasttabellen: \"2+x\" är inget tal."},
        {2, 9, "3_x", "Rad 1, kolumn \"a2\" av punktlasttabellen: \"3_x\" är inget tal."},
        {5, 3, "10x", "Rad 1, kolumn \"Fri\" av momenttabellen: \"10x\" är inget tal."},
        {5, 8, "ord", "Rad 1, kolumn \"area * l\" av momenttabellen: \"ord\" är inget tal."},
        {1, 2, "10x", "Row 1, column \"Bound\" of the line-load table: \"10x\" is not a number.", false, true},
        {1, 3, "", nullptr, false, false, 57.5},
        {1, 2, "1e1", nullptr, false, false, 57.5},
        {1, 4, " .5 ", nullptr, false, false, 57.5},
        {1, 9, "t", nullptr},
        {1, 8, "1+", nullptr, false, false, 57.5},
        {2, 7, "M", nullptr},
        {2, 7, "4_", nullptr},
        {2, 1, "P", nullptr, true},
    };
    for (const Cellfall& c : fall) provaCell(c);
}

// A hinge or support code in a position cell of the load grids stands where
// that hinge or support is at the run, counted as the drawing numbers them,
// also behind the hidden span that a spring at support 0 adds at the left.
// A permanent 10 kN or 10 kN/m alone takes the factor 1.15: P = 11.5 kN,
// q = 11.5 kN/m. Reactions as the run keeps them, upward negative.
TEST(GridPositions, AHingeOrSupportCodeStandsWhereItIsNow) {
    struct Fall {
        const char* namn;
        const char* spann;  // typed on the input line
        std::string fore;   // a command before the grid: "sprin" or "leds"
        int grid;           // 1 the line-load grid (from 0 to the code), 2 the point-load grid
        const char* typat;  // the code
        std::vector<double> reaktioner;  // the user's supports 0, 1, ...
        double stodmoment;  // at the user's support 1
    } fall[] = {
        // On the middle support of 2 x 5 m the load goes straight into it:
        // R1 = P = 11.5, no moment.
        {"S1", "5 5", "", 2, "S1", {0, -11.5, 0}, 0},
        // Behind the hidden span of a spring at support 0, S1 is still the
        // middle support; were it element 1, the spring support 0 would carry
        // the load and the beam bend.
        {"S1 after a spring at support 0", "5 5", "sprin", 2, "S1", {0, -11.5, 0}, 0},
        // The code typed as its number: 1999 + 1.
        {"2000", "5 5", "", 2, "2000", {0, -11.5, 0}, 0},
        // Support 11 of twelve spans of 1 m, not support 1.
        {"S11", "1 1 1 1 1 1 1 1 1 1 1 1", "", 2, "S11",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -11.5, 0}, 0},
        // A hinge at 6 m, 1 m into span 2: the load at it hangs on span 1's
        // 1 m overhang, span 2 beyond the hinge carries nothing. M1 = -P * 1
        // = -11.5, R0 = -P * 1 / 5 = -2.3 (downward), R1 = P * 6 / 5 = 13.8.
        {"L1", "5 5", "leds", 2, "L1", {2.3, -13.8, 0}, -11.5},
        // q on span 1 alone of 2 x 5 m: M1 = -q L^2 / 16 = -17.97,
        // R0 = q L / 2 + M1 / L = 25.16, R1 = q L / 2 - 2 M1 / L = 35.94,
        // R2 = M1 / L = -3.59 (downward).
        {"0 to S1", "5 5", "", 1, "S1", {-25.156, -35.938, 3.594}, -17.969},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeLine(c.spann);
        if (c.fore == "sprin") {
            h.answer({"0 2"});
            h.choose("sprin");
            ASSERT_EQ(f.vkons, -1);
        } else if (c.fore == "leds") {
            h.answer({"6"});
            h.choose("leds");
            ASSERT_EQ(f.antled, 1);
        }
        if (c.grid == 1)
            permanentrad(h, f.gridlast, f.Grid1, "10", {{7, "0"}, {8, c.typat}, {9, "1"}, {10, "1"}});
        else
            permanentrad(h, f.gridlastpu, f.Grid2, "10", {{7, c.typat}, {8, "1"}});
        h.forget();
        h.runCalculation();
        EXPECT_TRUE(h.messageTexts().empty());
        ASSERT_EQ(f.resgiltig, -1);
        for (size_t k = 0; k < c.reaktioner.size(); ++k)
            EXPECT_NEAR(f.rmax(static_cast<int>(k) - f.vkons), c.reaktioner[k], 0.01) << "support " << k;
        EXPECT_NEAR(f.msmin(1 - f.vkons), c.stodmoment, 0.01);
        if (c.stodmoment != 0) continue;
        for (int i = 0; i <= f.antdel; ++i) {
            EXPECT_NEAR(f.mmax(i), 0, 1e-6) << i;
            EXPECT_NEAR(f.mmin(i), 0, 1e-6) << i;
        }
    }
}
