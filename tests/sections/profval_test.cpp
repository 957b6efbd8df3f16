// The section set-up: the rows each family writes, and every refusal.
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/modell.h"
#include "support/stalbalk.h"
#include "support/testhost.h"
#include "support/vagran.h"

namespace {

using Rad = std::vector<double>;

class Profval : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {4, 6});
        host.forget();
    }
    // Runs the set-up of a keyword with scripted answers.
    void setup(std::string nyckel, std::initializer_list<std::string> svar, double valdkod = 0) {
        for (const std::string& s : svar) host.dialogs.inputs.push_back(s);
        f.valdkod = valdkod;
        f.profval(nyckel);
    }
    Rad rad(int r) const {
        Rad v;
        for (int c = 0; c <= 6; ++c) v.push_back(f.styvtab(r, c));
        return v;
    }
    size_t meddelanden() const { return host.dialogs.messages.size(); }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Profval, CatalogueLookupByFamilyAndSize) {
    struct Fall {
        const char* nyckel;
        const char* storlek;
        int rad;
    };
    const Fall fall[] = {{"hea", "200", 6}, {"upe", "330", 117}, {"hea", "100", 1},
                         {"u", "80", 83},   {"upe", "80", 120},  {"ipe", "300", 109}};
    for (const Fall& c : fall) {
        f.antstyv = 0;
        setup(c.nyckel, {c.storlek});
        ASSERT_EQ(f.antstyv, 1) << c.nyckel << c.storlek;
        EXPECT_EQ(rad(0), (Rad{11, static_cast<double>(c.rad), f.styvtab(0, 2), 0, 0, 0, 10}));
    }
}

TEST_F(Profval, UnknownSizesAreRefused) {
    for (const char* s : {"0200", "200.0", "205", "750"}) {
        setup("hea", {s});
        EXPECT_EQ(f.antstyv, 0) << s;
        EXPECT_EQ(host.dialogs.messages.back().text, f.medd(139));
    }
}

TEST_F(Profval, RolledSectionRangeRailAndAxis) {
    setup("heb", {"300 2 6"});
    EXPECT_EQ(rad(0), (Rad{11, 35, f.styvtab(0, 2), 0, 0, 2, 6}));
    setup("hea", {"200 -300 40"});
    // The new row over the whole beam has deleted the row inside it.
    EXPECT_EQ(f.antstyv, 1);
    EXPECT_EQ(rad(0), (Rad{11, 6, f.styvtab(0, 2), 300, -40, 0, 10}));
    EXPECT_EQ(meddelanden(), 0u);
    setup("ipe", {"300 y"});
    EXPECT_EQ(f.styvtab(0, 3), -1);
    setup("hea", {"200 -40 300"});
    EXPECT_EQ(host.dialogs.messages.back().text, f.medd(318));
    const int fore = f.antstyv;
    setup("upe", {"200 y"});
    EXPECT_EQ(f.antstyv, fore);
    EXPECT_EQ(host.dialogs.messages.back().text, f.medd(351));
}

TEST_F(Profval, AutomaticSizeChoice) {
    setup("heb", {"300 o 250"});
    EXPECT_EQ(f.autodim, -1);
    EXPECT_FLOAT_EQ(f.nedbgrans, 250);
    setup("heb", {"300 o"});
    EXPECT_FLOAT_EQ(f.nedbgrans, 10);
    setup("heb", {"300"});
    EXPECT_EQ(f.autodim, 0);
}

