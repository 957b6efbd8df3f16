// The passes after the load cases of a load-combination run: the ultimate
// envelopes scaled back for a sloping beam, the service values of all groups
// together (with the limit-load check), the long-term values of a concrete
// section, the timber design (which ends the command), the concrete design
// of the envelopes, the deflection passes, the column pass of a concrete
// section and the plot menus. Each pass builds its load records from the
// grid tables with its own coefficients.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr double nkod = 11100;  // position codes from here on are normal forces
constexpr double stodkod = 1000;  // position codes from here on name hinges and supports

}  // namespace

bool Form1::passerna() {
    passlutning();
    for (int i = 0; i <= antdel; ++i) mmaxspar(i) = mmax(i);
    spanmax();
    ejnkmax = -1;
    if (btgval != 0) {
        allaspann();
        kör(0);
    }
    brukvarden();
    for (int k = 0; k <= antfack; ++k) minreak(k) = stodreak(k) / lutcos;
    lastfallet.ntrapp = 0;
    solvny = -1;
    byt67rader();
    if (flytl.checked()) {
        gransrakn = -1;
        granslagrad = gransenled = granstvaled = 0;
        double r = 0;
        gränskoll(r);
    }
    kör(0);
    faktlage = 1;
    superpos();
    excentricitet();
    lastfakt2 = std::pow(lutcos, 3);
    lutcos4 = lastfakt2 * lutcos;
    const double m1 = storstmoment();
    const bool langtid = btgmaterial != 0;
    if (langtid) langtidspass(m1);
    if (stodsattval != 0) forbered(-1);
    if (travald != 0) {
        traslut();
        return false;
    }
    if (btgval != 0) btgkuvert();
    lastfallet.ntrap = lastfallet.antpl2 = lastfallet.antbenl = lastfallet.ntrapp = lastfallet.ntrapls = 0;
    btgflagga = 0;
    if (btgbjalke2 != 0) Combo32.setText("100%");
    sprickpass(pelarexc(ritvarde), pelarexc(ritvarde3), cpel);
    lastfallet.ntrap = lastfallet.antpl2 = 0;
    if (antfack + vkons + hkons == 1 || flytl.checked() || !nedrör.checked())
        nedbenkel();
    else
        nedbmonster();
    nedbpass = 0;
    excentricitet();
    lastfakt2 = std::pow(lutcos, 3);
    lutcos4 = std::pow(lutcos, 4);
    for (int i = 0; i <= antdel; ++i) {
        nedbmax(i) /= lutcos4;
        vinkand(i) /= lastfakt2;
    }
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) vbruk(i) = moment(i);
    if (btgmaterial != 0) pelarpass();
    solvny = -1;
    // The section evaluations of the cracking passes clear mlang: the
    // long-term moment line is handed to the plot once they are done.
    if (langtid)
        for (int i = 0; i <= antdel; ++i) mlang(i) = langtidmoment(i);
    dev(1).autoRedraw = false;
    plmbruk.setVisible(btgval != 0 && pkmod != 0);
    if (flytl.visible()) plmbruk.setVisible(true);
    return true;
}

// The cases carried their loads across a sloping beam: the ultimate
// envelopes are scaled back along it.
void Form1::passlutning() {
    for (int i = 0; i <= antdel; ++i) {
        vmax(i) /= lutcos;
        vmin(i) /= lutcos;
        mmax(i) /= lutcos2;
        mmin(i) /= lutcos2;
    }
}

// The largest moment of every span, on top of what the run already holds.
void Form1::spanmax() {
    for (int s = 0; s <= antfack - 1; ++s)
        for (int j = CInt(stodx(s) / steg); j <= CInt(stodx(s + 1) / steg); ++j) {
            if (mmax(j) > mfaltmax(s)) mfaltmax(s) = mmax(j);
            if (mmin(j) > mfaltmax(s)) mfaltmax(s) = mmin(j);
        }
}

// Every span takes the downward free loads, every span but the first the
// upward ones.
void Form1::allaspann() {
    extrnoll();
    for (int s = 1 - vkons; s <= antfack + hkons; ++s) extrforsta(s);
    for (int s = 2 - vkons; s <= antfack + hkons; ++s) extrandra(s);
}

// The moment of the normal force's eccentricity at the beam points.
void Form1::excentricitet() {
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) moment(i) += (hojdpkt(i) / 2 - halvh(i)) * normpkt(i);
}

double Form1::storstmoment() const {
    double m = 0;
    for (int i = 0; i <= antdel; ++i) m = std::max(m, std::abs(moment(i)));
    return m;
}

