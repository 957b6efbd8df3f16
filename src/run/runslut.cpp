// The end of a calculation run: the support extremes of a sloping beam, the
// concrete results of the run, the plot menus, the deflection of the
// permanent loads, the two export files and the result screen.
#include <cmath>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// A number as the export files write it: sign or blank, the digits, a blank.
std::string tal(double v) { return Str(v) + " "; }

// The largest whole number not above v + 0.5.
double avrunda(double v) { return Int(v + 0.5); }

}  // namespace

void Form1::runslut() {
    for (int i = 0; i <= antdel; ++i) sprmom(i) = moment(i);
    lutslut();
    if (btgmaterial != 0) btgslut();
    const bool lagra = travald != 0 || stalval != 0;
    plmlång.setCaption(lagra || profkod == 16 ? medd(340) : medd(341));
    if (lagra) plmbruk.setVisible(false);
    if (permval != 0 && pkmod != 0) permnedb();
    step([&] { skrivhatt(); });
    step([&] { skrivnedb(); });
    if (momentrader > 0) stodpunktmoment();
    if (euler.checked())
        for (int i = 0; i <= antdel; ++i) eipkt(i) /= 100;
    if (btgmaterial != 0 && pkmod == 0) zoombak_Click();
    if (btgval != 0)
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) mrdpkt(i) = sprickpkt(i);
    // The steel's own bracing, which the result screen shows.
    vippstagningslut();
    zoombak_Click();
}

// A sloping beam: the cases were analysed with the loads across the beam,
// so the support moments are scaled back once here. It reports no reactions.
void Form1::lutslut() {
    if (!(lutcos > 0 && lutcos < 1)) return;
    for (int i = 0; i <= antfack; ++i) {
        msmin(i) /= lutcos2;
        inspmax(i) /= lutcos2;
        rmax(i) = rmin(i) = rbrmax(i) = rbrmin(i) = 0;
    }
}

// The concrete results of the run: the normal-force note, the bar texts of
// typed reinforcement, the support values and, in direct-load mode, the
// shear check and the section design.
void Form1::btgslut() {
    if (nkaktiv != 0 && btgbjalke2 == 0 && visad383 == 0 && ejmedd == 0) {
        MsgBox(medd(383));
        visad383 = -1;
    }
    if (btgsnitt == 0 && pkmod == 0)
        for (int i = 0; i <= antdel; ++i) {
            if (tvarkr(i) > 0)
                vmax(i) = tvarkr(i);
            else
                vmin(i) = tvarkr(i);
        }
    stodmom();
    stodtvar();
    if (hinsp == 1) msstod(antfack) = moment(antdel);
    if (std::abs(rmax(antfack)) > std::abs(rbrmax(antfack))) rbrmax(antfack) = -rmax(antfack);
    ritpos = 0;
    if (pkmod != 0) {
        stirrupTexts();
        return;
    }

    const int forst = CInt(forstapkt);
    for (int i = forst; i <= sistapkt; ++i) {
        if (tvarkr(i) > 0)
            vmaxdim(i) = tvarkr(i);
        else
            vmindim(i) = tvarkr(i);
        if (moment(i) > 0)
            mmax(i) = moment(i);
        else
            mmin(i) = moment(i);
        mbruk(i) = moment(i);
        vbruk(i) = tvarkr(i);
    }
    for (int i = -vkons; i <= antfack - 1 + hkons; ++i) vhmax(i) = stodkraft(i) - hogerled(i);
    for (int i = 1 - vkons; i <= antfack + hkons; ++i) vvmax(i) = static_cast<float>(-hogerled(i));
    vhmax(-vkons) = tvarkr(forst + 1);
    vvmax(antfack + hkons) = static_cast<float>(tvarkr(sistapkt - 1));
    tväkoll();
    for (int i = forst; i <= sistapkt; ++i) {
        moment(i) = mbruk(i);
        tvarkr(i) = vbruk(i);
    }
    for (double mode : {0.0, 1.0}) btgdim(mode);
    stirrupTexts();
}

