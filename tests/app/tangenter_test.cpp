// Keys in the program's window: the editing keys of text boxes and grid
// cells before the menu shortcuts, the first key typed into a grid cell,
// columns that stay under the pointer, F5 while "Beräkning" is hidden, the
// boxes of the travelling-load panel, Esc in a grid cell and on the file
// panels and the first key typed into a box the save-as panel filled in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTableView>
#include <QTest>

#include "app/qtwindow.h"
#include "support/betong.h"

namespace {

// A key on the widget that has the focus, as the user presses it.
void tryck(ActiveWindow& w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    QTest::keyClick(fokus, k, m);
    w.view.flush();
}

void skrivFokus(ActiveWindow& w, const QString& text) {
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    QTest::keyClicks(fokus, text);
    w.view.flush();
}

QTableView* tabell(ActiveWindow& w, const ui::Grid& g) { return static_cast<QTableView*>(w.view.controlWidget(g)); }

// A click on a cell of a grid (row and column as the grid counts them).
void klickaCell(ActiveWindow& w, const ui::Grid& g, int r, int c) {
    QTableView* t = tabell(w, g);
    const QRect cell = t->visualRect(t->model()->index(r - 1, c - 1));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    w.view.flush();
}

// The line-load grid of a beam of 6 m, opened with F2.
void linjegrid(ActiveWindow& w) {
    runHintsSeen(w.form);
    w.enter(QStringLiteral("6"));
    w.key(Qt::Key_F2);
}

}  // namespace