TEST_F(Profval, HollowSectionsTubesAndPlates) {
    struct Fall {
        const char* nyckel;
        const char* svar;
        Rad rad;
    };
    const Fall fall[] = {
        {"VKR", "200 100 8", {8, 200, 100, 8, 1, 0, 10}},
        {"VKR", "200 100 8 c", {8, 200, 100, 8, 3, 0, 10}},
        {"VKR", "200 100 8 2 6", {8, 200, 100, 8, 1, 2, 6}},
        {"VKR", "200.7 100.2 8 2", {8, 200, 100, 8, 1, 2, 10}},
        {"KKR", "120 120 5 1 3 b", {9, 120, 120, 5, 2, 1, 3}},
        {"L", "100 80 8", {10, 100, 80, 8, 1, 0, 10}},
        {"VKR", "-300 12", {8, -300, 12, -150, 1, 0, 10}},
        {"VKR", "-300 12 2 6", {8, -300, 12, -150, 1, 2, 6}},
        {"VKR", "400-200 20-10 1 5", {8, 200010, 4000200, -5, 1, 1, 5}},
        // One dimension typed once is the same at both ends.
        {"VKR", "400-200 20", {8, 200020, 4000200, -5, 1, 0, 10}},
        {"VKR", "400 20-10", {8, 200010, 4000400, -5, 1, 0, 10}},
    };
    for (const Fall& c : fall) {
        f.antstyv = 0;
        setup(c.nyckel, {c.svar});
        ASSERT_EQ(f.antstyv, 1) << c.svar;
        EXPECT_EQ(rad(0), c.rad) << c.svar;
    }
    for (const char* svar : {"-300 12000", "12000-200 20"}) {
        f.antstyv = 0;
        setup("VKR", {svar});
        EXPECT_EQ(f.antstyv, 0) << svar;
        EXPECT_EQ(host.dialogs.messages.back().text, "Max 9999 mm!");
    }
}

TEST_F(Profval, GivenStiffnessForms) {
    struct Fall {
        const char* svar;
        std::vector<Rad> rader;
    };
    const Fall fall[] = {
        {"5000", {{7, 5000, 5000, 3, 1, 0, 10}}},
        {"5000.7 1000", {{7, 5000, 5000, 3, 1000 + 1000 / 1e8, 0, 10}}},
        {"2000 1000 2 8", {{7, 2000, 1000, 3, 1, 2, 8}}},
        {"2000 1000 2 8 2", {{7, 2000, 1000, 2, 1, 2, 8}}},
        {"3000 2 5", {{7, 3000, 3000, 3, 1, 2, 5}}},
        {"1000 2000 1500 0 4 10", {{7, 1000, 2000, 3, 1, 0, 4}, {7, 2000, 1500, 3, 1, 4, 10}}},
        {"1000 2000 500 600 1 9 2", {{7, 1000, 2000, 2, 500 + 600 / 1e8, 1, 9}}},
    };
    for (const Fall& c : fall) {
        f.antstyv = 0;
        setup("EI", {c.svar});
        ASSERT_EQ(f.antstyv, static_cast<int>(c.rader.size())) << c.svar;
        for (size_t r = 0; r < c.rader.size(); ++r) EXPECT_EQ(rad(static_cast<int>(r)), c.rader[r]) << c.svar;
    }
    EXPECT_EQ(f.dimminne, "1000 2000 500 600 1 9 2");
    // The prompt offers the last answer again; a cancelled one keeps it.
    f.antstyv = 0;
    setup("EI", {""});
    EXPECT_EQ(host.dialogs.defaults.back(), "1000 2000 500 600 1 9 2");
    EXPECT_EQ(f.dimminne, "1000 2000 500 600 1 9 2");
    EXPECT_EQ(f.antstyv, 0);
}

