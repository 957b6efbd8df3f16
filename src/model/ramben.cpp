// Frame legs: a column under a support, turned into a rotational spring.
#include "shell/form1.h"

#include <cmath>
#include <vector>

using namespace rt;

namespace {

// The beam's EI at support element k (kNm2).
double balkEI(const Form1& f, int k) { return f.eipkt(CInt(f.stodx(k) / f.steg)) * f.totlangd / f.antdel; }

// Frame legs: the description lines of a leg.
void benrader(Form1& f, int fran, int till, double l, double ei) {
    // The length to the nearest hundredth, as a whole number of centimetres.
    const std::string lt = Str(CInt(l * 100) / 100.0);
    std::string stod = " Stöd " + Str(fran + f.vkons);
    if (till != fran) stod += f.medd(9) + Str(till + f.vkons);
    std::vector<std::string> rader;
    if (ei != 0 && till == fran) rader = {stod, " L= " + lt + "EI=" + Str(ei)};
    else if (ei != 0) rader = {stod, ": L=" + lt};
    else rader = {stod + ": L=" + lt};
    for (const std::string& rad : rader) {
        f.stodtext(f.antstodtext) = rad;
        f.antstodtext += 1;
    }
}

}  // namespace

void Form1::ben_Click() {
    Redigering r;
    r.ord = "ben";
    r.avslut = Avslut::BildKorning;
    redigera(r, [&] {
        const int count = fraga(93);
        ramben = -1;
        if (count == 20) return false;
        // Without a beam there is no support to put a leg under.
        if (antfack < 1) {
            ingetstod();
            return false;
        }
        const int forst = forstastod(), sista = sistastod();
        int fran = 0, till = 0;
        const int i = stodomrade(count, forst, sista, fran, till);
        // The length, and EI when given.
        if (i < 0 || !lastvarden(i, i) || !talEllerOrd(i + 1, i + 1)) return false;
        const double l = inltal(i);
        const double ei = i == 0 ? 0 : inltal(i + 1);
        if (i == 0 && std::abs(l) > 10) MsgBox(medd(117), mbOKOnly);
        // The stiffness the leg is measured against must exist.
        for (int k = fran; k <= till && l != 0; ++k)
            if (!((ei != 0 ? ei : balkEI(*this, k)) != 0)) {
                vagra("Balken saknar styvhet", "The beam has no stiffness");
                return false;
            }

        if (synligafack() > 10) step([&] { benrader(*this, fran, till, l, ei); });
        // A leg fixed at its foot: a negative length.
        const bool inspant = l < 0;
        for (int k = fran; k <= till; ++k) {
            const double eik = ei != 0 ? ei : balkEI(*this, k);
            stodpost(0, k) = inspant ? 3 * l / 4 : l;
            stodpost(3, k) = l == 0 ? 0 : std::abs((inspant ? 0.25 : 0.333) * l / eik);
            if (k == antfack) {
                hramben = -1;
                hinsp = 0;
            }
            if (k == 0) vinsp = 0;
        }
        // An end support keeps a stiff width only on a leg; a support on a
        // leg has no springy width.
        for (int k : {forst, sista})
            if (stodpost(0, k) == 0) stodbredd(k) = 0;
        for (int k = 0; k <= antfack; ++k)
            if (stodpost(3, k) != 0) stodbred1(k) = 0;
        return true;
    });
}
