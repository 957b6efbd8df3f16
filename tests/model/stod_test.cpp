#include <gtest/gtest.h>

#include "support/modell.h"
#include "support/vagran.h"

using Xs = std::vector<double>;

namespace {

// Spans 5 and 5 with a spring at the end support, a stiff width at support
// 1, a line load, a point load, a hinge and a section segment over the beam.
void tvaFack(TestHost& h) {
    Form1& f = *h.form;
    h.typeLine("5 5");
    f.stodpost(1, 2) = 0.002;
    f.stodbredd(1) = 0.1;
    f.trapl(0) = {2, 2, 1, 9};
    f.ntrap = 1;
    f.plastl(0, 1) = 10;
    f.plastl(0, 2) = 4;
    f.nplast = 1;
    f.ledpost(0, 0) = 6;
    f.antled = 1;
    f.styvtab(0, 0) = 7;
    f.styvtab(0, 5) = 0;
    f.styvtab(0, 6) = 10;
    f.antstyv = 1;
    f.nrader1 = 2;
    f.Grid1.setCell(1, 1, "p");
    f.Grid1.setCell(1, 7, "1+1");
    f.Grid1.setCell(1, 8, "L1");
    // A row that reaches beyond the end of the beam.
    f.Grid1.setCell(2, 1, "p");
    f.Grid1.setCell(2, 7, "0");
    f.Grid1.setCell(2, 8, "25");
}

void nyttStod(TestHost& h, const std::string& x) {
    h.answer({x});
    h.choose("nyttstd");
}

}  // namespace

TEST(SupportEditor, NewSupportsInsideBeyondAndBeforeTheBeam) {
    struct Case {
        std::string x;
        Xs xs;
        int spring;        // element that carries the spring of the end support
        int width;         // element that carries the width of support 1
        double load[2];    // the line load's start and end
        double point;      // the point load's position
        double hinge;
        double segment[2];
        std::string cell;  // the grid's "1+1"
        std::string bortom;  // the grid's "25", beyond the end: kept, not taken to the end
    } cases[] = {
        {"3", {0, 3, 5, 10}, 3, 2, {1, 9}, 4, 6, {0, 10}, " 6", " 25"},
        {"12", {0, 5, 10, 12}, 2, 1, {1, 9}, 4, 6, {0, 12}, " 6", " 25"},
        {"-2", {0, 2, 7, 12}, 3, 2, {3, 11}, 6, 8, {0, 12}, " 8", " 27"},
    };
    for (const Case& c : cases) {
        TestHost h;
        tvaFack(h);
        Form1& f = *h.form;
        nyttStod(h, c.x);
        EXPECT_EQ(supports(f), c.xs) << c.x;
        EXPECT_EQ(f.totlangd, c.xs.back());
        EXPECT_EQ(f.slutx, c.xs.back());
        EXPECT_EQ(f.sistakom, "nyttstd");
        // Every support keeps its own record and widths; the new one is plain.
        for (int k = 0; k <= f.antfack; ++k) {
            EXPECT_EQ(f.stodpost(1, k), k == c.spring ? 0.002 : 0) << c.x << " element " << k;
            EXPECT_EQ(f.stodbredd(k), k == c.width ? 0.1 : 0) << c.x << " element " << k;
        }
        EXPECT_EQ(f.trapl(0).x1, c.load[0]) << c.x;
        EXPECT_EQ(f.trapl(0).x2, c.load[1]) << c.x;
        EXPECT_EQ(f.plastl(0, 2), c.point) << c.x;
        EXPECT_EQ(f.ledpost(0, 0), c.hinge) << c.x;
        EXPECT_EQ(f.styvtab(0, 5), c.segment[0]) << c.x;
        EXPECT_EQ(f.styvtab(0, 6), c.segment[1]) << c.x;
        EXPECT_EQ(f.Grid1.cell(1, 7), c.cell) << c.x;
        EXPECT_EQ(f.Grid1.cell(1, 8), "L1") << c.x;  // a hinge code follows its hinge
        EXPECT_EQ(f.Grid1.cell(2, 8), c.bortom) << c.x;
        EXPECT_TRUE(f.stodordning());
    }
}

