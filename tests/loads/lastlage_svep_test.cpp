// The sweep of load-mode sequences: two to six of the steps an engineer
// takes where the direct loads and the load grids meet (a direct line load,
// point load, point moment or normal force; a row of the line-load,
// point-load or moment grid; the travelling-load panel (F8) cancelled or
// given a travelling group; "Styvheter nollställes"; a click on a row label;
// the three "Avlasta" items; undo; "Spara som" and the project opened by its
// name; "&Ny"), then F5 on an HEA 240 of one or two spans of 6 m. After
// every step each load and grid row the sequence typed and no later step
// removed is in the model (the direct loads also while the grids hide
// them); after F5 the value rows are those of a fresh window given the loads
// the model holds in the mode the window showed (the direct loads with their
// travelling group, or the grid rows alone), no moment row is empty beside
// reactions, a single span under downward loads alone has no negative
// reaction, and the loads are in the newest undo copies and in the project
// saved at the end.
//
// The sequences are drawn from seeds; a failing seed prints its sequence.
// VELTRUM_LASTLAGE_SEEDS="17 42" replays seeds, VELTRUM_LASTLAGE_COUNT=20000
// (with VELTRUM_LASTLAGE_FROM=20001, the first seed) widens the sweep, and
// VELTRUM_LASTLAGE_STEPS="all" (or names of steps, as the log writes them)
// draws from every kind of step where the suite draws from its own list;
// VELTRUM_LASTLAGE_LOG=file appends each failing seed, its sequence and what
// it found, one a line, for sorting a wide run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/akande.h"
#include "support/gridrad.h"
#include "support/projekt.h"
#include "support/testhost.h"

namespace {
// Named apart from the other tests of the folder, built with them in one unit.
namespace svep {

const std::string kMapp = "c:\\dudidor\\veltrum\\";

// The cells of a grid row the sequence typed: (column, text).
using Celler = std::vector<std::pair<int, std::string>>;

// What the user typed and has not removed: the direct loads as their
// records hold them (line loads q1 q2 x1 x2, point loads and point moments
// as value and position), the normal forces, the point loads of travelling
// group 1 (P, x), and the grid rows by (grid 1, 2 or 5, row).
struct Lage {
    std::vector<std::array<double, 4>> linjer;
    std::vector<std::array<double, 2>> punkter, moment, grupp;
    double n1 = 0, n2 = 0;
    std::map<std::pair<int, int>, Celler> rader;
};

struct Session {
    std::mt19937 slump;
    std::vector<std::string> logg;
    int antfack = 1;
    Lage lage;
    // What each undo copy of the window holds, the newest last.
    std::vector<Lage> angra;
    std::vector<std::string> fel;

