#include <gtest/gtest.h>

#include <filesystem>

#include "help/amnen.h"
#include "support/testhost.h"

namespace {

using Rader = std::vector<std::string>;
const std::string kMapp = "c:\\dudidor\\veltrum\\";

Form3& oppnahjalp(TestHost& h) {
    h.form->jälp.userClick();
    return *h.form->form3;
}

const vb::RecordingCanvas& yta(Form3& f3) { return static_cast<const vb::RecordingCanvas&>(f3.yta()); }

TEST(HelpWindow, OpensInPlaceOfTheMainWindowAndClosesBackToIt) {
    TestHost h;
    Form1& f = *h.form;
    Form3& f3 = oppnahjalp(h);
    EXPECT_FALSE(f.huvudsynlig);
    EXPECT_TRUE(f3.visible());
    EXPECT_EQ(f3.caption(), "Veltrum 8.0 Hjälp");
    h.dialogs.messages.clear();
    EXPECT_NO_THROW(f3.meny("åter").userClick());
    EXPECT_TRUE(f.huvudsynlig);
    EXPECT_FALSE(f3.visible());
    EXPECT_EQ(h.files.readLines(kMapp + "window.txt"), Rader{"big"});
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text,
              "Eventuella ändringar av window träder ikraft nästa gång du startar programmet");

    // A second showing loads nothing again; the frame's close brings the
    // main window back too.
    f.jälp.userClick();
    EXPECT_EQ(f.form3.get(), &f3);
    EXPECT_FALSE(f.huvudsynlig);
    f3.Option4.userClick();
    f3.stang();
    EXPECT_TRUE(f.huvudsynlig);
    EXPECT_EQ(h.files.readLines(kMapp + "window.txt"), Rader{"small"});

    // The aluminium topic shows its text and goes back as well.
    f.jälp.userClick();
    h.dialogs.messages.clear();
    f3.meny("alu").userClick();
    EXPECT_TRUE(f.huvudsynlig);
    EXPECT_FALSE(f3.visible());
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text.substr(0, 22), "Funkar endast med trad");
}

TEST(HelpWindow, AGridShownGivesItsHelpInstead) {
    TestHost h;
    Form1& f = *h.form;
    f.Grid1.setVisible(true);
    f.jälp.userClick();
    EXPECT_TRUE(f.huvudsynlig);
    EXPECT_EQ(f.form3, nullptr);
}

TEST(HelpWindow, EnglishWritesLangTxtAndEndsTheProgram) {
    TestHost h;
    Form3& f3 = oppnahjalp(h);
    EXPECT_TRUE(f3.Option1.value());  // Swedish at the load
    EXPECT_EQ(h.files.readLines(kMapp + "lang.txt"), Rader{});
    EXPECT_THROW(f3.Option2.userClick(), vb::ProgramEnd);
    EXPECT_EQ(h.files.readLines(kMapp + "lang.txt"), Rader{"e"});
    EXPECT_EQ(h.dialogs.messages.back().text, "Next time the program will start in English");
}

// The settings files as the load reads them and the options write them.
TEST(HelpWindow, SettingsFiles) {
    struct Fonster {
        const char* rad;  // nullptr: no file
        bool stor, liten;
        const char* skrivs;
    } fall[] = {
        {"big", true, false, "big"},  {"small", false, true, "small"}, {"Big", false, true, "small"},
        {"", false, false, "big"},    {nullptr, false, false, "big"},
    };
    for (const Fonster& c : fall) {
        TestHost h;
        if (c.rad != nullptr) h.writeFile(kMapp + "window.txt", *c.rad ? Rader{c.rad} : Rader{});
        Form3& f3 = oppnahjalp(h);
        EXPECT_EQ(f3.Option3.value(), c.stor) << (c.rad ? c.rad : "none");
        EXPECT_EQ(f3.Option4.value(), c.liten) << (c.rad ? c.rad : "none");
        EXPECT_TRUE(f3.Option1.value());  // the language stays selected beside it
        f3.meny("åter").userClick();
        EXPECT_EQ(h.files.readLines(kMapp + "window.txt"), Rader{c.skrivs}) << (c.rad ? c.rad : "none");
    }
    {
        TestHost h;
        h.writeFile(kMapp + "grekisk.txt", {"g"});
        h.writeFile(kMapp + "lang.txt", {"e"});
        h.writeFile(kMapp + "ejskriv.txt", {});
        Form3& f3 = oppnahjalp(h);
        EXPECT_EQ(f3.Check2.value(), 1);
        EXPECT_TRUE(f3.Option2.value());
        EXPECT_TRUE(f3.hjengelska);
        EXPECT_EQ(h.files.readLines(kMapp + "lang.txt"), Rader{"e"});
        EXPECT_TRUE(f3.meny("ejskriv").checked());
        f3.Check2.userClick();
        EXPECT_EQ(h.files.readLines(kMapp + "grekisk.txt"), Rader{"e"});
        h.dialogs.messages.clear();
        f3.meny("ejskriv").userClick();
        EXPECT_FALSE(h.files.exists(kMapp + "ejskriv.txt"));
        EXPECT_EQ(h.dialogs.messages.back().text, "Starta om programmet så kan du spara igen.");
        f3.meny("ejskriv").userClick();
        EXPECT_TRUE(h.files.exists(kMapp + "ejskriv.txt"));
        EXPECT_EQ(h.dialogs.messages.back().text, "Starta om programmet så kan du inte längre spara.");
        f3.meny("åter").userClick();
        EXPECT_EQ(h.dialogs.messages.back().text, "Changes in window will work the next time you start the program");
    }
}

