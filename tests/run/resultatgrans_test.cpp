// Numbers beyond the model's range never reach a result: a load-grid cell
// holds no number larger than a typed one may be (1E15), and the run's last
// check covers every result it keeps, the reactions included.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "support/gridrad.h"
#include "support/testhost.h"

namespace {

// Two spans of 5 m with 10 kN/m of permanent load in the line-load grid and
// a point load of 10 kN, permanent, at the end support (10 m).
void gridbalk(TestHost& h) {
    Form1& f = *h.form;
    h.typeSpans({5, 5});
    h.choose(f.gridlast);
    gridlinje(f, 1, "0", "10", "0", "1", 10);
    gridpunkt(f, 1, "0", "10", "0", "1", "10");
}

}  // namespace

// The point load of -1E+308 kN at the end support, in a project file opened
// by its name: the run once ended as valid with a service reaction that was
// no number (-1E+308 × 1.3 is beyond the range, and inf - inf no number).
// Now it stops at the cell with a message in the window's language.
TEST(ResultRange, ALoadGridCellBeyondATypedNumberStopsTheRunAtItsCell) {
    for (const bool engelska : {false, true}) {
        SCOPED_TRACE(engelska);
        TestHost a;
        gridbalk(a);
        a.form->Grid2.setCell(1, 2, "-1E+308");
        TestHost h(false);
        if (engelska) h.writeFile("c:\\dudidor\\veltrum\\lang.txt", {"e"});
        h.start();
        h.writeFile("c:\\dudidor\\veltrum\\hostil.vtb", a.form->projektrader());
        h.typeLine("hostil");
        Form1& f = *h.form;
        ASSERT_EQ(f.Grid2.cell(1, 2), "-1E+308");
        h.forget();
        h.runCalculation();
        EXPECT_EQ(f.resgiltig, 0);
        EXPECT_EQ(h.messageTexts(),
                  std::vector<std::string>{
                      engelska ? "Row 1, column \"Bound\" of the point-load table: \"-1E+308\" is too large a number "
                                 "(at most 1e15)."
                               : "Rad 1, kolumn \"Bunden\" av punktlasttabellen: \"-1E+308\" är ett för stort tal (högst "
                                 "1e15)."});
        EXPECT_TRUE(f.resultatandliga());
    }
}

// The bound is that of a typed number, 1E15, in every cell of the rows in
// use; a number beyond the range of a double is refused too.
TEST(ResultRange, TheBoundOfAGridCell) {
    struct Fall {
        bool punktgrid;
        int kolumn;
        const char* text;
        const char* vagras;  // the message, or none
    } fall[] = {
        {false, 2, "1E15", nullptr},
        {false, 2, "-1.000001E15", "Rad 1, kolumn \"Bunden\" av linjelasttabellen: \"-1.000001E15\" är ett för stort tal (högst 1e15)."},
        {false, 10, "1E16", "Rad 1, kolumn \"b1\" av linjelasttabellen: \"1E16\" är ett för stort tal (högst 1e15)."},
        {true, 2, "-1E15", nullptr},
        {true, 8, "1E+400", "Rad 1, kolumn \"area1\" av punktlasttabellen: \"1E+400\" är ett för stort tal (högst 1e15)."},
        {true, 3, "2e15 kN", "Rad 1, kolumn \"Fri\" av punktlasttabellen: \"2e15 kN\" är ett för stort tal (högst 1e15)."},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.text);
        TestHost h;
        gridbalk(h);
        Form1& f = *h.form;
        (c.punktgrid ? f.Grid2 : f.Grid1).setCell(1, c.kolumn, c.text);
        h.forget();
        h.runCalculation();
        const auto m = h.messageTexts();
        if (c.vagras) {
            EXPECT_NE(std::find(m.begin(), m.end(), c.vagras), m.end()) << ::testing::PrintToString(m);
        }
        EXPECT_TRUE(c.vagras ? f.resgiltig == 0 : f.resultatandliga());
    }
}

// The moment table's unit cases read its cells before the run checks them:
// "1e309", beyond the range of a double, ended the run with "error in run"
// where "1e308" got the message naming its row and column.
TEST(ResultRange, AMomentTableCellBeyondTheRangeGetsItsMessage) {
    const struct {
        int kolumn;
        const char* text;
        const char* rubrik;
    } fall[] = {{2, "1e308", "Bunden"}, {2, "1e309", "Bunden"}, {2, "-1e309", "Bunden"},
                {3, "1e309", "Fri"},    {7, "1e309", "a"},      {8, "1e309", "area * l"}};
    for (const auto& c : fall) {
        SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.kolumn));
        TestHost h;
        gridbalk(h);
        Form1& f = *h.form;
        h.choose(f.gridlastm);
        h.typeCell(f.Grid5, 1, 1, "p");
        h.typeCell(f.Grid5, 1, 2, "12");
        h.typeCell(f.Grid5, 1, 7, "5");
        h.typeCell(f.Grid5, 1, 8, "1");
        f.Grid5.setCell(1, c.kolumn, c.text);
        h.forget();
        h.runCalculation();
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Rad 1, kolumn \"" + std::string(c.rubrik) +
                                                              "\" av momenttabellen: \"" + c.text +
                                                              "\" är ett för stort tal (högst 1e15)."});
        EXPECT_EQ(f.resgiltig, 0);
    }
}

