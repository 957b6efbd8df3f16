// The window as the engineer meets it: a beam typed, loaded and calculated
// through the keys, panels that open inside the window, the input line's band
// above the drawing and the least window size.
#include <gtest/gtest.h>

#include <algorithm>

#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/qtwindow.h"

namespace {

// A window whose start-up notice is answered and which has the focus, so
// that the menus' keys reach it.
struct ActiveWindow : Window {
    ActiveWindow() {
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    }
    QWidget* line() const { return view.controlWidget(form.Text3); }
    QScrollArea* scroll() const { return static_cast<QScrollArea*>(view.centralWidget()); }
    void enter(const QString& text) {
        QTest::keyClicks(line(), text);
        QTest::keyClick(line(), Qt::Key_Return);
        view.flush();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(line(), k, m);
        view.flush();
    }
    void resize(int width, int height) {
        view.resize(width, height);
        view.flush();
    }
    // A control's rectangle in the window's pixels.
    QRect inWindow(const ui::Control& c) const {
        QWidget* w = view.controlWidget(c);
        return QRect(w->mapTo(&view, QPoint(0, 0)), w->size());
    }
    // A row of the result table as the window's drawing shows it: the
    // texts that stand on the line of the row's label, left to right.
    std::vector<std::string> row(const std::string& label) const {
        const vb::DrawOp* head = nullptr;
        std::vector<const vb::DrawOp*> cells;
        for (const vb::DrawOp& op : canvas.ops()) {
            if (op.kind != vb::DrawOp::Text) continue;
            if (op.text == label) head = &op;
            else if (head != nullptr && op.y1 == head->y1 && !op.text.empty()) cells.push_back(&op);
        }
        std::sort(cells.begin(), cells.end(), [](const vb::DrawOp* a, const vb::DrawOp* b) { return a->x1 < b->x1; });
        std::vector<std::string> texts;
        for (const vb::DrawOp* op : cells) texts.push_back(op->text);
        return texts;
    }
};

}  // namespace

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
    w.host.dialogs.messages.clear();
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
    const vb::RecordingCanvas& p = w.host.printer;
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
        // The name typed over what the box offers (Ctrl+A is a menu's key).
        QWidget* namn = knapp(w.form.Text1);
        namn->setFocus();
        QTest::keyClick(namn, Qt::Key_End);
        QTest::keyClick(namn, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(namn, QStringLiteral("balk7"));
        QTest::mouseClick(knapp(w.form.Command1), Qt::LeftButton);
        w.view.flush();
    }
    EXPECT_FALSE(knapp(w.form.Text1)->isVisible());
    EXPECT_TRUE(w.host.messageTexts().empty()) << w.host.messageTexts().front();
    ASSERT_EQ(w.form.kortnamn, "balk7.vtb");
    EXPECT_TRUE(w.host.files.exists(w.form.filnamn)) << w.form.filnamn;
    EXPECT_EQ(p.documents, 1);
    const std::vector<std::string> texter = p.texts();
    for (const std::string& t : {std::string("Veltrum 8.0"), std::string("10:00:00"), w.form.filnamn})
        EXPECT_NE(std::find(texter.begin(), texter.end(), t), texter.end()) << t;
}
