#include <gtest/gtest.h>

#include <array>

#include "support/modell.h"
#include "support/projekt.h"
#include "support/testhost.h"

namespace {

using Xs = std::vector<double>;

// A started window whose start-up notice is answered.
struct Host : TestHost {
    Host() { forget(); }
};

bool drawn(const TestHost& h, const std::string& text) {
    for (const std::string& t : h.window.texts())
        if (t == text) return true;
    return false;
}

// The input line waiting for the next entry after a refused one, emptied and
// focused: in its band above a drawn beam, under its prompt on an empty
// drawing.
void expectWaiting(const Form1& f) {
    const bool empty = f.antfack == 0;
    EXPECT_TRUE(f.Text3.visible());
    EXPECT_EQ(f.Text3.text(), "");
    EXPECT_EQ(f.controls.focused(), &f.Text3);
    EXPECT_EQ(f.Text3.top(), empty ? 100 : 0);
    EXPECT_EQ(f.Text3.left(), empty ? 35 : 0);
    EXPECT_EQ(f.Label1.visible(), empty);
}

}  // namespace

TEST(InputLine, ASpanListStartsTheBeamAndDrawsIt) {
    struct Case {
        std::string line;
        Xs xs;
    } cases[] = {
        {"6 6,5 2*4", {0, 6, 12.5, 16.5, 20.5}},
        {"3*6 4,5", {0, 6, 12, 18, 22.5}},
        {"  5   5", {0, 5, 10}},
        {"3*300", {0, 300, 600, 900}},  // exactly 900 m is accepted
        {".5 1.5", {0, 0.5, 2}},
    };
    for (const Case& c : cases) {
        Host h;
        Form1& f = *h.form;
        h.typeLine(c.line);
        EXPECT_EQ(supports(f), c.xs) << c.line;
        EXPECT_DOUBLE_EQ(f.totlangd, c.xs.back());
        EXPECT_DOUBLE_EQ(f.slutx, c.xs.back());
        EXPECT_EQ(f.antdel, 1200);
        EXPECT_DOUBLE_EQ(f.steg, c.xs.back() / 1200);
        EXPECT_DOUBLE_EQ(f.eipkt(600), 1000 / f.steg);
        // The hinge model of a beam read from a file as well.
        EXPECT_EQ(f.ledfaktor, 3000000);
        EXPECT_TRUE(h.dialogs.messages.empty());
        // The input line has moved to the corner; the calculation is offered.
        EXPECT_EQ(f.Text3.text(), "");
        EXPECT_EQ(f.Text3.top(), 0);
        EXPECT_FALSE(f.Label1.visible());
        EXPECT_TRUE(f.run.visible());
        EXPECT_TRUE(f.stöd.visible());
    }
}

TEST(InputLine, TheFirstBeamOfASessionShowsTheIntroductionAndATipOnce) {
    Host h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    EXPECT_TRUE(drawn(h, "Programmet dimensionerar enbart för statisk last "));
    EXPECT_TRUE(drawn(h, " Alla laster i kN(m), avstånd i m, dimensioner och nedböjningar i mm."));
    // rnd = 0.5 draws tip 18 of 35.
    EXPECT_EQ(rt::Left(f.Label2.caption(), 40), "Tips: Du kan välja lutande balk om du vi");
    EXPECT_TRUE(f.Label2.visible());
    EXPECT_EQ(f.Combo22.listCount(), 8);
    EXPECT_EQ(f.Combo19.text(), "S355J");
    EXPECT_EQ(f.Combo1.listCount(), 17);
    EXPECT_EQ(f.Combo4.list(0), "nskr");
    EXPECT_EQ(f.gridlastpu.caption(), f.medd(252));

    h.window.ops.clear();
    h.typeLine("4 4 4");
    EXPECT_FALSE(drawn(h, "Programmet dimensionerar enbart för statisk last "));
    EXPECT_FALSE(f.Label2.visible());
    // The lists are filled once; more than two spans take the normal force away.
    EXPECT_EQ(f.Combo22.listCount(), 8);
    EXPECT_EQ(f.Combo4.listCount(), 5);
    EXPECT_FALSE(f.normalkr.visible());
}