// A "k" after the stiffness asks for the section's own capacities and name.
TEST_F(Profval, GivenStiffnessWithCapacities) {
    setup("EI", {"5000 k", "150 80", "W12x26"});
    ASSERT_EQ(f.antstyv, 1);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 1), 5000 + 150 / 1e4);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 2), 5000 + 80 / 1e4);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 3), 3.11);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 5), 0);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 6), 10);
    EXPECT_EQ(f.egenprofil, "W12x26");
    EXPECT_EQ(f.kapminne, "150 80");
    // The evaluation reads them back: M- is M+ when not given.
    forbered(f);
    EXPECT_EQ(f.mrdpkt(500), 150);
    EXPECT_EQ(f.mrdneg(500), 150);
    EXPECT_FLOAT_EQ(f.vrd(500), 80);
    EXPECT_EQ(f.restext(0), "W12x26");
    EXPECT_EQ(f.restext(1), " Mrd= 150");
    EXPECT_EQ(f.restext(2), " Vrd= 80");

    // Both resistances, shear, classes and weight over a segment; an empty
    // name keeps the last one.
    f.antstyv = 0;
    setup("EI", {"2000 k 2 8", "120 30 45 1 2 60", ""});
    ASSERT_EQ(f.antstyv, 1);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 1), 2000 + 120 / 1e4 + 30 / 1e8);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 2), 2000 + 45 / 1e4 + 60 / 1e8);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 3), 3.12);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 5), 2);
    EXPECT_EQ(f.egenprofil, "W12x26");

    // Values the decimals cannot hold, and capacities with another family.
    f.antstyv = 0;
    host.forget();
    setup("EI", {"5000 k", "12000 80"});
    setup("EI", {"5000 k", "150 80 45 1 5"});
    setup("hea", {"200 k"});
    EXPECT_EQ(f.antstyv, 0);
    EXPECT_EQ(meddelanden(), 3u);
}

// Welded I-sections and hat sections: plates, heights and the flange load.
TEST_F(Profval, WeldedIAndHatSections) {
    struct Fall {
        const char* nyckel;
        std::vector<std::string> svar;
        Rad rad;
        size_t varningar;
    };
    const double h500 = 500 + 500 / 1e5;
    const Fall fall[] = {
        {"egepro", {"300 20 10", "500"}, {12, 3000020, 3000020, 10, h500, 0, 10}, 0},
        {"egepro", {"300 20 250 15 10 5", "500 400 2 8"}, {12, 3000020, 2500015, 10 + 5 / 1e5, 500 + 400 / 1e5, 2, 8}, 0},
        {"egepro", {"300 20 10 4", "500"}, {12, 3000020, 3000020, 10 + 4 / 1e5, h500, 0, 10}, 0},
        // A hat section with w = 100: a load centre at 120 mm is beyond the flange.
        {"hatt", {"200 10 400 15 8", "500 2 6", "120 30"}, {14, 2000010, 4000015, 8 + 0.12 + 30 / 1e6, h500, 2, 6}, 1},
        {"hatt", {"200 10 400 15 8 e", "500", "120 30"}, {15, 2000010, 4000015, 8 + 0.12 + 30 / 1e6, h500, 0, 10}, 0},
        {"hatt", {"200 10 400 15 8 r", "500", "65 20 150 40 1 2"},
         {17 + 150 / 1e4 + 40 / 1e8 + 1 / 1e9 + 2 / 1e10, 2000010, 4000015, 8 + 0.065 + 20 / 1e6, h500, 0, 10}, 0},
        // A lower flange no wider than the upper one carries no load.
        {"hatt", {"400 10 400 15 8", "500"}, {14, 4000010, 4000015, 8, h500, 0, 10}, 0},
        {"egepro", {"300 20 10", "500 y"}, {12, 3000020, 3000020, -10, h500, 0, 10}, 0},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar[0]);
        f.antstyv = 0;
        host.forget();
        for (const std::string& t : c.svar) host.dialogs.inputs.push_back(t);
        std::string nyckel = c.nyckel;
        f.profval(nyckel);
        ASSERT_EQ(f.antstyv, 1);
        const Rad r = rad(0);
        for (size_t k = 0; k < 7; ++k) EXPECT_NEAR(r[k], c.rad[k], 1e-9) << k;
        EXPECT_EQ(meddelanden(), c.varningar);
        EXPECT_TRUE(host.dialogs.inputs.empty());
    }
    EXPECT_DOUBLE_EQ(f.flansexc, 65);
    EXPECT_DOUBLE_EQ(f.flanslast, 20);
    EXPECT_EQ(f.hattval, -1);

    // Without flanges, or without a height, nothing is stored.
    f.antstyv = 0;
    host.forget();
    setup("hatt", {"200 0 400 15 8"});
    EXPECT_EQ(host.dialogs.messages.back().text, "Flänsar måste finnas");
    setup("egepro", {"300 20 10", ""});
    setup("hatt", {"200 10 400 15 8", "500", "65 20 6000"});
    EXPECT_EQ(f.antstyv, 0);
}

