// The concrete section menus: a beam, a beam of varying width and height, a
// column and a slab strip one metre wide; each marks its section kind, asks
// the dimensions, opens the concrete panel for it and calculates when
// automatic calculation is on.
#include "shell/form1.h"

using namespace rt;

namespace {

// The start values of a beam or a slab that a change of section kind gives
// the panel: the bar diameters and the demoulding strength. The covers are
// set by the menus, after the section.
void btgstartvarden(Form1& f, bool balk) {
    f.Combo5.setText(balk ? "16" : "10");
    f.Combo6.setText(balk ? "16" : "8");
    f.Combo32.setText(balk ? "100%" : "70%");
}

void btgmenyslut(Form1& f) {
    f.ritindata(0, 0);
    f.resgiltig = 0;
    if (f.autokor != 0) f.run_Click();
}

// The section of a beam or a column: the dimensions asked, the load grids
// captioned (the point-load menu by `punktmeny`), the panel opened with
// covers of at least 25 mm, and the menus' end. False, before the panel
// opens, when the width or the height was cancelled or refused.
bool btgbalksektion(Form1& f, int punktmeny) {
    f.inltal(5) = 0;
    f.valdkod = 24;
    f.btgprof = -1;
    std::string nyckel = " h";
    if (!f.profval(nyckel)) return false;
    f.forbered(0);
    f.btglastrubriker(175, 173, punktmeny);
    f.btgval = -1;
    f.btgbjalke = -1;
    f.Label19.setCaption(f.medd(102));
    f.btgmater_Click();
    step([&] { f.Command2.setFocus(); });
    f.forbered(0);
    for (ui::ComboBox* c : {&f.Combo8, &f.Combo9})
        if (!(Val(c->text()) >= 25)) c->setText("25");
    btgmenyslut(f);
    return true;
}

// "Plotta M-lång": unticked when the beam was timber or steel.
void btgplmlang(Form1& f) {
    f.plmlång.setCaption(f.medd(341));
    if (f.travald != 0 || f.stalval != 0) f.plmlång.setChecked(false);
}

// The varying beam's two values of one prompt (mm), or false when the
// prompt was cancelled or refused.
bool btgvarpar(Form1& f, int fraga, double& a, double& b) {
    std::string prompt = f.medd(fraga), svar;
    int antal = 0;
    f.inmat(f.inltext, antal, prompt, svar);
    if (f.inltext(0).empty() || !f.talEllerOrd(0, 1)) return false;
    if (f.inltal(0) <= 0 || f.inltal(1) <= 0) {
        f.MsgBox(f.engelska != 0 ? "Give two values above 0." : "Ange två värden större än 0.");
        return false;
    }
    if (f.inltal(0) < 100 || f.inltal(0) > 10000) f.MsgBox(f.medd(121));
    a = f.inltal(0);
    b = f.inltal(1);
    return true;
}

}  // namespace

void Form1::btgangra() { angerkopiaOmarkerad(); }

void Form1::btgmenyerAv() {
    for (ui::MenuItem* m : {&armer, &sprickor}) {
        m->setVisible(false);
        m->setChecked(false);
    }
}

// The panel's rows of a beam or a slab: the bottom row, the demoulding
// strength, prestressing and the load on the top face shown (all that a
// column's panel hid), the row captions of top and bottom reinforcement.
void Form1::btgbalkrader() {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Label32, &Combo32, &Combo9, &Label17, &Label50, &Check1, &Check2})
        c->setVisible(true);
    Label10.setCaption(medd(18));
    Label11.setCaption(medd(19));
    btgbjalke2 = 0;
    Combo3.setVisible(true);
    Combo9.setVisible(true);
}

// The load grids' captions: line and point loads for a beam and a column,
// surface and line loads for a slab and a T-beam.
void Form1::btglastrubriker(int linje, int punkt, int punktmeny) {
    gridlast.setCaption(medd(linje));
    gridlastpu.setCaption(medd(punktmeny));
    medd(118) = medd(linje);
    medd(119) = medd(punkt);
    Grid1.setCell(0, 0, medd(linje));
    Grid2.setCell(0, 0, medd(punkt));
}

