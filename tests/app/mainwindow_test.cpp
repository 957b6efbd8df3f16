// The Qt window over the main window's model, run offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTimer>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <QTest>

#include "app/gate.h"
#include "app/mainwindow.h"
#include "app/qtcanvas.h"
#include "app/qtdialogs.h"
#include "app/qtwindow.h"
#include "support/fullskiva.h"
#include "support/utskrift.h"

namespace {

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(QtWindow, ShowsTheCaptionAndTheMenuBarOfTheModel) {
    Window w;
    EXPECT_EQ(w.view.windowTitle(), QStringLiteral("      Veltrum 8.0"));
    const QList<QAction*> bar = w.view.menuBar()->actions();
    const char* captions[] = {"&Arkiv", "&Belastningar", "&Material", "&Upplag",
                              "&Leder", "Be&räkning F5", "&Grafik",   "&Hjälp/English"};
    ASSERT_EQ(bar.size(), 8);
    int i = 0;
    for (ui::Control* c : w.form.controls.all()) {
        auto* item = dynamic_cast<ui::MenuItem*>(c);
        if (item == nullptr || item->parent() != nullptr) continue;
        EXPECT_EQ(bar[i]->text(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(bar[i], w.action(*item));
        EXPECT_EQ(bar[i]->isVisible(), item->visible()) << item->name();
        ++i;
    }
    EXPECT_TRUE(w.action(w.form.arkiv)->isVisible());
    EXPECT_TRUE(w.action(w.form.hjälp)->isVisible());
    EXPECT_FALSE(w.action(w.form.styvhet)->isVisible());
    // An item of a submenu, its shortcut and a check mark.
    EXPECT_EQ(w.action(w.form.ny)->text(), QStringLiteral("&Ny"));
    EXPECT_EQ(w.action(w.form.ny)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(w.action(w.form.runn)->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(w.action(w.form.runn)->shortcut() != w.action(w.form.run)->shortcut());
    EXPECT_TRUE(w.action(w.form.skjuv)->isChecked());
    EXPECT_FALSE(w.action(w.form.tot)->isChecked());
}

TEST(QtWindow, StartsWithTheInputLineAndWithPanelsAndGridsHidden) {
    Window w;
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&w.form.Text3, &w.form.Label1, &w.form.Command4})
        EXPECT_TRUE(w.view.controlWidget(*c)->isVisible()) << c->name();
    EXPECT_EQ(w.view.controlWidget(w.form.Label1)->property("text").toString(),
              QStringLiteral("Spännvidder åtskiljda med mellanslag:"));
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &w.form.Frame1, &w.form.Frame2, &w.form.Frame3, &w.form.Frame4, &w.form.Grid1, &w.form.Grid2,
             &w.form.Grid3, &w.form.Grid4, &w.form.Grid5, &w.form.Dir1, &w.form.File1, &w.form.Text5})
        EXPECT_FALSE(w.view.controlWidget(*c)->isVisible()) << c->name();
    QStringList shown;
    for (QAction* a : w.view.menuBar()->actions())
        if (a->isVisible()) shown << a->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("&Arkiv"), QStringLiteral("&Hjälp/English")}));
}

TEST(QtWindow, AMenuShortcutReachesItsItemWhileTheInputLineHasTheFocus) {
    Window w;
    w.view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.view));
    QWidget* line = w.view.controlWidget(w.form.Text3);
    ASSERT_TRUE(line->hasFocus());
    int newClicks = 0, undoClicks = 0;
    std::vector<int> keys;
    w.form.ny.Click = [&newClicks] { ++newClicks; };
    w.form.ångra.Click = [&undoClicks] { ++undoClicks; };
    w.form.Text3.KeyPress = [&keys](int& k) { keys.push_back(k); };
    QTest::keyClick(line, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newClicks, 1);
    // The shortcut of a hidden item does nothing, and types no control
    // character into the line.
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undoClicks, 0);
    w.form.ångra.setVisible(true);
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undoClicks, 1);
    EXPECT_TRUE(keys.empty());
}

