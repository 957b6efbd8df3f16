// A beam read back is the beam that was saved: a project saved, opened in a
// fresh window and saved again gives the same file, and the same results
// after F5, whichever way the beam was made and whichever language opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/projekt.h"
#include "support/stalbalk.h"

namespace {

const std::string kProjMapp = "c:\\proj";

// The window's beam saved as the user saves it ("Spara som"), then opened
// in the open panel of a fresh window on the same drive.
std::unique_ptr<TestHost> sparadOchOppnad(TestHost& h, const std::string& namn) {
    sparasom(h, namn, kProjMapp);
    auto o = oppnadIFarsktFonster(h, namn, kProjMapp);
    o->forget();
    return o;
}

// A started window in Swedish or English on a drive of its own.
std::unique_ptr<TestHost> fonster(bool engelsk) {
    auto h = std::make_unique<TestHost>(false);
    h->writeFile("c:\\dudidor\\veltrum\\lang.txt", {engelsk ? "e" : "s"});
    h->start();
    runHintsSeen(*h->form);
    return h;
}

// The window's beam saved, then opened in a fresh window of the language
// given, on a drive of its own.
std::unique_ptr<TestHost> oppnadI(TestHost& h, bool engelsk) {
    sparasom(h, "sprak", kProjMapp);
    auto o = fonster(engelsk);
    std::filesystem::create_directories(o->host(kProjMapp));
    o->writeFile(kProjMapp + "\\sprak.vtb", h.readFile(kProjMapp + "\\sprak.vtb"));
    Form1& f = *o->form;
    f.Dir1.setPath(kProjMapp);
    o->choose(f.öppna);
    valjfil(f, "sprak.vtb");
    f.File1.userDblClick();
    o->forget();
    return o;
}

// The rows the result screen shows after F5, with the messages of the run.
Rader resultRows(TestHost& h) {
    h.forget();
    h.runCalculation();
    Rader r = h.messageTexts();
    for (const std::string& s : h.windowRows())
        if (!s.empty()) r.push_back(s);
    return r;
}

// The texts of the value row that begins with the label ("Mf", "arm").
Rader rowTexts(const Rader& rows, const std::string& label) {
    for (const std::string& r : rows) {
        if (r.rfind(label + " ", 0) != 0) continue;
        std::istringstream in(r.substr(label.size()));
        Rader v;
        for (std::string x; in >> x;) v.push_back(x);
        return v;
    }
    return {};
}

std::vector<double> rowValues(const Rader& rows, const std::string& label) {
    std::vector<double> v;
    for (const std::string& t : rowTexts(rows, label)) v.push_back(std::stod(t));
    return v;
}

}  // namespace

// A T-beam whose bottom cover the user lowered to 30 mm in the panel (the
// panel opened with 35 mm, the least cover of a 16 mm bar beside the
// stirrups: 5 Int((1.5 x 16 + 10) / 5 + 0.9) = 35) is opened with 30 mm and
// designed alike: the same bars and stirrups as in the window that saved it.
TEST(ReadBack, TheConcreteCoverTypedIsTheCoverRead) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6 6");
    h.answer({"500 100 1000 200"});
    h.choose(f.ttbalk);
    ASSERT_EQ(f.Combo9.text(), " 35");
    h.typeText(f.Combo9, "30");
    h.click(f.Command2);
    h.answer({"25"});
    h.pressShortcut("Ctrl+T");
    const Rader fil = filenNu(h);
    const Rader typed = resultRows(h);
    auto o = sparadOchOppnad(h, "tbalk");
    EXPECT_EQ(o->form->Combo9.text(), "30");
    EXPECT_EQ(filenNu(*o), fil);
    const Rader read = resultRows(*o);
    EXPECT_EQ(read, typed);
    // The support's bars and the stirrups of 30 mm cover.
    EXPECT_EQ(rowTexts(read, "arm"), (Rader{"2.3φ16", "4.3φ16", "2.3φ16"}));
    EXPECT_EQ(rowTexts(read, "bygl"), (Rader{"c230-.6", "c230-.6"}));
}