// Groups 6 and 7 take their fixed and free values the other way round.
void Form1::byt67rader() {
    for (int r = 1; r <= antgrid1rader; ++r)
        if (grid1tab(r, 1) == 6 || grid1tab(r, 1) == 7) std::swap(grid1tab(r, 2), grid1tab(r, 3));
    for (int r = 1; r <= nrader2; ++r)
        if (grid2tab(r, 1) == 6 || grid2tab(r, 1) == 7) std::swap(grid2tab(r, 2), grid2tab(r, 3));
}

// The slope factor of a grid row: the loads act across the beam, wind
// (group 7) already does.
double Form1::radlutning(double grupp) const { return grupp == 7 ? 1 : lutcos2; }

// The line load of row r times q into trapl.
void Form1::passlinje(int r, double q, double f) {
    lastfallet.trapl(lastfallet.ntrap) =
        trapets{q * grid1tab(r, 9) * f, q * grid1tab(r, 10) * f, grid1tab(r, 7), grid1tab(r, 8)};
    ++lastfallet.ntrap;
}

// The point loads of row r (both positions below the code `grans`) times p.
void Form1::passpunkt(int r, double p, double f, double grans, bool fri) {
    for (int c : {7, 9}) {
        const double x = grid2tab(r, c), last = p * grid2tab(r, c + 1) * f;
        if (x >= grans || last == 0) continue;
        fri ? nyfripunkt(last, x, true) : nypunkt(last, x, true);
    }
}

// The records of the service values: fixed plus psi times free, no partial
// coefficients, no self weight of the grids.
void Form1::bruklaster() {
    for (int r = 1; r <= antgrid1rader; ++r) {
        const double grupp = grid1tab(r, 1), psi = grid1tab(r, 4), f = radlutning(grupp);
        if (grupp == -1) continue;
        if (grupp == 7 && vindref > 0)
            nyvind(psi * grid1tab(r, 9) * f, psi * grid1tab(r, 10) * f, grid1tab(r, 7), grid1tab(r, 8));
        else
            passlinje(r, grid1tab(r, 2) + grid1tab(r, 3) * psi, f);
    }
    for (int r = 1; r <= nrader2; ++r) {
        const double grupp = grid2tab(r, 1);
        const double f = grupp == -1 ? 0 : radlutning(grupp);
        passpunkt(r, grid2tab(r, 2) + grid2tab(r, 3) * grid2tab(r, 4), f, nkod, false);
    }
}

void Form1::brukvarden() {
    egenfaktor = typadEgenfaktor();
    lastfallet.ntrap = 0;
    lastfallet.antpl2 = 0;
    bruklaster();
    kör(0);
}

// The long-term values of a concrete section: fixed plus psi1 times free,
// and their largest moment against the design's.
void Form1::langtidspass(double m1) {
    lastfallet.ntrap = 0;
    lastfallet.antpl2 = 0;
    for (int r = 1; r <= antgrid1rader; ++r)
        passlinje(r, grid1tab(r, 2) + grid1tab(r, 3) * grid1tab(r, 5), radlutning(grid1tab(r, 1)));
    nkrad = 0;
    for (int r = 1; r <= nrader2; ++r)
        passpunkt(r, grid2tab(r, 2) + grid2tab(r, 3) * grid2tab(r, 5), radlutning(grid2tab(r, 1)), stodkod, false);
    lastfallet.ntrapp = 0;
    solvny = -1;
    faktlage = 1;
    kör(0);
    superpos();
    for (int i = 0; i <= antdel; ++i) langtidmoment(i) = moment(i);
    const double m2 = storstmoment();
    if (m1 != 0) langtidkvot = m2 / m1;
}

// Concrete material: the design of the envelopes.
void Form1::btgkuvert() {
    for (int k = 0; k <= antfack; ++k) momstod2(k) = msmin(k);
    if (vkons != 0) {
        momstod(1) = 0;
        if (hkons != 0) momstod(antfack - 1) = 0;
    }
    if (spannval != 0)
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
            mmax(i) = std::max(mmax(i), spannmpos(i));
            mmin(i) = std::min(mmin(i), spannmneg(i));
        }
    if (!sprickor.checked()) sprickpkt.clear();
    // A column under a normal force is designed in each load case; one
    // without is a member in bending, designed here on the whole envelopes
    // (retained bars or not), so that its bending utilisation is its own.
    const bool pelare = btgbjalke2 != 0;
    if (pkmod != 0 && givenarm == 0 && (pelare || !armer.checked()) && nkaktiv == 0) {
        // The design reads a beam's envelopes per metre of width, a T-beam's
        // and a column's whole.
        const bool bredd = btgsnitt == 0 && !pelare;
        auto skala = [&](bool dela) {
            for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
                const double b = styvpkt(i);
                if (!bredd || b <= 0) continue;
                mmax(i) = dela ? mmax(i) / b : mmax(i) * b;
                mmin(i) = dela ? mmin(i) / b : mmin(i) * b;
            }
        };
        skala(true);
        Aterstall tillbaka([&] { skala(false); });
        if (!armer.checked())
            for (int k = 0; k <= antfack; ++k) armareauk(k) = armareaok(k) = 0;
        double mode = 0;
        btgdim(mode);
        for (int k = 0; k <= antfack; ++k) areauk0(k) = armareauk(k);
    }
    diaghojd = 186 + 14 * (btgval - spankort11 + nedbrad + btgrad);
}