TEST(SupportEditor, ARefusedSupportChangesNothing) {
    struct Case {
        std::string x;
        const char* message;  // nullptr: silent
        void (*setup)(Form1&);
    } cases[] = {
        {"5", "Ett fack får ej bli 0 eller negativt", nullptr},
        {"10", "Ett fack får ej bli 0 eller negativt", nullptr},
        {"0", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"3 4", nullptr, nullptr},
        // Before a left cantilever, beyond a right one, on a cantilever: the
        // message names the position.
        {"-2", "Läget -2 ligger på en konsol eller bortom dess spets, där inget stöd kan stå.",
         [](Form1& f) { f.konsv_Click(); }},
        {"22", "Läget 22 ligger på en konsol eller bortom dess spets, där inget stöd kan stå.",
         [](Form1& f) { f.konsh_Click(); }},
        {"-1", "Läget -1 ligger på en konsol eller bortom dess spets, där inget stöd kan stå.",
         [](Form1& f) { f.konsv_Click(); }},
        {"14", "Läget 14 ligger på en konsol eller bortom dess spets, där inget stöd kan stå.",
         [](Form1& f) { f.konsh_Click(); }},
        // On the cantilever between its root and its tip, and at the tip
        // ("5 5" with a right cantilever: root at 5, tip at 10; with a
        // left one: tip at 5, root at 10, typed positions from the tip).
        {"7", "Läget 7 ligger på en konsol eller bortom dess spets, där inget stöd kan stå.",
         [](Form1& f) { f.konsh_Click(); }},
        {"10", "Läget 10 ligger på en konsol eller bortom dess spets, där inget stöd kan stå.",
         [](Form1& f) { f.konsh_Click(); }},
        {"0", "Läget 0 ligger på en konsol eller bortom dess spets, där inget stöd kan stå.",
         [](Form1& f) { f.konsv_Click(); }},
        {"2", "Läget 2 ligger på en konsol eller bortom dess spets, där inget stöd kan stå.",
         [](Form1& f) { f.konsv_Click(); }},
        {"44.5", "Max 44 fack",
         [](Form1& f) {
             f.inltal(0) = 0;
             for (int k = 3; k <= 44; ++k) {
                 f.inltal(1) = 10 + k;
                 f.stodandr(f.inltal);
             }
         }},
    };
    for (const Case& c : cases) {
        TestHost h;
        tvaFack(h);
        Form1& f = *h.form;
        if (c.setup) c.setup(f);
        const Snapshot before(f);
        const std::string cell = f.Grid1.cell(1, 7);
        h.forget();
        h.window.ops.clear();
        nyttStod(h, c.x);
        EXPECT_TRUE(sameModel(before, f)) << c.x;
        EXPECT_EQ(f.Grid1.cell(1, 7), cell) << c.x;
        if (c.message == nullptr) {
            EXPECT_TRUE(h.dialogs.messages.empty()) << c.x;
        } else {
            ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.x;
            EXPECT_EQ(h.dialogs.messages[0].text, c.message);
        }
    }
}

TEST(SupportEditor, NoSupportBeyondAnEndThatCarriesACantilever) {
    for (auto [toggle, x] : {std::pair{&Form1::konsv_Click, -2.0}, std::pair{&Form1::konsh_Click, 30.0}}) {
        TestHost h;
        tvaFack(h);
        Form1& f = *h.form;
        (f.*toggle)();
        const Snapshot before(f);
        h.window.ops.clear();
        f.inltal(0) = 0;
        f.inltal(1) = x;
        EXPECT_FALSE(f.stodandr(f.inltal));
        EXPECT_TRUE(sameModel(before, f));
        EXPECT_EQ(h.window.texts(), std::vector<std::string>{"går ej"});
    }
}

TEST(SupportEditor, PlacingASupportAnewSortsTheSupports) {
    struct Case {
        double b, c;
        Xs xs;
        bool done;
    } cases[] = {
        {2, 2, {0, 2, 4, 15}, true},   // before support 1: they change places
        {1, 0, {0, 4, 9, 15}, true},   // keeps its place
        {1, 9, {0, 4, 9, 15}, false},  // onto support 2
        {1, 16, {0, 4, 9, 15}, false}, // beyond the end
        {3, 5, {0, 4, 9, 15}, false},  // the end support is no interior one
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("4 5 6");
        Form1& f = *h.form;
        f.stodpost(1, 2) = 0.002;
        f.inltal(0) = c.b;
        f.inltal(1) = c.c;
        EXPECT_EQ(f.stodandr(f.inltal), c.done) << c.b << " " << c.c;
        EXPECT_EQ(supports(f), c.xs) << c.b << " " << c.c;
        // The spring goes with its support.
        const int at = c.b == 2 && c.c == 2 ? 1 : 2;
        EXPECT_EQ(f.stodpost(1, at), 0.002) << c.b << " " << c.c;
    }
}

