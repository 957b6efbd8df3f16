#include <gtest/gtest.h>

#include <utility>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/testhost.h"

namespace {

struct LoadGroups : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    LoadGroups() {
        balk(f, {6});
        h.forget();
    }
};

}  // namespace

TEST_F(LoadGroups, OnlyTheVocabularyIsAcceptedAndARefusalChangesNothingElse) {
    for (ui::Grid* g : {&f.Grid1, &f.Grid2}) {
        for (const char* typed : {"6", "7", "g", "G", "-", "\r"}) {
            typeCellDirect(h, *g, 2, 1, typed);
            EXPECT_EQ(rowTexts(*g, 2), std::vector<std::string>(12, "")) << g->name() << " " << typed;
        }
    }
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(f.nrader1, 0);
    EXPECT_EQ(f.nrader2, 0);
    // A second key makes a text that is no entry: the cell empties, the row
    // keeps what the first key wrote.
    typeCellDirect(h, f.Grid1, 1, 1, "10");
    EXPECT_EQ(f.Grid1.cell(1, 1), "");
    EXPECT_EQ(f.Grid1.cell(1, 0), "Vistelsel.");
    typeCellDirect(h, f.Grid2, 1, 1, "99");
    EXPECT_EQ(f.Grid2.cell(1, 1), "");
    EXPECT_EQ(f.Grid2.col(), 1);
    // In the point-load grid the current cell moves on after an entry.
    typeCellDirect(h, f.Grid2, 1, 1, "p5");
    EXPECT_EQ(f.Grid2.cell(1, 1), "p");
    EXPECT_EQ(f.Grid2.cell(1, 2), "5");
}

TEST_F(LoadGroups, SelfWeightWithoutPrestressingIsAPermanentLoad) {
    for (ui::Grid* g : {&f.Grid1, &f.Grid2}) {
        h.forget();
        typeCellDirect(h, *g, 1, 1, "e");
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_EQ(h.dialogs.messages[0].text, "Används för befintlig egentyngd vid uppspänning. Använd p istället!");
        EXPECT_EQ(g->cell(1, 0), "Permanent") << g->name();
        EXPECT_EQ(g->cell(1, 1), "e");
        EXPECT_EQ(g->cell(1, 4), "1");
        EXPECT_EQ(g->cell(1, 5), "1");
    }
    f.spannval = -1;
    typeCellDirect(h, f.Grid1, 2, 1, "E");
    EXPECT_EQ(f.Grid1.cell(2, 0), "Egentyngd");
    EXPECT_EQ(f.Grid1.cell(2, 1), "-1");
}

TEST_F(LoadGroups, EntriesWriteTheirLabelsValuesAndFactors) {
    struct Case {
        const char* typed;
        std::vector<std::string> cells;  // columns 0..5
    } cases[] = {
        {"1", {"Vistelsel.", "1", ".5", "1.5", ".33", "0"}},
        {"2", {"Samlingsl.", "1", "1", "1.5", ".5", ".2"}},
        {"3", {"Trängsell.", "1", "0", "4", ".5", ".2"}},
        {"4", {"Tung last", "1", "0", "5", ".5", ".5"}},
        {"8", {"Egen", "8", "2", "3", ".7", ".4"}},
        {"9", {"", "9", "", "", "", ""}},
        {"v", {"Vind", "7", "", "0", ".25", ""}},
    };
    for (const Case& c : cases) {
        for (ui::Grid* g : {&f.Grid1, &f.Grid2}) {
            TestHost host;
            Form1& fm = *host.form;
            balk(fm, {6});
            fm.mall8(0) = "Egen";
            fm.mall8(2) = "2";
            fm.mall8(3) = "3";
            fm.mall8(4) = ".7";
            fm.mall8(5) = ".4";
            ui::Grid& grid = g == &f.Grid1 ? fm.Grid1 : fm.Grid2;
            typeCellDirect(host, grid, 1, 1, c.typed);
            std::vector<std::string> got = rowTexts(grid, 1);
            got.resize(6);
            EXPECT_EQ(got, c.cells) << grid.name() << " " << c.typed;
        }
    }
}