// "p" takes the hat section of the section-design program's data file, with
// its height and its load, resistances and classes as the defaults.
TEST_F(Profval, HatSectionFromTheDataFile) {
    host.writeFile("c:\\dudidor\\veltrum\\hattsen.txt",
                   {"200", "10", "400", "15", "8", "450", "80", "25", "160", "1", "90", "2", "0", "0", "0", "0", "0",
                    "0", "0", "0"});
    host.dialogs.inputs = {"p", "450", ""};
    std::string nyckel = "hatt";
    f.profval(nyckel);
    ASSERT_EQ(f.antstyv, 1);
    EXPECT_EQ(f.hattsiffror, -1);
    EXPECT_EQ(host.dialogs.defaults[1], "450");
    EXPECT_EQ(host.dialogs.defaults[2], " 80 25 160 90 1 2");
    EXPECT_EQ(f.styvtab(0, 1), 2000010);
    EXPECT_NEAR(f.styvtab(0, 4), 450 + 450 / 1e5, 1e-9);
    // The empty load answer keeps nothing of the file's values.
    EXPECT_NEAR(f.styvtab(0, 3), 8, 1e-12);
    // A missing file gives no flanges.
    std::filesystem::remove(host.host("c:\\dudidor\\veltrum\\hattsen.txt"));
    f.antstyv = 0;
    host.forget();
    setup("hatt", {"p"});
    EXPECT_EQ(f.antstyv, 0);
    EXPECT_EQ(host.dialogs.messages.back().text, "Flänsar måste finnas");
}

TEST_F(Profval, ConcreteBeamColumnAndSlab) {
    f.btgprof = -1;
    setup(" h", {"300", "500"}, 24);
    EXPECT_EQ(rad(0), (Rad{24, 100000, 0.3, 0.5, 0.5, 0, 10}));
    f.btgbjalke2 = -1;
    setup(" h", {"300", "500"}, 24);
    EXPECT_EQ(rad(0), (Rad{24, 100000, 0.3, 0.5, -1, 0, 10}));
    f.btgbjalke2 = 0;
    f.btgprof = 0;
    f.btgbredd = 1;
    setup(" h", {"400 600 0 6"}, 24);
    EXPECT_EQ(rad(1), (Rad{24, 10000000, 1, 0.4, 0.6, 0, 6}));
    EXPECT_EQ(meddelanden(), 0u);
    f.btgprof = -1;
    setup(" h", {"1000", "250"}, 24);
    EXPECT_EQ(host.dialogs.messages[0].text, f.medd(359));
    setup(" h", {"50", "250"}, 24);
    EXPECT_EQ(host.dialogs.messages.back().text, f.medd(121));
}

// A negative width ended the program; it is refused now, in the language of
// the program (the Swedish program said "Try again from start!").
TEST_F(Profval, NegativeWidthIsRefused) {
    f.btgprof = -1;
    for (double kod : {24.0, 7.0}) {
        setup(" h", {"-300", "500"}, kod);
        EXPECT_EQ(f.antstyv, 0);
        EXPECT_EQ(host.dialogs.messages.back().text, "Försök igen från början!");
        EXPECT_EQ(host.dialogs.inputs.size(), 1u);
        host.dialogs.inputs.clear();
    }
}

