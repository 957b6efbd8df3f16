// "Avbryt" on any question of a command ends the command with the model,
// the results, the panels and the menus as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/helbild.h"

namespace {

// Two spans of 5 m under 10 kN/m with an IPE 300, calculated: a model with
// a section, loads and results that a cancelled command must leave alone.
void tvaFackIpe300(TestHost& h) {
    Form1& f = *h.form;
    h.typeSpans({5, 5});
    h.answer({"10"});
    h.choose(f.trap);
    h.choose(f.stålkval);
    h.click(f.Command9);
    h.answer({"300"});
    h.choose(f.ipe);
    ASSERT_EQ(f.antstyv, 1);
    ASSERT_EQ(f.resgiltig, -1);
}

// The timber panel confirmed, which offers the timber section command.
void tra(TestHost& h) {
    h.choose(h.form->träkval);
    h.click(h.form->Command10);
}

using Steg = std::function<void(TestHost&)>;

// A menu item chosen.
Steg meny(ui::MenuItem Form1::*m) {
    return [m](TestHost& h) { h.choose((*h.form).*m); };
}

struct Kedja {
    const char* namn;
    // What the user does to start the command.
    Steg kommando;
    // The answers of the whole chain, in order.
    std::vector<std::string> svar;
    Steg forut = nullptr;
};

// Avbryt on each question in turn leaves the picture of tvaFackIpe300 (and of
// what `forut` did after it) as it was; answered to the end, the same
// chain changes it.
void avbrytVarjeFraga(const Kedja& k) {
    auto start = [&](TestHost& h) {
        tvaFackIpe300(h);
        if (k.forut) k.forut(h);
        h.forget();
        return helbild(h);
    };
    for (size_t avbryt = 0; avbryt < k.svar.size(); ++avbryt) {
        SCOPED_TRACE(std::string(k.namn) + ", Avbryt on question " + std::to_string(avbryt + 1));
        TestHost h;
        const std::vector<std::string> fore = start(h);
        for (size_t i = 0; i < avbryt; ++i) h.dialogs.inputs.push_back(k.svar[i]);
        k.kommando(h);
        EXPECT_EQ(h.promptTexts().size(), avbryt + 1);
        EXPECT_EQ(helbild(h), fore);
    }
    TestHost h;
    const std::vector<std::string> fore = start(h);
    h.dialogs.inputs.assign(k.svar.begin(), k.svar.end());
    k.kommando(h);
    EXPECT_NE(helbild(h), fore) << k.namn;
}

const Kedja kKedjor[] = {
    {"concrete beam: width, height", meny(&Form1::btgE), {"300", "500"}},
    {"concrete column: width, height", meny(&Form1::btgpel), {"300", "300"}},
    {"concrete slab: height", meny(&Form1::btgplatta), {"200"}},
    {"T-beam: dimensions", meny(&Form1::ttbalk), {"500 100 1000 200"}},
    {"varying concrete beam: widths, heights, positions", meny(&Form1::btgbreddvar), {"300 300", "500 500", "0 10"}},
    {"timber: width, height", meny(&Form1::traä), {"90", "300"}, tra},
    {"general I-section: plates, heights", meny(&Form1::egepro), {"300 20 10", "500"}},
    {"hat section: plates, heights", meny(&Form1::hatt), {"200 10 400 15 8", "500"}},
    {"given stiffness with capacities", meny(&Form1::emodul), {"50000 k", "100 50 10"}},
    {"support moved: support, distance", meny(&Form1::movee), {"1", ".5"}},
};

// The set-ups below change the model and calculate it again, so that the
// results are those of the model before the command under test.

// A hinge at 2.5 m.
void led(TestHost& h) {
    h.answer({"2.5"});
    h.choose(h.form->leds);
    h.runCalculation();
}

// A point load of 10 kN at 3 m.
void punktlast(TestHost& h) {
    h.answer({"10 3"});
    h.choose(h.form->plast);
    h.runCalculation();
}

// A third span: a support at 2.5 m.
void treFack(TestHost& h) {
    h.answer({"2.5"});
    h.choose(h.form->nyttstd);
    h.runCalculation();
}

// The profiled-sheet list opened and the sheet 111M/1 picked.
void platval(TestHost& h) {
    Form1& f = *h.form;
    h.choose(f.trpp);
    f.Combo34.setText("111M/1");
    h.click(f.Combo34);
}

// The sheet 111M/1 over the whole beam instead of the IPE.
void plat(TestHost& h) {
    h.answer({"0 10"});
    platval(h);
    h.runCalculation();
}

// A 200 mm concrete slab, its panel confirmed.
void platta(TestHost& h) {
    Form1& f = *h.form;
    h.answer({"200"});
    h.choose(f.btgplatta);
    h.click(f.Command2);
    h.runCalculation();
}

// The line-load grid shown, with a permanent row of 1 kN/m over the beam.
// (Showing the grid takes the loads from it: the results go stale.)
void lastgrid(TestHost& h) {
    Form1& f = *h.form;
    h.choose(f.gridlast);
    h.typeCell(f.Grid1, 1, 1, "p");
    h.typeCell(f.Grid1, 1, 2, "1");
}

// A snow row typed in the second row of the line-load grid.
void snorad(TestHost& h) { h.typeCell(h.form->Grid1, 2, 1, "s"); }

// The slab's concrete panel opened again with prestressing ticked: the
// strand force box shows the force of the strand type.
void spannpanel(TestHost& h) {
    Form1& f = *h.form;
    platta(h);
    h.choose(f.btgmater);
    h.click(f.Check2);
}

// "ändra" picked in the strand force list, and the box left.
void linval(TestHost& h) {
    Form1& f = *h.form;
    f.Combo10.setText(f.medd(172));
    h.click(f.Combo10);
    f.Combo10_LostFocus();
}

const Kedja kRedigeringar[] = {
    {"slope", meny(&Form1::lutbalk), {"10"}},
    {"frame leg", meny(&Form1::ben), {"1 4"}},
    {"span length", meny(&Form1::fackändr), {"1 6"}},
    {"hinge", meny(&Form1::leds), {"2.5"}},
    {"hinge removed", meny(&Form1::ledbort), {"1"}, led},
    {"hinge moved", meny(&Form1::ledflytt), {"3"}, led},
    {"spring", meny(&Form1::sprin), {"1 2"}},
    {"support displacement", meny(&Form1::stdfrsk), {"1 10"}},
    {"new support", meny(&Form1::nyttstd), {"2.5"}},
    {"support removed", meny(&Form1::bort), {"1"}, treFack},
    {"stiff support width", meny(&Form1::uppstyv), {"1 300"}},
    {"springy support width", meny(&Form1::uppfjä), {"1 100"}},
    {"curvature", meny(&Form1::krok), {".001"}},
    {"normal force", meny(&Form1::normalkr), {"100"}},
    {"point moment", meny(&Form1::pmom), {"10 2"}},
    {"point load", meny(&Form1::plast), {"10 2"}},
    {"point load moved", meny(&Form1::plastflytt), {"4"}, punktlast},
    {"partial coefficients", meny(&Form1::partial), {"1.5 1.1 1 .9 1.2"}},
    {"line load", meny(&Form1::trap), {"10"}},
    // The unloading commands ask nothing; each changes the loaded beam.
    {"line loads removed", meny(&Form1::avtrap), {}},
    {"point loads removed", meny(&Form1::avp), {}, punktlast},
    {"all loads removed", meny(&Form1::avall), {}},
    {"profiled sheet: segment", platval, {"0 10"}, plat},
    {"prestressed slab element: spans", meny(&Form1::tbalk), {"1"}, platta},
    {"snow zone of a snow row", snorad, {"2"}, lastgrid},
    {"strand type", linval, {"SIS1770", "5 .05 .001 .04"}, spannpanel},
};

// The beam of tvaFackIpe300 without its line load, or without any load,
// calculated again: under its self weight alone.
void utanLinjelast(TestHost& h) {
    h.choose(h.form->avtrap);
    h.runCalculation();
}
void utanLaster(TestHost& h) {
    h.choose(h.form->avall);
    h.runCalculation();
}

// A refused answer, and an unloading command with nothing to remove: the
// command changes nothing.
struct Vagran {
    const char* namn;
    Steg kommando;
    std::string svar;  // "": the command asks nothing
    Steg forut = nullptr;
};

const Vagran kVagrade[] = {
    {"line load with a word for its value", meny(&Form1::trap), "tio 2 4"},
    {"line load beyond the end", meny(&Form1::trap), "5 2 30"},
    {"point load with a word for its value", meny(&Form1::plast), "tio 2"},
    {"point load beyond the end", meny(&Form1::plast), "10 25"},
    {"point moment beyond the end", meny(&Form1::pmom), "10 25"},
    {"point loads removed from a beam without", meny(&Form1::avp), ""},
    {"line loads removed from a beam without", meny(&Form1::avtrap), "", utanLinjelast},
    {"all loads removed from a beam without", meny(&Form1::avall), "", utanLaster},
};

}  // namespace