TEST(SupportEditor, RemovingSupports) {
    struct Case {
        std::string line;
        std::string answer;  // "" asks nothing or cancels
        Xs xs;
        bool asked;
    } cases[] = {
        {"4 5 6", "2", {0, 4, 15}, true},
        {"4 5 6", "", {0, 4, 9, 15}, true},
        {"4 5 6", "3", {0, 4, 9, 15}, true},  // the end support stays
        {"4 5 6", "7", {0, 4, 9, 15}, true},
        {"4 5", "", {0, 9}, false},
        {"4", "", {0, 4}, false},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine(c.line);
        Form1& f = *h.form;
        f.stodpost(1, f.antfack) = 0.003;
        h.forget();
        h.answer({c.answer});
        h.choose("bort");
        EXPECT_EQ(supports(f), c.xs) << c.line << " / " << c.answer;
        EXPECT_EQ(h.dialogs.prompts.size(), c.asked ? 1u : 0u) << c.line;
        EXPECT_EQ(f.stodpost(1, f.antfack), 0.003) << c.line;  // the end keeps its spring
        EXPECT_EQ(f.sistakom, "bort");
    }
}

TEST(SupportEditor, MovingSupports) {
    struct Case {
        std::string numbers, distance;
        Xs xs;
    } cases[] = {
        {"1", "1", {0, 5, 9, 15}},
        {"1 2", "-0,5", {0, 3.5, 8.5, 15}},
        {"1", "5", {0, 4, 9, 15}},   // onto its neighbour: refused
        {"2", "7", {0, 4, 9, 15}},   // past its neighbour: refused
        {"0 3", "1", {0, 4, 9, 15}},  // the ends stay
        {"5", "1", {0, 4, 9, 15}},
        {"1", "", {0, 4, 9, 15}},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("4 5 6");
        Form1& f = *h.form;
        h.answer({c.numbers, c.distance});
        h.choose("movee");
        EXPECT_EQ(supports(f), c.xs) << c.numbers << " by " << c.distance;
        EXPECT_EQ(f.totlangd, 15);
    }
}

// A support moved past the end of the beam (support 2 at 9 m moved 7 m on
// a 15 m beam) is refused with where it would stand and the beam's length.
TEST(SupportEditor, ASupportMovedOffTheBeamSaysWhereItWouldStand) {
    TestHost h;
    h.typeLine("4 5 6");
    Form1& f = *h.form;
    h.forget();
    h.answer({"2", "7"});
    h.choose("movee");
    EXPECT_EQ(supports(f), (Xs{0, 4, 9, 15}));
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Stöd 2 skulle stå på 16 m, utanför balken, som är 15 m "
                                                         "lång. Inget ändrades."});
}

TEST(SupportEditor, TheEndSupportsBehindHiddenSpansStay) {
    TestHost h;
    h.typeLine("4 5 6");
    Form1& f = *h.form;
    h.answer({"2"});
    h.choose("sprin");  // elements 0, 4, 8, 13, 19, 25
    h.answer({"0 1 2 3", "1"});
    h.choose("movee");
    EXPECT_EQ(supports(f), (Xs{0, 4, 9, 14, 19, 25}));
    EXPECT_TRUE(f.stodordning());
}

TEST(SupportEditor, MovingASupportWithTheMouse) {
    TestHost h;
    h.typeLine("4 5 6");
    Form1& f = *h.form;
    f.musflytt = -1;
    f.musstod = 1;
    f.musx = 24 + 600 * 6 / 15.0;  // 6 m along the drawn beam
    f.movee_Click();
    EXPECT_DOUBLE_EQ(f.stodx(1), 6);
    f.musx = 24 + 600 * 12 / 15.0;  // past support 2
    f.movee_Click();
    EXPECT_DOUBLE_EQ(f.stodx(1), 6);
}
TEST(SupportEditor, CancellingTheRemovalBehindAHiddenSpanRemovesNothing) {
    TestHost h;
    h.typeLine("4 5 6");
    Form1& f = *h.form;
    h.answer({"0 2"});
    h.choose("sprin");
    ASSERT_EQ(f.vkons, -1);
    const Snapshot before(f);
    h.answer({""});
    h.choose("bort");
    EXPECT_TRUE(sameModel(before, f));
    // Support 1 as the user counts it is element 2.
    h.answer({"1"});
    h.choose("bort");
    EXPECT_EQ(supports(f), (Xs{0, 4, 13, 19}));
}