// The deflection of the permanent rows of the grids alone, kept per span
// for the result screen: a case of the run's own on the last case's other
// records. The rotations of the run are given back afterwards, also when
// the analysis stops the run.
void Form1::permnedb() {
    const Aterstall vinklar([this, v = vinkand] { vinkand = v; });
    Lastfall perm = lastfallet;
    perm.ntrapp = 0;
    perm.ntrap = 0;
    perm.antpl2 = 0;
    for (int i = 1; i <= antgrid1rader; ++i) {
        if (grid1tab(i, 1) != 0 && grid1tab(i, 1) != -1) continue;
        const double q = grid1tab(i, 2);
        perm.trapl(perm.ntrap++) =
            trapets{q * grid1tab(i, 9), q * grid1tab(i, 10), grid1tab(i, 7), grid1tab(i, 8)};
    }
    egetfall(perm, [&] {
        for (int i = 1; i <= nrader2; ++i) {
            if (grid2tab(i, 1) != 0 && grid2tab(i, 1) != -1) continue;
            for (int c = 7; c <= 9; c += 2)
                if (grid2tab(i, c) < 1000) nypunkt(grid2tab(i, 2) * grid2tab(i, c + 1), grid2tab(i, c), true);
        }
        kör(0);
    });
    for (int s = 0; s <= antfack - 1; ++s) {
        double hog = 0, lag = 0;
        for (long i = CLng(stodx(s) / steg); i <= CLng(stodx(s + 1) / steg); ++i) {
            hog = std::max(hog, nedb(i));
            lag = std::min(lag, nedb(i));
        }
        ymaxfalt(s) = std::abs(lag) > std::abs(hog) ? lag : hog;
    }
}

// "hatt.txt" for the sibling profile program: the smallest support moment,
// the largest span moment, the largest support shear and the largest line
// load of the run.
void Form1::skrivhatt() {
    double ms = 0, mf = 0, r = 0;
    for (int i = 0; i <= antfack; ++i) {
        ms = std::min(ms, msmin(i));
        mf = std::max(mf, mfaltmax(i));
        r = std::max({r, rbrmax(i), rbrmin(i)});
    }
    maxpkt = static_cast<float>(avrunda(maxpkt / steg));
    files().writeLines("c:\\dudidor\\kelvaro\\hatt.txt",
                       {tal(avrunda(ms)), tal(avrunda(mf)), tal(avrunda(r)), tal(maxpkt)});
}

// "nedböjning.txt": the deflection line of the beam proper in about 21 rows
// of x and y in mm, y upwards with one decimal.
void Form1::skrivnedb() {
    const int s = std::max(CInt((sistapkt - forstapkt) / 20), 1);
    std::vector<std::string> rader;
    for (int i = CInt(forstapkt); i <= sistapkt; i += s) {
        const double w = pkmod != 0 ? nedbmax(i) : nedb(i);
        const double x = Int(1000 * (i * steg - vkonsl));
        const double y = -Round(10000 * w) / 10;
        rader.push_back(tal(x) + tal(y == 0 ? 0 : y));
    }
    files().writeLines("c:\\dudidor\\veltrum\\nedböjning.txt", rader);
}

// With point moments in the combination grid the support extremes are taken
// from the envelopes beside the supports.
void Form1::stodpunktmoment() {
    for (int i = 1 - vkons; i <= antfack + hkons - 1; ++i)
        step([&] {
            const double t = stodx(i) / steg;
            const long p = CLng(t), pl = CLng(t - 1.5), pr = CLng(t + 1.5);
            if (mmin(p) < msmin(i)) msmin(i) = mmin(p);
            if (vmin(pl) - vmax(pr) < rmax(i)) rmax(i) = vmin(pl) - vmax(pr);
            if (vmin(pl) < rbrmax(i)) rbrmax(i) = vmin(pl);
            if (vmax(pr) > rbrmin(i)) rbrmin(i) = vmax(pr);
        });
    const int forst = CInt(forstapkt);
    if (mmin(forst + 1) < msmin(-vkons)) msmin(-vkons) = mmin(forst + 1);
    if (mmin(sistapkt - 1) < msmin(antfack + hkons)) msmin(antfack + hkons) = mmin(sistapkt - 1);
}
