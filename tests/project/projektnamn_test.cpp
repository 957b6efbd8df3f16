// The names of the project on the screen: the window's caption, the name
// that "Spara som" offers, the file that "Spara" writes and the path in the
// printed title block name the model that is shown, or nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/gridrad.h"
#include "support/projekt.h"

namespace {

const std::string kProgram = "c:\\dudidor\\veltrum\\";

bool skrivet(const TestHost& h, const std::string& del) {
    const std::vector<std::string> t = h.printer.texts();
    return std::any_of(t.begin(), t.end(), [&](const std::string& s) { return s.find(del) != std::string::npos; });
}

// A print through "Utskrift": the panel that asks for the document header
// first, closed with "Spara inte".
void utskrift(TestHost& h) {
    h.printer.ops.clear();
    h.choose(h.form->preint);
    h.click(h.form->Command4);
}


TEST(ProjectNames, TheResetLeavesNoFileNameToSaveOrPrint) {
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    sparsom(h);
    f.Text1.setText("bro1");
    f.Text6.setText("Bron");
    f.Command1.userClick();
    ASSERT_EQ(f.caption(), "Veltrum 8.0 bro1");
    utskrift(h);
    ASSERT_TRUE(skrivet(h, "c:\\proj\\bro1.vtb"));
    const Rader fil = h.readFile("c:\\proj\\bro1.vtb");

    h.choose(f.ny);
    EXPECT_EQ(f.caption(), "Veltrum 8.0 ");
    // "Spara som" offers no file name; the document header is the job's and
    // stays for its next beam.
    h.choose(f.sparsom);
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_EQ(f.Text6.text(), "Bron");
    h.click(f.Command4);
    // "Spara" asks for a name and leaves bro1 as it was.
    h.choose(f.spar);
    EXPECT_TRUE(f.Text1.visible());
    h.click(f.Command4);
    EXPECT_EQ(h.readFile("c:\\proj\\bro1.vtb"), fil);
    // The title block of the reset beam names no file.
    utskrift(h);
    EXPECT_EQ(h.printer.documents, 2);
    EXPECT_FALSE(skrivet(h, "bro1"));
}

// A name typed on the input line that opens no file, missing or damaged,
// names nothing: the caption, an undo and a save keep the names the model
// had, none or its own.
TEST(ProjectNames, ANameThatOpensNoFileNamesNothing) {
    for (const bool namngiven : {false, true}) {
        for (const char* namn : {"finnsej", "trasig"}) {
            SCOPED_TRACE(std::string(namn) + (namngiven ? " over bro1" : " over a beam without a name"));
            TestHost h;
            Form1& f = *h.form;
            h.writeFile(kProgram + "trasig.vtb", {"inte ett projekt"});
            lastadbalk(h);
            if (namngiven) sparasom(h, "bro1", kProgram);
            const std::string titel = f.caption();
            const Rader bro1 = namngiven ? h.readFile(kProgram + "bro1.vtb") : Rader{};
            h.forget();
            h.typeLine(namn);
            ASSERT_EQ(h.messageTexts().size(), 1u);
            EXPECT_EQ(f.caption(), titel);
            EXPECT_EQ(f.ntrap, 1);
            // An edit, undone.
            h.answer({"20 2.5"});
            h.choose(f.plast);
            h.choose(f.ångra);
            EXPECT_EQ(f.nplast, 0);
            EXPECT_EQ(f.caption(), titel);
            // "Spara": to bro1, or the panel for a name.
            h.answer({"20 2.5"});
            h.choose(f.plast);
            h.choose(f.spar);
            EXPECT_EQ(f.Text1.visible(), !namngiven);
            EXPECT_FALSE(h.files.exists(kProgram + "finnsej.vtb"));
            EXPECT_EQ(h.readFile(kProgram + "trasig.vtb"), Rader{"inte ett projekt"});
            if (namngiven) {
                EXPECT_NE(h.readFile(kProgram + "bro1.vtb"), bro1);  // with the point load
            }
        }
    }
}

// Two projects saved, bro1 (two spans) and bro2 (one span), opened one
// after the other through "&Öppna".
void bro1ochbro2(TestHost& h) {
    Form1& f = *h.form;
    lastadbalk(h);
    sparasom(h, "bro1");
    h.choose(f.ny);
    h.typeLine("4");
    sparasom(h, "bro2");
    for (const char* fil : {"bro1.vtb", "bro2.vtb"}) {
        h.choose(f.öppna);
        valjfil(f, fil);
        f.File1.userDblClick();
    }
    ASSERT_EQ(f.antfack, 1);
    ASSERT_EQ(f.caption(), "Veltrum 8.0 bro2");
}

}  // namespace

// Undo gives a model back under the name it had when its copy was
// written: after "&Öppna" the project that was on the screen before.
TEST(ProjectNames, UndoGivesTheModelBackUnderItsOwnName) {
    TestHost h;
    Form1& f = *h.form;
    bro1ochbro2(h);
    const Rader bro2 = h.readFile("c:\\proj\\bro2.vtb");

    h.choose(f.ångra);
    EXPECT_EQ(f.antfack, 2);
    EXPECT_EQ(f.caption(), "Veltrum 8.0 bro1");
    std::filesystem::remove(h.host("c:\\proj\\bro1.vtb"));
    h.choose(f.spar);
    EXPECT_EQ(h.readFile("c:\\proj\\bro1.vtb").at(0), " 2 g");
    EXPECT_EQ(h.readFile("c:\\proj\\bro2.vtb"), bro2);

    // "&Ny" undone: the beam and its name come back together.
    h.choose(f.ny);
    h.choose(f.ångra);
    EXPECT_EQ(f.ntrap, 1);
    EXPECT_EQ(f.caption(), "Veltrum 8.0 bro1");
}

