/*
 * Tests that the help command shows the text of the load grid on view, and that English gives the
 * line-load and point-load grids one shared text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/testhost.h"

using ::testing::StartsWith;

namespace {

// The help text shown for the grids visible.
std::string helpShown(TestHost& h, bool grid1, bool grid2, bool grid3) {
    Form1& f = *h.form;
    h.forget();
    f.Grid1.setVisible(grid1);
    f.Grid2.setVisible(grid2);
    f.Grid3.setVisible(grid3);
    // The grids' visibility is set just before the click, so each call checks the help choice
    // alone; forget() clears earlier messages, so back() is this click's text.
    f.jälp.userClick();
    return h.dialogs.messages.empty() ? "" : h.dialogs.messages.back().text;
}

}  // namespace

TEST(GridHelp, TheTextOfTheGridShown) {
    TestHost h;
    // The line-load grid is looked at first.
    EXPECT_THAT(helpShown(h, true, true, false), StartsWith("Klicka i rutorna och"));
    EXPECT_THAT(helpShown(h, false, true, true), StartsWith("Du kan ange två punk"));
    EXPECT_THAT(helpShown(h, false, false, true), StartsWith("Klicka där du vill ä"));
}

TEST(GridHelp, EnglishHasOneTextForBothGrids) {
    TestHost h;
    // A language file holding "e" is written before a new Form1 is built and started, so the
    // window reads it at start and shows English texts.
    h.writeFile("c:\\dudidor\\veltrum\\lang.txt", {"e"});
    h.form = std::make_unique<Form1>(h.services);
    h.start();
    EXPECT_THAT(helpShown(h, true, false, false), StartsWith("Click in the cells a"));
    EXPECT_THAT(helpShown(h, false, true, false), StartsWith("Click in the cells a"));
    EXPECT_THAT(helpShown(h, false, false, true), StartsWith("Click where you  wan"));
}
