// The window as the engineer meets it: a beam typed, loaded and calculated
// through the keys, panels that open inside the window, the input line's band
// above the drawing and the least window size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/qtwindow.h"

// 5 6 5 m with 10 kN/m everywhere. The three-moment equation at support 1
// (by symmetry M1 = M2 = M):
//   2M(5 + 6) + 6M = -10(5^3 + 6^3)/4  =>  28M = -852.5, M = -30.45 kNm.
// Reactions: R0 = 10*5/2 + M/5 = 25 - 6.09 = 18.91 kN;
//   R1 = 25 + 6.09 + 10*6/2 = 61.09 kN (the middle span's moments cancel).
TEST(QtWindowEndToEnd, ABeamTypedLoadedAndCalculatedByKeysShowsTheThreeMomentResults) {
    ActiveWindow w;
    w.enter(QStringLiteral("5 6 5"));
    ASSERT_EQ(w.form.antfack, 3);
    w.host.dialogs.inputs.push_back("10");
    w.key(Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(w.form.ntrap, 1);
    w.key(Qt::Key_F5);
    using Row = std::vector<std::string>;
    EXPECT_EQ(w.row("Ms"), (Row{"-30.4", "-30.4"}));
    EXPECT_EQ(w.row("R"), (Row{"18.9", "61.1", "61.1", "18.9"}));
    // Span moments: end spans R0^2/(2q) = 18.91^2/20 = 17.88; middle span
    // q L^2/8 + M = 45 - 30.45 = 14.55.
    EXPECT_EQ(w.row("Mf"), (Row{"17.9", "14.6", "17.9"}));
}

// The analysis options and an influence line from the menus. 6 m, EI 1000
// kNm2, 1 kN/m: y = 5 q L^4 / 384 EI = 16.875 mm, f = 1.04 * 17.9 /
// sqrt(16.875) = 4.5 Hz. The moment at 3 m: the ordinate a b / L = 1.5.
TEST(QtWindowEndToEnd, TheNaturalFrequencyAndAnInfluenceLineFromTheMenus) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.enter(QStringLiteral("6"));
    w.host.dialogs.inputs.push_back("1");
    w.key(Qt::Key_T, Qt::ControlModifier);
    w.host.forget();
    w.menu(w.form.egesväng);
    EXPECT_TRUE(w.action(w.form.egesväng)->isChecked());
    ASSERT_EQ(w.host.dialogs.messages.size(), 1u);
    EXPECT_EQ(w.host.dialogs.messages[0].text, w.form.medd(130));
    w.key(Qt::Key_F5);
    EXPECT_TRUE(w.drawn(" Egenfrekvens ca 4.5 Hz"));
    w.menu(w.form.skjuv);
    EXPECT_EQ(w.action(w.form.skjuv)->isChecked(), w.form.skjuv.checked());

    w.host.dialogs.inputs.push_back("3");
    w.menu(w.form.infmom);
    EXPECT_EQ(w.form.inflmod, -1);
    EXPECT_NEAR(std::abs(w.form.nedb(w.form.antdel / 2)), 1.5, 0.01);
    EXPECT_FALSE(w.canvas.ops().empty());
    w.host.dialogs.inputs.push_back("0");  // back to ordinary loads
    w.menu(w.form.infmom);
    EXPECT_EQ(w.form.inflmod, 0);
}

