// Saves and copies on a full disk (a file-size limit stands in for it): a
// user's save that the disk cannot hold is told and leaves the project file
// as it was; the run and undo copies stay silent and leave the history as it
// was, the good copies not moved away. At a power cut a user's save leaves
// the old file or the new one whole: it is on the disk before it takes the
// name.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/projekt.h"
#include "support/fullskiva.h"

namespace fs = std::filesystem;

namespace {

// A beam of 5 and 5 m with 10 kN/m, typed as a user types it.
void lastadBalk(TestHost& h) {
    h.typeLine("5 5");
    h.answer({"10"});
    h.choose(h.form->trap);
}

// The save-as panel in the folder c:\proj, confirmed with a name.
void sparaSom(TestHost& h, const std::string& namn) {
    fs::create_directories(h.host("c:\\proj"));
    Form1& f = *h.form;
    f.Dir1.setPath("c:\\proj");
    h.choose(f.sparsom);
    f.Text1.setText(namn);
    h.click(f.Command1);
}

// Nine point loads of 10 kN at 1, 2, ... 9 m: a longer project file.
void nioPunktlaster(TestHost& h) {
    h.answer({"10 1_9 1"});
    h.choose(h.form->plast);
    ASSERT_EQ(h.form->nplast, 9);
}

}  // namespace

// The project saved as bro.vtb, then given nine point loads, is saved with
// "Spara" on a disk that holds no file longer than the saved one: the save
// is told, in the language of the window, and bro.vtb keeps its bytes. With
// room again the save goes through.
TEST(FullDisk, ASaveTheDiskCannotHoldIsToldAndKeepsTheProjectFile) {
    for (const bool engelska : {false, true}) {
        SCOPED_TRACE(engelska);
        TestHost h(false);
        if (engelska) h.writeFile("c:\\dudidor\\veltrum\\lang.txt", {"e"});
        h.start();
        Form1& f = *h.form;
        lastadBalk(h);
        sparaSom(h, "bro");
        const fs::path fil = h.host("c:\\proj\\bro.vtb");
        const std::string sparad = filbytes(fil);
        nioPunktlaster(h);
        h.forget();
        {
            FullSkiva full(sparad.size());
            h.choose(f.spar);
        }
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{(engelska ? "Could not save " : "Kunde inte spara ") +
                                                            f.fullnamn});
        EXPECT_EQ(filbytes(fil), sparad);
        EXPECT_EQ(mappnamn(h, "c:\\proj"), (std::vector<std::string>{"bro.vtb", "littera.txt"}));

        h.forget();
        h.choose(f.spar);
        EXPECT_TRUE(h.messageTexts().empty());
        TestHost las;
        las.writeFile("c:\\bro.vtb", h.readFile("c:\\proj\\bro.vtb"));
        ASSERT_TRUE(las.form->lasprojektfil("c:\\bro.vtb"));
        EXPECT_EQ(las.form->nplast, 9);
    }
}

// "Spara som" under a new name on a full disk: told, and no file is made.
TEST(FullDisk, ASaveAsUnderANewNameMakesNoFile) {
    TestHost h;
    lastadBalk(h);
    fs::create_directories(h.host("c:\\proj"));
    h.forget();
    {
        FullSkiva full;
        sparaSom(h, "ny");
    }
    const std::vector<std::string> medd = h.messageTexts();
    ASSERT_FALSE(medd.empty());
    EXPECT_EQ(medd.back().rfind("Kunde inte spara ", 0), 0u) << medd.back();
    EXPECT_NE(medd.back().find("ny.vtb"), std::string::npos) << medd.back();
    EXPECT_FALSE(fs::exists(h.host("c:\\proj\\ny.vtb")));
}