// After a valid run, one value of each kept result made no number, as a run
// that went wrong would leave it: the run's check finds it, in the lines per
// point (at point 600) and in the values per support (at support 1); the run
// is refused with its message, the results count as stale, and the value
// that is no number does not stay behind for the screen, the report or an
// export.
TEST(ResultRange, TheRunsCheckCoversEveryResultItKeeps) {
    TestHost h;
    gridbalk(h);
    Form1& f = *h.form;
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    ASSERT_TRUE(f.resultatandliga());
    struct Fall {
        const char* namn;
        std::function<bool(Form1&)> hittas;
    };
    auto fall = [](const char* namn, auto tabell, int i) {
        return Fall{namn, [=](Form1& g) {
                        auto& v = (g.*tabell)(i);
                        const auto forut = v;
                        v = std::numeric_limits<std::decay_t<decltype(v)>>::quiet_NaN();
                        const bool hittad = !g.resultatandliga();
                        g.resgiltig = -1;
                        const bool vagrad = !g.resultatgodkanda() && g.resgiltig == 0 && g.resultatandliga();
                        v = forut;
                        return hittad && vagrad;
                    }};
    };
    const Fall fallen[] = {
        fall("moment", &Form1::moment, 600),   fall("tvarkr", &Form1::tvarkr, 600),
        fall("nedb", &Form1::nedb, 600),       fall("vinkand", &Form1::vinkand, 600),
        fall("mmax", &Form1::mmax, 600),       fall("mmin", &Form1::mmin, 600),
        fall("vmax", &Form1::vmax, 600),       fall("vmin", &Form1::vmin, 600),
        fall("nedbmax", &Form1::nedbmax, 600), fall("nedbmin", &Form1::nedbmin, 600),
        fall("vmaxdim", &Form1::vmaxdim, 600), fall("vmindim", &Form1::vmindim, 600),
        fall("rmax", &Form1::rmax, 1),         fall("rmin", &Form1::rmin, 1),
        fall("rbrmax", &Form1::rbrmax, 1),     fall("rbrmin", &Form1::rbrmin, 1),
        fall("stodreak", &Form1::stodreak, 1), fall("msmin", &Form1::msmin, 1),
        fall("momstod", &Form1::momstod, 1),   fall("msstod", &Form1::msstod, 1),
        fall("inspmax", &Form1::inspmax, 1),   fall("mfaltmax", &Form1::mfaltmax, 1),
        fall("faltmax", &Form1::faltmax, 1),   fall("tvarh", &Form1::tvarh, 1),
        fall("tvarv", &Form1::tvarv, 1),       fall("vhmax", &Form1::vhmax, 1),
        fall("vvmax", &Form1::vvmax, 1),
    };
    h.forget();
    for (const Fall& c : fallen) EXPECT_TRUE(c.hittas(f)) << c.namn;
    EXPECT_TRUE(f.resultatandliga());
    const std::vector<std::string> meddelanden = h.messageTexts();
    EXPECT_EQ(meddelanden.size(), std::size(fallen));
    EXPECT_EQ(meddelanden.front(), "Beräkningen gav värden utanför talområdet: inga resultat.");
}

// The stiff support width typed for every support: 1e-20 mm gives a
// half-width of 5e-24 m, below the spacing of the numbers at the support
// (4.4e-16 m at x = 2 m, 8.9e-16 m at 5 m), so the width holds no calculation
// point and the support is a point support: the unloaded beam of 2 and 2 m
// has no moment at all, and two spans of 5 m under 10 kN/m the table's
// support moment qL²/8 = 10·25/8 = 31.25 kNm. A width of 400 mm (a band of
// 48 points of 1/120 m) still rounds the moment over the support to that at
// its edge, x = 4.8 m: 3/8·qL·x - q·x²/2 = 18.75·4.8 - 5·4.8² = -25.2 kNm.
TEST(ResultRange, ASupportWidthTooSmallToMatterIsAPointSupport) {
    struct Fall {
        const char* spann;
        const char* last;  // kN/m, none when empty
        const char* bredd;  // mm
        double stodmoment;  // at the middle support, kNm
    };
    for (const Fall& c : {Fall{"2 2", "", "1e-20", 0}, Fall{"5 5", "10", "1e-20", -31.25},
                          Fall{"5 5", "10", "400", -25.2}}) {
        SCOPED_TRACE(std::string(c.spann) + " " + c.bredd);
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeLine(c.spann);
        if (*c.last != 0) {
            h.answer({c.last});
            h.choose(f.trap);
        }
        h.answer({c.bredd});
        h.choose("uppstyv");
        h.forget();
        h.runCalculation();
        EXPECT_TRUE(h.messageTexts().empty());
        ASSERT_EQ(f.resgiltig, -1);
        const int mitt = f.antdel / 2;
        // The load lumped on the points differs from the table by 1e-4 kNm.
        EXPECT_NEAR(f.moment(mitt), c.stodmoment, 1e-3);
        if (*c.last != 0) continue;
        for (int i = 0; i <= f.antdel; ++i) ASSERT_EQ(f.moment(i), 0) << i;
    }
}
