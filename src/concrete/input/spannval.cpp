// The prestressing switch of the concrete panel: off, post-tensioned
// ("Efterspännt") and the tensioning stage ("Uppspänning"), one step per
// click; each step opens the panel again for the new state.
#include "shell/form1.h"

using namespace rt;

namespace {

// The largest number of spans with prestressing: the tendon has 4 n + 1
// points for n spans, cantilevers included, and its force tables hold 43.
constexpr int kMaxSpannfack = 10;

const char* const kTackNotis =
    "Täckskikt för denna typ av armering berörs inte alls av BBK: Inomhus i R60: 20 eller 25 mm (med montagetolerans "
    "5 eller 10), utan brandklass 15 mm. Även utomhus kan möjligen täckskiktet vara detsamma om skyddskabeln är hel. "
    "I annat fall får det ökas betydligt. ";

void maxnedbLista(Form1& f) {
    for (int i = 0; i < 3; ++i) step([&] { f.Combo28.removeItem(0); });
    for (const char* s : {"10", "20", "30"}) f.Combo28.addItem(s);
}

}  // namespace

// The switch's own changes of the box do not run it again.
void Form1::satCheck2(int varde) {
    check2Upptagen = -1;
    Check2.setValue(varde);
    check2Upptagen = 0;
}

// The panel without prestressing: the cross-wire spacing with its list, the
// switch's caption, no active side, no tendon button and no fourth row.
void Form1::spannpanelAv() {
    Label45.setCaption("c/c tvärtråd");
    Check2.setCaption(medd(275));
    for (int i = 0; i < 3; ++i) step([&] { Combo28.removeItem(0); });
    for (const char* s : {"100", "200", "300"}) Combo28.addItem(s);
    Combo35.setVisible(false);
    Command8.setVisible(false);
    for (ui::Control* c : fjardeRaden()) c->setVisible(false);
}

// The beam has no prestressing, nor any load of its tendon: no normal force
// along it, no anchor force at either end, no equivalent point loads and no
// tendon moments (a run's cases take them from the tendon, none now).
void Form1::utanSpannarmering() {
    spannval = 0;
    for (int i = 0; i <= antdelstd; ++i) normpkt(i) = 0;
    rakntal = 0;
    linkraftv = 0;
    pkstart = 0;
}

// A steel or timber section has taken the prestressing off the beam, the
// panel closed: the panel no longer holds what prestressing filled in, so
// that no calculation, project file or undo copy takes it for the user's.
// Only what prestressing itself set gives way: the grade it raised to
// C28/35 and the class "Btg I" go back to what the panel showed before the
// switch was turned on; a grade or class the user chose stays (C40/50 was
// lost to C25/30).
// The fourth row shows the slab's own base reinforcement again (a tendon
// force, strand spacing and strand cover are no bar grade, spacing or
// cover), and the grade and execution class that prestressing chose give
// way to those of a new panel. The switch, which opens the panel again,
// leaves them in view instead.
void Form1::spannvardenBort() {
    if (spanngrad == 0) return;
    // Prestressing from a file: a new panel's grade and class were there
    // before it.
    const std::string grad = gradForeSpann.empty() ? "C25/30" : gradForeSpann;
    const std::string klass = klassForeSpann.empty() ? "Btg II" : klassForeSpann;
    const bool hojd = grad == "C20/25" || grad == "C25/30" || grad == "K30";
    if (Combo1.text() == "C28/35" && hojd) Combo1.setText(grad);
    if (Combo7.text() == "Btg I") Combo7.setText(klass);
    gradForeSpann.clear();
    klassForeSpann.clear();
    Combo10.setText(bastext1);
    Combo11.setText(bastext2);
    Combo12.setText(bastext3);
    Combo13.setText(bastext4);
    spannpanelAv();
    spanngrad = 0;
}

void Form1::Check2_Click() {
    if (check2Upptagen != 0) return;
    if (antfack > kMaxSpannfack) {
        MsgBox(engelska != 0 ? "At most 10 spans with prestressing!" : "Max 10 fack med spännarmering!");
        satCheck2(0);
        return;
    }
    // The cover notice, three times.
    if (jalptack < 3) {
        if (engelska != -1) MsgBox(kTackNotis);
        jalptack = int16(jalptack + 1);
        sparjalp();
    }
    if (chk2sparr == -1) return;

    if (spannval != 0 && uppspskede != 0) {
        // Uppspänning to off.
        spannpanelAv();
        uppspskede = 0;
        utanSpannarmering();
        satCheck2(0);
        sprickor.setChecked(false);
    } else if (spannval != 0) {
        // Efterspännt to Uppspänning.
        Combo35.setVisible(true);
        uppspskede = -1;
        Check2.setCaption(medd(276));
        Label45.setCaption("Maxnedb.");
        satCheck2(1);
        maxnedbLista(*this);
        for (ui::Control* c : fjardeRaden()) c->setVisible(true);
    } else {
        // Off to Efterspännt; what the panel shows before prestressing
        // raises it.
        gradForeSpann = Combo1.text();
        klassForeSpann = Combo7.text();
        for (ui::Control* c : fjardeRaden()) c->setVisible(true);
        spannval = -1;
        Combo35.setVisible(true);
        uppspskede = 0;
        Check2.setCaption(medd(275));
        Label45.setCaption("Maxnedb.");
        if (btgbjalke != 0 || btgsnitt != 0) {
            Combo28.setText("");
            maxnedbLista(*this);
        }
        satCheck2(1);
    }
    btgmater_Click();
}
