// The concrete panel's controls: covers and ties from the diameters, the
// execution class and Zetabruk rules, the own-concrete and strand prompts,
// the prestressing switch and the keep options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/betong.h"

namespace {

class Kontroller : public Panelbalk {};

// Cover = 5 floor(((1 + k) d + 10) / 5 + 0.9), k = 0.5 for a beam.
TEST_F(Kontroller, CoversFollowTheDiameters) {
    struct Fall {
        int bjalke;
        const char* d;
        const char* tack;
    } fall[] = {{0, "10", " 20"}, {0, "12", " 25"}, {0, "16", " 30"},
                {-1, "16", " 35"}, {-1, "20", " 40"}, {-1, "25", " 50"}};
    for (const Fall& c : fall) {
        f.btgbjalke = c.bjalke;
        f.Combo5.setText("");
        f.Combo6.setText("");
        f.Combo5.setText(c.d);
        EXPECT_EQ(f.Combo8.text(), c.tack) << c.d;
        f.Combo6.setText(c.d);
        EXPECT_EQ(f.Combo9.text(), c.tack) << c.d;
    }
    // A column's ties: 15 d, at most 300.
    f.btgbjalke2 = -1;
    f.Combo5.setText("16");
    EXPECT_EQ(f.Combo28.text(), " 240");
    f.Combo5.setText("25");
    EXPECT_EQ(f.Combo28.text(), " 300");
}

TEST_F(Kontroller, ExecutionClassZetaAndComma) {
    for (const auto& [grad, klass] : {std::pair{"C30/37", "Btg II"}, {"C32/40", "Btg I"}, {"K40", "Btg I"},
                                       {"egen", "Btg II"}}) {
        f.Combo7.setText("Btg II");
        if (std::string(grad) == "egen") host.answer({"14 1 30000"});  // the own concrete's values
        f.Combo1.setText(grad);
        host.forget();
        f.Combo1_LostFocus();
        EXPECT_EQ(f.Combo7.text(), klass) << grad;
    }
    f.Combo17.setText("1.2");
    f.Combo15.setText("1.5");
    f.Combo15_Click();
    EXPECT_EQ(f.Combo17.text(), "1.5");
    f.Combo17.setText("1.2");
    f.Combo15.setText("1");
    f.Combo15_Click();
    EXPECT_EQ(f.Combo17.text(), "1.2");
    int key = ',';
    f.Combo14.KeyPress(key);
    EXPECT_EQ(key, '.');
}

TEST_F(Kontroller, OwnConcretePrompt) {
    f.btgfcd = 11;
    host.answer({"14 1 30000 .8 20000"});
    f.Combo1.setText("egen");
    EXPECT_EQ(f.btgfcd, 14);
    EXPECT_EQ(f.btgeck, 30000);
    EXPECT_EQ(f.avfeck, 20000);
    // A cancel, and a zero fcd refused, give the box back the grade it held:
    // C30/37 stays in force, not the own values typed before it.
    f.Combo1.setText("C30/37");
    f.Combo1.setText("egen");
    EXPECT_EQ(f.Combo1.text(), "C30/37");
    EXPECT_EQ(f.btgfcd, 14);
    host.answer({"0 1 30000"});
    host.forget();
    f.Combo1.setText("egen");
    EXPECT_EQ(f.Combo1.text(), "C30/37");
    EXPECT_EQ(f.btgfcd, 14);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"fcd, ftd och Eck måste vara större än 0."});
    // A value with more after its number ("16x" was 16) is refused so too.
    for (const char* svar : {"16x 1 30000", "16 1 30000 .8 2e4e"}) {
        SCOPED_TRACE(svar);
        host.answer({svar});
        host.forget();
        f.Combo1.setText("egen");
        EXPECT_EQ(f.Combo1.text(), "C30/37");
        EXPECT_EQ(f.btgfcd, 14);
        EXPECT_EQ(f.avfeck, 20000);
        ASSERT_EQ(host.messageTexts().size(), 1u);
        EXPECT_NE(host.messageTexts()[0].find("är inget tal"), std::string::npos);
    }
}

