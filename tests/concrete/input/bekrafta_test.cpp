// The concrete panel's OK: the minimum reinforcement texts, the questions
// on implausible numbers, the refused grades, the stored values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/testhost.h"

namespace {

class Bekrafta : public ::testing::Test {
protected:
    TestHost host;
    Form1& f = *host.form;
    void SetUp() override {
        host.typeSpans({5, 5});
        for (int i = 0; i <= f.antdel; ++i) f.hojdpkt(i) = 0.5;
        f.btgbjalke = -1;
        f.btgmater_Click();
        f.Combo25.setText("2");
        f.Combo16.setText("2");
        f.Combo5.setText("16");
        f.Combo6.setText("16");
        host.forget();
    }
};

TEST_F(Bekrafta, MinimumTextsPerSupportAndSpan) {
    host.click(f.Command2);
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_EQ(f.minarmok(1), " 2f16");
    EXPECT_EQ(f.minarmok(0), "");
    EXPECT_EQ(f.minarmok(2), "");
    EXPECT_EQ(f.minarmuk(1), " 2f16");
    EXPECT_EQ(f.minarmuk(2), " 2f16");
    EXPECT_EQ(f.minantok, 2);
    EXPECT_TRUE(f.armök.visible());
    // The tendon ends hold vkonsl and slutx only inside the call.
    EXPECT_EQ(f.stodx(0), 0);
    EXPECT_EQ(f.stodx(2), f.totlangd);

    // A clamped left end gets a top minimum at its support.
    f.vinsp = 1;
    f.btgmater_Click();
    f.Combo25.setText("2.25");  // rnd(22.5) = 22: 2.2 bars
    host.click(f.Command2);
    EXPECT_EQ(f.minarmok(0), " 2.2f16");
    EXPECT_EQ(f.minarmok(2), "");
}

TEST_F(Bekrafta, SixtyBarsAskedOncePerProgramRun) {
    f.Combo16.setText("60");
    host.answerButton(rt::mbNo);
    host.click(f.Command2);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Skall du verkligen ha över 50 järn?!"});
    EXPECT_TRUE(f.Frame2.visible());
    EXPECT_EQ(f.minantuk, 2);  // nothing of the storing step
    host.forget();
    host.click(f.Command2);
    EXPECT_TRUE(host.messageTexts().empty());
    EXPECT_EQ(f.minantuk, 60);
    EXPECT_FALSE(f.Frame2.visible());
}

TEST_F(Bekrafta, UnknownGradesAreRefusedWithThePanelOpen) {
    struct Fall {
        ui::ComboBox* box;
        const char* text;
    } fall[] = {{&f.Combo1, "c30/37"}, {&f.Combo2, "B500"}, {&f.Combo3, "b500b"}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.text);
        f.btgmater_Click();
        const std::string fore = c.box->text();
        c.box->setText(c.text);
        f.minantok = 7;
        host.forget();
        host.click(f.Command2);
        ASSERT_EQ(host.messageTexts().size(), 1u);
        EXPECT_NE(host.messageTexts()[0].find(c.text), std::string::npos);
        EXPECT_TRUE(f.Frame2.visible());
        EXPECT_EQ(f.minantok, 7);
        c.box->setText(fore);
    }
    // A grade that begins with a yield strength, and an old grade ending in
    // "04", are taken.
    f.Combo2.setText("460");
    f.Combo3.setText("Ks4004");
    host.forget();
    host.click(f.Command2);
    EXPECT_TRUE(host.messageTexts().empty());
    EXPECT_EQ(f.Combo3.text(), "B500B");
    EXPECT_FALSE(f.Frame2.visible());
}

// A box of numbers with text that is no number read whole ("16x" was a
// 16 mm bar, "2 st" two bars, a word 0) is refused with the panel open and
// nothing stored; the demoulding strength may end in "%", and the fourth
// row is read as numbers only with prestressing.
TEST_F(Bekrafta, BoxesWithTextThatIsNoNumberAreRefused) {
    struct Fall {
        ui::ComboBox* box;
        const char* text;
    } fall[] = {{&f.Combo5, "16x"},   {&f.Combo6, "16 mm"}, {&f.Combo8, "30+5"},  {&f.Combo9, "tjugo"},
                {&f.Combo14, "2.5x"}, {&f.Combo15, "1.2a"}, {&f.Combo16, "2 st"}, {&f.Combo17, "1_5"},
                {&f.Combo25, "3/2"},  {&f.Combo27, "8x"},   {&f.Combo28, "300m"}, {&f.Combo30, "0.4e"},
                {&f.Combo32, "70x%"}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.text);
        f.btgmater_Click();
        const std::string fore = c.box->text();
        c.box->setText(c.text);
        f.minantok = 7;
        f.minantuk = 7;
        host.forget();
        host.click(f.Command2);
        EXPECT_EQ(host.messageTexts(),
                  std::vector<std::string>{"Fel i in: \"" + std::string(c.text) + "\" är inget tal."});
        EXPECT_TRUE(f.Frame2.visible());
        EXPECT_EQ(f.minantok, 7);
        EXPECT_EQ(f.minantuk, 7);
        c.box->setText(fore);
    }
    // Numbers read whole, a per cent sign after the demoulding strength and
    // a slab's base reinforcement text in the fourth row are taken.
    f.btgmater_Click();
    f.Combo25.setText("2");
    f.Combo5.setText("20");
    f.Combo14.setText("2.5");
    f.Combo32.setText("70%");
    f.Combo10.setText("f10s200");
    host.forget();
    host.click(f.Command2);
    EXPECT_TRUE(host.messageTexts().empty());
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_EQ(f.minarmok(1), " 2f20");
}