TEST_F(Profval, TimberRectangleRoundAndGlulam) {
    f.btgprof = -1;
    std::string nyckel = " h";
    setup(nyckel, {"90", "225"}, 7);
    EXPECT_EQ(rad(0), (Rad{6, 0.09, 0.09, 0.225, 0.225, 0, 10}));
    EXPECT_EQ(f.valdkod, 6);
    EXPECT_EQ(f.breddminne, "90");
    setup(" h", {"r", "200"}, 7);
    EXPECT_EQ(rad(0), (Rad{6, 0, 0, 0.2, 0.2, 0, 10}));
    EXPECT_EQ(f.rundsnitt, -1);
    setup(" h", {"90 o 300", "225"}, 7);
    EXPECT_EQ(f.autodim, -1);
    EXPECT_FLOAT_EQ(f.nedbgrans, 300);
    f.Combo22.setText("L40");
    f.breddminne = "66";
    setup(" h", {"66", ""}, 7);
    EXPECT_EQ(host.dialogs.prompts.back(), f.medd(61) + ".    Lagerhöjd  315.");
}

TEST_F(Profval, TBeamRows) {
    setup(" swe", {"600 100 2000 300"}, 26);
    EXPECT_EQ(rad(0), (Rad{26, 2, 0.3, 0.1, 0.06, 0, 50}));
    setup(" swe", {"-600 100 2000 300 50 1 2"}, 26);
    EXPECT_NEAR(f.styvtab(1, 4), -(50 + 0.06), 1e-12);
    EXPECT_EQ(f.styvtab(1, 5), 1);
    EXPECT_EQ(f.styvtab(1, 6), 2);
}

TEST_F(Profval, ProfiledSheetAndItsSafetyClass) {
    f.Combo34.setText("111M/1");
    setup("trp", {"0 5"});
    EXPECT_EQ(rad(0), (Rad{16, 8, 0, 0, 1, 0, 5}));
    EXPECT_EQ(host.dialogs.defaults.back(), " 0  10");
    setup("trp", {"5 10 b k2 p"});
    EXPECT_EQ(rad(1), (Rad{16, 8, -1, -1, 2, 5, 10}));
    EXPECT_EQ(f.styvtab(0, 4), 2);
    EXPECT_EQ(f.antstyv, 2);
    EXPECT_EQ(f.gridlast.caption(), f.medd(174));
}

TEST_F(Profval, RowWithoutValuesRepeatsThePreviousSection) {
    setup("hea", {"200"});
    f.inltal(0) = 0;
    setup("egest", {"0 2 5"});
    ASSERT_EQ(f.antstyv, 2);
    EXPECT_EQ(f.styvtab(1, 0), 11);
    EXPECT_EQ(f.styvtab(1, 1), 6);
}

TEST_F(Profval, CodedPositionsKeepCoveredRows) {
    f.antled = 1;
    f.ledpost(0, 0) = 5;
    setup("EI", {"3000 2 L1"});
    EXPECT_EQ(f.styvtab(0, 6), 1000);
    setup("EI", {"2000"});
    EXPECT_EQ(f.antstyv, 2);
}

// 21 rows at most: a 22nd set-up is refused and changes nothing.
TEST_F(Profval, FullSectionTableRefuses) {
    for (int i = 0; i < 21; ++i) setup("EI", {"1000 " + std::to_string(i * 0.4) + " " + std::to_string(i * 0.4 + 0.2)});
    ASSERT_EQ(f.antstyv, 21);
    EXPECT_EQ(meddelanden(), 0u);
    setup("EI", {"5000 9.5 9.7"});
    EXPECT_EQ(f.antstyv, 21);
    EXPECT_EQ(meddelanden(), 1u);
    EXPECT_EQ(f.styvtab(20, 1), 1000);
    // Two segments in one answer with room for one: nothing is stored.
    f.antstyv = 20;
    setup("EI", {"1000 2000 1500 0 4 10"});
    EXPECT_EQ(f.antstyv, 20);
}

