// The calculation command "Be&räkning F5" and the automatic calculation.
// One fixed road: the settings file, the run start, the run state, the
// checks and the second-order iteration, the resets of the result stores,
// then either the combination pass of the direct loads (or the travelling-
// load pass) or the load cases of the load groups, and the run end. Every
// refusal on the way ends the command.
#include "shell/form1.h"

#include <cmath>

using namespace rt;

void Form1::run_Click() {
    nollstalld = 0;
    bool klar = false;
    const int pagick = korpagar;
    korpagar = -1;
    korstartrader = projektrader();
    const Aterstall pagar([this, pagick] {
        korpagar = pagick;
        korstartrader.clear();
    });
    // A state of the model that an analysis cannot handle ends the command
    // after its message, and so does a failure inside a pass, whose results
    // would be incomplete; the program goes on.
    try {
        klar = korning();
    } catch (const CommandEnd&) {
        resgiltig = 0;
    } catch (const Fault&) {
        resgiltig = 0;
        MsgBox("error in run");
    }
    kombflagga = 0;
    // The run is over: its result screen, if it drew one, has been drawn,
    // and the input picture of the grids draws its line-load plot again.
    ritflagga = 0;
    // A run that ends on the way shows the beam as it stands, never the
    // results of an earlier run as its own. (A refusal that reset the model
    // has cleared the window.)
    if (!klar && nollstalld == 0) step([&] { ritindata(0, 0); });
}

void Form1::egetfall(Lastfall fall, const std::function<void()>& los) {
    std::swap(lastfallet, fall);
    const Aterstall tillbaka([&] { std::swap(lastfallet, fall); });
    los();
}

void Form1::korbekraftelse() {
    koranrop = -1;
    const Aterstall aterstall([this] { koranrop = 0; });
    lasbetongpanel();
}

bool Form1::korning() {
    // The design reads the concrete panel's boxes: values typed into an open
    // panel are taken over first, as the run's last confirmation takes them,
    // so that the results and the stored values (those the panel shows when
    // it opens again) agree. A panel that stays open (a refused grade, "No"
    // to a question) ends the calculation: its values are not confirmed.
    if (btgval != 0 && Frame2.visible()) {
        korbekraftelse();
        if (Frame2.visible()) endCommand();
    }
    // A concrete beam is designed with the grades of the concrete panel as
    // they stand: one that the lookups do not know ends the calculation
    // after its message, before anything is computed or saved.
    if (btgval != 0 && !panelGraderKanda(false)) endCommand();
    step([&] { sparnamn(); });
    if (pkmod != 0) gridlasterPa();
    // The run's case, built from the loads the user typed in the mode that
    // acts; the run changes it, never the user's tables.
    lastfallet = korningsfall();
    if (!runstart()) return false;
    korstatus();
    if (!forkontroller()) return false;
    if (!korreset()) return false;
    kombnoll();
    if (pkmod == 0) {
        if (akande != 0)
            akkor();
        else
            kombkor(0);
    } else {
        dev(1).autoRedraw = true;
        kvalniva = 0;
        jamvfel = 0;
        lastfallet.ntrap = 0;
        lastfallet.ntrapp = 0;
        if (!lasttabeller()) return false;
        lastfallen();
        // A timber beam ends with its own result screen.
        if (!passerna()) return true;
    }
    if (!resultatgodkanda()) return false;
    runslut();
    kormenyer();
    return true;
}

namespace {

// Calls `varje(n, tabell)` for every result the run keeps for the result
// screen, the report and the exports, n its last element in use: the lines
// per calculation point, and per support the reactions (ultimate and
// service), support and clamped-end moments, span moments and the shears
// beside the supports; true when every call gave true.
template <class Fonster, class Varje>
bool resultaten(Fonster& f, Varje varje) {
    const auto alla = [&varje](int n, auto&... tabeller) { return (varje(n, tabeller) && ...); };
    return alla(f.antdel, f.moment, f.tvarkr, f.nedb, f.vinkand, f.mmax, f.mmin, f.vmax, f.vmin, f.nedbmax, f.nedbmin,
                f.vmaxdim, f.vmindim) &&
           alla(f.antfack, f.rmax, f.rmin, f.rbrmax, f.rbrmin, f.stodreak, f.msmin, f.momstod, f.msstod, f.inspmax,
                f.mfaltmax, f.faltmax, f.tvarh, f.tvarv, f.vhmax, f.vvmax);
}

}  // namespace