// A comma typed in a number box is the decimal point, as in every prompt:
// "37,5" in the bottom cover is 37.5 mm, not a text that is no number.
TEST_F(Bekrafta, ACommaTypedInANumberBoxIsTheDecimalPoint) {
    for (ui::ComboBox* box : {&f.Combo5, &f.Combo6, &f.Combo8, &f.Combo9, &f.Combo14, &f.Combo15, &f.Combo16,
                              &f.Combo17, &f.Combo25, &f.Combo27, &f.Combo28, &f.Combo30, &f.Combo32}) {
        SCOPED_TRACE(box->name());
        f.btgmater_Click();
        const std::string fore = box->text();
        host.typeText(*box, "37,5");
        EXPECT_EQ(box->text(), "37.5");
        host.forget();
        host.click(f.Command2);
        EXPECT_TRUE(host.messageTexts().empty());
        EXPECT_FALSE(f.Frame2.visible());
        f.btgmater_Click();
        box->setText(fore);
        host.click(f.Command2);
    }
}

// A number above the largest input in a number box is refused at OK with
// the message naming the box, as the calculators refuse theirs: it raised
// an overflow at every change of a bar diameter (the cover follows it), at
// OK, or in the run.
TEST_F(Bekrafta, ANumberAboveTheLargestInputIsRefusedNamingItsBox) {
    const std::string tiotusen = "1" + std::string(10000, '0');
    struct Fall {
        ui::ComboBox* box;
        const char* namn;
    } fall[] = {{&f.Combo5, "Arm ök Diameter"},   {&f.Combo6, "Arm uk Diameter"},  {&f.Combo8, "Arm ök Täckskikt"},
                {&f.Combo9, "Arm uk Täckskikt"},  {&f.Combo14, "Kryptal"},         {&f.Combo16, "Arm uk Min antal"},
                {&f.Combo25, "Arm ök Min antal"}, {&f.Combo28, "Byglar c/c"}};
    for (const Fall& c : fall)
        for (const std::string& tal : {std::string("1e309"), std::string("-1e309"), tiotusen}) {
            SCOPED_TRACE(c.box->name() + " " + tal.substr(0, 6));
            f.btgmater_Click();
            const std::string fore = c.box->text();
            host.forget();
            // Typed key by key (every text on the way, no fault), the long
            // number pasted whole.
            if (tal.size() < 10) host.typeText(*c.box, tal);
            else c.box->setText(tal);
            host.click(f.Command2);
            EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Värdet \"" + tal + "\" i rutan \"" +
                                                                     std::string(c.namn) + "\" är för stort (högst 1e15)."});
            EXPECT_TRUE(f.Frame2.visible());
            host.typeText(*c.box, fore);
            host.click(f.Command2);
        }
}

// With prestressing the fourth row holds the tendon's force per strand,
// loss, strands and level: each a number read whole, or refused.
TEST_F(Bekrafta, TendonBoxesWithTextThatIsNoNumberAreRefused) {
    f.spannval = -1;
    f.lintyp = "BSTD1860";
    for (ui::ComboBox* box : {&f.Combo10, &f.Combo11, &f.Combo12, &f.Combo13}) {
        f.btgmater_Click();
        box->setText("4x");
        const int fore = f.spvarde3;
        host.forget();
        host.click(f.Command2);
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Fel i in: \"4x\" är inget tal."}) << box->name();
        EXPECT_TRUE(f.Frame2.visible());
        EXPECT_EQ(f.spvarde3, fore);
    }
}

