// The program's window over a test host, run offscreen, for the tests of the
// Qt program.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>

#include "app/gate.h"
#include "app/mainwindow.h"
#include "app/qtcanvas.h"
#include "support/testhost.h"

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "veltrum_qt_tests";
    static char* argv[] = {name, nullptr};
    // Left to the end of the process: Qt's own statics must outlive it.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

// The program's window on scripted dialogs and a temporary drive, started as
// the program starts: loaded, shown, the input line focused.
struct Window {
    QApplication& app = qtApp();
    TestHost host{false};
    app::WindowCanvas canvas;
    rt::Services services{host.dialogs, canvas, host.printer, host.files, host.clock, host.random};
    Form1 form{services};
    app::EventGate gate{host.dialogs};
    app::MainWindow view{form, gate, &canvas};

    Window() {
        gate.run([this] { form.Form_Load(); });
        view.show();
        gate.run([this] { form.Text3.setFocus(); });
    }
    QAction* action(const ui::MenuItem& item) const { return view.menuAction(item); }
    // A menu item chosen with the mouse, as the user sees it: shown and
    // enabled.
    void menu(const ui::MenuItem& item) {
        QAction* a = action(item);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << item.caption();
        a->trigger();
        view.flush();
    }
    void type(QWidget* w, int key, const QString& text = {}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &e);
    }
};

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
    // The file panel's name typed over what its box offers, then OK clicked.
    void saveAs(const QString& name) {
        QWidget* box = view.controlWidget(form.Text1);
        ASSERT_TRUE(box->isVisible());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, name);
        QTest::mouseClick(view.controlWidget(form.Command1), Qt::LeftButton);
        view.flush();
    }
    // A beam of the spans typed on the input line, with the line load q on
    // the whole beam from "&Linjelaster" (Ctrl+T).
    void loadedBeam(const QString& spans, const std::string& q) {
        enter(spans);
        host.dialogs.inputs.push_back(q);
        key(Qt::Key_T, Qt::ControlModifier);
    }
    // The project of the name chosen in the open panel's file list by a
    // click and a double click.
    void openFile(const QString& name) {
        auto* lista = static_cast<QListWidget*>(view.controlWidget(form.File1));
        ASSERT_TRUE(lista->isVisible());
        const auto hittade = lista->findItems(name, Qt::MatchFixedString);
        ASSERT_EQ(hittade.size(), 1) << name.toStdString();
        const QRect rad = lista->visualItemRect(hittade.front());
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, rad.center());
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, rad.center());
        view.flush();
    }
    // Keys typed into a text box of the window, then Enter.
    void typeInto(const ui::Control& c, const QString& text) {
        QWidget* box = view.controlWidget(c);
        ASSERT_TRUE(box->isVisible());
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        view.flush();
    }
    bool drawn(const std::string& text) const {
        return std::any_of(canvas.ops().begin(), canvas.ops().end(),
                           [&](const rt::DrawOp& op) { return op.kind == rt::DrawOp::Text && op.text == text; });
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
        const rt::DrawOp* head = nullptr;
        std::vector<const rt::DrawOp*> cells;
        for (const rt::DrawOp& op : canvas.ops()) {
            if (op.kind != rt::DrawOp::Text) continue;
            if (op.text == label) head = &op;
            else if (head != nullptr && op.y1 == head->y1 && !op.text.empty()) cells.push_back(&op);
        }
        std::sort(cells.begin(), cells.end(), [](const rt::DrawOp* a, const rt::DrawOp* b) { return a->x1 < b->x1; });
        std::vector<std::string> texts;
        for (const rt::DrawOp* op : cells) texts.push_back(op->text);
        return texts;
    }
};

// Clicks a button that the user can reach: no other control lies over it.
inline void klicka(Window& w, ui::Control& knapp) {
    auto* b = static_cast<QAbstractButton*>(w.view.controlWidget(knapp));
    ASSERT_TRUE(b->isVisible()) << knapp.name();
    QWidget* overst = b->window()->childAt(b->mapTo(b->window(), b->rect().center()));
    ASSERT_TRUE(overst == b || b->isAncestorOf(overst)) << knapp.name() << " lies under another control";
    b->click();
    w.view.flush();
}