// In a fresh session the first typed beam gives the timber panel its grade
// "L40", glued laminated timber, made under manufacturing control: the
// control shows yes.
TEST(InputLine, AFreshSessionsGlulamHasManufacturingControl) {
    for (const bool engelska : {false, true}) {
        TestHost h(false);
        if (engelska) h.writeFile("c:\\euro.txt", {"e"});
        h.start();
        h.forget();
        Form1& f = *h.form;
        h.typeLine("5");
        EXPECT_EQ(f.Combo22.text(), "L40") << engelska;
        EXPECT_EQ(f.Combo24.text(), engelska ? "yes" : "ja") << engelska;
    }
}

TEST(InputLine, CoordinateModeTakesTheSupportsAsTyped) {
    Host h;
    Form1& f = *h.form;
    f.tot_Click();
    f.qflagga = -1;
    h.typeLine("4 9 15");
    EXPECT_EQ(supports(f), (Xs{0, 4, 9, 15}));
    EXPECT_DOUBLE_EQ(f.totlangd, 15);
    EXPECT_EQ(f.qflagga, -1);  // only a list of spans clears it
    // "n*L" is no repetition here, nor any coordinate: it is refused, the
    // beam as it was.
    h.forget();
    h.typeLine("2*5 7");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Fel i in: \"2*5\" är inget tal."});
    EXPECT_EQ(supports(f), (Xs{0, 4, 9, 15}));
}

TEST(InputLine, ARefusedLineLeavesTheBeamExactlyAsItWas) {
    struct Case {
        std::string line;
        bool koordinater;
        std::string message;
    } cases[] = {
        {"5 0 5", false, "Ett fack får ej bli 0 eller negativt"},
        {"6  0 6", false, "Ett fack får ej bli 0 eller negativt"},
        {"5 -2", false, "Ett fack får ej bli 0 eller negativt"},
        {"5 x", false, "Fel i in: \"x\" är inget tal."},
        {"5 x 5", false, "Fel i in: \"x\" är inget tal."},
        {"0*5", false, "Fel i in: \"0*5\": antalet fack före * ska vara minst 1."},
        {"45*1", false, "Max 44 fack"},
        {"400 400 100.01", false, "Max l=900"},
        {"4 4 9", true, ""},     // a repeated support
        {"4 0 9", true, ""},     // a support back at the start
        {"300 901", true, "Max l=900"},
        {"huset", false, "Filen finns inte"},
        {"a\\..\\..\\x", false, "Filen finns inte"},  // not out of the folder
    };
    for (const Case& c : cases) {
        Host h;
        Form1& f = *h.form;
        h.typeLine("4 5 6");
        f.hkonsl = 14;
        f.trapl(0) = {2, 2, 0, 15};
        f.ntrap = 1;
        if (c.koordinater) f.koordlage = -1;
        const Snapshot before(f);
        h.forget();
        h.typeLine(c.line);
        EXPECT_TRUE(sameModel(before, f)) << c.line;
        if (c.message.empty()) {
            EXPECT_TRUE(h.dialogs.messages.empty()) << c.line;
        } else {
            ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.line;
            EXPECT_EQ(h.dialogs.messages[0].text, c.message);
        }
        expectWaiting(f);
    }
}