// In the steel grade's box, the input line and the steel calculator's
// moment box the editing keys act on the text: Ctrl+A selects it (the next
// key replaces it), Ctrl+X cuts it; "&Alla laster" (Ctrl+A) and
// "Mo&dullinjer" (Ctrl+X, which asks for a line) do not run. Where no box
// has the focus, Ctrl+A removes the loads as its menu says.
TEST(QtKeys, EditingKeysInATextBoxActOnItsTextAndNotOnTheModel) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.loadedBeam(QStringLiteral("6"), "10");
    ASSERT_EQ(w.form.ntrap, 1);
    w.host.forget();
    const auto prova = [&](const auto& c) {
        QWidget* ruta = w.view.controlWidget(c);
        auto* combo = qobject_cast<QComboBox*>(ruta);
        QLineEdit* linje = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(ruta);
        ASSERT_TRUE(ruta->isVisible()) << c.name();
        QTest::mouseClick(ruta, Qt::LeftButton);
        w.view.flush();
        tryck(w, Qt::Key_A, Qt::ControlModifier);
        skrivFokus(w, QStringLiteral("12"));
        EXPECT_EQ(c.text(), "12") << c.name();
        tryck(w, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(linje->selectedText(), QStringLiteral("12")) << c.name();
        EXPECT_EQ(w.form.ntrap, 1) << c.name();
        skrivFokus(w, QStringLiteral("5"));
        EXPECT_EQ(c.text(), "5") << c.name();
        tryck(w, Qt::Key_A, Qt::ControlModifier);
        tryck(w, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(c.text(), "") << c.name();
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5")) << c.name();
        EXPECT_TRUE(w.host.promptTexts().empty()) << c.name();
        EXPECT_EQ(w.form.ntrap, 1) << c.name();
    };
    stalpanelS355(w);
    w.view.flush();
    prova(w.form.Combo19);
    w.gate.run([&] {
        w.form.Combo19.setText("S355J");
        w.form.Command9_Click();
        w.host.dialogs.inputs.push_back("300");
        w.form.ipe_Click();
    });
    w.view.flush();
    w.menu(w.form.armdirekt);
    ASSERT_EQ(w.form.direkt, -1);
    w.host.forget();
    prova(w.form.Text3);
    prova(w.form.Text2);
    w.menu(w.form.armdirekt);
    ASSERT_EQ(w.form.direkt, 0);
    QApplication::focusWidget()->clearFocus();
    QTest::keyClick(&w.view, Qt::Key_A, Qt::ControlModifier);
    w.view.flush();
    EXPECT_EQ(w.form.ntrap, 0);
}

// A row of the line-load grid: b0 typed gives b1 the same value; the first
// key typed into b1 then replaces it (2, not 21), the next ones are added.
// Ctrl+A in the cell selects its text for the next key; Ctrl+X cuts it and
// Ctrl+V gives it back. No load is removed and no modular line asked for.
TEST(QtKeys, TheFirstKeyTypedIntoAGridCellJustEnteredReplacesItsText) {
    ActiveWindow w;
    linjegrid(w);
    ui::Grid& g = w.form.Grid1;
    ASSERT_TRUE(tabell(w, g)->isVisible());
    w.host.forget();
    // Column 0 when the key continues in the cell of the step before.
    struct Steg {
        int kolumn;
        const char* tangenter;
        int lasKolumn;
        const char* text;
    } steg[] = {{1, "p", 0, "Permanent"}, {2, "5", 2, "5"}, {9, "2", 10, "2"}, {10, "1", 10, "1"}, {0, "5", 10, "15"}};
    for (const Steg& k : steg) {
        if (k.kolumn != 0) klickaCell(w, g, 1, k.kolumn);
        skrivFokus(w, QString::fromUtf8(k.tangenter));
        EXPECT_EQ(g.cell(1, k.lasKolumn), k.text) << k.kolumn << " " << k.tangenter;
    }
    // Arrow keys enter a cell as a click does.
    tryck(w, Qt::Key_Left);
    skrivFokus(w, QStringLiteral("3"));
    EXPECT_EQ(g.cell(1, 9), "3");
    tryck(w, Qt::Key_A, Qt::ControlModifier);
    skrivFokus(w, QStringLiteral("4"));
    EXPECT_EQ(g.cell(1, 9), "4");
    tryck(w, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(g.cell(1, 9), "");
    tryck(w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g.cell(1, 9), "4");
    EXPECT_EQ(g.cell(1, 1), "p");
    EXPECT_EQ(g.cell(1, 2), "5");
    EXPECT_TRUE(w.host.promptTexts().empty());
}

// Esc in a cell of the line-load grid types nothing into it and leaves the
// program's mode and the grid as they were.
TEST(QtKeys, EscInAGridCellTypesNothing) {
    ActiveWindow w;
    linjegrid(w);
    ui::Grid& g = w.form.Grid1;
    klickaCell(w, g, 1, 1);
    skrivFokus(w, QStringLiteral("p"));
    klickaCell(w, g, 1, 2);
    skrivFokus(w, QStringLiteral("5"));
    w.gate.run([&] { w.form.pkmod = 0; });
    w.host.forget();
    tryck(w, Qt::Key_Escape);
    EXPECT_EQ(g.cell(1, 2), "5");
    EXPECT_EQ(w.form.pkmod, 0);
    EXPECT_TRUE(tabell(w, g)->isVisible());
    EXPECT_TRUE(w.host.messageTexts().empty());
    skrivFokus(w, QStringLiteral("2"));
    EXPECT_EQ(g.cell(1, 2), "52");
}

// The loaded-area column stands before an imposed load is typed: the
// columns right of psi1 keep their place, and the cell under the pointer
// stays a0.
TEST(QtKeys, TheLoadGridsColumnsStayUnderThePointerWhenAnImposedLoadIsTyped) {
    ActiveWindow w;
    linjegrid(w);
    ui::Grid& g = w.form.Grid1;
    QTableView* t = tabell(w, g);
    EXPECT_FALSE(t->isColumnHidden(6 - 1));
    const int a0 = t->columnViewportPosition(7 - 1);
    klickaCell(w, g, 1, 1);
    skrivFokus(w, QStringLiteral("2"));
    ASSERT_EQ(g.cell(1, 0), "Samlingsl.");
    EXPECT_EQ(t->columnViewportPosition(7 - 1), a0);
    const QPoint pekare(a0 + 2, t->visualRect(t->model()->index(0, 0)).center().y());
    EXPECT_EQ(t->indexAt(pekare).column() + 1, 7);
}

// A concrete slab saved and opened again: the panel's set-up hides
// "Beräkning" while the menu bar's "Beräkning F5" is shown; F5 calculates.
TEST(QtKeys, F5CalculatesAfterAConcreteProjectIsOpened) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.enter(QStringLiteral("6"));
    w.host.dialogs.inputs.push_back("200");
    w.menu(w.form.btgplatta);
    w.gate.run([&] { fyllBetongpanel(w.form, "10", "20"); });
    klicka(w, w.form.Command2);
    w.host.dialogs.inputs.push_back("10");
    w.key(Qt::Key_T, Qt::ControlModifier);
    w.menu(w.form.sparsom);
    w.saveAs(QStringLiteral("platta"));
    w.key(Qt::Key_N, Qt::ControlModifier);
    w.menu(w.form.öppna);
    w.openFile(QStringLiteral("platta.vtb"));
    ASSERT_EQ(w.form.ntrap, 1);
    ASSERT_NE(w.form.btgval, 0);
    ASSERT_FALSE(w.action(w.form.runn)->isVisible());
    ASSERT_TRUE(w.action(w.form.run)->isVisible());
    ASSERT_EQ(w.form.resgiltig, 0);
    w.key(Qt::Key_F5);
    EXPECT_EQ(w.form.resgiltig, -1);
}

// A menu's key runs its command whenever the command can run, its item shown
// or not. A new window offers the steel families in the menu only once
// steel is chosen; "10", Ctrl+T "5", Ctrl+E "240", F5 gives the HEA 240
// and its moment (5 + 0.603) x 10^2 / 8 = 70.04 kNm with the self weight
// of the section (tests/sections/familjer_test.cpp). Ctrl+E did nothing.
// After "&Ny", which offers the families, the key reaches the item shown.
TEST(QtKeys, CtrlEGivesHeaInANewWindowWhoseMenuDoesNotShowIt) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.loadedBeam(QStringLiteral("10"), "5");
    ASSERT_EQ(w.form.ntrap, 1);
    ASSERT_FALSE(w.action(w.form.hea)->isVisible());
    w.host.dialogs.inputs.push_back("240");
    w.key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(w.form.sistakom, "hea");
    ASSERT_EQ(w.form.antstyv, 1);
    EXPECT_EQ(w.form.styvtab(0, 0), 11);
    w.key(Qt::Key_F5);
    double m = 0;
    for (int i = 0; i <= w.form.antdel; ++i) m = std::max(m, std::abs(w.form.moment(i)));
    EXPECT_NEAR(m, 70.04, 0.05);
    w.key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(w.action(w.form.hea)->isVisible());
    w.host.dialogs.inputs.push_back("300");
    w.key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(w.form.antstyv, 1);
    EXPECT_EQ(w.form.sistakom, "hea");
    EXPECT_TRUE(w.host.dialogs.inputs.empty());
}