TEST(BeamModel, TheInvariantsHoldAfterEveryCommand) {
    TestHost h;
    h.typeLine("4 5 6");
    Form1& f = *h.form;
    using Command = void (Form1::*)();
    struct Step {
        Command command;
        std::vector<std::string> answers;
    } steps[] = {
        {&Form1::konsv_Click, {}},
        {&Form1::nyttstd_Click, {"7"}},
        {&Form1::leds_Click, {"2 9"}},
        {&Form1::konsh_Click, {}},
        {&Form1::sprin_Click, {"1 2"}},
        {&Form1::fackändr_Click, {"2 3"}},
        {&Form1::movee_Click, {"2", "0.5"}},
        {&Form1::bort_Click, {"2"}},
        {&Form1::konsv_Click, {}},
        {&Form1::stdfrsk_Click, {"0 5"}},
        {&Form1::ben_Click, {"1 3"}},
        {&Form1::konsh_Click, {}},
        {&Form1::nyttstd_Click, {"-3"}},
    };
    for (const Step& s : steps) {
        for (const std::string& a : s.answers) h.dialogs.inputs.push_back(a);
        (f.*s.command)();
        EXPECT_TRUE(f.stodordning()) << f.sistakom;
        EXPECT_EQ(f.stodx(f.antfack), f.totlangd) << f.sistakom;
        EXPECT_EQ(f.slutx, f.hkonsl == 0 ? f.totlangd : f.hkonsl) << f.sistakom;
        for (int k = 0; k < f.antled; ++k) {
            EXPECT_GE(f.ledpost(0, k), 0);
            EXPECT_LE(f.ledpost(0, k), f.totlangd);
        }
    }
}

// A support number, a length, a spring, a displacement, a width, a hinge
// number or position, a span's number or length and a slope typed as text
// that is no number (or no whole number where a number counts supports,
// spans or hinges) is refused with its message, and the beam stays as it
// was. Each was read before: a word as 0 (support 0, no slope, a hinge
// list that ends), "1+1" as 1, "1.5" as support 2, a word for a new
// support as the first support and "9+1" as 9 m.
class ModellVagran : public ::testing::TestWithParam<Vagran> {};

TEST_P(ModellVagran, RefusedWithTheBeamAsItWas) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    // Spans 4, 3 and 3 with hinges at 2 and 6 m.
    h.typeSpans({4, 3, 3});
    h.answer({"2 6"});
    h.choose(f.leds);
    ASSERT_EQ(f.antled, 2);
    vagras(h, GetParam());
}

const std::string kIngetStod = "Stöd nr finns ej";

const Vagran kModellvagran[] = {
    {"nyttstd", {"x"}, "Fel i in: \"x\" är inget tal."},
    {"nyttstd", {"9+1"}, "Läget 9+1 anger ett stöd som balken inte har. Inget ändrades."},
    {"bort", {"x"}, "Fel i in: \"x\" är inget tal."},
    {"bort", {"1+1"}, "Fel i in: \"1+1\" är inget tal."},
    {"bort", {"1.5"}, "Stödet kan ej tas bort"},
    {"movee", {"x"}, "Fel i in: \"x\" är inget tal."},
    {"movee", {"1", "1x"}, "Fel i in: \"1x\" är inget tal."},
    {"movee", {"1.5", "1"}, kIngetStod},
    {"fackändr", {"x 5"}, "Fel i in: \"x\" är inget tal."},
    {"fackändr", {"1 5+1"}, "Fel i in: \"5+1\" är inget tal."},
    {"fackändr", {"1.5 5"}, "Fack nr finns ej"},
    {"sprin", {"x 1"}, "Fel i in: \"x\" är inget tal."},
    {"sprin", {"0-x 1"}, "Fel i in: \"0-x\" är inget tal."},
    {"sprin", {"1.5 1"}, kIngetStod},
    {"sprin", {"1 x"}, "Fel i in: \"x\" är inget tal."},
    {"sprin", {"1 1+1"}, "Fel i in: \"1+1\" är inget tal."},
    {"stdfrsk", {"1 x"}, "Fel i in: \"x\" är inget tal."},
    {"stdfrsk", {"0 5 x"}, "Fel i in: \"x\" är inget tal."},
    {"ben", {"1 x"}, "Fel i in: \"x\" är inget tal."},
    {"ben", {"1 3 x"}, "Fel i in: \"x\" är inget tal."},
    {"uppstyv", {"1 x"}, "Fel i in: \"x\" är inget tal."},
    {"uppfjä", {"1 x"}, "Fel i in: \"x\" är inget tal."},
    {"leds", {"x"}, "Fel i in: \"x\" är inget tal."},
    {"leds", {"3 x"}, "Fel i in: \"x\" är inget tal."},
    {"ledbort", {"x"}, "Fel i in: \"x\" är inget tal."},
    {"ledbort", {"1.5"}, "Led nr finns ej"},
    {"ledflytt", {"x 4"}, "Fel i in: \"x\" är inget tal."},
    {"ledflytt", {"1 x"}, "Fel i in: \"x\" är inget tal."},
    {"lutbalk", {"x"}, "Fel i in: \"x\" är inget tal."},
};

INSTANTIATE_TEST_SUITE_P(Stod, ModellVagran, ::testing::ValuesIn(kModellvagran), vagranNamn);