// The steel calculator in the window: IPE 300 in S355, class 3, "nej"
// (gamma 1.32, Mrd = 628.5e3 * 269 = 169.04 kNm) over one 6 m span. 90 kNm
// unbraced: M1cr = 90.61 kNm, lambda 1.569, omega 0.3838, u = 90 /
// (169.04 * 0.3838) = 1.387, "139%"; braced 90 / 169.04 = 0.532, "53%".
TEST(QtWindowEndToEnd, TheSteelCalculatorTakesItsForcesInTheHeaderBoxes) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.enter(QStringLiteral("6"));
    w.gate.run([&] {
        w.form.egent0.userClick();
        w.form.Combo19.setText("S355J");
        w.form.Combo18.setText("3");
        w.form.Combo20.setText("nej");
        w.form.Command9_Click();
        w.host.dialogs.inputs.push_back("300");
        w.form.ipe_Click();
        w.form.Check5.setValue(0);
    });
    w.view.flush();
    w.menu(w.form.armdirekt);
    ASSERT_EQ(w.form.direkt, -1);
    const QRect viewport(w.scroll()->viewport()->mapTo(&w.view, QPoint(0, 0)), w.scroll()->viewport()->size());
    for (const ui::Control* c : {&w.form.Text2, &w.form.Text4, &w.form.Text5, &w.form.Text6})
        EXPECT_TRUE(viewport.contains(w.inWindow(*c))) << c->name();
    w.typeInto(w.form.Text2, QStringLiteral("90"));
    w.typeInto(w.form.Text4, QStringLiteral("0"));
    EXPECT_EQ(static_cast<QLineEdit*>(w.view.controlWidget(w.form.Text6))->text(), QStringLiteral("139%"));
    w.gate.run([&] { w.form.Check5.userClick(); });
    w.typeInto(w.form.Text4, QString());
    EXPECT_EQ(static_cast<QLineEdit*>(w.view.controlWidget(w.form.Text6))->text(), QStringLiteral("53%"));
    // Off again from the menu: F5 back, the boxes hidden.
    w.menu(w.form.armdirekt);
    EXPECT_EQ(w.form.direkt, 0);
    EXPECT_FALSE(w.view.controlWidget(w.form.Text6)->isVisible());
}

// The button at 327, 171.5 is the start screen's "English" and the file
// panel's "Spara inte": keys in the input line leave the start screen's
// caption alone; the panel, opened from the menu, shows its own.
TEST(QtWindowEndToEnd, TheLanguageButtonAndTheFilePanelsNoSaving) {
    ActiveWindow w;
    auto* knapp = static_cast<QPushButton*>(w.view.controlWidget(w.form.Command4));
    EXPECT_TRUE(knapp->isVisible());
    EXPECT_EQ(knapp->text(), QStringLiteral("English"));
    QTest::keyClicks(w.line(), QStringLiteral("5"));
    w.view.flush();
    EXPECT_EQ(knapp->text(), QStringLiteral("English"));
    QTest::keyClick(w.line(), Qt::Key_Return);
    w.view.flush();
    w.menu(w.form.sparsom);
    EXPECT_TRUE(knapp->isVisible());
    EXPECT_EQ(knapp->text().toStdString(), w.form.medd(132));
    const QRect viewport(w.scroll()->viewport()->mapTo(&w.view, QPoint(0, 0)), w.scroll()->viewport()->size());
    EXPECT_TRUE(viewport.contains(w.inWindow(w.form.Command4)));
    QTest::mouseClick(knapp, Qt::LeftButton);
    w.view.flush();
    EXPECT_FALSE(knapp->isVisible());
    EXPECT_FALSE(w.view.controlWidget(w.form.File1)->isVisible());
}

TEST(QtWindowLayout, TheSteelPanelOpensWhollyInsideTheWindowAtEverySize) {
    ActiveWindow w;
    w.enter(QStringLiteral("5 6 5"));
    const QSize least = w.view.minimumSize();
    ASSERT_GT(least.width(), 0);
    for (const QSize size : {least, QSize(1600, 1000)}) {
        w.resize(size.width(), size.height());
        w.key(Qt::Key_F11);
        ASSERT_TRUE(w.form.Frame3.visible());
        const QRect panel = w.inWindow(w.form.Frame3);
        const QRect viewport(w.scroll()->viewport()->mapTo(&w.view, QPoint(0, 0)), w.scroll()->viewport()->size());
        EXPECT_TRUE(viewport.contains(panel)) << size.width();
        EXPECT_FALSE(panel.intersects(w.inWindow(w.form.Text3))) << size.width();
        EXPECT_FALSE(panel.intersects(w.view.menuBar()->geometry())) << size.width();
        // The input line, in its band, leaves the drawing's top edge free.
        const double s = w.view.pixelsPerUnit();
        QWidget* line = w.line();
        EXPECT_EQ(line->geometry().topLeft(), QPoint(0, 0));
        EXPECT_FALSE(line->geometry().contains(QPoint(0, static_cast<int>(std::lround(30 * s)))));
        w.form.Frame3.setVisible(false);
    }
    // A panel that opens while the window is scrolled down comes into view.
    w.form.Grid2.setVisible(true);
    w.resize(least.width(), least.height());
    QScrollBar* bar = w.scroll()->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_GT(bar->value(), 0);
    w.key(Qt::Key_F11);
    const QRect viewport(w.scroll()->viewport()->mapTo(&w.view, QPoint(0, 0)), w.scroll()->viewport()->size());
    EXPECT_TRUE(viewport.contains(w.inWindow(w.form.Frame3)));
}