// A menu's key that reaches the input line as a key press, not as its
// shortcut (the window not the active one while the line has the keyboard,
// as under an X server with no window manager), runs the command as the
// shortcut does and is never typed: Ctrl+M was Enter, so that the empty
// line recalled the last run ("Filen finns inte"), and Ctrl+T typed
// nothing. A beam of 6 m: Ctrl+T "10" gives 10 kN/m over 0..6, Ctrl+M
// "5 2" a point moment of 5 kNm at 2 m, F5 the moment 10 x 6^2 / 8 = 45
// kNm give or take the point moment's share (at most 5 kNm); Ctrl+H, no
// menu's key, leaves the text typed as it was (no Backspace).
TEST(QtKeys, AMenusKeyArrivingAtTheInputLineRunsItsCommandAndIsNeverTyped) {
    Window w;
    runHintsSeen(w.form);
    QWidget* rad = w.view.controlWidget(w.form.Text3);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    const auto tangent = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(rad, k, m);
        w.view.flush();
    };
    QTest::keyClicks(rad, QStringLiteral("6"));
    tangent(Qt::Key_Return);
    ASSERT_EQ(w.form.antfack, 1);
    w.host.forget();

    w.host.dialogs.inputs.push_back("10");
    tangent(Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(w.form.ntrap, 1);
    EXPECT_EQ((std::vector<double>{w.form.trapl(0).q1, w.form.trapl(0).q2, w.form.trapl(0).x1, w.form.trapl(0).x2}),
              (std::vector<double>{10, 10, 0, 6}));
    w.host.dialogs.inputs.push_back("5 2");
    tangent(Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(w.form.npmom, 1);
    EXPECT_EQ(w.form.pmoml(0, 0), 5);
    EXPECT_EQ(w.form.pmoml(0, 1), 2);
    EXPECT_EQ(w.form.Text3.text(), "");
    EXPECT_TRUE(w.host.messageTexts().empty());
    EXPECT_TRUE(w.host.dialogs.inputs.empty());

    tangent(Qt::Key_F5);
    double m = 0;
    for (int i = 0; i <= w.form.antdel; ++i) m = std::max(m, std::abs(w.form.moment(i)));
    EXPECT_GT(m, 45 - 5);
    EXPECT_LT(m, 45 + 5);

    QTest::keyClicks(rad, QStringLiteral("7"));
    tangent(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(w.form.Text3.text(), "7");
}

// The travelling-load panel's boxes take typing like any box: clicked,
// each keeps the focus for every key (digits, End, Backspace). 10 m:
// "0.1", End, Backspace, "5" gives 0.5 m to the left; "0,2" to the right
// is 0.2 m; the step 0.25 m.
TEST(QtKeys, TheTravellingLoadPanelsBoxesKeepTheKeyboard) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.enter(QStringLiteral("10"));
    w.key(Qt::Key_F8);
    ASSERT_TRUE(w.view.controlWidget(w.form.Frame1)->isVisible());
    EXPECT_EQ(w.form.Command6.caption(), "Avbryt");
    struct Fall {
        ui::TextBox* ruta;
        const char* tangenter;
        const char* text;
    } fall[] = {{&w.form.Text10, "0.1", "0.1"}, {&w.form.Text8, "0,2", "0.2"}, {&w.form.Text9, "0.25", "0.25"}};
    for (const Fall& f : fall) {
        QTest::mouseClick(w.view.controlWidget(*f.ruta), Qt::LeftButton);
        w.view.flush();
        EXPECT_EQ(QApplication::focusWidget(), w.view.controlWidget(*f.ruta)) << f.ruta->name();
        tryck(w, Qt::Key_A, Qt::ControlModifier);
        skrivFokus(w, QString::fromUtf8(f.tangenter));
        EXPECT_EQ(f.ruta->text(), f.text) << f.ruta->name();
    }
    QTest::mouseClick(w.view.controlWidget(w.form.Text10), Qt::LeftButton);
    w.view.flush();
    tryck(w, Qt::Key_End);
    tryck(w, Qt::Key_Backspace);
    skrivFokus(w, QStringLiteral("5"));
    EXPECT_EQ(w.form.Text10.text(), "0.5");
    EXPECT_EQ(w.form.Command6.caption(), "OK");
    klicka(w, w.form.Command6);
    EXPECT_FALSE(w.view.controlWidget(w.form.Frame1)->isVisible());
    EXPECT_DOUBLE_EQ(w.form.akvanster1, 0.5);
    EXPECT_DOUBLE_EQ(w.form.akhoger1, 0.2);
    EXPECT_DOUBLE_EQ(w.form.aksteg1, 0.25);
}

// Esc closes the file panels as their cancel buttons do: the save-as panel
// of a print as "Avbryt" (nothing printed), the save-as panel of the menu
// as "Spara inte" (nothing saved), the open panel as "Avbryt" (the beam
// stays). The beam keeps its load and the window its caption.
TEST(QtKeys, EscClosesTheOpenAndSaveAsPanelsAsTheirCancelDoes) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.loadedBeam(QStringLiteral("5 5"), "10");
    w.key(Qt::Key_F5);
    w.host.forget();
    const std::string titel = w.view.windowTitle().toStdString();
    for (ui::MenuItem* kommando : {&w.form.preint, &w.form.sparsom, &w.form.öppna}) {
        w.menu(*kommando);
        ASSERT_TRUE(w.view.controlWidget(w.form.Dir1)->isVisible()) << kommando->name();
        tryck(w, Qt::Key_Escape);
        for (const ui::Control* c : {static_cast<const ui::Control*>(&w.form.Dir1), static_cast<const ui::Control*>(&w.form.File1),
                                     static_cast<const ui::Control*>(&w.form.Command1), static_cast<const ui::Control*>(&w.form.Command4),
                                     static_cast<const ui::Control*>(&w.form.command13)})
            EXPECT_FALSE(w.view.controlWidget(*c)->isVisible()) << kommando->name() << " " << c->name();
        EXPECT_EQ(w.form.utskrvantar, 0) << kommando->name();
        EXPECT_EQ(w.host.printer.documents, 0) << kommando->name();
        EXPECT_EQ(w.form.antfack, 2) << kommando->name();
        EXPECT_EQ(w.form.ntrap, 1) << kommando->name();
        EXPECT_EQ(w.view.windowTitle().toStdString(), titel) << kommando->name();
        EXPECT_TRUE(w.form.kortnamn.empty()) << kommando->name();
        EXPECT_TRUE(w.host.messageTexts().empty()) << kommando->name();
    }
}

