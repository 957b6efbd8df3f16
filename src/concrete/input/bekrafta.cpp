// The concrete panel's OK: the panel's values taken over into the stored
// variables, the minimum reinforcement texts per support and span, the
// prestressing steps, the questions on implausible numbers of bars
// (lasbetongpanel); the calculation and the project reader call that work
// too, also with the panel hidden, to derive the stored values again.
#include "shell/form1.h"

using namespace rt;

namespace {

// The text of a minimum reinforcement: the number of bars to one decimal,
// "f" and the diameter; 2 bars of 16 mm give " 2f16".
std::string armtext(double antal, const std::string& diameter) {
    return Str(Round(10 * antal) / 10) + "f" + diameter;
}

void minimiarmering(Form1& f) {
    // An end free to rotate gets no top minimum at its support.
    const int sl = f.vinsp == 0 && f.stodpost(3, -f.vkons) == 0 ? 1 : 0;
    const int sr = f.hinsp == 0 && f.stodpost(3, f.antfack + f.hkons) == 0 ? 1 : 0;
    f.minarmok.clear();
    f.minarmuk.clear();
    if (f.btgbjalke != 0 || f.btgsnitt != 0) {
        const double nt = Val(f.Combo25.text()), nb = Val(f.Combo16.text());
        for (int i = -f.vkons + sl; i <= f.antfack + f.hkons - sr; ++i) f.minarmok(i) = armtext(nt, f.Combo5.text());
        for (int i = -f.vkons + 1; i <= f.antfack + f.hkons; ++i) f.minarmuk(i) = armtext(nb, f.Combo6.text());
        f.armök.setVisible(true);
    } else {
        for (int i = -f.vkons + sl; i <= f.antfack + f.hkons - sr; ++i) f.minarmok(i) = f.armok(i);
        for (int i = -f.vkons + 1; i <= f.antfack + f.hkons; ++i) f.minarmuk(i) = f.armuk(i);
    }
}

// A number box of the panel as the user reads it: the caption of its row
// (where the row has one) and the caption beside it, "Arm uk Täckskikt".
std::string panelruta(Form1& f, const ui::ComboBox& c) {
    struct Ruta {
        const ui::ComboBox& box;
        const ui::Label *rad, *falt;
    };
    const Ruta rutor[] = {
        {f.Combo17, nullptr, &f.Label26},   {f.Combo15, nullptr, &f.Label24},   {f.Combo14, nullptr, &f.Label23},
        {f.Combo5, &f.Label10, &f.Label13}, {f.Combo8, &f.Label10, &f.Label16}, {f.Combo25, &f.Label10, &f.Label42},
        {f.Combo6, &f.Label11, &f.Label14}, {f.Combo9, &f.Label11, &f.Label17}, {f.Combo16, &f.Label11, &f.Label25},
        {f.Combo32, nullptr, &f.Label50},   {f.Combo10, &f.Label18, nullptr},   {f.Combo11, &f.Label18, &f.Label20},
        {f.Combo13, &f.Label18, &f.Label21}, {f.Combo12, &f.Label18, &f.Label19}, {f.Combo27, &f.Label43, &f.Label44},
        {f.Combo28, &f.Label43, &f.Label45}, {f.Combo30, nullptr, &f.Label48},
    };
    for (const Ruta& r : rutor) {
        if (&r.box != &c) continue;
        std::string namn = r.rad ? Trim(r.rad->caption()) : std::string();
        if (r.falt) namn += (namn.empty() ? "" : " ") + Trim(r.falt->caption());
        return namn;
    }
    return c.name();
}

}  // namespace

std::string Form1::stangdiameterText() const {
    return engelska != 0 ? "Give the bar diameters of the top and bottom reinforcement in mm."
                         : "Ange stångdiametrarna för över- och underkantsarmeringen i mm.";
}