// A word where a number belongs is refused with a word of why, never read as
// 0: the typed beam and its loads stay as they were.
TEST(InputLine, AWordOrAZeroWhereANumberBelongsIsRefusedWithAMessage) {
    struct Case {
        std::string line;             // typed into the input line, or
        void (Form1::*command)();     // a command answered with `answer`
        std::string answer;
        std::string message;
    } cases[] = {
        {"6 0 6", nullptr, "", "Ett fack får ej bli 0 eller negativt"},
        {"5 x 5", nullptr, "", "Fel i in: \"x\" är inget tal."},
        {"", &Form1::trap_Click, "tio", "Fel i in: \"tio\" är inget tal."},
        {"", &Form1::trap_Click, "t tio 2 5", "Fel i in: \"tio\" är inget tal."},
        {"", &Form1::trap_Click, "p tio", "Fel i in: \"tio\" är inget tal."},
        {"", &Form1::trap_Click, "10 tio", "Fel i in: \"tio\" är inget tal."},
        {"", &Form1::trap_Click, "tio 2 5", "Fel i in: \"tio\" är inget tal."},
        {"", &Form1::plast_Click, "tio 2", "Fel i in: \"tio\" är inget tal."},
        {"", &Form1::pmom_Click, "tio 2", "Fel i in: \"tio\" är inget tal."},
    };
    for (const Case& c : cases) {
        Host h;
        Form1& f = *h.form;
        h.typeLine("5 6 5");
        h.dialogs.inputs.push_back("10");
        f.trap_Click();
        ASSERT_EQ(f.ntrap, 1);
        const Snapshot before(f);
        h.forget();
        if (c.command == nullptr) {
            h.typeLine(c.line);
        } else {
            h.dialogs.inputs.push_back(c.answer);
            (f.*c.command)();
        }
        const std::string what = c.line + c.answer;
        EXPECT_TRUE(sameModel(before, f)) << what;
        ASSERT_EQ(h.dialogs.messages.size(), 1u) << what;
        EXPECT_EQ(h.dialogs.messages[0].text, c.message) << what;
        if (c.command == nullptr) expectWaiting(f);
    }
    // The words of the prompts and the end letter keep their meaning.
    Host h;
    Form1& f = *h.form;
    h.typeLine("5 6 5");
    h.forget();
    for (const char* answer : {"t 10 2 ä", "p 4", "10 2 ä"}) {
        h.dialogs.inputs.push_back(answer);
        f.trap_Click();
    }
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_DOUBLE_EQ(f.trapl(0).q2, 10);  // the triangle's top at its middle
    EXPECT_DOUBLE_EQ(f.trapl(0).x2, 9);
}

// In English the zero span is refused in English.
TEST(InputLine, AZeroSpanIsRefusedInTheLanguageOfTheRun) {
    Host h;
    Form1& f = *h.form;
    f.engelska = -1;
    h.typeLine("5 -5");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "A span can't be zero or negative");
    EXPECT_EQ(f.antfack, 0);
    expectWaiting(f);
}

// "Fel i in" said nothing of what was refused, and while it showed the span
// prompt "Spännvidder ..." was gone and the input line stood at the top of
// the empty window, among the menus of a beam. Now the message names the
// text, and the prompt, the line and the menus stay as they stand.
TEST(InputLine, ARefusedFirstSpanListLeavesThePromptWhereItStands) {
    Host h;
    Form1& f = *h.form;
    ASSERT_TRUE(f.Label1.visible());
    const bool lastmeny = f.arlaster.visible();
    bool prompt = false;
    double top = -1;
    h.dialogs.whileShown = [&](const std::string&) {
        prompt = f.Label1.visible();
        top = f.Text3.top();
    };
    h.typeLine("5 x");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Fel i in: \"x\" är inget tal."});
    EXPECT_TRUE(prompt);
    EXPECT_EQ(top, 100);
    EXPECT_EQ(f.Label1.caption(), f.medd(169));
    EXPECT_EQ(f.arlaster.visible(), lastmeny);
    expectWaiting(f);
    // In English, in English.
    f.engelska = -1;
    h.forget();
    h.typeLine("5 x");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Error in input: \"x\" is not a number."});
}

