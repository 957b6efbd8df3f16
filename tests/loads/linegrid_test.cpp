/*
 * Tests of the line-load grid Grid1 as the user types into it, on a beam whose three spans of 4, 6
 * and 5 m end at 15. The fixture builds that beam, shows the grid and calls forget before any test
 * looks at the recorded dialogs. Each test types group keys, values or mouse and control keys
 * through the TestHost and checks the row texts, the row count nrader1, the grid size and the
 * prompts and messages the host records. Snow and wind data come from answers queued in
 * h.dialogs.inputs before the typing that asks for them.
 */
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/testhost.h"

using rt::Str;

namespace {

// Columns used below: 0 label, 1 group, 2 bound, 3 free, 4 and 5 factors, 6 area, 7 and 8 start
// and end position, 9 and 10 multipliers a and b, 11 note.
struct LineGrid : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    ui::Grid& g = f.Grid1;
    LineGrid() {
        balk(f, {4, 6, 5});
        g.setVisible(true);
        h.forget();
    }
    void type(int r, int c, const std::string& t) { h.typeCell(g, r, c, t); }
    // A permanent row 1 with its positions and multipliers typed over.
    void permanentRow(const std::string& a0, const std::string& a1, const std::string& b0, const std::string& b1) {
        // Only the group key goes through typing; positions and multipliers are set directly, so
        // no entry logic runs on them.
        type(1, 1, "p");
        g.setCell(1, 7, a0);
        g.setCell(1, 8, a1);
        g.setCell(1, 9, b0);
        g.setCell(1, 10, b1);
    }
};

}  // namespace

// A permanent row in row 1 spans the whole beam, 0 to 15, and the grid is kept three rows longer
// than the last row given: 1 + 3 = 4.
TEST_F(LineGrid, PermanentInTheFirstRowCoversTheBeam) {
    f.normalkr.setVisible(true);
    type(1, 1, "p");
    EXPECT_EQ(rowTexts(g, 1),
              (std::vector<std::string>{"Permanent", "p", "", "", "1", "1", "", "0", " 15", "", "", ""}));
    EXPECT_EQ(f.nrader1, 1);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(f.pkmod, -1);
    EXPECT_FALSE(f.normalkr.visible());
    EXPECT_TRUE(h.dialogs.messages.empty());
}

// The new row copies row 1's columns 7 to 10 ("1", "5", "2", "3") because row 1 is permanent; the
// grid grows to 2 + 3 = 5 rows.
TEST_F(LineGrid, EntryBelowAPermanentRowTakesItsPositionsAndMultipliers) {
    permanentRow("1", "5", "2", "3");
    type(2, 1, "2");
    EXPECT_EQ(rowTexts(g, 2), (std::vector<std::string>{"Samlingsl.", "1", "1", "1.5", ".5", ".2", "", "1", "5", " 2",
                                                        " 3", ""}));
    EXPECT_EQ(g.colWidth(6), 700);
    EXPECT_EQ(f.nrader1, 2);
    EXPECT_EQ(g.rows(), 5);
}

// Below a row that isn't permanent, the positions are reset to the whole beam, 0 to 15, while the
// multipliers 2 and 3 are still carried down.
TEST_F(LineGrid, EntryBelowAnotherRowCoversTheBeamAndKeepsTheMultipliers) {
    type(1, 1, "1");
    g.setCell(1, 7, "1");
    g.setCell(1, 8, "5");
    g.setCell(1, 9, "2");
    g.setCell(1, 10, "3");
    type(2, 1, "4");
    EXPECT_EQ(rowTexts(g, 2),
              (std::vector<std::string>{"Tung last", "1", "0", "5", ".5", ".5", "", "0", " 15", " 2", " 3", ""}));
}

