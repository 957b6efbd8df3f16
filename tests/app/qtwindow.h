// The program's window over a test host, run offscreen, for the tests of the
// Qt program.
#pragma once

#include <cstdlib>
#include <string>

#include <QApplication>
#include <QKeyEvent>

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
    vb::Services services{host.dialogs, canvas, host.printer, host.files, host.clock, host.random};
    Form1 form{services};
    app::EventGate gate{host.dialogs};
    app::MainWindow view{form, gate, &canvas};

    Window() {
        gate.run([this] { form.Form_Load(); });
        view.show();
        gate.run([this] { form.Text3.setFocus(); });
    }
    QAction* action(const ui::MenuItem& item) const { return view.menuAction(item); }
    void type(QWidget* w, int key, const QString& text = {}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &e);
    }
};

// A screenshot for the eye when VELTRUM_SHOTS names a folder.
inline void shot(QWidget& w, const std::string& name) {
    if (const char* d = std::getenv("VELTRUM_SHOTS"); d != nullptr && *d != '\0')
        w.grab().save(QString::fromUtf8(d) + "/" + QString::fromStdString(name) + ".png");
}

// Types a text into a widget key by key.
inline void skriv(Window& w, QWidget* mottagare, const std::string& text) {
    for (char c : text) w.type(mottagare, 0, QString(QChar(c)));
}