TEST(QtWindowLayout, ARefusedSpanListLeavesTheInputLineInItsBandOverADrawnBeam) {
    ActiveWindow w;
    w.enter(QStringLiteral("5 6 5"));
    w.host.forget();
    w.enter(QStringLiteral("6 0 6"));
    ASSERT_EQ(w.host.dialogs.messages.size(), 1u);
    EXPECT_EQ(w.line()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_TRUE(w.line()->hasFocus());
    EXPECT_TRUE(static_cast<QLineEdit*>(w.line())->text().isEmpty());
    EXPECT_FALSE(w.view.controlWidget(w.form.Label1)->isVisible());
    // On an empty drawing it goes back under its prompt.
    w.key(Qt::Key_N, Qt::ControlModifier);
    const double s = w.view.pixelsPerUnit();
    EXPECT_NEAR(w.line()->geometry().top(), 100 * s, 1);
    EXPECT_TRUE(w.view.controlWidget(w.form.Label1)->isVisible());
}

// "&Ny" keeps the spans and shows the span prompt; a command that uses the
// kept spans draws the beam, and the prompt gives way to it: the label goes
// and the input line returns to its band, over the slab's panel and over
// the result screen alike, and so does the load grid opened on them.
TEST(QtWindowLayout, TheSpanPromptOfTheResetGivesWayWhenACommandUsesTheKeptSpans) {
    ActiveWindow w;
    w.enter(QStringLiteral("5 5"));
    w.key(Qt::Key_N, Qt::ControlModifier);
    QWidget* label = w.view.controlWidget(w.form.Label1);
    ASSERT_TRUE(label->isVisible());
    ASSERT_GT(w.line()->geometry().top(), 0);
    auto iBandet = [&](const char* efter) {
        EXPECT_FALSE(label->isVisible()) << efter;
        EXPECT_EQ(w.line()->geometry().topLeft(), QPoint(0, 0)) << efter;
    };
    w.host.dialogs.inputs.push_back("200");
    w.key(Qt::Key_F6);
    ASSERT_TRUE(w.form.Frame2.visible());
    iBandet("F6");
    w.key(Qt::Key_F5);
    ASSERT_NE(w.form.resgiltig, 0);
    iBandet("F5");
    // The load grid opened on the kept spans.
    w.key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(label->isVisible());
    w.key(Qt::Key_F2);
    ASSERT_TRUE(w.form.Grid1.visible());
    iBandet("F2");
    // The steel, timber and travelling-load panels opened on the kept spans
    // (they draw nothing until their OK).
    struct Panel {
        const ui::MenuItem* item;
        const ui::Control* frame;
    };
    for (const Panel& p : {Panel{&w.form.stålkval, &w.form.Frame3}, Panel{&w.form.träkval, &w.form.Frame4},
                           Panel{&w.form.åklast, &w.form.Frame1}}) {
        w.key(Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(label->isVisible()) << p.item->caption();
        ASSERT_GT(w.line()->geometry().top(), 0) << p.item->caption();
        w.menu(*p.item);
        ASSERT_TRUE(p.frame->visible()) << p.item->caption();
        iBandet(p.item->caption().c_str());
    }
    // Spans typed at the prompt of a reset still make the new beam.
    w.key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(label->isVisible());
    w.enter(QStringLiteral("4 4 4"));
    EXPECT_EQ(w.form.antfack, 3);
    iBandet("4 4 4");
}

TEST(QtWindowLayout, TheWindowKeepsTheControlsTextReadableAndTheMenusInTheDesktopsFont) {
    ActiveWindow w;
    auto* surface = w.scroll()->widget();
    w.resize(600, 420);
    EXPECT_GE(w.view.width(), 600);
    EXPECT_GE(surface->font().pixelSize(), 9);
    EXPECT_EQ(w.view.menuBar()->font(), QApplication::font());
    // A large window keeps the drawing in 4:3 (the band above it apart),
    // centred.
    w.resize(1600, 1000);
    const double s = w.view.pixelsPerUnit();
    EXPECT_NEAR(surface->width(), 640 * s, 1);
    EXPECT_NEAR(surface->height(), 510 * s, 1);
    const int viewport = w.scroll()->viewport()->width();
    EXPECT_NEAR(surface->x() + surface->width() / 2.0, viewport / 2.0, 1);
    EXPECT_GT(surface->font().pixelSize(), 9);
    EXPECT_EQ(w.view.menuBar()->font(), QApplication::font());
}

// The print as the engineer gives it: F1 opens the file panel inside the
// window with OK, "Spara inte" and Avbryt; Avbryt prints nothing; the name
// typed and OK clicked save the project and print its report, with the
// saved file's path in the page header.
TEST(QtWindowEndToEnd, F1OpensTheFilePanelAndItsOkSavesAndPrints) {
    ActiveWindow w;
    w.enter(QStringLiteral("5 5"));
    w.host.dialogs.inputs.push_back("10");
    w.key(Qt::Key_T, Qt::ControlModifier);
    w.key(Qt::Key_F5);
    ASSERT_EQ(w.form.resgiltig, -1);
    w.host.forget();
    const rt::RecordingCanvas& p = w.host.printer;
    const QRect viewport(w.scroll()->viewport()->mapTo(&w.view, QPoint(0, 0)), w.scroll()->viewport()->size());
    const auto knapp = [&](const ui::Control& c) { return w.view.controlWidget(c); };
    for (bool avbryt : {true, false}) {
        w.key(Qt::Key_F1);
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 &w.form.Text1, &w.form.File1, &w.form.Dir1, &w.form.Command1, &w.form.Command4, &w.form.command13}) {
            ASSERT_TRUE(knapp(*c)->isVisible()) << c->name();
            EXPECT_TRUE(viewport.contains(w.inWindow(*c))) << c->name();
        }
        EXPECT_EQ(knapp(w.form.command13)->property("text").toString(), QStringLiteral("Avbryt"));
        EXPECT_EQ(p.documents, 0);
        if (avbryt) {
            QTest::mouseClick(knapp(w.form.command13), Qt::LeftButton);
            EXPECT_FALSE(knapp(w.form.Text1)->isVisible());
            EXPECT_EQ(p.documents, 0);
            EXPECT_TRUE(p.ops.empty());
            continue;
        }
        w.saveAs(QStringLiteral("balk7"));
    }
    EXPECT_FALSE(knapp(w.form.Text1)->isVisible());
    EXPECT_TRUE(w.host.messageTexts().empty()) << w.host.messageTexts().front();
    ASSERT_EQ(w.form.kortnamn, "balk7.vtb");
    EXPECT_TRUE(w.host.files.exists(w.form.filnamn)) << w.form.filnamn;
    EXPECT_EQ(p.documents, 1);
    const std::vector<std::string> texter = p.texts();
    // The path from the file panel is printed with the small drive letter.
    EXPECT_EQ(w.form.utskriftsvag().substr(0, 3), "c:\\") << w.form.filnamn;
    for (const std::string& t : {std::string("Veltrum 8.0"), std::string("10:00:00"), w.form.utskriftsvag()})
        EXPECT_NE(std::find(texter.begin(), texter.end(), t), texter.end()) << t;
}