// The answer "2,5" is read as zone 2.5, and the multipliers 10 and 5 of the row above become 8 and
// 4 (times 0.8, as the note says). The second snow row, typed as "S", reuses the stored zone
// without a prompt.
TEST_F(LineGrid, SnowRowAsksTheZoneOnceAndScalesTheMultipliers) {
    permanentRow("1", "5", "10", "5");
    h.dialogs.inputs.push_back("2,5");
    type(2, 1, "s");
    EXPECT_EQ(h.dialogs.prompts, (std::vector<std::string>{f.medd(83)}));
    EXPECT_EQ(rowTexts(g, 2),
              (std::vector<std::string>{"Snö", "6", "2.5", "0", ".7", ".18", "", "1", "5", " 8", " 4", "Inkl my=0,8"}));
    EXPECT_EQ(f.snozon, 2.5);
    type(3, 1, "S");
    EXPECT_EQ(h.dialogs.prompts.size(), 1u);
    EXPECT_EQ(g.cell(3, 2), "2.5");
    EXPECT_EQ(g.cell(3, 5), ".18");
}

TEST_F(LineGrid, EnterAfterAnEntryEmptiesTheGroupCellOnly) {
    type(1, 1, "p");
    h.typeGrid(g, "\r");
    EXPECT_EQ(g.cell(1, 1), "");
    EXPECT_EQ(g.cell(1, 0), "Permanent");
    EXPECT_EQ(g.cell(1, 4), "1");
}

// Key 3 on the group cell applies the entry in that cell again, so row 2 gets the labels and
// values of group "1" and its position "1" from row 1 once more.
TEST_F(LineGrid, CtrlCOnTheGroupCellAppliesTheEntryAgain) {
    permanentRow("1", "5", "2", "3");
    type(2, 1, "2");
    g.setCell(2, 7, "9");
    g.userKey(3);
    EXPECT_EQ(g.cell(2, 0), "Vistelsel.");
    EXPECT_EQ(g.cell(2, 2), ".5");
    EXPECT_EQ(g.cell(2, 4), ".33");
    EXPECT_EQ(g.cell(2, 7), "1");  // the defaults of the row above again
    // Snow, wind and self-weight keys are not entries: the cell empties.
    for (const char* held : {"6", "7", "-1"}) {
        g.setCell(2, 1, held);
        g.userKey(3);
        EXPECT_EQ(g.cell(2, 1), "") << held;
    }
}

// A value typed into a, at column 9, is copied into b. The text "t" turns a into "triangulär" and
// leaves b as it was.
TEST_F(LineGrid, MultiplierAtTheStartFillsTheEndUnlessTriangular) {
    type(1, 1, "p");
    type(1, 9, "5");
    EXPECT_EQ(g.cell(1, 10), "5");
    // The first key typed into b1, just entered, replaces its 5; the next
    // ones are added: 1 and 12, not 51 and 512.
    type(1, 10, "1");
    EXPECT_EQ(g.cell(1, 10), "1");
    h.typeGrid(g, "2");
    EXPECT_EQ(g.cell(1, 10), "12");
    g.setCell(1, 9, "");
    g.setCell(1, 10, "7");
    type(1, 9, "t");
    EXPECT_EQ(g.cell(1, 9), "triangulär");
    EXPECT_EQ(g.cell(1, 10), "7");
    EXPECT_EQ(g.col(), 9);
}

// Two messages are expected: the request for a group, then the grid help. Nothing is written and
// no row is counted.
TEST_F(LineGrid, ValueBeforeTheGroupIsRefusedWithTheGridHelp) {
    type(1, 3, "4");
    ASSERT_EQ(h.dialogs.messages.size(), 2u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Ange lastgrupp!");
    EXPECT_EQ(h.dialogs.messages[1].text.substr(0, 27), "Klicka i rutorna och skriv.");
    EXPECT_EQ(g.cell(1, 3), "");
    EXPECT_EQ(f.nrader1, 0);
}

// Zone answer "1" makes row 1 a snow row; its free value is then set to "0".
TEST_F(LineGrid, FreeValueOfSnowOrWindIsRefused) {
    h.dialogs.inputs.push_back("1");
    type(1, 1, "s");
    type(1, 3, "2");
    EXPECT_EQ(h.dialogs.messages.back().text, "Ange som bunden last");
    EXPECT_EQ(g.cell(1, 3), "0");
}

// A key in the end-position column of a row with b = 8 splits it into one row per span: 0–4, 4–10,
// 10–15. With 'p' the peak scales with span length, 8/4 = 2 per m, giving 8, 12 and 10; with 'a'
// every peak stays 8.
TEST_F(LineGrid, SpanFillMakesOneTriangularRowPerSpan) {
    struct Case {
        char key;
        std::vector<std::string> peaks;
    } cases[] = {{'p', {"8", " 12", " 10"}}, {'a', {"8", "8", "8"}}};
    for (const Case& c : cases) {
        // Each case gets its own host, so rows from the earlier case can't reach this one.
        TestHost host;
        Form1& fm = *host.form;
        balk(fm, {4, 6, 5});
        ui::Grid& grid = fm.Grid1;
        typeCellDirect(host, grid, 1, 1, "p");
        grid.setCell(1, 10, "8");
        typeCellDirect(host, grid, 1, 8, std::string(1, c.key));
        EXPECT_EQ(fm.nrader1, 3);
        const char* a[][2] = {{"0", " 4"}, {" 4", " 10"}, {" 10", " 15"}};
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(grid.cell(r, 1), "p") << c.key << r;
            EXPECT_EQ(grid.cell(r, 7), a[r - 1][0]) << c.key << r;
            EXPECT_EQ(grid.cell(r, 8), a[r - 1][1]) << c.key << r;
            EXPECT_EQ(grid.cell(r, 9), "triangulär") << c.key << r;
            EXPECT_EQ(grid.cell(r, 10), c.peaks[r - 1]) << c.key << r;
        }
        // The current cell ends in the last row but one.
        EXPECT_EQ(grid.row(), 2);
        EXPECT_EQ(grid.col(), 8);
    }
}

