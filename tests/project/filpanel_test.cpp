#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

#include "support/projekt.h"

namespace {

std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FilePanel, SaveAsThenOpenThenSaveGivesTheSameBytes) {
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    sparsom(h);
    EXPECT_TRUE(f.Text1.visible());
    EXPECT_TRUE(f.File1.visible());
    EXPECT_EQ(f.Command4.caption(), f.medd(132));  // "Spara inte"
    EXPECT_FALSE(f.command13.visible());           // no print waits
    f.Text1.setText("bro1.txt");                   // a typed extension is dropped
    f.Text6.setText("  Bro över ån ");
    f.Text4.setText("1234567");
    f.Command1.userClick();
    const auto fil = h.host("c:\\proj\\bro1.vtb");
    ASSERT_TRUE(std::filesystem::exists(fil));
    EXPECT_FALSE(f.Dir1.visible());
    EXPECT_EQ(f.caption(), "Veltrum 8.0 bro1");
    EXPECT_EQ(f.fullnamn, "c:\\proj\\bro1.vtb");
    EXPECT_EQ(f.projnamn, "Bro över ån");
    EXPECT_EQ(h.files.readLines("c:\\proj\\littera.txt"), (Rader{"1234567", "Bro över ån"}));
    const std::string forst = fileBytes(fil);

    // A point load after the save; the open panel leaves the model on the
    // screen until a file is chosen, which is read into a reset model.
    h.dialogs.inputs.push_back("20 2.5");
    f.plast.userClick();
    ASSERT_EQ(f.nplast, 1);
    f.öppna.userClick();
    EXPECT_EQ(f.nplast, 1);
    EXPECT_TRUE(f.File1.visible());
    EXPECT_FALSE(f.Text1.visible());
    valjfil(f, "bro1.vtb");
    f.File1.userDblClick();
    EXPECT_EQ(f.nplast, 0);
    EXPECT_EQ(f.ntrap, 1);
    EXPECT_DOUBLE_EQ(f.trapl(0).q1, 10);
    EXPECT_EQ(f.antfack, 2);
    EXPECT_EQ(f.caption(), "Veltrum 8.0 bro1");
    f.Command1.userClick();
    EXPECT_FALSE(f.File1.visible());

    // "Spara" writes the same file again, byte for byte.
    std::filesystem::remove(fil);
    f.spar.userClick();
    EXPECT_EQ(fileBytes(fil), forst);
}

// A name as long as the file system holds (255 bytes with ".vtb") is saved,
// saved again and opened like any other; the new file that a save writes
// first has a short name of its own. Names of 245 and 251 letters.
TEST(FilePanel, TheDocumentHeaderKeepsWhatIsTyped) {
    // Outside the calculator the boxes are text boxes, not number boxes: a
    // comma typed stays a comma, in the panel, the file and the print.
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    sparsom(h);
    h.typeText(f.Text1, "balk");
    h.typeText(f.Text2, "Svensson, E");
    h.typeText(f.Text4, "12,34");
    h.typeText(f.Text5, "Balk 4,8 m");
    EXPECT_EQ(f.Text2.text(), "Svensson, E");
    EXPECT_EQ(f.Text4.text(), "12,34");
    EXPECT_EQ(f.Text5.text(), "Balk 4,8 m");
    h.click(f.Command1);
    EXPECT_EQ(f.konstruktor, "Svensson, E");
    EXPECT_EQ(f.littera, "12,34");
    EXPECT_EQ(f.dokumentnamn, "Balk 4,8 m");
}

TEST(FilePanel, ANameAsLongAsTheFileSystemHoldsIsSavedAndOpened) {
    for (const size_t langd : {245u, 251u}) {
        SCOPED_TRACE(langd);
        TestHost h;
        Form1& f = *h.form;
        lastadbalk(h);
        const std::string namn = "Balk " + std::string(langd - 5, 'x');
        h.forget();
        sparasom(h, namn);
        EXPECT_TRUE(h.messageTexts().empty());
        ASSERT_TRUE(h.files.exists("c:\\proj\\" + namn + ".vtb"));
        h.answer({"20 2.5"});
        h.choose(f.plast);
        h.choose(f.spar);
        EXPECT_TRUE(h.messageTexts().empty());
        h.choose(f.ny);
        h.choose(f.öppna);
        valjfil(f, namn + ".vtb");
        f.File1.userDblClick();
        EXPECT_EQ(f.antfack, 2);
        EXPECT_DOUBLE_EQ(f.trapl(0).q1, 10);
        EXPECT_EQ(f.nplast, 1);
        EXPECT_EQ(f.caption(), "Veltrum 8.0 " + namn);
    }
}

