/*
 * Checks what the form sets up at start-up and on its first focus: flags and default values, the
 * window layout that a small-window file picks, the lists and texts of the panel combo boxes, the
 * manufacturing-control answer taken from the timber grade in namn.txt, the last project folder
 * from fil.txt, and the silenced designer. Each test builds its own TestHost. The hosts built with
 * false get their files written first and are then started with start(), so the form finds those
 * files when it reads them. A second focus must keep any values changed after the first.
 */
#include <gtest/gtest.h>

#include "support/testhost.h"

namespace {

// Copies a combo box's list entries in index order so that a whole list can be compared in one
// EXPECT_EQ; an empty list gives an empty vector.
std::vector<std::string> listOf(const ui::ComboBox& box) {
    std::vector<std::string> out;
    for (int i = 0; i < box.listCount(); ++i) out.push_back(box.list(i));
    return out;
}

}  // namespace

// A default TestHost is already started, unlike TestHost(false) followed by start() below, so
// these are the values the form holds right after start-up.
TEST(FirstFocus, SetsItsStartValues) {
    TestHost h;
    Form1& f = *h.form;
    EXPECT_EQ(f.startklar, -1);
    EXPECT_EQ(f.txtprojekt, "Veltrum 8.0 ");
    EXPECT_EQ(f.nplastg1, -1);
    EXPECT_EQ(f.nplastg2, -1);
    EXPECT_EQ(f.ntrapg1, -1);
    EXPECT_EQ(f.ntrapg2, -1);
    EXPECT_EQ(f.pm1grp, -1);
    EXPECT_EQ(f.pl2grp, -1);
    EXPECT_EQ(f.textfet, -1);
    EXPECT_EQ(f.textstorlek, 9);
    EXPECT_EQ(f.avrfaktor, 100);
    EXPECT_EQ(f.egentyngd, -1);
    EXPECT_EQ(f.visadiagram, "mom");
    EXPECT_EQ(f.sigmaval, 0);
    EXPECT_EQ(f.ejmedd, 0);
    EXPECT_FALSE(f.Option4.value());
    EXPECT_TRUE(f.normalkr.visible());
    EXPECT_TRUE(f.Text3.visible());
    EXPECT_TRUE(f.Check3.visible());
    EXPECT_FALSE(f.Frame1.visible());
    // Start-up is expected to create the senaste folder under the program folder in the host's
    // file system.
    EXPECT_TRUE(h.files.dirExists("c:\\dudidor\\veltrum\\senaste"));
    // Normal layout: the point-load grids below the line-load grid.
    EXPECT_EQ(f.Grid1.top(), 330);
    EXPECT_EQ(f.Grid1.height(), 240);
    EXPECT_EQ(f.Grid2.top(), 570);
    EXPECT_EQ(f.Grid2.height(), 170);
    EXPECT_EQ(f.Grid5.top(), 570);
    EXPECT_EQ(f.Grid5.left(), 4);
}

// window.txt holding "small" has to exist before start(), which is why this host is built
// unstarted. The point-load grids then move up beside the line-load grid at top 270, and Grid1
// shrinks from 240 to 160.
TEST(FirstFocus, SmallWindowLayout) {
    TestHost h(false);
    h.writeFile("c:\\dudidor\\veltrum\\window.txt", {"small"});
    h.start();
    Form1& f = *h.form;
    EXPECT_EQ(f.Grid1.top(), 270);
    EXPECT_EQ(f.Grid1.height(), 160);
    EXPECT_EQ(f.Grid2.top(), 270);
    EXPECT_EQ(f.Grid2.height(), 170);
    EXPECT_EQ(f.Grid5.top(), 270);
}

// Each case gives a combo box, its full list in order and the text shown after start-up. An empty
// text means no item is shown, and Combo16 starts with an empty list. The two grade boxes share
// one list of five entries, as do the bar boxes (twelve) and the cover boxes (ten).
TEST(FirstFocus, PanelLists) {
    TestHost h;
    Form1& f = *h.form;
    const std::vector<std::string> grades = {"Ks40", "B500B", "Nps500", "Ks600", "Nps700"};
    const std::vector<std::string> bars = {"5", "6", "7", "8", "9", "10", "12", "14", "16", "20", "25", "32"};
    const std::vector<std::string> covers = {"15", "20", "25", "30", "35", "40", "50", "60", "70", "100"};
    struct Case {
        ui::ComboBox* box;
        std::vector<std::string> items;
        std::string text;
    } cases[] = {
        {&f.Combo2, grades, ""},
        {&f.Combo3, grades, ""},
        {&f.Combo5, bars, ""},
        {&f.Combo6, bars, ""},
        {&f.Combo7, {"Btg I", "Btg II", "Btg III"}, ""},
        {&f.Combo8, covers, ""},
        {&f.Combo9, covers, ""},
        {&f.Combo13, {"15", "20", "25", "40", "50", "60", "70", "80", "90"}, "20"},
        {&f.Combo14, {"0", "1", "1.5", "2", "2.5", "3"}, "3"},
        {&f.Combo15, {"1", "1.2", "1.5", "2", "2.5"}, "1"},
        {&f.Combo16, {}, ""},
        {&f.Combo17, {"1", "1.5", "2"}, "1"},
        {&f.Combo26, {"B500B", "Ks40"}, "B500B"},
        {&f.Combo27, {"5", "6", "8", "10", "12", "16"}, "8"},
        {&f.Combo28, {"100", "200", "300"}, "300"},
        {&f.Combo18, {"O", "1", "2", "3"}, "3"},
        {&f.Combo21, {"1", "2", "3", "O"}, "2"},
        {&f.Combo23, {"0", "1", "2", "3"}, ""},
        {&f.Combo29, {" ök lutar", " uk lutar "}, " uk lutar "},
        {&f.Combo24, {"ja", "nej"}, "nej"},
    };
    // name() in the failure output tells which of the twenty boxes differs.
    for (const Case& c : cases) {
        EXPECT_EQ(listOf(*c.box), c.items) << c.box->name();
        EXPECT_EQ(c.box->text(), c.text) << c.box->name();
    }
}