// A T-beam given after a slab keeps the panel the slab confirmed (the panel
// does not open again): its hidden fourth row and its empty spacing box are
// read as saved, not as a beam's panel opens them ("20", "300").
TEST(ReadBack, ATBeamAfterASlabKeepsThePanelSaved) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6");
    h.answer({"200"});
    h.choose(f.btgplatta);
    h.click(f.Command2);
    h.answer({"500 100 1000 200"});
    h.choose(f.ttbalk);
    ASSERT_FALSE(f.Frame2.visible());
    const Rader fil = filenNu(h);
    auto o = sparadOchOppnad(h, "tefterplatta");
    EXPECT_EQ(filenNu(*o), fil);
}

// The timber panel confirmed over a concrete T-beam: the section stays the
// T-beam's, so the beam stays a concrete beam and keeps its panel's values,
// in the window and in its file (which lost them, and opened without bars).
TEST(ReadBack, TheTimberPanelOverAConcreteSectionKeepsTheConcrete) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("5 5");
    h.answer({"500 100 1000 200"});
    h.choose(f.ttbalk);
    h.click(f.Command2);
    h.choose(f.träkval);
    h.click(f.Command10);
    const Rader fil = filenNu(h);
    EXPECT_NE(std::find(fil.begin(), fil.end(), "arm"), fil.end());
    const Rader typed = resultRows(h);
    auto o = sparadOchOppnad(h, "tbalktra");
    EXPECT_EQ(filenNu(*o), fil);
    const Rader read = resultRows(*o);
    EXPECT_EQ(read, typed);
    // The self weight alone, (1.0 x 0.1 + 0.2 x 0.4) x 24 = 4.32 kN/m on two
    // spans of 5 m: Ms = -4.32 x 5^2 / 8 = -13.5, R = 3/8 and 10/8 of 21.6.
    EXPECT_EQ(rowTexts(read, "Ms"), (Rader{"-13.5"}));
    EXPECT_EQ(rowTexts(read, "R"), (Rader{"8.1", "27", "8.1"}));
}

namespace {

// Spans of 6 m, a slab of 250 mm with prestressing ticked and 500 in the
// strand row, its panel still open.
void spannplattansPanel(TestHost& h, const std::string& spann = "6") {
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine(spann);
    h.answer({"250"});
    h.choose(f.btgplatta);
    h.click(f.Check2);
    h.typeText(f.Combo12, "500");
}

}  // namespace

// A prestressed slab with 16 mm bottom bars under the 25 mm cover the user
// typed (the panel proposed 5 Int((16 + 10) / 5 + 0.9) = 30): the
// confirmation that reads its prestressing keeps the file's cover.
TEST(ReadBack, APrestressedSlabKeepsItsCover) {
    TestHost h;
    Form1& f = *h.form;
    spannplattansPanel(h);
    h.typeText(f.Combo6, "16");
    ASSERT_EQ(f.Combo9.text(), " 30");
    h.typeText(f.Combo9, "25");
    h.click(f.Command2);
    const Rader fil = filenNu(h);
    auto o = sparadOchOppnad(h, "spanntack");
    EXPECT_EQ(o->form->Combo9.text(), "25");
    EXPECT_EQ(filenNu(*o), fil);
}

// A prestressed slab whose travelling group the user made travel is saved
// and opened in that mode: the opening put the loads on the grids (a
// prestressed beam's own way), and the file saved again gained "grid".
TEST(ReadBack, APrestressedSlabWithATravellingGroupKeepsItsMode) {
    TestHost h;
    Form1& f = *h.form;
    spannplattansPanel(h);
    h.click(f.Command2);
    ASSERT_EQ(f.pkmod, -1);
    akgrupp(h, 1, {.hoger = "4", .steg = ".5"}, "100 0");
    ASSERT_EQ(f.akande, -1);
    const Rader fil = filenNu(h);
    auto o = sparadOchOppnad(h, "spannak");
    EXPECT_EQ(o->form->akande, -1);
    EXPECT_EQ(o->form->pkmod, 0);
    EXPECT_EQ(filenNu(*o), fil);
}

