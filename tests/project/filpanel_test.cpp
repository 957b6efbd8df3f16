#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "projekttest.h"

namespace {

std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A beam of 5 and 5 m with 10 kN/m on it, typed as a user types it.
void lastadbalk(TestHost& h) {
    h.typeLine("5 5");
    h.dialogs.inputs.push_back("10");
    h.form->trap.userClick();
}

// The save-as panel opened from the menu in the folder c:\proj.
void sparsom(TestHost& h, const std::string& mapp = "c:\\proj") {
    std::filesystem::create_directories(h.host(mapp));
    Form1& f = *h.form;
    f.Dir1.setPath(mapp);
    f.sparsom.userClick();
}

void valjfil(Form1& f, const std::string& namn) {
    const auto& filer = f.File1.files();
    const auto it = std::find(filer.begin(), filer.end(), namn);
    ASSERT_NE(it, filer.end()) << namn;
    f.File1.setListIndex(static_cast<int>(it - filer.begin()));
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

    // Open it again into a reset model.
    f.öppna.userClick();
    EXPECT_EQ(f.ntrap, 0);
    EXPECT_TRUE(f.File1.visible());
    EXPECT_FALSE(f.Text1.visible());
    valjfil(f, "bro1.vtb");
    f.File1.userDblClick();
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

TEST(FilePanel, ANameThatLeavesTheFolderIsRefused) {
    for (const char* namn : {"..\\x", "a/b", "c:x", "a..b"}) {
        TestHost h;
        Form1& f = *h.form;
        lastadbalk(h);
        sparsom(h, "c:\\proj\\inre");
        h.dialogs.messages.clear();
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
    h.dialogs.messages.clear();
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
    h.dialogs.messages.clear();
    int tangent = 'a';
    f.Text3_KeyPress(tangent);
    EXPECT_EQ(f.ntrap, 1);
    EXPECT_TRUE(h.dialogs.messages.empty());
    // OK overwrites after the question.
    h.dialogs.answers.push_back(vb::vbOK);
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
    h.dialogs.answers.push_back(vb::vbOK);  // overwrite
    h.dialogs.messages.clear();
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
    EXPECT_THROW(f.Command4.userClick(), vb::ProgramEnd);
    EXPECT_EQ(h.files.readLines("c:\\dudidor\\veltrum\\lang.txt"), Rader{"e"});
    EXPECT_EQ(h.dialogs.messages.back().text, "Next time the program will start in English");
}

TEST(FilePanel, TheLanguageButtonGoesOnWhenLangTxtCannotBeWritten) {
    TestHost h;
    Form1& f = *h.form;
    std::filesystem::create_directories(h.host("c:\\dudidor\\veltrum") / "lang.txt");
    h.dialogs.messages.clear();
    EXPECT_NO_THROW(f.Command4.userClick());
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].text.find("lang.txt"), std::string::npos);
}

}  // namespace