TEST_F(Kontroller, StrandPrompts) {
    f.lintyp = "BSTD1860";
    f.lasglid = 5;
    f.friktkoef = 0.05;
    f.vinkavv = 0.001;
    f.linrelax = 0.04;
    f.Combo10.addItem(f.medd(172));
    host.forget();
    // An unknown type is refused and the type in force stays.
    host.answer({"XYZ100"});
    f.Combo10.setText(f.medd(172));
    f.Combo10_Click();
    EXPECT_EQ(f.lintyp, "BSTD1860");
    ASSERT_EQ(host.messageTexts().size(), 1u);
    // A known type and a cancelled second prompt: the command ends with
    // the type and the settings in force, and the force box shows the
    // force of that type.
    host.forget();
    host.answer({"SIS1770"});
    f.Combo10.setText(f.medd(172));
    f.Combo10_Click();
    EXPECT_EQ(host.promptTexts().size(), 2u);
    EXPECT_EQ(f.lintyp, "BSTD1860");
    EXPECT_EQ(f.lasglid, 5);
    EXPECT_EQ(f.friktkoef, 0.05);
    EXPECT_EQ(f.Combo10.text(), "");
    f.Combo10_LostFocus();
    EXPECT_EQ(f.Combo10.text(), "208");
    // Both answered: the new type and settings.
    host.answer({"SIS1770", "5 .05 .001 .04"});
    f.Combo10.setText(f.medd(172));
    f.Combo10_Click();
    EXPECT_EQ(f.lintyp, "SIS1770");
    f.Combo10_LostFocus();
    EXPECT_EQ(f.Combo10.text(), "198");
    // The second prompt offers the settings in force.
    host.answer({"ASTM1860", "6 .06 .002 .03"});
    f.Combo10.setText(f.medd(172));
    f.Combo10_Click();
    EXPECT_EQ(host.dialogs.defaults.back(), " 5 .05 .001 .04");
    EXPECT_EQ(f.lasglid, 6);
    EXPECT_EQ(f.linrelax, 0.03);
    // A setting with more after its number ("7mm" was 7) keeps the type
    // and the settings in force.
    host.forget();
    host.answer({"BSTD1860", "7mm .06 .002 .03"});
    f.Combo10.setText(f.medd(172));
    f.Combo10_Click();
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Fel i in: \"7mm\" är inget tal."});
    EXPECT_EQ(f.lintyp, "ASTM1860");
    EXPECT_EQ(f.lasglid, 6);
    // An empty type.
    host.forget();
    f.Combo10.setText(f.medd(172));
    f.Combo10_Click();
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Ange lintyp!"});
    EXPECT_EQ(f.lintyp, "ASTM1860");
}

TEST_F(Kontroller, PrestressingSwitchThreeStates) {
    f.btgbjalke = -1;
    f.btgmater_Click();
    f.normpkt(5) = 3;
    host.click(f.Check2);
    EXPECT_EQ(f.spannval, -1);
    EXPECT_EQ(f.uppspskede, 0);
    EXPECT_EQ(f.Check2.caption(), "Efterspännt");
    EXPECT_EQ(f.Check2.value(), 1);
    EXPECT_TRUE(f.Combo12.visible());
    host.click(f.Check2);
    EXPECT_EQ(f.spannval, -1);
    EXPECT_EQ(f.uppspskede, -1);
    EXPECT_EQ(f.Check2.caption(), "Uppspänning ");
    EXPECT_EQ(f.Check2.value(), 1);
    host.click(f.Check2);
    EXPECT_EQ(f.spannval, 0);
    EXPECT_EQ(f.uppspskede, 0);
    EXPECT_EQ(f.Check2.value(), 0);
    EXPECT_FALSE(f.sprickor.checked());
    EXPECT_EQ(f.normpkt(5), 0);
    EXPECT_FALSE(f.Combo12.visible());
    EXPECT_TRUE(f.Frame2.visible());
}

TEST_F(Kontroller, CoverNoticeThreeTimesInSwedishOnly) {
    f.jalptack = 0;
    f.btgbjalke = -1;
    f.btgmater_Click();
    int notiser = 0;
    for (int i = 0; i < 4; ++i) {
        host.forget();
        host.click(f.Check2);
        for (const std::string& m : host.messageTexts()) notiser += m.rfind("Täckskikt för denna", 0) == 0;
    }
    EXPECT_EQ(notiser, 3);
    EXPECT_EQ(f.jalptack, 3);
    EXPECT_EQ(host.readFile("c:\\dudidor\\veltrum\\jalp.txt").back(), " 3");

    f.engelska = -1;
    f.jalptack = 0;
    host.forget();
    host.click(f.Check2);
    EXPECT_TRUE(host.messageTexts().empty());
    EXPECT_EQ(f.jalptack, 1);
}

TEST_F(Kontroller, SwitchRefusedAboveTenSpans) {
    host.typeSpans({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    f.btgbjalke = -1;
    f.btgmater_Click();
    host.forget();
    host.click(f.Check2);
    EXPECT_EQ(f.spannval, 0);
    EXPECT_EQ(f.Check2.value(), 0);
    ASSERT_FALSE(host.messageTexts().empty());
    EXPECT_NE(host.messageTexts().back().find("10"), std::string::npos);
}

TEST_F(Kontroller, KeepOptions) {
    f.armer.setVisible(true);
    f.sprickor.setVisible(true);
    f.armokad = -1;
    host.choose(f.sprickor);
    EXPECT_TRUE(f.sprickor.checked());
    EXPECT_TRUE(f.armer.checked());
    EXPECT_EQ(f.armokad, 0);
    host.choose(f.armer);
    EXPECT_TRUE(f.armer.checked());  // keeping cracks keeps the reinforcement
    host.choose(f.sprickor);
    EXPECT_FALSE(f.sprickor.checked());
    EXPECT_TRUE(f.armer.checked());
    host.choose(f.armer);
    EXPECT_FALSE(f.armer.checked());
}

}  // namespace