// Two calculations leave sst.vtb and sst1.vtb, and the settings file; a
// third on a full disk is not told about its copy, and leaves the run
// copies and the settings file as they were: sst.vtb is not moved to
// sst1.vtb for a copy that was never written.
TEST(FullDisk, ARunCopyTheDiskCannotHoldLeavesTheRunCopiesAsTheyWere) {
    TestHost h;
    Form1& f = *h.form;
    lastadBalk(h);
    h.choose(f.run);
    h.answer({"10 1_9 1"});
    h.choose(f.plast);
    h.choose(f.run);
    const std::string sst = filbytes(h.host(kSenaste + "sst.vtb")), sst1 = filbytes(h.host(kSenaste + "sst1.vtb"));
    const std::string namn = filbytes(h.host("c:\\dudidor\\veltrum\\namn.txt"));
    ASSERT_NE(sst, sst1);
    h.answer({"5 2"});
    h.choose(f.plast);
    h.forget();
    {
        FullSkiva full;
        h.choose(f.run);
    }
    EXPECT_TRUE(h.messageTexts().empty());
    EXPECT_EQ(f.resgiltig, -1);
    EXPECT_EQ(filbytes(h.host(kSenaste + "sst.vtb")), sst);
    EXPECT_EQ(filbytes(h.host(kSenaste + "sst1.vtb")), sst1);
    EXPECT_FALSE(h.files.exists(kSenaste + "sst2.vtb"));
    EXPECT_EQ(filbytes(h.host("c:\\dudidor\\veltrum\\namn.txt")), namn);
    for (const auto& n : mappnamn(h, "c:\\dudidor\\veltrum\\senaste")) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}

// An edit on a full disk makes no undo copy and says nothing; the copy of
// the edit before stays the newest, but undo no longer follows the edits
// (it would skip the last one) and is hidden. The next edit with room
// makes a copy again, and undo gives back the beam before that edit.
TEST(FullDisk, AnUndoCopyTheDiskCannotHoldEndsTheUndoChain) {
    TestHost h;
    Form1& f = *h.form;
    lastadBalk(h);
    h.answer({"10 2"});
    h.choose(f.plast);  // the copy: a line load
    ASSERT_TRUE(f.ångra.visible());
    const std::vector<std::string> kopior = mappnamn(h, "c:\\dudidor\\veltrum\\senaste");
    const std::string anger = filbytes(h.host(kSenaste + "ånger.vtb"));
    h.forget();
    {
        FullSkiva full;
        h.answer({"20 4"});
        h.choose(f.plast);  // no copy: two point loads on the line load
    }
    EXPECT_TRUE(h.messageTexts().empty());
    EXPECT_EQ(f.nplast, 2);
    EXPECT_EQ(filbytes(h.host(kSenaste + "ånger.vtb")), anger);
    EXPECT_EQ(mappnamn(h, "c:\\dudidor\\veltrum\\senaste"), kopior);
    EXPECT_FALSE(f.ångra.visible());

    h.answer({"30 6"});
    h.choose(f.plast);  // the copy: two point loads
    ASSERT_TRUE(f.ångra.visible());
    h.choose(f.ångra);
    ASSERT_EQ(f.nplast, 2);
    EXPECT_DOUBLE_EQ(f.plastl(1, 1), 20);
    EXPECT_FALSE(f.ångra.visible());
}

// A user's save ("Spara som", then "Spara" after an edit) flushes the new file
// and its folder to the disk before the file takes the name, and the folder
// again after: a power cut leaves the old file or the new one, whole, under
// the name. The undo copy of the edit and the run copy of a calculation are
// not flushed: losing one loses no work.
TEST(PowerCut, AUserSaveReachesTheDiskBeforeAndAfterItTakesItsName) {
    TestHost h;
    Form1& f = *h.form;
    lastadBalk(h);
    // What the name holds at each flush: nothing yet, the file saved before,
    // or the model being saved.
    const auto namnet = [&] {
        if (!h.files.exists("c:\\proj\\balk.vtb")) return "saknas";
        return h.readFile("c:\\proj\\balk.vtb") == f.projektrader() ? "ny" : "gammal";
    };
    const Diskskrivningar disk(h.files, namnet);
    sparaSom(h, "balk");
    EXPECT_EQ(disk.logg, (Rader{"fil ~ny saknas", "mapp proj saknas", "mapp proj ny"}));
    h.answer({"20"});
    h.choose(f.trap);
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_EQ(disk.logg.size(), 3u);
    h.choose(f.spar);
    EXPECT_EQ(disk.logg, (Rader{"fil ~ny saknas", "mapp proj saknas", "mapp proj ny", "fil ~ny gammal",
                                "mapp proj gammal", "mapp proj ny"}));
}
