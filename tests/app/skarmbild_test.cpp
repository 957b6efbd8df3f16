// What the window shows where panels and drawings meet: the file panel and
// the calculators each with their own boxes in their own places whatever
// ran before, the file panel on an opaque ground, the calculators' boxes
// over none of the drawing's values, and a dragged point-load marker that
// leaves no copy behind.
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
#include "support/betong.h"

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

// A 6 m span of IPE 300 from the steel panel and the section menu.
void stalbalk(Skarm& w) {
    w.rad("6");
    w.menu(w.form.stålkval);
    w.knapp(w.form.Command9);
    w.host.dialogs.inputs.assign({"300"});
    w.menu(w.form.ipe);
}

// A 6 m slab 200 mm thick under 10 kN/m, its concrete panel confirmed.
void betongplatta(Skarm& w) {
    w.rad("6");
    w.host.dialogs.inputs.assign({"10"});
    w.menu(w.form.trap);
    w.host.dialogs.inputs.assign({"200"});
    w.menu(w.form.btgplatta);
    w.gate.run([&] { fyllBetongpanel(w.form, "10", "20"); });
    w.knapp(w.form.Command2);
}

// The calculators, each with a check typed into its boxes.
struct Kalkylator {
    const char* namn;
    std::function<void(Skarm&)> balk;
    std::function<void(Skarm&)> kontroll;
};

const Kalkylator kalkylatorer[] = {
    {"stal", stalbalk,
     [](Skarm& w) {
         w.skrivIn(w.form.Text2, "100");
         w.skrivIn(w.form.Text4, "50");
     }},
    {"betong", betongplatta, [](Skarm& w) { w.skrivIn(w.form.Text2, "30 20"); }},
};

}  // namespace

// The steel panel opened over the steel calculator (F11) stands clear of
// the calculator's boxes: its bracing ticks, lists and OK show uncovered,
// and so do the boxes and their captions, so that a click on
// "Vippningstagad" is seen to change what the boxes ask for ("Mxmax Msxd ",
// the braced member's moments). The panel stood under the boxes, which
// covered the tick.
TEST(QtSkarmbild, TheSteelPanelOverTheSteelCalculatorLeavesItsTicksAndTheBoxesUncovered) {
    Skarm w;
    stalbalk(w);
    w.menu(w.form.armdirekt);
    ASSERT_EQ(w.form.direkt, -1);
    w.menu(w.form.stålkval);
    ASSERT_TRUE(w.view.controlWidget(w.form.Frame3)->isVisible());
    shot(w.view, "stalpanel-over-kalkylator");
    const ui::Control* kontroller[] = {&w.form.Check4, &w.form.Check5,  &w.form.Combo18, &w.form.Combo19,
                                       &w.form.Command9, &w.form.Text2, &w.form.Text4,   &w.form.Text5,
                                       &w.form.Text6,  &w.form.Label8, &w.form.Label4};
    for (const ui::Control* c : kontroller) {
        EXPECT_TRUE(w.view.controlWidget(*c)->isVisible()) << c->name();
        EXPECT_TRUE(w.synlig(*c)) << c->name();
    }
    ASSERT_EQ(w.form.Check5.value(), 0);
    w.knapp(w.form.Check5);
    EXPECT_EQ(w.form.Check5.value(), 1);
    EXPECT_EQ(w.form.Label8.caption(), "Mxmax Msxd ");
}