// Esc closes the steel panel (F11) as its only button, OK, does: the grade
// shown is taken and the input picture drawn again.
TEST(QtKeys, EscClosesTheSteelPanelAsItsOKDoes) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.loadedBeam(QStringLiteral("5 5"), "10");
    w.host.forget();
    w.menu(w.form.stålkval);
    ASSERT_TRUE(w.view.controlWidget(w.form.Frame3)->isVisible());
    tryck(w, Qt::Key_Escape);
    EXPECT_FALSE(w.view.controlWidget(w.form.Frame3)->isVisible());
    EXPECT_FALSE(w.form.stalkvalgod.empty());
    EXPECT_EQ(w.form.stalkvalgod, w.form.Combo19.text());
    EXPECT_EQ(w.form.antfack, 2);
    EXPECT_TRUE(w.host.messageTexts().empty());
}

// Esc closes the travelling-load panel (F8) as its one button does: as
// "Avbryt" while nothing was edited (no load travels, the direct loads
// drawn again), as "OK" once a group was typed (the group stored).
TEST(QtKeys, EscClosesTheTravellingLoadPanelAsItsButtonDoes) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.loadedBeam(QStringLiteral("5 5"), "10");
    w.host.forget();
    w.key(Qt::Key_F8);
    ASSERT_TRUE(w.view.controlWidget(w.form.Frame1)->isVisible());
    ASSERT_EQ(w.form.Command6.caption(), "Avbryt");
    tryck(w, Qt::Key_Escape);
    EXPECT_FALSE(w.view.controlWidget(w.form.Frame1)->isVisible());
    EXPECT_TRUE(w.action(w.form.run)->isVisible());
    EXPECT_EQ(w.form.akande, 0);

    w.key(Qt::Key_F8);
    for (auto [ruta, text] : {std::pair{&w.form.Text10, "0"}, {&w.form.Text8, "10"}, {&w.form.Text9, "1"}}) {
        QTest::mouseClick(w.view.controlWidget(*ruta), Qt::LeftButton);
        tryck(w, Qt::Key_A, Qt::ControlModifier);
        skrivFokus(w, QString::fromUtf8(text));
    }
    ASSERT_EQ(w.form.Command6.caption(), "OK");
    tryck(w, Qt::Key_Escape);
    EXPECT_FALSE(w.view.controlWidget(w.form.Frame1)->isVisible());
    EXPECT_DOUBLE_EQ(w.form.akhoger1, 10);
    EXPECT_DOUBLE_EQ(w.form.aksteg1, 1);
    EXPECT_NE(w.form.akande, 0);
    EXPECT_TRUE(w.host.messageTexts().empty());
}

