// The edit sweep: a loaded beam of 2 to 4 spans (line loads with positions,
// point loads, point moments; HEA 240 or no section) given 1 to 5 of the
// beam's editing commands drawn from a seed (span changes, supports
// inserted, removed and moved, new span lists from the menu and the input
// line, hinges, cantilevers, fixed ends, springs on interior supports),
// then calculated. After
// every edit no load record has its ends reversed or lies beyond the beam;
// undo after the last edit gives the beam before it; and the calculation
// gives what a fresh window gives for the final beam and loads, typed
// directly as the program holds them: the same messages, reactions, support
// moments and moments along the beam.
//
// A failing seed prints its sequence. VELTRUM_EDIT_SEEDS="17 42" replays
// seeds, VELTRUM_EDIT_COUNT=20000 widens the sweep to the seeds 1 to 20000,
// when the test binary is run by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/testhost.h"

namespace {
// Named apart from the other sweeps of the folder, built with them in one unit.
namespace svep {

// A command as the user gives it: a menu item, a shortcut ("Ctrl+T"), or
// the input line ("" item), with the answers of its questions.
struct Kommando {
    std::string meny;
    std::vector<std::string> svar;
};

std::string text(const Kommando& k) {
    std::string t = k.meny.empty() ? "line" : k.meny;
    for (const std::string& s : k.svar) t += " [" + s + "]";
    return t;
}

// False when the window does not offer the command (its item hidden, say
// the left cantilever of a single span).
bool utfor(TestHost& h, const Kommando& k) {
    try {
        if (k.meny.empty()) {
            h.typeLine(k.svar.at(0));
            return true;
        }
        for (const std::string& s : k.svar) h.answer({s});
        if (k.meny.rfind("Ctrl+", 0) == 0)
            h.pressShortcut(k.meny);
        else
            h.choose(k.meny);
    } catch (const std::logic_error&) {
        h.dialogs.inputs.clear();
        return false;
    }
    // An answer the command did not ask for (the removal of a support of
    // a beam of two spans asks no number) is no answer of the next one.
    h.dialogs.inputs.clear();
    return true;
}

// A number as the user types it.
std::string tal(double v) {
    std::ostringstream s;
    s.precision(15);
    s << v;
    return s.str();
}

struct Slump {
    std::mt19937 gen;
    int heltal(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); }
    double ur(const std::vector<double>& v) { return v[static_cast<size_t>(heltal(0, static_cast<int>(v.size()) - 1))]; }
    // A position in quarter metres from a metre before the first support
    // to two past the end.
    double lage(double langd) { return heltal(-4, static_cast<int>(std::floor(langd * 4)) + 8) / 4.0; }
    std::string spannlista() {
        std::string s;
        for (int i = heltal(2, 4); i > 0; --i) s += (s.empty() ? "" : " ") + tal(ur({3, 4, 4.5, 5, 6, 7.5}));
        return s;
    }
};

// The beam the user sees: its length from the first support (or the
// cantilever's tip) to the end.
double balklangd(const Form1& f) { return f.slutx - f.vkonsl; }

// The beam and its loads, typed.
std::vector<Kommando> lastadBalk(Slump& s) {
    std::vector<Kommando> k;
    const std::string spann = s.spannlista();
    k.push_back({"", {spann}});
    double langd = 0;
    std::istringstream in(spann);
    for (double l; in >> l;) langd += l;
    if (s.heltal(0, 1) == 1) k.push_back({"Ctrl+E", {"240"}});
    auto inne = [&] { return s.heltal(0, static_cast<int>(langd * 4)) / 4.0; };
    for (int i = s.heltal(1, 3); i > 0; --i) {
        const double a = inne(), b = inne();
        if (a == b) continue;
        const std::string q1 = tal(s.ur({2, 5, 10, 20})), q2 = tal(s.ur({0, 4, 10, 17}));
        switch (s.heltal(0, 2)) {
            case 0: k.push_back({"Ctrl+T", {q1}}); break;
            case 1: k.push_back({"Ctrl+T", {q1 + " " + tal(a) + " " + tal(b)}}); break;
            default: k.push_back({"Ctrl+T", {q1 + " " + q2 + " " + tal(a) + " " + tal(b)}}); break;
        }
    }
    for (int i = s.heltal(0, 2); i > 0; --i) k.push_back({"plast", {tal(s.ur({5, 10, 30})) + " " + tal(inne())}});
    for (int i = s.heltal(0, 2); i > 0; --i) k.push_back({"pmom", {tal(s.ur({-8, 7, 13})) + " " + tal(inne())}});
    return k;
}

// One editing command drawn for the beam as it stands.
Kommando andring(Slump& s, const Form1& f) {
    const int fack = f.synligafack();
    const double langd = balklangd(f);
    const std::string stod = tal(s.heltal(0, fack));
    switch (s.heltal(0, 12)) {
        case 0:
        case 1:
            if (fack == 1) return {"fackändr", {tal(s.ur({1, 2.5, 4.25, 8}))}};
            return {"fackändr", {tal(s.heltal(1, fack)) + " " + tal(s.ur({0.5, 1, 2, 3.25, 4.25, 6, 9}))}};
        case 2: return {"nyttstd", {tal(s.lage(langd))}};
        case 3: return {"bort", {stod}};
        case 4: {
            // An interior support that is no cantilever's root: a root moved
            // gives a cantilever that the cantilever commands do not make,
            // its unloaded stretch of another length (in the note).
            const int forst = f.vkonsl != 0 ? 2 : 1, sist = f.antfack - (f.hkonsl != 0 ? 2 : 1);
            // With none, the first support, which stays where it is.
            if (forst > sist) return {"movee", {"0", "1"}};
            return {"movee", {tal(s.heltal(forst, sist)), tal(s.ur({-1, -0.5, 0.5, 1}))}};
        }
        case 5: return {"nyaspv", {s.spannlista()}};
        case 6: return {"", {s.spannlista()}};
        case 7: return {"leds", {tal(s.lage(langd))}};
        case 8: return {"inspv", {}};
        case 9: return {"insph", {}};
        case 10: return {"konsv", {}};
        case 11: return {"konsh", {}};
        // Springs on interior supports: one on an end support adds a hidden
        // end span, whose length the edits leave otherwise than a fresh
        // window makes it, and the results then differ with that length
        // (in the note).
        default: return {"sprin", {tal(s.heltal(1, std::max(1, fack - 1))) + " " + tal(s.ur({0.5, 1, 2}))}};
    }
}

// What the program must never hold: a load's ends reversed, or a load
// beyond the beam.
std::vector<std::string> lastfel(const Form1& f) {
    std::vector<std::string> fel;
    const double a = f.vkonsl - 1e-9, b = f.slutx + 1e-9;
    auto pa = [&](double x) { return x >= a && x <= b; };
    for (int r = 0; r < f.ntrap; ++r) {
        const trapets& t = f.trapl(r);
        if (!(t.x1 < t.x2) || !pa(t.x1) || !pa(t.x2))
            fel.push_back("line load " + tal(t.x1) + ".." + tal(t.x2) + " on " + tal(f.vkonsl) + ".." + tal(f.slutx));
    }
    for (int r = 0; r < f.nplast; ++r)
        if (!pa(f.plastl(r, 2))) fel.push_back("point load at " + tal(f.plastl(r, 2)));
    for (int r = 0; r < f.npmom; ++r)
        if (!pa(f.pmoml(r, 1))) fel.push_back("point moment at " + tal(f.pmoml(r, 1)));
    return fel;
}

// HEA 240 from the first support to the end.
Kommando helaBalken(const Form1& f) { return {"Ctrl+E", {"240 0 " + tal(f.slutx - f.vkonsl)}}; }

// The final beam and loads, typed into a fresh window as the program holds
// them: the spans between the supports the user sees (a cantilever's length
// as a span, made a cantilever), fixed ends, springs, hinges, the section,
// then the loads at their distances from the first support.
std::vector<Kommando> sammaBalk(const Form1& f, bool sektion) {
    std::vector<double> x = {f.vkonsl};
    for (int e = 0; e <= f.antfack; ++e)
        if (f.stodx(e) > f.vkonsl + 1e-9 && f.stodx(e) < f.slutx - 1e-9) x.push_back(f.stodx(e));
    x.push_back(f.slutx);
    std::string spann;
    for (size_t i = 1; i < x.size(); ++i) spann += (i == 1 ? "" : " ") + tal(x[i] - x[i - 1]);
    std::vector<Kommando> k = {{"", {spann}}};
    // A support at a cantilever's tip makes it a span.
    auto stodVid = [&](double vid) {
        for (int e = 0; e <= f.antfack; ++e)
            if (std::abs(f.stodx(e) - vid) < 1e-9) return true;
        return false;
    };
    if (f.vkonsl != 0 && f.vkons == 0 && !stodVid(f.vkonsl)) k.push_back({"konsv", {}});
    if (f.hkonsl != 0 && f.hkons == 0 && !stodVid(f.hkonsl)) k.push_back({"konsh", {}});
    // Fixed ends are toggled in the fresh window once its ends are known
    // (a single span given a right cantilever is fixed at the left).
    const double a = f.vkonsl;
    // The springs that act, at the supports the fresh window numbers by
    // their place: the analysis takes a spring at an interior support
    // element (a support the user sees at an end stands inside the model
    // behind a hidden end span).
    for (int e = 1; e <= f.antfack - 1; ++e) {
        if (f.stodpost(1, e) == 0) continue;
        for (size_t i = 0; i < x.size(); ++i)
            if (std::abs(x[i] - f.stodx(e)) < 1e-9)
                k.push_back({"sprin", {tal(static_cast<double>(i)) + " " + tal(f.stodpost(1, e) * 1000)}});
    }
    for (int h = 0; h < f.antled; ++h) k.push_back({"leds", {tal(f.ledpost(0, h) - a)}});
    if (sektion) k.push_back(helaBalken(f));
    for (int r = 0; r < f.ntrap; ++r) {
        const trapets& t = f.trapl(r);
        k.push_back({"Ctrl+T", {tal(t.q1) + " " + tal(t.q2) + " " + tal(t.x1 - a) + " " + tal(t.x2 - a)}});
    }
    for (int r = 0; r < f.nplast; ++r) k.push_back({"plast", {tal(f.plastl(r, 1)) + " " + tal(f.plastl(r, 2) - a)}});
    for (int r = 0; r < f.npmom; ++r) k.push_back({"pmom", {tal(f.pmoml(r, 0)) + " " + tal(f.pmoml(r, 1) - a)}});
    return k;
}

// The calculation's numbers and messages, and the beam they belong to:
// the beam the user sees (its supports and end from its left end, fixed
// ends) with the reactions and moments at those supports; the whole model
// (with the unloaded stretches beyond cantilever tips and the hidden end
// spans, whose lengths the commands may leave otherwise than a fresh
// window makes them) with the moments at every point.
struct Resultat {
    std::vector<std::string> meddelanden;
    std::vector<double> balk, stod, modell, moment;
    double steg = 0;
    std::vector<double> momentlagen;  // where the point moments act
};

Resultat berakna(TestHost& h) {
    Form1& f = *h.form;
    h.forget();
    h.runCalculation();
    Resultat r;
    r.meddelanden = h.messageTexts();
    r.balk = {f.slutx - f.vkonsl, static_cast<double>(f.vinsp), static_cast<double>(f.hinsp)};
    r.modell = {static_cast<double>(f.antfack), f.vkonsl, f.hkonsl, f.totlangd};
    for (int e = 0; e <= f.antfack; ++e) {
        r.modell.push_back(f.stodx(e));
        if (f.stodx(e) < f.vkonsl - 1e-9 || f.stodx(e) > f.slutx + 1e-9) continue;
        r.balk.push_back(f.stodx(e) - f.vkonsl);
        if (f.resgiltig == 0) continue;
        r.stod.push_back(f.stodreak(e));
        r.stod.push_back(f.momstod(e));
    }
    if (f.resgiltig != 0)
        for (int i = 0; i <= f.antdel; ++i) r.moment.push_back(f.moment(i));
    r.steg = f.steg;
    for (int m = 0; m < f.npmom; ++m) r.momentlagen.push_back(f.pmoml(m, 1));
    return r;
}

// The first value of a that differs from b's by more than `del` of the
// largest of b, or "" when none does.
std::string skiljer(const std::vector<double>& a, const std::vector<double>& b, double del) {
    if (a.size() != b.size()) return tal(static_cast<double>(a.size())) + " / " + tal(static_cast<double>(b.size())) + " values";
    double skala = 1;
    for (double v : b) skala = std::max(skala, std::abs(v));
    for (size_t i = 0; i < a.size(); ++i)
        if (!(std::abs(a[i] - b[i]) <= del * skala))
            return "[" + tal(static_cast<double>(i)) + "] " + tal(a[i]) + " / " + tal(b[i]);
    return "";
}

// The differences between the edited beam's calculation and the fresh
// window's. Where the whole models agree every point is compared; where
// only the beams the user sees do, the reactions and support moments,
// within what the other point spacing makes of them (a per cent of the
// largest).
std::vector<std::string> skillnader(const Resultat& andrad, const Resultat& frisk) {
    std::vector<std::string> d;
    // Both calculations refused: the refusal is the last message, and the
    // notes before it depend on how far each got.
    const bool vagrade = andrad.stod.empty() && frisk.stod.empty() && !andrad.meddelanden.empty() &&
                         !frisk.meddelanden.empty() && andrad.meddelanden.back() == frisk.meddelanden.back();
    if (!vagrade && andrad.meddelanden != frisk.meddelanden) {
        for (const std::string& m : andrad.meddelanden) d.push_back("edited says: " + m.substr(0, 90));
        for (const std::string& m : frisk.meddelanden) d.push_back("fresh says: " + m.substr(0, 90));
    }
    if (const std::string b = skiljer(andrad.balk, frisk.balk, 1e-9); !b.empty()) {
        d.push_back("the fresh window's beam differs: " + b);
        return d;
    }
    const bool sammaModell = skiljer(andrad.modell, frisk.modell, 1e-9).empty();
    if (const std::string s = skiljer(andrad.stod, frisk.stod, sammaModell ? 1e-4 : 1e-2); !s.empty())
        d.push_back("the support values differ: " + s);
    if (!sammaModell) return d;
    // The moment line jumps at a point moment: the points beside one are
    // left out, since the command stores a moment near a cantilever's tip a
    // step inside it, where an edit may leave one at the tip.
    auto utanSprang = [&](std::vector<double> m) {
        for (size_t i = 0; i < m.size(); ++i)
            for (const Resultat* r : {&andrad, &frisk})
                for (double x : r->momentlagen)
                    if (std::abs(static_cast<double>(i) * r->steg - x) <= 1.01 * r->steg) m[i] = 0;
        return m;
    };
    if (const std::string m = skiljer(utanSprang(andrad.moment), utanSprang(frisk.moment), 1e-4); !m.empty())
        d.push_back("the moments differ: " + m);
    return d;
}

// A seed's beam and edits in a window: what was typed, and what went
// wrong: a load reversed or beyond the beam after an edit, or, with
// `angra`, an undo of the last edit that did not give the beam before it.
// (The undo reads a copy, whose beam is then the file's; the calculation
// runs in a window of its own that replays the seed without it.)
struct Spel {
    std::vector<std::string> logg, fel;
    bool sektion = false;
};

Spel spela(TestHost& h, unsigned fro, bool angra) {
    Slump s{std::mt19937(fro)};
    Spel p;
    Form1& f = *h.form;
    runHintsSeen(f);
    for (const Kommando& k : lastadBalk(s)) {
        p.sektion = p.sektion || k.meny == "Ctrl+E";
        p.logg.push_back(text(k));
        utfor(h, k);
    }
    const int antal = s.heltal(1, 5);
    for (int i = 0; i < antal; ++i) {
        const Kommando k = andring(s, f);
        p.logg.push_back(text(k));
        const std::vector<std::string> fore = f.projektrader();
        const bool gjord = utfor(h, k);
        if (!gjord) p.logg.back() += " (not offered)";
        if (!angra)
            for (const std::string& e : lastfel(f)) p.fel.push_back("after " + text(k) + ": " + e);
        if (!angra || i < antal - 1 || !gjord) continue;
        h.pressShortcut("Ctrl+Z");
        if (f.projektrader() != fore) p.fel.push_back("undo after " + text(k) + " gave another beam");
    }
    return p;
}

// One seed: the undo of the last edit; the calculation of the edited beam
// against the fresh window's.
void prova(unsigned fro) {
    TestHost angra;
    std::vector<std::string> fel = spela(angra, fro, true).fel;
    TestHost h;
    Form1& f = *h.form;
    const Spel p = spela(h, fro, false);
    fel.insert(fel.end(), p.fel.begin(), p.fel.end());
    // The section given again over the whole beam, as the fresh window is
    // given it: a span list typed on the input line keeps the section rows
    // as they were, short of a longer beam, and the points beyond them keep
    // values of the earlier section (its shear stiffness), which a fresh
    // window given the same rows does not have. That is a matter of the
    // sections, not of the loads.
    if (p.sektion) utfor(h, helaBalken(f));
    const std::vector<Kommando> samma = sammaBalk(f, p.sektion);
    const Resultat andrad = berakna(h);
    TestHost g;
    runHintsSeen(*g.form);
    std::vector<std::string> frisk;
    for (const Kommando& k : samma) {
        frisk.push_back(text(k));
        if (utfor(g, k)) continue;
        // The cantilever of a single span: the removal of a support leaves
        // its item offered, a fresh window offers it on no single span; its
        // handler gives the beam the edits made.
        frisk.back() += " (by its handler)";
        if (k.meny == "konsv") g.form->konsv_Click();
        if (k.meny == "konsh") g.form->konsh_Click();
    }
    // Fixed ends as the edited beam has them.
    if (g.form->vinsp != f.vinsp) utfor(g, {"inspv", {}});
    if (g.form->hinsp != f.hinsp) utfor(g, {"insph", {}});
    for (const std::string& d : skillnader(andrad, berakna(g))) fel.push_back(d);
    std::string sekvens, friskt;
    for (const std::string& l : p.logg) sekvens += l + "; ";
    for (const std::string& l : frisk) friskt += l + "; ";
    EXPECT_EQ(fel, std::vector<std::string>{}) << "seed " << fro << ": " << sekvens << "\nfresh: " << friskt;
}

std::vector<unsigned> froen() {
    std::vector<unsigned> f;
    if (const char* e = std::getenv("VELTRUM_EDIT_SEEDS")) {
        std::istringstream in(e);
        for (unsigned x; in >> x;) f.push_back(x);
        return f;
    }
    unsigned antal = 200;
    if (const char* e = std::getenv("VELTRUM_EDIT_COUNT")) antal = static_cast<unsigned>(std::atoi(e));
    for (unsigned i = 1; i <= antal; ++i) f.push_back(i);
    return f;
}

}  // namespace svep

class EditSweep : public ::testing::TestWithParam<unsigned> {};

}  // namespace

TEST_P(EditSweep, TheEditedBeamCalculatesAsAFreshWindowGivenIt) { svep::prova(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Seeds, EditSweep, ::testing::ValuesIn(svep::froen()));
