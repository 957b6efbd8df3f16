#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/numeric.h"

using namespace ui;

TEST(Controls, PropertiesSetInCodeFireTheOldEvents) {
    Registry r;
    Frame f(r, "Frame1");
    CheckBox check(r, "Check1", &f);
    OptionButton o1(r, "Option1", &f), o2(r, "Option2", &f);
    TextBox text(r, "Text1");
    ComboBox combo(r, "Combo1");
    DirList dir(r, "Dir1");
    std::vector<std::string> events;
    check.Click = [&] { events.push_back("check"); };
    o1.Click = [&] { events.push_back("o1"); };
    o2.Click = [&] { events.push_back("o2"); };
    text.Change = [&] { events.push_back("text"); };
    combo.Click = [&] { events.push_back("comboclick"); };
    combo.Change = [&] { events.push_back("combochange"); };
    dir.Change = [&] { events.push_back("dir"); };

    check.setValue(1);
    check.setValue(1);  // unchanged: no event
    o1.setValue(true);
    o2.setValue(true);
    text.setText("a");
    text.setText("a");  // unchanged: no event
    combo.addItem("x");
    combo.addItem("y");
    combo.setListIndex(1);
    combo.setText("z");
    dir.setPath("c:\\");
    dir.setPath("c:\\");  // assigned again: fires again
    EXPECT_EQ(events, (std::vector<std::string>{"check", "o1", "o2", "text", "comboclick", "combochange", "dir", "dir"}));
    EXPECT_FALSE(o1.value());
    EXPECT_TRUE(o2.value());
    EXPECT_EQ(combo.listIndex(), 1);
}

TEST(Controls, TextBoxKeyGoesToKeyPressWhichMayCancelIt) {
    Registry r;
    TextBox t(r, "Text3");
    t.KeyPress = [](int& k) {
        if (k == 'x') k = 0;
        if (k == 'a') k = 'A';
    };
    for (int k : {int('a'), int('x'), int('b'), 8, int('c'), 228}) t.userKey(k);
    EXPECT_EQ(t.text(), "Acä");
}

TEST(Controls, AKeyReplacesTheSelectionItEqualsAndGoesOnAfterIt) {
    // The box shows "0" selected, as a calculator's box after Enter; "0 63 0"
    // typed over it is what it reads, the first "0" replacing the "0".
    Registry r;
    TextBox t(r, "Text1");
    int changes = 0;
    t.Change = [&] { ++changes; };
    t.setText("0");
    changes = 0;
    t.userKey(1);  // Ctrl+A
    for (char k : std::string("0 63 0")) t.userKey(k);
    EXPECT_EQ(t.text(), "0 63 0");
    EXPECT_EQ(t.selStart(), 6);
    EXPECT_EQ(t.selLength(), 0);
    EXPECT_EQ(changes, 5);  // the first key changed no text
    // A key that types nothing leaves the selection as it was.
    t.userKey(1);
    t.userKey(0);
    t.userKey(13);
    EXPECT_EQ(t.selLength(), 6);
}

TEST(Controls, GridHasNoEditorAndReportsTheCurrentCell) {
    Registry r;
    Grid g(r, "Grid1");
    g.setRows(4);
    g.setCols(12);
    g.setColWidth(6, 1);
    int keys = 0;
    std::string seen;
    g.KeyPress = [&](int& k) {
        ++keys;
        seen = std::to_string(g.row()) + "," + std::to_string(g.col());
    };
    std::vector<std::string> events;
    g.MouseDown = [&](int b, int s, double, double) { events.push_back("down" + std::to_string(b) + std::to_string(s)); };
    g.SelChange = [&] { events.push_back("sel"); };
    g.Click = [&] { events.push_back("click"); };
    g.DblClick = [&] { events.push_back("dbl"); };
    g.userClickCell(2, 3, 2, 1);
    g.userKey('5');
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(seen, "2,3");
    EXPECT_EQ(g.text(), "");  // no cell editor: the handler writes the cell
    g.userDblClickCell(1, 0);
    g.userSelect(1, 1, 3, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"down21", "sel", "click", "dbl", "sel"}));
    EXPECT_EQ(g.selEndRow(), 3);
    EXPECT_EQ(g.selEndCol(), 4);
    EXPECT_EQ(g.colWidth(6), 1);
    g.setCell(3, 11, "kommentar");
    g.setRows(2);
    g.setRows(5);
    EXPECT_EQ(g.cell(3, 11), "kommentar");
    EXPECT_THROW(g.setRow(5), rt::Fault);
}