TEST(HelpWindow, AnOptionThatCannotBeWrittenIsTold) {
    TestHost h;
    Form3& f3 = oppnahjalp(h);
    std::filesystem::remove(h.host(kMapp + "lang.txt"));
    std::filesystem::create_directories(h.host(kMapp + "lang.txt"));  // a folder in the way
    h.dialogs.messages.clear();
    EXPECT_NO_THROW(f3.Option2.userClick());  // no "Next time ...", no end
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].text.find("lang.txt"), std::string::npos);
    f3.meny("ejskriv").userClick();  // creates ejskriv.txt
    std::filesystem::remove(h.host(kMapp + "ejskriv.txt"));
    h.dialogs.messages.clear();
    f3.meny("ejskriv").userClick();  // the file is gone: told, the item stays checked
    EXPECT_TRUE(f3.meny("ejskriv").checked());
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].text.find("ejskriv.txt"), std::string::npos);
}

// Every topic shows its text in the run's language.
TEST(HelpWindow, EveryTopicInBothLanguages) {
    for (bool engelska : {false, true}) {
        TestHost h;
        h.form->engelska = engelska ? -1 : 0;
        Form3& f3 = oppnahjalp(h);
        for (const Hjalpamne& a : hjalpamnen()) {
            if (a.sv == nullptr) continue;
            if (std::string(a.namn) == "alu") continue;  // it closes the window, tested above
            ASSERT_NE(a.en, nullptr) << a.namn;
            h.dialogs.messages.clear();
            f3.meny(a.namn).userClick();
            ASSERT_EQ(h.dialogs.messages.size(), 1u) << a.namn;
            EXPECT_EQ(h.dialogs.messages[0].text, engelska ? a.en : a.sv) << a.namn;
            EXPECT_EQ(f3.meny(a.namn).caption(), engelska ? a.rubriken : a.rubriksv) << a.namn;
        }
        // Self weights shows nothing; Norwegian loads an empty box.
        h.dialogs.messages.clear();
        f3.meny("ege").userClick();
        EXPECT_TRUE(h.dialogs.messages.empty());
        f3.meny("norska").userClick();
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_EQ(h.dialogs.messages[0].text, "");
    }
}

TEST(HelpWindow, TheDescriptionOnTheWindowAndOnPaper) {
    for (bool engelska : {false, true}) {
        TestHost h;
        h.form->engelska = engelska ? -1 : 0;
        Form3& f3 = oppnahjalp(h);
        const Rader texter = yta(f3).texts();
        const Beskrivning& b = beskrivning(engelska, true);
        EXPECT_NE(std::find(texter.begin(), texter.end(), b.rubrik), texter.end());
        for (const char* rad : b.rader) EXPECT_NE(std::find(texter.begin(), texter.end(), rad), texter.end()) << rad;
        EXPECT_EQ(b.rader.size(), 21u);
        // Printed in the printer's own scale, whatever a report left set.
        h.form->dev(0).scale(-55, -180, 670, 765);
        f3.meny("skriv").userClick();
        f3.meny("skriv").userClick();
        EXPECT_EQ(h.printer.documents, 2);
        EXPECT_EQ(h.printer.scaleWidth(), 11906);
        const Rader sida = h.printer.texts();
        EXPECT_NE(std::find(sida.begin(), sida.end(), beskrivning(engelska, false).rader[20]), sida.end());
    }
    EXPECT_EQ(std::string(beskrivning(false, true).rubrik), "   Allmän beskrivning");
}

TEST(HelpWindow, TheComparisonButton) {
    TestHost h;
    Form3& f3 = oppnahjalp(h);
    f3.Command1.userClick();
    const Rader texter = yta(f3).texts();
    EXPECT_EQ(texter.back(), "Resultat klart");
    EXPECT_EQ(f3.Command1.caption(), "Klart");
    EXPECT_TRUE(h.files.exists(kMapp + "jämför.txt"));
}

}  // namespace
