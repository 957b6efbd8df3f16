// The reset sweep: every command of every menu, with a typical answer on a
// typical beam (an option both ways), then "&Ny" and a new beam, gives what
// a window in which the command never ran gives: the project file, the
// menus and panels, the load grids, the drawing, the results and the
// messages. And a project opened by its name after the command calculates
// as in a fresh window. What a command leaves on purpose (an option the
// user chose, a notice shown once a program run) is named beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/gridrad.h"
#include "support/projekt.h"
#include "support/skarmbild.h"

namespace {

using Atgard = std::function<void(TestHost&)>;

const std::vector<std::string>& referensfil();

struct Kommando {
    std::string namn;                   // the menu item
    std::vector<std::string> svar{};    // the answers to its prompts, in order
    Atgard fore{};                      // what makes the item reachable, if anything
    Atgard efter{};                     // what completes the command (a panel's OK ...)
    std::vector<std::string> kvar{};    // what the reset keeps on purpose: lines holding one of these
    int ganger = 1;                     // an option chosen twice is back where it was
};

// A failing case names its command.
void PrintTo(const Kommando& k, std::ostream* os) { *os << k.namn; }

void stal(TestHost& h) {
    h.choose(h.form->stålkval);
    h.click(h.form->Command9);
}

void betong(TestHost& h) {
    h.answer({"300", "500"});
    h.choose(h.form->btgE);
    h.click(h.form->Command2);
}

void betongKord(TestHost& h) {
    betong(h);
    h.runCalculation();
}

void tra(TestHost& h) { h.choose(h.form->träkval); }

void led(TestHost& h) {
    h.answer({"2.5"});
    h.choose(h.form->leds);
}

void punktlast(TestHost& h) {
    h.answer({"20 2"});
    h.choose(h.form->plast);
}

void ok(TestHost& h) { h.click(h.form->Command2); }

// The options the Parts keep over the reset, as the user chose them, and the
// notices shown once a program run.
const std::vector<std::string> kEgenvikt = {"egent0", "egeneg", " ege", "Inga egentyngder", "Negativ egentyngd"};
// The concrete panel keeps the user's values for the next concrete section:
// the grades and classes, the bar diameters, the covers, the shrinkage and
// the demoulding strength (the next section's panel shows them).
const std::vector<std::string> kBetongpanel = {"Combo1 ", "Combo2 ",  "Combo3 ", "Combo4 ",
                                               "Combo5 ", "Combo6 ",  "Combo7 ", "Combo8 ",
                                               "Combo9 ", "Combo30 ", "Combo32 "};
// A slab's panel keeps also its spacings, its base reinforcement and its
// look without stirrups: the next slab does not open it and is designed
// with them.
std::vector<std::string> plattpanelen() {
    std::vector<std::string> kvar = kBetongpanel;
    for (const char* c : {"Combo13 ", "Combo16 ", "Combo25 ", "Combo28 ", "Combo26 ", "Combo27 "})
        kvar.push_back(c);
    return kvar;
}

std::vector<Kommando> kommandon() {
    return {
        // "&Arkiv"
        {"ångra", {}},
        {"öppna", {}},
        // A project of load-grid loads opened from the panel.
        {"öppna",
         {},
         [](TestHost& h) {
             h.writeFile("c:\\dudidor\\veltrum\\grid.vtb", referensfil());
             h.form->Dir1.setPath("c:\\dudidor\\veltrum\\");
         },
         [](TestHost& h) {
             valjfil(*h.form, "grid.vtb");
             h.form->File1.userDblClick();
         },
         {"reset file"}},
        {"spar", {}},
        {"sparsom", {}},
        {"preint", {}, {}, [](TestHost& h) { h.click(h.form->Command4); }},
        // The options of the result screen outlive the beam as the user
        // chose them (the y/L limit is even kept in the settings file);
        // the menu item or the data text says that they are on.
        {"visayl", {"800 p"}, {}, {}, {"visayl", "file  3.8"}},
        {"rbruk", {}, {}, {}, {"rbruk", "drawn R", "drawn T", "drawn br"}},
        {"datamoment", {"2"}},
        {"datatvärk", {"2"}},
        {"datanedb", {"2"}},
        {"datevinkelä", {"2"}},
        {"datastyv", {"2"}},
        {"dataskj", {"2"}},
        {"förk", {}, {}, {}, {"förk", "Förkortning", "drawn  q="}},
        {"auto", {}, {}, {}, {"auto"}},
        {"runn", {}},
        // Limit-load theory, and with it "Plotta M-lång" out of reach.
        {"flytl", {}, {}, {}, {"flytl", "fl", "plmlång"}},
        {"skjuv", {}, {}, {}, {"skjuv", "skj"}},
        {"tot", {}},
        {"modul", {"3 A"}},
        // "&Belastningar"
        {"trap", {"5"}},
        {"plast", {"20 2"}},
        {"plastflytt", {"3"}, punktlast},
        {"pmom", {"10 2"}},
        {"gridlast",
         {},
         {},
         [](TestHost& h) {
             gridlinje(*h.form, 1, "p", "10", "", "1", 10);
             gridlinje(*h.form, 2, "1", ".5", "10", ".33", 10);
         }},
        // A run of the grid loads sets the default partial coefficients and
        // offers the service moment plot.
        {"gridlast",
         {},
         {},
         [](TestHost& h) {
             gridlinje(*h.form, 1, "p", "10", "", "1", 10);
             gridlinje(*h.form, 2, "1", ".5", "10", ".33", 10);
             h.runCalculation();
         }},
        {"gridlastpu", {}, {}, [](TestHost& h) { gridpunkt(*h.form, 1, "p", "20", "", "1", "2"); }},
        {"gridlastm", {}, {}, [](TestHost& h) { h.typeCell(h.form->Grid5, 1, 1, "p"); }},
        // The reset keeps the moving-load option of the grids.
        {"gridrörlig", {}, {}, {}, {"gridrörlig", "file ofa", "file grr"}},
        {"nedrör", {}, {}, {}, {"nedrör"}},
        // The user's partial coefficients outlive the beam, in the project
        // file, and the screen names their norm in red.
        {"partial",
         {"1.5 1 1 .85 1.15", "EN 1990"},
         {},
         {},
         {"reset file", "beam file", "EN 1990", "drawn  q="}},
        {"normalkr", {"100"}},
        // A run with a normal force hides the bracing at point loads.
        {"normalkr", {"100"}, {}, [](TestHost& h) { h.runCalculation(); }},
        {"euler", {}},
        {"krok", {".001"}},
        {"stdfrsk", {"1 10"}},
        {"avall", {}},
        {"avtrap", {}},
        {"avp", {}, punktlast},
        {"åklast", {}, {}, [](TestHost& h) { akgrupp(h, 1, Akpanel{}, "10 2"); }},
        {"egent0", {}, {}, {}, kEgenvikt},
        {"egeneg", {}, {}, {}, kEgenvikt},
        {"infmom", {"3"}},
        {"inftvär", {"3"}},
        {"influpp", {"1"}},
        {"egesväng", {}},
        {"armdirekt",
         {},
         [](TestHost& h) {
             stal(h);
             h.answer({"300"});
             h.choose(h.form->ipe);
         }},
        // "&Material"
        {"btgmater", {}, betong, ok, kBetongpanel},
        {"btgplatta", {"200"}, {}, ok, plattpanelen()},
        // A prestressed slab: its tendon's equivalent loads and anchor
        // moments belong to the slab alone.
        {"btgplatta",
         {"250"},
         {},
         [](TestHost& h) {
             h.click(h.form->Check2);
             h.form->Combo12.setText("500");
             ok(h);
         },
         plattpanelen()},
        {"btgE", {"300", "500"}, {}, ok, kBetongpanel},
        {"ttbalk", {"500 100 1000 200"}, {}, ok, kBetongpanel},
        {"tbalk", {"1"}},
        {"btgbreddvar", {"300 500", "400 800", "1 4"}, {}, ok, kBetongpanel},
        {"btgpel", {"300", "300"}, {}, ok, kBetongpanel},
        {"armök", {}, betong, {}, kBetongpanel},
        {"armer", {}, betongKord, {}, kBetongpanel},
        {"sprickor", {}, betongKord, {}, kBetongpanel},
        {"stålkval", {}, {}, [](TestHost& h) { h.click(h.form->Command9); }},
        {"alum", {""}},
        {"egepro", {"300 20 10", "500"}, stal},
        {"hatt", {"200 10 400 15 8", "500", "65 20"}},
        {"ipe", {"300"}, stal},
        {"usp", {"200"}, stal},
        {"unp", {"80"}, stal},
        {"hea", {"200"}, stal},
        {"heb", {"300"}, stal},
        {"hem", {"340"}, stal},
        {"tubes", {"200 100 8"}, stal},
        {"kkrproil", {"100 100 5"}, stal},
        {"Lstål", {"100 80 8"}, stal},
        {"trpp", {}},
        {"träkval", {}},
        {"traä", {"200", "500"}, tra},
        {"emodul", {"5000"}},
        {"styvbort", {}},
        {"symm", {}},
        // "&Upplag". The reset keeps the spans and supports that a command
        // gave the beam, and a cantilever's tip as the end support.
        {"nyaspv", {"4 6"}, {}, {}, {"reset file"}},
        {"nyttstd", {"2.5"}, {}, {}, {"reset file"}},
        {"bort", {"1"}, {}, {}, {"reset file"}},
        {"movee", {"1", "4"}, {}, {}, {"reset file"}},
        {"fackändr", {"1 6"}, {}, {}, {"reset file"}},
        {"uppstyv", {"1 200"}},
        {"uppfjä", {"1 200"}},
        {"sprin", {"1 2"}},
        {"ben", {"1 4"}},
        {"konsv", {"2"}, {}, {}, {"reset file"}},
        {"konsh", {"2"}, {}, {}, {"reset file"}},
        {"inspv", {}},
        {"insph", {}},
        {"lutbalk", {"25"}},
        // "&Leder"
        {"leds", {"2.5"}},
        {"ledbort", {"1"}, led},
        {"ledallbort", {}, led},
        {"ledflytt", {"3"}, led},
        // "&Grafik"
        {"zoombak", {}},
        // The line-load plot kept unticked takes its label with it.
        {"rittr", {}, {}, {}, {"rittr", "beam drawn  10"}},
        {"tvär", {}, {}, {}, {"tvär"}},
        {"styvplott", {}, {}, {}, {"styvplott"}},
        {"plmlång", {}, {}, {}, {"plmlång"}},
        {"s8",
         {},
         {},
         [](TestHost& h) {
             h.clickDrawing(100, 250);
             h.typeLine("Hej");
         }},
        {"stort", {}, {}, {}, {"stort"}},
        {"detalj", {}, {}, {}, {"detalj"}},
        {"linjemom", {}, {}, {}, {"linje"}},
        {"linjenedb", {}, {}, {}, {"linje"}},
        {"linjetvär", {}, {}, {}, {"linje"}},
        // "&Hjälp/English"
        {"om", {}},
    };
}

// The table, and each option of it chosen a second time, back as it was;
// but "Negativ egentyngd" chosen twice leaves the self weight off (it took
// the self weight off when it was ticked) and a help line chosen twice stays
// the one chosen.
std::vector<Kommando> kommandonBadaVagar() {
    std::vector<Kommando> alla = kommandon();
    for (const char* namn : {"rbruk", "förk", "auto", "flytl", "skjuv", "gridrörlig", "nedrör", "euler", "egent0",
                             "egeneg", "egesväng", "rittr", "tvär", "styvplott", "plmlång", "stort", "detalj",
                             "linjemom", "linjenedb", "linjetvär"}) {
        Kommando k = *std::find_if(alla.begin(), alla.end(), [&](const Kommando& c) { return c.namn == namn; });
        k.ganger = 2;
        if (k.namn != "egeneg" && k.namn != "linjenedb" && k.namn != "linjetvär") k.kvar.clear();
        alla.push_back(k);
    }
    return alla;
}

// The typical beam: two spans of 5 m under 10 kN/m, calculated.
void typbalk(TestHost& h) {
    runHintsSeen(*h.form);
    h.typeSpans({5, 5});
    h.answer({"10"});
    h.choose(h.form->trap);
    h.runCalculation();
}

void kor(TestHost& h, const Kommando& k) {
    if (k.fore) k.fore(h);
    for (int i = 0; i < k.ganger; ++i) {
        for (const std::string& s : k.svar) h.dialogs.inputs.push_back(s);
        h.choose(k.namn);
    }
    if (k.efter) k.efter(h);
    h.dialogs.inputs.clear();
}

// "&Ny", then a new beam of two spans of 6 m under 10 kN/m, calculated: a
// continuous beam, whose moments show what a support or an imposed angle
// change left behind would do.
std::vector<std::string> efterNy(TestHost& h) {
    h.forget();
    h.choose(h.form->ny);
    std::vector<std::string> bild = skarmen(h, "reset");
    h.typeSpans({6, 6});
    h.answer({"10"});
    h.choose(h.form->trap);
    h.runCalculation();
    const std::vector<std::string> sedan = skarmen(h, "beam");
    bild.insert(bild.end(), sedan.begin(), sedan.end());
    return bild;
}

// The simple beam of the reset checks saved from a fresh window: 6 m under
// the grid rows p 10 kN/m and group 1, bound 0.5 and free 10 kN/m.
const std::vector<std::string>& referensfil() {
    static const std::vector<std::string> rader = [] {
        TestHost h;
        runHintsSeen(*h.form);
        h.typeSpans({6});
        h.choose(h.form->gridlast);
        gridlinje(*h.form, 1, "p", "10", "", "1", 6);
        gridlinje(*h.form, 2, "1", ".5", "10", ".33", 6);
        h.form->filnamn = "c:\\ref.vtb";
        h.form->skrivprojekt();
        return h.readFile("c:\\ref.vtb");
    }();
    return rader;
}

// The reference project opened by its name and calculated.
std::vector<std::string> oppnad(TestHost& h) {
    h.writeFile("c:\\dudidor\\veltrum\\referens.vtb", referensfil());
    h.forget();
    h.typeLine("referens");
    h.runCalculation();
    return skarmen(h, "opened");
}

class Nollstallning : public ::testing::TestWithParam<Kommando> {};

}  // namespace