// Balcony key "5" adds an edge row with a point load of width .3. With a 1.5 m console on the left
// the edge row is .05 to .35; with one ending at 16 it is 15.65 to 15.95, that is 16 − .35 to 16 −
// .05.
TEST_F(LineGrid, BalconyAddsItsEdgeRow) {
    struct Case {
        double vkonsl, hkonsl;
        std::vector<std::string> balcony, edge;  // columns 7 and 8
    } cases[] = {
        {0, 0, {"0", " 15"}, {"", ""}},
        {1.5, 0, {"0", "1+"}, {".05", ".35"}},
        {0, 16, {" 10", " 16"}, {" 15.65", " 15.95"}},
    };
    for (const Case& c : cases) {
        TestHost host;
        Form1& fm = *host.form;
        balk(fm, {4, 6, 5});
        fm.vkonsl = c.vkonsl;
        fm.hkonsl = c.hkonsl;
        // The beam end slutx is the right console end when there is one, else 15 plus the left
        // console.
        fm.slutx = c.hkonsl > 0 ? c.hkonsl : 15 + c.vkonsl;
        ui::Grid& grid = fm.Grid1;
        typeCellDirect(host, grid, 1, 1, "5");
        // Two rows are counted because of the edge row, even with no consoles, where its positions
        // stay empty.
        EXPECT_EQ(fm.nrader1, 2);
        EXPECT_EQ(grid.cell(1, 0), "Balkong");
        EXPECT_EQ(grid.cell(1, 5), "");
        EXPECT_EQ(rowTexts(grid, 2), (std::vector<std::string>{"Balkong", "1", "0", "6.67", ".5", "", "", c.edge[0],
                                                               c.edge[1], " 0", " 0", "Punktlast b=.3"}))
            << c.vkonsl << " " << c.hkonsl;
        EXPECT_EQ(grid.cell(1, 7), c.balcony[0]);
        EXPECT_EQ(grid.cell(1, 8), c.balcony[1]);
    }
}

// "v" in the group cell only writes group 7. "v" in column 2 asks two questions. "25 2" gives the
// reference speed and terrain; "0 10" gives stodhojd and hushojd, whose default is "0  15".
TEST_F(LineGrid, WindDataAreAskedAtTheFirstWindMarker) {
    type(1, 1, "v");
    EXPECT_EQ(g.cell(1, 0), "Vind");
    EXPECT_EQ(g.cell(1, 1), "7");
    EXPECT_EQ(g.cell(1, 2), "");
    h.dialogs.inputs = {"25 2", "0 10"};
    type(1, 2, "v");
    EXPECT_EQ(h.dialogs.prompts, (std::vector<std::string>{f.medd(361), f.medd(362)}));
    EXPECT_EQ(h.dialogs.defaults[1], "0  15");
    EXPECT_EQ(f.vindref, 25);
    EXPECT_EQ(f.vindterr, 2);
    EXPECT_EQ(f.stodhojd, 0);
    EXPECT_EQ(f.hushojd, 10);
    EXPECT_EQ(f.vindlast, -1);
    // Later wind rows carry the marker without asking.
    type(2, 1, "V");
    EXPECT_EQ(g.cell(2, 2), "v");
    EXPECT_EQ(h.dialogs.prompts.size(), 2u);
}