// Esc on an open drop-down list closes the list alone, as everywhere on
// the desktop; the panel stays open with the grade shown, and a second Esc
// closes the panel. One Esc closed both, the steel panel (as its OK) and
// the open panel (as its "Avbryt") alike.
TEST(QtKeys, EscOnAnOpenDropDownListClosesTheListAlone) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.loadedBeam(QStringLiteral("5 5"), "10");
    w.host.forget();
    const struct {
        ui::MenuItem* kommando;
        const ui::Control* panel;
        const ui::Control* lista;
    } fall[] = {{&w.form.stålkval, &w.form.Frame3, &w.form.Combo19}, {&w.form.öppna, &w.form.Dir1, &w.form.Drive1}};
    for (const auto& c : fall) {
        SCOPED_TRACE(c.kommando->name());
        w.menu(*c.kommando);
        ASSERT_TRUE(w.view.controlWidget(*c.panel)->isVisible());
        auto* lista = qobject_cast<QComboBox*>(w.view.controlWidget(*c.lista));
        ASSERT_NE(lista, nullptr);
        lista->setFocus();
        lista->showPopup();
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup->focusWidget() != nullptr ? popup->focusWidget() : popup, Qt::Key_Escape);
        w.view.flush();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(w.view.controlWidget(*c.panel)->isVisible());
        tryck(w, Qt::Key_Escape);
        EXPECT_FALSE(w.view.controlWidget(*c.panel)->isVisible());
        EXPECT_EQ(w.form.antfack, 2);
        EXPECT_TRUE(w.host.messageTexts().empty());
    }
}