TEST(InputLine, ANewSpanListLeavesNoCantileverOfTheOldBeam) {
    Host h;
    Form1& f = *h.form;
    h.typeLine("2 5 5 2");
    f.vkonsl = 1;
    f.hkonsl = 13;
    h.typeLine("6 6");
    EXPECT_EQ(supports(f), (Xs{0, 6, 12}));
    EXPECT_EQ(f.vkonsl, 0);
    EXPECT_EQ(f.hkonsl, 0);
    EXPECT_DOUBLE_EQ(f.slutx, 12);
}

TEST(InputLine, ASpaceRepeatsTheLastCommand) {
    Host h;
    Form1& f = *h.form;
    // Nothing to repeat before the first command.
    h.typeLine(" ", false);
    EXPECT_TRUE(h.dialogs.prompts.empty());
    EXPECT_EQ(f.Text3.text(), " ");
    f.Text3.setText("");

    h.dialogs.inputs.push_back("4 4");
    f.nyaspv_Click();
    ASSERT_EQ(h.dialogs.prompts.size(), 1u);
    h.dialogs.inputs.push_back("3 3 3");
    h.typeLine(" ", false);
    EXPECT_EQ(h.dialogs.prompts.size(), 2u);
    EXPECT_EQ(supports(f), (Xs{0, 3, 6, 9}));

    // A blank inside a typed line is part of the line.
    f.Text3.setText("");
    h.typeLine("5 5");
    EXPECT_EQ(h.dialogs.prompts.size(), 2u);
    EXPECT_EQ(supports(f), (Xs{0, 5, 10}));

    // A word that is not a repeatable command repeats nothing.
    f.sistakom = "bpel";
    h.typeLine(" ", false);
    EXPECT_EQ(h.dialogs.prompts.size(), 2u);
}