// ny_Click clears the wind data and the beam, so the beam is rebuilt and the next marker asks both
// questions again.
TEST_F(LineGrid, TheModelResetAsksTheWindDataAgain) {
    f.vindref = 25;
    f.vindterr = 2;
    f.ny_Click();
    EXPECT_EQ(f.vindref, 0);
    balk(f, {4, 6, 5});
    h.forget();
    // The reset has closed the grid.
    typeCellDirect(h, g, 1, 1, "v");
    EXPECT_EQ(g.cell(1, 2), "");
    h.dialogs.inputs = {"22 3", "0 12"};
    typeCellDirect(h, g, 1, 2, "v");
    EXPECT_EQ(h.dialogs.prompts.size(), 2u);
    EXPECT_EQ(f.vindref, 22);
    EXPECT_EQ(f.vindterr, 3);
}

TEST_F(LineGrid, UnknownTerrainTypeIsRefused) {
    type(1, 1, "v");
    // Terrain types 5, 2.5 and 0 are each refused with one message after the first question only,
    // and the wind data stay 0.
    for (const char* answer : {"25 5", "25 2.5", "25 0"}) {
        h.dialogs.inputs = {answer};
        h.forget();
        g.setCell(1, 2, "");
        type(1, 2, "v");
        EXPECT_EQ(f.vindref, 0) << answer;
        EXPECT_EQ(f.vindterr, 0) << answer;
        ASSERT_EQ(h.dialogs.messages.size(), 1u) << answer;
        EXPECT_EQ(h.dialogs.prompts.back(), f.medd(361)) << answer;
    }
}

// Avbryt on either wind question keeps the wind data unset (no wind
// profile half given: a reference speed with a house height of 0), and the
// next wind marker asks again.
TEST_F(LineGrid, AvbrytOnAWindQuestionAsksAgainAtTheNextMarker) {
    type(1, 1, "v");
    // An empty input list cancels the first question; one answer cancels the second. Either way
    // the count of prompts is the number of answers plus one, and nothing is stored.
    for (const std::vector<std::string>& svar : {std::vector<std::string>{}, std::vector<std::string>{"25 2"}}) {
        h.forget();
        h.dialogs.inputs.assign(svar.begin(), svar.end());
        g.setCell(1, 2, "");
        type(1, 2, "v");
        EXPECT_EQ(h.dialogs.prompts.size(), svar.size() + 1);
        EXPECT_EQ(f.vindref, 0);
        EXPECT_EQ(f.vindterr, 0);
        EXPECT_EQ(f.hushojd, 0);
    }
    h.dialogs.inputs = {"25 2", "0 10"};
    g.setCell(1, 2, "");
    type(1, 2, "v");
    EXPECT_EQ(f.vindref, 25);
    EXPECT_EQ(f.hushojd, 10);
}

// A wind value that is no number is refused, and the next wind marker asks
// again: "25x" was read as 25, "x" as no wind profile, a house height "10+2"
// as 10.
TEST_F(LineGrid, WindDataThatAreNoNumberAreRefused) {
    type(1, 1, "v");
    struct Fall {
        std::vector<std::string> svar;
        const char* typat;
    };
    // Each case pairs the answers with the token that the error message must quote.
    const Fall fall[] = {{{"25x 2"}, "25x"}, {{"25 x"}, "x"}, {{"25 2", "0 10+2"}, "10+2"}, {{"25 2", "x 10"}, "x"}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.typat);
        h.forget();
        h.dialogs.inputs.assign(c.svar.begin(), c.svar.end());
        g.setCell(1, 2, "");
        type(1, 2, "v");
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Fel i in: \"" + std::string(c.typat) + "\" är inget tal."});
        EXPECT_EQ(f.vindref, 0);
        EXPECT_EQ(f.vindterr, 0);
        EXPECT_EQ(f.hushojd, 0);
    }
}

