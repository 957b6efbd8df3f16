// A prestressed project in the file: the tendon's equivalent point moments
// are computed from the tendon by every confirmation and run, so the file
// keeps none of them, and a model saves, opens and saves to the same lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/betong.h"
#include "support/projekt.h"

namespace {

namespace fs = std::filesystem;

const fs::path kHostileProjects = fs::path(VELTRUM_FIXTURES) / "hostile-projects";

// The header line of the point moments: after the spans (7 lines and one per
// support) and the empty line-load table.
constexpr size_t kPunktmoment = 8;

// Opens a fixture as a user does: put in the program folder, its name typed
// on the input line after a beam of 4 + 6 m.
void oppna(TestHost& h, const char* fixtur) {
    h.typeLine("4 6");
    fs::copy_file(kHostileProjects / fixtur, h.host("c:\\dudidor\\veltrum\\spann.vtb"));
    h.forget();
    h.typeLine("spann");
}

// Saves the model, opens the save in a fresh window and expects the same
// lines from its save; the tendon's moments are never among them.
void rundresa(Form1& f, const std::string& vad) {
    const Rader forsta = f.projektrader();
    ASSERT_GT(forsta.size(), kPunktmoment + 1) << vad;
    EXPECT_EQ(forsta[kPunktmoment], " 0") << vad;
    EXPECT_EQ(forsta[kPunktmoment + 1], " 2") << vad;  // the reserved line follows at once
    TestHost andra;
    ASSERT_TRUE(lasRader(andra, forsta)) << vad;
    EXPECT_EQ(andra.form->projektrader(), forsta) << vad;
}

// Two spans of 4 m, prestressed, no strands given, so the confirmation that
// reads the file refuses and the tendon keeps no force; opening it through
// the input line lays out the default tendon ("Linkoordinater"), whose 4
// stations per span put 8 moments (of 0 kNm) into rows -1 .. -8. Its save
// wrote them as a travelling group (" 8000000" and 8 rows) that the next
// open dropped, so a second save lost them. Such an older save still reads,
// without the stored rows.
TEST(Spannfil, TheTendonMomentsAreNotStoredAndTheRoundTripHolds) {
    TestHost h;
    Form1& f = *h.form;
    oppna(h, "file-prestressed-tendon-not-computable.vtb");
    ASSERT_EQ(f.spannval, -1);
    ASSERT_EQ(f.pl2grp, -9);
    EXPECT_DOUBLE_EQ(f.pmoml(-1, 1), 0.4);
    EXPECT_DOUBLE_EQ(f.pmoml(-8, 1), 9.4);
    rundresa(f, "computed on open");

    TestHost aldre;
    oppna(aldre, "file-saved-by-program-tendon-moments.vtb");
    for (const std::string& m : aldre.messageTexts()) EXPECT_EQ(m.find("lästes inte"), std::string::npos) << m;
    EXPECT_EQ(aldre.form->spannval, -1);
    EXPECT_EQ(aldre.form->pl2grp, -1);
    rundresa(*aldre.form, "older save");
}

// A prestressed file without a concrete section: the confirmation that
// reads it refuses the grades it has not got, and the opened model stayed
// with direct loads; once saved with the panel's default grades it opened
// with load-grid loads, as a prestressed beam works. The reader puts it in
// grid mode at once.
TEST(Spannfil, APrestressedBeamOpensWithGridLoadsWhateverTheConfirmationSays) {
    TestHost h;
    Form1& f = *h.form;
    oppna(h, "file-prestressed-without-concrete-section.vtb");
    ASSERT_EQ(f.spannval, -1);
    EXPECT_EQ(f.pkmod, -1);
    rundresa(f, "without a concrete section");
}

// Switching the prestressing off (post-tensioned, tensioning stage, off)
// takes the tendon's moments out of the table; the model then saved with a
// group counter above the other, which no file can hold: the save failed
// with "Kunde inte spara" and every undo copy after it was lost.
TEST(Spannfil, AModelWhosePrestressingWasSwitchedOffSavesAndReadsBack) {
    TestHost h;
    Form1& f = *h.form;
    oppna(h, "file-prestressed-tendon-not-computable.vtb");
    ASSERT_EQ(f.pl2grp, -9);
    f.btgmater_Click();
    h.click(f.Check2);
    ASSERT_EQ(f.uppspskede, -1);
    h.click(f.Check2);
    ASSERT_EQ(f.spannval, 0);
    EXPECT_EQ(f.pl2grp, -1);
    EXPECT_EQ(f.pm1grp, -1);
    rundresa(f, "prestressing off");
}

// A slab's cross-bar spacing ("c/c tvärtråd", 200 mm), confirmed in the
// panel, is kept by the panel as a number that the file did not give back:
// a fresh window showed the box empty and took no spacing for the crack
// widths. It now opens as saved.
TEST(Spannfil, ASlabKeepsItsCrossBarSpacing) {
    TestHost h;
    Form1& f = *h.form;
    betongbalk(h, {6}, 1000, 200);
    f.btgmater_Click();
    f.Combo28.setText("200");
    f.Command2_Click();
    ASSERT_EQ(f.plattcc, 200);
    const Rader sparad = f.projektrader();
    TestHost andra;
    ASSERT_TRUE(lasRader(andra, sparad));
    EXPECT_EQ(andra.form->plattcc, 200);
    EXPECT_EQ(andra.form->Combo28.text(), "200");
    EXPECT_EQ(andra.form->projektrader(), sparad);
    andra.form->btgmater_Click();  // the panel opened again
    EXPECT_EQ(rt::Val(andra.form->Combo28.text()), 200);
}

}  // namespace