TEST(FilePanel, ANameThatLeavesTheFolderIsRefused) {
    for (const char* namn : {"..\\x", "a/b", "c:x", "a..b"}) {
        TestHost h;
        Form1& f = *h.form;
        lastadbalk(h);
        sparsom(h, "c:\\proj\\inre");
        h.forget();
        f.Text1.setText(namn);
        f.Command1.userClick();
        ASSERT_EQ(h.dialogs.messages.size(), 1u) << namn;
        EXPECT_TRUE(f.Text1.visible()) << namn;  // the panel stays for a better name
        int n = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(h.host("c:\\proj")))
            n += e.is_regular_file() ? 1 : 0;
        EXPECT_EQ(n, 0) << namn;
        // Enter in the name box refuses it the same way.
        int enter = 13;
        f.Text1_KeyPress(enter);
        EXPECT_EQ(h.dialogs.messages.size(), 2u) << namn;
        EXPECT_FALSE(std::filesystem::exists(h.host("c:\\proj\\x.vtb"))) << namn;
    }
}

TEST(FilePanel, AnEmptyNameIsRefusedAndTheOtherButtonsEndSaveAs) {
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    sparsom(h);
    f.Text1.setText("");
    h.forget();
    f.Command1.userClick();
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, f.medd(120));
    EXPECT_TRUE(f.Text1.visible());
    EXPECT_EQ(f.sparsomlage, -1);

    f.Command4.userClick();  // "Spara inte"
    EXPECT_FALSE(f.Dir1.visible());
    EXPECT_EQ(f.sparsomlage, 0);

    sparsom(h);
    f.utskrvantar = -1;
    f.sparsom_Click();
    EXPECT_TRUE(f.command13.visible());
    f.command13.userClick();  // "Avbryt": the print is dropped
    EXPECT_EQ(f.sparsomlage, 0);
    EXPECT_EQ(f.utskrvantar, 0);
    EXPECT_FALSE(f.Text1.visible());
    EXPECT_TRUE(std::filesystem::is_empty(h.host("c:\\proj")));
}

TEST(FilePanel, ADoubleClickWhileSavingAsOnlyNamesTheFile) {
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    h.writeFile("c:\\proj\\gammal.vtb", {"inte ett projekt"});
    sparsom(h);
    const std::string fore = f.fullnamn;
    valjfil(f, "gammal.vtb");
    f.File1.userDblClick();
    EXPECT_EQ(f.Text1.text(), "gammal.vtb");
    EXPECT_EQ(f.lasfil, 0);
    EXPECT_EQ(f.fullnamn, fore);
    EXPECT_EQ(f.valdfil, "c:\\proj\\gammal.vtb");
    // The next key in the input line reads nothing over the model.
    h.forget();
    int tangent = 'a';
    f.Text3_KeyPress(tangent);
    EXPECT_EQ(f.ntrap, 1);
    EXPECT_TRUE(h.dialogs.messages.empty());
    // OK overwrites after the question.
    h.dialogs.answers.push_back(rt::mbOK);
    f.Command1.userClick();
    EXPECT_EQ(h.dialogs.messages.back().text, f.medd(158));
    EXPECT_EQ(h.files.readLines("c:\\proj\\gammal.vtb").at(0), " 2 g");
}

TEST(FilePanel, SaveAsSetsTheTargetOfALaterSave) {
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    sparsom(h);
    f.Text1.setText("forsta");
    f.Command1.userClick();
    sparsom(h);
    f.Text1.setText("andra");
    f.Command1.userClick();
    std::filesystem::remove(h.host("c:\\proj\\forsta.vtb"));
    std::filesystem::remove(h.host("c:\\proj\\andra.vtb"));
    f.spar.userClick();
    EXPECT_TRUE(std::filesystem::exists(h.host("c:\\proj\\andra.vtb")));
    EXPECT_FALSE(std::filesystem::exists(h.host("c:\\proj\\forsta.vtb")));
}