TEST(QtWindow, MenusFollowTheModel) {
    Window w;
    QAction* undo = w.action(w.form.ångra);
    ASSERT_FALSE(undo->isVisible());
    w.form.ångra.setVisible(true);
    EXPECT_TRUE(undo->isVisible());
    QAction* loads = w.action(w.form.arlaster);
    ASSERT_FALSE(loads->isVisible());
    w.form.arlaster.setVisible(true);
    EXPECT_TRUE(loads->isVisible());
    w.form.trap.setCaption("Distributed load");
    EXPECT_EQ(w.action(w.form.trap)->text(), QStringLiteral("Distributed load"));
    w.form.spar.setEnabled(false);
    EXPECT_FALSE(w.action(w.form.spar)->isEnabled());
    w.form.skjuv.setChecked(false);
    EXPECT_FALSE(w.action(w.form.skjuv)->isChecked());
}

TEST(QtWindow, AChosenMenuItemFiresItsClickAndLeavesTheCheckMarkToTheModel) {
    Window w;
    int clicks = 0;
    w.form.skjuv.Click = [&clicks] { ++clicks; };
    w.action(w.form.skjuv)->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(w.form.skjuv.checked());
    EXPECT_TRUE(w.action(w.form.skjuv)->isChecked());
}

TEST(QtWindow, PlacesControlsByTheirUserUnitsAndKeepsThemReachable) {
    Window w;
    const double s = w.view.pixelsPerUnit();
    ASSERT_GT(s, 0);
    const auto near = [s](const QRect& r, double x, double y, double width, double height) {
        return std::abs(r.x() - x * s) <= 1 && std::abs(r.y() - y * s) <= 1 && std::abs(r.width() - width * s) <= 1 &&
               std::abs(r.height() - height * s) <= 1;
    };
    // The controls' surface starts at y 0, a band above the user area
    // (y 30..510); a panel's controls sit in the panel.
    w.form.Text3.move(35, 100, 300, 16);
    EXPECT_TRUE(near(w.view.controlWidget(w.form.Text3)->geometry(), 35, 100, 300, 16));
    w.form.Combo18.move(90, 8, 50, 16);
    EXPECT_TRUE(near(w.view.controlWidget(w.form.Combo18)->geometry(), 90, 8, 50, 16));
    EXPECT_EQ(w.view.controlWidget(w.form.Combo18)->parentWidget(), w.view.controlWidget(w.form.Frame3));
    // The input line sent to the corner (0, 0) stays on the window.
    w.form.Text3.move(0, 0, 300, 16);
    EXPECT_EQ(w.view.controlWidget(w.form.Text3)->geometry().topLeft(), QPoint(0, 0));
    // A grid placed below the user area is reached by scrolling.
    w.form.Grid2.setVisible(true);
    w.view.flush();
    QWidget* grid = w.view.controlWidget(w.form.Grid2);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_GE(grid->parentWidget()->height(), grid->geometry().bottom());
}