// "Spara som" onto an existing file: the window keeps its name while the
// overwrite question waits and after its "Avbryt"; the panel opens again
// with the name typed, and the folder's littera.txt is not written.
TEST(ProjectNames, SaveAsAvbrytOnTheOverwriteQuestionKeepsTheName) {
    TestHost h;
    Form1& f = *h.form;
    lastadbalk(h);
    sparasom(h, "bro1");
    std::filesystem::remove(h.host("c:\\proj\\littera.txt"));
    h.writeFile("c:\\proj\\bro2.vtb", {"annat"});
    sparsom(h);
    f.Text1.setText("bro2");
    std::string underFragan;
    h.dialogs.whileShown = [&](const std::string&) { underFragan = f.caption(); };
    h.dialogs.answers.push_back(rt::mbCancel);
    f.Command1.userClick();
    h.dialogs.whileShown = nullptr;
    EXPECT_EQ(h.dialogs.messages.back().text, f.medd(158));
    EXPECT_EQ(underFragan, "Veltrum 8.0 bro1");
    EXPECT_EQ(f.caption(), "Veltrum 8.0 bro1");
    EXPECT_TRUE(f.Text1.visible());
    EXPECT_EQ(f.Text1.text(), "bro2.vtb");
    EXPECT_FALSE(h.files.exists("c:\\proj\\littera.txt"));
    h.click(f.Command4);
    EXPECT_EQ(f.caption(), "Veltrum 8.0 bro1");
    h.choose(f.spar);
    EXPECT_EQ(h.readFile("c:\\proj\\bro2.vtb"), Rader{"annat"});
    // Answered OK, the window takes the new name.
    sparsom(h);
    f.Text1.setText("bro2");
    h.dialogs.answers.push_back(rt::mbOK);
    f.Command1.userClick();
    EXPECT_EQ(f.caption(), "Veltrum 8.0 bro2");
    EXPECT_EQ(h.readFile("c:\\proj\\bro2.vtb").at(0), " 2 g");
}

// A command cancelled after its undo copy: the copy holds the model on the
// screen, and undo gives it back under that model's own name.
TEST(ProjectNames, TheCopyOfACancelledCommandKeepsItsName) {
    TestHost h;
    Form1& f = *h.form;
    bro1ochbro2(h);
    const size_t kopior = h.undoCopies();
    h.choose(f.btgE);  // the width cancelled
    ASSERT_EQ(h.undoCopies(), kopior + 1);
    h.choose(f.ångra);
    EXPECT_EQ(f.antfack, 1);
    EXPECT_EQ(f.caption(), "Veltrum 8.0 bro2");
}

namespace {

// The results of `gridbalk6m`, as worked by hand beside it.
void ärEnkelbalk(const Form1& f) {
    EXPECT_EQ(f.antfack, 1);
    EXPECT_NEAR(f.mmax(f.antdel / 2), 106.4, 0.2);
    EXPECT_NEAR(f.rmax(0), -70.95, 0.2);
    EXPECT_NEAR(f.rmax(1), -70.95, 0.2);
    EXPECT_NEAR(f.mmin(0), 0, 1e-9);
    EXPECT_EQ(f.stodpost(0, 0), 0);
    EXPECT_EQ(f.ramben, 0);
}

// A beam of the same span with a frame leg of 3 m at support 0, fixed at
// its foot, and EI 10000 kNm2: its support 0 takes a moment.
void benbalk(TestHost& h) {
    Form1& f = *h.form;
    h.answer({"10000"});
    h.choose(f.emodul);
    h.answer({"0 -3"});
    h.choose(f.ben);
    h.answer({"1 2"});
    h.choose(f.sprin);
    h.runCalculation();
    ASSERT_LT(f.mmin(0), -10);
}

}  // namespace

// A project, opened by any way, is read into a reset model: the frame leg
// and the spring of the beam on the screen, which the file of a beam
// without them does not name, do not stay on the beam read; undo then gives
// the beam with the leg back.
TEST(ProjectNames, AProjectOpenedByAnyWayStartsFromAResetModel) {
    struct Vag {
        const char* namn;
        std::function<void(TestHost&)> oppna;
    };
    const Vag vagar[] = {
        {"a name typed", [](TestHost& h) { h.typeLine("enkel"); }},
        {"the open panel",
         [](TestHost& h) {
             h.form->Dir1.setPath(kProgram);
             h.choose(h.form->öppna);
             valjfil(*h.form, "enkel.vtb");
             h.form->File1.userDblClick();
         }},
        {"an empty Enter", [](TestHost& h) { h.typeLine(""); }},
        {"a double-click on the input line", [](TestHost& h) { h.form->Text3.userDblClick(); }},
    };
    for (const Vag& v : vagar) {
        SCOPED_TRACE(v.namn);
        TestHost h;
        Form1& f = *h.form;
        gridbalk6m(h);
        h.runCalculation();
        ärEnkelbalk(f);
        sparasom(h, "enkel", kProgram);
        // The newest run copy "sst" holds the simple beam, the screen the
        // leg: the simple beam opened and calculated once more, then undone.
        benbalk(h);
        h.typeLine("enkel");
        h.runCalculation();
        h.choose(f.ångra);
        ASSERT_NE(f.stodpost(0, 0), 0);
        h.forget();
        v.oppna(h);
        h.runCalculation();
        ärEnkelbalk(f);
        EXPECT_EQ(f.stodpost(1, 1), 0);
        h.choose(f.ångra);
        EXPECT_NE(f.stodpost(0, 0), 0) << "undo gives the beam with the leg back";
    }
}