TEST(InputLine, PlusAndMinusStepTheSectionSizeStarAndSlashTheWidth) {
    using Row = std::array<double, 5>;
    struct Case {
        const char* what;
        std::string key;
        Row before, after;
    } cases[] = {
        {"HEA up", "+", {11, 10, 0, 0, 0}, {11, 11, 0, 0, 0}},
        {"HEB down", "-", {11, 30, 0, 0, 0}, {11, 29, 0, 0, 0}},
        {"last HEA stays in its family", "+", {11, 24, 0, 0, 0}, {11, 24, 0, 0, 0}},
        {"first HEB stays", "-", {11, 25, 0, 0, 0}, {11, 25, 0, 0, 0}},
        {"HEA100 stays", "-", {11, 1, 0, 0, 0}, {11, 1, 0, 0, 0}},
        {"IPE600 stays", "+", {11, 116, 0, 0, 0}, {11, 116, 0, 0, 0}},
        {"timber", "+", {6, 0.09, 0.115, 0.045, 0.045}, {6, 0.09, 0.115, 0.09, 0.09}},
        {"concrete slab", "-", {24, 10000000, 0.2, 0.3, 0.3}, {24, 10000000, 0.2, 0.29, 0.29}},
        {"concrete beam", "+", {24, 5, 0.3, 0.5, 0}, {24, 5, 0.3, 0.55, 0}},
        {"varied beam", "+", {24, 5, 0.3, 0.5, 0.2}, {24, 5, 0.3, 0.55, 0.25}},
        {"T-beam", "+", {26, 0, 0.1, 0, 0.25}, {26, 0, 0.1, 0, 0.255}},
        {"hat section", "+", {14, 0, 0, 0, 100}, {14, 0, 0, 0, 120.0002}},
        {"general I", "-", {12, 0, 0, 0, 300}, {12, 0, 0, 0, 279.9998}},
        {"KKR", "-", {9, 0, 0, 5, 0}, {9, 0, 0, 4, 0}},
        {"VKR", "+", {8, 100, 0, 5, 0}, {8, 100, 0, 6, 0}},
        {"VKR by index", "+", {8, -3, 10, 4, 0}, {8, -4, 10, 3.5, 0}},
        {"VKR past its table", "+", {8, -3, 2, 4, 0}, {8, -3, 3, 4, 0}},
        {"EI as given", "+", {7, 21000, 1, 1, 1}, {7, 21000, 1, 1, 1}},
        {"timber wider", "*", {6, 0.09, 0.115, 0.045, 0}, {6, 0.115, 0.14, 0.045, 0}},
        {"concrete wider", "*", {24, 0.2, 0.2, 0.3, 0}, {24, 0.25, 0.25, 0.3, 0}},
        {"slab as wide", "*", {24, 100000, 0.2, 0.3, 0}, {24, 100000, 0.25, 0.3, 0}},
        {"T-beam narrower", "/", {26, 0.5, 0.1, 0, 0.25}, {26, 0.5, 0.05, 0, 0.25}},
        {"rolled, no width", "*", {11, 10, 0, 0, 0}, {11, 10, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Host h;
        Form1& f = *h.form;
        h.typeLine("5 5");
        // One segment; the row after it is no segment and keeps its values.
        f.antstyv = 1;
        for (int k = 0; k < 5; ++k) {
            f.styvtab(0, k) = c.before[static_cast<size_t>(k)];
            f.styvtab(1, k) = c.before[static_cast<size_t>(k)];
        }
        h.typeLine(c.key, false);
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(f.styvtab(0, k), c.after[static_cast<size_t>(k)], 1e-9) << c.what << " column " << k;
            EXPECT_EQ(f.styvtab(1, k), c.before[static_cast<size_t>(k)]) << c.what;
        }
        // The key also lands in the line: a second one steps again.
        EXPECT_EQ(f.Text3.text(), c.key);
    }
}

TEST(InputLine, StarAndSlashWaitForTheCalculationMenu) {
    Host h;
    Form1& f = *h.form;
    f.antstyv = 2;
    f.styvtab(0, 0) = 6;
    f.styvtab(0, 1) = 0.09;
    f.styvtab(0, 3) = 0.045;
    ASSERT_FALSE(f.run.visible());
    h.typeLine("*/", false);
    EXPECT_EQ(f.styvtab(0, 1), 0.09);
    // "+" and "-" step in any state, once per key.
    f.Text3.setText("");
    h.typeLine("++", false);
    EXPECT_NEAR(f.styvtab(0, 3), 0.135, 1e-12);
}

TEST(InputLine, CommandKeysInsideATypedLineChangeNothing) {
    Host h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    f.antstyv = 2;
    f.styvtab(0, 0) = 6;
    f.styvtab(0, 3) = 0.045;
    f.sistakom = "nyaspv";
    const Snapshot before(f);
    for (const char* line : {"hus-2", "2*4", "6 6"}) {
        h.typeLine(line, false);
        f.Text3.setText("");
    }
    EXPECT_TRUE(sameModel(before, f));
    EXPECT_TRUE(h.dialogs.prompts.empty());
}

TEST(InputLine, EmptyLinesRecallTheRunCopiesOneAfterTheOther) {
    Host h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    f.ntrap = 1;
    const std::string fore = f.filnamn;
    h.typeLine("");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Filen finns inte");
    // The missing copy names nothing: the model keeps its own names.
    EXPECT_EQ(f.filnamn, fore);
    EXPECT_EQ(f.kortnamn, "");
    EXPECT_EQ(f.ntrap, 1);  // no copy, no reset

    // A copy the window did not write is none of its own: the same.
    h.writeFile("c:\\dudidor\\veltrum\\senaste\\sst1.vtb", medSektioner({}));
    h.typeLine("");
    EXPECT_EQ(h.messageTexts(), (std::vector<std::string>{"Filen finns inte", "Filen finns inte"}));
    EXPECT_EQ(f.filnamn, fore);
    EXPECT_EQ(f.ntrap, 1);

    // Two calculations of a loaded beam, 5 and then 4 m: the newest copy
    // first, then the one before it, each read into a reset model.
    for (const char* spann : {"5", "4"}) {
        h.typeLine(spann);
        h.answer({"10"});
        h.choose(f.trap);
        h.runCalculation();
    }
    h.forget();
    // The newest copy shows no name.
    struct Kopia {
        const char* fil;
        const char* visat;
        double langd;
    };
    for (const Kopia& k : {Kopia{"sst", "", 4}, Kopia{"sst1", "sst1", 5}}) {
        h.typeLine("");
        EXPECT_EQ(f.filnamn, "c:\\dudidor\\veltrum\\senaste\\" + std::string(k.fil) + ".vtb");
        EXPECT_EQ(f.visatnamn, k.visat);
        EXPECT_EQ(f.totlangd, k.langd);
    }
    EXPECT_TRUE(h.messageTexts().empty());
    EXPECT_EQ(f.sstnr, 2);
}

TEST(InputLine, ANameOpensTheProjectOfThatName) {
    struct Case {
        std::string name, path;
    } cases[] = {
        {"hus", "c:\\dudidor\\veltrum\\hus.vtb"},
        {"Sst12", "c:\\dudidor\\veltrum\\Sst12.vtb"},
        {"hus 2.v1", "c:\\dudidor\\veltrum\\hus 2.v1.vtb"},
    };
    for (const Case& c : cases) {
        Host h;
        Form1& f = *h.form;
        h.writeFile(c.path, medSektioner({}));
        h.typeLine(c.name);
        EXPECT_TRUE(h.dialogs.messages.empty()) << c.name;
        EXPECT_EQ(f.fullnamn, c.path);
        EXPECT_EQ(f.visatnamn, c.name);
        EXPECT_EQ(f.lasfil, 0);
        EXPECT_EQ(f.Text3.top(), 0);
        EXPECT_FALSE(f.Label1.visible());
        EXPECT_EQ(f.Combo22.listCount(), 8);
    }
    // A run copy's name opens the copy in the history folder only when this
    // window wrote it: after two calculations "sst1" is the first one's,
    // "sst12" none of the window's.
    Host h;
    Form1& f = *h.form;
    lastadbalk(h);
    h.runCalculation();
    h.runCalculation();
    h.writeFile(kSenaste + "sst12.vtb", medSektioner({}));
    h.forget();
    h.typeLine("sst1");
    EXPECT_EQ(f.fullnamn, kSenaste + "sst1.vtb");
    h.typeLine("sst12");
    EXPECT_EQ(f.fullnamn, kSenaste + "sst1.vtb");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Filen finns inte"});
}

TEST(InputLine, ACallerOpensAFileWithKeyZero) {
    Host h;
    Form1& f = *h.form;
    for (const bool finns : {false, true}) {
        h.forget();
        if (finns) h.writeFile("c:\\dudidor\\veltrum\\x.vtb", medSektioner({}));
        f.filnamn = "c:\\dudidor\\veltrum\\x.vtb";
        f.lasfil = -1;
        int tangent = 0;
        f.Text3_KeyPress(tangent);
        EXPECT_EQ(f.lasfil, 0);  // consumed either way
        EXPECT_EQ(h.dialogs.messages.size(), finns ? 0u : 1u);
    }
    // The empty name shows no message.
    h.forget();
    f.filnamn = "c:\\dudidor\\veltrum\\.vtb";
    f.lasfil = -1;
    int tangent = 0;
    f.Text3_KeyPress(tangent);
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(InputLine, CheckRunsEveryProjectOfTheCheckFolder) {
    for (const bool first : {true, false}) {
        Host h;
        Form1& f = *h.form;
        if (first) h.writeFile("c:\\dudidor\\veltrum\\filer\\a1.vtb", medSektioner({}));
        h.writeFile("c:\\dudidor\\veltrum\\filer\\a2.vtb", medSektioner({}));
        h.typeLine("check");
        EXPECT_EQ(f.checknr, 3);
        EXPECT_EQ(f.checklage, 0);  // check mode ends with the batch
        EXPECT_EQ(f.fullnamn, "c:\\dudidor\\veltrum\\filer\\a2.vtb");
        // A missing first project is reported; the batch goes on.
        size_t saknas = 0;
        for (const auto& m : h.dialogs.messages) saknas += m.text == "Filen finns inte";
        EXPECT_EQ(saknas, first ? 0u : 1u);
    }
}

TEST(InputLine, ADoubleClickWithoutARunCopyKeepsTheModel) {
    Host h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    f.ntrap = 1;
    const Snapshot before(f);
    f.Text3.userDblClick();
    EXPECT_TRUE(sameModel(before, f));
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Filen finns inte");
    // The next key is handled normally.
    f.Text3.setText("");
    h.typeLine("4 4");
    EXPECT_EQ(supports(f), (Xs{0, 4, 8}));
}

TEST(InputLine, AFreeTextShowsAtItsAnchorAndIsStoredWithEnter) {
    Host h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    const Snapshot before(f);
    f.resultlage = 1;
    f.textx = 100;
    f.texty = 200;
    h.typeLine("Hej+", false);
    // Shown as it is typed; the "+" is text here.
    EXPECT_TRUE(drawn(h, "Hej+"));
    h.typeLine("");
    EXPECT_EQ(f.resultlage, 0);
    ASSERT_EQ(f.fritextant, 1);
    EXPECT_EQ(f.fritext(0, 0), "Hej+");
    // The recording canvas's "A" in size 9 is 4.5 wide and 9 high.
    EXPECT_EQ(f.fritext(0, 1), "97.75");
    EXPECT_EQ(f.fritext(0, 2), "188.55");
    EXPECT_EQ(f.fritext(0, 3), "-1");
    EXPECT_EQ(f.fritext(0, 4), "9");
    EXPECT_TRUE(sameModel(before, f));
}

TEST(InputLine, AFreeTextWithoutAnAnchorAndTheRecallNameAsText) {
    Host h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    f.ntrap = 1;
    f.resultlage = 1;
    // An empty line becomes the recall name, placed as the text; the model
    // is not reset for it.
    h.typeLine("");
    ASSERT_EQ(f.fritextant, 1);
    EXPECT_EQ(f.fritext(0, 0), "sst");
    EXPECT_EQ(f.ntrap, 1);
    // Without an anchor the text goes to (48, 118).
    EXPECT_EQ(f.fritext(0, 1), "45.75");
    EXPECT_EQ(f.fritext(0, 2), "106.55");
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(InputLine, TheTwentySeventhFreeTextIsRefused) {
    Host h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    for (int k = 0; k < 27; ++k) {
        f.resultlage = 1;
        h.typeLine("t" + std::to_string(k));
    }
    EXPECT_EQ(f.fritextant, 26);
    EXPECT_EQ(f.fritext(25, 0), "t25");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Max 26 texter");
    EXPECT_EQ(f.resultlage, 0);
}

TEST(InputLine, InEnglishTheIntroductionHasNoTip) {
    Host h;
    Form1& f = *h.form;
    f.engelska = -1;
    f.sprak();
    h.typeLine("12");
    EXPECT_TRUE(drawn(h, "The program only works with statical load. "));
    EXPECT_TRUE(drawn(h, "All loads in kN(m), distances in m, height, breadth and deflection in mm."));
    EXPECT_FALSE(f.Label2.visible());
    // One span: no left cantilever is offered.
    EXPECT_FALSE(f.konsv.visible());
}

// Every calculation writes the newest run copy "sst": the next empty Enter
// recalls it first again, however many copies were recalled before.
TEST(InputLine, ACalculationMakesTheNextEmptyEnterRecallTheNewestCopy) {
    Host h;
    Form1& f = *h.form;
    lastadbalk(h);
    h.runCalculation();
    h.runCalculation();
    h.typeLine("");
    h.typeLine("");
    EXPECT_EQ(f.filnamn, kSenaste + "sst1.vtb");
    h.runCalculation();
    h.typeLine("");
    EXPECT_EQ(f.filnamn, kSenaste + "sst.vtb");
    EXPECT_EQ(f.sstnr, 1);
}