// The first key after the current cell was entered (a click, an arrow key,
// the focus coming to the grid, Ctrl+A) finds its text to be replaced; the
// next ones, and a key after a copy, do not. A key after which the handler
// moved to another cell leaves that cell entered.
TEST(Controls, GridKeysFindTheCellJustEntered) {
    Registry r;
    Grid g(r, "Grid1");
    TextBox t(r, "Text3");
    g.setRows(4);
    g.setCols(4);
    std::vector<bool> seen;
    bool moveOn = false;
    g.KeyPress = [&](int&) {
        seen.push_back(g.replacesText());
        if (moveOn) g.setCol(3);
    };
    g.userClickCell(1, 1);
    g.userKey('1');
    g.userKey('2');
    g.userKey(3);
    g.userSelectText();
    g.userKey(3);
    g.userKey('3');
    t.setFocus();
    g.setFocus();
    g.userKey('4');
    g.userSelect(2, 2, 2, 2);
    moveOn = true;
    g.userKey('5');
    moveOn = false;
    g.userKey('6');
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true, true, true, true, true}));
}

// A box that selects its text on entry: the focus coming to it selects the
// whole text, so the first key takes its place and the next ones follow; a
// box without the mark keeps its caret, and the key goes in there. The mark
// goes and comes back with the box's other properties.
TEST(Controls, ABoxThatSelectsOnEntryTakesTheFirstKeyInPlaceOfItsText) {
    Registry r;
    TextBox fylld(r, "Text6"), annan(r, "Text2");
    fylld.setText("Test4b");
    fylld.setSelStart(6);
    annan.setText("EN");
    annan.setSelStart(2);
    fylld.setSelectsOnEntry(true);
    const std::any utan = annan.properties();
    fylld.setFocus();
    for (char c : std::string("Test4b")) fylld.userKey(c);
    EXPECT_EQ(fylld.text(), "Test4b");
    annan.setFocus();
    annan.userKey('x');
    EXPECT_EQ(annan.text(), "ENx");
    annan.setSelectsOnEntry(true);
    annan.restore(utan);
    EXPECT_FALSE(annan.selectsOnEntry());
}

TEST(Controls, FocusFiresGotAndLostFocus) {
    Registry r;
    TextBox a(r, "Text3"), b(r, "Text4");
    std::string log;
    a.GotFocus = [&] { log += "a+"; };
    a.LostFocus = [&] { log += "a-"; };
    b.GotFocus = [&] { log += "b+"; };
    a.setFocus();
    a.setFocus();
    b.setFocus();
    EXPECT_EQ(log, "a+a-b+");
}

TEST(Controls, GridPressOfAnotherButtonMovesTheCurrentCellFirst) {
    Registry r;
    Grid g(r, "Grid1");
    g.setRows(5);
    g.setCols(4);
    std::vector<std::string> events;
    g.MouseDown = [&](int b, int s, double, double) {
        events.push_back("down" + std::to_string(b) + std::to_string(s) + "@" + std::to_string(g.row()) +
                         std::to_string(g.col()));
    };
    g.SelChange = [&] { events.push_back("sel"); };
    g.Click = [&] { events.push_back("click"); };
    g.userPressCell(3, 0, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"down20@30"}));
    EXPECT_THROW(g.userPressCell(5, 0, 2), rt::Fault);
}