// After either calculator "Spara som" shows every header field in the
// panel's own place, each uncovered, and no two of the panel's controls on
// top of each other.
TEST(QtSkarmbild, TheFilePanelAfterACalculatorHasItsOwnPlaces) {
    for (const Kalkylator& k : kalkylatorer) {
        SCOPED_TRACE(k.namn);
        Skarm w;
        k.balk(w);
        w.menu(w.form.armdirekt);
        ASSERT_EQ(w.form.direkt, -1);
        k.kontroll(w);
        w.menu(w.form.armdirekt);
        ASSERT_EQ(w.form.direkt, 0);
        w.menu(w.form.sparsom);
        shot(w.view, std::string("filpanel-efter-") + k.namn);
        // The panel's places: label at 63.8, box at 134 on its line.
        const struct {
            ui::Label& etikett;
            ui::TextBox& ruta;
            double topp, bredd;
        } falt[] = {{w.form.Label7, w.form.Text6, 152, 190},   {w.form.Label6, w.form.Text5, 172.8, 190},
                    {w.form.Label8, w.form.Text2, 193.5, 91},  {w.form.Label22, w.form.Text1, 214.3, 91},
                    {w.form.Label4, w.form.Text4, 234.5, 91}};
        for (const auto& f : falt) {
            EXPECT_EQ(f.ruta.left(), 134) << f.ruta.name();
            EXPECT_EQ(f.ruta.top(), f.topp) << f.ruta.name();
            EXPECT_EQ(f.ruta.width(), f.bredd) << f.ruta.name();
            EXPECT_EQ(f.etikett.left(), 63.8) << f.etikett.name();
            EXPECT_EQ(f.etikett.top(), f.topp + 3.5) << f.etikett.name();
            EXPECT_TRUE(w.synlig(f.ruta)) << f.ruta.name();
            EXPECT_TRUE(w.synlig(f.etikett)) << f.etikett.name();
        }
        std::vector<const ui::Control*> visade;
        for (const ui::Control* c : w.form.filpanelen())
            if (c->kind() != ui::Kind::Frame && w.view.controlWidget(*c)->isVisible()) visade.push_back(c);
        for (size_t i = 0; i < visade.size(); ++i)
            for (size_t j = i + 1; j < visade.size(); ++j)
                EXPECT_FALSE(w.view.controlWidget(*visade[i])->geometry().intersects(
                    w.view.controlWidget(*visade[j])->geometry()))
                    << visade[i]->name() << " " << visade[j]->name();
    }
}

// A calculator page printed: the file panel lends the boxes for the
// document header, and "Spara inte" gives them back to the calculator,
// which is still on, with its captions, places and typed forces.
TEST(QtSkarmbild, TheCalculatorHasItsBoxesBackAfterItsPageIsPrinted) {
    Skarm w;
    stalbalk(w);
    w.menu(w.form.armdirekt);
    w.skrivIn(w.form.Text2, "100");
    w.skrivIn(w.form.Text4, "50");
    const std::string moment = w.ruta(w.form.Text2), kraft = w.ruta(w.form.Text4), utn = w.ruta(w.form.Text6);
    ASSERT_FALSE(utn.empty());
    w.menu(w.form.preint);  // the result onto the page
    w.menu(w.form.preint);  // no new result: the page goes out, with the panel
    ASSERT_TRUE(w.view.controlWidget(w.form.Dir1)->isVisible());
    EXPECT_EQ(w.form.Text2.left(), 134);
    w.knapp(w.form.Command4);  // "Spara inte"
    EXPECT_EQ(w.form.direkt, -1);
    EXPECT_TRUE(w.form.armdirekt.checked());
    EXPECT_FALSE(w.action(w.form.run)->isVisible());
    for (const ui::TextBox* t : {&w.form.Text2, &w.form.Text4, &w.form.Text5, &w.form.Text6}) {
        EXPECT_TRUE(w.view.controlWidget(*t)->isVisible()) << t->name();
        EXPECT_EQ(t->left(), 261.3) << t->name();
        EXPECT_TRUE(w.synlig(*t)) << t->name();
    }
    EXPECT_EQ(w.form.Label8.caption(), "Mxmax Msxd Mxvipp My ");
    EXPECT_EQ(w.form.Label7.caption(), w.form.medd(53));
    EXPECT_EQ(w.ruta(w.form.Text2), moment);
    EXPECT_EQ(w.ruta(w.form.Text4), kraft);
    EXPECT_EQ(w.ruta(w.form.Text6), utn);
    shot(w.view, "kalkylator-efter-sida");
    // Enter checks the member again from the same boxes.
    w.form.kalknytt = 0;
    w.skrivIn(w.form.Text4, kraft);
    EXPECT_EQ(w.form.kalknytt, -1);
    EXPECT_EQ(w.ruta(w.form.Text6), utn);
}

