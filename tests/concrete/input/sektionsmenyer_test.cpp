// The concrete section menus and the T-beam, chosen as a user does.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/testhost.h"

namespace {

class Sektionsmenyer : public ::testing::Test {
protected:
    TestHost host;
    Form1& f = *host.form;
    void SetUp() override {
        host.typeSpans({6});
        f.autokor = 0;
    }
};

TEST_F(Sektionsmenyer, BeamOpensThePanelAndIsConcreteToTheRun) {
    host.answer({"300", "500"});
    host.choose(f.btgE);
    EXPECT_EQ(f.antstyv, 1);
    EXPECT_EQ(f.styvtab(0, 0), 24);
    EXPECT_TRUE(f.Frame2.visible());
    EXPECT_EQ(f.btgbjalke, -1);
    EXPECT_EQ(f.btgbjalke2, 0);
    EXPECT_EQ(f.btgmaterial, -1);
    EXPECT_EQ(f.sistakom, "bbalk");
    EXPECT_EQ(f.Grid1.cell(0, 0), "Linjelast");
    EXPECT_EQ(f.Grid2.cell(0, 0), "Punktlast");
    EXPECT_GE(rt::Val(f.Combo8.text()), 25);
    EXPECT_EQ(host.undoCopies(), 1u);
    host.click(f.Command2);
    EXPECT_FALSE(f.Frame2.visible());
    // The calculation sees a concrete section.
    f.forbered(0);
    EXPECT_EQ(f.btgmaterial, -1);
    EXPECT_EQ(f.btgbjalke2, 0);
}

TEST_F(Sektionsmenyer, ColumnIsAColumn) {
    host.answer({"300", "300"});
    host.choose(f.btgpel);
    EXPECT_EQ(f.btgbjalke2, -1);
    EXPECT_EQ(f.styvtab(0, 4), -1);
    EXPECT_FALSE(f.Combo9.visible());
    EXPECT_FALSE(f.Check2.visible());
    EXPECT_EQ(f.gridlastpu.caption(), "Punktlast/Normalkraft");
    EXPECT_EQ(f.Grid2.cell(0, 0), "Punktlast");
    EXPECT_EQ(f.Label42.caption(), "Antal/kant");
    f.forbered(0);
    EXPECT_EQ(f.btgbjalke2, -1);
}

// After a beam: diameters 10 and 8, covers 15, raised to 20 when the panel
// opens. The first slab of the program run opens it; a later slab opens it
// again when the panel holds a beam's values (its stirrup spacing and least
// numbers of bars mean other things on a slab), and shows the slab's own:
// the cross-bar spacing and the spacings of the minimum bars that the first
// slab's OK kept; the beam between them shows its own stirrup spacing, not
// the slab's cross-bar spacing. A slab after a slab does not open it and
// keeps its values.
TEST_F(Sektionsmenyer, SlabAfterBeam) {
    host.answer({"300", "500"});
    host.choose(f.btgE);
    host.click(f.Command2);
    host.answer({"200"});
    host.choose(f.btgplatta);
    EXPECT_EQ(f.Combo5.text(), "10");
    EXPECT_EQ(f.Combo6.text(), "8");
    EXPECT_EQ(rt::Val(f.Combo8.text()), 20);
    EXPECT_EQ(rt::Val(f.Combo9.text()), 20);
    EXPECT_EQ(f.btgbjalke, 0);
    EXPECT_EQ(f.Grid1.cell(0, 0), "Ytlast");
    EXPECT_EQ(f.sistakom, "btgplatta");
    f.Combo28.setText("150");
    f.Combo16.setText("200");
    host.click(f.Command2);
    host.answer({"300", "500"});
    host.choose(f.btgE);
    EXPECT_EQ(rt::Val(f.Combo28.text()), 300);
    host.click(f.Command2);
    host.answer({"200"});
    host.choose(f.btgplatta);
    EXPECT_TRUE(f.Frame2.visible());
    EXPECT_EQ(rt::Val(f.Combo8.text()), 20);
    EXPECT_EQ(f.Label45.caption(), "c/c tvärtråd");
    EXPECT_EQ(rt::Val(f.Combo28.text()), 150);
    EXPECT_EQ(rt::Val(f.Combo16.text()), 200);
    EXPECT_EQ(rt::Val(f.Combo25.text()), 300);
    f.Combo8.setText("30");
    host.click(f.Command2);
    host.answer({"200"});
    host.choose(f.btgplatta);
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_EQ(f.Combo8.text(), "30");
    EXPECT_EQ(rt::Val(f.Combo28.text()), 150);
}

TEST_F(Sektionsmenyer, VaryingBeam) {
    host.answer({"300 500", "400 800", "1 4"});
    host.choose(f.btgbreddvar);
    ASSERT_EQ(f.antstyv, 1);
    const double rad[] = {24, 0.5, 0.3, 0.4, 0.8, 1, 4};
    for (int c = 0; c <= 6; ++c) EXPECT_DOUBLE_EQ(f.styvtab(0, c), rad[c]) << c;
    EXPECT_EQ(f.Combo8.text(), "25");
    EXPECT_EQ(f.Combo9.text(), "25");
    EXPECT_EQ(host.undoCopies(), 1u);

    // Refused before anything is stored: a width of 0, a position off the beam.
    for (const auto& svar : {std::vector<std::string>{"0 500", "400 800", "1 4"},
                             std::vector<std::string>{"300 500", "400 800", "-1 4"}, std::vector<std::string>{"300 500", "0 800", "1 4"}}) {
        host.dialogs.inputs = {svar.begin(), svar.end()};
        host.forget();
        host.choose(f.btgbreddvar);
        EXPECT_EQ(f.antstyv, 1) << svar[0] << " " << svar[1] << " " << svar[2];
        EXPECT_EQ(host.messageTexts().size(), 1u);
        EXPECT_EQ(host.undoCopies(), 1u);
    }
}

TEST_F(Sektionsmenyer, SpaceRepeatsBeamAndSlabNotColumn) {
    host.answer({"300", "500"});
    host.choose(f.btgE);
    host.click(f.Command2);
    host.forget();
    host.answer({"300", "600"});
    host.typeLine(" ", false);
    EXPECT_EQ(host.promptTexts().size(), 2u);
    host.click(f.Command2);
    host.answer({"300", "300"});
    host.choose(f.btgpel);
    host.click(f.Command2);
    host.forget();
    host.typeLine(" ", false);
    EXPECT_TRUE(host.promptTexts().empty());
}

TEST_F(Sektionsmenyer, TBeamSketchAndCancel) {
    host.window.ops.clear();
    // The sketch while the dimensions are asked: the outline from (100, 100)
    // and the dimension letters.
    std::vector<std::string> texter;
    host.dialogs.whileShown = [&](const std::string&) {
        for (const auto& op : host.window.ops)
            if (!op.text.empty()) texter.push_back(op.text);
    };
    host.choose(f.ttbalk);
    host.dialogs.whileShown = nullptr;
    EXPECT_EQ(texter, (std::vector<std::string>{"B", "b", "b1", "b1", "H", "h"}));
    // Cancelled: the undo copy stays; the kind, the load captions and the
    // picture are as before the command (no sketch left); no panel.
    EXPECT_EQ(host.undoCopies(), 1u);
    EXPECT_EQ(f.valdkod, 0);
    EXPECT_EQ(f.Grid1.cell(0, 0), "Linjelast");
    EXPECT_EQ(f.medd(118), "Linjelast");
    for (const auto& op : host.window.ops) EXPECT_NE(op.text, "b1");
    EXPECT_FALSE(f.Frame2.visible());

    host.answer({"500 100 1000 200"});
    host.choose(f.ttbalk);
    EXPECT_TRUE(f.Frame2.visible());
    EXPECT_EQ(f.styvtab(0, 0), 26);
    EXPECT_EQ(f.Combo5.text(), "16");
}

}  // namespace