// A window that ran the typical beam, then the command, then "&Ny" and the
// new beam, against one that ran the typical beam, "&Ny" and the new beam.
TEST_P(Nollstallning, NyLeavesNothingOfTheCommand) {
    static const std::vector<std::string> ren = [] {
        TestHost h;
        typbalk(h);
        return efterNy(h);
    }();
    // The new beam by hand: 10 kN/m on two spans of 6 m, the support
    // moment -qL^2/8 = -45 kNm, the reactions 3qL/8 = 22.5 and 10qL/8 = 75 kN.
    ASSERT_NE(std::find(ren.begin(), ren.end(), "beam drawn Ms  -45 "), ren.end());
    ASSERT_NE(std::find(ren.begin(), ren.end(), "beam drawn R 22.5 75 22.5"), ren.end());
    TestHost h;
    typbalk(h);
    kor(h, GetParam());
    EXPECT_EQ(skillnad(ren, efterNy(h), GetParam().kvar), std::vector<std::string>{});
}

// A window that ran the typical beam and the command, then opened the
// reference project by its name, against a fresh window that opened it.
TEST_P(Nollstallning, AnOpenedProjectIsAsInAFreshWindow) {
    static const std::vector<std::string> ren = [] {
        TestHost h;
        runHintsSeen(*h.form);
        return oppnad(h);
    }();
    // The simple beam by hand: q = 10 + 1.3 x 10.5 = 23.65 kN/m over 6 m,
    // M = 23.65 x 36 / 8 = 106.4 kNm, R = 23.65 x 3 = 70.95 kN.
    ASSERT_NE(std::find(ren.begin(), ren.end(), "opened drawn M 106"), ren.end());
    ASSERT_NE(std::find(ren.begin(), ren.end(), "opened drawn R 71 70.9"), ren.end());
    TestHost h;
    typbalk(h);
    kor(h, GetParam());
    EXPECT_EQ(skillnad(ren, oppnad(h), GetParam().kvar), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryMenuCommand, Nollstallning, ::testing::ValuesIn(kommandonBadaVagar()),
                         [](const ::testing::TestParamInfo<Kommando>& i) {
                             std::string n;
                             for (unsigned char c : i.param.namn) n += std::isalnum(c) ? static_cast<char>(c) : '_';
                             return n + (i.param.ganger == 2 ? "_twice_" : "_") + std::to_string(i.index);
                         });