TEST(Fragekedja, AvbrytOnAnyQuestionLeavesTheModelAsItWas) {
    for (const Kedja& k : kKedjor) avbrytVarjeFraga(k);
}

// The editing commands, the load grid's snow zone and the panel's strand
// type: Avbryt leaves the model, the results on the screen (still those of
// the model), the panels and the menus as they were.
TEST(Fragekedja, AvbrytOnAnEditLeavesTheModelAndItsResultsAsTheyWere) {
    for (const Kedja& k : kRedigeringar) avbrytVarjeFraga(k);
}

// A line load refused as "Fel i in" after a calculation no longer marks the
// results stale, as a refused point load did not: the direct-load and
// unloading commands run through the editing pattern of every other one.
TEST(Fragekedja, ARefusedEditLeavesTheModelAndItsResultsAsTheyWere) {
    for (const Vagran& v : kVagrade) {
        SCOPED_TRACE(v.namn);
        TestHost h;
        tvaFackIpe300(h);
        if (v.forut) v.forut(h);
        ASSERT_EQ(h.form->resgiltig, -1);
        h.forget();
        const std::vector<std::string> fore = helbild(h);
        if (!v.svar.empty()) h.answer({v.svar});
        v.kommando(h);
        EXPECT_EQ(helbild(h), fore);
        EXPECT_EQ(h.messageTexts().size(), v.svar.empty() ? 0u : 1u);
    }
}

// Avbryt on the width of a concrete beam: no panel, and none of the values
// that a panel opened on a section of no size would show (a stirrup spacing
// of 750 x (0 - 0.03) cut to tens, -30 mm).
TEST(Fragekedja, AvbrytOnTheConcreteWidthOpensNoPanel) {
    TestHost h;
    Form1& f = *h.form;
    h.typeSpans({6});
    h.choose(f.btgE);
    EXPECT_EQ(h.promptTexts(), std::vector<std::string>{"Bredd"});
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_EQ(f.antstyv, 0);
    EXPECT_EQ(f.btgval, 0);
    EXPECT_NE(f.Combo28.text(), "-30");
}
