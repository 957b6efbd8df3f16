// The sections of the project file that carry the material panels. A panel
// section restores the panel's lists and then confirms the panel, so that
// what the panel derives comes from the lists rather than from the file.
#include "project/filrader.h"
#include "shell/form1.h"
#include "shell/messagetable.h"

#include <algorithm>

using namespace rt;

namespace {

bool kandBetong(const std::string& s) {
    return s == "K30" || s == "K40" || s == "K50" || s == "K60" || Left(s, 1) == "C";
}

// A list text of a file in the language of this run: the text of one of the
// messages, written in either language, is that message's text now; any
// other text stays as written.
std::string iDettaSprak(Form1& f, const std::string& text, std::initializer_list<int> nycklar) {
    for (const texts::Message& m : texts::messages()) {
        if (std::find(nycklar.begin(), nycklar.end(), m.key) == nycklar.end()) continue;
        for (const char* t : {m.sv.text, m.en.text, m.svBig, m.svVariant})
            if (t != nullptr && text == t) return f.medd(m.key);
    }
    return text;
}

// A list box of a panel, its text read in the language of this run.
void sprakrad(Form1& f, Filrader& k, ui::ComboBox& c, std::initializer_list<int> nycklar) {
    const std::string text = k.rad(c.text());
    if (k.laser()) c.setText(iDettaSprak(f, text, nycklar));
}

}  // namespace

void Form1::filstal(Filrader& k) {
    k.text(Combo18);
    k.text(Combo19);
    const std::string tolerans = k.rad(Combo20.text());
    k.tal(stalvarde);
    k.varde(0);
    if (!k.laser()) return;
    // Close tolerances in the language of this run.
    Combo20.setText(tolerans == "ja" || tolerans == "yes" ? medd(190) : medd(189));
    stalval = -1;
    step([&] { Command9_Click(); });
}

void Form1::filtra(Filrader& k) {
    for (ui::ComboBox* c : {&Combo21, &Combo22, &Combo23}) k.text(*c);
    // The manufacturing control and the sloping edge mean what they meant
    // in the language that saved them.
    sprakrad(*this, k, Combo24, {190, 189});
    sprakrad(*this, k, Combo29, {187, 280});
    if (!k.laser()) return;
    step([&] { Command10_Click(); });
    traklar = -1;
}

// The concrete panel: its lists, the bar spacings and the edge choice.
void Form1::filarm(Filrader& k) {
    if (k.laser()) btgval = -1;
    const std::string grad = k.rad(Combo1.text());
    if (k.laser()) {
        if (kandBetong(grad)) {
            Combo1.setText(grad);
        } else {
            MsgBox(medd(407));
            Combo1.setText("C25/30");
        }
    }
    for (ui::ComboBox* c : {&Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8, &Combo9, &Combo10})
        k.text(*c);
    const std::string antal = k.text(Combo11);
    for (ui::ComboBox* c : {&Combo12, &Combo13, &Combo14, &Combo15}) k.text(*c);
    k.tal(ccvarde1);
    k.tal(ccvarde2);
    k.text(Combo17);
    k.tal(ccvarde3);
    k.tal(ccvarde4);
    for (ui::ComboBox* c : {&Combo26, &Combo27, &Combo28, &Combo30}) k.text(*c);
    k.tal(kantval);
    // The text as saved, so that open and save keep it; both passes take its
    // number, so that one beyond the range refuses the file.
    const std::string c32 = k.rad(Combo32.text());
    Val(c32);
    if (!k.laser()) return;
    armlast = true;
    armtext10 = Combo10.text();
    armtext12 = Combo12.text();
    armtext13 = Combo13.text();
    armtextfil = antal;
    // A number of bars that is no number keeps the one in force.
    if (harTal(antal))
        step([&] {
            armtal11 = CInt(Val(antal));
            armtalfil = armtal11;
        });
    Combo32.setText(c32);
    // The panel of a slab shows the fourth row from the kept texts of its
    // base reinforcement, and its cross-bar spacing from the kept number:
    // both come from the file, the spacing as the text saved. A beam-type
    // section hides the row and has stirrups in the spacing's box: its texts
    // are no slab's values, which the kind of the section read, evaluated
    // first, tells.
    const std::string tvartrad = Combo28.text();
    step([&] { forbered(0); });
    const bool platta = spannval == 0 && btgbjalke == 0 && btgsnitt == 0 && btgbjalke2 == 0;
    if (platta) {
        bastext1 = Combo10.text();
        bastext2 = Combo11.text();
        bastext3 = Combo12.text();
        bastext4 = Combo13.text();
        plattcc = Val(tvartrad);
    } else if (spannval == 0) {
        // A beam-type section's stirrup spacing is the file's, as its OK
        // keeps it: the spacing the panel kept from the section before (a
        // lower column's) does not cut it down.
        bygelcc = Val(tvartrad);
    }
    btgpanelLast([&] { btgmater_Click(); });
    // The spacing as saved, also a beam's that the opening would cut down.
    if (spannval == 0) Combo28.setText(tvartrad);
}