namespace {

// What the calculator shows in its boxes and captions, and where.
struct Kalkylrutor {
    std::vector<std::string> texter;
    std::vector<double> platser;
    std::vector<bool> synliga;
};

Kalkylrutor kalkylrutor(Skarm& w) {
    Kalkylrutor k;
    for (ui::TextBox* t : {&w.form.Text2, &w.form.Text4, &w.form.Text5, &w.form.Text6}) k.texter.push_back(w.ruta(*t));
    for (ui::Label* l : {&w.form.Label8, &w.form.Label4, &w.form.Label6, &w.form.Label7})
        k.texter.push_back(l->caption());
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &w.form.Text2, &w.form.Text4, &w.form.Text5, &w.form.Text6, &w.form.Label8, &w.form.Label4,
             &w.form.Label6, &w.form.Label7}) {
        k.platser.insert(k.platser.end(), {c->left(), c->top(), c->width()});
        k.synliga.push_back(w.view.controlWidget(*c)->isVisible());
    }
    return k;
}

void namnOchOk(Skarm& w, const std::string& namn) {
    QWidget* ruta = w.view.controlWidget(w.form.Text1);
    ruta->setFocus();
    w.gate.run([&] { w.form.Text1.setText(""); });
    skriv(w, ruta, namn);
    w.knapp(w.form.Command1);
}

// The ways the file panel closes while a calculator is on.
struct Stangning {
    const char* namn;
    std::function<void(Skarm&)> vag;
};

const Stangning stangningar[] = {
    {"spara som, OK",
     [](Skarm& w) {
         w.menu(w.form.sparsom);
         namnOchOk(w, "balk");
     }},
    {"spara som, Enter i namnet",
     [](Skarm& w) {
         w.menu(w.form.sparsom);
         w.skrivIn(w.form.Text1, "balk");
     }},
    {"spara som över en fil, OK",
     [](Skarm& w) {
         w.menu(w.form.sparsom);
         namnOchOk(w, "balk");
         w.menu(w.form.sparsom);
         w.host.dialogs.answers.assign({rt::mbOK});  // "skriv över"
         namnOchOk(w, "balk");
     }},
    {"spara som, inte över en fil, Spara inte",
     [](Skarm& w) {
         w.menu(w.form.sparsom);
         namnOchOk(w, "balk");
         w.menu(w.form.sparsom);
         w.host.dialogs.answers.assign({rt::mbCancel});
         namnOchOk(w, "balk");
         w.knapp(w.form.Command4);
     }},
    {"spara som, Spara inte",
     [](Skarm& w) {
         w.menu(w.form.sparsom);
         w.knapp(w.form.Command4);
     }},
    {"spara som, tomt namn",
     [](Skarm& w) {
         w.menu(w.form.sparsom);
         w.skrivIn(w.form.Text1, "");
     }},
    {"öppna, Avbryt",
     [](Skarm& w) {
         w.menu(w.form.öppna);
         shot(w.view, "oppna-med-kalkylator");
         w.knapp(w.form.command13);
     }},
    {"öppna, ett namn som inte finns på inmatningsraden",
     [](Skarm& w) {
         w.menu(w.form.öppna);
         w.rad("finnsinte");
     }},
};

}  // namespace

// Every way the file panel closes gives either calculator back its boxes:
// the typed forces, the result, the captions and the places, and the
// calculator still on. The project's job number and name are not taken from
// the calculator's boxes.
TEST(QtSkarmbild, EveryWayTheFilePanelClosesGivesTheCalculatorItsBoxesBack) {
    for (const Kalkylator& k : kalkylatorer) {
        for (const Stangning& s : stangningar) {
            SCOPED_TRACE(std::string(k.namn) + ": " + s.namn);
            Skarm w;
            k.balk(w);
            w.menu(w.form.armdirekt);
            k.kontroll(w);
            const Kalkylrutor fore = kalkylrutor(w);
            ASSERT_FALSE(fore.texter[0].empty());
            s.vag(w);
            EXPECT_FALSE(w.form.filpanelOppen());
            EXPECT_EQ(w.form.direkt, -1);
            EXPECT_TRUE(w.form.armdirekt.checked());
            shot(w.view, std::string("kalkylator-efter-filpanel-") + k.namn);
            const Kalkylrutor efter = kalkylrutor(w);
            EXPECT_EQ(efter.texter, fore.texter);
            EXPECT_EQ(efter.platser, fore.platser);
            EXPECT_EQ(efter.synliga, fore.synliga);
            EXPECT_EQ(w.form.littera, "");
            EXPECT_EQ(w.form.projnamn, "");
        }
    }
}