TEST(FilePanel, ASaveThatFailsIsTold) {
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    sparsom(h);
    std::filesystem::create_directories(h.host("c:\\proj") / "bro1.vtb");  // a folder in the way
    f.Text1.setText("bro1");
    h.dialogs.answers.push_back(rt::mbOK);  // overwrite
    h.forget();
    f.Command1.userClick();
    ASSERT_FALSE(h.dialogs.messages.empty());
    EXPECT_NE(h.dialogs.messages.back().text.find("bro1.vtb"), std::string::npos);
}

TEST(FilePanel, TheRecalledRunCopyHasNoName) {
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    f.run.userClick();
    f.kortnamn = "bro1";
    f.fullnamn = "c:\\proj\\bro1.vtb";
    f.Text3.userDblClick();
    EXPECT_EQ(f.ntrap, 1);
    f.spar.userClick();
    EXPECT_TRUE(f.Text1.visible());  // "Spara" asks for a name
    EXPECT_FALSE(std::filesystem::exists(h.host("c:\\proj\\bro1.vtb")));
    EXPECT_EQ(f.caption(), "Veltrum 8.0 ");
}

TEST(FilePanel, TheJobNumberRemembersItsProject) {
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    sparsom(h);
    f.Text1.setText("a");
    f.Text4.setText("1234567");
    f.Text6.setText("Bron");
    f.Command1.userClick();
    sparsom(h, "c:\\proj2");
    f.Text1.setText("b");
    f.Text4.setText("1234567");
    f.Text6.setText("");
    f.Command1.userClick();
    EXPECT_EQ(f.projnamn, "Bron");
    EXPECT_EQ(h.files.readLines("c:\\proj2\\littera.txt"), (Rader{"1234567", "Bron"}));
    // The folder's littera.txt fills the boxes when the panel opens there.
    f.projnamn = "annat";
    sparsom(h, "c:\\proj2");
    EXPECT_EQ(f.Text6.text(), "Bron");
    EXPECT_EQ(f.Text4.text(), "1234567");
}

TEST(FilePanel, AFolderRuleLeadsIntoItsProjectFolder) {
    TestHost h;
    Form1& f = *h.form;
    f.antgenv = 1;
    f.genvtext(0, 0) = "C:\\jobb\\";
    f.genvlangd(0, 0) = 12;
    f.genvlangd(0, 1) = 12;
    f.genvtext(0, 1) = "\\kalk";
    std::filesystem::create_directories(h.host("c:\\jobb\\1234"));
    f.Dir1.setPath("C:\\jobb\\1234");
    EXPECT_EQ(f.Dir1.path(), "C:\\jobb\\1234\\kalk");
    EXPECT_TRUE(std::filesystem::is_directory(h.host("c:\\jobb\\1234\\kalk")));
    EXPECT_EQ(f.File1.path(), "C:\\jobb\\1234\\kalk");
}

TEST(FilePanel, TheLanguageButtonWithThePanelClosed) {
    TestHost h;
    Form1& f = *h.form;
    EXPECT_EQ(f.Command4.caption(), "English");
    int tangent = '5';
    f.Text3_KeyPress(tangent);
    EXPECT_EQ(f.Command4.caption(), "English");  // no "Spara inte" outside the panel
    EXPECT_THROW(f.Command4.userClick(), rt::ProgramEnd);
    EXPECT_EQ(h.files.readLines("c:\\dudidor\\veltrum\\lang.txt"), Rader{"e"});
    EXPECT_EQ(h.dialogs.messages.back().text, "Next time the program will start in English");
}

TEST(FilePanel, TheLanguageButtonGoesOnWhenLangTxtCannotBeWritten) {
    TestHost h;
    Form1& f = *h.form;
    std::filesystem::create_directories(h.host("c:\\dudidor\\veltrum") / "lang.txt");
    h.forget();
    EXPECT_NO_THROW(f.Command4.userClick());
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].text.find("lang.txt"), std::string::npos);
}