bool Form1::resultatandliga() const {
    return resultaten(*this, [](int n, const auto& t) {
        for (int i = 0; i <= n && i <= t.hi; ++i)
            if (!std::isfinite(t(i))) return false;
        return true;
    });
}

// A result beyond the range of numbers is never shown, exported or saved: the
// run is refused with a message, and no value that is no number stays behind
// in the results.
bool Form1::resultatgodkanda() {
    if (resultatandliga()) return true;
    MsgBox(engelska != 0 ? "The calculation gave values beyond the range of numbers: no results."
                         : "Beräkningen gav värden utanför talområdet: inga resultat.",
           mbOKOnly);
    resgiltig = 0;
    resultaten(*this, [](int n, auto& t) {
        for (int i = 0; i <= n && i <= t.hi; ++i)
            if (!std::isfinite(t(i))) t(i) = 0;
        return true;
    });
    return false;
}

void Form1::runn_Click() { run_Click(); }

void Form1::auto_Click() {
    autokor = autokor == 0 ? -1 : 0;
    auto_.setChecked(autokor != 0);
}

void Form1::korstatus() {
    ea = std::max(2.0 / 3.0 * hskala, 0.02);
    egenfaktor = typadEgenfaktor();
    if (spannval != 0) {
        btgflagga = 0;
        step([&] { lasbetongpanel(); });
    }
    if (antstyv == 0)
        step([&] {
            for (int i = 0; i <= antdel; ++i) eipkt(i) = Div(1000, steg);
        });
    if (!sprickor.checked()) {
        if (pkmod != 0)
            for (int i = 0; i <= antdel; ++i) {
                mbruk(i) = 0;
                vbruk(i) = 0;
            }
        step([&] { forbered(0); });
        // A cantilever the user made counts as braced; the hidden end span
        // behind a spring or a settlement at an end support braces nothing,
        // and the beam is checked for lateral-torsional buckling.
        const bool konsol = (vkonsl != 0 && vkons == 0) || (hkonsl != 0 && hkons == 0);
        if (profkod < 100 && konsol && rorflagga == 0 && vkrflagga == 0) vippstagning();
    }
}

bool Form1::korreset() {
    grid1fylld = 0;
    grid2fylld = 0;
    if (pkmod != 0) {
        gridraderKorning(grid1fylld, grid2fylld);
        lastfallet.ntrap = 0;
        lastfallet.ntrapp = 0;
    }
    diaghojd = 186 + 14 * (btgval - spankort11 + nedbrad + btgrad);
    Grid3.setVisible(false);
    Grid4.setVisible(false);
    ritpos = 0;
    sys.window.scale(0, 30, 640, 510);
    nedbrad = 0;
    for (int i = vinsp; i <= antfack - hinsp; ++i)
        if (stodpost(3, i) != 0) nedbrad = -1;
    dev(1).autoRedraw = false;
    datarader(0) = "";
    neglast = 0;
    startklar = -1;
    for (int i = 0; i <= antfack; ++i) {
        inspmom(i) = 0;
        inspmax(i) = 0;
    }
    if (!armer.checked())
        for (int i = 0; i <= antfack; ++i) armuk(i) = armok(i) = "";
    if (autodim == 0) {
        histspar = -1;
        step([&] { spar_Click(); });
        histspar = 0;
    }
    if (lutcos > 0 && lutcos < 1 && pkmod == 0) return vagrakorning(medd(150));
    for (int i = 0; i <= antdel; ++i) mmax(i) = mmin(i) = vmax(i) = vmin(i) = 0;
    for (int i = 0; i <= antfack; ++i) rbrmax(i) = rbrmin(i) = tvarh(i) = tvarv(i) = rmax(i) = 0;
    if (pkmod != 0) {
        if (!sprickor.checked()) antrestext = 0;
        if (!sprickor.checked() && stalval == 0)
            for (int r = 0; r <= antstyv - 1; ++r) step([&] { tvarsnitt(r); });
        for (int i = 0; i <= antdel; ++i) viktpkt(i) *= lutcos;
        for (int i = 0; i <= antfack; ++i) {
            msmin(i) = 0;
            mfaltmax(i) = -10000;
            rmax(i) = 100000;
        }
        Grid2.setVisible(false);
    }
    return true;
}

void Form1::kormenyer() {
    if (ejflytl != 0) granslastBock(true);
    if (travald != 0 || stalval != 0) {
        plmlång.setCaption(medd(340));
        plmbruk.setVisible(false);
    } else if (btgmaterial != 0) {
        plmlång.setCaption(medd(341));
    }
    givenarm = 0;
}