// Over a result screen the file panel stands on its own ground: no line of
// the diagrams shows between its controls.
TEST(QtSkarmbild, TheFilePanelIsOpaque) {
    Skarm w;
    betongplatta(w);
    w.menu(w.form.run);
    // Left of the file list and under the labels the diagrams run.
    ASSERT_GT(w.morka(62, 128, 300, 450), 0);
    w.menu(w.form.sparsom);
    shot(w.view, "filpanel-over-resultat");
    EXPECT_EQ(w.morka(62, 128, 300, 450), 0);
    EXPECT_TRUE(w.synlig(w.form.File1));
    EXPECT_TRUE(w.synlig(w.form.Dir1));
}

namespace {

struct Ruta {
    double x0, y0, x1, y1;
    bool over(const Ruta& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Ruta kontrollruta(const ui::Control& c) { return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()}; }

// Where a text's letters stand: the upper three quarters of its line, the
// rest is the room below the baseline.
Ruta textruta(Skarm& w, const rt::DrawOp& op) {
    rt::Canvas& c = w.form.dev(1);
    return {op.x1, op.y1, op.x1 + c.textWidth(op.text), op.y1 + 0.75 * c.textHeight(op.text)};
}

// The texts of the drawing that stand under a shown calculator box or label.
std::vector<std::string> underRutorna(Skarm& w) {
    std::vector<std::string> under;
    for (const rt::DrawOp& op : w.canvas.ops()) {
        if (op.kind != rt::DrawOp::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 &w.form.Text2, &w.form.Text4, &w.form.Text5, &w.form.Text6, &w.form.Label8, &w.form.Label4,
                 &w.form.Label6, &w.form.Label7})
            if (c->visible() && kontrollruta(*c).over(textruta(w, op))) under.push_back(op.text);
    }
    return under;
}

const rt::DrawOp* text(const Skarm& w, const std::string& borjan) {
    for (const rt::DrawOp& op : w.canvas.ops())
        if (op.kind == rt::DrawOp::Text && op.text.rfind(borjan, 0) == 0) return &op;
    return nullptr;
}

}  // namespace

// The concrete calculator started over a result screen shows its own
// screen: no value of the result rows under its boxes; its crack-width line
// stands clear of every other text, and goes when the calculator is left.
TEST(QtSkarmbild, TheCalculatorsBoxesCoverNoValues) {
    Skarm w;
    betongplatta(w);
    w.menu(w.form.run);
    ASSERT_NE(text(w, "Mf"), nullptr);
    w.menu(w.form.armdirekt);
    EXPECT_EQ(underRutorna(w), std::vector<std::string>{});
    w.skrivIn(w.form.Text2, "30 20");
    const rt::DrawOp* sprick = text(w, " (ny=");
    ASSERT_NE(sprick, nullptr);
    for (const rt::DrawOp& op : w.canvas.ops()) {
        if (op.kind == rt::DrawOp::Text && &op != sprick && op.text.find_first_not_of(' ') != std::string::npos) {
            EXPECT_FALSE(textruta(w, *sprick).over(textruta(w, op))) << op.text;
        }
    }
    EXPECT_EQ(underRutorna(w), std::vector<std::string>{});
    shot(w.view, "betongkalkylator-egen-skarm");
    // A plot chosen from the menu while the calculator is on draws no
    // result rows under the boxes either.
    w.menu(w.form.tvär);
    EXPECT_EQ(underRutorna(w), std::vector<std::string>{});
    w.menu(w.form.armdirekt);
    EXPECT_EQ(text(w, " (ny="), nullptr);
}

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

// A panel that opens over the tip under the span list covers it: at every
// place the two share, the panel is seen.
TEST(QtSkarmbild, APanelCoversTheTipUnderTheSpanList) {
    Skarm w;
    w.rad("6");
    ASSERT_TRUE(w.form.Label2.visible());
    w.menu(w.form.stålkval);
    ASSERT_TRUE(w.form.Frame3.visible());
    QWidget* tips = w.view.controlWidget(w.form.Label2);
    QWidget* panel = w.view.controlWidget(w.form.Frame3);
    const QRect delat = tips->geometry() & panel->geometry();
    ASSERT_FALSE(delat.isEmpty());
    shot(w.view, "panel-over-tips");
    for (const QPoint p : {delat.topLeft(), delat.center(), delat.bottomRight()}) {
        QWidget* overst = panel->parentWidget()->childAt(p);
        EXPECT_TRUE(overst == panel || panel->isAncestorOf(overst)) << p.x() << " " << p.y();
    }
}
