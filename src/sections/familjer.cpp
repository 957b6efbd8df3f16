// The commands of the section menu: one per section family, the profiled
// sheet, aluminium and stainless steel, and the reset of all sections.
#include "shell/form1.h"

using namespace rt;

namespace {

// The automatic choice of size; false when ten steps did not settle it.
bool storleksval(Form1& f) {
    f.historikkopia();
    // The smallest size of a family (and the largest IPE) starts one size in.
    double& rad = f.styvtab(0, 1);
    for (const auto& [fore, efter] : {std::pair{1, 2}, {25, 26}, {49, 50}, {99, 100}, {116, 115}, {83, 84}, {120, 73}})
        if (rad == fore) {
            rad = efter;
            break;
        }
    f.run_Click();
    const bool upp = f.dimandr != 0;
    for (int antal = 1;; ++antal) {
        int tangent = upp ? 43 : 45;
        f.Text3_KeyPress(tangent);
        if (antal > 9) {
            f.MsgBox(f.medd(413));
            return false;
        }
        if ((f.dimandr != 0) != upp) break;
    }
    if (!upp) {
        int plus = 43;
        f.Text3_KeyPress(plus);
    }
    return true;
}

// A family runs while the beam is of no other material: no concrete or
// timber section and neither panel's material chosen. Aluminium and
// stainless steel take the general I, the tubes and the angles only, which
// the menu then still offers.
bool stalfamiljMojlig(const Form1& f, const ui::MenuItem& familj) {
    if (f.rostfritt != 0 && &familj != &f.egepro && &familj != &f.tubes && &familj != &f.Lstål) return false;
    return f.btgmaterial == 0 && f.btgval == 0 && f.travald == 0;
}

}  // namespace

// The common run of a family command after its undo copy: set-up, load
// assembly, redraw, calculation, and the direct member check. False when
// the set-up ended without a section.
bool Form1::familjsteg(std::string nyckel, bool direktsteg) {
    inltal(5) = 0;
    if (!profval(nyckel)) return false;
    double noll = 0;
    forbered(noll);
    ritindata(0, 0);
    resgiltig = 0;
    if (autokor != 0) run_Click();
    if (direktsteg && direkt != 0) {
        Command9_Click();
        forbered(noll);
        stålkalkyl();
    }
    return true;
}

// A cancelled or refused set-up leaves the model as it was.
bool Form1::familj(const std::string& kommando, const std::string& nyckel) {
    return alltEllerInget([&] {
        angerkopia(kommando);
        valdkod = 0;
        profkod = 0;
        return familjsteg(nyckel, true);
    });
}

// The standard rolled families end with a calculation; for HEA only when
// an automatic choice of size was asked for. With "o" after the size, the
// size is stepped up until every check passes, or down until the next
// smaller size fails and then back up one.
void Form1::valsadfamilj(const std::string& kommando, const std::string& nyckel, bool alltid) {
    if (!familj(kommando, nyckel)) return;
    if (autodim != 0 && !storleksval(*this)) {
        autodim = 0;
        return;
    }
    if (alltid || autodim != 0) {
        const bool efter = !alltid;
        if (!efter) autodim = 0;
        run_Click();
        autodim = 0;
    }
}

void Form1::stalfamiljtangenter() {
    for (ui::MenuItem* m : {&egepro, &usp, &unp, &Lstål, &ipe, &hea, &kkrproil, &heb, &hem, &tubes, &hatt})
        m->setRunsHidden([this, m] { return stalfamiljMojlig(*this, *m); });
}

void Form1::hea_Click() { valsadfamilj("hea", "hea", false); }
void Form1::heb_Click() { valsadfamilj("heb", "heb", true); }
void Form1::hem_Click() { valsadfamilj("hem", "hem", true); }
void Form1::ipe_Click() { valsadfamilj("ipe", "ipe", true); }
void Form1::unp_Click() { valsadfamilj("unp_Click", "u", true); }
void Form1::usp_Click() { valsadfamilj("usp", "upe", true); }
// The plate families end at once, without a message, when anything fails.
void Form1::hatt_Click() {
    try {
        familj("hatt", "hatt");
    } catch (const Fault&) {
    }
}