// The project files from the menus as the engineer uses them: "Spara som"
// writes the file typed in the panel and names the window; "&Ny" leaves the
// name bare and is undone from its copy on disk; "&Öppna" and a double
// click in the file list bring the beam back.
TEST(QtWindowEndToEnd, SaveAsUndoNewAndOpenThroughTheWindow) {
    ActiveWindow w;
    const auto shot = [&](const char* name) {
        if (const char* d = std::getenv("VELTRUM_SHOTS"); d != nullptr && *d != '\0')
            w.view.grab().save(QString::fromUtf8(d) + "/" + name + ".png");
    };
    const auto knapp = [&](const ui::Control& c) { return w.view.controlWidget(c); };
    const auto titel = [&] { return w.view.windowTitle().toStdString(); };
    w.enter(QStringLiteral("5 5"));
    w.host.dialogs.inputs.push_back("10");
    w.key(Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(w.form.ntrap, 1);
    w.host.forget();

    w.menu(w.form.sparsom);
    shot("sparsom");
    w.saveAs(QStringLiteral("bro1"));
    EXPECT_FALSE(knapp(w.form.Text1)->isVisible());
    EXPECT_TRUE(w.host.messageTexts().empty()) << w.host.messageTexts().front();
    const std::string fil = w.form.fullnamn;
    EXPECT_TRUE(w.host.files.exists(fil)) << fil;
    EXPECT_EQ(titel(), "Veltrum 8.0 bro1");

    // "&Ny" clears the beam's loads and the window's name; Ctrl+Z reads its
    // undo copy back: the load and the name return.
    w.key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.form.ntrap, 0);
    EXPECT_EQ(titel(), "Veltrum 8.0 ");
    w.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.form.antfack, 2);
    EXPECT_EQ(w.form.ntrap, 1);
    EXPECT_EQ(titel(), "Veltrum 8.0 bro1");
    shot("angra");

    w.key(Qt::Key_N, Qt::ControlModifier);
    w.menu(w.form.öppna);
    shot("oppna");
    w.openFile(QStringLiteral("bro1.vtb"));
    EXPECT_EQ(w.form.antfack, 2);
    EXPECT_EQ(w.form.ntrap, 1);
    EXPECT_DOUBLE_EQ(w.form.trapl(0).q1, 10);
    EXPECT_EQ(titel(), "Veltrum 8.0 bro1");
    shot("oppnad");
    // The calculation keeps the name.
    w.key(Qt::Key_F5);
    EXPECT_EQ(w.form.resgiltig, -1);
    EXPECT_EQ(titel(), "Veltrum 8.0 bro1");
}

