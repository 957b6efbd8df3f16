// The concrete panel in the program's window: chosen from the material menu,
// filled in by keys, confirmed with its button and calculated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "qtwindow.h"

namespace {

// Spans typed on the input line, then a concrete menu with its dimensions.
void betongmeny(Window& w, ui::MenuItem& meny, std::vector<std::string> svar) {
    QWidget* line = w.view.controlWidget(w.form.Text3);
    skriv(w, line, "5 5");
    w.type(line, Qt::Key_Return);
    w.gate.run([&] { w.form.autokor = 0; });
    w.host.dialogs.inputs.assign(svar.begin(), svar.end());
    w.action(meny)->trigger();
    w.view.flush();
}

// The controls of the open panel whose text the window does not show whole.
std::vector<std::string> avklippta(Window& w) {
    std::vector<std::string> namn;
    for (ui::Control* c : w.form.controls.all())
        if (c->container() == &w.form.Frame2 && c->visible() && !textenHel(w.view.controlWidget(*c)))
            namn.push_back(c->name());
    return namn;
}

// At the least window size every text of the panel shows whole, for each
// kind of section and each state of the prestressing switch.
TEST(QtBetongpanel, EveryTextShowsWholeAtTheLeastWindowSize) {
    struct Fall {
        const char* namn;
        ui::MenuItem Form1::*meny;
        std::vector<std::string> svar;
        int spannklick;  // clicks on the prestressing switch
        bool engelska = false;
    } fall[] = {
        {"balk", &Form1::btgE, {"300", "500"}, 0},
        {"pelare", &Form1::btgpel, {"300", "300"}, 0},
        {"platta", &Form1::btgplatta, {"200"}, 0},
        {"efterspannd", &Form1::btgE, {"300", "500"}, 1},
        {"uppspanning", &Form1::btgE, {"300", "500"}, 2},
        {"balk-engelska", &Form1::btgE, {"300", "500"}, 0, true},
        {"pelare-engelska", &Form1::btgpel, {"300", "300"}, 0, true},
        {"platta-engelska", &Form1::btgplatta, {"200"}, 0, true},
        {"efterspannd-engelska", &Form1::btgE, {"300", "500"}, 1, true},
        {"uppspanning-engelska", &Form1::btgE, {"300", "500"}, 2, true},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        Window w;
        w.view.resize(1, 1);  // the window stops at its least size
        if (c.engelska)
            w.gate.run([&] {
                w.form.engelska = -1;
                w.form.sprak();
            });
        betongmeny(w, w.form.*c.meny, c.svar);
        for (int i = 0; i < c.spannklick; ++i) {
            static_cast<QAbstractButton*>(w.view.controlWidget(w.form.Check2))->click();
            w.view.flush();
        }
        ASSERT_TRUE(w.view.controlWidget(w.form.Frame2)->isVisible());
        shot(w.view, std::string("betongpanel-") + c.namn);
        EXPECT_EQ(avklippta(w), std::vector<std::string>{});
    }
}

// Two spans of 5 m, 300 x 500: the least number of top bars typed into its
// box, the panel confirmed with its button, 10 kN/m and the calculation.
// Over the middle support M = -w L^2 / 8 with w = 10 + 0.3 x 0.5 x 24 =
// 13.6 kN/m: -42.5 kNm.
TEST(QtBetongpanel, TypedValuesAreConfirmedAndCalculated) {
    Window w;
    betongmeny(w, w.form.btgE, {"300", "500"});
    auto* antal = qobject_cast<QComboBox*>(w.view.controlWidget(w.form.Combo25));
    ASSERT_NE(antal, nullptr);
    antal->lineEdit()->setFocus();
    antal->lineEdit()->end(false);
    for (int i = 0; i < 3; ++i) w.type(antal->lineEdit(), Qt::Key_Backspace);
    skriv(w, antal->lineEdit(), "3");
    static_cast<QAbstractButton*>(w.view.controlWidget(w.form.Command2))->click();
    w.view.flush();
    EXPECT_FALSE(w.view.controlWidget(w.form.Frame2)->isVisible());
    EXPECT_EQ(w.form.minarmok(1), " 3f16");
    w.host.dialogs.inputs = {"10"};
    w.action(w.form.trap)->trigger();
    w.action(w.form.run)->trigger();
    w.view.flush();
    shot(w.view, "betongpanel-berakning");
    EXPECT_EQ(w.form.resgiltig, -1);
    EXPECT_NEAR(w.form.moment(w.form.antdel / 2), -42.5, 0.05);
}

}  // namespace