// A prestressed slab of one span with a spring at support 0 (a hidden end
// span in the model): the spring moves no force of a simply supported span,
// so F5 gives the moments of the slab without it, and the reactions of the
// self weight, which the tendon's loads leave alone (they balance):
// 1.15 x 24 kN/m3 x 0.25 m x 6 m / 2 = 20.7 kN at each end.
TEST(ReadBack, APrestressedSlabOnASpringIsCalculated) {
    TestHost utan, h;
    for (TestHost* w : {&utan, &h}) {
        spannplattansPanel(*w);
        w->click(w->form->Command2);
    }
    h.answer({"0 2"});
    h.choose(h.form->sprin);
    ASSERT_EQ(h.form->vkons, -1);
    const Rader rows = resultRows(h);
    EXPECT_FALSE(holdsText(h.messageTexts(), h.form->medd(145)));
    const std::vector<double> r = rowValues(rows, "R");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0], 20.7, 0.05);
    EXPECT_NEAR(r[1], 20.7, 0.05);
    EXPECT_EQ(rowValues(rows, "M"), rowValues(resultRows(utan), "M"));
}

// Two prestressed spans with a spring at support 0: F5 gives results, and
// after a command and its undo, or saved and opened, the same rows.
TEST(ReadBack, APrestressedSlabOnASpringReadsBackAlike) {
    TestHost h;
    Form1& f = *h.form;
    spannplattansPanel(h, "6 6");
    h.click(f.Command2);
    h.answer({"0 2"});
    h.choose(f.sprin);
    const Rader rows = resultRows(h);
    EXPECT_FALSE(holdsText(rows, f.medd(145)));
    ASSERT_EQ(rowValues(rows, "R").size(), 3u);
    h.answer({"1 2"});
    h.choose(f.sprin);
    h.choose(f.ångra);
    EXPECT_EQ(resultRows(h), rows);
    auto o = sparadOchOppnad(h, "spannfjader");
    EXPECT_EQ(resultRows(*o), rows);
}

// A prestressed slab keeps the anchorage side chosen, and a file without
// tendon coordinates reads without them: saved again it is the same file.
class ReadBackSide : public ::testing::TestWithParam<int> {};

TEST_P(ReadBackSide, ThePrestressingSideStays) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6 6");
    h.answer({"250"});
    h.choose(f.btgplatta);
    h.click(f.Check2);
    h.typeText(f.Combo35, f.medd(GetParam()));
    h.click(f.Command2);
    const Rader fil = filenNu(h);
    ASSERT_NE(std::find(fil.begin(), fil.end(), "c35"), fil.end());
    auto o = sparadOchOppnad(h, "spann");
    EXPECT_EQ(o->form->Combo35.text(), f.medd(GetParam()));
    const Rader igen = filenNu(*o);
    EXPECT_EQ(std::find(igen.begin(), igen.end(), "li"), igen.end());
    EXPECT_EQ(igen, fil);
}

// " Aktiv växlande" and " Aktiv höger".
INSTANTIATE_TEST_SUITE_P(Sides, ReadBackSide, ::testing::Values(181, 178));

// Two spans with a settlement at support 0 (which adds a hidden end span:
// three spans in the model, two of the user's) and a normal force of 50 kN:
// the file's normal force is read, and saved again.
TEST(ReadBack, ANormalForceBesideAHiddenEndSpanIsRead) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6 6");
    h.answer({"0 3"});
    h.choose(f.stdfrsk);
    ASSERT_EQ(f.vkons, -1);
    h.answer({"0 50"});
    h.choose(f.normalkr);
    const Rader fil = filenNu(h);
    ASSERT_EQ(efterTagg(fil, "nrm", 2), (Rader{"50", "0"}));
    auto o = sparadOchOppnad(h, "normal");
    EXPECT_EQ(o->form->nkaktiv, -1);
    EXPECT_EQ(o->form->normkr1, 50);
    EXPECT_EQ(filenNu(*o), fil);
}