TEST_F(Profval, EmptyAnswersStoreNothing) {
    setup("hea", {""});
    f.btgprof = -1;
    setup(" h", {""}, 24);
    setup(" h", {"300", ""}, 24);
    EXPECT_EQ(f.antstyv, 0);
}

}  // namespace

// The timber width prompt offered "42" (glulam) on a new beam, so one stray
// Enter took a width of 42 mm. It offers the width of the beam's timber
// section, or nothing when there is none.
TEST(ProfvalTra, TheWidthPromptOffersThePresentWidthOrNone) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    h.choose(f.träkval);
    ASSERT_EQ(f.Combo22.text(), "L40");
    h.forget();
    h.click(f.Command10);  // the width question, cancelled
    ASSERT_EQ(h.promptTexts().size(), 1u);
    EXPECT_EQ(h.dialogs.defaults, std::vector<std::string>{""});
    EXPECT_EQ(f.antstyv, 0);
    h.answer({"115", "495"});
    h.choose(f.traä);
    ASSERT_EQ(f.antstyv, 1);
    h.forget();
    h.choose(f.traä);
    ASSERT_FALSE(h.dialogs.defaults.empty());
    EXPECT_EQ(h.dialogs.defaults.front(), "115");
}

namespace {

// A slab of 250 mm over one span of 8 m under 10 kN/m, prestressed with 500
// kN or not, typed after a steel beam of IPE 300 over "5 5" (10 m) or in a
// fresh window; its window rows after the calculation.
std::vector<std::string> plattaPaAttaMeter(bool efterStal, bool spann) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    if (efterStal) {
        h.typeLine("5 5");
        stalbalk::profil(h, f.ipe, "300");
        h.runCalculation();
    }
    h.typeLine("8");
    h.answer({"10"});
    h.choose(f.trap);
    h.answer({"250"});
    h.choose(f.btgplatta);
    if (spann) {
        if (f.Check2.value() == 0) h.click(f.Check2);
        f.Combo12.setText("500");
    }
    h.click(f.Command2);
    EXPECT_EQ(f.Check2.value() != 0, f.spannval != 0) << "the prestressing box and the beam agree";
    h.runCalculation();
    return h.windowRows();
}

}  // namespace

// New spans typed keep the section rows, those of a longer beam too. A slab
// over the whole of a shorter beam left the steel row of the 10 m beam
// before it in the table: the window still named the IPE 300 beside the
// slab, the slab got no reinforcement, and prestressing chosen in its panel
// was dropped at the OK while its box stayed ticked. The slab now replaces
// the row, as on a beam that never had steel.
TEST(ProfvalKortareBalk, ASectionOverTheWholeBeamReplacesTheRowOfTheLongerBeam) {
    for (bool spann : {false, true}) {
        SCOPED_TRACE(spann ? "prestressed" : "reinforced");
        const std::vector<std::string> rader = plattaPaAttaMeter(true, spann);
        EXPECT_FALSE(holdsText(rader, "IPE300"));
        EXPECT_EQ(rader, plattaPaAttaMeter(false, spann));
        if (spann) continue;
        // 10 kN/m and the slab's own 0.25 m x 24 kN/m3 = 6 kN/m: 16 kN/m,
        // and at midspan 16 x 8^2 / 8 = 128 kNm.
        EXPECT_TRUE(holdsText(rader, "Mf 128"));
        EXPECT_TRUE(holdsText(rader, "arm "));
    }
}

// A value or a position of a section typed as text that is no number, or
// as a position that the beam does not have, is refused with its message,
// and the beam stays as it was. Each was read before: a word as the first
// support ("240 0 x" an HEA 240 over nothing, "240 x" over the whole beam),
// "6x" as 6, a support the beam does not have as the number before its "+"
// ("9+1" as 9 m), a position beyond the end as the end, and a value by its
// numeric prefix.
class SektionsVagran : public ::testing::TestWithParam<Vagran> {};