// Each concrete section command writes its undo copy before it changes
// anything: undo gives back the section before it as it stood, its panel
// values with it. The section before is a slab whose bars (12 mm), covers
// (30 mm) and demoulding strength (100 %) the user typed, or a beam of
// 300 x 500 with 20 mm bars; the command a beam, a slab, a T-beam or a
// column. The copy held the start values that the command had just put in
// the panel (a slab undone from a beam came back with 16 mm bars). The lines
// of the project are compared as texts: a cover typed "30" reads back as
// the number " 30".
TEST(SektionsmenyerAngra, UndoGivesBackTheSectionBeforeWithItsPanelValues) {
    struct Fore {
        const char* namn;
        void (*gor)(TestHost&);
    };
    const auto texter = [](std::vector<std::string> rader) {
        for (std::string& r : rader) r = rt::Trim(r);
        return rader;
    };
    const auto panel = [](TestHost& h) {
        if (h.form->Frame2.visible()) h.click(h.form->Command2);
    };
    const Fore fore[] = {
        {"a slab of the user's values",
         [](TestHost& h) {
             Form1& f = *h.form;
             h.answer({"200"});
             h.choose(f.btgplatta);
             for (auto [ruta, text] : {std::pair{&f.Combo5, "12"}, {&f.Combo6, "12"}, {&f.Combo8, "30"},
                                       {&f.Combo9, "30"}, {&f.Combo32, "100%"}})
                 h.typeText(*ruta, text);
             h.click(f.Command2);
         }},
        {"a beam of 20 mm bars",
         [](TestHost& h) {
             Form1& f = *h.form;
             h.answer({"300", "500"});
             h.choose(f.btgE);
             h.typeText(f.Combo5, "20");
             h.typeText(f.Combo6, "20");
             h.click(f.Command2);
         }},
    };
    const struct {
        const char* namn;
        ui::MenuItem Form1::*meny;
        std::vector<std::string> svar;
    } kommandon[] = {
        {"beam", &Form1::btgE, {"300", "600"}},
        {"slab", &Form1::btgplatta, {"250"}},
        {"T-beam", &Form1::ttbalk, {"500 100 1000 200"}},
        {"column", &Form1::btgpel, {"300", "300"}},
    };
    for (const Fore& s : fore)
        for (const auto& k : kommandon) {
            SCOPED_TRACE(std::string(s.namn) + ", then " + k.namn);
            TestHost h;
            Form1& f = *h.form;
            runHintsSeen(f);
            h.typeLine("5 5");
            s.gor(h);
            const std::vector<std::string> balken = texter(f.projektrader());
            h.dialogs.inputs.insert(h.dialogs.inputs.end(), k.svar.begin(), k.svar.end());
            h.choose(f.*k.meny);
            panel(h);
            ASSERT_NE(texter(f.projektrader()), balken);
            h.choose(f.ångra);
            const std::vector<std::string> angrad = texter(f.projektrader());
            ASSERT_EQ(angrad.size(), balken.size());
            for (size_t i = 0; i < angrad.size(); ++i)
                EXPECT_EQ(angrad[i], balken[i]) << "line " << i + 1;
        }
}