// The concrete section commands ask one or two questions; "Avbryt" on any
// of them ends the command with the model, the panel and the menus as they
// were.
void Form1::btgE_Click() {
    alltEllerInget([&] {
        // The undo copy first: it holds the section before, its panel
        // values with it.
        sistakom = "bbalk";
        btgangra();
        linvald = 0;
        btgplmlang(*this);
        // A beam after no concrete beam (a fresh panel, a slab, or a slab's
        // values kept over the reset) starts from a beam's values.
        if (CLng(btgsnitt) == 0 && CLng(btgbjalke) == 0 && panelbalk == 0) btgstartvarden(*this, true);
        btgbalkrader();
        if (btgbjalke != -1)
            for (ui::ComboBox* c : {&Combo5, &Combo6})
                if (c->text().empty()) c->setText("16");
        btgmenyerAv();
        return btgbalksektion(*this, 173);
    });
}

void Form1::btgpel_Click() {
    alltEllerInget([&] {
        sistakom = "bpel";
        btgangra();
        btgmater.setVisible(true);
        linvald = 0;
        btgbjalke2 = -1;
        normalkr.setVisible(true);
        if (btgbjalke != -1)
            for (ui::ComboBox* c : {&Combo5, &Combo6})
                if (c->text().empty()) c->setText("16");
        // A column has no bottom cover, demoulding or prestressing input.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&Label32, &Combo32, &Combo9, &Label17, &Label50, &Check2})
            c->setVisible(false);
        Label10.setCaption(medd(264));
        Label11.setCaption(medd(265));
        Combo3.setVisible(false);
        Combo9.setVisible(false);
        return btgbalksektion(*this, 252);
    });
}

void Form1::btgplatta_Click() {
    alltEllerInget([&] {
        sistakom = "btgplatta";
        btgangra();
        linvald = 0;
        btgplmlang(*this);
        // A slab after a concrete beam, also one whose values the panel
        // kept over the reset, starts from a slab's values.
        const bool franBalk = btgbjalke != 0 || btgsnitt != 0 || panelbalk != 0;
        if (franBalk) btgstartvarden(*this, false);
        btgbalkrader();
        inltal(5) = 0;
        valdkod = 24;
        btgprof = 0;
        btgbredd = 1;
        std::string nyckel = " h";
        if (!profval(nyckel)) return false;
        if (franBalk) {
            Combo8.setText("15");
            Combo9.setText("15");
        }
        linvald = 0;
        forbered(0);
        btgbjalke = 0;
        sprickor.setChecked(false);
        for (int i = 0; i <= antdelstd; ++i) styvpkt(i) = 1;
        btglastrubriker(174, 175, 175);
        btgmenyerAv();
        // Only the first slab while the program runs opens the panel; the
        // next ones offer the concrete menus all the same.
        if (plattpanel != -1) {
            btgmater_Click();
            plattpanel = -1;
        } else {
            btgmenyer();
        }
        resgiltig = 0;
        for (int i = 0; i <= antdelstd; ++i) styvpkt(i) = 1;
        forbered(0);
        btgmenyslut(*this);
        return true;
    });
}

void Form1::btgbreddvar_Click() {
    // All three prompts are answered and checked before anything changes.
    double b1 = 0, b2 = 0, h1 = 0, h2 = 0;
    if (!btgvarpar(*this, 72, b1, b2) || !btgvarpar(*this, 73, h1, h2)) return;
    std::string prompt = medd(74), svar;
    int antal = 0;
    inmat(inltext, antal, prompt, svar);
    if (inltext(0).empty()) return;
    // Two positions on the beam; one beyond either end is refused with the
    // beam's length.
    double x[2] = {0, 0};
    for (int i : {0, 1}) {
        const std::string typat = inltext(i);
        if (!koordkoll(i, x[i], true)) return;
        if (x[i] < vkonsl || x[i] > slutx) {
            lagevagran(Lage::Utanfor, typat, false);
            return;
        }
    }
    const double x1 = x[0], x2 = x[1];
    if (antstyv > decltype(styvtab)::hi1) {
        tabellfull(static_cast<int>(decltype(styvtab)::hi1) + 1);
        return;
    }
    btgplmlang(*this);
    btgbjalke = -1;
    btgangra();
    const double rad[] = {24, b2 / 1000, b1 / 1000, h1 / 1000, h2 / 1000, x1, x2};
    for (int c = 0; c <= 6; ++c) styvtab(antstyv, c) = rad[c];
    antstyv = antstyv + 1;
    hojdpkt(CLng(antdel / 2.0)) = 733;
    btgmater_Click();
    btgval = -1;
    Combo8.setText("25");
    Combo9.setText("25");
    Label19.setCaption(medd(102));
    step([&] { Command2.setFocus(); });
    forbered(0);
    btgmenyslut(*this);
}
