// The concrete panel as it opens for a slab, a beam, a column and
// prestressing: its defaults, covers, lists and captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/betong.h"

namespace {

class Panel : public Panelbalk {
protected:
    std::vector<std::string> lista(const ui::ComboBox& c) const {
        std::vector<std::string> v;
        for (int i = 0; i < c.listCount(); ++i) v.push_back(c.list(i));
        return v;
    }
};

// Covers: slab (1 + 0) x 10 + 10 = 20 -> 5 floor(4 + 0.9) = 20; 8 mm:
// 5 floor(3.6 + 0.9) = 20.
TEST_F(Panel, FirstOpeningAsSlab) {
    f.btgbjalke = f.btgsnitt = f.btgbjalke2 = 0;
    f.btgmater_Click();
    EXPECT_TRUE(f.Frame2.visible());
    EXPECT_EQ(f.btgval, -1);
    EXPECT_EQ(f.Combo1.text(), "C25/30");
    EXPECT_EQ(f.Combo2.text(), "B500B");
    EXPECT_EQ(f.Combo3.text(), "B500B");
    EXPECT_EQ(f.Combo4.text(), "3");
    EXPECT_EQ(f.Combo7.text(), "Btg II");
    EXPECT_EQ(f.Combo5.text(), "10");
    EXPECT_EQ(f.Combo6.text(), "8");
    EXPECT_EQ(rt::Val(f.Combo8.text()), 20);
    EXPECT_EQ(rt::Val(f.Combo9.text()), 20);
    EXPECT_EQ(rt::Val(f.Combo16.text()), 300);
    EXPECT_EQ(rt::Val(f.Combo25.text()), 300);
    EXPECT_EQ(f.Combo32.text(), "70%");
    EXPECT_EQ(f.Combo30.text(), ".4");
    EXPECT_EQ(f.Label42.caption(), "Max c/c");
    EXPECT_EQ(f.Label45.caption(), "c/c tvärtråd");
    EXPECT_FALSE(f.Combo26.visible());
    EXPECT_EQ(lista(f.Combo25), (std::vector<std::string>{"", "100", "200", "300", "400"}));
    // Reopening gives the same lists: they are emptied before they are filled.
    f.btgmater_Click();
    EXPECT_EQ(lista(f.Combo25), (std::vector<std::string>{"", "100", "200", "300", "400"}));
    EXPECT_EQ(lista(f.Combo11), (std::vector<std::string>{"5", "6", "7", "8", "9", "10"}));
}

// Beam: (1.5 x 16 + 10) / 5 + 0.9 = 7.7 -> 35 mm. Stirrups: h 0.50 ->
// 750 x 0.47 = 352.5, at most 300; tackber = 5 floor(18 / 5 + 0.9) + 16 / 2
// = 20 + 8 = 28.
TEST_F(Panel, FirstOpeningAsBeam) {
    f.btgbjalke = -1;
    f.btgmater_Click();
    EXPECT_EQ(f.Combo5.text(), "16");
    EXPECT_EQ(f.Combo6.text(), "16");
    EXPECT_EQ(rt::Val(f.Combo8.text()), 35);
    EXPECT_EQ(rt::Val(f.Combo9.text()), 35);
    EXPECT_EQ(rt::Val(f.Combo16.text()), 2);
    EXPECT_EQ(rt::Val(f.Combo25.text()), 2);
    EXPECT_EQ(f.Combo32.text(), "100%");
    EXPECT_EQ(f.bygelcc, 300);
    EXPECT_EQ(f.tackber, 28);
    EXPECT_EQ(f.Label45.caption(), "c/c");
    EXPECT_EQ(f.Label19.caption(), "   c");
    EXPECT_FALSE(f.Combo10.visible());
    EXPECT_TRUE(f.Combo26.visible());
}

// The stirrup cap 750 (h - 0.03), cut down to a multiple of 10 mm.
TEST_F(Panel, StirrupSpacingCap) {
    f.btgbjalke = -1;
    for (const auto& [h, cc] : {std::pair{0.50, 300.0}, {0.30, 200.0}, {0.25, 160.0}}) {
        for (int i = 0; i <= f.antdel; ++i) f.hojdpkt(i) = h;
        f.bygelcc = 0;
        f.btgmater_Click();
        EXPECT_EQ(f.bygelcc, cc) << h;
    }
}

// A column of 300 x 300 on 4 m, then spans typed to 6 + 6 m: the section
// still reaches 4 m only, and the middle (6 m) has none. The stirrups are laid
// out for the column's 0.30 m, 750 x (0.30 - 0.03) = 202.5 -> 200 mm, also when
// the beam is read back by undo after "&Ny" (it gave -30 mm, from the height
// 0 at the middle: 750 x (0 - 0.03) = -22.5), and the undo gives the beam
// as it stood.
TEST(PanelColumn, StirrupsOfAColumnWhoseSectionEndsBeforeTheMiddle) {
    TestHost h;
    runHintsSeen(*h.form);
    Form1& f = *h.form;
    h.typeLine("4");
    h.answer({"10"});
    h.choose(f.trap);
    h.answer({"300", "300"});
    h.choose(f.btgpel);
    if (f.Frame2.visible()) h.click(f.Command2);
    h.typeLine("6 6");
    h.answer({"10"});
    h.choose(f.trap);
    ASSERT_EQ(f.hojdpkt(rt::CLng(f.antdel / 2.0)), 0);
    EXPECT_EQ(f.bygelcc, 200);
    const std::vector<std::string> fore = f.projektrader();
    h.choose(f.ny);
    h.choose(f.ångra);
    EXPECT_EQ(f.bygelcc, 200);
    EXPECT_EQ(rt::Val(f.Combo28.text()), 200);
    EXPECT_EQ(f.projektrader(), fore);
}

TEST_F(Panel, ColumnCaptionsAndKeptNumbers) {
    f.btgbjalke = -1;
    f.btgbjalke2 = -1;
    // The kept numbers are a column's.
    f.pelarantal = -1;
    f.minantuk = 150;
    f.minantok = 0;
    f.btgmater_Click();
    EXPECT_EQ(f.Label42.caption(), "Antal/kant");
    EXPECT_EQ(f.Label25.caption(), "Antal");
    EXPECT_EQ(f.Label11.caption(), "Arm inner");
    EXPECT_EQ(f.minantuk, 150);
    EXPECT_EQ(f.minantok, 2);
}

TEST_F(Panel, PrestressedBeam) {
    f.btgbjalke = -1;
    f.spannval = -1;
    f.lintyp = "BSTD1860";
    f.spvarde3 = 4;
    f.Combo1.setText("C25/30");
    f.Combo7.setText("II");
    f.btgmater_Click();
    EXPECT_EQ(f.Combo10.text(), "208");
    EXPECT_EQ(f.Combo1.text(), "C28/35");
    EXPECT_EQ(f.Combo7.text(), "Btg I");
    EXPECT_EQ(f.Combo13.text(), "40");
    EXPECT_EQ(rt::Val(f.Combo12.text()), 4);
    EXPECT_TRUE(f.Combo12.visible());
    EXPECT_EQ(f.Label20.caption(), "Förlust till väggar i %");
    EXPECT_TRUE(f.Command8.visible());
    EXPECT_EQ(f.controls.focused(), &f.Combo12);
}

TEST_F(Panel, ShrinkageSideAndOldExecutionClass) {
    f.krympsida = 2;
    f.Combo7.setText("II");
    f.btgmater_Click();
    EXPECT_EQ(f.Combo31.text(), "uk");
    EXPECT_EQ(f.Combo7.text(), "Btg II");
    f.krympsida = 1;
    f.btgmater_Click();
    EXPECT_EQ(f.Combo31.text(), "ök ");
}

}  // namespace