TEST_F(LoadGroups, SnowZones) {
    struct Case {
        const char* answer;
        std::vector<std::string> cells;  // columns 2, 4, 5
        double zone;
    } cases[] = {
        {"1", {"1", ".6", ".1"}, 1},         {"1,5", {"1.5", ".7", ".13"}, 1.5}, {"2", {"2", ".7", ".15"}, 2},
        {"2.5", {"2.5", ".7", ".18"}, 2.5},  {"3", {"3", ".8", ".2"}, 3},        {"3.5", {"3.5", ".8", ".2"}, 3.5},
        {"4", {"4", ".8", ".2"}, 4},         {"4.5", {"4.5", ".8", ".2"}, 4.5},  {"6", {"5", ".8", ".2"}, 5},
    };
    for (const Case& c : cases) {
        TestHost host;
        Form1& fm = *host.form;
        balk(fm, {6});
        host.dialogs.inputs.push_back(c.answer);
        typeCellDirect(host, fm.Grid2, 1, 1, "s");
        EXPECT_EQ(host.dialogs.prompts.back(), fm.medd(195));
        const ui::Grid& g = fm.Grid2;
        EXPECT_EQ((std::vector<std::string>{g.cell(1, 0), g.cell(1, 1), g.cell(1, 3)}),
                  (std::vector<std::string>{"Snö", "6", "0"}));
        EXPECT_EQ((std::vector<std::string>{g.cell(1, 2), g.cell(1, 4), g.cell(1, 5)}), c.cells) << c.answer;
        EXPECT_EQ(fm.snozon, c.zone);
        // The zone serves the other grid without asking.
        const size_t asked = host.dialogs.prompts.size();
        typeCellDirect(host, fm.Grid1, 1, 1, "s");
        EXPECT_EQ(host.dialogs.prompts.size(), asked);
        EXPECT_EQ(fm.Grid1.cell(1, 2), c.cells[0]);
    }
    // Blanks alone are an empty answer, as "Avbryt": no zone, no snow row.
    for (const char* tomt : {"", "  "}) {
        TestHost host;
        Form1& fm = *host.form;
        balk(fm, {6});
        host.dialogs.inputs.push_back(tomt);
        typeCellDirect(host, fm.Grid2, 1, 1, "s");
        EXPECT_EQ(fm.snozon, 0) << "[" << tomt << "]";
        EXPECT_EQ(fm.Grid2.cell(1, 2), "") << "[" << tomt << "]";
    }
}

// A zone is read by its number: "2.50" is zone 2.5 (it gave zone 5), and
// text that is no number ("3x", "x", which gave zone 5) is refused: no row,
// and the next snow row asks again.
TEST_F(LoadGroups, ASnowZoneIsANumber) {
    struct Case {
        const char* answer;
        double zone;
    } cases[] = {{"2.50", 2.5}, {"3x", 0}, {"x", 0}, {"3+1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TestHost host;
        Form1& fm = *host.form;
        balk(fm, {6});
        host.forget();
        host.dialogs.inputs.push_back(c.answer);
        typeCellDirect(host, fm.Grid2, 1, 1, "s");
        EXPECT_EQ(fm.snozon, c.zone);
        if (c.zone == 0) {
            EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Fel i in: \"" + std::string(c.answer) + "\" är inget tal."});
            EXPECT_EQ(fm.Grid2.cell(1, 2), "");
            EXPECT_EQ(fm.nrader2, 0);
        } else {
            EXPECT_EQ(fm.Grid2.cell(1, 2), "2.5");
        }
    }
}

TEST_F(LoadGroups, LoadedAreaReducesImposedLoads) {
    struct Case {
        const char* entry;
        const char* area;
        const char* bound;
        const char* free;
    } cases[] = {
        // r = 1.15 - 20/100 = 0.95: 47.5 goes to 48, 142.5 to 142.
        {"1", "20", " .48", " 1.42"},
        {"1", "50", " .35", " 1.05"},
        {"1", "15", " .5", " 1.5"},
        {"1", "100", " .35", " 1.05"},
        // r = 1.15 - 40/200 = 0.95.
        {"2", "40", " .95", " 1.42"},
        {"2", "30", " 1", " 1.5"},
        {"2", "200", " .7", " 1.05"},
        // The bound value is left alone.
        {"3", "40", "0", " 3.8"},
        {"3", "30", "0", " 4"},
        {"4", "100", "0", "5"},
    };
    for (const Case& c : cases) {
        for (ui::Grid* g : {&f.Grid1, &f.Grid2}) {
            g->setCell(1, 1, "");
            typeCellDirect(h, *g, 1, 1, c.entry);
            typeCellDirect(h, *g, 1, 6, c.area);
            EXPECT_EQ(g->cell(1, 2), c.bound) << g->name() << " " << c.entry << " " << c.area;
            EXPECT_EQ(g->cell(1, 3), c.free) << g->name() << " " << c.entry << " " << c.area;
            g->setCell(1, 6, "");
        }
    }
}