// Values changed by hand after start-up must survive moving the focus away and back to Text3. The
// second focus resets nothing and adds no list items again, so Combo2 stays at 5 entries and
// Combo24 at 2.
TEST(FirstFocus, ASecondFocusChangesNothing) {
    TestHost h;
    Form1& f = *h.form;
    f.textstorlek = 12;
    f.egentyngd = 0;
    f.Combo14.setText("2");
    f.Command4.setFocus();
    f.Text3.setFocus();
    EXPECT_EQ(f.textstorlek, 12);
    EXPECT_EQ(f.egentyngd, 0);
    EXPECT_EQ(f.Combo14.text(), "2");
    EXPECT_EQ(f.Combo2.listCount(), 5);
    EXPECT_EQ(f.Combo24.listCount(), 2);
}

// namn.txt is written with 32 lines so that index 31 holds the timber grade. In Swedish, L40 gives
// "ja" and L30 gives "nej"; in English, L40 gives "yes" and an empty grade gives "no". Combo29
// must show message 280 in either language.
TEST(FirstFocus, ManufacturingControlFollowsTheTimberGrade) {
    struct Case {
        bool english;
        const char* grade;
        const char* shown;
    } cases[] = {{false, "L40", "ja"}, {false, "L30", "nej"}, {true, "L40", "yes"}, {true, "", "no"}};
    for (const Case& c : cases) {
        TestHost h(false);
        if (c.english) h.writeFile("c:\\euro.txt", {"e"});
        std::vector<std::string> namn(32);
        namn[31] = c.grade;
        h.writeFile("c:\\dudidor\\veltrum\\namn.txt", namn);
        h.start();
        EXPECT_EQ(h.form->Combo24.text(), c.shown) << c.grade;
        EXPECT_EQ(h.form->Combo29.text(), h.form->medd(280));
    }
}

// Form_Load runs without start(), and mrdval is set to -1 before the first focus. That focus must
// keep mrdval, leave Option4 off and keep normalkr shown.
TEST(FirstFocus, StoredStressDisplayOffLeavesTheSteelOptions) {
    TestHost h(false);
    h.form->Form_Load();
    h.form->mrdval = -1;
    h.form->Text3.setFocus();
    EXPECT_FALSE(h.form->Option4.value());
    EXPECT_EQ(h.form->mrdval, -1);
    EXPECT_TRUE(h.form->normalkr.visible());
}

TEST(FirstFocus, LastProjectFolder) {
    struct Case {
        std::vector<std::string> filTxt;  // empty: no fil.txt
        const char* makeFolder;           // nullptr: none
        const char* dir;
        const char* drive;
    } cases[] = {
        {{}, nullptr, "C:\\dudidor\\veltrum", "C:"},
        {{"c:\\proj\\"}, "c:\\proj", "c:\\proj", "c:"},
        {{"d:\\arbete\\"}, "d:\\arbete", "d:\\arbete", "d:"},
        // A folder that no longer exists: the list keeps the folder it had.
        {{"c:\\borta\\"}, nullptr, "C:\\", "C:"},
    };
    for (const Case& c : cases) {
        TestHost h(false);
        if (!c.filTxt.empty()) h.writeFile("c:\\dudidor\\veltrum\\fil.txt", c.filTxt);
        if (c.makeFolder != nullptr) h.files.mkDir(c.makeFolder);
        h.start();
        EXPECT_EQ(h.form->Dir1.path(), c.dir);
        EXPECT_EQ(h.form->Drive1.drive(), c.drive);
    }
}

// A namn.txt whose first line is "dudidor" sets ejmedd to -1.
TEST(FirstFocus, SilencedDesigner) {
    TestHost h(false);
    h.writeFile("c:\\dudidor\\veltrum\\namn.txt", {"dudidor"});
    h.start();
    EXPECT_EQ(h.form->ejmedd, -1);
}