// The deflection pass with every load in place.
void Form1::nedbenkel() {
    auto nolla = [&] {
        for (int i = 0; i <= sistapkt; ++i) nedbmax(i) = nedbmin(i) = 0;
    };
    nolla();
    bruklaster();
    lastfallet.ntrapp = 0;
    nedbpass = -1;
    solvny = -1;
    kör(0);
    superpos();
    brukpass = -1;
    nolla();
    superpos();
    brukpass = 0;
    if (!nedrör.checked())
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) nedbmax(i) = nedb(i);
}

// The deflection passes with the free loads on alternate spans.
void Form1::nedbmonster() {
    for (int r = 1; r <= antgrid1rader; ++r) {
        const double grupp = grid1tab(r, 1), psi = grid1tab(r, 4), f = radlutning(grupp);
        if (grupp == -1) continue;
        if (grupp == 7 && vindref > 0) {
            nyvind(grid1tab(r, 9) * f, grid1tab(r, 10) * f, grid1tab(r, 7), grid1tab(r, 8));
        } else if (grupp == 7 || grupp == 6) {
            passlinje(r, grid1tab(r, 3) * psi, f);
        } else {
            passlinje(r, grid1tab(r, 2), f);
            const double q = grid1tab(r, 3) * psi;
            nyfri(q * grid1tab(r, 9) * f, q * grid1tab(r, 10) * f, grid1tab(r, 7), grid1tab(r, 8));
        }
    }
    for (int r = 1; r <= nrader2; ++r) {
        const double grupp = grid2tab(r, 1), psi = grid2tab(r, 4);
        const double f = grupp == -1 ? 0 : radlutning(grupp);
        if (grupp == 7 || grupp == 6) {
            passpunkt(r, grid2tab(r, 3) * psi, f, nkod, false);
        } else {
            passpunkt(r, grid2tab(r, 2), f, nkod, false);
            passpunkt(r, grid2tab(r, 3) * psi, f, nkod, true);
        }
    }
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) nedbmax(i) = nedbmin(i) = 0;
    for (int k = 0; k <= antfack; ++k) minreak(k) = stodreak(k) / lutcos;
    const int forst = 1 - vkons, sist = antfack + hkons;
    for (bool udda : {true, false}) {
        extrnoll();
        varannat(forst, sist, udda);
        varannat(forst + 1, sist, !udda);
        kör(0);
        stodmom();
        brukpass = -1;
        superpos();
    }
    // The next run's ultimate cases superpose as ultimate cases again.
    brukpass = 0;
}

// The column pass of a concrete section: the long-term line loads without
// slope, the column's normal forces and its second-order moments.
void Form1::pelarpass() {
    lastfallet.ntrap = 0;
    lastfallet.antpl2 = 0;
    lastfallet.normkr1 = lastfallet.normkr2 = 0;
    for (int r = 0; r <= lastfallet.npmom; ++r) lastfallet.pmoml(r, 0) = 0;
    lastfallet.npmom = 0;
    for (int r = 1; r <= antgrid1rader; ++r) passlinje(r, grid1tab(r, 2) + grid1tab(r, 3) * grid1tab(r, 5), 1);
    lastfallet.normkr1 = pelvarde;
    lastfallet.normkr2 = pelvarde2;
    double fall = -1;
    if (btgbjalke2 != 0) {
        nklång(fall);
    } else if (btgval != 0) {
        fall = 0;
        nklång(fall);
        if (nkaktiv != 0) nkmax();
    }
    double e1 = pelarexc(ritvarde), e2 = pelarexc(ritvarde3);
    lastfallet.ntrapp = 0;
    solvny = -1;
    kör(0);
    superpos();
    double c = 1;
    if (nkaktiv != 0) {
        double lk1 = 0, lk2 = 0;
        if (lastfallet.normkr1 + lastfallet.normkr2 > 0 || lastfallet.normkr1 > 0) knäckl(lk1, lk2, -1);
        c = pelarkontroll(lk1, lk2, false);
    }
    if (nkaktiv != 0 && btgbjalke2 != 0) mmmm(e1, e2, c);
    lastfallet.ntrap = 0;
    lastfallet.antpl2 = 0;
    for (int i = 0; i <= antdel; ++i) mbruk(i) = moment(i);
}
