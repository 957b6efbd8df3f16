// The point-moment command and the words it takes on the same line.
#include <algorithm>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// Reads, calculates and prints the example projects one after another.
// An example refused is reported by the reader and skipped: the beam on the
// screen is another's. The examples missing are named in one message at
// the end.
void exempelserie(Form1& f) {
    const std::string mapp = "c:\\dudidor\\veltrum\\exempel";
    f.exempelkor = -1;
    f.ny_Click();
    std::string saknas;
    for (int k = 1; k <= 20; ++k) {
        const std::string namn = "ex" + std::to_string(k) + ".vtb";
        if (f.finnsfil(mapp + "\\" + namn) == 0) {
            saknas += (saknas.empty() ? "" : ", ") + namn;
            continue;
        }
        // Each example is read into a reset model, its load grids empty.
        if (!f.oppnaEllerBehall(f.kortnamn, mapp + "\\" + namn)) continue;
        f.run_Click();
        f.preint_Click();
    }
    f.exempelkor = 0;
    if (!saknas.empty())
        f.MsgBox(f.engelska != 0 ? "Example files missing from " + mapp + ": " + saknas + "."
                                 : "Exempelfiler som inte finns i " + mapp + ": " + saknas + ".");
}

// A position of the point-moment command. With a left cantilever one less
// than half a step right of its tip is taken half a step right of it; with
// a right cantilever one less than a step before the end, a step before it.
Lage momentlage(Form1& f, int token, double& x) {
    const Lage lage = f.balklage(token, x);
    if ((lage != Lage::PaBalken && lage != Lage::Utanfor) || x > f.slutx) return lage;
    // Left of a left cantilever's tip is at it, as close to it is.
    x = f.momentInnanforSpets(x, f.vkonsl, f.slutx, f.steg);
    return f.balkdel(x);
}

// The words of the point-moment command: true when the line is one, with
// `giltig` false when its values were refused.
bool momentord(Form1& f, const std::string& ord, bool& giltig) {
    giltig = true;
    if (ord == "t") {
        exempelserie(f);
    } else if (ord == "max" || ord == "MAX") {
        // The largest and the smallest moment of the scale, numbers alone:
        // "10-5" is none.
        giltig = f.talEllerOrd(1, 2);
        if (!giltig) return true;
        f.mskalmax = f.inltal(1);
        f.mskalmin = f.inltal(2);
        f.momlas = -1;
        // The points of the beam, also before its first calculation.
        for (int i = std::max(CIntOr(f.forstapkt, 0), 0); i <= std::min(f.sistapkt, f.antdel); ++i) f.momref(i) = f.moment(i);
    } else if (ord == "perm") {
        f.permval = -1;
    } else if (ord == "ejmax") {
        f.momlas = 0;
    } else {
        return false;
    }
    return true;
}

}  // namespace

double Form1::momentInnanforSpets(double x, double start, double ande, double steg1) const {
    if (vkonsl != 0 && x < start + steg1 / 2) x = start + steg1 / 2;
    if (hkonsl != 0 && x > ande - steg1) x = ande - steg1;
    return x;
}

void Form1::pmom_Click() {
    bool sprick = false;
    redigera({.ord = "pmom_Click", .avslut = Avslut::KorningEllerBild}, [&] {
        const int antal = fraga(290);
        // A cancel, or an answer refused, stores nothing and leaves the
        // picture as it is.
        if (antal == 20) return false;
        const std::string ord = inltext(0);
        // "sprick" changes no load: it shows the loading stages, without a
        // redraw.
        sprick = ord == "sprick";
        if (sprick) return false;
        if (bool giltig = true; momentord(*this, ord, giltig)) return giltig;
        // The words serve the grids' loads too; a moment does not.
        if (direktlastVagras()) return false;
        if (!lastvarden(0, 0)) return false;
        Lagestopp stopp;
        const std::vector<double> lagen =
            lagenTillStopp(1, antal + 1, [&](int i, double& x) { return momentlage(*this, i, x); }, stopp);
        return lagrTillStopp(!lagen.empty(), stopp, [&] { return lagrpmomer(lastblock(), inltal(0), lagen); });
    });
    if (!sprick) return;
    lastskede = lastskede != 0 ? 0 : -1;
    plmbruk.setChecked(lastskede != 0);
    styvplott.setChecked(lastskede != 0);
}