    std::string drag(const std::string& vad, const std::vector<std::string>& val) {
        const std::string v = val[std::uniform_int_distribution<size_t>(0, val.size() - 1)(slump)];
        logg.back() += " " + vad + "=" + v;
        return v;
    }
    bool singla(const std::string& vad) { return drag(vad, {"nej", "ja"}) == "ja"; }
    double langd() const { return 6.0 * antfack; }
};

// A user who has calculated and opened the grids a few times: no notes.
void van(TestHost& h) {
    runHintsSeen(*h.form);
    h.form->jalplinje = h.form->jalppunkt = 3;
    h.form->anliggvarn = -1;
}

std::string tal(double v) { return rt::Trim(rt::Str(v)); }

bool lika(double a, double b) { return std::abs(a - b) <= 1e-9 * (1 + std::abs(b)); }

// A cell holds the text typed: the same number, or the same word.
bool sammaCell(const std::string& cell, const std::string& typat) {
    const std::string c = rt::Trim(cell);
    if (rt::ettTal(typat)) return rt::ettTal(c) && lika(rt::Val(c), rt::Val(typat));
    return rt::LCase(c) == rt::LCase(typat);
}

ui::Grid& gridNr(Form1& f, int g) { return g == 1 ? f.Grid1 : g == 2 ? f.Grid2 : f.Grid5; }
ui::MenuItem& gridmeny(Form1& f, int g) { return g == 1 ? f.gridlast : g == 2 ? f.gridlastpu : f.gridlastm; }
int gridrader(const Form1& f, int g) { return g == 1 ? f.nrader1 : g == 2 ? f.nrader2 : f.nrader5; }
// The last column of a row's values (the comment follows).
int sistaKolumn(int g) { return g == 5 ? 8 : 10; }

// The point loads of travelling group 1 in their table (P, x).
std::vector<std::array<double, 2>> gruppens(const Form1& f) {
    std::vector<std::array<double, 2>> g;
    for (int r = -1; r > f.nplastg1; --r) g.push_back({f.plastl(r, 1), f.plastl(r, 2)});
    return g;
}

// What of the typed loads the model lacks: each record is looked for once.
template <size_t N>
void sok(std::vector<std::string>& saknas, const char* vad, const std::vector<std::array<double, N>>& typat,
         std::vector<std::array<double, N>> finns) {
    for (const auto& t : typat) {
        const auto it = std::find_if(finns.begin(), finns.end(), [&](const std::array<double, N>& v) {
            for (size_t i = 0; i < N; ++i)
                if (!lika(v[i], t[i])) return false;
            return true;
        });
        if (it != finns.end()) {
            finns.erase(it);
            continue;
        }
        std::string text = std::string(vad);
        for (double v : t) text += " " + tal(v);
        saknas.push_back(text);
    }
}

// The user's ordinary direct loads, as their tables hold them in every mode:
// the records under the counts and the normal forces.
struct Anvandarlaster {
    std::vector<trapets> linjelaster;
    std::vector<std::array<double, 3>> punktlaster, punktmoment;
    double normkr1 = 0, normkr2 = 0;
};

Anvandarlaster anvandarlaster(const Form1& f) {
    Anvandarlaster d;
    for (int r = 0; r < f.ntrap; ++r) d.linjelaster.push_back(f.trapl(r));
    for (int r = 0; r < f.nplast; ++r) d.punktlaster.push_back({f.plastl(r, 0), f.plastl(r, 1), f.plastl(r, 2)});
    for (int r = 0; r < f.npmom; ++r) d.punktmoment.push_back({f.pmoml(r, 0), f.pmoml(r, 1), f.pmoml(r, 2)});
    d.normkr1 = f.normkr1;
    d.normkr2 = f.normkr2;
    return d;
}

std::vector<std::string> saknade(Form1& f, const Lage& e) {
    std::vector<std::string> saknas;
    const Anvandarlaster d = anvandarlaster(f);
    std::vector<std::array<double, 4>> linjer;
    for (const trapets& t : d.linjelaster) linjer.push_back({t.q1, t.q2, t.x1, t.x2});
    std::vector<std::array<double, 2>> punkter, moment;
    for (const auto& p : d.punktlaster) punkter.push_back({p[1], p[2]});
    for (const auto& m : d.punktmoment) moment.push_back({m[0], m[1]});
    sok(saknas, "line load", e.linjer, linjer);
    sok(saknas, "point load", e.punkter, punkter);
    sok(saknas, "point moment", e.moment, moment);
    sok(saknas, "travelling point load", e.grupp, gruppens(f));
    if (!lika(d.normkr1, e.n1) || !lika(d.normkr2, e.n2))
        saknas.push_back("normal forces " + tal(e.n1) + " " + tal(e.n2) + " read " + tal(d.normkr1) + " " +
                         tal(d.normkr2));
    for (const auto& [var, celler] : e.rader) {
        const ui::Grid& g = gridNr(f, var.first);
        for (const auto& [c, text] : celler)
            if (var.second >= g.rows() || !sammaCell(g.cell(var.second, c), text))
                saknas.push_back("Grid" + std::to_string(var.first) + " row " + std::to_string(var.second) +
                                 " column " + std::to_string(c) + " [" + text + "] reads [" +
                                 (var.second < g.rows() ? g.cell(var.second, c) : std::string("no row")) +
                                 "]");
    }
    return saknas;
}

std::string text(const std::vector<std::string>& v) {
    std::string t;
    for (const std::string& s : v) t += (t.empty() ? "" : "; ") + s;
    return t;
}

// ---- The steps. Each is one or more actions of the user; an action that
// writes undo copies leaves what the model held before it as their content.

void handling(TestHost& h, Session& s, const std::function<void()>& gor) {
    const Lage fore = s.lage;
    const int kopior = h.form->egnaAngerkopior;
    gor();
    for (int k = kopior; k < h.form->egnaAngerkopior; ++k) s.angra.push_back(fore);
    while (static_cast<int>(s.angra.size()) > h.form->egnaAngerkopior) s.angra.erase(s.angra.begin());
}

// A direct load by its key; while the grids carry the loads it is refused
// with the message that says how to return, and nothing is stored.
void direkt(TestHost& h, Session& s, const std::string& tangent, const std::string& svar,
            const std::function<void(Lage&)>& lagra) {
    Form1& f = *h.form;
    const bool griddar = f.pkmod != 0;
    handling(h, s, [&] {
        h.forget();
        h.answer({svar});
        try {
            h.pressShortcut(tangent);
        } catch (const std::logic_error& e) {
            h.dialogs.inputs.clear();
            s.fel.push_back("step " + s.logg.back() + " on the " + (griddar ? "grids" : "direct loads") +
                            ": " + e.what());
            return;
        }
        h.dialogs.inputs.clear();
        const bool vagrad = holdsText(h.messageTexts(), "lastgriddarna");
        if (griddar != vagrad)
            s.fel.push_back(std::string(griddar ? "a direct load was not refused on the grids"
                                                : "a direct load was refused on the direct loads") +
                            ": " + text(h.messageTexts()));
        if (!vagrad) lagra(s.lage);
    });
}

// A load typed where the block has one of the same place adds to it.
template <size_t N>
void lagg(std::vector<std::array<double, N>>& poster, std::array<double, N> ny, size_t varden) {
    for (auto& p : poster)
        if (std::equal(p.begin() + static_cast<long>(varden), p.end(),
                       ny.begin() + static_cast<long>(varden))) {
            for (size_t i = 0; i < varden; ++i) p[i] += ny[i];
            return;
        }
    poster.push_back(ny);
}

void linjelast(TestHost& h, Session& s) {
    const std::string q = s.drag("q", {"10", "4"});
    const bool hela = s.singla("whole");
    const double x1 = hela ? 0 : 1, x2 = hela ? s.langd() : 4;
    direkt(h, s, "Ctrl+T", hela ? q : q + " 1 4", [&](Lage& l) {
        lagg(l.linjer, {rt::Val(q), rt::Val(q), x1, x2}, 2);
    });
}

void punktlast(TestHost& h, Session& s) {
    const std::string p = s.drag("P", {"20", "8"}), x = s.drag("x", {"2", "3", "0"});
    direkt(h, s, "Ctrl+P", p + " " + x, [&](Lage& l) { lagg(l.punkter, {rt::Val(p), rt::Val(x)}, 1); });
}

void punktmoment(TestHost& h, Session& s) {
    const std::string m = s.drag("M", {"5", "-8"}), x = s.drag("x", {"2", "4"});
    direkt(h, s, "Ctrl+M", m + " " + x, [&](Lage& l) { lagg(l.moment, {rt::Val(m), rt::Val(x)}, 1); });
}

// The normal force's item, not offered while the grids carry the loads. On
// two spans the answer's first force acts from support 1.
void normalkraft(TestHost& h, Session& s) {
    const std::string n = s.drag("N", {"100", "50"});
    // (Its item is not offered while the grids carry the loads.)
    if (h.form->pkmod != 0) {
        s.logg.back() += " (not offered)";
        return;
    }
    handling(h, s, [&] {
        h.answer({n});
        h.choose(h.form->normalkr);
        h.dialogs.inputs.clear();
        (s.antfack == 1 ? s.lage.n1 : s.lage.n2) += rt::Val(n);
    });
}

// A row of a grid opened from its menu, in its next row (the third typed
// over): the group first, then the values and the positions, with the load
// width, area or "area * l" where drawn.
void gridrad(TestHost& h, Session& s, int g) {
    Form1& f = *h.form;
    int rad = 1;
    while (rad < 3 && s.lage.rader.count({g, rad})) ++rad;
    const std::string grupp = s.drag("group", {"p", "1", "2", "3", "4", "5"});
    const std::string bunden = s.drag("bound", {"", "2", "5"}), fri = s.drag("free", {"", "3"});
    const bool bredd = s.singla("width");
    // The group cell holds what the entry gives (the entries 2 to 5 of the
    // line-load and point-load grids are categories of load group 1, which
    // fill in its values and, for a balcony, an edge row).
    Celler celler = {{1, grupp}};
    if (!bunden.empty()) celler.push_back({2, bunden});
    if (!fri.empty()) celler.push_back({3, fri});
    if (g == 1) {
        celler.insert(celler.end(), {{7, "0"}, {8, tal(s.langd())}});
        if (bredd) celler.insert(celler.end(), {{9, "1"}, {10, "1"}});
    } else {
        celler.push_back({7, s.drag("x", {"2", "3"})});
        if (bredd) celler.push_back({8, g == 2 ? "1" : "2"});
    }
    s.logg.back() += " row=" + std::to_string(rad);
    handling(h, s, [&] {
        h.choose(gridmeny(f, g));
        h.typeCell(gridNr(f, g), rad, 1, grupp);
        celler[0].second = gridNr(f, g).cell(rad, 1);
        for (size_t i = 1; i < celler.size(); ++i)
            h.typeCell(gridNr(f, g), rad, celler[i].first, celler[i].second);
        s.lage.rader[{g, rad}] = celler;
    });
}

// The travelling-load panel, where it stays open after its button: group
// 1 given a stretch and a step, and OK, so that the user can go on.
void panelenStangs(TestHost& h, Session& s, const std::string& steg) {
    Form1& f = *h.form;
    if (!f.Frame1.visible()) return;
    s.fel.push_back("step " + steg + ": the travelling-load panel stays open [" + f.Command6.caption() +
                    "]: " + text(h.messageTexts()));
    for (auto [t, v] :
         {std::pair{&f.Text10, std::string("0")}, {&f.Text8, tal(s.langd())}, {&f.Text9, std::string("1")}})
        h.typeText(*t, v);
    h.click(f.Command6);
}

// F8 and its button: "Avbryt" returns to the direct loads; where the panel
// offers "OK" instead (group 1 travels) the user confirms.
void f8avbryt(TestHost& h, Session& s) {
    Form1& f = *h.form;
    handling(h, s, [&] {
        h.forget();
        h.pressShortcut("F8");
        s.logg.back() += " button=" + f.Command6.caption();
        h.click(f.Command6);
        panelenStangs(h, s, s.logg.back());
    });
}

// F8 and a travelling group 1 over the beam in steps of 1 m with its point
// loads, OK.
void f8grupp(TestHost& h, Session& s) {
    const std::string p = s.drag("P", {"10", "30"}), x = s.drag("x", {"0", "0 2"});
    handling(h, s, [&] {
        h.forget();
        try {
            akgrupp(h, 1, Akpanel{.vanster = "0", .hoger = tal(s.langd()), .steg = "1"}, p + " " + x);
        } catch (const std::logic_error& e) {
            s.fel.push_back("step " + s.logg.back() + ": " + e.what());
            h.dialogs.inputs.clear();
            if (h.form->Frame1.visible()) h.click(h.form->Command6);
            panelenStangs(h, s, s.logg.back());
            return;
        }
        panelenStangs(h, s, s.logg.back());
        std::istringstream in(x);
        for (double v; in >> v;) lagg(s.lage.grupp, {rt::Val(p), v}, 1);
    });
}

void styvbort(TestHost& h, Session& s) {
    handling(h, s, [&] { h.choose(h.form->styvbort); });
}

// A click on the label of a grid row draws one load group: the model stays
// as it was. A grid is shown from its menu where none is and the grids
// carry the loads; with neither there is no row label to click.
void radetikett(TestHost& h, Session& s) {
    Form1& f = *h.form;
    int g = 0;
    for (int n : {1, 2, 5})
        if (gridNr(f, n).visible()) g = n;
    if (g == 0 && f.pkmod != 0) {
        g = 1;
        handling(h, s, [&] { h.choose(f.gridlast); });
    }
    if (g == 0) {
        s.logg.back() += " (no grid)";
        return;
    }
    const int rad = s.drag("row", {"1", "2"}) == "1" ? 1 : 2;
    const std::vector<std::string> fore = f.projektrader();
    handling(h, s, [&] { h.typeCell(gridNr(f, g), rad, 0, ""); });
    const std::vector<std::string> efter = f.projektrader();
    if (efter != fore) {
        size_t i = 0;
        while (i < fore.size() && i < efter.size() && fore[i] == efter[i]) ++i;
        s.fel.push_back("a click on the label of Grid" + std::to_string(g) + " row " + std::to_string(rad) +
                        " changed the model from its line " + std::to_string(i + 1) + " (after [" +
                        (i >= 2 ? fore[i - 2] + "] [" + fore[i - 1] : std::string()) + "]): [" +
                        (i < fore.size() ? fore[i] : "") + "] became [" + (i < efter.size() ? efter[i] : "") +
                        "]");
    }
}

void avall(TestHost& h, Session& s) {
    handling(h, s, [&] {
        h.choose(h.form->avall);
        s.lage = Lage{};
    });
}

void avtrap(TestHost& h, Session& s) {
    handling(h, s, [&] {
        h.choose(h.form->avtrap);
        s.lage.linjer.clear();
    });
}

void avp(TestHost& h, Session& s) {
    handling(h, s, [&] {
        h.choose(h.form->avp);
        s.lage.punkter.clear();
        s.lage.grupp.clear();
    });
}

// Undo gives what the newest undo copy holds.
void angra(TestHost& h, Session& s) {
    Form1& f = *h.form;
    const int kopior = f.egnaAngerkopior;
    if (kopior == 0) {
        s.logg.back() += " (no copy)";
        return;
    }
    const Lage kopia = s.angra.back();
    h.pressShortcut("Ctrl+Z");
    s.lage = kopia;
    s.angra.pop_back();
    while (static_cast<int>(s.angra.size()) > f.egnaAngerkopior) s.angra.erase(s.angra.begin());
}

void sparaOppna(TestHost& h, Session& s) {
    const std::string namn = "steg" + std::to_string(s.logg.size());
    handling(h, s, [&] {
        sparasom(h, namn, kMapp);
        h.typeLine(namn);
    });
}

// The beam: the spans typed, then an HEA 240 (60.3 kg/m).
void balk(TestHost& h, Session& s) {
    handling(h, s, [&] { h.typeLine(s.antfack == 1 ? "6" : "6 6"); });
    handling(h, s, [&] {
        h.answer({"240"});
        h.pressShortcut("Ctrl+E");
    });
}

// "&Ny", and the beam typed again.
void ny(TestHost& h, Session& s) {
    handling(h, s, [&] {
        h.choose(h.form->ny);
        s.lage = Lage{};
    });
    balk(h, s);
}

using Steg = std::function<void(TestHost&, Session&)>;

const std::vector<std::pair<std::string, Steg>>& allaSteg() {
    static const std::vector<std::pair<std::string, Steg>> a = {
        {"line", linjelast},
        {"point", punktlast},
        {"moment", punktmoment},
        {"normal", normalkraft},
        {"grid1", [](TestHost& h, Session& s) { gridrad(h, s, 1); }},
        {"grid2", [](TestHost& h, Session& s) { gridrad(h, s, 2); }},
        {"grid5", [](TestHost& h, Session& s) { gridrad(h, s, 5); }},
        {"F8cancel", f8avbryt},
        {"F8travel", f8grupp},
        {"stiffnessreset", styvbort},
        {"rowlabel", radetikett},
        {"unloadall", avall},
        {"unloadlines", avtrap},
        {"unloadpoints", avp},
        {"undo", angra},
        {"saveopen", sparaOppna},
        {"new", ny},
    };
    return a;
}

// The kinds of step the suite draws from.
const std::vector<std::string> kSviten = {"line",     "point",     "moment",    "normal",      "grid1",
                                          "grid2",    "grid5",     "F8cancel",  "F8travel",    "stiffnessreset",
                                          "rowlabel", "unloadall", "unloadlines", "unloadpoints", "undo",
                                          "saveopen", "new"};

std::vector<std::string> stegslag() {
    std::vector<std::string> namn = kSviten;
    if (const char* e = std::getenv("VELTRUM_LASTLAGE_STEPS")) {
        namn.clear();
        std::istringstream in(e);
        for (std::string t; in >> t;) namn.push_back(t);
        if (namn == std::vector<std::string>{"all"}) {
            namn.clear();
            for (const auto& [n, _] : allaSteg()) namn.push_back(n);
        }
    }
    return namn;
}

const Steg& steg(const std::string& namn) {
    for (const auto& [n, g] : allaSteg())
        if (n == namn) return g;
    throw std::invalid_argument("no step " + namn);
}

// ---- What the window shows.

// The numbers of the value rows under `etikett`, each row's in a list of
// its own; a row with its label alone has none. The moment rows read "Ms"
// (the supports, empty on one span) and "Mf" (the spans), or "M" where the
// subscript stands a little lower, in a row of its own.
std::vector<std::vector<double>> vardeRader(const TestHost& h, const std::string& etikett) {
    std::vector<std::vector<double>> rader;
    for (const std::string& rad : h.windowRows()) {
        std::istringstream ord(rad);
        std::string forsta;
        if (!(ord >> forsta) || forsta != etikett) continue;
        std::vector<double> v;
        for (std::string t; ord >> t;) v.push_back(rt::Val(t));
        rader.push_back(v);
    }
    return rader;
}

const char* const kEtiketter[] = {"Ms", "Mf", "M", "R", "T", "y"};

std::string rader(const TestHost& h) {
    std::string t;
    for (const char* e : kEtiketter)
        for (const std::vector<double>& rad : vardeRader(h, e)) {
            t += std::string(" ") + e + ":";
            for (double v : rad) t += " " + tal(v);
        }
    return t;
}

// ---- The fresh window: the beam of the final model (its spans, its
// section where it has one) given the loads the model holds in the mode the
// window showed, typed through the commands.

struct Fonster {
    int antfack = 1;
    bool profil = true;
    bool griddar = false, akande = false;
    Anvandarlaster direkta;
    std::vector<std::array<double, 2>> grupp;
    std::array<double, 7> aksettning{};
    std::map<int, std::vector<std::vector<std::string>>> rader;  // cells 1..10 of each row
};

Fonster avlas(Form1& f) {
    Fonster w;
    w.antfack = f.antfack;
    w.profil = f.antstyv > 0;
    w.griddar = f.pkmod != 0;
    w.akande = f.akande != 0;
    w.direkta = anvandarlaster(f);
    w.grupp = gruppens(f);
    w.aksettning = {f.akvanster1, f.akhoger1, f.aksteg1, f.akgamma1, f.akdyn1, f.aksida1, f.akmin1};
    for (int g : {1, 2, 5}) {
        const ui::Grid& grid = gridNr(f, g);
        for (int r = 1; r <= std::min(gridrader(f, g), grid.rows() - 1); ++r) {
            std::vector<std::string> celler;
            for (int c = 1; c <= sistaKolumn(g); ++c) celler.push_back(grid.cell(r, c));
            w.rader[g].push_back(celler);
        }
    }
    return w;
}

void skriv(TestHost& h, const Fonster& w) {
    Form1& f = *h.form;
    van(h);
    h.typeLine(w.antfack == 1 ? "6" : "6 6");
    if (w.profil) {
        h.answer({"240"});
        h.pressShortcut("Ctrl+E");
    }
    if (w.griddar) {
        for (const auto& [g, rader] : w.rader) {
            if (rader.empty()) continue;
            h.choose(gridmeny(f, g));
            for (size_t r = 0; r < rader.size(); ++r) {
                std::vector<std::string> celler = rader[r];
                // The hidden column takes no typing: what the row's
                // entry fills into it, it fills in here too.
                celler.resize(5);
                h.typeRow(gridNr(f, g), static_cast<int>(r) + 1, celler);
                for (int c = 7; c <= sistaKolumn(g); ++c) {
                    const std::string& t = rader[r][static_cast<size_t>(c - 1)];
                    if (t.empty()) h.pressCell(gridNr(f, g), static_cast<int>(r) + 1, c);
                    else h.typeCell(gridNr(f, g), static_cast<int>(r) + 1, c, t);
                }
            }
        }
        if (f.pkmod == 0) h.choose(f.gridlast);
        return;
    }
    const Anvandarlaster& d = w.direkta;
    for (const trapets& t : d.linjelaster) {
        h.answer({tal(t.q1) + " " + tal(t.q2) + " " + tal(t.x1) + " " + tal(t.x2)});
        h.pressShortcut("Ctrl+T");
    }
    std::vector<std::array<double, 2>> punkter;
    for (const auto& p : d.punktlaster) punkter.push_back({p[1], p[2]});
    // A group that does not travel stands at its positions.
    if (!w.akande) punkter.insert(punkter.end(), w.grupp.begin(), w.grupp.end());
    for (const auto& p : punkter) {
        h.answer({tal(p[0]) + " " + tal(p[1])});
        h.pressShortcut("Ctrl+P");
    }
    for (const auto& m : d.punktmoment) {
        h.answer({tal(m[0]) + " " + tal(m[1])});
        h.pressShortcut("Ctrl+M");
    }
    if (d.normkr1 != 0 || d.normkr2 != 0) {
        h.answer({w.antfack == 1 ? tal(d.normkr1) : tal(d.normkr2) + " " + tal(d.normkr1)});
        h.choose(f.normalkr);
    }
    if (w.akande) {
        const auto& a = w.aksettning;
        h.choose(f.åklast);
        int i = 0;
        for (ui::TextBox* t : {&f.Text10, &f.Text8, &f.Text9, &f.Text13, &f.Text14, &f.Text15, &f.Text16})
            h.typeText(*t, tal(a[static_cast<size_t>(i++)]));
        for (const auto& p : w.grupp) {
            h.answer({tal(p[0]) + " " + tal(p[1])});
            h.choose(f.plast);
        }
        h.click(f.Command6);
    }
}

// ---- A sequence.

struct Utfall {
    std::vector<std::string> fel;
    std::string logg;
};

Utfall sekvens(unsigned fro, const std::vector<std::string>& slag) {
    Session s;
    s.slump.seed(fro);
    s.logg = {"start"};
    TestHost h;
    Form1& f = *h.form;
    van(h);
    s.antfack = s.drag("spans", {"1", "2"}) == "1" ? 1 : 2;
    balk(h, s);
    const int antal = std::uniform_int_distribution<int>(2, 6)(s.slump);
    for (int i = 0; i < antal; ++i) {
        const std::string namn = slag[std::uniform_int_distribution<size_t>(0, slag.size() - 1)(s.slump)];
        s.logg.push_back(namn);
        try {
            steg(namn)(h, s);
        } catch (const std::logic_error& e) {
            s.logg.back() += " (stuck)";
            s.fel.push_back("step " + std::to_string(i + 1) + " " + namn + ": " + e.what());
        } catch (const std::exception& e) {
            s.logg.back() += " (fault)";
            s.fel.push_back("step " + std::to_string(i + 1) + " " + namn +
                            " ended in the fault: " + e.what());
        }
        h.dialogs.inputs.clear();
        const std::vector<std::string> saknas = saknade(f, s.lage);
        if (!saknas.empty())
            s.fel.push_back("after step " + std::to_string(i + 1) + " " + namn +
                            " the model lacks: " + text(saknas));
    }
    try {
        // F5, in the mode the window shows.
        s.logg.push_back(std::string("F5 on ") + (f.pkmod != 0    ? "the grids"
                                                  : f.akande != 0 ? "travelling"
                                                                  : "direct"));
        const Fonster w = avlas(f);
        h.forget();
        h.pressShortcut("F5");
        TestHost fonster;
        skriv(fonster, w);
        fonster.forget();
        fonster.pressShortcut("F5");
        for (const char* e : kEtiketter)
            if (vardeRader(h, e) != vardeRader(fonster, e)) {
                s.fel.push_back("after F5 the window shows" + rader(h) + " [" + text(h.messageTexts()) +
                                "] where a fresh window shows" + rader(fonster) + " [" +
                                text(fonster.messageTexts()) + "]");
                break;
            }
        const auto reaktioner = vardeRader(h, "R");
        const bool reagerar = !reaktioner.empty() && !reaktioner[0].empty();
        bool moment = false;
        for (const char* e : {"Ms", "Mf", "M"})
            for (const std::vector<double>& m : vardeRader(h, e)) moment = moment || !m.empty();
        // A beam whose loads all stand on its supports carries no moment: its
        // row rightly shows none.
        double storst = 0;
        for (int i = 0; i <= f.antdel; ++i)
            storst = std::max({storst, std::abs(f.moment(i)), std::abs(f.mmax(i)), std::abs(f.mmin(i))});
        if (reagerar && !moment && storst > 0.05)
            s.fel.push_back("an empty moment row beside the reactions:" + rader(h));
        // Downward loads alone on one span: no moment acts in the mode shown.
        const bool momentlast =
            w.griddar ? w.rader.count(5) && !w.rader.at(5).empty() : !w.direkta.punktmoment.empty();
        if (w.antfack == 1 && !momentlast)
            for (double r : reagerar ? reaktioner[0] : std::vector<double>{})
                if (r < 0)
                    s.fel.push_back("a negative reaction of one span under downward loads:" + rader(h));
        // The newest undo copies, and the project saved at the end, opened.
        for (size_t k = 0; k < std::min<size_t>(s.angra.size(), 2); ++k) {
            const auto kopia = h.undoCopy(static_cast<int>(k));
            const std::vector<std::string> saknas = saknade(*kopia->form, s.angra[s.angra.size() - 1 - k]);
            if (!saknas.empty())
                s.fel.push_back("undo copy " + std::to_string(k) + " lacks: " + text(saknas));
        }
        sparasom(h, "slut", kMapp);
        h.choose(f.ny);
        h.typeLine("slut");
        const std::vector<std::string> saknas = saknade(f, s.lage);
        if (!saknas.empty()) s.fel.push_back("the project saved at the end lacks: " + text(saknas));
    } catch (const std::exception& e) {
        s.fel.push_back("F5 and the checks after it ended in the fault: " + std::string(e.what()));
    }
    std::string logg;
    for (const std::string& l : s.logg) logg += (logg.empty() ? "" : " | ") + l;
    return {s.fel, logg};
}

std::vector<unsigned> froen() {
    std::vector<unsigned> f;
    if (const char* e = std::getenv("VELTRUM_LASTLAGE_SEEDS")) {
        std::istringstream in(e);
        for (unsigned x; in >> x;) f.push_back(x);
        return f;
    }
    unsigned antal = 200, forsta = 1;
    if (const char* e = std::getenv("VELTRUM_LASTLAGE_COUNT")) antal = static_cast<unsigned>(std::atoi(e));
    if (const char* e = std::getenv("VELTRUM_LASTLAGE_FROM")) forsta = static_cast<unsigned>(std::atoi(e));
    for (unsigned i = 0; i < antal; ++i) f.push_back(forsta + i);
    return f;
}

}  // namespace svep

class LoadModeSweep : public ::testing::TestWithParam<unsigned> {};

}  // namespace

TEST_P(LoadModeSweep, TheWindowKeepsAndCalculatesTheLoadsTyped) {
    static const std::vector<std::string> slag = svep::stegslag();
    const svep::Utfall u = svep::sekvens(GetParam(), slag);
    // A wide run may write its failures, one a line, for sorting.
    if (const char* fil = std::getenv("VELTRUM_LASTLAGE_LOG"); fil && !u.fel.empty()) {
        std::ofstream ut(fil, std::ios::app);
        ut << GetParam() << "\t" << u.logg << "\t" << svep::text(u.fel) << "\n";
    }
    SCOPED_TRACE("seed " + std::to_string(GetParam()) + ": " + u.logg);
    EXPECT_EQ(u.fel, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Seeds, LoadModeSweep, ::testing::ValuesIn(svep::froen()));