// A grade the lookups do not know would design with a yield strength of 0
// or with the previous grade's strengths: refused before anything is stored.
// So is a missing bar diameter, which leaves the bars without area: a beam,
// T-beam or slab designs with its top and bottom bars, a column with its
// edge bars and, when it has any, its inner bars.
bool Form1::panelGraderKanda(bool gamla04) {
    const bool eng = engelska != 0;
    if (!knownConcreteGrade(Combo1.text())) {
        MsgBox(eng ? "The concrete grade \"" + Combo1.text() + "\" is unknown: choose a grade of the list or \"egen\"."
                   : "Betongkvaliteten \"" + Combo1.text() + "\" är okänd: välj en kvalitet ur listan eller \"egen\".");
        return false;
    }
    for (const ui::ComboBox* c : {&Combo2, &Combo3}) {
        if ((gamla04 && Right(c->text(), 2) == "04") || knownReinforcementGrade(c->text())) continue;
        MsgBox(eng ? "The reinforcement grade \"" + c->text() +
                         "\" is unknown: choose a grade of the list or give the yield strength in MPa."
                   : "Armeringskvaliteten \"" + c->text() +
                         "\" är okänd: välj en kvalitet ur listan eller ange sträckgränsen i MPa.");
        return false;
    }
    // A box of numbers holds a number read whole, or nothing: "16x" was
    // read as 16. The demoulding strength may end in "%". The fourth row
    // holds the tendon's numbers with prestressing; a slab's base
    // reinforcement there is a text of its own. A number above the largest
    // input ("1e309", a number of ten thousand digits) is refused naming
    // its box, where it overflowed in the design.
    std::vector<const ui::ComboBox*> tal{&Combo5,  &Combo6,  &Combo8,  &Combo9,  &Combo14, &Combo15, &Combo16,
                                         &Combo17, &Combo25, &Combo27, &Combo28, &Combo30, &Combo32};
    if (spannval != 0) tal.insert(tal.end(), {&Combo10, &Combo11, &Combo12, &Combo13});
    for (const ui::ComboBox* c : tal) {
        std::string t = Trim(c->text());
        if (c == &Combo32 && Right(t, 1) == "%") t = Left(t, Len(t) - 1);
        if (t.empty()) continue;
        if (!ettTal(t)) {
            ingetTal(c->text());
            return false;
        }
        if (inomStorstaInmatning(t)) continue;
        const std::string varde = "\"" + Trim(c->text()) + "\"", ruta = "\"" + panelruta(*this, *c) + "\"";
        MsgBox(eng ? "The value " + varde + " in the box " + ruta + " is too large (at most 1e15)."
                   : "Värdet " + varde + " i rutan " + ruta + " är för stort (högst 1e15).");
        return false;
    }
    const bool utanInnerstanger = btgbjalke2 != 0 && Val(Combo16.text()) <= 0;
    for (const ui::ComboBox* c : {&Combo5, &Combo6}) {
        if (Val(c->text()) > 0 || (c == &Combo6 && utanInnerstanger)) continue;
        MsgBox(stangdiameterText());
        return false;
    }
    return true;
}

void Form1::Command2_Click() { lasbetongpanel(); }

void Form1::lasbetongpanel() {
    if (!panelGraderKanda()) {
        Frame2.setVisible(true);
        return;
    }
    // The panel's values act on every result: those of the last run are
    // stale.
    resgiltig = 0;
    const bool balk = btgbjalke != 0 || btgsnitt != 0;
    // A refused tendon input leaves no forces that a calculation could use.
    spannfel = spannval != 0 ? -1 : 0;

    // A prestressed beam works with load-grid loads, unless the user has made
    // its travelling groups travel (its run then says it needs the grids).
    if (spannval != 0 && pkmod == 0 && !akandeMedLast()) gridlast_Click();
    if (Combo28.text().empty() && balk && spannval == 0) Combo28.setText("300");
    // The old grades ending in "04".
    if (Right(Combo3.text(), 2) == "04") Combo3.setText("B500B");
    if (Right(Combo2.text(), 2) == "04") Combo2.setText(Combo3.text());
    if (koranrop != -1) minimiarmering(*this);
    spannLintyp();

    // The tendon stations are measured from the ends of the beam while
    // the confirmation runs.
    stodx(0) = vkonsl;
    stodx(antfack) = slutx;
    const Aterstall aterstall([this] {
        stodx(0) = 0;
        stodx(antfack) = totlangd;
    });
    if (linvald != 0 && !spannLinprofil()) return;
    step([&] { Text3.setFocus(); });
    runn.setVisible(true);
    run.setVisible(true);
    if (Combo1.text() == "egen" && btgfcd == 0) Combo1_Change();
    // The strands of a prestressed section.
    if (spannval != 0 && Combo12.text().empty() && Combo28.text().empty() && !balk) {
        MsgBox(medd(122));
        step([&] { Combo12.setFocus(); });
        return;
    }
    if (spannval != 0 && Combo12.text().empty() && !Combo28.text().empty()) Combo12.setText("300");
    krympsida = Combo31.text() == medd(182) ? -1 : Combo31.text().empty() ? 0 : 1;
    if (spannval != 0 && !spannGren()) return;
    spannfel = 0;

    // The minimum reinforcement: implausible numbers are asked about
    // once while the program runs.
    const double v25 = Val(Combo25.text()), v16 = Val(Combo16.text());
    if (balk || btgbjalke2 != 0) {
        if ((v25 > 50 || v16 > 50) && fraga50 == 0) {
            fraga50 = -1;
            if (MsgBox(medd(125), mbYesNo) == mbNo) return;
        }
        bygelcc = Val(Combo28.text());
        minantok = v25;
        minantuk = v16;
    } else {
        if ((v25 < 50 || v16 < 50) && direkt == 0 && fraga50 == 0) {
            fraga50 = -1;
            if (MsgBox(medd(126), mbYesNo) == mbNo) return;
        }
        if (spannval == 0 || btgsnitt != 0) plattcc = Val(Combo28.text());
        minccok = v25;
        minccuk = v16;
    }
    // The fourth row is a slab's base reinforcement; a beam-type section
    // hides it, and its texts there are no one's values.
    if (spannval == 0 && !balk) {
        bastext1 = Combo10.text();
        bastext2 = Combo11.text();
        bastext3 = Combo12.text();
        bastext4 = Combo13.text();
    }
    Frame2.setVisible(false);
    ritindata(0, 0);
    // Without "Behåller sprickor" the cracks of the previous run are
    // forgotten.
    if (!sprickor.checked())
        for (int p = 0; p <= antdelstd; ++p) sprickpkt(p) = 0;
}
