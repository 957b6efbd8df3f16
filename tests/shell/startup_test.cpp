/*
 * Checks what Form_Load leaves in a new Form1: captions, menu visibility and shortcuts, nesting of
 * menu items, load-grid headers and widths, start tables and scales, the one-time first-run
 * notice, and the marker files that turn saving off or English on. The About and exit menu items
 * are checked at the end. Every test builds its own TestHost, so nothing carries over between
 * tests.
 */
#include <gtest/gtest.h>

#include "support/testhost.h"

TEST(Startup, CreatesTheWindowWithItsDesignCaptionsAndMenus) {
    TestHost h;
    Form1& f = *h.form;
    EXPECT_EQ(f.caption(), "      Veltrum 8.0");
    EXPECT_EQ(f.arkiv.caption(), "&Arkiv");
    EXPECT_EQ(f.run.caption(), "Be&räkning F5");
    EXPECT_FALSE(f.arlaster.visible());
    // The menu item is hidden at start but already has its shortcut.
    EXPECT_FALSE(f.ångra.visible());
    EXPECT_EQ(f.ångra.shortcut(), "Ctrl+Z");
    EXPECT_FALSE(f.runn.visible());
    EXPECT_EQ(f.runn.shortcut(), "F5");
    EXPECT_TRUE(f.skjuv.checked());
    EXPECT_TRUE(f.gridrörlig.checked());
    EXPECT_FALSE(f.sprickor.checked());
    EXPECT_EQ(f.auto_.caption(), "Aut&o");
    EXPECT_EQ(f.insph.caption(), "inspänd hö&ger");
    EXPECT_EQ(f.leds.caption(), "&Ny ");
    EXPECT_EQ(f.Label41.caption(), "Klimatklass             Tillv.-kontroll");
    EXPECT_EQ(f.Label19.caption(), "     c  ");
    EXPECT_FALSE(f.Label19.visible());
    EXPECT_FALSE(f.Combo13.visible());
    for (ui::Frame* p : {&f.Frame1, &f.Frame2, &f.Frame3, &f.Frame4}) EXPECT_FALSE(p->visible());
    // parent() shows which menu item each item is nested under.
    EXPECT_EQ(f.ledbort.parent(), &f.leed);
    EXPECT_EQ(f.avall.parent(), &f.avlastat);
}

TEST(Startup, LaysOutTheLoadGrids) {
    TestHost h;
    Form1& f = *h.form;
    // Each entry gives a grid, a column, the header text expected in row 0 and the column width.
    struct Col { ui::Grid* g; int col; const char* header; int width; } cols[] = {
        {&f.Grid1, 0, "Linjelast", 1100}, {&f.Grid1, 1, "Lastgr.", 700}, {&f.Grid1, 3, "  Fri", 700},
        {&f.Grid1, 6, "'lastyta'", 700}, {&f.Grid1, 10, "  b1", 700}, {&f.Grid1, 11, "Kommentar", 2000},
        {&f.Grid2, 0, "P-last", 1100}, {&f.Grid2, 6, "'lastyta'", 700}, {&f.Grid2, 8, "area1", 700}, {&f.Grid2, 9, " a2", 700},
        {&f.Grid5, 0, "P-moment", 1100}, {&f.Grid5, 8, "area * l", 700}, {&f.Grid5, 9, "Kommentar", 2000},
    };
    for (const auto& c : cols) {
        EXPECT_EQ(c.g->cell(0, c.col), c.header) << c.g->name() << " " << c.col;
        EXPECT_EQ(c.g->colWidth(c.col), c.width) << c.g->name() << " " << c.col;
    }
    EXPECT_EQ(f.Grid1.cols(), 12);
    EXPECT_EQ(f.Grid5.rows(), 4);
    EXPECT_EQ(f.Grid5.cols(), 10);
    EXPECT_EQ(f.Grid1.width(), 561);
    // The last header written leaves the current cell there.
    EXPECT_EQ(f.Grid1.row(), 0);
    EXPECT_EQ(f.Grid1.col(), 2);
    EXPECT_EQ(f.Grid2.col(), 11);
    EXPECT_EQ(f.Grid5.col(), 9);
}

