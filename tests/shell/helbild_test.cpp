// "Avbryt" in a command that asks several questions in a row ends the
// command with the model, the panels and the menus as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/helbild.h"

namespace {

// Two spans of 5 m under 10 kN/m with an IPE 300, calculated: a model with
// a section, loads and results that a cancelled command must leave alone.
void stalbalk(TestHost& h) {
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

struct Kedja {
    const char* namn;
    ui::MenuItem Form1::*kommando;
    // The answers of the whole chain, in order.
    std::vector<std::string> svar;
    std::function<void(TestHost&)> forut = nullptr;
};

const Kedja kKedjor[] = {
    {"concrete beam: width, height", &Form1::btgE, {"300", "500"}},
    {"concrete column: width, height", &Form1::btgpel, {"300", "300"}},
    {"concrete slab: height", &Form1::btgplatta, {"200"}},
    {"T-beam: dimensions", &Form1::ttbalk, {"500 100 1000 200"}},
    {"varying concrete beam: widths, heights, positions", &Form1::btgbreddvar, {"300 300", "500 500", "0 10"}},
    {"timber: width, height", &Form1::traä, {"90", "300"}, tra},
    {"general I-section: plates, heights", &Form1::egepro, {"300 20 10", "500"}},
    {"hat section: plates, heights", &Form1::hatt, {"200 10 400 15 8", "500"}},
    {"given stiffness with capacities", &Form1::emodul, {"50000 k", "100 50 10"}},
    {"support moved: support, distance", &Form1::movee, {"1", ".5"}},
};

}  // namespace

TEST(Fragekedja, AvbrytOnAnyQuestionLeavesTheModelAsItWas) {
    for (const Kedja& k : kKedjor) {
        for (size_t avbryt = 0; avbryt < k.svar.size(); ++avbryt) {
            SCOPED_TRACE(std::string(k.namn) + ", Avbryt on question " + std::to_string(avbryt + 1));
            TestHost h;
            Form1& f = *h.form;
            stalbalk(h);
            if (k.forut) k.forut(h);
            const std::vector<std::string> fore = helbild(h);
            h.forget();
            for (size_t i = 0; i < avbryt; ++i) h.dialogs.inputs.push_back(k.svar[i]);
            h.choose(f.*k.kommando);
            EXPECT_EQ(h.promptTexts().size(), avbryt + 1);
            EXPECT_EQ(helbild(h), fore);
        }
        // Answered to the end, the same chain changes the model.
        TestHost h;
        Form1& f = *h.form;
        stalbalk(h);
        if (k.forut) k.forut(h);
        const std::vector<std::string> fore = helbild(h);
        h.dialogs.inputs.assign(k.svar.begin(), k.svar.end());
        h.choose(f.*k.kommando);
        EXPECT_NE(helbild(h), fore) << k.namn;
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
