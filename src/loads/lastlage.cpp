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

// The records put in their tables, from row 0, with their counts.
void direktposterIn(Form1& f, const Direktposter& d) {
    const int nt = static_cast<int>(d.linjelaster.size());
    const int np = static_cast<int>(d.punktlaster.size());
    const int nm = static_cast<int>(d.punktmoment.size());
    for (int r = 0; r < nt; ++r) f.trapl(r) = d.linjelaster[static_cast<size_t>(r)];
    for (int r = 0; r < np; ++r)
        for (int c = 0; c <= 2; ++c) f.plastl(r, c) = d.punktlaster[static_cast<size_t>(r)][static_cast<size_t>(c)];
    for (int r = 0; r < nm; ++r)
        for (int c = 0; c <= 2; ++c) f.pmoml(r, c) = d.punktmoment[static_cast<size_t>(r)][static_cast<size_t>(c)];
    f.ntrap = nt;
    f.nplast = np;
    f.npmom = nm;
    f.normkr1 = d.normkr1;
    f.normkr2 = d.normkr2;
}

// The grids' working copy in the tables of the direct loads: every ordinary
// row (the point-load markers of the grids stand beyond the count of the
// point loads) and the counts.
struct Arbetskopia {
    std::vector<trapets> trapl;
    std::vector<std::array<double, 3>> plastl, pmoml;
    int ntrap, nplast, npmom;
    double normkr1, normkr2;
};

Arbetskopia arbetskopia(const Form1& f) {
    Arbetskopia a{{}, {}, {}, f.ntrap, f.nplast, f.npmom, f.normkr1, f.normkr2};
    for (int r = 0; r <= f.trapl.hi; ++r) a.trapl.push_back(f.trapl(r));
    for (int r = 0; r <= f.plastl.hi1; ++r) a.plastl.push_back({f.plastl(r, 0), f.plastl(r, 1), f.plastl(r, 2)});
    for (int r = 0; r <= f.pmoml.hi1; ++r) a.pmoml.push_back({f.pmoml(r, 0), f.pmoml(r, 1), f.pmoml(r, 2)});
    return a;
}

void arbetskopiaIn(Form1& f, const Arbetskopia& a) {
    for (int r = 0; r <= f.trapl.hi; ++r) f.trapl(r) = a.trapl[static_cast<size_t>(r)];
    for (int r = 0; r <= f.plastl.hi1; ++r)
        for (int c = 0; c <= 2; ++c) f.plastl(r, c) = a.plastl[static_cast<size_t>(r)][static_cast<size_t>(c)];
    for (int r = 0; r <= f.pmoml.hi1; ++r)
        for (int c = 0; c <= 2; ++c) f.pmoml(r, c) = a.pmoml[static_cast<size_t>(r)][static_cast<size_t>(c)];
    f.ntrap = a.ntrap;
    f.nplast = a.nplast;
    f.npmom = a.npmom;
    f.normkr1 = a.normkr1;
    f.normkr2 = a.normkr2;
}

}  // namespace

Direktposter direktposter(const LoadsState& l) {
    Direktposter d;
    for (int r = 0; r < l.ntrap; ++r) d.linjelaster.push_back(l.trapl(r));
    for (int r = 0; r < l.nplast; ++r) d.punktlaster.push_back({l.plastl(r, 0), l.plastl(r, 1), l.plastl(r, 2)});
    for (int r = 0; r < l.npmom; ++r) d.punktmoment.push_back({l.pmoml(r, 0), l.pmoml(r, 1), l.pmoml(r, 2)});
    d.normkr1 = l.normkr1;
    d.normkr2 = l.normkr2;
    return d;
}

// The loads go onto the grids. The direct loads' tables become the grids'
// working copy, which the calculation and a click on a row label fill with
// a load case; the user's direct loads are set aside first, kept as they
// were typed, for the project file and undo to keep and for the return from
// the grids to give back. Their counts in the tables go to 0.
void Form1::gridlasterPa(bool rita) {
    bool dolda = false;
    if (direktundan == 0) {
        direktdolda = direktposter(*this);
        const Direktposter& d = direktdolda;
        dolda = !d.linjelaster.empty() || !d.punktlaster.empty() || !d.punktmoment.empty() || d.normkr1 != 0 ||
                d.normkr2 != 0;
        ntrap = 0;
        nplast = 0;
        npmom = 0;
        normkr1 = 0;
        normkr2 = 0;
        direktundan = -1;
    }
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

// The loads no longer come from the grids. The records of the direct loads
// hold no load of the beam while they do, but the load case the program
// built last (the last case of a run, or the group a click on a row label
// drew), its point moments, normal forces and wind loads included: they go,
// so that no case of the grids becomes a direct load, and the user's direct
// loads set aside come back, to be drawn and calculated again. The direct
// loads' menus, hidden while the grids held the loads, are offered again.
void Form1::gridlasterAv() {
    if (pkmod != 0) {
        direktlastmenyer(*this, true);
        if (direktundan == 0) {
            direktposterTomma(*this);
            npmom = 0;
            normkr1 = 0;
            normkr2 = 0;
            nkaktiv = 0;
        }
        ntrapls = 0;
    }
    if (direktundan != 0) {
        ntrapp = 0;
        antpl2 = 0;
        antbenl = 0;
        ntrapls = 0;
        // Under direktFramme the user's loads are in their tables already.
        if (direktundan == -1) direktposterIn(*this, direktdolda);
        nkaktiv = normkr1 != 0 || normkr2 != 0 ? -1 : 0;
        direktdolda = {};
        direktundan = 0;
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

Lastvakt Form1::direktFramme() {
    if (direktundan != -1) return Lastvakt([] {});
    auto arbete = std::make_shared<const Arbetskopia>(arbetskopia(*this));
    direktposterIn(*this, direktdolda);
    direktdolda = {};
    direktundan = 1;
    return Lastvakt([this, arbete] {
        // The loads that left the grids meanwhile stay where they are.
        if (direktundan != 1) return;
        direktdolda = direktposter(*this);
        arbetskopiaIn(*this, *arbete);
        direktundan = -1;
    });
}

// A new beam: the direct loads act, none set aside, none travelling.
void Form1::lastlageNy() {
    pkmod = 0;
    akande = 0;
    direktundan = 0;
    direktdolda = {};
}

// A project being read holds the load grids: they carry the loads from here
// on, and the end of the reading sets aside the direct loads the file holds
// beside them (gridlasterPa), once every section is read.
void Form1::gridlasterLasta() { pkmod = -1; }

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
