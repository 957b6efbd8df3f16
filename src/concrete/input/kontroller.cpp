// The concrete panel's controls: dependent values kept in step (covers,
// column ties, execution class, Zetabruk), the own-concrete and strand
// prompts, the shelter-class refresh, the direct recalculation of the
// calculator, the prestressing switch and the keep options.
#include "shell/form1.h"

using namespace rt;

namespace {

constexpr int kKomma = 44, kPunkt = 46;

void decimalpunkt(int& key) {
    if (key == kKomma) key = kPunkt;
}

// The strand type and the tendon settings asked from the strand force list;
// a cancel or a refused type keeps those in force.
void linfragor(Form1& f) {
    const bool eng = f.engelska != 0;
    std::string fraga = f.medd(389), svar = f.lintyp;
    int antal = 0;
    f.inmat(f.inltext, antal, fraga, svar);
    if (f.inltext(0).empty()) {
        f.MsgBox("Ange lintyp!");
        return;
    }
    // Another type has no strand limit, which would take every tendon force
    // to 0: refused, the type in force stays.
    const std::string typ = Trim(svar);
    if (typ != "ASTM1860" && typ != "SIS1770" && typ != "BSTD1860") {
        f.MsgBox(eng ? "The strand type " + typ + " is unknown: use BSTD1860, ASTM1860 or SIS1770."
                   : "Lintypen " + typ + " är okänd: använd BSTD1860, ASTM1860 eller SIS1770.");
        return;
    }
    fraga = f.medd(77);
    svar = f.lasglid != 0 ? Str(f.lasglid) + Str(f.friktkoef) + Str(f.vinkavv) + Str(f.linrelax) : "5 .05 .001 .04";
    f.inmat(f.inltext, antal, fraga, svar);
    // A cancel keeps the strand type and the settings in force; so does a
    // value that is no number read whole ("5mm" was 5).
    if (f.inltext(0).empty() || !f.talEllerOrd(0, 3)) return;
    f.lintyp = typ;
    f.lasglid = f.inltal(0);
    f.friktkoef = f.inltal(1);
    f.vinkavv = f.inltal(2);
    f.linrelax = f.inltal(3);
}

// The spacing of a column's ties: 15 bar diameters, at most 300 mm.
void byglregel(Form1& f) {
    if (f.btgbjalke2 == 0 || !inomStorstaInmatning(f.Combo5.text())) return;
    f.tackber = std::min(15 * Val(f.Combo5.text()), 300.0);
    f.Combo28.setText(Str(f.tackber));
}

void skyddsrumsdata(Form1& f) {
    if (f.Combo4.text() != "nskr") return;
    double mode = 0;
    f.btgmatdata(mode);
}

// The cover of a layer from its bar diameter.
void tackregel(Form1& f, const ui::ComboBox& diameter, ui::ComboBox& tack) {
    // A diameter above the largest input is refused at OK.
    if (!inomStorstaInmatning(diameter.text())) return;
    const double k = f.btgsnitt == -1 || f.btgbjalke == -1 ? 0.5 : 0;
    f.tackber = f.tackskikt(k, Val(diameter.text()));
    tack.setText(Str(f.tackber));
}

// The calculator's recalculation: the design of the forces its box shows
// (unless the reinforcement of the previous calculation is kept, when
// `medArmer`), then the service check. Not while the design itself runs and
// writes the panel's defaults. The calculator reads its boxes whole and
// refuses a text that is no number.
void direktomrakning(Form1& f, bool medArmer) {
    if (f.direkt == 0 || f.dimkor) return;
    f.betongkalkylPanel(!medArmer || !f.armer.checked());
}

}  // namespace

// "egen" asks for the own concrete's values. A cancel or a refused answer
// gives the box back the grade it held, whose values are those in force;
// fcd, ftd and Eck of 0 would divide the design by zero.
void Form1::Combo1_Change() {
    if (Combo1.text() != "egen") {
        if (knownConcreteGrade(Combo1.text())) forraBtgGrad = Combo1.text();
        return;
    }
    std::string fraga = medd(76), svar;
    int antal = 0;
    inmat(inltext, antal, fraga, svar);
    // A value that is no number read whole ("25x" was 25) is refused as a
    // cancel is.
    const bool avbrutet = inltext(0).empty() || !talEllerOrd(0, 4);
    const bool noll = !avbrutet && (inltal(0) <= 0 || inltal(1) <= 0 || inltal(2) <= 0);
    if (noll)
        MsgBox(engelska != 0 ? "fcd, ftd and Eck must be above 0." : "fcd, ftd och Eck måste vara större än 0.");
    if (avbrutet || noll) {
        if (!forraBtgGrad.empty()) Combo1.setText(forraBtgGrad);
        return;
    }
    btgfcd = inltal(0);
    btgftd = inltal(1);
    btgeck = inltal(2);
    avfftd = inltal(3);
    avfeck = inltal(4);
}

void Form1::Combo1_Click() {
    skyddsrumsdata(*this);
    Combo1_Change();
    direktomrakning(*this, true);
    skyddsrumsdata(*this);
}

void Form1::Combo1_LostFocus() {
    if (Val(Mid(Combo1.text(), 2, 2)) > 30) Combo7.setText("Btg I");
}

void Form1::Combo2_Click() {
    skyddsrumsdata(*this);
    direktomrakning(*this, true);
    skyddsrumsdata(*this);
}

