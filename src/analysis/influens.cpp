// Influence lines by the kinematic method: the beam, relieved of all loads,
// gets a unit displacement that matches the quantity (a unit settlement of
// the support, a unit angle change at the section, a unit jump of the
// deflection at the section), and the deflection line of that one analysis
// is the influence line. The answer is checked before the model changes: a
// cancel or a support or position outside the beam leaves it as it was.
#include "shell/form1.h"

using namespace rt;

namespace {

// Every support from 1 to the end gets the settlement s.
void inflsattningar(Form1& f, double s) {
    for (int k = 1; k <= f.antfack; ++k) f.stodpost(2, k) = s;
}

// The right end becomes an interior support behind an unloaded span, so
// that the line reaches past it.
bool inflhogerande(Form1& f) {
    if (f.hkonsl != 0) return true;
    if (!f.doltspann(false, true)) return false;
    inflsattningar(f, 0);
    return true;
}

void inflkor(Form1& f) {
    f.inflmod = -1;
    f.solvny = -1;
    f.kör(0);
    f.zoombak_Click();
    f.resgiltig = -1;
}

// A position typed for a section: on the beam, beyond its first support.
bool inflposition(Form1& f, double& x) {
    if (f.fraga(95) == 20) return false;
    const std::string typat = f.inltext(0);
    Lage lage = f.balklage(0, x);
    if (x == 0) return true;
    // A hinge or support code stands for the hinge or support.
    lage = f.kodupplost(lage, x);
    if (lage == Lage::PaBalken && x > f.stodx(f.forstastod()) && x < f.totlangd) return true;
    f.lagevagran(lage == Lage::PaBalken ? Lage::Utanfor : lage, typat, false);
    return false;
}

// The common start: the loads go, the undo copy that the unloading writes
// first keeping them for undo; the result queries are hidden, loads no
// longer come from the grids. No imposed angle change stays: neither the
// unit angle change of an earlier moment line nor the shrinkage curvature
// of a concrete run, also on a beam whose right cantilever needs no added
// span.
void inflstart(Form1& f, const char* kommando, bool nollstall) {
    f.avlastaallt(true);
    double noll = 0;
    f.forbered(noll);
    f.krympkrok.clear();
    f.lastfaktor = 1;
    f.resgiltig = 0;
    f.sistakom = kommando;
    if (nollstall) {
        inflsattningar(f, 0);
        f.infltvar = 0;
    }
    for (ui::MenuItem* m : {&f.datmomin, &f.datamoment, &f.datatvärk, &f.datanedb, &f.datevinkelä})
        m->setVisible(false);
    f.inltal(5) = 0;
    f.gridlasterAv();
}

}  // namespace

void Form1::influpp_Click() {
    try {
        // The support number is a number read whole: "1+1" was support 1,
        // a word support 0.
        if (fraga(82) == 20 || !talEllerOrd(0, 0)) return;
        const double k = inltal(0);
        const int element = CInt(k) - vkons;
        if (k >= 0 && (k != CInt(k) || element < forstastod() || element > sistastod())) {
            ingetstod();
            return;
        }
        inflstart(*this, "influpp", true);
        inflmod = 0;
        if (!inflhogerande(*this)) return;
        if (k < 0) {
            inflsattningar(*this, 0);
            return;
        }
        inflstod = CInt(k) - vkons;
        stodpost(2, CInt(inflstod)) = 1;
        if (inflstod == 0 && vkonsl == 0 && doltspann(true, false)) {
            stodpost(2, 0) = 0;
            stodpost(2, 1) = 1;
            stodpost(2, 2) = 0;
        }
        if (inflstod == 0) inflstod = 1;
        inflkor(*this);
    } catch (const Fault&) {
        MsgBox("error in influpp", mbOKOnly);
    }
}

void Form1::infmom_Click() {
    try {
        double x = 0;
        if (!inflposition(*this, x)) return;
        inflstart(*this, "infmom", true);
        datmomin.setVisible(true);
        if (x == 0) {
            inflmod = 0;
            datmomin.setVisible(false);
            datamoment.setVisible(true);
            for (int i = 1; i <= antdel; ++i) tvkrok(i) = 0;
            return;
        }
        krympkrok(CInt(x / steg)) = 1;
        inflkor(*this);
    } catch (const Fault&) {
        MsgBox("error in infmom", mbOKOnly);
    }
}

void Form1::inftvär_Click() {
    try {
        double x = 0;
        if (!inflposition(*this, x)) return;
        const bool hoger = infltvar == 0;
        inflstart(*this, "inftvär", false);
        if (hoger && !inflhogerande(*this)) return;
        infltvar = x;
        if (x == 0) {
            inflsattningar(*this, 0);
            inflmod = 0;
            datatvärk.setVisible(true);
            return;
        }
        // Every support right of the section but the last moves with the
        // right part of the beam.
        for (int i = antfack - 1; i >= 0 && stodx(i) > x; --i) stodpost(2, i) = 1;
        inflkor(*this);
    } catch (const Fault&) {
        MsgBox("error in inftvär", mbOKOnly);
    }
}