TEST(Startup, SetsItsStartValues) {
    TestHost h;
    Form1& f = *h.form;
    // The checked sizes sit on both sides of each change of step and fit steps of 5 up to index 4,
    // 10 from 5 to 24, 20 from 25 to 34, 50 from 35 to 44 and 100 from 45 to 50.
    struct { int i; double size; } sizes[] = {{0, 80}, {4, 100}, {5, 110}, {24, 300}, {25, 320}, {34, 500},
                                             {35, 550}, {44, 1000}, {45, 1100}, {50, 1600}};
    for (const auto& s : sizes) EXPECT_EQ(f.storlekstab(s.i), s.size) << s.i;
    EXPECT_EQ(f.antdelstd, 1200);
    EXPECT_EQ(f.profkod, 7);
    EXPECT_EQ(f.akdyn1, 10);
    EXPECT_EQ(f.akdyn2, 100);
    EXPECT_EQ(f.aksida1, 1);
    EXPECT_EQ(f.akmin1, 0);
    EXPECT_EQ(f.akmin2, 100);
    EXPECT_EQ(f.engelska, 0);
    // Drawing surface 1 gets a scale of 640 by 480 whose top is at 30.
    EXPECT_EQ(f.dev(1).scaleLeft(), 0);
    EXPECT_EQ(f.dev(1).scaleTop(), 30);
    EXPECT_EQ(f.dev(1).scaleWidth(), 640);
    EXPECT_EQ(f.dev(1).scaleHeight(), 480);
    EXPECT_EQ(f.Combo23.toolTip(), "Klass 0: Inomhus i varaktigt uppvärmd byggnad utan luftbefuktning");
}

TEST(Startup, ShowsTheFirstRunNoticeOnlyOnce) {
    TestHost h;
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_TRUE(h.form->files().exists("c:\\dudidor\\veltrum\\nytt.txt"));
    // The notice names the folder where the files really are.
    const std::string folder = h.host("c:\\dudidor\\veltrum").string();
    EXPECT_NE(h.dialogs.messages[0].text.find("c:\\dudidor\\veltrum, på den här datorn " + folder + "."),
              std::string::npos);
    EXPECT_NE(h.dialogs.messages[0].text.find("on this computer " + folder + "."), std::string::npos);
    // A second start of the same installation.
    Form1 again(h.services);
    again.Form_Load();
    EXPECT_EQ(h.dialogs.messages.size(), 1u);
}

TEST(Startup, NoSavingMarkerDisablesSaving) {
    TestHost h(false);
    // An empty ejskriv.txt is enough: its presence turns off spar and sparsom but leaves ny
    // enabled.
    h.writeFile("c:\\dudidor\\veltrum\\ejskriv.txt", {});
    h.start();
    EXPECT_FALSE(h.form->spar.enabled());
    EXPECT_FALSE(h.form->sparsom.enabled());
    EXPECT_TRUE(h.form->ny.enabled());
}

TEST(Startup, EnglishFromEuroOrLangFile) {
    // Either file, holding "e", sets engelska to -1 and relabels Command4 "Swedish".
    for (const char* file : {"c:\\euro.txt", "c:\\dudidor\\veltrum\\lang.txt"}) {
        TestHost h(false);
        h.writeFile(file, {"e"});
        h.start();
        EXPECT_EQ(h.form->engelska, -1) << file;
        EXPECT_EQ(h.form->Command4.caption(), "Swedish") << file;
    }
    TestHost h(false);
    // lang.txt holding "s" keeps the program in Swedish.
    h.writeFile("c:\\dudidor\\veltrum\\lang.txt", {"s"});
    h.start();
    EXPECT_EQ(h.form->engelska, 0);
}

TEST(AboutAndExit, AboutNamesTheCurrentFolderAndExitEndsTheProgram) {
    TestHost h;
    h.files.mkDir("c:\\proj");
    h.files.chDir("c:\\proj");
    // The About text shows the current folder with an upper-case drive letter, even though chDir
    // was given "c:\proj".
    h.form->om.userClick();
    const std::string& text = h.dialogs.messages.back().text;
    EXPECT_NE(text.find("\n\r\n\r Programmet körs i mappen: C:\\proj"), std::string::npos);
    EXPECT_EQ(h.dialogs.messages.back().buttons, rt::mbOKOnly);
    // slut ends the program by throwing rt::ProgramEnd, which the test can catch.
    EXPECT_THROW(h.form->slut.userClick(), rt::ProgramEnd);
}
