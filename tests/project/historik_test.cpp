/*
 * Tests the save and history paths of Form1 on the test host's drive: a direct save, save-as
 * asking before it overwrites, the rotating run copies, q-projects saved into themselves, and undo
 * copies with the undo item. Most tests build a beam, set Form1's fields by hand and call
 * spar_Click, ångra_Click or ny_Click directly rather than through menus. The flags histspar and
 * angerspar select the kind of save: histspar alone at -1 gives a run copy, and both at -1 give an
 * undo copy. They must be put back to 0 afterwards, or the next spar_Click is not a user save.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/balk.h"
#include "support/projekt.h"

namespace {

// The project name line of a history copy (the last line of its header).
std::string projektnamn(TestHost& h, const std::string& fil) {
    const Rader rader = h.files.readLines(fil);
    // at() throws if the copy has fewer than 22 lines, so a short header fails the test instead of
    // reading past the end.
    return rader.at(21);
}

// A run copy of the model named by its project name.
void kopia(Form1& f, const std::string& namn) {
    f.projnamn = namn;
    // histspar stays -1 only for this one call, which makes it a run copy; resetting it keeps
    // later spar_Click calls as user saves.
    f.histspar = -1;
    f.spar_Click();
    f.histspar = 0;
}

TEST(Histories, ADirectSaveWritesTheProjectAndRemembersItsFolder) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {5, 5});
    std::filesystem::create_directories(h.host("c:\\proj\\a"));
    f.kortnamn = "b";
    f.fullnamn = "c:\\proj\\a\\b.vtb";
    // filnamn names the newest run copy, yet the file lands at fullnamn, and fil.txt remembers
    // that file's folder with its trailing backslash.
    f.filnamn = kSenaste + "sst.vtb";
    f.spar_Click();
    EXPECT_TRUE(h.files.exists("c:\\proj\\a\\b.vtb"));
    EXPECT_EQ(h.files.readLines("c:\\dudidor\\veltrum\\fil.txt"), Rader{"c:\\proj\\a\\"});
    // A run copy leaves the remembered folder alone.
    kopia(f, "x");
    EXPECT_EQ(h.files.readLines("c:\\dudidor\\veltrum\\fil.txt"), Rader{"c:\\proj\\a\\"});
}

TEST(Histories, ASaveWithoutAProjectNameWritesNothing) {
    // An empty name and a history name such as "sst3" are both refused: nothing is written and the
    // form switches to save-as mode (sparsomlage -1).
    for (const char* namn : {"", "sst3"}) {
        TestHost h;
        Form1& f = *h.form;
        balk(f, {5, 5});
        f.kortnamn = namn;
        f.fullnamn = "c:\\b.vtb";
        f.spar_Click();
        EXPECT_FALSE(h.files.exists("c:\\b.vtb")) << namn;
        EXPECT_EQ(f.sparsomlage, -1) << namn;
    }
}

TEST(Histories, ASaveAsOntoAnExistingFileAsksFirst) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {5, 5});
    h.writeFile("c:\\b.vtb", {"gammal"});
    f.filnamn = "c:\\b.vtb";
    f.sparsomlage = -1;
    // Cancel at the overwrite question (message 158) leaves the old line untouched; the OK that
    // follows writes the project over it and leaves save-as mode.
    h.dialogs.answers.push_back(rt::mbCancel);
    f.spar_Click();
    EXPECT_EQ(h.files.readLines("c:\\b.vtb"), Rader{"gammal"});
    EXPECT_EQ(h.dialogs.messages.back().text, f.medd(158));
    h.dialogs.answers.push_back(rt::mbOK);
    f.spar_Click();
    EXPECT_EQ(h.files.readLines("c:\\b.vtb").at(0), " 2 g");
    EXPECT_EQ(f.sparsomlage, 0);
}

TEST(Histories, HundredRunCopiesAreKept) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {5, 5});
    f.filnamn = "c:\\projekt\\b.vtb";
    // 101 copies, r0 to r100, each moving the older ones up one number: r100 ends in sst.vtb, r99
    // in sst1.vtb and r1 in sst99.vtb, while r0 is dropped because sst100.vtb is never made.
    for (int i = 0; i <= 100; ++i) kopia(f, "r" + std::to_string(i));
    EXPECT_EQ(f.filnamn, "c:\\projekt\\b.vtb");  // the project path is put back
    EXPECT_EQ(projektnamn(h, kSenaste + "sst.vtb"), "r100");
    EXPECT_EQ(projektnamn(h, kSenaste + "sst1.vtb"), "r99");
    EXPECT_EQ(projektnamn(h, kSenaste + "sst99.vtb"), "r1");
    EXPECT_FALSE(h.files.exists(kSenaste + "sst100.vtb"));
}

TEST(Histories, AQProjectIsSavedInItselfAndNoted) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {5, 5});
    f.kortnamn = "q7";
    f.filnamn = "c:\\dudidor\\veltrum\\q7.vtb";
    f.fullnamn = f.filnamn;
    h.forget();
    f.spar_Click();
    f.spar_Click();
    // Each save of the q-project appends its name to qnoll, so two saves give two lines, but the
    // shortcut notice (159) appears only on the first.
    EXPECT_EQ(h.files.readLines("c:\\dudidor\\veltrum\\qnoll"), (Rader{"q7.vtb", "q7.vtb"}));
    ASSERT_EQ(h.dialogs.messages.size(), 1u);  // the shortcut notice, once
    EXPECT_EQ(h.dialogs.messages[0].text, f.medd(159));
    EXPECT_EQ(f.qflagga, -1);
    // With qflagga set, a run copy goes into q7.vtb itself rather than sst.vtb, writes " f" to qq
    // and puts result text 391 in place as the only result line.
    kopia(f, "körd");
    EXPECT_EQ(projektnamn(h, "c:\\dudidor\\veltrum\\q7.vtb"), "körd");
    EXPECT_FALSE(h.files.exists(kSenaste + "sst.vtb"));
    EXPECT_EQ(h.files.readLines("c:\\dudidor\\veltrum\\qq"), Rader{" f"});
    EXPECT_EQ(f.restext(0), f.medd(391));
    EXPECT_EQ(f.antrestext, 1);
}

TEST(Histories, ASaveKeepsTheLastRowOfLoadGroup8) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {5, 5});
    f.pkmod = -1;
    f.nrader1 = 2;
    f.Grid1.setCell(1, 1, "8");
    f.Grid1.setCell(1, 0, "första");
    f.Grid1.setCell(2, 1, "8");
    f.Grid1.setCell(2, 0, "Egen");
    f.Grid1.setCell(2, 3, "2.5");
    f.nrader2 = 0;
    // In grid mode (pkmod -1) a run copy fills mall8 from the last group-8 row, so mall8 ends up
    // holding "Egen" and 2.5, not "första".
    kopia(f, "p");
    EXPECT_EQ(f.mall8(0), "Egen");
    EXPECT_EQ(f.mall8(3), "2.5");
}

TEST(Histories, UndoCopiesAndTheUndoMenuItem) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {5, 5});
    EXPECT_FALSE(f.ångra.visible());
    f.histspar = -1;
    // With both flags at -1 the save becomes an undo copy, ånger.vtb, which shows the undo item;
    // it writes no run copy and leaves filnamn as it was.
    f.angerspar = -1;
    f.filnamn = "c:\\proj\\b.vtb";
    f.spar_Click();
    f.histspar = 0;
    f.angerspar = 0;
    EXPECT_TRUE(f.ångra.visible());
    EXPECT_TRUE(h.files.exists(kSenaste + "ånger.vtb"));
    EXPECT_FALSE(h.files.exists(kSenaste + "sst.vtb"));
    EXPECT_EQ(f.filnamn, "c:\\proj\\b.vtb");  // the project path is put back
    f.ångra_Click();
    EXPECT_FALSE(f.ångra.visible());
    EXPECT_FALSE(h.files.exists(kSenaste + "ånger.vtb"));
    EXPECT_EQ(f.filnamn, "c:\\proj\\b.vtb");
    // The file panel's button shows only with its panel, never alone.
    EXPECT_FALSE(f.File1.visible());
    EXPECT_FALSE(f.Command1.visible());
}

// Everything the project file holds comes back from the reset's undo copy.
TEST(Histories, UndoOfTheResetBringsBackWhatTheFileHolds) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("4 6");
    h.dialogs.inputs.push_back("p 5 1 3");  // a parabolic load on 1..3 m
    f.trap.userClick();
    ASSERT_EQ(f.npara, 1);
    // These fields sit outside the load tables; reset must zero them and its undo copy must bring
    // each one back.
    f.travald = -1;
    f.antstyv = 2;
    f.styvtab(0, 0) = 6;
    f.styvtab(0, 3) = 0.09;
    f.styvtab(0, 4) = 0.225;
    f.euler.setChecked(true);
    f.gransrakn = -1;
    f.flytl.setChecked(true);
    f.antmod = 1;
    f.modx(0) = 2.5f;
    f.modtext(0) = "A";
    f.ny.userClick();
    ASSERT_EQ(f.npara, 0);
    ASSERT_EQ(f.antstyv, 0);
    f.ångra.userClick();
    EXPECT_EQ(f.npara, 1);
    EXPECT_DOUBLE_EQ(f.parabl(0).q, 5);
    EXPECT_DOUBLE_EQ(f.parabl(0).a1, 1);
    EXPECT_DOUBLE_EQ(f.parabl(0).a2, 3);
    EXPECT_NE(f.travald, 0);
    EXPECT_EQ(f.antstyv, 2);
    EXPECT_EQ(f.styvtab(0, 0), 6);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 4), 0.225);
    EXPECT_TRUE(f.euler.checked());
    EXPECT_TRUE(f.flytl.checked());
    EXPECT_EQ(f.antmod, 1);
    EXPECT_FLOAT_EQ(f.modx(0), 2.5f);
    EXPECT_EQ(f.modtext(0), "A");
}

// Undo steps back nine changes in a row; the copies beyond stay unread.
TEST(Histories, NineUndosInARow) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    // 25 edits: each adds 1 kN/m over the whole beam to the one line load.
    for (int i = 0; i < 25; ++i) {
        h.dialogs.inputs.push_back("1");
        f.trap.userClick();
    }
    ASSERT_DOUBLE_EQ(f.trapl(0).q1, 25);
    // 25 edits leave 21 copies on the drive, but only nine undos are offered: q1 runs 24, 23 … 16,
    // and after that the item is hidden and ånger.vtb removed.
    EXPECT_EQ(h.undoCopies(), 21u);
    for (int i = 1; i <= 9; ++i) {
        ASSERT_TRUE(f.ångra.visible()) << i;
        f.ångra.userClick();
        EXPECT_DOUBLE_EQ(f.trapl(0).q1, 25 - i) << i;
    }
    EXPECT_FALSE(f.ångra.visible());
    EXPECT_FALSE(h.files.exists(kSenaste + "ånger.vtb"));
}

TEST(Histories, UndoWithoutACopyKeepsTheModel) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    h.dialogs.inputs.push_back("3");
    f.trap.userClick();
    // With the copy behind the item deleted, undo shows message 164, keeps q1 = 3 and both spans,
    // and hides the item.
    std::filesystem::remove(h.host(kSenaste + "ånger.vtb"));
    h.forget();
    f.ångra_Click();
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, f.medd(164));
    EXPECT_DOUBLE_EQ(f.trapl(0).q1, 3);
    EXPECT_EQ(f.antfack, 2);
    EXPECT_FALSE(f.ångra.visible());
}

TEST(Histories, TheResetClearsTheFreeTextsAndTheName) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    f.fritextant = 2;
    f.textx = 100;
    f.texty = 200;
    f.visatnamn = "bro1";
    f.senfil = "c:\\x.vtb";
    f.armok(1) = "3f16";
    f.armuk(1) = "2f12";
    f.ny.userClick();
    EXPECT_EQ(f.fritextant, 0);
    EXPECT_EQ(f.textx, 0);
    EXPECT_EQ(f.texty, 0);
    EXPECT_EQ(f.caption(), "Veltrum 8.0 ");
    EXPECT_EQ(f.visatnamn, "");
    EXPECT_EQ(f.armok(1), "");
    EXPECT_EQ(f.armuk(1), "");
    // The open command leaves the input line where it is.
    f.Text3.move(0, 0, f.Text3.width(), f.Text3.height());
    // With oppnalage at -1, ny_Click runs as part of the open command, and the check shows it
    // leaves Text3 where it was moved.
    f.oppnalage = -1;
    f.ny_Click();
    EXPECT_EQ(f.Text3.top(), 0);
}

}  // namespace