TEST_F(LoadGroups, PointGridReducesEveryRowLineGridOnlyTheTypedRow) {
    for (ui::Grid* g : {&f.Grid1, &f.Grid2}) {
        typeCellDirect(h, *g, 1, 1, "1");
        typeCellDirect(h, *g, 2, 1, "1");
        g->setCell(1, 6, "50");
        typeCellDirect(h, *g, 2, 6, "20");
    }
    EXPECT_EQ(f.Grid1.cell(1, 2), ".5");
    EXPECT_EQ(f.Grid2.cell(1, 2), " .35");
    EXPECT_EQ(f.Grid1.cell(2, 2), " .48");
    EXPECT_EQ(f.Grid2.cell(2, 2), " .48");
    EXPECT_EQ(f.Grid2.row(), 2);
    EXPECT_EQ(f.Grid2.col(), 6);
}

namespace {

// The program started in English (lang.txt "e") on a beam of one 6 m span.
void engelskBalk(TestHost& h) {
    h.writeFile("c:\\dudidor\\veltrum\\lang.txt", {"e"});
    h.form = std::make_unique<Form1>(h.services);
    h.start();
    h.forget();
    balk(*h.form, {6});
}

}  // namespace

TEST(LoadGroupsEnglish, WindHintIsCountedButNotShownAndTheAreaColumnIsWider) {
    TestHost h;
    engelskBalk(h);
    Form1& f = *h.form;
    for (int r = 1; r <= 3; ++r) typeCellDirect(h, f.Grid1, r, 1, "v");
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(f.jalpvind, 3);
    EXPECT_EQ(f.Grid1.cell(1, 0), "Wind");
    typeCellDirect(h, f.Grid1, 4, 1, "2");
    typeCellDirect(h, f.Grid2, 1, 1, "2");
    EXPECT_EQ(f.Grid1.colWidth(6), 840);
    EXPECT_EQ(f.Grid2.colWidth(6), 700);
}

// The English program wrote the Swedish category labels ("Vistelsel." ...)
// and none on a balcony's edge row. Its labels are English now, and the
// reduction by the loaded area knows the labels of both languages, so that a
// row typed in the Swedish program is reduced in the English one:
// r = 1.15 - 50/100 = 0.65 -> 0.7: bound 0.5 x 0.7 = .35, free 1.5 x 0.7 = 1.05.
TEST(LoadGroupsEnglish, TheCategoryLabelsAreEnglishAndTheAreaRuleReadsBothLanguages) {
    TestHost h;
    engelskBalk(h);
    Form1& f = *h.form;
    const std::pair<const char*, const char*> fall[] = {{"p", "Permanent"},   {"1", "Residential"},
                                                        {"2", "Assembly"},    {"3", "Crowd"},
                                                        {"4", "Heavy load"},  {"5", "Balcony"}};
    int r = 1;
    for (const auto& [typed, label] : fall) {
        typeCellDirect(h, f.Grid2, r, 1, typed);
        EXPECT_EQ(f.Grid2.cell(r++, 0), label) << typed;
    }
    // The balcony of the line-load grid and its edge row.
    typeCellDirect(h, f.Grid1, 1, 1, "5");
    EXPECT_EQ(f.Grid1.cell(1, 0), "Balcony");
    EXPECT_EQ(f.Grid1.cell(2, 0), "Balcony");
    // A residential row in English and one in Swedish, each over 50 m2.
    f.Grid2.setCell(2, 6, "50");
    typeCellDirect(h, f.Grid2, 7, 1, "1");
    f.Grid2.setCell(7, 0, "Vistelsel.");
    typeCellDirect(h, f.Grid2, 7, 6, "50");
    for (int rad : {2, 7}) {
        EXPECT_EQ(f.Grid2.cell(rad, 2), " .35") << rad;
        EXPECT_EQ(f.Grid2.cell(rad, 3), " 1.05") << rad;
    }
}