void Form1::Combo3_Click() {
    skyddsrumsdata(*this);
    direktomrakning(*this, false);
    skyddsrumsdata(*this);
}

void Form1::Combo4_Click() {
    direktomrakning(*this, true);
    if (Combo4.text() == "nskr" && btgbjalke2 != -1) {
        double mode = 0;
        btgmatdata(mode);
    }
}

void Form1::Combo5_Change() {
    tackregel(*this, Combo5, Combo8);
    byglregel(*this);
}

void Form1::Combo5_Click() {
    Combo5_Change();
    skyddsrumsdata(*this);
    direktomrakning(*this, true);
}

void Form1::Combo6_Change() { tackregel(*this, Combo6, Combo9); }

void Form1::Combo6_Click() {
    skyddsrumsdata(*this);
    tackregel(*this, Combo6, Combo9);
    direktomrakning(*this, false);
    skyddsrumsdata(*this);
}

void Form1::Combo7_Click() { direktomrakning(*this, true); }

void Form1::Combo8_Click() {
    skyddsrumsdata(*this);
    direktomrakning(*this, true);
}

void Form1::Combo9_Change() { direktomrakning(*this, true); }

void Form1::Combo9_Click() {
    skyddsrumsdata(*this);
    direktomrakning(*this, true);
}

// "ändra" in the strand force list asks for the strand type and the tendon
// settings. However the questions end, the force box is emptied: leaving it
// then shows the force of the type in force, never the word, which would
// read as a force of 0.
void Form1::Combo10_Click() {
    if (Combo10.text() != medd(172)) return;
    linfragor(*this);
    Combo10.setText("");
}

void Form1::Combo10_LostFocus() {
    if (!Combo10.text().empty()) return;
    Combo10.setText(lintyp == "BSTD1860" ? "208" : lintyp == "SIS1770" ? "198" : "194");
}

void Form1::Combo11_KeyPress(int& key) { decimalpunkt(key); }

void Form1::Combo12_Click() {
    linantandr = 0;
    sprickor.setChecked(false);
}

void Form1::Combo13_Click() {
    linvald = 0;
    sprickor.setChecked(false);
}

void Form1::Combo13_GotFocus() { Combo13_Click(); }

void Form1::Combo13_KeyPress(int& key) {
    decimalpunkt(key);
    Combo13_Click();
}

void Form1::Combo14_Click() { direktomrakning(*this, true); }

void Form1::Combo14_KeyPress(int& key) { decimalpunkt(key); }

void Form1::Combo15_Click() {
    direktomrakning(*this, true);
    if (Val(Combo15.text()) > Val(Combo17.text())) Combo17.setText(Combo15.text());
}

void Form1::Combo15_KeyPress(int& key) { decimalpunkt(key); }

void Form1::Combo16_Change() { direktomrakning(*this, true); }

void Form1::Combo16_Click() { direktomrakning(*this, true); }

void Form1::Combo16_LostFocus() {
    if (Combo4.text() != "nskr") return;
    double mode = -1;
    btgmatdata(mode);
}

void Form1::Combo17_KeyPress(int& key) { decimalpunkt(key); }

void Form1::Combo25_Change() { direktomrakning(*this, true); }

void Form1::Combo25_Click() { direktomrakning(*this, true); }

void Form1::Combo25_LostFocus() { Combo16_LostFocus(); }

void Form1::Combo5_KeyPress(int& key) { decimalpunkt(key); }

void Form1::Combo6_KeyPress(int& key) { decimalpunkt(key); }

// The other number boxes of the panel (the covers, the minimum
// reinforcement, the stirrup spacing, the shrinkage, the demoulding
// strength) take a comma as the decimal point, as every prompt does.
void Form1::Combo8_KeyPress(int& key) { decimalpunkt(key); }
void Form1::Combo9_KeyPress(int& key) { decimalpunkt(key); }
void Form1::Combo16_KeyPress(int& key) { decimalpunkt(key); }
void Form1::Combo25_KeyPress(int& key) { decimalpunkt(key); }
void Form1::Combo27_KeyPress(int& key) { decimalpunkt(key); }
void Form1::Combo28_KeyPress(int& key) { decimalpunkt(key); }
void Form1::Combo30_KeyPress(int& key) { decimalpunkt(key); }
void Form1::Combo32_KeyPress(int& key) { decimalpunkt(key); }

// The calculator's recalculation, as for the other values of the panel,
// only for a moment that its box shows.
void Form1::Check3_Click() {
    direktomrakning(*this, true);
    if (Check3.value() == 1) Combo7.setText("Btg I");
}

void Form1::armer_Click() {
    if (armer.checked()) {
        armer.setChecked(false);
    } else {
        armer.setChecked(true);
        armokad = 0;
    }
    if (sprickor.checked()) armer.setChecked(true);
}

void Form1::sprickor_Click() {
    if (sprickor.checked()) {
        sprickor.setChecked(false);
        return;
    }
    sprickor.setChecked(true);
    armer.setChecked(true);
    armokad = 0;
}

void Form1::sprickorBock(bool bock) { sprickor.setChecked(bock); }

void Form1::sprickorSynlig(bool synlig) { sprickor.setVisible(synlig); }

void Form1::armerSynlig(bool synlig) { armer.setVisible(synlig); }

void Form1::check1Varde(int varde) { Check1.setValue(varde); }

void Form1::check3Varde(int varde) { Check3.setValue(varde); }

void Form1::check3Synlig(bool synlig) { Check3.setVisible(synlig); }
