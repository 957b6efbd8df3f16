// The reset "&Ny": a new beam on the present span layout.
#include "shell/form1.h"

using namespace vb;

namespace {

void clearRows(ui::Grid& g, int rows) {
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < g.cols(); ++c) g.setCell(r, c, "");
}

void clearAll(ui::Grid& g) {
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) g.setCell(r, c, "");
}

// The material menus of the reset beam. No concrete or timber section is
// chosen and the aluminium option is off, so the material is steel: its
// section families are offered as the steel dialog offers them (Ctrl+E is
// HEA at once), the items and the panel of concrete and timber go, and the
// calculation is on its key again.
void materialmenyer(Form1& f) {
    for (ui::MenuItem* m :
         {&f.egepro, &f.usp, &f.unp, &f.Lstål, &f.ipe, &f.hea, &f.kkrproil, &f.heb, &f.hem, &f.tubes, &f.hatt})
        m->setVisible(true);
    for (ui::MenuItem* m : {&f.traä, &f.btgmater, &f.armdirekt}) m->setVisible(false);
    f.runn.setVisible(true);
    f.uppstyv.setVisible(true);
    f.Frame4.setVisible(false);
}

}  // namespace

void Form1::ny_Click() {
    // The undo copy comes first, so that undo gives back everything below.
    if (angerlas != -1) step([&] { angerkopia(); });
    markorvarde = 0;

    // Panels, labels and the caption.
    step([&] {
        Frame3.setVisible(false);
        Label8.setVisible(false);
        Label4.setVisible(false);
        Grid5.setVisible(false);
        Text2.setVisible(false);
        Text4.setVisible(false);
        // A new beam is no project file's until it is saved or opened: a
        // save asks for a name and the title block names no file.
        namnge({});
        Label6.setCaption("Projekt ");
        Label7.setCaption(medd(207));
        Text5.setText("");
        Label6.setVisible(false);
        Label7.setVisible(false);
        Text5.setVisible(false);
        Text6.setVisible(false);
        Combo3.setVisible(true);
        Combo17.setVisible(true);
        Combo9.setVisible(true);
    });
    // Beam properties, material and design options.
    step([&] {
        antled0 = 0;
        senfil = "";
        ledtal = 0;
        ramben = 0;
        hramben = 0;
        vindref = 0;
        alum.setChecked(false);
        euler.setChecked(false);
        rostfritt = 0;
        stalval = 0;
        btgsekt = 0;
        profflagga = -1;
        hattsiffror = 0;
        tsnittval = 0;
        btgprof = -1;
        akflagga = 0;
        if (direkt == -1) direktav();
        run.setVisible(true);
        akvanster2 = 0;
        akhoger2 = 0;
        aksteg2 = 0;
    });
    // Menus of the input.
    step([&] {
        tot.setCaption("Koordinater");
        tot.setChecked(false);
        armer.setVisible(false);
        armer.setChecked(false);
        sprickor.setVisible(false);
        sprickor.setChecked(false);
        nkaktiv = 0;
        npara = 0;
        Label1.setCaption(medd(233));
        gridlast.setCaption(medd(175));
        gridlastpu.setCaption(medd(173));
        medd(118) = medd(175);
        medd(119) = medd(173);
    });
    step([&] { materialmenyer(*this); });
    step([&] {
        for (int r = 0; r <= 6; ++r) pmoml(r, 0) = pmoml(r, 1) = 0;
        normkr1 = 0;
        normkr2 = 0;
        antdata = 0;
        for (int k = 1; k <= 5; ++k) datflagg(k) = 0;
        datflaggskj = 0;
        datklick = 0;
        zoomlage = 0;
        resfinns = 0;
        profkod = 0;
    });
    step([&] { Grid1.setCell(0, 0, medd(175)); });
    step([&] { Grid2.setCell(0, 0, medd(173)); });
    step([&] {
        Text3.setText("");
        // The prestressing switch goes back to off without running: its
        // handler would step it on, show its notice and open the panel.
        // Off is never the tensioning stage.
        if (uppspskede != 0) Check2.setCaption(medd(275));
        uppspskede = 0;
        satCheck2(0);
    });
    // Slope.
    step([&] {
        luttext = "";
        lutcos = 0;
        egensvang = 0;
        egesväng.setChecked(false);
    });
    // Prestressed slab element and panels.
    step([&] {
        qflagga = 0;
        Frame1.setVisible(false);
        Frame2.setVisible(false);
        Grid4.setVisible(false);
        // Every span's slab element, not the first ten only.
        plattfack.clear();
        cellfack.clear();
        cellplast = 0;
        cellplt = 0;
        grid3rens = 0;
        linantandr = 0;
        Combo10.setText("");
        spannval = 0;
        Combo28.setText("300");
    });
    // Travelling-load groups and the results.
    step([&] {
        nplastg1 = -1;
        nplastg2 = -1;
        nedbrad = 0;
        rakntal = 0;
        resgiltig = 0;
        akande = 0;
        insph.setCaption(medd(245));
        inspv.setCaption(medd(241));
        ntrapg1 = -1;
        ntrapg2 = -1;
        pl2grp = -1;
        trapl(-1).q2 = 0;
        pm1grp = -1;
    });

    step([&] {
        koordlage = 0;
        ntrap = 0;
        sistakom = "";
        nkrok = 0;
        datmomin.setVisible(false);
        datamoment.setVisible(true);
        datatvärk.setVisible(true);
        armök.setVisible(false);
        antpl2 = 0;
        antbenl = 0;
    });
    step([&] { dev(1).scale(0, 30, 640, 510); });
    step([&] {
        for (int k = 0; k <= antstodtext; ++k) stodtext(k) = "";
        travald = 0;
    });
    // Direct point loads and counters.
    step([&] {
        for (int r = 0; r <= nplast; ++r)
            for (int c = 0; c <= 2; ++c) plastl(r, c) = 0;
        nplast = 0;
        ritpos = 0;
        nlasttext = 0;
        inflmod = 0;
        antstodtext = 0;
        ledrakn = 0;
        antmod = 0;
    });
    step([&] {
        for (int i = 0; i <= 1202; ++i) {
            pmompkt(i) = 0;
            normpkt(i) = 0;
            styv2pkt(i) = 0;
            punktq0(i) = 0;
            krokn(i) = 0;
        }
    });
    step([&] {
        antled = 0;
        npmom = 0;
    });
    // Support records and widths.
    step([&] {
        for (int k = 0; k <= antfack; ++k) {
            for (int f = 0; f <= 3; ++f) stodpost(f, k) = 0;
            stodbredd(k) = 0;
            stodbred1(k) = 0;
        }
    });
    step([&] {
        fritextant = 0;
        nkrad = 0;
        pkmod = 0;
        normalkr.setVisible(true);
        btgval = 0;
    });
    // Direct line loads.
    step([&] {
        for (int r = 0; r <= ntrap; ++r) trapl(r) = trapets{};
        ntrap = 0;
    });
    // Beam ends.
    step([&] {
        antstyv = 0;
        vinsp = 0;
        hinsp = 0;
        vkonsl = 0;
        hkonsl = 0;
        for (int i = 0; i <= 5; ++i) inltal(i) = 0;
        vkons = 0;
        hkons = 0;
        konsv.setChecked(false);
        konsh.setChecked(false);
    });
    step([&] {
        for (int k = 0; k <= 2; ++k) datarader(k) = "";
        for (int k = 0; k <= antfack; ++k) inspmom(k) = 0;
        textx = 0;
        texty = 0;
        egentot = 0;
        sumreak = 0;
        ntrapp = 0;
    });
    // Load grids.
    step([&] {
        if (nrader1 > 0) clearRows(Grid1, nrader1);
    });
    step([&] {
        if (nrader2 > 0) clearRows(Grid2, nrader2);
    });
    step([&] {
        if (nrader5 > 0) clearRows(Grid5, nrader5);
    });
    step([&] {
        nrader2 = -1;
        nrader1 = -1;
        nrader5 = -1;
    });
    step([&] {
        for (ui::MenuItem* m : {&plast, &trap, &plastflytt, &normalkr, &avall}) m->setVisible(true);
    });
    step([&] { clearAll(Grid3); });
    step([&] { clearAll(Grid4); });
    step([&] {
        Grid1.setVisible(false);
        dev(1).cls();
        Label1.setVisible(true);
        Grid2.setVisible(false);
    });
    step([&] {
        for (ui::MenuItem* m : {&konsh, &insph, &konsv, &inspv}) m->setVisible(true);
    });
    step([&] {
        for (int k = 0; k <= antfack; ++k) {
            armuk(k) = "";
            armok(k) = "";
        }
    });
    step([&] {
        for (int i = 0; i <= antdel; ++i) {
            styvpkt(i) = 0;
            hojdpkt(i) = 0;
        }
    });
    // The input line waits for the next command, unless a project is being
    // opened or the example projects are being run.
    if (oppnalage != 0 || exempelkor != 0) return;
    step([&] {
        Text3.setVisible(true);
        Text3.setFocus();
        Text3.setTop(100);
        Text3.setLeft(35);
    });
}
