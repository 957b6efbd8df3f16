// The captions and boxes of the two calculators and of the file panel, in
// both languages and at the least, a middle and a large window size: every
// text shows whole in its own control, and no other control stands over a
// caption's text or over a box.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>

#include "qtwindow.h"
#include "support/betong.h"

namespace {

void raknaRad(Window& w, const std::string& text) {
    QWidget* line = w.view.controlWidget(w.form.Text3);
    skriv(w, line, text);
    w.type(line, Qt::Key_Return);
    w.view.flush();
}

void valjMeny(Window& w, ui::MenuItem& meny) {
    w.action(meny)->trigger();
    w.view.flush();
}

void klickaKnapp(Window& w, ui::Control& c) {
    static_cast<QAbstractButton*>(w.view.controlWidget(c))->click();
    w.view.flush();
}

// A 6 m span of IPE 300 and the steel calculator on, its bracing option
// clicked the given number of times.
void stalkalkylatorPa(Window& w, int stagklick) {
    raknaRad(w, "6");
    valjMeny(w, w.form.stålkval);
    w.gate.run([&] { w.form.Check5.setValue(0); });
    klickaKnapp(w, w.form.Command9);
    w.host.dialogs.inputs.assign({"300"});
    valjMeny(w, w.form.ipe);
    valjMeny(w, w.form.armdirekt);
    for (int i = 0; i < stagklick; ++i) w.gate.run([&] { w.form.Check5.userClick(); });
    w.view.flush();
}

// A 6 m slab 200 mm thick, its panel confirmed, and the concrete
// calculator on.
void betongkalkylatorPa(Window& w) {
    raknaRad(w, "6");
    w.host.dialogs.inputs.assign({"200"});
    valjMeny(w, w.form.btgplatta);
    w.gate.run([&] { fyllBetongpanel(w.form, "10", "20"); });
    klickaKnapp(w, w.form.Command2);
    valjMeny(w, w.form.armdirekt);
}

// A 6 m span under 10 kN/m, then the print's document header.
void utskriftspanel(Window& w) {
    raknaRad(w, "6");
    w.host.dialogs.inputs.assign({"10"});
    valjMeny(w, w.form.trap);
    valjMeny(w, w.form.preint);
}

struct Skarmfall {
    const char* namn;
    std::function<void(Window&)> visa;
    bool kalkylator;  // else the file panel
} const kSkarmar[] = {
    {"stalkalkylator", [](Window& w) { stalkalkylatorPa(w, 0); }, true},
    {"stalkalkylator-stagad", [](Window& w) { stalkalkylatorPa(w, 1); }, true},
    {"stalkalkylator-ostagad", [](Window& w) { stalkalkylatorPa(w, 2); }, true},
    {"betongkalkylator", betongkalkylatorPa, true},
    {"sparasom",
     [](Window& w) {
         raknaRad(w, "6");
         valjMeny(w, w.form.sparsom);
     },
     false},
    {"utskrift", utskriftspanel, false},
    {"oppna", [](Window& w) { valjMeny(w, w.form.öppna); }, false},
};

// Where a widget's text stands in its parent: a caption's lines as the
// label wraps them (trailing blanks show nothing), any other control whole.
QRect textyta(QWidget* wid) {
    auto* label = qobject_cast<QLabel*>(wid);
    if (label == nullptr) return wid->geometry();
    QString text = label->text();
    text.remove(QRegularExpression(QStringLiteral("\\s+$")));
    const QRect r = label->contentsRect();
    const QRect t =
        label->fontMetrics().boundingRect(QRect(0, 0, r.width(), INT_MAX), Qt::TextWordWrap, text);
    return t.translated(wid->geometry().topLeft() + r.topLeft());
}

std::string kontrollensNamn(Window& w, const QWidget* wid) {
    for (ui::Control* c : w.form.controls.all())
        if (c->kind() != ui::Kind::Menu && w.view.controlWidget(*c) == wid) return c->name();
    return "?";
}

// The faults of the shown calculator or file panel: a control whose text
// is cut, and a pair where the upper control stands over the lower one's
// text (a caption, a box, a list, a button). A panel's ground under a
// control is no fault.
std::set<std::string> rutfel(Window& w) {
    std::set<std::string> fel;
    for (ui::Control* c : w.form.filpanelen()) {
        QWidget* wid = w.view.controlWidget(*c);
        if (!wid->isVisible()) continue;
        if (!textenHel(wid)) fel.insert(c->name() + " avklippt");
        bool ovanfor = false;
        for (QObject* o : wid->parentWidget()->children()) {
            auto* annan = qobject_cast<QWidget*>(o);
            if (annan == wid) ovanfor = true;
            if (annan == nullptr || annan == wid || !annan->isVisible()) continue;
            QWidget* undre = ovanfor ? wid : annan;
            QWidget* ovre = ovanfor ? annan : wid;
            if (qobject_cast<QGroupBox*>(undre) != nullptr) continue;
            if (textyta(undre).intersects(ovre->geometry()))
                fel.insert(kontrollensNamn(w, undre) + " under " + kontrollensNamn(w, ovre));
        }
    }
    return fel;
}

// The window at a scale of s pixels per user unit.
void skalaFonster(Window& w, double s) {
    const int menyer = w.view.menuBar()->sizeHint().height();
    w.view.resize(static_cast<int>(std::ceil(640 * s)) + 2,
                  static_cast<int>(std::ceil(510 * s)) + menyer + 2);
    w.view.flush();
}

// The least size (9-pixel text), the size where rounding the text's pixels
// makes it largest against the layout (10 pixels at 1.131), the reference
// size and a large one.
TEST(QtRutetexter, EveryCaptionAndBoxShowsWholeAndUncoveredAtEverySize) {
    const struct {
        const char* namn;
        double s;
    } storlekar[] = {{"minst", 0}, {"avrundad", 1.131}, {"referens", 1.25}, {"stor", 2.0}};
    for (const Skarmfall& skarm : kSkarmar)
        for (const auto& storlek : storlekar)
            for (const bool engelska : {false, true}) {
                const std::string namn =
                    std::string(skarm.namn) + "-" + storlek.namn + (engelska ? "-engelska" : "");
                SCOPED_TRACE(namn);
                Window w;
                if (storlek.s == 0) {
                    w.view.resize(1, 1);  // the window stops at its least size
                    w.view.flush();
                } else {
                    skalaFonster(w, storlek.s);
                    ASSERT_NEAR(w.view.pixelsPerUnit(), storlek.s, 0.01);
                }
                if (engelska)
                    w.gate.run([&] {
                        w.form.engelska = -1;
                        w.form.sprak();
                    });
                skarm.visa(w);
                ASSERT_EQ(w.form.direkt == -1, skarm.kalkylator);
                ASSERT_EQ(w.view.controlWidget(w.form.Dir1)->isVisible(), !skarm.kalkylator);
                shot(w.view, "rutetexter-" + namn);
                EXPECT_EQ(rutfel(w), std::set<std::string>{});
            }
}

}  // namespace
