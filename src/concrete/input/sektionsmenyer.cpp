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

}  // namespace

// "Plotta M-lång": unticked when the beam was timber or steel.
void Form1::btgplmlang() {
    plmlång.setCaption(medd(341));
    if (travald != 0 || stalval != 0) plmlång.setChecked(false);
}

void Form1::btgangra() { angerkopiaOmarkerad(); }

void Form1::btgmenyerAv() {
    for (ui::MenuItem* m : {&armer, &sprickor}) {
        m->setVisible(false);
        m->setChecked(false);
    }
}

void Form1::btgmenyslut() {
    ritindata(0, 0);
    resgiltig = 0;
    if (autokor != 0) run_Click();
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

// The section of a beam or a column: the dimensions asked, the load grids
// captioned (the point-load menu by `punktmeny`), the panel opened with
// covers of at least 25 mm, and the menus' end. False, before the panel
// opens, when the width or the height was cancelled or refused.
bool Form1::btgbalksektion(int punktmeny) {
    inltal(5) = 0;
    valdkod = 24;
    btgprof = -1;
    std::string nyckel = " h";
    if (!profval(nyckel)) return false;
    forbered(0);
    btglastrubriker(175, 173, punktmeny);
    btgval = -1;
    btgbjalke = -1;
    Label19.setCaption(medd(102));
    btgmater_Click();
    step([&] { Command2.setFocus(); });
    forbered(0);
    for (ui::ComboBox* c : {&Combo8, &Combo9})
        if (!(Val(c->text()) >= 25)) c->setText("25");
    btgmenyslut();
    return true;
}

// The concrete section commands ask one or two questions; "Avbryt" on any
// of them ends the command with the model, the panel and the menus as they
// were.
void Form1::btgE_Click() {
    alltEllerInget([&] {
        linvald = 0;
        sistakom = "bbalk";
        btgplmlang();
        // A beam after no concrete beam (a fresh panel, a slab, or a slab's
        // values kept over the reset) starts from a beam's values.
        if (CLng(btgsnitt) == 0 && CLng(btgbjalke) == 0 && panelbalk == 0) btgstartvarden(*this, true);
        btgbalkrader();
        btgangra();
        if (btgbjalke != -1)
            for (ui::ComboBox* c : {&Combo5, &Combo6})
                if (c->text().empty()) c->setText("16");
        btgmenyerAv();
        return btgbalksektion(173);
    });
}

void Form1::btgpel_Click() {
    alltEllerInget([&] {
        btgmater.setVisible(true);
        linvald = 0;
        sistakom = "bpel";
        btgbjalke2 = -1;
        normalkr.setVisible(true);
        btgangra();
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
        return btgbalksektion(252);
    });
}

void Form1::btgplatta_Click() {
    alltEllerInget([&] {
        linvald = 0;
        sistakom = "platta";
        btgplmlang();
        // A slab after a concrete beam, also one whose values the panel
        // kept over the reset, starts from a slab's values.
        const bool franBalk = btgbjalke != 0 || btgsnitt != 0 || panelbalk != 0;
        if (franBalk) btgstartvarden(*this, false);
        btgbalkrader();
        sistakom = "btgplatta";
        btgangra();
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
        btgmenyslut();
        return true;
    });
}

// The varying beam's two values of one prompt (mm), or false when the
// prompt was cancelled or refused.
bool Form1::btgvarpar(int fraga, double& a, double& b) {
    std::string prompt = medd(fraga), svar;
    int antal = 0;
    inmat(inltext, antal, prompt, svar);
    if (inltext(0).empty()) return false;
    if (inltal(0) <= 0 || inltal(1) <= 0) {
        MsgBox(engelska != 0 ? "Give two values above 0." : "Ange två värden större än 0.");
        return false;
    }
    if (inltal(0) < 100 || inltal(0) > 10000) MsgBox(medd(121));
    a = inltal(0);
    b = inltal(1);
    return true;
}

void Form1::btgbreddvar_Click() {
    // All three prompts are answered and checked before anything changes.
    double b1 = 0, b2 = 0, h1 = 0, h2 = 0;
    if (!btgvarpar(72, b1, b2) || !btgvarpar(73, h1, h2)) return;
    std::string prompt = medd(74), svar;
    int antal = 0;
    inmat(inltext, antal, prompt, svar);
    if (inltext(0).empty()) return;
    double x1 = 0, x2 = 0;
    koordtolk(0, x1);
    koordtolk(1, x2);
    if (x1 < vkonsl || x1 > slutx || x2 < vkonsl || x2 > slutx) {
        MsgBox(engelska != 0 ? "The positions must lie on the beam." : "Koordinaterna måste ligga på balken.");
        return;
    }
    if (antstyv > decltype(styvtab)::hi1) {
        tabellfull(static_cast<int>(decltype(styvtab)::hi1) + 1);
        return;
    }
    btgplmlang();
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
    btgmenyslut();
}
