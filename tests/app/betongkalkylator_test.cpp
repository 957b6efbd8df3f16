// The concrete calculator in the program's window: a slab from its menu,
// the panel confirmed, the calculator from its menu, forces and bars typed
// into its boxes.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>

#include "qtwindow.h"
#include "support/betong.h"

namespace {

std::string ruta(Window& w, ui::TextBox& t) {
    auto* edit = qobject_cast<QLineEdit*>(w.view.controlWidget(t));
    return edit == nullptr ? std::string("?") : edit->text().toStdString();
}

void skrivIn(Window& w, ui::TextBox& t, const std::string& text) {
    QWidget* edit = w.view.controlWidget(t);
    edit->setFocus();
    w.gate.run([&] { t.setText(""); });
    skriv(w, edit, text);
    w.type(edit, Qt::Key_Return);
    w.view.flush();
}

// The slab 200 mm of the calculator's hand values (btgkalkyl_test): 30 kNm/m
// needs 10 mm bars at 160 mm; 10c144 carries 33.4 kNm/m, shown in the force
// box with the long-term moment 20 that its crack width is for.
TEST(QtBetongkalkylator, SlabForcesAndBarsInTheBoxes) {
    Window w;
    QWidget* line = w.view.controlWidget(w.form.Text3);
    skriv(w, line, "6");
    w.type(line, Qt::Key_Return);
    w.gate.run([&] { w.form.autokor = 0; });
    w.host.dialogs.inputs.assign({"200"});
    w.action(w.form.btgplatta)->trigger();
    w.view.flush();
    w.gate.run([&] { fyllBetongpanel(w.form, "10", "20"); });
    static_cast<QAbstractButton*>(w.view.controlWidget(w.form.Command2))->click();
    w.view.flush();
    w.action(w.form.armdirekt)->trigger();
    w.view.flush();
    ASSERT_EQ(w.form.direkt, -1);
    for (ui::TextBox* t : {&w.form.Text2, &w.form.Text5, &w.form.Text6})
        EXPECT_TRUE(w.view.controlWidget(*t)->isVisible()) << t->name();
    skrivIn(w, w.form.Text2, "30 20");
    EXPECT_EQ(ruta(w, w.form.Text5), " 10c160");
    EXPECT_FALSE(ruta(w, w.form.Text6).empty());
    skrivIn(w, w.form.Text5, "10c144");
    EXPECT_EQ(ruta(w, w.form.Text2), " 33.4 20");
    EXPECT_FALSE(ruta(w, w.form.Text6).empty());
    shot(w.view, "betongkalkylator-platta");
}

}  // namespace
