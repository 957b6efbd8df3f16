#include <gtest/gtest.h>

#include "loads/gridtest.h"
#include "model/modeltest.h"

namespace {

using Xs = std::vector<double>;

// A started window whose start-up notice is answered.
struct Host : TestHost {
    Host() { forget(*this); }
};

bool drawn(const TestHost& h, const std::string& text) {
    for (const std::string& t : h.window.texts())
        if (t == text) return true;
    return false;
}

// The input line back at its prompt, as after a refused entry.
void expectPrompt(const Form1& f) {
    EXPECT_TRUE(f.Text3.visible());
    EXPECT_EQ(f.Text3.top(), 100);
    EXPECT_EQ(f.Text3.left(), 35);
    EXPECT_TRUE(f.Label1.visible());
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
        EXPECT_EQ(f.ledreduk, 800000);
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
    EXPECT_EQ(vb::Left(f.Label2.caption(), 40), "Tips: Du kan välja lutande balk om du vi");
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

TEST(InputLine, CoordinateModeTakesTheSupportsAsTyped) {
    Host h;
    Form1& f = *h.form;
    f.tot_Click();
    f.qflagga = -1;
    h.typeLine("4 9 15");
    EXPECT_EQ(supports(f), (Xs{0, 4, 9, 15}));
    EXPECT_DOUBLE_EQ(f.totlangd, 15);
    EXPECT_EQ(f.qflagga, -1);  // only a list of spans clears it
    // "n*L" is no repetition here: it reads as n.
    h.typeLine("2*5 7");
    EXPECT_EQ(supports(f), (Xs{0, 2, 7}));
}

TEST(InputLine, ARefusedLineLeavesTheBeamExactlyAsItWas) {
    struct Case {
        std::string line;
        bool koordinater;
        std::string message;
    } cases[] = {
        {"5 0 5", false, ""},
        {"6  0 6", false, ""},
        {"5 -2", false, ""},
        {"5 x", false, ""},
        {"0*5", false, ""},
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
        h.dialogs.messages.clear();
        h.typeLine(c.line);
        EXPECT_TRUE(sameModel(before, f)) << c.line;
        if (c.message.empty()) {
            EXPECT_TRUE(h.dialogs.messages.empty()) << c.line;
        } else {
            ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.line;
            EXPECT_EQ(h.dialogs.messages[0].text, c.message);
        }
        expectPrompt(f);
    }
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
    Host h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    // Segment rows 0..antstyv-2 are stepped.
    f.antstyv = 6;
    const double rows[5][5] = {
        {11, 24, 0, 0, 0},      // last HEA: "+" goes on to the first HEB
        {11, 116, 0, 0, 0},     // IPE600 stays
        {6, 0.09, 0.115, 0.045, 0.045},  // timber
        {24, 10000000, 0.2, 0.3, 0.3},   // concrete slab
        {26, 0, 0.1, 0, 0.25},           // T-beam
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) f.styvtab(r, c) = rows[r][c];
    f.styvtab(5, 0) = 11;  // the row after the segments is not one
    f.styvtab(5, 1) = 30;

    h.typeLine("+", false);
    EXPECT_EQ(f.styvtab(0, 1), 25);
    EXPECT_EQ(f.styvtab(1, 1), 116);
    EXPECT_DOUBLE_EQ(f.styvtab(2, 3), 0.09);
    EXPECT_DOUBLE_EQ(f.styvtab(2, 4), 0.09);
    EXPECT_DOUBLE_EQ(f.styvtab(3, 3), 0.31);
    EXPECT_DOUBLE_EQ(f.styvtab(3, 4), 0.31);
    EXPECT_DOUBLE_EQ(f.styvtab(4, 4), 0.255);
    EXPECT_EQ(f.styvtab(5, 1), 30);
    // The key also lands in the line, so a second one steps again.
    h.typeLine("-", false);
    EXPECT_EQ(f.Text3.text(), "+-");
    EXPECT_EQ(f.styvtab(0, 1), 25);  // the first HEB stays for "-"
    EXPECT_DOUBLE_EQ(f.styvtab(2, 3), 0.045);
    EXPECT_DOUBLE_EQ(f.styvtab(4, 4), 0.25);

    f.Text3.setText("");
    h.typeLine("*", false);
    EXPECT_DOUBLE_EQ(f.styvtab(2, 1), 0.115);
    EXPECT_DOUBLE_EQ(f.styvtab(2, 2), 0.14);
    EXPECT_DOUBLE_EQ(f.styvtab(3, 1), 10000000.05);
    EXPECT_DOUBLE_EQ(f.styvtab(3, 2), 0.25);
    EXPECT_DOUBLE_EQ(f.styvtab(4, 2), 0.15);

    // Without the calculation menu "*" and "/" are plain characters.
    f.run.setVisible(false);
    f.Text3.setText("");
    h.typeLine("/", false);
    EXPECT_DOUBLE_EQ(f.styvtab(2, 2), 0.14);
}

TEST(InputLine, CommandKeysInsideATypedLineChangeNothing) {
    Host h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    f.antstyv = 2;
    f.styvtab(0, 0) = 6;
    f.styvtab(0, 1) = 0.09;
    f.styvtab(0, 2) = 0.115;
    f.styvtab(0, 3) = 0.045;
    f.styvtab(0, 4) = 0.045;
    const Snapshot before(f);
    h.typeLine("hus-2", false);
    f.Text3.setText("");
    h.typeLine("2*4", false);
    f.Text3.setText("");
    EXPECT_TRUE(sameModel(before, f));
}

TEST(InputLine, EmptyLinesRecallTheRunCopiesOneAfterTheOther) {
    Host h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    f.ntrap = 1;
    h.typeLine("");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Filen finns inte");
    EXPECT_EQ(f.filnamn, "c:\\dudidor\\veltrum\\senaste\\sst.vtb");
    EXPECT_EQ(f.kortnamn, "");
    EXPECT_EQ(f.ntrap, 1);  // no copy, no reset

    h.writeFile("c:\\dudidor\\veltrum\\senaste\\sst1.vtb", {" 1"});
    h.typeLine("");
    EXPECT_EQ(f.filnamn, "c:\\dudidor\\veltrum\\senaste\\sst1.vtb");
    EXPECT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.ntrap, 0);  // read into a reset model
    EXPECT_EQ(f.visatnamn, "sst1");
    EXPECT_EQ(f.sstnr, 2);
}

TEST(InputLine, ANameOpensTheProjectOfThatName) {
    struct Case {
        std::string name, path;
    } cases[] = {
        {"hus", "c:\\dudidor\\veltrum\\hus.vtb"},
        {"sst12", "c:\\dudidor\\veltrum\\senaste\\sst12.vtb"},
        {"Sst12", "c:\\dudidor\\veltrum\\Sst12.vtb"},
        {"hus 2.v1", "c:\\dudidor\\veltrum\\hus 2.v1.vtb"},
    };
    for (const Case& c : cases) {
        Host h;
        Form1& f = *h.form;
        h.writeFile(c.path, {" 1"});
        h.typeLine(c.name);
        EXPECT_TRUE(h.dialogs.messages.empty()) << c.name;
        EXPECT_EQ(f.fullnamn, c.path);
        EXPECT_EQ(f.visatnamn, c.name);
        EXPECT_EQ(f.lasfil, 0);
        EXPECT_EQ(f.Text3.top(), 0);
        EXPECT_FALSE(f.Label1.visible());
        EXPECT_EQ(f.Combo22.listCount(), 8);
    }
}

TEST(InputLine, ACallerOpensAFileWithKeyZero) {
    Host h;
    Form1& f = *h.form;
    for (const bool finns : {false, true}) {
        h.dialogs.messages.clear();
        if (finns) h.writeFile("c:\\dudidor\\veltrum\\x.vtb", {" 1"});
        f.filnamn = "c:\\dudidor\\veltrum\\x.vtb";
        f.lasfil = -1;
        int tangent = 0;
        f.Text3_KeyPress(tangent);
        EXPECT_EQ(f.lasfil, 0);  // consumed either way
        EXPECT_EQ(h.dialogs.messages.size(), finns ? 0u : 1u);
    }
    // The empty name shows no message.
    h.dialogs.messages.clear();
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
        if (first) h.writeFile("c:\\dudidor\\veltrum\\filer\\a1.vtb", {" 1"});
        h.writeFile("c:\\dudidor\\veltrum\\filer\\a2.vtb", {" 1"});
        h.typeLine("check");
        EXPECT_EQ(f.checknr, 3);
        EXPECT_EQ(f.checklage, -1);
        EXPECT_EQ(f.fullnamn, "c:\\dudidor\\veltrum\\filer\\a2.vtb");
        // A missing first project is reported; the batch goes on.
        EXPECT_EQ(h.dialogs.messages.size(), first ? 0u : 1u);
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