TEST_F(LineGrid, WindHintIsShownThreeTimesAndCounted) {
    // Four wind rows show the hint three times; the count 3 is also written as the fourth line of
    // jalp.txt.
    for (int r = 1; r <= 4; ++r) type(r, 1, "v");
    int hints = 0;
    for (const auto& m : h.dialogs.messages) hints += m.text.rfind("Om du skriver v", 0) == 0;
    EXPECT_EQ(hints, 3);
    EXPECT_EQ(f.jalpvind, 3);
    EXPECT_EQ(h.files.readLines("c:\\dudidor\\veltrum\\jalp.txt"),
              (std::vector<std::string>{" 0", " 0", " 0", " 3", " 0", " 0"}));
}

// Button 2 on a data cell empties that cell only; on column 0 it empties all 12 cells of the row
// and sets pkmod to -1 but leaves nrader1 at 3. The last argument of userClickCell hides the grid
// and leaves the cell as it is.
TEST_F(LineGrid, RightButtonEmptiesACellOrTheWholeRowShiftHides) {
    for (int r = 1; r <= 3; ++r) type(r, 1, "2");
    f.pkmod = 0;
    g.userPressCell(3, 4, 2);
    EXPECT_EQ(g.cell(3, 4), "");
    EXPECT_EQ(g.cell(3, 3), "1.5");
    EXPECT_EQ(f.pkmod, 0);
    g.userPressCell(3, 0, 2);
    EXPECT_EQ(rowTexts(g, 3), std::vector<std::string>(12, ""));
    EXPECT_EQ(f.pkmod, -1);
    EXPECT_EQ(f.nrader1, 3);
    g.userPressCell(0, 2, 2);  // the header row is left alone
    EXPECT_EQ(g.cell(0, 2), "Bunden");
    g.userClickCell(2, 3, 1, 1);
    EXPECT_FALSE(g.visible());
    EXPECT_EQ(g.cell(2, 3), "1.5");
}

// Key 3 copies, 22 pastes and 24 cuts. The cut "1" of column 4 is what lands in column 5.
TEST_F(LineGrid, KeysEditTheCellText) {
    type(1, 1, "p");
    type(1, 2, "1,25");
    EXPECT_EQ(g.cell(1, 2), "1.25");
    h.typeGrid(g, "\b\b");
    EXPECT_EQ(g.cell(1, 2), "1.");
    h.typeGrid(g, "\b\b\b\b");  // backspace in an empty cell does nothing
    EXPECT_EQ(g.cell(1, 2), "");
    type(1, 2, "3");
    g.userKey(3);
    type(1, 3, "");
    g.userKey(22);
    EXPECT_EQ(g.cell(1, 3), "3");
    // Ctrl+X cuts the cell's text into the clipboard.
    type(1, 4, "");
    g.userKey(24);
    EXPECT_EQ(g.cell(1, 4), "");
    type(1, 5, "");
    g.userKey(22);
    EXPECT_EQ(g.cell(1, 5), "1");
    type(1, 11, "ä");
    EXPECT_EQ(g.cell(1, 11), "ä");
}

// The table holds rows up to 40. Row 41 is refused with one message, and a balcony in row 40 is
// refused because its edge row would be 41.
TEST_F(LineGrid, RowsBeyondTheTableAreRefused) {
    g.setRows(44);
    type(41, 1, "p");
    EXPECT_EQ(g.cell(41, 1), "");
    EXPECT_EQ(g.cell(41, 0), "");
    EXPECT_EQ(f.nrader1, 0);
    EXPECT_EQ(h.dialogs.messages.size(), 1u);
    type(40, 1, "5");  // its edge row would be row 41
    EXPECT_EQ(g.cell(40, 0), "");
    type(40, 1, "p");
    EXPECT_EQ(f.nrader1, 40);
    // Two more spans filled below a count of 39 would pass row 40.
    f.nrader1 = 39;
    type(38, 1, "p");
    g.setCell(38, 10, "8");
    type(38, 8, "p");
    EXPECT_EQ(g.cell(38, 8), " 15");
    EXPECT_EQ(g.cell(38, 9), " 0");
    EXPECT_EQ(g.cell(39, 0), "");
    EXPECT_EQ(f.nrader1, 39);
}