// "&Öppna" leaves the model on the screen until a file is read: "Avbryt"
// closes the panel with the model as it was, and a damaged file is refused
// before anything changes.
TEST(FilePanel, TheOpenPanelKeepsTheModelUntilAFileIsRead) {
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    h.answer({"20 2.5"});
    h.choose(f.plast);
    h.writeFile("c:\\proj\\trasig.vtb", {"inte ett projekt"});
    f.Dir1.setPath("c:\\proj");
    const Rader fore = f.projektrader();
    const std::string titel = f.caption();

    h.choose(f.öppna);
    EXPECT_EQ(f.projektrader(), fore);
    EXPECT_TRUE(f.File1.visible());
    EXPECT_TRUE(f.command13.visible());
    EXPECT_EQ(f.command13.caption(), "Avbryt");
    h.click(f.command13);
    EXPECT_FALSE(f.File1.visible());
    EXPECT_FALSE(f.command13.visible());
    EXPECT_EQ(f.projektrader(), fore);
    EXPECT_EQ(f.caption(), titel);

    h.choose(f.öppna);
    valjfil(f, "trasig.vtb");
    h.forget();
    f.File1.userDblClick();
    ASSERT_EQ(h.messageTexts().size(), 1u);
    EXPECT_NE(h.messageTexts()[0].find("trasig.vtb"), std::string::npos);
    EXPECT_EQ(f.projektrader(), fore);
    EXPECT_TRUE(f.File1.visible());
    h.click(f.command13);
    EXPECT_EQ(f.projektrader(), fore);
    EXPECT_EQ(f.nplast, 1);
}

// "bro.vtb" holds two spans of 5 m under 10 kN/m; the window then holds one
// span of 8 m. The moment the open panel has opened "bro.vtb" to check it,
// another program replaces it with a project of that 8 m span, or with a
// line that is no project, or removes it: the window reads the lines the
// panel checked, two spans under 10 kN/m, with no message.
TEST(FilePanel, TheOpenPanelReadsTheFileItChecked) {
    const std::pair<const char*, std::function<void(TestHost&, const std::filesystem::path&)>> fall[] = {
        {"another project", [](TestHost& h, const std::filesystem::path& fil) {
             h.writeFile("c:\\proj\\ny.tmp", h.form->projektrader());
             std::filesystem::rename(h.host("c:\\proj\\ny.tmp"), fil);
         }},
        {"no project", [](TestHost& h, const std::filesystem::path& fil) {
             h.writeFile("c:\\proj\\ny.tmp", {"inte ett projekt"});
             std::filesystem::rename(h.host("c:\\proj\\ny.tmp"), fil);
         }},
        {"removed", [](TestHost&, const std::filesystem::path& fil) { std::filesystem::remove(fil); }},
    };
    for (const auto& [namn, andra] : fall) {
        SCOPED_TRACE(namn);
        TestHost h;
        Form1& f = *h.form;
        lastadbalk(h);
        sparasom(h, "bro");
        h.typeLine("8");
        ASSERT_EQ(f.antfack, 1);
        h.choose(f.öppna);
        valjfil(f, "bro.vtb");
        const std::filesystem::path fil = h.host("c:\\proj\\bro.vtb");
        h.afterOpening("c:\\proj\\bro.vtb", [&, andra = andra] { andra(h, fil); });
        h.forget();
        f.File1.userDblClick();
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{});
        EXPECT_EQ(f.antfack, 2);
        EXPECT_EQ(f.ntrap, 1);
        EXPECT_DOUBLE_EQ(f.trapl(0).q1, 10);
        EXPECT_FALSE(f.File1.visible());
    }
}

// Enter on an empty name closes the panel and saves nothing; the project is
// left without a name, so that "Spara" asks for one instead of writing the
// file the window no longer names.
TEST(FilePanel, EnterOnAnEmptyNameClosesThePanelWithoutSaving) {
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    sparasom(h, "bro1");
    const Rader bro1 = h.readFile("c:\\proj\\bro1.vtb");
    h.answer({"20 2.5"});
    h.choose(f.plast);
    sparsom(h);
    f.Text1.setText("");
    h.forget();
    f.Text1.userKey(13);
    EXPECT_TRUE(h.messageTexts().empty());
    EXPECT_FALSE(f.Dir1.visible());
    EXPECT_FALSE(f.Text1.visible());
    EXPECT_EQ(f.sparsomlage, 0);
    EXPECT_EQ(f.caption(), "Veltrum 8.0 ");
    EXPECT_EQ(h.readFile("c:\\proj\\bro1.vtb"), bro1);
    h.choose(f.spar);
    EXPECT_TRUE(f.Text1.visible());
    EXPECT_EQ(h.readFile("c:\\proj\\bro1.vtb"), bro1);
}