// The save-as panel fills in the document header that the last project
// left (the reset keeps it on purpose). A box entered by a click or by Tab
// selects its text, so "Test4b" typed into the box that holds "Test4b" gives
// "Test4b", not "Test4bTest4b"; the keys after the first edit on as usual,
// and a click in a box that has the focus places the caret.
TEST(QtKeys, TheSaveAsPanelsFilledBoxesTakeTheFirstKeyInPlaceOfTheirText) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.loadedBeam(QStringLiteral("6"), "10");
    const auto klicka = [&](const ui::TextBox& ruta) {
        QTest::mouseClick(w.view.controlWidget(ruta), Qt::LeftButton);
        w.view.flush();
    };
    w.menu(w.form.sparsom);
    klicka(w.form.Text6);
    skrivFokus(w, QStringLiteral("Test4b"));
    klicka(w.form.Text2);
    skrivFokus(w, QStringLiteral("EN"));
    w.saveAs(QStringLiteral("balk1"));
    ASSERT_EQ(w.form.projnamn, "Test4b");
    w.key(Qt::Key_N, Qt::ControlModifier);

    w.menu(w.form.sparsom);
    ASSERT_EQ(w.form.Text6.text(), "Test4b");
    ASSERT_EQ(w.form.Text2.text(), "EN");
    klicka(w.form.Text6);
    skrivFokus(w, QStringLiteral("Test4b"));
    EXPECT_EQ(w.form.Text6.text(), "Test4b");
    EXPECT_EQ(w.form.projnamn, "Test4b");
    klicka(w.form.Text6);
    tryck(w, Qt::Key_End);
    skrivFokus(w, QStringLiteral("x"));
    EXPECT_EQ(w.form.Text6.text(), "Test4bx");
    klicka(w.form.Text2);
    skrivFokus(w, QStringLiteral("EN"));
    EXPECT_EQ(w.form.konstruktor, "EN");
    // Tab from Dokument to Projekt.
    klicka(w.form.Text5);
    tryck(w, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.view.controlWidget(w.form.Text6));
    skrivFokus(w, QStringLiteral("Test4b"));
    EXPECT_EQ(w.form.projnamn, "Test4b");
}