// The engineer's road with its ways back, by the window's keys and buttons:
// Avbryt on the concrete width opens no panel; after "&Ny" on a concrete
// beam Ctrl+E asks for the HEA size; "Spara som" onto an existing file
// answered Avbryt keeps the window's name; "&Öppna" closed with its Avbryt
// leaves the model; the print after "&Ny" names no file.
TEST(QtWindowEndToEnd, TheRoadWithItsCancels) {
    ActiveWindow w;
    const auto knapp = [&](const ui::Control& c) { return w.view.controlWidget(c); };
    const auto titel = [&] { return w.view.windowTitle().toStdString(); };
    const QRect viewport(w.scroll()->viewport()->mapTo(&w.view, QPoint(0, 0)), w.scroll()->viewport()->size());
    w.enter(QStringLiteral("6"));
    w.host.dialogs.inputs.push_back("10");
    w.key(Qt::Key_T, Qt::ControlModifier);
    w.key(Qt::Key_F5);
    ASSERT_EQ(w.form.resgiltig, -1);

    // F7, the concrete beam, with its width cancelled.
    w.host.forget();
    w.key(Qt::Key_F7);
    EXPECT_EQ(w.host.promptTexts(), std::vector<std::string>{"Bredd"});
    EXPECT_FALSE(knapp(w.form.Frame2)->isVisible());
    EXPECT_EQ(w.form.antstyv, 0);
    EXPECT_EQ(w.form.resgiltig, -1);
    w.host.dialogs.inputs = {"300", "500"};
    w.key(Qt::Key_F7);
    ASSERT_TRUE(knapp(w.form.Frame2)->isVisible());
    QTest::mouseClick(knapp(w.form.Command2), Qt::LeftButton);
    w.view.flush();
    shot(w.view, "vag-betong");

    // "&Ny", then Ctrl+E: a HEA 240 on the same 6 m span.
    w.key(Qt::Key_N, Qt::ControlModifier);
    w.host.forget();
    w.host.dialogs.inputs.push_back("240");
    w.key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(w.host.promptTexts().size(), 1u);
    EXPECT_EQ(w.form.antfack, 1);
    EXPECT_DOUBLE_EQ(w.form.stodx(1), 6);
    ASSERT_EQ(w.form.antstyv, 1);
    EXPECT_EQ(w.form.profnamn(static_cast<int>(w.form.styvtab(0, 1))), "hea240");

    // Saved as bro1; "Spara som" onto the existing bro2, answered Avbryt.
    w.host.forget();
    w.menu(w.form.sparsom);
    w.saveAs(QStringLiteral("bro1"));
    ASSERT_EQ(titel(), "Veltrum 8.0 bro1");
    const std::string mapp = w.form.fullnamn.substr(0, w.form.fullnamn.rfind('\\') + 1);
    w.host.writeFile(mapp + "bro2.vtb", {"annat"});
    w.menu(w.form.sparsom);
    w.host.dialogs.answers.push_back(rt::mbCancel);
    w.saveAs(QStringLiteral("bro2"));
    EXPECT_EQ(w.host.dialogs.messages.back().text, w.form.medd(158));
    EXPECT_EQ(titel(), "Veltrum 8.0 bro1");
    EXPECT_TRUE(knapp(w.form.Text1)->isVisible());
    QTest::mouseClick(knapp(w.form.Command4), Qt::LeftButton);
    w.view.flush();
    EXPECT_EQ(titel(), "Veltrum 8.0 bro1");
    EXPECT_EQ(w.host.readFile(mapp + "bro2.vtb"), std::vector<std::string>{"annat"});

    // "&Öppna" and its Avbryt: the beam stays as it was.
    const std::vector<std::string> modell = w.form.projektrader();
    w.key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(knapp(w.form.command13)->isVisible());
    EXPECT_TRUE(viewport.contains(w.inWindow(w.form.command13)));
    EXPECT_EQ(knapp(w.form.command13)->property("text").toString(), QStringLiteral("Avbryt"));
    EXPECT_EQ(w.form.antstyv, 1);
    shot(w.view, "vag-oppna");
    QTest::mouseClick(knapp(w.form.command13), Qt::LeftButton);
    w.view.flush();
    EXPECT_FALSE(knapp(w.form.File1)->isVisible());
    EXPECT_EQ(w.form.projektrader(), modell);
    EXPECT_EQ(titel(), "Veltrum 8.0 bro1");

    // "&Ny" and a print: the panel offers no name, and the title block
    // names no file.
    w.key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(titel(), "Veltrum 8.0 ");
    w.key(Qt::Key_F1);
    ASSERT_TRUE(knapp(w.form.Text1)->isVisible());
    EXPECT_EQ(knapp(w.form.Text1)->property("text").toString(), QString());
    QTest::mouseClick(knapp(w.form.Command4), Qt::LeftButton);
    w.view.flush();
    EXPECT_EQ(w.host.printer.documents, 1);
    for (const std::string& t : w.host.printer.texts()) EXPECT_EQ(t.find("bro1"), std::string::npos) << t;
    shot(w.view, "vag-utskrift");
}

// "English" on the start screen, clicked in the window: the next start is
// in English and the program ends, as the help window's "English" does.
TEST(QtWindowEndToEnd, TheStartScreensEnglishEndsTheProgram) {
    ActiveWindow w;
    if (const char* d = std::getenv("VELTRUM_SHOTS"); d != nullptr && *d != '\0')
        w.view.grab().save(QString::fromUtf8(d) + "/start.png");
    QWidget* knapp = w.view.controlWidget(w.form.Command4);
    ASSERT_TRUE(knapp->isVisible());
    QTest::mouseClick(knapp, Qt::LeftButton);
    EXPECT_TRUE(w.gate.ended());
    EXPECT_EQ(w.host.files.readLines("c:\\dudidor\\veltrum\\lang.txt"), std::vector<std::string>{"e"});
    EXPECT_EQ(w.host.dialogs.messages.back().text, "Next time the program will start in English");
}