TEST_P(SektionsVagran, RefusedWithTheModelAsItWas) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    // Two spans of 6 m, an HEA 200 over the beam.
    h.typeSpans({6, 6});
    h.choose(f.stålkval);
    h.click(f.Command9);
    h.answer({"200"});
    h.choose(f.hea);
    ASSERT_EQ(f.antstyv, 1);
    vagras(h, GetParam());
}

const Vagran kSektionsvagran[] = {
    {"hea", {"240 0 x"}, "Fel i in: \"x\" är inget tal."},
    {"hea", {"240 x"}, "Fel i in: \"x\" är inget tal."},
    {"hea", {"240 0 6x"}, "Fel i in: \"6x\" är inget tal."},
    {"hea", {"240 2+x 6"}, "Fel i in: \"2+x\" är inget tal."},
    {"hea", {"240 0 9+1"}, "Läget 9+1 anger ett stöd som balken inte har. Inget ändrades."},
    {"hea", {"240 0 L1"}, "Läget L1 anger en led som balken inte har. Inget ändrades."},
    {"hea", {"240 13 14"}, "Läget 13 ligger utanför balken, som är 12 m lång. Inget ändrades."},
    {"hea", {"240 o 25x"}, "Fel i in: \"25x\" är inget tal."},
    {"hea", {"240 -300x 40"}, "Fel i in: \"-300x\" är inget tal."},
    {"ipe", {"240 0 x"}, "Fel i in: \"x\" är inget tal."},
    {"tubes", {"200 100x 8"}, "Fel i in: \"100x\" är inget tal."},
    {"tubes", {"200-1x0 100 8"}, "Fel i in: \"200-1x0\" är inget tal."},
    {"tubes", {"200 100 8 0 9+1"}, "Läget 9+1 anger ett stöd som balken inte har. Inget ändrades."},
    {"kkrproil", {"100 100 5 x"}, "Fel i in: \"x\" är inget tal."},
    {"Lstål", {"100 80 8x"}, "Fel i in: \"8x\" är inget tal."},
    {"emodul", {"5000 0 x"}, "Fel i in: \"x\" är inget tal."},
    {"emodul", {"5000 6000 0 9+1"}, "Läget 9+1 anger ett stöd som balken inte har. Inget ändrades."},
    {"egepro", {"300 20x 10"}, "Fel i in: \"20x\" är inget tal."},
    {"egepro", {"300 20 10", "500 0 x"}, "Fel i in: \"x\" är inget tal."},
    {"hatt", {"200 10 400 15 8", "500", "120x 30"}, "Fel i in: \"120x\" är inget tal."},
    {"btgE", {"300x"}, "Fel i in: \"300x\" är inget tal."},
    {"btgE", {"300", "500x"}, "Fel i in: \"500x\" är inget tal."},
    {"btgE", {"300", "400 600 0 x"}, "Fel i in: \"x\" är inget tal."},
    {"btgplatta", {"250 0 9+1"}, "Läget 9+1 anger ett stöd som balken inte har. Inget ändrades."},
    {"btgbreddvar", {"300 400x"}, "Fel i in: \"400x\" är inget tal."},
    {"btgbreddvar", {"300 400", "500 600", "0 x"}, "Fel i in: \"x\" är inget tal."},
    {"btgbreddvar", {"300 400", "500 600", "0 13"}, "Läget 13 ligger utanför balken, som är 12 m lång. Inget ändrades."},
    {"ttbalk", {"600 100 2000 300x"}, "Fel i in: \"300x\" är inget tal."},
    {"ttbalk", {"600 100 2000 300 0 1 x"}, "Fel i in: \"x\" är inget tal."},
    {"ttbalk", {"600 100 2000 300 0 1 9"}, "Läget 9 anger ett stöd som balken inte har. Inget ändrades."},
    {"ttbalk", {"600 100 2000 300 0 1.5 2"}, "Läget 1.5 anger ett stöd som balken inte har. Inget ändrades."},
};

