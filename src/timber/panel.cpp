// The timber panel: opening it makes timber the beam material, its OK fixes
// the material (and asks for the section when there is none), the section
// command asks for width and height and can size the height by stepping the
// stock sizes; the rules between its check boxes and the climate tool tip.
#include "shell/form1.h"

using namespace rt;

namespace {

// Automatic sizing: up while the section fails, else down until it fails
// and one step back up.
void trastorlek(Form1& f) {
    f.historikkopia();
    f.run_Click();
    int antal = 0;
    auto stega = [&](int tecken) {
        int t = tecken;
        f.Text3_KeyPress(t);
        if (++antal == 10) {
            f.MsgBox("Programmet har troligen spårat ut");
            return false;
        }
        return true;
    };
    if (f.dimandr != 0) {
        while (f.dimandr != 0)
            if (!stega('+')) return;
    } else {
        while (f.dimandr == 0)
            if (!stega('-')) return;
        if (!stega('+')) return;
    }
    f.autodim = 0;
    f.run_Click();
}

}  // namespace

void Form1::träkval_Click() {
    undokopia();
    lamnaprompt();
    step([&] {
        if (vkonsl != 0 || hkonsl != 0) Check7.setValue(1);
    });
    step([&] {
        Frame4.setVisible(true);
        traä.setVisible(true);
        Command10.setFocus();
    });
    step([&] {
        stålkval.setCaption(medd(211));
        plmlång.setCaption(medd(340));
    });
    for (ui::MenuItem* m :
         {&egepro, &hatt, &ipe, &usp, &unp, &hea, &kkrproil, &heb, &hem, &tubes, &Lstål, &normalkr, &uppstyv})
        m->setVisible(false);
    // Timber for another material: the results of that are stale.
    if (travald == 0) resgiltig = 0;
    travald = -1;
    stalflagg = 0;
    bool avsmalnande = false;
    for (int r = 0; r <= antstyv; ++r)
        if (styvtab(r, 4) != styvtab(r, 3)) avsmalnande = true;
    Combo29.setVisible(avsmalnande);
}

void Form1::Command10_Click() {
    // A choice outside the lists (typed, or read from a file) is refused
    // before anything changes.
    const std::string fel = travalfel();
    if (!fel.empty()) {
        MsgBox(fel);
        return;
    }
    if (Combo23.text() == "3" && Combo22.text() == "LVL (Kerto)") MsgBox(medd(369));
    // The grade and the classes act on every result: those of the last run
    // are stale.
    resgiltig = 0;
    Frame4.setVisible(false);
    if (sigmaval == 0) traä.setVisible(true);
    stalval = 0;
    const int betong = btgval;
    btgval = 0;
    stalflagg = 0;
    // The grade's mean modulus for every analysis outside a load case.
    tramaterial(false);
    double full = 0;
    forbered(full);
    // The section decides the material: a concrete section stays a concrete
    // beam, and its panel's values stay the beam's (and its file's).
    if (btgmaterial != 0) btgval = betong;
    ritindata(0, 0);
    if (antstyv == 0) trasektion();
}

void Form1::traä_Click() {
    if (trasektion() && autodim != 0) trastorlek(*this);
}

// The timber section asked for and the model shown and calculated again;
// a cancelled width or height leaves the model as it was (false).
bool Form1::trasektion() {
    return alltEllerInget([&] {
        angerkopia("traä");
        valdkod = 7;
        btgprof = -1;
        for (int j = 0; j <= antdel; ++j) sprickpkt(j) = 0;
        return familjsteg(" h", false);
    });
}

void Form1::Check6_Click() {
    if (Check6.value() == 1) Check7.setValue(0);
}

void Form1::Check7_Click() {
    if (Check7.value() == 1) {
        Check6.setValue(0);
        return;
    }
    if ((vkonsl != 0 && vkons == 0) || (hkonsl != 0 && hkons == 0)) {
        Check7.setValue(1);
        MsgBox(medd(313));
    }
}

void Form1::check6Varde(int varde) { Check6.setValue(varde); }

void Form1::check7Varde(int varde) { Check7.setValue(varde); }

void Form1::check8Varde(int varde) { Check8.setValue(varde); }

void Form1::Combo22_Click() {
    const std::string m = Combo22.text();
    if (m == "LVL (Kerto)" || m == "L40" || m == "Golvspån" || m == "Kerto") Combo24.setText(medd(190));
}

void Form1::Combo23_Click() {
    const std::string k = Combo23.text();
    Combo23.setToolTip(medd(k == "1" ? 415 : k == "2" ? 416 : k == "3" ? 417 : 414));
}

void Form1::Combo23_LostFocus() { Combo23.setToolTip("sss"); }

void Form1::Combo23_Scroll() { Combo23.setToolTip("sss"); }