void Form1::egepro_Click() {
    try {
        if (familj("egeprof", "egepro")) btgval = 0;
    } catch (const Fault&) {
    }
}

void Form1::tubes_Click() { familj("tubes_Click", "VKR"); }
void Form1::kkrproil_Click() { familj("kkrproil_Click", "KKR"); }
void Form1::Lstål_Click() { familj("L", "L"); }

void Form1::emodul_Click() {
    alltEllerInget([&] {
        if (travald != 0) antstyv = 0;
        valdkod = 0;
        profkod = 0;
        angerkopia("emodul");
        valdkod = 0;
        profkod = 0;
        return familjsteg("EI", false);
    });
}

// A section of own values. A failure starts the command again once; a
// second one ends it.
void Form1::egetstål_Click() {
    for (int forsok = 0; forsok < 2; ++forsok) {
        try {
            angerkopia("egest");
            familjsteg("egest", false);
            return;
        } catch (const Fault&) {
        }
    }
}

// The sheet list; the results go stale when a sheet is stored.
void Form1::trpp_Click() {
    valdkod = 0;
    profkod = 0;
    undokopia();
    Combo34.setText(medd(112));
    Combo34.setVisible(true);
}

// A cancelled or refused segment closes the list with the model and the
// results as they were.
void Form1::Combo34_Click() {
    std::string nyckel = "trp";
    const bool lagrad = alltEllerInget([&] { return profval(nyckel); });
    Combo34.setVisible(false);
    if (!lagrad) return;
    double noll = 0;
    forbered(noll);
    ritindata(0, 0);
}

void Form1::alum_Click() {
    undokopia();
    // Another material: the results of the last run are stale.
    resgiltig = 0;
    if (rostfritt != 0) {
        // Steel again, its results shown as a fresh window shows them (the
        // file holds no such choice): the user's choice of stresses or
        // resistances is the result screen's option.
        rostfritt = 0;
        klass3ok = 0;
        alum.setChecked(false);
        traä.setVisible(true);
        armdirekt.setVisible(false);
        return;
    }
    int antal = 0;
    std::string fraga = "Ange E-modul (kN/m2) om du vill köra rostfritt stål. Lämna raden tom för aluminium";
    std::string svar;
    inmat(inltext, antal, fraga, svar);
    // The modulus is a number read whole ("2e8x" was 2e8), the material
    // in force stays otherwise, also after a refused answer.
    if (svarVagrat || !talEllerOrd(0, 0)) return;
    aluminiumlage(inltext(0).empty() ? kEmodAluminium : inltal(0));
}

void Form1::aluminiumlage(double emod) {
    emodalu = emod;
    rostfritt = -1;
    klass3ok = -1;
    alum.setChecked(true);
    for (ui::MenuItem* m : {&egepro, &tubes, &Lstål}) m->setVisible(true);
    for (ui::MenuItem* m : {&ipe, &usp, &unp, &hea, &hatt, &heb, &hem, &kkrproil, &traä}) m->setVisible(false);
}

void Form1::styvbort_Click() {
    antstyv = 0;
    undokopia();
    btgbjalke2 = 0;
    step([&] {
        const double standard = Div(1000, steg);
        for (int i = 0; i <= antdel; ++i) {
            viktpkt(i) = 0;
            eipkt(i) = standard;
        }
    });
    for (int i = 0; i <= std::min(antdelstd, static_cast<int>(decltype(normpkt)::hi)); ++i) normpkt(i) = 0;
    for (int k = 0; k <= antfack; ++k) plattfack(k) = 0;
    btgmaterial = 0;
    cellplast = 0;
    btgval = 0;
    btgres = 0;
    resgiltig = 0;
    spannval = 0;
    trapk = 0;
    antstyv = 0;
    // With no line-load or point-load row (a count of -1 is a grid never
    // filled) the loads are the direct loads again.
    if (nrader1 <= 0 && nrader2 <= 0) {
        gridlasterAv();
        normalkr.setVisible(true);
    }
    double noll = 0;
    forbered(noll);
    ritindata(0, 0);
    trpflagga = 0;
    traä.setVisible(false);
    valdkod = 0;
    profkod = 0;
    stålkval.setCaption(medd(211));
    for (int k = 0; k <= antfack; ++k) cellfack(k) = 0;
    cellplt = 0;
}