// One span of 6 m of HEA 200 under 10 kN/m (with its self weight q = 10.42)
// on a frame leg of 4 m at support 1 that settles 10 mm: the settlement makes
// support 1 interior behind a hidden end span, and the leg still restrains
// the beam. The leg, pinned at its foot, has k = 3 EI / 4 = 5824 kNm/rad (its
// flexibility 1.717e-4); the span 3 EI / L = 3876.6. The load gives the
// restraint qL^2/8 k / (k + 3EI/L) = 46.89 x 0.6004 = 28.15, the chord
// rotation 10 / 6000 takes 1/600 x (3876.6 k / (3876.6 + k)) = 3.88 off it:
// 24.27; R = 31.26 - 24.27 / 6 = 27.22 and 35.30, Mf = 27.22^2 / 2q = 35.55.
// A second F5 and the window that opens its file give the same rows, and the
// leg's moment stands in the restraint row only (no half of it as a support
// moment).
TEST(ReadBack, AFrameLegBehindAHiddenEndSpanRestrainsTheBeam) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6");
    stalbalk::profil(h, f.hea, "200");
    h.answer({"1 4"});
    h.choose(f.ben);
    h.answer({"10"});
    h.pressShortcut("Ctrl+T");
    h.answer({"1 10"});
    h.choose(f.stdfrsk);
    ASSERT_EQ(f.hkons, -1);
    const Rader typed = resultRows(h);
    EXPECT_EQ(rowTexts(typed, "insp"), (Rader{"24.3"}));
    EXPECT_EQ(rowTexts(typed, "Mf"), (Rader{"35.5"}));
    EXPECT_EQ(rowTexts(typed, "R"), (Rader{"27.2", "35.3"}));
    EXPECT_EQ(rowTexts(typed, "Ms"), Rader{});
    EXPECT_EQ(resultRows(h), typed);
    auto o = sparadOchOppnad(h, "benfack");
    EXPECT_EQ(resultRows(*o), typed);
}

// A run that refuses a beam resets it after its message; undo gives back the
// beam as it was typed, not as the run had settled its options by then (a
// timber beam of three spans with a settlement at support 0 lost its
// settlement, and its hidden end span, through the copy).
TEST(ReadBack, UndoAfterARefusedRunGivesTheBeamTyped) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6 6 6");
    h.answer({"0 10"});
    h.choose(f.stdfrsk);
    h.choose(f.träkval);
    h.typeText(f.Combo21, "1");
    h.typeText(f.Combo22, "K24");
    h.typeText(f.Combo24, f.medd(189));
    h.answer({"115", "315"});
    h.click(f.Command10);
    const Rader fil = filenNu(h);
    h.runCalculation();
    ASSERT_EQ(f.nollstalld, -1);
    h.choose(f.ångra);
    EXPECT_EQ(filenNu(h), fil);
}

// A normal force of 50 kN at the end of an HEB 300 is drawn with its value
// as soon as it is typed, and so in the window that opens its file: the
// arrow no longer waits for a run to have met the force.
TEST(ReadBack, ANormalForceIsDrawnBeforeAnyRun) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("5");
    stalbalk::profil(h, f.heb, "300");
    h.answer({"50"});
    h.choose(f.normalkr);
    const std::vector<std::string> rader = h.windowRows();
    EXPECT_NE(std::find(rader.begin(), rader.end(), " 50 "), rader.end());
    auto o = sparadOchOppnad(h, "normalbild");
    EXPECT_EQ(o->windowRows(), rader);
}

// A column of IPE 240 in S355 over "5 5" with a normal force of 50 kN is
// given a left cantilever: the member check begins at the cantilever's tip,
// not on the stretch beyond it, which carries no section (the window that
// opened the file read 0 % there, the window that typed it the section of
// the beam before the cantilever, 8 %).
TEST(ReadBack, AColumnWithALeftCantileverIsCheckedOnItsSection) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("5 5");
    stalbalk::ipeS355(h, "240");
    h.answer({"50"});
    h.choose(f.normalkr);
    h.choose(f.konsv);
    ASSERT_NE(f.vkonsl, 0);
    const Rader typed = resultRows(h);
    const auto utnyttjad = std::find_if(typed.begin(), typed.end(),
                                        [](const std::string& r) { return r.find("Utnyttjad") != std::string::npos; });
    ASSERT_NE(utnyttjad, typed.end());
    EXPECT_EQ(utnyttjad->find("Utnyttjad  0%"), std::string::npos) << *utnyttjad;
    auto o = sparadOchOppnad(h, "pelarkonsol");
    EXPECT_EQ(resultRows(*o), typed);
}

