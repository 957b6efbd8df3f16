// Which loads act: the direct loads the user typed (with their travelling
// groups travelling or standing), or the rows of the load grids. The mode is
// decided here alone: every command that changes it (a key or a click in a
// grid, the grid menus, the travelling-load panel and its cancel,
// "&Styvheter nollställes", "&Alla laster", the project reader, undo,
// "&Ny", the influence lines) goes through one of the transitions below, and
// the picture, the run and the file writer read `pkmod` and `akande`. The
// grids carry the loads with no travelling load; travelling loads travel
// only among the direct loads.
#include "shell/form1.h"

#include <memory>

using namespace rt;

namespace {

// The menu items of the direct loads: offered while the loads are the
// direct loads, not while the grids carry them. The point-moment item stays:
// its words serve the grids' loads too.
void direktlastmenyer(Form1& f, bool erbjuds) {
    for (ui::MenuItem* m : {&f.trap, &f.plast, &f.plastflytt, &f.normalkr}) m->setVisible(erbjuds);
}

bool harDirektlaster(const Form1& f) {
    return f.ntrap > 0 || f.nplast > 0 || f.npmom > 0 || f.normkr1 != 0 || f.normkr2 != 0;
}

}  // namespace

// The loads go onto the grids. The user's direct loads stay in their
// tables, hidden and not calculated, for the project file and undo to keep
// and for the return from the grids to show; the picture shows the grids'
// case once one is built (a run, a click on a row label). With `rita`, a
// picture that showed direct loads is drawn again without them.
void Form1::gridlasterPa(bool rita) {
    const bool dolda = pkmod == 0 && harDirektlaster(*this);
    if (pkmod == 0) lastfallet = {};
    pkmod = -1;
    // The grids carry no travelling load: the travelling groups stay in
    // their tables, and the travelling-load panel makes them travel again
    // once the loads leave the grids.
    akande = 0;
    direktlastmenyer(*this, false);
    if (rita && dolda) {
        // "Behåller sprickor" keeps the section values of the last assembly.
        if (!sprickor.checked()) forbered(0);
        ritindata(0, 0);
    }
}

// The loads no longer come from the grids: the case the program built last
// from them goes (the last case of a run, or the group a click on a row
// label drew), and the user's direct loads are shown and calculated again,
// their menus offered again.
void Form1::gridlasterAv() {
    if (pkmod != 0) {
        direktlastmenyer(*this, true);
        lastfallet = {};
        nkaktiv = normkr1 != 0 || normkr2 != 0 ? -1 : 0;
    }
    pkmod = 0;
}

// While the grids carry the loads a direct load typed would be neither
// shown nor calculated: the commands of the direct loads store none and say
// why, and how the loads leave the grids.
bool Form1::direktlastVagras() {
    if (pkmod == 0) return false;
    vagra("Lasterna tas nu från lastgriddarna (PK-laster), så en direkt last skulle varken visas eller räknas: "
          "ingen last lagrades. Skriv lasten i en lastgrid, eller gå tillbaka till de direkta lasterna med "
          "Åkande laster (F8) och Avbryt.",
          "The loads now come from the load grids (PC-loads), so a direct load would be neither shown nor "
          "calculated: no load was stored. Type the load into a load grid, or go back to the direct loads with "
          "Moving loads (F8) and Cancel.");
    return true;
}

// The keys of the direct loads' commands reach them while the grids carry
// the loads and their items are not offered, so that a key says why no
// load is stored instead of typing a control character.
void Form1::direktlasttangenter() {
    for (ui::MenuItem* m : {&trap, &plast, &pmom}) m->setRunsHidden([this] { return pkmod != 0; });
}

// A new beam: the direct loads act, none travelling.
void Form1::lastlageNy() {
    pkmod = 0;
    akande = 0;
}

// A project being read holds the load grids: they carry the loads from here
// on; the end of the reading settles the menus and the picture
// (gridlasterPa), once every section is read.
void Form1::gridlasterLasta() { pkmod = -1; }

// A project being read keeps grid rows while its direct loads act: the
// grids are hidden, as the return to the direct loads hides them.
void Form1::gridlasterLastaAv() {
    pkmod = 0;
    for (ui::Grid* g : {&Grid1, &Grid2}) g->setVisible(false);
}

// A project being read holds travelling loads: they travel, unless the file
// holds the load grids too, which the end of the reading decides.
void Form1::akandeLasta() { akande = -1; }

// The travelling groups travel: the loads leave the grids first.
void Form1::akandePa() {
    gridlasterAv();
    akande = -1;
}

// The travelling groups stand at their typed positions, among the direct loads.
void Form1::akandeAv() { akande = 0; }

// Travelling group 1 holds a load; the groups travel with one: nothing
// travels without.
bool Form1::grupp1HarLast() const { return ntrapg1 != -1 || nplastg1 != -1 || pm1grp != -1; }
bool Form1::akandeMedLast() const { return akande != 0 && grupp1HarLast(); }