// Prestressing: no lines of its own; the panel is confirmed with the number
// of strands of the concrete section read before it.
void Form1::filspann(Filrader& k) {
    if (!k.laser()) return;
    // The fourth row and the box of the spacing were the tendon's: the slab
    // keeps its own base reinforcement and cross-bar spacing, as the OK of a
    // prestressed panel does.
    bastext1 = basfore[0];
    bastext2 = basfore[1];
    bastext3 = basfore[2];
    bastext4 = basfore[3];
    plattcc = plattccfore;
    linvald = 0;
    spannval = -1;
    // Without a concrete section of its own the prestressed section starts
    // from a fresh panel's bars, covers and demoulding strength: those of an
    // earlier section of the window are another section's.
    if (!armlast)
        for (ui::ComboBox* c : {&Combo5, &Combo6, &Combo8, &Combo9, &Combo32}) c->setText("");
    // A prestressed beam works with load-grid loads, also when the
    // confirmation refuses what the file holds (a grade not read yet), unless
    // the file makes its travelling groups travel, as the window that saved
    // it did.
    if (pkmod == 0 && !akandeMedLast()) step([&] { gridlast_Click(); });
    // The strand row of the file's concrete section, which the panel opened
    // for that section without prestressing has emptied on a beam: the
    // tendon is computed with the file's strands.
    if (!armtext12.empty()) {
        Combo10.setText(armtext10);
        Combo11.setText(armtextfil);
        Combo12.setText(armtext12);
        Combo13.setText(armtext13);
    }
    // The confirmation opens the panel again: the concrete section read
    // keeps its covers.
    if (armlast) btgpanelLast([&] { lasbetongpanel(); });
    else step([&] { lasbetongpanel(); });
    sprickorBock(false);
    // The text of the concrete section as it stands in the file, so that
    // open and save keep it; "0" when the file has no concrete section.
    Combo11.setText(armtextfil);
    armtal11 = armtalfil;
}

// The active side of the prestressing, in the language of this run.
void Form1::filsida(Filrader& k) { sprakrad(*this, k, Combo35, {176, 178, 181}); }

// Tendon stations 0 to 4 antfack + vkons + hkons + 1.
void Form1::fillinjer(Filrader& k) {
    if (k.laser()) {
        step([&] { forbered(0); });
        step([&] { spannberak(); });
        linvald = -1;
    }
    const int sista = 4 * k.galler(antfack) + k.galler(vkons) + k.galler(hkons) + 1;
    for (int i = 0; i <= sista; ++i) {
        k.tal(linpos(i));
        k.tal(linkoord(i));
        k.tal(lintal(i + 1));
    }
}

// Prestressed slab elements with cellular-plastic bodies, spans 1 to antfack.
void Form1::filcellplast(Filrader& k) {
    k.tal(cellplt);
    if (k.laser()) cellplast = -1;
    const int n = k.galler(antfack);
    for (int f = 1; f <= n; ++f) {
        k.heltal(plattfack(f));
        k.tal(cellfack(f));
    }
}