// A folder under k:\PROJ of 36 characters, or under k:\UPPDRAG of 39,
// carries the job number at characters 9 or 12: it goes into Littera in
// place of line 1 of the folder's littera.txt, whose line 2 still gives
// Projekt, and is written back with the save.
TEST(FilePanel, AJobFolderGivesItsJobNumber) {
    struct Fall {
        std::string mapp;
        std::string littera;
    } const fall[] = {
        {"k:\\PROJ\\1234567\\berakningar\\balk0001", "1234567"},
        {"K:\\proj\\1234567\\berakningar\\balk0001", "1234567"},
        {"k:\\UPPDRAG\\7654321\\berakningar\\balk0001", "7654321"},
        {"k:\\PROJ\\1234567\\berakningar\\balk001", "9999999"},       // 35 characters
        {"k:\\UPPDRAG\\7654321\\berakningar\\balk00001", "9999999"},  // 40
        {"c:\\PROJ\\1234567\\berakningar\\balk0001", "9999999"},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.mapp);
        TestHost h;
        Form1& f = *h.form;
        lastadbalk(h);
        h.writeFile(c.mapp + "\\littera.txt", {"9999999", "Bron"});
        sparsom(h, c.mapp);
        EXPECT_EQ(f.Text4.text(), c.littera);
        EXPECT_EQ(f.Text6.text(), "Bron");
        EXPECT_EQ(f.littera, c.littera);
        f.Text1.setText("b");
        f.Command1.userClick();
        EXPECT_EQ(h.readFile(c.mapp + "\\littera.txt"), (Rader{c.littera, "Bron"}));
    }
}

}  // namespace

// The open panel leaves the value rows under the beam in sight: it stood
// over them, and the rows looked empty while it was up. Three spans with a
// point load off the middle of the first: no text of the rows ("Ms", "Mf",
// "R", "Th", "Tv" and their values) lies under the panel, which stays
// inside the window.
TEST(FilePanel, TheOpenPanelLeavesTheValueRowsInSight) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({4, 5, 4});
    h.answer({"20 1.5"});
    h.choose(f.plast);
    h.answer({"10"});
    h.choose(f.trap);
    h.runCalculation();
    h.choose(f.öppna);
    ASSERT_TRUE(f.filpanelRam.visible());
    const ui::Control& p = f.filpanelRam;
    EXPECT_LE(p.top() + p.height(), 510);
    std::vector<double> rader;
    for (const rt::DrawOp& op : h.window.ops)
        if (op.kind == rt::DrawOp::Text && op.y1 > 150 && (op.text == "Ms" || op.text == "Mf" || op.text == "R"))
            rader.push_back(op.y1);
    ASSERT_EQ(rader.size(), 3u);
    int texter = 0;
    for (const rt::DrawOp& op : h.window.ops) {
        if (op.kind != rt::DrawOp::Text || std::find(rader.begin(), rader.end(), op.y1) == rader.end()) continue;
        ++texter;
        rt::RecordingCanvas matt;
        matt.fontSize = op.fontSize;
        const bool under = op.x1 < p.left() + p.width() && p.left() < op.x1 + matt.textWidth(op.text) &&
                           op.y1 < p.top() + p.height() && p.top() < op.y1 + op.fontSize;
        EXPECT_FALSE(under) << "\"" << op.text << "\" at " << op.x1 << "," << op.y1;
    }
    EXPECT_GT(texter, 6);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Drive1, &f.Dir1, &f.File1, &f.Command1, &f.command13}) {
        EXPECT_TRUE(c->visible());
        EXPECT_GE(c->top(), p.top());
        EXPECT_LE(c->top() + c->height(), p.top() + p.height());
    }
}
