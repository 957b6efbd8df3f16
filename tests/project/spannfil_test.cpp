// A prestressed project in the file: the tendon's equivalent point moments
// are computed from the tendon by every confirmation and run, so the file
// keeps none of them, and a model saves, opens and saves to the same lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "support/betong.h"
#include "support/gridrad.h"
#include "support/projekt.h"

namespace {

namespace fs = std::filesystem;

const fs::path kHostileProjects = fs::path(VELTRUM_FIXTURES) / "hostile-projects";

// The header line of the point moments: after the spans, the texts and the
// point loads, the line-load table (its count, then four lines a record)
// and the hinges (none).
size_t punktmomentrad(const Rader& rader) {
    const auto trap = std::find_if(rader.begin(), rader.end(),
                                   [](const std::string& r) { return r.size() > 5 && r.substr(r.size() - 5) == " trap"; });
    const auto linjer = static_cast<size_t>(rt::Val(*trap));
    return static_cast<size_t>(trap - rader.begin()) + 4 * linjer + 2;
}

// Opens a fixture as a user does: put in the program folder, its name typed
// on the input line after a beam of 4 + 6 m.
void oppnaFixtur(TestHost& h, const char* fixtur) {
    h.typeLine("4 6");
    fs::copy_file(kHostileProjects / fixtur, h.host("c:\\dudidor\\veltrum\\spann.vtb"));
    h.forget();
    h.typeLine("spann");
}

// The default tendon laid out in the concrete panel ("Linkoordinater").
void standardkabel(TestHost& h) {
    h.form->btgmater_Click();
    h.click(h.form->Command8);
}

// Saves the model, opens the save in a fresh window and expects the same
// lines from its save; the tendon's moments are never among them.
void rundresa(Form1& f, const std::string& vad) {
    const Rader forsta = f.projektrader();
    const size_t kPunktmoment = punktmomentrad(forsta);
    ASSERT_GT(forsta.size(), kPunktmoment + 1) << vad;
    EXPECT_EQ(forsta[kPunktmoment - 1], " 0") << vad;  // no hinges
    EXPECT_EQ(forsta[kPunktmoment], " 0") << vad;
    EXPECT_EQ(forsta[kPunktmoment + 1], " 2") << vad;  // the reserved line follows at once
    TestHost andra;
    ASSERT_TRUE(lasRader(andra, forsta)) << vad;
    EXPECT_EQ(andra.form->projektrader(), forsta) << vad;
}

// Two spans of 4 m, prestressed, no strands given, so the confirmation that
// reads the file refuses and the tendon keeps no force; opened, it has no
// tendon coordinates (the file gives none), and "Linkoordinater" lays out the
// default tendon, whose 4 stations per span put 8 moments (of 0 kNm) into
// rows -1 .. -8. Its save
// wrote them as a travelling group (" 8000000" and 8 rows) that the next
// open dropped, so a second save lost them. Such an older save still reads,
// without the stored rows.
TEST(Spannfil, TheTendonMomentsAreNotStoredAndTheRoundTripHolds) {
    TestHost h;
    Form1& f = *h.form;
    oppnaFixtur(h, "file-prestressed-tendon-not-computable.vtb");
    ASSERT_EQ(f.spannval, -1);
    ASSERT_EQ(f.linvald, 0);
    standardkabel(h);
    ASSERT_EQ(f.lastfallet.pl2grp, -9);
    EXPECT_DOUBLE_EQ(f.lastfallet.pmoml(-1, 1), 0.4);
    EXPECT_DOUBLE_EQ(f.lastfallet.pmoml(-8, 1), 9.4);
    rundresa(f, "computed on open");

    TestHost aldre;
    oppnaFixtur(aldre, "file-saved-by-program-tendon-moments.vtb");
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
    oppnaFixtur(h, "file-prestressed-without-concrete-section.vtb");
    ASSERT_EQ(f.spannval, -1);
    EXPECT_EQ(f.pkmod, -1);
    rundresa(f, "without a concrete section");
}

// Opening it after a concrete beam of 300 x 500 (16 mm bars, 35 mm covers,
// demoulding at 100 %) gives what a fresh window gives: the file has no
// concrete section, and the prestressed section took the beam's bars,
// covers and demoulding strength. It starts from a slab's: 10 mm top and
// 8 mm bottom bars, covers 5 floor((10 + 10) / 5 + 0.9) = 20 mm, 70 %.
TEST(Spannfil, APrestressedProjectWithoutConcreteSectionOpensAsInAFreshWindow) {
    TestHost frisk;
    oppnaFixtur(frisk, "file-prestressed-without-concrete-section.vtb");
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6");
    h.answer({"20"});
    h.choose(f.trap);
    h.answer({"300", "500"});
    h.choose(f.btgE);
    if (f.Frame2.visible()) h.click(f.Command2);
    ASSERT_EQ(f.Combo5.text(), "16");
    oppnaFixtur(h, "file-prestressed-without-concrete-section.vtb");
    ASSERT_EQ(f.spannval, -1);
    EXPECT_EQ(f.Combo5.text(), "10");
    EXPECT_EQ(f.Combo6.text(), "8");
    EXPECT_EQ(rt::Val(f.Combo8.text()), 20);
    EXPECT_EQ(rt::Val(f.Combo9.text()), 20);
    EXPECT_EQ(f.Combo32.text(), "70%");
    EXPECT_EQ(f.projektrader(), frisk.form->projektrader());
}

// Switching the prestressing off (post-tensioned, tensioning stage, off)
// takes the tendon's moments out of the table; the model then saved with a
// group counter above the other, which no file can hold: the save failed
// with "Kunde inte spara" and every undo copy after it was lost.
TEST(Spannfil, AModelWhosePrestressingWasSwitchedOffSavesAndReadsBack) {
    TestHost h;
    Form1& f = *h.form;
    oppnaFixtur(h, "file-prestressed-tendon-not-computable.vtb");
    standardkabel(h);
    ASSERT_EQ(f.lastfallet.pl2grp, -9);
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

namespace {

// A slab of 200 mm on 6 m under the load grids' permanent 10 kN/m and a
// group of 10 kN/m, its panel as it opens, calculated: the panel's fourth
// row and cross-bar spacing as the slab opened it, and the window rows.
struct Plattbild {
    std::vector<std::string> fjardeRaden;
    std::vector<std::string> rader;
};

Plattbild plattaMedGrid(TestHost& h) {
    Form1& f = *h.form;
    f.jalplinje = 3;
    h.typeLine("6");
    h.answer({"200"});
    h.choose(f.btgplatta);
    Plattbild b;
    for (ui::ComboBox* c : {&f.Combo10, &f.Combo11, &f.Combo12, &f.Combo13, &f.Combo28}) b.fjardeRaden.push_back(c->text());
    h.click(f.Command2);
    h.choose(f.gridlast);
    gridlinje(f, 1, "p", "10", "", "1", 6);
    gridlinje(f, 2, "1", ".5", "10", ".33", 6);
    h.runCalculation();
    b.rader = h.windowRows();
    return b;
}

}  // namespace

// A project of a concrete beam or of a prestressed slab, opened: its concrete
// section was read as a slab's before the section was known, so the beam's
// hidden fourth row and stirrup spacing (300 mm), or the tendon's row and
// greatest deflection (20), became the slab's base reinforcement and
// cross-bar spacing. The next slab after "&Ny" showed them in its panel and
// took the spacing as its crack spacing: crack widths of .77 mm after the
// beam and .05 mm after the prestressed slab where a fresh window gives
// .17 mm. The next slab is now as in a fresh window.
TEST(Spannfil, AnOpenedBeamOrPrestressedSlabGivesTheNextSlabNoValuesOfItsOwn) {
    const std::vector<std::pair<const char*, std::function<void(TestHost&)>>> projekt = {
        {"concrete beam",
         [](TestHost& h) {
             h.typeLine("6");
             h.answer({"20"});
             h.choose(h.form->trap);
             h.answer({"300", "500"});
             h.choose(h.form->btgE);
             h.click(h.form->Command2);
         }},
        {"prestressed slab",
         [](TestHost& h) {
             h.typeLine("8");
             h.answer({"250"});
             h.choose(h.form->btgplatta);
             h.click(h.form->Check2);
             h.form->Combo12.setText("500");
             h.form->Combo28.setText("20");
             h.click(h.form->Command2);
         }},
    };
    TestHost fresh;
    runHintsSeen(*fresh.form);
    const Plattbild forvantad = plattaMedGrid(fresh);
    ASSERT_EQ(forvantad.fjardeRaden, std::vector<std::string>(5, ""));
    for (const auto& [namn, bygg] : projekt) {
        SCOPED_TRACE(namn);
        TestHost h;
        runHintsSeen(*h.form);
        bygg(h);
        h.runCalculation();
        sparasom(h, "projektet", "c:\\dudidor\\veltrum\\");
        h.choose(h.form->ny);
        h.typeLine("projektet");
        h.choose(h.form->ny);
        const Plattbild b = plattaMedGrid(h);
        EXPECT_EQ(b.fjardeRaden, forvantad.fjardeRaden);
        EXPECT_EQ(b.rader, forvantad.rader);
    }
}
