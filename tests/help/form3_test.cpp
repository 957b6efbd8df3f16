/*
 * Exercises the help window reached from the main window's help item. Opening it hides the main
 * window, and leaving by the return item, the alu topic or the frame's close shows the main window
 * again. Each test builds a fresh TestHost whose simulated files, dialogs and printer record what
 * the window reads, writes and shows. Settings files under kMapp decide the option states at load,
 * and the options write them back. Further tests check that every topic shows its Swedish text in
 * either language, that the description is drawn and printed, and that the comparison button
 * reports its result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "help/amnen.h"
#include "support/rader.h"
#include "support/testhost.h"

namespace {

// Folder the tests join settings file names onto when they seed or read the simulated file store.
const std::string kMapp = "c:\\dudidor\\veltrum\\";

// Clicking the main window's help item creates the help form on first use. Later clicks reuse the
// same form, as the first test checks by pointer.
Form3& oppnahjalp(TestHost& h) {
    h.form->jälp.userClick();
    return *h.form->form3;
}

// Cast to the recording canvas so tests can read back the texts drawn on the help form.
const rt::RecordingCanvas& yta(Form3& f3) { return static_cast<const rt::RecordingCanvas&>(f3.yta()); }

TEST(HelpWindow, OpensInPlaceOfTheMainWindowAndClosesBackToIt) {
    TestHost h;
    Form1& f = *h.form;
    Form3& f3 = oppnahjalp(h);
    EXPECT_FALSE(f.huvudsynlig);
    EXPECT_TRUE(f3.visible());
    EXPECT_EQ(f3.caption(), "Veltrum 8.0 Hjälp");
    // Forgetting what was recorded so far makes the single message counted below come from the
    // return item alone.
    h.forget();
    EXPECT_NO_THROW(f3.meny("åter").userClick());
    EXPECT_TRUE(f.huvudsynlig);
    EXPECT_FALSE(f3.visible());
    // With no window.txt at load, leaving writes "big", the state the load selects when the file
    // is missing.
    EXPECT_EQ(h.files.readLines(kMapp + "window.txt"), Rader{"big"});
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text,
              "Eventuella ändringar av window träder ikraft nästa gång du startar programmet");

    // A second showing loads nothing again; the frame's close brings the
    // main window back too.
    f.jälp.userClick();
    EXPECT_EQ(f.form3.get(), &f3);
    EXPECT_FALSE(f.huvudsynlig);
    // Choosing Option4 before the frame's close is what makes the written setting "small".
    f3.Option4.userClick();
    f3.stang();
    EXPECT_TRUE(f.huvudsynlig);
    EXPECT_EQ(h.files.readLines(kMapp + "window.txt"), Rader{"small"});

    // The aluminium topic shows its text and goes back as well.
    f.jälp.userClick();
    h.forget();
    f3.meny("alu").userClick();
    EXPECT_TRUE(f.huvudsynlig);
    EXPECT_FALSE(f3.visible());
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    // Only the opening 22 characters are compared, so the rest of the aluminium text may change
    // freely.
    EXPECT_EQ(h.dialogs.messages[0].text.substr(0, 22), "Funkar endast med trad");
}

TEST(HelpWindow, AGridShownGivesItsHelpInstead) {
    TestHost h;
    Form1& f = *h.form;
    // A visible grid takes the help click for itself: the main window stays shown and no help form
    // is ever created.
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
    // Choosing English writes "e" to lang.txt before ending the program. The end surfaces as
    // rt::ProgramEnd thrown from the click.
    EXPECT_THROW(f3.Option2.userClick(), rt::ProgramEnd);
    EXPECT_EQ(h.files.readLines(kMapp + "lang.txt"), Rader{"e"});
    EXPECT_EQ(h.dialogs.messages.back().text, "Next time the program will start in English");
}

// The settings files as the load reads them and the options write them.
TEST(HelpWindow, SettingsFiles) {
    // Each case gives window.txt's line at load (nullptr for no file, "" for an empty file), the
    // expected big and small option states, and what leaving writes. "Big" differs in case and so
    // selects small. An empty or missing file selects neither option yet still writes "big".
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
        // With grekisk.txt, lang.txt and ejskriv.txt present at load, Check2 starts set, English
        // is selected with hjengelska set, and the ejskriv item is checked. Each click on ejskriv
        // removes or creates ejskriv.txt and asks for a restart, and leaving then speaks English.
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
        h.forget();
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
    // A folder standing where lang.txt was makes the write fail. The English option then only
    // reports the file by name instead of ending the program.
    std::filesystem::create_directories(h.host(kMapp + "lang.txt"));  // a folder in the way
    h.forget();
    EXPECT_NO_THROW(f3.Option2.userClick());  // no "Next time ...", no end
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].text.find("lang.txt"), std::string::npos);
    f3.meny("ejskriv").userClick();  // creates ejskriv.txt
    // Removing the file behind the checked item makes the next toggle fail. That failure is
    // reported by the file's name.
    std::filesystem::remove(h.host(kMapp + "ejskriv.txt"));
    h.forget();
    f3.meny("ejskriv").userClick();  // the file is gone: told, the item stays checked
    EXPECT_TRUE(f3.meny("ejskriv").checked());
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].text.find("ejskriv.txt"), std::string::npos);
}

// Every topic shows its Swedish text, and every item its Swedish caption,
// whatever the language of the run: whole texts as they stand, the long
// ones beginning with their first sentence.
TEST(HelpWindow, EveryTopicInSwedishInBothLanguages) {
    struct Text {
        const char *namn, *rubrik, *text;
        bool hel;  // the whole text, else its beginning
    };
    // Spot checks of caption and text. When hel is false, only a prefix as long as the stored text
    // is compared.
    const Text texter[] = {
        {"spar", "&Spara",
         "Sparar filen utan att byta namn. Vid varje körning sparas dessutom den aktuella filen i en fil med "
         "namnet Senaste. Alla filer får suffixet .vtb",
         true},
        {"sparsom", "&Spara som",
         "Sparar filen med valfritt namn, som dock inte får börja med en siffra och inte vara längre än 8 "
         "tecken.",
         false},
        {"stålk", "&Stålkvalitet",
         "När man har angivit slålkvalitet kommer Mrd och Vrd samt ev tvärsnittsklass 2 eller 3 att skrivas "
         "ut för varje stålbalk. Vek ändavstyvning förutsätts.",
         true},
        {"nr", "&Laster enl BKR", "Klicka i rutorna och skriv.", false},
        {"fjäder", "&Fjädrar", "Ge nedböjning i mm/kN", true},
    };
    for (bool engelska : {false, true}) {
        TestHost h;
        // The run's language flag takes -1 for English and 0 for Swedish.
        h.form->engelska = engelska ? -1 : 0;
        Form3& f3 = oppnahjalp(h);
        EXPECT_EQ(f3.meny("laster").caption(), "&Belastningar") << engelska;
        for (const Text& t : texter) {
            h.forget();
            f3.meny(t.namn).userClick();
            ASSERT_EQ(h.dialogs.messages.size(), 1u) << t.namn;
            const std::string& visad = h.dialogs.messages[0].text;
            EXPECT_EQ(t.hel ? visad : visad.substr(0, std::string(t.text).size()), t.text)
                << t.namn << engelska;
            EXPECT_EQ(f3.meny(t.namn).caption(), t.rubrik) << t.namn << engelska;
        }
        for (const Hjalpamne& a : hjalpamnen()) {
            // Topics without text are skipped, and alu is skipped because clicking it closes the
            // help window.
            if (a.text == nullptr || std::string(a.namn) == "alu") continue;  // alu closes the window
            h.forget();
            f3.meny(a.namn).userClick();
            ASSERT_EQ(h.dialogs.messages.size(), 1u) << a.namn;
            EXPECT_EQ(h.dialogs.messages[0].text, a.text) << a.namn;
        }
        // Self weights shows nothing; Norwegian loads an empty box.
        h.forget();
        // Both items are clicked after one forget, so the single message found must come from the
        // Norwegian item.
        f3.meny("ege").userClick();
        EXPECT_TRUE(h.dialogs.messages.empty());
        f3.meny("norska").userClick();
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_EQ(h.dialogs.messages[0].text, "");
    }
}

// The description is drawn under the options unless lang.txt chose English
// for the help window, which then shows "Read information in lorvan.rtf!" once and draws nothing
// (a run in English because of euro.txt draws it). It prints on paper, in
// the printer's own scale whatever a report left set, in every case.
TEST(HelpWindow, TheDescriptionOnTheWindowAndOnPaper) {
    // ritad says whether the description's heading and lines must appear among the texts drawn on
    // the window.
    struct Fall {
        const char* namn;
        bool euro, lang, ritad;
    };
    for (const Fall& c : {Fall{"Swedish", false, false, true}, Fall{"euro.txt", true, false, true},
                          Fall{"lang.txt", false, true, false}}) {
        // The host is built unstarted so that euro.txt and lang.txt exist before the program reads
        // them at start.
        TestHost h(false);
        if (c.euro) h.writeFile("c:\\euro.txt", {"e"});
        if (c.lang) h.writeFile(kMapp + "lang.txt", {"e"});
        h.start();
        h.forget();
        Form3& f3 = oppnahjalp(h);
        const Rader texter = yta(f3).texts();
        const Beskrivning& b = beskrivning(true);
        EXPECT_EQ(std::find(texter.begin(), texter.end(), b.rubrik) != texter.end(), c.ritad) << c.namn;
        for (const char* rad : b.rader)
            EXPECT_EQ(std::find(texter.begin(), texter.end(), rad) != texter.end(), c.ritad) << rad;
        Rader meddelanden;
        for (const auto& m : h.dialogs.messages) meddelanden.push_back(m.text);
        EXPECT_EQ(meddelanden, c.lang ? Rader{"Read information in lorvan.rtf!"} : Rader{}) << c.namn;
        // A scale left on device 0 as a report might leave it must not reach the printer. Two
        // prints give two documents, and the printer keeps its own width of 11906.
        h.form->dev(0).scale(-55, -180, 670, 765);
        f3.meny("skriv").userClick();
        f3.meny("skriv").userClick();
        EXPECT_EQ(h.printer.documents, 2);
        EXPECT_EQ(h.printer.scaleWidth(), 11906);
        const Rader sida = h.printer.texts();
        for (const char* rad : beskrivning(false).rader)
            EXPECT_NE(std::find(sida.begin(), sida.end(), rad), sida.end()) << rad;
    }
    // The window's description has 21 lines under a heading padded with three leading spaces.
    EXPECT_EQ(beskrivning(true).rader.size(), 21u);
    EXPECT_EQ(std::string(beskrivning(true).rubrik), "   Allmän beskrivning");
}

TEST(HelpWindow, TheComparisonButton) {
    TestHost h;
    Form3& f3 = oppnahjalp(h);
    // The comparison button writes jämför.txt, draws "Resultat klart" as its last text and
    // relabels itself "Klart".
    f3.Command1.userClick();
    const Rader texter = yta(f3).texts();
    EXPECT_EQ(texter.back(), "Resultat klart");
    EXPECT_EQ(f3.Command1.caption(), "Klart");
    EXPECT_TRUE(h.files.exists(kMapp + "jämför.txt"));
}

}  // namespace
