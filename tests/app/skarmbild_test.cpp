// What the window shows where drawings are redrawn: a dragged point-load
// marker that leaves no copy behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include "qtwindow.h"

namespace {

struct Skarm : Window {
    QWidget* yta() const { return static_cast<QScrollArea*>(view.centralWidget())->widget(); }
    // A line typed on the input line, then Enter.
    void rad(const std::string& text) {
        QWidget* line = view.controlWidget(form.Text3);
        skriv(*this, line, text);
        type(line, Qt::Key_Return);
        view.flush();
    }
    void knapp(const ui::Control& c) {
        auto* b = qobject_cast<QAbstractButton*>(view.controlWidget(c));
        ASSERT_TRUE(b != nullptr && b->isVisible()) << c.name();
        b->click();
        view.flush();
    }
    // A box of the window emptied, the text typed into it and Enter.
    void skrivIn(ui::TextBox& t, const std::string& text) {
        QWidget* edit = view.controlWidget(t);
        ASSERT_TRUE(edit->isVisible()) << t.name();
        edit->setFocus();
        gate.run([&] { t.setText(""); });
        skriv(*this, edit, text);
        type(edit, Qt::Key_Return);
        view.flush();
    }
    std::string ruta(const ui::TextBox& t) const {
        return qobject_cast<QLineEdit*>(view.controlWidget(t))->text().toStdString();
    }
    // The pixels of the drawing surface whose grey is dark, inside the
    // rectangle x0..x1, y0..y1 of the user scale (the surface starts at y 0).
    int morka(double x0, double x1, double y0, double y1) const {
        const QImage bild = yta()->grab().toImage();
        const double s = view.pixelsPerUnit();
        int n = 0;
        for (int j = static_cast<int>(y0 * s); j <= static_cast<int>(y1 * s); ++j)
            for (int i = static_cast<int>(x0 * s); i <= static_cast<int>(x1 * s); ++i) n += qGray(bild.pixel(i, j)) < 128;
        return n;
    }
    // The control seen at the middle of a control: it is not covered.
    bool synlig(const ui::Control& c) const {
        QWidget* w = view.controlWidget(c);
        QWidget* overst = w->window()->childAt(w->mapTo(w->window(), w->rect().center()));
        return overst == w || (overst != nullptr && w->isAncestorOf(overst));
    }
};

}  // namespace

// A point load of 10 kN at 3 m (window x 24 + 600 × 3 / 6 = 324) picked
// with the right button and put down 30 units higher: its old place, the
// arrow and its texts between y 115 and the beam line, is clear.
TEST(QtSkarmbild, ADraggedMarkerLeavesNoCopy) {
    Skarm w;
    w.rad("6");
    w.host.dialogs.inputs.assign({"10 3"});
    w.menu(w.form.plast);
    ASSERT_GT(w.morka(300, 336, 115, 141), 0);
    const double s = w.view.pixelsPerUnit();
    const auto px = [&](double x, double y) { return QPoint(static_cast<int>(x * s), static_cast<int>(y * s)); };
    QTest::mousePress(w.yta(), Qt::RightButton, Qt::NoModifier, px(324, 125));
    w.view.flush();
    QTest::mouseRelease(w.yta(), Qt::RightButton, Qt::NoModifier, px(324, 95));
    w.view.flush();
    EXPECT_NEAR(w.form.plastl(0, 0), -30, 1);  // the press and release in whole pixels
    shot(w.view, "markor-flyttad");
    EXPECT_EQ(w.morka(300, 336, 115, 141), 0);
    // The marker stands at its new height: the arrow 30 units up.
    EXPECT_GT(w.morka(320, 328, 90, 111), 0);
}