// A hinge at 2.5 m in the first of two 6 m spans of an HEA 240 under 10 kN/m
// is a hinge, typed or read. Statics (a Gerber beam), q = 10 + 76.8 cm2 x
// 78.5 kN/m3 = 10.60288 kN/m: the part 0 - 2.5 m hangs on the hinge with
// P = 1.25 q; Ms = -(P 3.5 + q 3.5^2 / 2) = -10.5 q; the right span's end
// reaction R = 3 q - 10.5 q / 6 = 1.25 q; Mf = R^2 / (2 q) = 0.78125 q =
// 8.284; T left of the middle support = P + 3.5 q = 4.75 q = 50.36.
TEST(ReadBack, AHingeIsOneHingeTypedOrRead) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6 6");
    h.answer({"240"});
    h.pressShortcut("Ctrl+E");
    h.answer({"10"});
    h.pressShortcut("Ctrl+T");
    h.answer({"2.5"});
    h.choose(f.leds);
    const double q = 10 + 76.8e-4 * 78.5;
    auto o = sparadOchOppnad(h, "led");
    for (TestHost* w : {&h, o.get()}) {
        SCOPED_TRACE(w == &h ? "typed" : "read");
        const Rader rows = resultRows(*w);
        const std::vector<double> mf = rowValues(rows, "Mf"), t = rowValues(rows, "T");
        ASSERT_EQ(mf.size(), 2u);
        ASSERT_EQ(t.size(), 4u);
        EXPECT_NEAR(mf[1], 0.78125 * q, 0.01);
        EXPECT_NEAR(t[1], 4.75 * q, 0.05);
        EXPECT_NEAR(t[2], 4.75 * q, 0.05);
    }
}

// A timber beam of 8 m, LK20 in safety class 2 with
// manufacturing control, 90 x 450, on the load grids with a permanent row of
// 3 kN/m bound and 2 kN/m free. Saved in one language and opened in the
// other it is designed as typed in that language: with the material factor
// of a controlled manufacture (1.15, not 1.25).
class ReadBackLanguage : public ::testing::TestWithParam<bool> {};

void lk20Grid(TestHost& h, const std::string& spann = "8") {
    Form1& f = *h.form;
    h.typeLine(spann);
    h.choose(f.träkval);
    h.typeText(f.Combo21, "2");
    h.typeText(f.Combo22, "LK20");
    h.typeText(f.Combo24, f.medd(190));
    h.answer({"90", "450"});
    h.click(f.Command10);
    h.choose(f.gridlast);
    h.typeRow(f.Grid1, 1, {"p", "3", "2"});
}

TEST_P(ReadBackLanguage, ATimberBeamReadsTheSameInEitherLanguage) {
    const bool engelsk = GetParam();
    auto h = fonster(engelsk);
    lk20Grid(*h);
    auto o = oppnadI(*h, !engelsk);
    auto typed = fonster(!engelsk);
    lk20Grid(*typed);
    EXPECT_EQ(o->form->Combo24.text(), typed->form->Combo24.text());
    EXPECT_EQ(o->form->Combo29.text(), typed->form->Combo29.text());
    EXPECT_EQ(resultRows(*o), resultRows(*typed));
}

INSTANTIATE_TEST_SUITE_P(SavedInEnglishOrSwedish, ReadBackLanguage, ::testing::Bool());

// The same timber beam on spans of 6 m, the first a left cantilever: the stretch before
// the cantilever's tip has no section, which is no round section; typed or
// opened the beam shows its lateral-torsional buckling line.
TEST(ReadBack, ATimberCantileverKeepsItsBucklingLine) {
    TestHost h;
    runHintsSeen(*h.form);
    lk20Grid(h, "6 6 6");
    h.answer({"2"});
    h.choose(h.form->konsv);
    ASSERT_NE(h.form->vkonsl, 0);
    auto o = sparadOchOppnad(h, "trakonsol");
    const Rader typed = resultRows(h);
    EXPECT_TRUE(std::any_of(typed.begin(), typed.end(),
                            [](const std::string& r) { return r.find("ippning") != std::string::npos; }));
    EXPECT_EQ(resultRows(*o), typed);
}