TEST_F(Bekrafta, SlabSpacingsAndCracks) {
    f.btgbjalke = 0;
    f.btgsnitt = 0;
    f.btgmater_Click();
    f.Combo25.setText("40");
    f.Combo16.setText("200");
    f.Combo28.setText("150");
    f.sprickpkt(10) = 3;
    host.click(f.Command2);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Skall du verkligen ha c/c mindre än 50?!"});
    EXPECT_EQ(f.minccok, 40);
    EXPECT_EQ(f.minccuk, 200);
    EXPECT_EQ(f.plattcc, 150);
    EXPECT_EQ(f.sprickpkt(10), 0);
    // Kept cracks survive.
    f.sprickor.setChecked(true);
    f.sprickpkt(10) = 3;
    f.Command2_Click();
    EXPECT_EQ(f.sprickpkt(10), 3);
}

}  // namespace

namespace {

// A concrete beam of two spans of 5 m, 300 x 500 mm, from the menu with the
// panel confirmed as it opened, and 10 kN/m on it.
void betongbalk(TestHost& h) {
    Form1& f = *h.form;
    h.typeSpans({5, 5});
    f.autokor = 0;
    h.answer({"300", "500"});
    h.choose(f.btgE);
    h.click(f.Command2);
    h.answer({"10"});
    h.choose(f.trap);
    h.forget();
}

// A grade that the lookups do not know, in a project file, ends the
// calculation at its message: nothing is computed and no result counts as
// valid. Confirming the panel with a grade of the list lets it run again.
TEST(OkandKvalitet, EndsTheCalculationOfAProjectFile) {
    TestHost forlaga;
    betongbalk(forlaga);
    forlaga.runCalculation();
    ASSERT_EQ(forlaga.form->resgiltig, -1);
    const int kvart = forlaga.form->antdel / 4;
    const double mmax = forlaga.form->mmax(kvart);
    ASSERT_GT(mmax, 0);
    const std::vector<std::string> rader = forlaga.form->projektrader();
    const auto arm = std::find(rader.begin(), rader.end(), "arm") - rader.begin();

    struct Fall {
        int rad;  // after "arm": 1 the concrete grade, 2 and 3 the reinforcement grades
        const char* text;
    } fall[] = {{1, "C31/40"}, {2, "b500b"}, {3, "B500"}, {3, "Ks4004"}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.text);
        TestHost h;
        Form1& f = *h.form;
        std::vector<std::string> fil = rader;
        const std::string kand = fil[arm + c.rad];
        fil[arm + c.rad] = c.text;
        h.writeFile("c:\\dudidor\\veltrum\\kvalitet.vtb", fil);
        h.typeLine("kvalitet");
        ASSERT_EQ(f.antfack, 2);
        h.forget();
        h.runCalculation();
        ASSERT_EQ(h.messageTexts().size(), 1u);
        EXPECT_NE(h.messageTexts()[0].find(c.text), std::string::npos);
        EXPECT_EQ(f.resgiltig, 0);
        EXPECT_EQ(f.mmax(kvart), 0);

        h.choose(f.btgmater);
        ui::ComboBox* box[] = {&f.Combo1, &f.Combo2, &f.Combo3};
        box[c.rad - 1]->setText(kand);
        h.click(f.Command2);
        h.forget();
        h.runCalculation();
        EXPECT_EQ(f.resgiltig, -1);
        EXPECT_DOUBLE_EQ(f.mmax(kvart), mmax);
    }
}

// The commands that confirm the panel on their way go on past a refused
// grade: the span command lays out its spans, undo gives the beam back;
// the calculation ends at the message.
TEST(OkandKvalitet, TheSpanCommandAndUndoGoOn) {
    TestHost h;
    Form1& f = *h.form;
    betongbalk(h);
    h.choose(f.btgmater);
    f.Combo3.setText("B500");
    h.click(f.Command2);
    ASSERT_EQ(h.messageTexts().size(), 1u);
    ASSERT_TRUE(f.Frame2.visible());
    h.forget();
    h.answer({"4 4 4"});
    h.choose(f.nyaspv);
    EXPECT_EQ(f.antfack, 3);
    EXPECT_DOUBLE_EQ(f.totlangd, 12);
    EXPECT_DOUBLE_EQ(f.steg, 12.0 / f.antdelstd);  // the load assembly ran
    ASSERT_EQ(h.messageTexts().size(), 1u);
    EXPECT_NE(h.messageTexts()[0].find("B500"), std::string::npos);
    h.choose(f.ångra);
    EXPECT_EQ(f.antfack, 2);
    EXPECT_DOUBLE_EQ(f.totlangd, 10);
    h.forget();
    h.runCalculation();
    ASSERT_EQ(h.messageTexts().size(), 1u);
    EXPECT_NE(h.messageTexts()[0].find("B500"), std::string::npos);
    EXPECT_EQ(f.resgiltig, 0);
}

}  // namespace