TEST(QtWindow, KeysTypedIntoTheInputLineGoThroughItsKeyPress) {
    Window w;
    QWidget* line = w.view.controlWidget(w.form.Text3);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(w.form.controls.focused(), &w.form.Text3);
    std::vector<int> keys;
    bool cancel = false;
    w.form.Text3.KeyPress = [&](int& k) {
        keys.push_back(k);
        if (cancel) k = 0;
    };
    w.type(line, Qt::Key_A, QStringLiteral("a"));
    w.type(line, Qt::Key_Odiaeresis, QStringLiteral("ö"));
    w.type(line, Qt::Key_Backspace);
    w.type(line, Qt::Key_B, QStringLiteral("b"));
    w.type(line, Qt::Key_Return);
    EXPECT_EQ(keys, (std::vector<int>{'a', 246, 8, 'b', 13}));
    EXPECT_EQ(w.form.Text3.text(), "ab");
    EXPECT_EQ(static_cast<QLineEdit*>(line)->text(), QStringLiteral("ab"));
    // A key the handler cancels leaves the text as it is.
    cancel = true;
    w.type(line, Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(keys.back(), 'c');
    EXPECT_EQ(static_cast<QLineEdit*>(line)->text(), QStringLiteral("ab"));
    // A text set in code shows in the line.
    w.form.Text3.setText("3 4");
    EXPECT_EQ(static_cast<QLineEdit*>(line)->text(), QStringLiteral("3 4"));
}

TEST(QtWindow, KeysTypedIntoAGridGoToItsKeyPress) {
    Window w;
    std::vector<int> keys;
    w.form.Grid1.KeyPress = [&keys](int& k) { keys.push_back(k); };
    w.form.Grid1.setVisible(true);
    w.view.flush();
    QWidget* grid = w.view.controlWidget(w.form.Grid1);
    w.type(grid, Qt::Key_G, QStringLiteral("g"));
    w.type(grid, Qt::Key_Down);
    EXPECT_EQ(keys, std::vector<int>{'g'});
    EXPECT_EQ(w.form.Grid1.row(), 1);
}

TEST(QtWindow, AFaultInAHandlerIsShownAndTheProgramGoesOn) {
    Window w;
    auto& shown = w.host.dialogs.messages;
    const size_t before = shown.size();  // the first-run notice
    w.form.om.Click = [] { rt::fault("Subscript out of range"); };
    w.action(w.form.om)->trigger();
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_NE(shown.back().text.find("Subscript out of range"), std::string::npos);
    EXPECT_FALSE(w.gate.ended());
    // A command that ends after its own message leaves the program running
    // and shows nothing more.
    w.form.om.Click = [] { rt::endCommand(); };
    w.action(w.form.om)->trigger();
    EXPECT_EQ(shown.size(), before + 1);
    EXPECT_FALSE(w.gate.ended());
    w.form.om.Click = [] { rt::fault("Subscript out of range"); };
    int ended = 0;
    w.gate.onProgramEnd = [&ended] { ++ended; };
    w.action(w.form.slut)->trigger();
    EXPECT_TRUE(w.gate.ended());
    EXPECT_EQ(ended, 1);
    // Nothing runs after the end.
    w.action(w.form.om)->trigger();
    EXPECT_EQ(shown.size(), before + 1);
}

// The window's frame ends the program as "Avsluta" does: the exit runs once,
// nothing is asked, and the window goes. (The next start's undo gives the
// beams of the session back: tests/project/angra_test.cpp.)
TEST(QtWindow, TheFrameEndsTheProgramAsAvslutaDoes) {
    Window w;
    int avsluta = 0, ended = 0;
    w.form.slut.Click = [&] {
        ++avsluta;
        w.form.slut_Click();
    };
    w.gate.onProgramEnd = [&ended] { ++ended; };
    const size_t shown = w.host.dialogs.messages.size();
    EXPECT_TRUE(w.view.close());
    EXPECT_EQ(avsluta, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(w.gate.ended());
    EXPECT_FALSE(w.view.isVisible());
    EXPECT_EQ(w.host.dialogs.messages.size(), shown);
}

// The frame closed while a box's own loop runs (a prompt waiting for its
// answer): the end is told at once, so the app leaves that loop too and no
// program stays behind without a window.
TEST(QtWindow, TheFrameClosedWhileAPromptWaitsEndsTheProgram) {
    Window w;
    QEventLoop box;
    int ended = 0, endedWhenTheBoxLeft = -1;
    w.gate.onProgramEnd = [&] {
        ++ended;
        box.quit();  // as QCoreApplication::quit() leaves every loop
    };
    w.gate.run([&] {
        QTimer::singleShot(0, &w.view, [&] { w.view.close(); });
        QTimer::singleShot(2000, &box, [&] { box.quit(); });
        box.exec();
        endedWhenTheBoxLeft = ended;
    });
    EXPECT_EQ(endedWhenTheBoxLeft, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(w.gate.ended());
    EXPECT_FALSE(w.view.isVisible());
}

TEST(QtCanvas, WindowTextsKeepTheirSizeInUserUnitsAtEveryWindowSize) {
    Window w;
    rt::Canvas& c = w.form.dev(1);
    const double width = c.textWidth("Moment 12.5 kNm");
    EXPECT_GT(width, 0);
    w.view.resize(w.view.width() * 2, w.view.height() * 2);
    w.view.flush();
    EXPECT_DOUBLE_EQ(c.textWidth("Moment 12.5 kNm"), width);
    // In a scale twice as wide the same text covers twice the units.
    c.scale(0, 30, 1280, 510);
    EXPECT_DOUBLE_EQ(c.textWidth("Moment 12.5 kNm"), 2 * width);
}

TEST(QtCanvas, TheWindowsDrawingCoversTheUserAreaAtEveryWindowSize) {
    Window w;
    auto* surface = static_cast<QScrollArea*>(w.view.centralWidget())->widget();
    rt::Canvas& c = w.form.dev(1);
    // A filled box over the lower right part of the user area (x 0..640,
    // y 30..510), clear of the controls shown at start.
    c.box(400, 350, 600, 480, 0xFF0000, true);
    for (double grow : {1.0, 1.5}) {
        w.view.resize(static_cast<int>(w.view.width() * grow), static_cast<int>(w.view.height() * grow));
        w.view.flush();
        const double s = w.view.pixelsPerUnit();
        EXPECT_NEAR(surface->width(), 640 * s, 1);
        const QImage img = surface->grab().toImage();
        // The surface starts at y 0, the band above the user area included.
        const auto at = [&](double x, double y) {
            return img.pixelColor(static_cast<int>(x * s), static_cast<int>(y * s));
        };
        EXPECT_EQ(at(500, 415), QColor(Qt::red)) << grow;
        EXPECT_EQ(at(405, 355), QColor(Qt::red)) << grow;
        EXPECT_EQ(at(395, 415), QColor(Qt::white)) << grow;
        EXPECT_EQ(at(500, 490), QColor(Qt::white)) << grow;
    }
    // Cleared, the drawing is gone.
    c.cls();
    w.view.flush();
    const QImage img = surface->grab().toImage();
    const double s = w.view.pixelsPerUnit();
    EXPECT_EQ(img.pixelColor(static_cast<int>(500 * s), static_cast<int>(415 * s)), QColor(Qt::white));
}

namespace {

// Acts on the box that the next modal dialog shows, once it is up.
void whenShown(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

}  // namespace

TEST(QtDialogs, TheMessageBoxAnswersWithTheButtonChosen) {
    qtApp();
    app::QtDialogs d;
    struct Case {
        int buttons;
        int key;  // Enter, Escape or 0 for a click on `click`
        QMessageBox::StandardButton click;
        int answer;
    } cases[] = {
        {rt::mbYesNoCancel, 0, QMessageBox::No, rt::mbNo},
        {rt::mbYesNoCancel, Qt::Key_Escape, QMessageBox::NoButton, rt::mbCancel},
        {rt::mbYesNo, Qt::Key_Escape, QMessageBox::NoButton, rt::mbNo},
        {rt::mbYesNo, Qt::Key_Return, QMessageBox::NoButton, rt::mbYes},
        {rt::mbYesNo | rt::mbDefaultButton2, Qt::Key_Return, QMessageBox::NoButton, rt::mbNo},
        {rt::mbOKCancel | rt::mbQuestion, 0, QMessageBox::Ok, rt::mbOK},
        {rt::mbOKOnly, Qt::Key_Escape, QMessageBox::NoButton, rt::mbOK},
        {rt::mbRetryCancel, 0, QMessageBox::Retry, rt::mbRetry},
    };
    for (const Case& c : cases) {
        QString title;
        whenShown([&c, &title](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            if (c.key != 0) QTest::keyClick(box, static_cast<Qt::Key>(c.key));
            else box->button(c.click)->click();
        });
        EXPECT_EQ(d.msgBox("Spara ändringarna?", c.buttons, ""), c.answer) << c.buttons << " " << c.key;
        EXPECT_EQ(title, QStringLiteral("Veltrum"));
    }
}

// A short message makes a box wide enough for its frame to show the title
// whole: the title in bold and the frame's icon and three buttons, each as
// wide as a title bar is high.
TEST(QtDialogs, AShortMessageLeavesItsTitleWhole) {
    qtApp();
    app::QtDialogs d;
    int bredd = 0, behov = 0;
    whenShown([&](QWidget* w) {
        QFont fet = w->font();
        fet.setBold(true);
        behov = QFontMetrics(fet).horizontalAdvance(w->windowTitle()) +
                4 * w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
        bredd = w->width();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    d.msgBox("Positive values!", rt::mbOKOnly, "");
    EXPECT_GT(behov, 0);
    EXPECT_GE(bredd, behov);
}

TEST(QtDialogs, TheInputBoxGivesTheTypedTextOrNothingWhenCancelled) {
    qtApp();
    app::QtDialogs d;
    QString offered;
    whenShown([&offered](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        offered = edit->text();
        edit->setText(QStringLiteral("5 6,5 4"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(d.inputBox("Spännvidder", "", "3", 1500, 5000), "5 6,5 4");
    EXPECT_EQ(offered, QStringLiteral("3"));
    whenShown([](QWidget* w) {
        w->findChild<QLineEdit*>()->setText(QStringLiteral("7"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(d.inputBox("Spännvidder", "", "", -1, -1), "");
}

// The input box stands at its place in the window (1500, 5000 twips at the
// reference size of 1.25 pixels a unit and 15 twips a pixel: 80 units from
// the left, 266.7 from the top), at every window size, under the beam
// (its line at y 143) and the support numbers below it.
TEST(QtDialogs, TheInputBoxStandsAtItsPlaceInTheWindowUnderTheBeam) {
    Window w;
    QWidget* line = w.view.controlWidget(w.form.Text3);
    skriv(w, line, "6");
    w.type(line, Qt::Key_Return);
    w.view.flush();
    double beam = 0;
    for (const rt::DrawOp& op : w.canvas.ops())
        if (op.kind == rt::DrawOp::Line && op.y1 == op.y2 && op.x2 - op.x1 > 400) beam = op.y1;
    ASSERT_GT(beam, 100);
    app::QtDialogs d;
    d.parent = &w.view;
    d.place = [&w](double x, double y) { return w.view.twipsOnScreen(x, y); };
    QWidget* surface = static_cast<QScrollArea*>(w.view.centralWidget())->widget();
    for (const double grow : {1.0, 1.12}) {
        w.view.resize(static_cast<int>(640 * grow), static_cast<int>(560 * grow));
        w.view.flush();
        const double s = w.view.pixelsPerUnit();
        QPoint at;
        whenShown([&at](QWidget* box) {
            at = box->pos();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        d.inputBox("q", "", "", 1500, 5000);
        const QPoint origin = surface->mapToGlobal(QPoint(0, 0));
        EXPECT_NEAR(at.x() - origin.x(), 80 * s, 2) << grow;
        EXPECT_NEAR(at.y() - origin.y(), 266.7 * s, 2) << grow;
        EXPECT_GT(at.y() - origin.y(), (beam + 20) * s) << grow;
    }
}

TEST(QtDialogs, TheButtonsFollowTheLanguageOfTheRun) {
    qtApp();
    for (const bool english : {false, true}) {
        app::QtDialogs d;
        d.look = [english] { return app::QtDialogs::Look{english, false}; };
        struct Case {
            int buttons;
            QStringList captions[2];  // Swedish, English
        } cases[] = {
            {rt::mbOKOnly, {{"OK"}, {"OK"}}},
            {rt::mbOKCancel, {{"OK", "Avbryt"}, {"OK", "Cancel"}}},
            {rt::mbYesNo, {{"Ja", "Nej"}, {"Yes", "No"}}},
            {rt::mbYesNoCancel, {{"Ja", "Nej", "Avbryt"}, {"Yes", "No", "Cancel"}}},
        };
        for (const Case& c : cases) {
            QStringList shown;
            whenShown([&shown](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                for (QAbstractButton* b : box->buttons()) shown << b->text();
                QTest::keyClick(box, Qt::Key_Escape);
            });
            d.msgBox("Spara ändringarna?", c.buttons, "");
            shown.sort();
            QStringList expected = c.captions[english ? 1 : 0];
            expected.sort();
            EXPECT_EQ(shown, expected) << english << " " << c.buttons;
        }
        QStringList shown;
        whenShown([&shown](QWidget* w) {
            for (QPushButton* b : w->findChildren<QPushButton*>()) shown << b->text();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        d.inputBox("Spännvidder", "", "", -1, -1);
        shown.sort();
        EXPECT_EQ(shown, english ? (QStringList{"Cancel", "OK"}) : (QStringList{"Avbryt", "OK"}));
    }
}

// The prompt as the input box shows it: the laid-out lines, the blanks that
// hang past the edge not shown.
TEST(QtDialogs, TheInputBoxShowsALongPromptOneAlternativePerLine) {
    qtApp();
    TestHost host;
    Form1& f = *host.form;
    for (const bool big : {false, true}) {
        f.stort.setChecked(big);
        f.sprak();
        app::QtDialogs d;
        d.look = [big] { return app::QtDialogs::Look{false, big}; };
        QStringList lines;
        whenShown([&lines](QWidget* w) {
            lines = w->findChild<QLabel*>()->text().split(QChar('\n'));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        d.inputBox(f.medd(293), "", "", 1500, 5000);
        EXPECT_EQ(lines, (QStringList{"q  eller", "q1 q2 eller", "q a1 a2 eller", "q1 q2 a1 a2 eller",
                                      "q1 q2 q3 a1 a2 a3 o s v eller",
                                      QString::fromUtf8("t q (a1 a2), som ger triangulär last, eller"),
                                      "p q (a1 a2), som ger parabelformad last"}))
            << big;
    }
}

TEST(QtPrinter, WithoutAPrinterThePagesBecomeAPdfInTheCurrentFolder) {
    qtApp();
    TestHost host(false);
    const Diskskrivningar disk(host.files);
    app::PrinterCanvas printer(host.files, host.dialogs, host.clock, false);
    printer.scale(-55, -180, 670, 765);
    printer.line(0, 0, 600, 0);
    printer.print("Sida 1");
    printer.newPage();
    printer.print("Sida 2");
    printer.endDoc();
    const std::filesystem::path pdf = printer.lastPdf();
    EXPECT_EQ(pdf, host.files.host("C:\\") / "Veltrum 2026-12-12 10.00.00.pdf");
    const std::string text = fileText(pdf);
    EXPECT_EQ(text.substr(0, 5), "%PDF-");
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_NE(host.dialogs.messages[0].text.find("C:\\Veltrum 2026-12-12 10.00.00.pdf"), std::string::npos);
    // As a save of the user's, the file and its folder reach the disk before
    // the file takes its name, and the folder again after.
    const std::string mapp = "mapp " + host.drive.filename().string();
    EXPECT_EQ(disk.logg, (std::vector<std::string>{"fil ~ny", mapp, mapp}));
    // A second document does not overwrite the first.
    printer.print("Sida 3");
    printer.endDoc();
    EXPECT_EQ(printer.lastPdf().filename(), "Veltrum 2026-12-12 10.00.00 (2).pdf");
}

// What a command writes, run in the shell; the command must succeed.
static std::string utdata(const TestHost& host, const std::string& command) {
    const std::filesystem::path out = host.drive / "out.txt";
    EXPECT_EQ(std::system((command + " > '" + out.string() + "' 2>&1").c_str()), 0) << command;
    return fileText(out);
}

namespace {

// The print tests' beam (support/utskrift.h), typed and calculated in a
// program that prints through the PDF printer, started as the program starts.
struct PdfProvbalk {
    TestHost host{false};
    app::PrinterCanvas printer{host.files, host.dialogs, host.clock, false};
    rt::Services services{host.dialogs, host.window, printer, host.files, host.clock, host.random};
    Form1 f{services};

    PdfProvbalk() {
        f.Form_Load();
        f.Text3.setFocus();
        provbalk(f, host.dialogs);
        f.run_Click();
    }
};

}  // namespace

// The print command through the PDF printer: the report of the test beam is
// one page of one document, with the header, the labels, the date and time,
// the load values and Mrd = Wpl fyd = 429.5 cm3 x 275 / 1.2 MPa = 98.4 kNm,
// and the beam drawn in its band.
TEST(QtPrinter, TheReportOfABeamIsOnePdfPageWithItsTextsAndItsBeam) {
    qtApp();
    if (std::system("command -v pdftotext >/dev/null && command -v pdftoppm >/dev/null && command -v pdfinfo >/dev/null") != 0)
        FAIL() << "poppler-utils are missing: scripts/install-deps.sh installs them";
    PdfProvbalk p;
    Form1& f = p.f;
    const TestHost& host = p.host;
    const app::PrinterCanvas& printer = p.printer;
    // A project saved in itself (qflagga) prints without the panel; the run
    // came first, as the run of such a project replaces its result texts.
    f.qflagga = -1;
    f.preint_Click();
    const std::filesystem::path pdf = printer.lastPdf();
    ASSERT_FALSE(pdf.empty());
    const auto run = [&](const std::string& command) { return utdata(host, command); };
    const std::string info = run("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("\nPages:"), std::string::npos) << info;
    EXPECT_EQ(rt::Val(info.substr(info.find("\nPages:") + 7)), 1) << info;
    const std::string text = run("pdftotext -layout '" + pdf.string() + "' -");
    for (const char* t : {"Veltrum 8.0", "Sida", "Projekt", "Litt", "Utfärdare", "Kontroll", "Fil", "Ärende", "Datum",
                          "Projekt A", "K-01", "Balk 1", "AB", "2026-12-12", "10:00:00", "20", "2.5"})
        EXPECT_NE(text.find(t), std::string::npos) << t;
    const size_t k = text.find("Mrd=");
    ASSERT_NE(k, std::string::npos) << text;
    EXPECT_NEAR(rt::Val(text.substr(k + 4)), 429.5 * 275 / 1.2 / 1000, 0.005 * 98.4);

    // Page 1 in grey at 50 dpi: the beam line at y 143 of the frame
    // -180..765 over the printable height, between x 24 and 624 of -55..670.
    run("pdftoppm -r 50 -gray -f 1 -l 1 '" + pdf.string() + "' '" + (host.drive / "sida").string() + "'");
    const std::optional<Sidbild> bild = lasSidbild(host.drive);
    ASSERT_TRUE(bild.has_value());
    const int morka = bild->morka(100, 500, 138, 148);
    EXPECT_GT(morka, bild->x(500) - bild->x(100));  // at least one dark row along the beam
}

// An empty job writes no file and says so.
TEST(QtPrinter, AnEmptyJobWritesNothingAndSaysSo) {
    qtApp();
    TestHost host(false);
    app::PrinterCanvas printer(host.files, host.dialogs, host.clock, false);
    printer.endDoc();
    EXPECT_TRUE(printer.lastPdf().empty());
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_NE(host.dialogs.messages[0].text.find("Nothing was printed"), std::string::npos);
    for (const auto& e : std::filesystem::directory_iterator(host.files.host("C:\\")))
        EXPECT_NE(e.path().extension(), ".pdf");
}

// Eleven rows of load combinations: one document of two pages, each with
// the page header and the time.
TEST(QtPrinter, ElevenLoadRowsGiveOnePdfOfTwoPages) {
    qtApp();
    PdfProvbalk p;
    Form1& f = p.f;
    const TestHost& host = p.host;
    f.pkmod = -1;
    f.Grid1.setRows(14);
    for (int r = 1; r <= 11; ++r) f.Grid1.setCell(r, 1, "1");
    f.qflagga = -1;
    f.preint_Click();
    const std::string pdf = p.printer.lastPdf().string();
    ASSERT_FALSE(pdf.empty());
    const std::string info = utdata(host, "pdfinfo '" + pdf + "'");
    ASSERT_NE(info.find("\nPages:"), std::string::npos) << info;
    EXPECT_EQ(rt::Val(info.substr(info.find("\nPages:") + 7)), 2) << info;
    for (int sida : {1, 2}) {
        const std::string n = std::to_string(sida);
        const std::string text = utdata(host, "pdftotext -f " + n + " -l " + n + " '" + pdf + "' -");
        EXPECT_NE(text.find("Veltrum 8.0"), std::string::npos) << sida;
        EXPECT_NE(text.find("Projekt A"), std::string::npos) << sida;
        EXPECT_NE(text.find("10:00:00"), std::string::npos) << sida;
    }
}