// A prestressed slab saved in English, " Active varying", is read in
// Swedish as " Aktiv växlande", the side the tendon is laid out for.
TEST(ReadBack, ThePrestressingSideReadsInTheOtherLanguage) {
    auto h = fonster(true);
    Form1& f = *h->form;
    h->typeLine("6 6");
    h->answer({"250"});
    h->choose(f.btgplatta);
    h->click(f.Check2);
    h->typeText(f.Combo35, f.medd(181));
    h->click(f.Command2);
    ASSERT_EQ(f.Combo35.text(), " Active varying");
    auto o = oppnadI(*h, false);
    EXPECT_EQ(o->form->Combo35.text(), " Aktiv växlande");
}

// What F5 shows after undo, or in a window that opened the beam, is what it
// showed for the beam the file holds. An aluminium tube keeps its
// lateral-torsional buckling line and shows no stresses it did not show; a
// tube no longer aluminium shows its resistances; own partial coefficients
// undone take "EN 1990" off the screen; a left cantilever with a
// point-moment row shows its moment row alike.
struct Skarmfall {
    const char* namn;
    std::function<void(TestHost&)> balk, andring;
};

void PrintTo(const Skarmfall& c, std::ostream* os) { *os << c.namn; }

class ReadBackScreen : public ::testing::TestWithParam<Skarmfall> {};

// An aluminium tube of 6 m under 10 kN/m, or the tube with aluminium
// switched off again.
void aluminiumror(TestHost& h, bool av) {
    h.typeLine("6");
    h.answer({""});
    h.choose(h.form->alum);
    h.answer({"200 100 8"});
    h.choose(h.form->tubes);
    if (av) h.choose(h.form->alum);
    h.answer({"10"});
    h.pressShortcut("Ctrl+T");
}

void linjelast(TestHost& h) {
    h.answer({"5"});
    h.pressShortcut("Ctrl+T");
}

TEST_P(ReadBackScreen, UndoShowsTheRowsOfTheBeamBefore) {
    TestHost h;
    runHintsSeen(*h.form);
    GetParam().balk(h);
    const Rader fore = resultRows(h);
    const Rader fil = filenNu(h);
    GetParam().andring(h);
    h.choose(h.form->ångra);
    EXPECT_EQ(filenNu(h), fil);
    EXPECT_EQ(resultRows(h), fore);
    auto o = sparadOchOppnad(h, "skarm");
    EXPECT_EQ(resultRows(*o), fore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBackScreen,
    ::testing::Values(
        Skarmfall{"aluminium", [](TestHost& h) { aluminiumror(h, false); }, linjelast},
        // Aluminium switched off again: the tube is steel, checked as in a
        // fresh window (with its resistances).
        Skarmfall{"aluminium switched off", [](TestHost& h) { aluminiumror(h, true); }, linjelast},
        // The run of the grids gives the code's own coefficients.
        Skarmfall{"own partial coefficients",
                  [](TestHost& h) {
                      h.typeLine("6");
                      h.choose(h.form->gridlast);
                      h.typeRow(h.form->Grid1, 1, {"p", "3", "2"});
                      h.runCalculation();
                  },
                  [](TestHost& h) {
                      h.answer({"1.5 1 1 .85 1.15", "EN 1990"});
                      h.choose(h.form->partial);
                  }},
        Skarmfall{"cantilever and moment row",
                  [](TestHost& h) {
                      h.typeLine("2 6");
                      h.choose(h.form->konsv);
                      h.choose(h.form->gridlastm);
                      h.typeRow(h.form->Grid5, 1, {"p", "5", "", "1", "1", "", "4"});
                  },
                  [](TestHost& h) {
                      h.answer({"3"});
                      h.choose(h.form->leds);
                  }},
        // A concrete beam's side view, undone: the beam without a section
        // draws its normal force as a fresh window does, without the side
        // view's height scale.
        Skarmfall{"normal force after a side view",
                  [](TestHost& h) {
                      h.typeLine("5 5");
                      h.answer({"t 20 1 4"});
                      h.pressShortcut("Ctrl+T");
                      h.answer({"0 50"});
                      h.choose(h.form->normalkr);
                  },
                  [](TestHost& h) {
                      h.answer({"300", "500"});
                      h.choose(h.form->btgE);
                  }}),
    [](const ::testing::TestParamInfo<Skarmfall>& i) {
        std::string n = i.param.namn;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });
