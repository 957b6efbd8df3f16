// The round-trip sweep: seeded beams of two to six features, typed as a user
// types them, are saved, opened in a fresh window and saved again: the two
// files hold the same lines (a number's leading blank aside) and F5 shows
// the same rows in both windows. Every command that leaves an undo copy is
// undone once on the way and typed again: undo gives the file of the window
// before it, and at the end a last command and its undo give the rows of the
// window before them. A failing seed prints its sequence.
//
// VELTRUM_ROUNDTRIP_SEEDS="17 42" replays seeds, VELTRUM_ROUNDTRIP_COUNT=20000
// widens the sweep (the seeds 1 to that count), when the test binary is run
// by hand: --gtest_filter='*RoundTrip*'.
//
// What the file does not hold, so that the window that opens it shows it as
// a fresh window does, is no difference here: the sequences give no
// stainless steel's modulus (aluminium only) and no check box whose tag is
// written only while it is unticked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/projekt.h"

namespace {
// Named apart from the other tests of the folder, built with them in one unit.
namespace sparatvagang {

const std::string kMapp = "c:\\proj";

// A sequence's random draws and what it did.
struct Slump {
    std::mt19937 slump;
    std::string logg;

    // One of the texts, drawn and logged.
    std::string dra(const std::vector<std::string>& val) {
        const std::string v = val[std::uniform_int_distribution<size_t>(0, val.size() - 1)(slump)];
        logg += " [" + v + "]";
        return v;
    }
    int tal(int fran, int till) { return std::uniform_int_distribution<int>(fran, till)(slump); }
    bool singla() { return dra({"nej", "ja"}) == "ja"; }
};

// One command of the user with the answers drawn: it runs alike when it is
// typed again after its undo. A feature takes one or a few.
using Kommando = std::function<void(TestHost&)>;
using Kommandon = std::vector<Kommando>;

Kommando meny(const std::string& namn, std::vector<std::string> svar = {}) {
    return [namn, svar](TestHost& h) {
        for (const std::string& s : svar) h.dialogs.inputs.push_back(s);
        h.choose(namn);
    };
}

// A row typed into a load grid opened from its menu, below its rows.
Kommando gridrad(const std::string& menynamn, ui::Grid Form1::*grid, const int Form1::*antal,
                 std::vector<std::string> celler) {
    return [=](TestHost& h) {
        h.choose(menynamn);
        Form1& f = *h.form;
        h.typeRow(f.*grid, std::max(1, f.*antal + 1), celler);
    };
}

// The steel panel confirmed with the grade drawn, the bracing ticked or not
// where the panel offers it, then a section of a family.
Kommandon stal(Slump& s) {
    const std::string grad = s.dra({"S235J", "S275J", "S355J"});
    const bool stagad = s.singla();
    const std::string familj = s.dra({"hea", "ipe", "heb"});
    const std::string storlek = s.dra({"200", "240", "300"});
    return {[=](TestHost& h) {
                Form1& f = *h.form;
                h.choose(f.stålkval);
                h.typeText(f.Combo19, grad);
                if (stagad && f.Check5.visible() && f.Check5.value() == 0) h.click(f.Check5);
                h.click(f.Command9);
            },
            meny(familj, {storlek})};
}

Kommandon aluminium(Slump& s) { return {meny("alum", {""}), meny("tubes", {s.dra({"200 100 8", "100 100 5"})})}; }

// The timber panel: a safety class, a grade, the manufacturing control,
// and the section asked at its OK.
Kommandon tra(Slump& s) {
    const std::string klass = s.dra({"1", "2", "3"});
    const std::string grad = s.dra({"LK20", "LK30", "L40", "K24"});
    const bool kontroll = s.singla();
    const std::string b = s.dra({"90", "115"}), hojd = s.dra({"315", "450"});
    return {[=](TestHost& h) {
        Form1& f = *h.form;
        h.choose(f.träkval);
        h.typeText(f.Combo21, klass);
        h.typeText(f.Combo22, grad);
        h.typeText(f.Combo24, f.medd(kontroll ? 190 : 189));
        h.dialogs.inputs.push_back(b);
        h.dialogs.inputs.push_back(hojd);
        h.click(f.Command10);
    }};
}

// A concrete section of a kind drawn, its panel given the user's bars and
// covers or left as it opened, then OK.
Kommandon betong(Slump& s) {
    const std::string slag = s.dra({"btgplatta", "btgE", "ttbalk", "spann"});
    const bool egna = s.singla();
    const std::string stang = s.dra({"10", "12", "16"}), tackskikt = s.dra({"25", "30", "40"});
    return {[=](TestHost& h) {
        Form1& f = *h.form;
        if (slag == "btgplatta" || slag == "spann") h.dialogs.inputs.push_back(slag == "spann" ? "250" : "200");
        if (slag == "btgE") h.dialogs.inputs.insert(h.dialogs.inputs.end(), {"300", "500"});
        if (slag == "ttbalk") h.dialogs.inputs.push_back("500 100 1000 200");
        h.choose(slag == "spann" ? "btgplatta" : slag);
        if (!f.Frame2.visible()) return;
        if (slag == "spann" && f.Check2.value() == 0) {
            h.click(f.Check2);
            h.typeText(f.Combo12, "500");
        }
        if (egna) {
            h.typeText(f.Combo6, stang);
            h.typeText(f.Combo9, tackskikt);
        }
        h.click(f.Command2);
    }};
}

// The features of a beam, each drawn with its answers.

struct Del {
    const char* namn;
    std::function<Kommandon(Slump&)> dra;
    // Undone as it was typed.
    bool angras = true;
};

const std::vector<Del>& delar() {
    static const std::vector<Del> d = {
        {"left cantilever", [](Slump& s) { return Kommandon{meny("konsv", {s.dra({"1", "2"})})}; }},
        {"right cantilever", [](Slump& s) { return Kommandon{meny("konsh", {s.dra({"1", "2"})})}; }},
        {"fixed end", [](Slump& s) { return Kommandon{meny(s.dra({"inspv", "insph"}))}; }},
        {"hinge", [](Slump& s) { return Kommandon{meny("leds", {s.dra({"1.5", "2.5", "7"})})}; }},
        {"spring", [](Slump& s) { return Kommandon{meny("sprin", {s.dra({"0", "1", "2"}) + " 2"})}; }},
        {"settlement", [](Slump& s) { return Kommandon{meny("stdfrsk", {s.dra({"0", "1", "2"}) + " 10"})}; }},
        {"frame leg", [](Slump& s) { return Kommandon{meny("ben", {s.dra({"0", "1"}) + " 4"})}; }},
        {"width", [](Slump& s) { return Kommandon{meny("uppstyv", {s.dra({"0", "1"}) + " 200"})}; }},
        {"slope", [](Slump& s) { return Kommandon{meny("lutbalk", {s.dra({"10", "25"})})}; }},
        {"line load", [](Slump& s) { return Kommandon{meny("trap", {s.dra({"10", "5 1 4", "8 12 1 3"})})}; }},
        {"triangular load", [](Slump& s) { return Kommandon{meny("trap", {"t " + s.dra({"10", "20"}) + " 1 4"})}; }},
        {"parabolic load", [](Slump& s) { return Kommandon{meny("trap", {"p " + s.dra({"10", "20"}) + " 1 4"})}; }},
        {"point load", [](Slump& s) { return Kommandon{meny("plast", {s.dra({"20 2", "10 1 3"})})}; }},
        {"point moment", [](Slump& s) { return Kommandon{meny("pmom", {s.dra({"10 2", "-5 3"})})}; }},
        {"curvature", [](Slump& s) { return Kommandon{meny("krok", {s.dra({".001", ".002 1 3"})})}; }},
        {"normal force", [](Slump& s) { return Kommandon{meny("normalkr", {s.dra({"50", "0 50"})})}; }},
        {"line-load row",
         [](Slump& s) {
             return Kommandon{gridrad("gridlast", &Form1::Grid1, &Form1::nrader1, {s.dra({"p", "1", "2"}), "3", "2"})};
         }},
        {"point-load row",
         [](Slump& s) {
             return Kommandon{gridrad("gridlastpu", &Form1::Grid2, &Form1::nrader2,
                            {s.dra({"p", "1"}), "20", "", "1", "1", "", s.dra({"2", "3.5"})})};
         }},
        {"moment row",
         [](Slump& s) {
             return Kommandon{gridrad("gridlastm", &Form1::Grid5, &Form1::nrader5,
                            {"p", s.dra({"5", "-8"}), "", "1", "1", "", "2"})};
         }},
        {"travelling group",
         [](Slump& s) {
             const std::string laster = s.dra({"100 0", "50 0 2"});
             return Kommandon{[laster](TestHost& h) { akgrupp(h, 1, {.hoger = "4", .steg = ".5"}, laster); }};
         }},
        {"own partial coefficients",
         [](Slump& s) { return Kommandon{meny("partial", {s.dra({"1.5 1 1 .85 1.15", "1.2 1 1 .9 1"}), "EN 1990"})}; }},
        {"steel", stal},
        {"aluminium", aluminium},
        {"timber", tra},
        {"concrete", betong},
    };
    return d;
}

// The rows after F5; none where the run is not offered.
Rader raderna(TestHost& h) {
    Rader r;
    if (!h.form->run.visible()) return r;
    h.runCalculation();
    for (const std::string& s : h.windowRows())
        if (!s.empty()) r.push_back(s);
    return r;
}

// Where two pictures part: the first line that differs.
std::string skiljer(const Rader& a, const Rader& b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x != y) return "line " + std::to_string(i + 1) + ": [" + x + "] then [" + y + "]";
    }
    return "";
}

// A command typed; one the user could not reach (a mode of the program, a
// panel that did not open) is logged and the sequence goes on.
bool skriv(TestHost& h, Slump& s, const Kommando& k) {
    try {
        k(h);
    } catch (const std::logic_error& e) {
        s.logg += " (out of reach: " + std::string(e.what()) + ")";
        h.dialogs.inputs.clear();
        return false;
    }
    h.dialogs.inputs.clear();
    return true;
}

// Undo as often as the command left undo copies (a panel and the command
// it leads to leave one each): false when it left none.
bool angra(TestHost& h, size_t kopior) {
    const size_t n = h.undoCopies();
    for (size_t i = kopior; i < n; ++i) h.choose(h.form->ångra);
    return n > kopior;
}

// A command, then (when it left undo copies) its undo, which must give the
// file before it, then the command typed again.
void medAngra(TestHost& h, Slump& s, const Kommando& k, std::vector<std::string>& fel) {
    const Rader fore = filenNu(h);
    const size_t kopior = h.undoCopies();
    if (!skriv(h, s, k) || !angra(h, kopior)) return;
    const std::string d = skiljer(fore, filenNu(h));
    if (!d.empty()) fel.push_back("undo gave another file," + s.logg + ": " + d);
    skriv(h, s, k);
}

// One seed: the beam built, saved, opened in a fresh window and compared.
std::vector<std::string> sekvens(unsigned seed) {
    Slump s{std::mt19937(seed), "seed " + std::to_string(seed) + ":"};
    std::vector<std::string> fel;
    TestHost h;
    runHintsSeen(*h.form);
    h.typeLine(s.dra({"6", "5 5", "4 6 5", "6 6 6"}));
    const int antal = s.tal(2, 6);
    for (int i = 0; i < antal; ++i) {
        const Del& d = delar()[s.tal(0, static_cast<int>(delar().size()) - 1)];
        s.logg += std::string(" ") + d.namn;
        for (const Kommando& k : d.dra(s)) {
            if (d.angras) medAngra(h, s, k, fel);
            else skriv(h, s, k);
        }
    }
    const Rader fil = filenNu(h);
    sparasom(h, "rundresa", kMapp);
    const auto oppnad = oppnadIFarsktFonster(h, "rundresa", kMapp);
    TestHost& o = *oppnad;
    if (const std::string d = skiljer(fil, filenNu(o)); !d.empty())
        fel.push_back("saved again, another file," + s.logg + ": " + d);
    const Rader rader = raderna(h);
    const Rader oppnade = raderna(o);
    if (const std::string d = skiljer(rader, oppnade); !d.empty())
        fel.push_back("opened, other rows after F5," + s.logg + ": " + d);
    // A model that a run cannot take is refused by resetting it, after the
    // message: undo gives the beam back, and the last command has no beam of
    // the user's to act on.
    if (h.form->nollstalld != 0) {
        h.choose(h.form->ångra);
        if (const std::string d = skiljer(fil, filenNu(h)); !d.empty())
            fel.push_back("undo after a run that reset the beam gave another file," + s.logg + ": " + d);
        return fel;
    }
    // A last command and its undo: the rows of the window before them.
    const Del& d = delar()[s.tal(0, static_cast<int>(delar().size()) - 1)];
    s.logg += std::string(" then ") + d.namn;
    const Rader fore = filenNu(h);
    const size_t kopior = h.undoCopies();
    if (!rader.empty() && d.angras && skriv(h, s, d.dra(s).front()) && angra(h, kopior)) {
        if (const std::string e = skiljer(fore, filenNu(h)); !e.empty())
            fel.push_back("undo after the run gave another file," + s.logg + ": " + e);
        if (const std::string e = skiljer(rader, raderna(h)); !e.empty())
            fel.push_back("undo after the run, other rows after F5," + s.logg + ": " + e);
    }
    return fel;
}

// The seeds of the sweep: a few hundred in the suite, in blocks that the
// suite's shards share.
constexpr int kBlock = 8, kSeeds = 240;

std::vector<unsigned> fron(int block) {
    std::vector<unsigned> v;
    if (const char* e = std::getenv("VELTRUM_ROUNDTRIP_SEEDS")) {
        if (block != 0) return v;
        std::istringstream in(e);
        for (unsigned x; in >> x;) v.push_back(x);
        return v;
    }
    const char* e = std::getenv("VELTRUM_ROUNDTRIP_COUNT");
    const int n = e != nullptr ? std::atoi(e) : kSeeds;
    for (int i = 1 + block; i <= n; i += kBlock) v.push_back(static_cast<unsigned>(i));
    return v;
}

class RoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(RoundTrip, ABeamReadBackIsTheBeamSaved) {
    std::vector<std::string> fel;
    for (unsigned seed : fron(GetParam())) {
        const std::vector<std::string> f = sekvens(seed);
        fel.insert(fel.end(), f.begin(), f.end());
    }
    for (const std::string& f : fel) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Blocks, RoundTrip, ::testing::Range(0, kBlock));

}  // namespace sparatvagang
}  // namespace
