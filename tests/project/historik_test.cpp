#include <gtest/gtest.h>

#include <filesystem>

#include "projekttest.h"
#include "support/balk.h"

namespace {

const std::string kSenaste = "c:\\dudidor\\veltrum\\senaste\\";

// The project name line of a history copy (the last line of its header).
std::string projektnamn(TestHost& h, const std::string& fil) {
    const Rader rader = h.files.readLines(fil);
    return rader.at(21);
}

// A run copy of the model named by its project name.
void kopia(Form1& f, const std::string& namn) {
    f.projnamn = namn;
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
    f.filnamn = kSenaste + "sst.vtb";
    f.spar_Click();
    EXPECT_TRUE(h.files.exists("c:\\proj\\a\\b.vtb"));
    EXPECT_EQ(h.files.readLines("c:\\dudidor\\veltrum\\fil.txt"), Rader{"c:\\proj\\a\\"});
    // A run copy leaves the remembered folder alone.
    kopia(f, "x");
    EXPECT_EQ(h.files.readLines("c:\\dudidor\\veltrum\\fil.txt"), Rader{"c:\\proj\\a\\"});
}

TEST(Histories, ASaveWithoutAProjectNameWritesNothing) {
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
    h.dialogs.answers.push_back(vb::vbCancel);
    f.spar_Click();
    EXPECT_EQ(h.files.readLines("c:\\b.vtb"), Rader{"gammal"});
    EXPECT_EQ(f.ejskrivover, -1);
    EXPECT_EQ(h.dialogs.messages.back().text, f.medd(158));
    h.dialogs.answers.push_back(vb::vbOK);
    f.spar_Click();
    EXPECT_EQ(h.files.readLines("c:\\b.vtb").at(0), " 2 g");
    EXPECT_EQ(f.sparsomlage, 0);
}

TEST(Histories, HundredRunCopiesAreKept) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {5, 5});
    f.filnamn = "c:\\projekt\\b.vtb";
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
    h.dialogs.messages.clear();
    f.spar_Click();
    f.spar_Click();
    EXPECT_EQ(h.files.readLines("c:\\dudidor\\veltrum\\qnoll"), (Rader{"q7.vtb", "q7.vtb"}));
    ASSERT_EQ(h.dialogs.messages.size(), 1u);  // the shortcut notice, once
    EXPECT_EQ(h.dialogs.messages[0].text, f.medd(159));
    EXPECT_EQ(f.qflagga, -1);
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
    f.angerspar = -1;
    f.spar_Click();
    f.histspar = 0;
    f.angerspar = 0;
    EXPECT_TRUE(f.ångra.visible());
    EXPECT_FALSE(h.files.exists(kSenaste + "sst.vtb"));
    f.ångra_Click();
    EXPECT_FALSE(f.ångra.visible());
    // The file panel's button shows only with its panel, never alone.
    EXPECT_FALSE(f.File1.visible());
    EXPECT_FALSE(f.Command1.visible());
}

}  // namespace
