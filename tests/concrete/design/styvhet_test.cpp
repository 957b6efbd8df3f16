// The cracked stiffness over a support is the beam's own, evaluated by each
// run: a support whose top bars are all paired with compression bars has no
// tension stiffness, whatever a run or a beam before left there.
//
// The beam: a concrete column 300 x 300 over two spans of 5 m, without
// self weight, under a permanent 10 kN/m in the line-load grid. The
// service load cracks the top face over the middle support (31.25 kNm,
// 104 kNm per metre of width). The column takes its edge bars,
// 2 x 16 mm per face, at the top face as well: 2 * 3.141 * 0.016^2 / 4 =
// 4.0205e-4 m2 per face; the cracked stiffness there has two parts, the
// tension steel not paired with compression bars (Es At (1 - xi/3)(1 - xi)
// d^2 / steg) and the couple of the paired ones (Es Ac z^2 / steg).
// Without inner bars the bottom face pairs half the top bars: At > 0. With
// 2 inner bars of 20 mm it holds 2 * 3.141 * 0.020^2 / 4 = 6.28e-4 m2, more
// than the top face, so every top bar is paired: At = 0, and the couple is
// the whole top face, Es * 4.0205e-4 * z^2 / steg.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/testhost.h"

namespace {

constexpr double kKant = 2 * 3.141 * 0.016 * 0.016 / 4;  // edge bars of one face, m2

// The column's panel: C30/37, "Btg I", safety class 3, B500B edge bars of
// 16 mm, 2 per face, inner bars (none, or 2 of 20 mm), cover 30, creep
// number 3.
enum class Inre { Inga, Tva20 };

void panel(TestHost& h, Inre inre) {
    Form1& f = *h.form;
    const std::pair<ui::ComboBox*, std::string> rutor[] = {{&f.Combo1, "C30/37"},
                                                           {&f.Combo7, "Btg I"},
                                                           {&f.Combo4, "3"},
                                                           {&f.Combo2, "B500B"},
                                                           {&f.Combo5, "16"},
                                                           {&f.Combo25, "2"},
                                                           {&f.Combo8, "30"},
                                                           {&f.Combo14, "3"},
                                                           {&f.Combo6, inre == Inre::Inga ? "0" : "20"},
                                                           {&f.Combo16, inre == Inre::Inga ? "0" : "2"}};
    for (const auto& [c, t] : rutor) c->setText(t);
    h.click(f.Command2);
}

// The column typed, with its panel, loaded and calculated.
void styvPelare(TestHost& h, Inre inre) {
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("5 5");
    if (f.egentyngd != 0) h.choose(f.egent0);
    h.answer({"300", "300"});
    h.choose(f.btgpel);
    if (!f.Frame2.visible()) h.choose(f.btgmater);
    panel(h, inre);
    h.choose(f.gridlast);
    const std::pair<int, std::string> celler[] = {{1, "p"},  {2, "10"}, {7, "0"},
                                                  {8, "10"}, {9, "1"},  {10, "1"}};
    for (const auto& [c, t] : celler) h.typeCell(f.Grid1, 1, c, t);
    h.forget();
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(h.messageTexts());
}

// The middle support is cracked with the couple of the whole top face and
// no tension steel of its own.
void allaParade(const Form1& f) {
    const int stod = f.antdel / 2;
    ASSERT_EQ(f.sprickpkt(stod), -1);
    EXPECT_EQ(f.eisstod(stod), 0);
    const double z = 0.3 - f.tackok - f.tackuk;
    EXPECT_NEAR(f.eipstod(stod), 2e8 * kKant * z * z * f.antdel / 10, 1e-3);
}

// The column without inner bars, calculated: its top face has tension
// steel of its own over the middle support.
void utanInnerstanger(TestHost& h) {
    styvPelare(h, Inre::Inga);
    ASSERT_GT(h.form->eisstod(h.form->antdel / 2), 0);
}

// The next run of the same column, given inner bars in its panel.
TEST(Styvhet, PairedTopBarsHaveNoTensionStiffnessFromTheRunBefore) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(utanInnerstanger(h));
    h.choose(f.btgmater);
    panel(h, Inre::Tva20);
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(h.messageTexts());
    allaParade(f);
}

// The next beam after "&Ny": the window shows what a fresh window shows for
// it.
TEST(Styvhet, PairedTopBarsHaveNoTensionStiffnessFromTheBeamBefore) {
    TestHost ny;
    ASSERT_NO_FATAL_FAILURE(styvPelare(ny, Inre::Tva20));
    allaParade(*ny.form);

    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(utanInnerstanger(h));
    h.choose(f.ny);
    ASSERT_NO_FATAL_FAILURE(styvPelare(h, Inre::Tva20));
    allaParade(f);
    EXPECT_EQ(h.windowRows(), ny.windowRows());
}

// The reset leaves no section value of the beam before.
TEST(Styvhet, TheResetClearsTheSectionValues) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(utanInnerstanger(h));
    h.choose(f.ny);
    for (int i = 0; i <= f.antdel; ++i) {
        EXPECT_EQ(f.eisstod(i), 0) << i;
        EXPECT_EQ(f.eipstod(i), 0) << i;
        EXPECT_EQ(f.eiostod(i), 0) << i;
    }
}

}  // namespace
