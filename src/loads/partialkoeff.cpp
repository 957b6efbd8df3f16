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
