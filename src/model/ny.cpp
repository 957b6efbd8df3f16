// The reset "&Ny": a new beam on the present span layout. Each folder clears
// its own part of the window; this file holds the order and the beam's part.
#include "shell/form1.h"

#include <vector>

using namespace rt;

namespace {

// A hidden end span that the spring, settlement and influence-line commands
// added behind an end support is none of the user's: the new beam has the
// spans he typed, its first support at x = 0. (A cantilever's tip, which
// the user gave, stays as the end support.)
void utanDoldaSpann(Form1& f) {
    if (f.vkons != -1 && f.hkons != -1) return;
    const int forst = f.vkons == -1 ? 1 : 0, sist = f.antfack + f.hkons;
    const double v = f.stodx(forst);
    std::vector<double> xs;
    for (int k = forst + 1; k <= sist; ++k) xs.push_back(f.stodx(k) - v);
    f.nyastod(xs);
    if (f.antdel > 0) f.steg = f.totlangd / f.antdel;
}

}  // namespace

void Form1::ny_Click() {
    // The undo copy comes first, so that undo gives back everything below.
    if (angerlas != -1) step([&] { undokopia(); });
    nollstall();
}

void Form1::nollstall() {
    // The file panel and the caption go before the calculator mode is left:
    // a calculator page still open goes to the printer then, with the save
    // panel and a title block that names no project. The loads come after
    // it, since leaving the calculator mode gives the normal force back.
    nyProjekt();
    nyStål();
    nyFönster();
    nyModell();
    nyLaster();
    nySektioner();
    nyAnalys();
    nyKörning();
    nyRitning();
    nyResultat();
    nyBetongIndata();
    nyBetongDim();
    nyTrä();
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

// The spans and the support coordinates stay; everything else that
// describes the beam goes: support records and texts, widths, beam ends,
// hinges (their rows stay, the counts empty the list), frame legs, slope
// and the slab elements. The menus of the beam get their starting look.
void Form1::nyModell() {
    step([&] { utanDoldaSpann(*this); });
    step([&] {
        ledtal = 0;
        ramben = 0;
        hramben = 0;
        luttext = "";
        lutcos = 0;
        // Every span's slab element, not the first ten only.
        plattfack.clear();
        cellfack.clear();
        koordlage = 0;
    });
    step([&] {
        tot.setCaption(sprakval("Koordinater", "Coordinates"));
        tot.setChecked(false);
        Label1.setCaption(medd(233));
        insph.setCaption(medd(245));
        inspv.setCaption(medd(241));
    });
    step([&] {
        for (int k = 0; k <= antstodtext; ++k) stodtext(k) = "";
    });
    step([&] {
        antstodtext = 0;
        ledrakn = 0;
        antled = 0;
    });
    step([&] {
        stodpost.clear();
        stodbredd.clear();
        stodbred1.clear();
    });
    // Beam ends.
    step([&] {
        vinsp = 0;
        hinsp = 0;
        vkonsl = 0;
        hkonsl = 0;
        vkons = 0;
        hkons = 0;
        konsv.setChecked(false);
        konsh.setChecked(false);
    });
    step([&] {
        Label1.setVisible(true);
        for (ui::MenuItem* m : {&konsh, &insph, &konsv, &inspv, &uppstyv}) m->setVisible(true);
    });
}