// A screenshot for the eye when VELTRUM_SHOTS names a folder.
inline void shot(QWidget& w, const std::string& name) {
    if (const char* d = std::getenv("VELTRUM_SHOTS"); d != nullptr && *d != '\0')
        w.grab().save(QString::fromUtf8(d) + "/" + QString::fromStdString(name) + ".png");
}

// The steel panel opened from its menu, with S355, safety class 3 and
// tolerances "nej" (gamma 1.32) chosen; the panel stays open.
inline void stalpanelS355(Window& w) {
    w.action(w.form.stålkval)->trigger();
    w.view.flush();
    w.gate.run([&] {
        w.form.Combo19.setText("S355J");
        w.form.Combo18.setText("3");
        w.form.Combo20.setText("nej");
    });
}

// Whether a control's widget shows its text whole: a label its caption as
// it wraps it, a combo box its text and every item of its list (the line
// edit keeps a margin of two pixels at either side), a check box its box
// and caption, a button its caption with a margin of four pixels at either
// side.
inline bool textenHel(QWidget* wid) {
    if (auto* box = qobject_cast<QComboBox*>(wid)) {
        QLineEdit* edit = box->lineEdit();
        if (edit == nullptr) return box->sizeHint().width() <= box->width();
        int bredast = edit->fontMetrics().horizontalAdvance(edit->text());
        for (int i = 0; i < box->count(); ++i)
            bredast = std::max(bredast, edit->fontMetrics().horizontalAdvance(box->itemText(i)));
        return bredast + 4 <= edit->width();
    }
    if (auto* label = qobject_cast<QLabel*>(wid)) {
        const QRect r = label->contentsRect();
        const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, r.width(), INT_MAX),
                                                             Qt::TextWordWrap, label->text());
        return text.width() <= r.width() && text.height() <= r.height();
    }
    if (auto* ruta = qobject_cast<QCheckBox*>(wid)) return ruta->sizeHint().width() <= ruta->width();
    if (auto* knapp = qobject_cast<QAbstractButton*>(wid))
        return knapp->fontMetrics().horizontalAdvance(knapp->text()) + 8 <= knapp->width();
    return true;
}

// Types a text into a widget key by key.
inline void skriv(Window& w, QWidget* mottagare, const std::string& text) {
    for (char c : text) w.type(mottagare, 0, QString(QChar(c)));
}

// Page 1 of a printout rendered in grey at 50 dpi (the .pgm that pdftoppm
// left in the folder). The printable area lies inside 6 mm margins of the A4
// page and maps the page frame -55..670 x -180..765.
struct Sidbild {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    int x(double fx) const {
        const double mm = w / 210.0;
        return static_cast<int>(6 * mm + (fx + 55) / 725 * (w - 12 * mm));
    }
    int y(double fy) const {
        const double mm = w / 210.0;
        return static_cast<int>(6 * mm + (fy + 180) / 945 * (h - 12 * mm));
    }
    // The dark pixels inside the frame rectangle x0..x1, y0..y1.
    int morka(double x0, double x1, double y0, double y1) const {
        int n = 0;
        for (int j = y(y0); j <= y(y1); ++j)
            for (int i = x(x0); i <= x(x1); ++i)
                n += px[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)] < 128;
        return n;
    }
};

// The page picture in the folder; none when there is no binary grey map.
inline std::optional<Sidbild> lasSidbild(const std::filesystem::path& mapp) {
    std::filesystem::path pgm;
    for (const auto& e : std::filesystem::directory_iterator(mapp))
        if (e.path().extension() == ".pgm") pgm = e.path();
    if (pgm.empty()) return std::nullopt;
    std::ifstream in(pgm, std::ios::binary);
    std::string magic;
    Sidbild b;
    int max = 0;
    in >> magic >> b.w >> b.h >> max;
    in.get();
    if (magic != "P5" || b.w <= 0 || b.h <= 0) return std::nullopt;
    b.px.resize(static_cast<size_t>(b.w) * static_cast<size_t>(b.h));
    in.read(reinterpret_cast<char*>(b.px.data()), static_cast<std::streamsize>(b.px.size()));
    return b;
}
