// The partial coefficients of the load combinations and the name of the
// code they belong to.
#include "shell/form1.h"

using namespace rt;

void Form1::partial_Click() {
    // The coefficients are neither drawn nor calculated.
    redigera({.ord = "partial_Click", .avslut = Avslut::Inget}, [&] {
        // The favourable self weight is kept negated and shown positive.
        std::string svar = Str(gammah) + Str(gammas) + Str(gammag) + Str(-gammaneg) + Str(gammaege);
        int antal = 0;
        std::string fraga = medd(90);
        inmat(inltext, antal, fraga, svar);
        if (antal == 20) return false;
        // A missing coefficient would be a factor of 0 on its loads.
        if (antal + 2 < 5) {
            vagra("Ange alla fem koefficienterna. Inget ändrades.", "Give all five coefficients. Nothing was changed.");
            return false;
        }
        if (!lastvarden(0, 4)) return false;
        gammah = inltal(0);
        gammas = inltal(1);
        gammag = inltal(2);
        gammaneg = static_cast<float>(-inltal(3));
        gammaege = inltal(4);
        egnapartial = -1;
        normnamn = "";
        this->fraga(89);
        normnamn = inltext(0) + " " + inltext(1);
        partialnamn();
        return true;
    });
}

// The code name as a project file reads it back: coefficients that are the
// code's own (1.3 or 1, 1, 1) carry no name; own ones named after the code
// are marked as not its standard. No coefficients at all (a project saved
// before any run) are no one's own: the run sets the code's.
void Form1::partialnamn() {
    if (gammah == 0) {
        egnapartial = 0;
        normnamn = "";
    } else if ((gammah != 1.3 && gammah != 1) || gammas != 1 || gammag != 1) {
        egnapartial = -1;
        const std::string namn = Trim(normnamn);
        if (namn == "BBK" || namn == "BKR") normnamn = "Not standard BKR ";
    } else {
        normnamn = "";
    }
}

void Form1::standardkoefficienter(const std::string& norm) {
    if (gammah != 0) return;
    gammag = 1;
    gammah = 1.3;
    gammas = 1;
    gammaege = 1.15;
    gammaneg = -0.85f;
    normnamn = norm;
}

// The partial coefficient of the self weight in the case being built.
void Form1::egenviktsfaktor(double faktor) { egenfaktor = faktor; }

// Accidental design takes the main load and the permanent loads alone
// unfactored. The coefficients the beam keeps (typed, or the code's) stay as
// they are, so that a run of another class, or another beam, takes them.
double Form1::huvudlastfaktor() const { return olyckslast != 0 ? 1 : gammah; }
double Form1::egenlastfaktor() const { return olyckslast != 0 ? 1 : gammaege; }

// Factor of the main group's rows: its partial coefficient and, except for
// wind as main load, the slope.
double Form1::huvudfaktor() const {
    const double f = aktgrupp == 0 ? egenlastfaktor() : huvudlastfaktor();
    return aktgrupp == 7 ? f : f * lutcos2;
}

// Accidental design is the beam's: the safety class of the material its
// sections are of, as the material's panel shows it (concrete "0" or
// "nskr", steel and timber "O"). Once the sections are evaluated at most
// one material is set; a beam without a section is designed as usual. The
// run start, the load tables of a load-combination run and the drawing of
// a load group by its row label all decide by this rule.
bool Form1::olycksfallsklass() const {
    if (btgmaterial != 0) return Combo4.text() == "0" || Combo4.text() == "nskr";
    if (stalval != 0) return Combo18.text() == "O";
    if (travald != 0) return Combo21.text() == "O";
    return false;
}

// The accidental flag, and the main-load coefficient of the code's
// coefficients for the class: 1 for the accidental load, else 1.3 (also
// where an earlier run of the beam took 1). Own coefficients stay as typed;
// the accidental load is taken unfactored through huvudlastfaktor.
void Form1::huvudkoefficient() {
    const bool olycka = olycksfallsklass();
    olyckslast = olycka ? -1 : 0;
    if (egnapartial == -1) return;
    gammah = olycka ? 1 : 1.3;
}

// Written into the table, so that it holds for the rest of the run (or of
// the drawing of a load group). The main load is taken unfactored:
// huvudlastfaktor.
void Form1::olycksrad(rt::BArray2<double, 0, 40, 0, 20>& tab, int r) {
    if (olyckslast == 0) return;
    if (tab(r, 1) == 7 && tab(r, 4) < 0.5) tab(r, 2) = 0;
    if (tab(r, 4) < 0.5) tab(r, 3) = 0;
}