INSTANTIATE_TEST_SUITE_P(Profval, SektionsVagran, ::testing::ValuesIn(kSektionsvagran), vagranNamn);

// The timber section's width and height and a profiled sheet's ends are
// refused the same way.
TEST(SektionsVagranTraOchPlat, RefusedWithTheModelAsItWas) {
    struct Fall {
        bool tra;
        std::vector<std::string> svar;
        std::string meddelande;
    };
    const Fall fall[] = {
        {true, {"115x"}, "Fel i in: \"115x\" är inget tal."},
        {true, {"115 o 30x"}, "Fel i in: \"30x\" är inget tal."},
        {true, {"115", "495 0 x"}, "Fel i in: \"x\" är inget tal."},
        {true, {"115", "495x"}, "Fel i in: \"495x\" är inget tal."},
        {false, {"0 x"}, "Fel i in: \"x\" är inget tal."},
        {false, {"x 6"}, "Fel i in: \"x\" är inget tal."},
        {false, {"0 9+1 b"}, "Läget 9+1 anger ett stöd som balken inte har. Inget ändrades."},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar.back());
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({6, 6});
        if (c.tra) h.choose(f.träkval);
        else h.choose(f.trpp);
        const Snapshot fore(f);
        h.forget();
        for (const std::string& s : c.svar) h.answer({s});
        if (c.tra) h.choose(f.traä);
        else f.Combo34.userChoose(8);
        vagrat(h, fore, c.meddelande);
    }
}

// What the position expressions read stays a section's stretch: a support
// with a distance, the middle, the end, a support's code, a word of the
// answer where a position may stand.
TEST(SektionsVagran, PositionExpressionsStillGiveTheStretch) {
    struct Fall {
        const char* svar;
        double fran, till;
    };
    const Fall fall[] = {{"240 0 1+3", 0, 9}, {"240 M e", 6, 12}, {"240 1-2 S2", 4, 2001},
                         {"240 2 12", 2, 12}, {"240 0 6 y", 0, 6},  {"240 2", 0, 12},
                         // A row that ends beyond the beam ends at its end.
                         {"240 0 14", 0, 12}, {"240 6 12.5", 6, 12}, {"240 1+1 99", 7, 12}, {"240 0 5000", 0, 12}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar);
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({6, 6});
        h.choose(f.stålkval);
        h.click(f.Command9);
        h.forget();
        h.answer({c.svar});
        h.choose(f.hea);
        ASSERT_EQ(f.antstyv, 1);
        EXPECT_EQ(f.styvtab(0, 5), c.fran);
        EXPECT_EQ(f.styvtab(0, 6), c.till);
        EXPECT_TRUE(h.messageTexts().empty());
    }
}

// A stiffness of several segments: the last end beyond the beam is its end;
// a position that starts a segment beyond it is refused.
TEST(SektionsVagran, OnlyTheLastEndMayLieBeyondTheBeam) {
    for (const bool bortom : {false, true}) {
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({6, 6});
        const Snapshot fore(f);
        h.forget();
        h.answer({bortom ? "5000 6000 7000 0 14 15" : "5000 6000 7000 0 6 14"});
        h.choose(f.emodul);
        if (bortom) {
            vagrat(h, fore, "Läget 14 ligger utanför balken, som är 12 m lång. Inget ändrades.");
            continue;
        }
        EXPECT_TRUE(h.messageTexts().empty());
        ASSERT_EQ(f.antstyv, 2);
        EXPECT_EQ(f.styvtab(0, 5), 0);
        EXPECT_EQ(f.styvtab(0, 6), 6);
        EXPECT_EQ(f.styvtab(1, 5), 6);
        EXPECT_EQ(f.styvtab(1, 6), 12);
    }
}
