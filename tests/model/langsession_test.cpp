// The long-session sweep: an engineer's afternoon of three to six jobs of
// ordinary work, with "&Ny", an opening or an undo between them, then a
// reference beam, gives what a fresh window gives for that beam: every value
// row, message, the boxes and buttons of every panel, the menus, the load
// grids and every line of the saved project. The sequences are drawn from a
// fixed seed; a failing seed prints its sequence, and
// VELTRUM_SESSION_SEEDS="17 42" (the seeds) or VELTRUM_SESSION_COUNT=500 (the
// seeds 1 to 500) replays or widens the sweep when the test binary is run by
// hand. There are three sweeps: the first, the wider (LongSessionWider) and
// the widest (LongSessionWidest), each with the pieces of work of the one
// before and more; the filter --gtest_filter='Seeds/LongSessionWidest.*'
// picks one.
//
// What the program keeps over the reset on purpose stands in one table
// below (`kAvsiktliga`): a fresh window given the same choice must give the
// same picture, and the choice is shown where it acts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/gridrad.h"
#include "support/projekt.h"
#include "support/skarmbild.h"
#include "support/trabalk.h"

namespace {
// Named apart from the other sweeps of the folder, built with them in one unit.
namespace lang {

const std::string kMapp = "c:\\dudidor\\veltrum\\";

// A session's own record: its random draws, what it did, the projects it
// saved (to open later).
struct Session {
    std::mt19937 slump;
    std::vector<std::string> logg;
    std::vector<std::string> sparade;
    // The panel values of the last concrete section, a slab: the bars, cover
    // and demoulding strength the user typed, or those a project or undo
    // copy read held, or `kSomDenOppnade` when the slab took the panel as it
    // opened ("" when the last concrete section was of another kind and
    // left a fresh window's values).
    std::string plattvarden;
    // What an undo gave that was not the beam before the edit it undid.
    std::vector<std::string> fel;
    // The sweep: 0 the first, 1 the wider (the later pieces of work,
    // reference beams and ways between the jobs too), 2 the widest (the
    // pieces of the values a beam must not take from another as well).
    int niva = 0;

    // One of the texts, drawn, and written to the log after `vad`.
    std::string drag(const std::string& vad, const std::vector<std::string>& val) {
        const std::string v = val[std::uniform_int_distribution<size_t>(0, val.size() - 1)(slump)];
        logg.back() += " " + vad + "=" + v;
        return v;
    }
    bool singla(const std::string& vad) { return drag(vad, {"nej", "ja"}) == "ja"; }
};

// A user who has calculated and opened the load grids a few times before:
// the notes shown at the first calculations and the first three openings of
// each grid (counted in the help file between starts) no longer come; nor
// does the note on the timber support widths, which comes once while the
// program runs.
void vanAnvandare(Form1& f) {
    runHintsSeen(f);
    f.jalplinje = 3;
    f.jalppunkt = 3;
    f.anliggvarn = -1;
}

// A menu item and the answers to its prompts.
void kommando(TestHost& h, std::initializer_list<std::string> svar, ui::MenuItem& meny) {
    h.answer(svar);
    h.choose(meny);
}

void lineLoad(TestHost& h, const std::string& q) { kommando(h, {q}, h.form->trap); }

// A beam of the spans typed under a line load.
void balk(TestHost& h, const std::string& spann, const std::string& q) {
    h.typeLine(spann);
    lineLoad(h, q);
}

// The steel panel confirmed, in the grade given or the one it shows.
void steel(TestHost& h, const std::string& grade = "") {
    h.choose(h.form->stålkval);
    if (!grade.empty()) h.form->Combo19.setText(grade);
    h.click(h.form->Command9);
}

void setLimitLoad(TestHost& h, bool on) {
    if (h.form->flytl.checked() != on) h.choose(h.form->flytl);
}

// The concrete panel's OK, where the panel opened.
void panelOk(TestHost& h) {
    if (h.form->Frame2.visible()) h.click(h.form->Command2);
}

// A slab's own panel values: 12 mm bars top and bottom under 30 mm covers,
// demoulding at full strength.
const std::string kPlattvarden = "12 30 100%";
// A slab's panel as it opened: 10 mm top bars.
const std::string kSomDenOppnade = "as opened";
// The panel as a prestressed slab left it: a slab's start values.
const std::string kSpannplatta = "prestressed";
// Written after the slab's values when a column followed, which keeps the
// bars and demoulding strength, raises the covers to 25 mm and makes the
// next slab start from a slab's values.
const std::string kSedanPelare = " then column";
// Written after a slab's values that a project or undo copy read gave a
// panel not marked as a slab's (the section before was a beam-type one):
// the next slab opens the panel again, and "&Ny" shows a fresh window's
// texts in the boxes whose meaning depends on the section kind.
const std::string kLast = " as read";

// The values as `kPlattvarden` gives them (bars, cover, demoulding
// strength) or as a file holds them (top and bottom bars, top and bottom
// covers, demoulding strength).
void egnaPlattvarden(TestHost& h, const std::string& varden) {
    std::istringstream in(varden);
    std::vector<std::string> v;
    for (std::string t; in >> t;) v.push_back(t);
    if (v.size() == 3) v = {v[0], v[0], v[1], v[1], v[2]};
    ASSERT_EQ(v.size(), 5u) << varden;
    Form1& f = *h.form;
    // A cover the file holds with its leading blank (one the panel raised)
    // is written "_20".
    for (std::string& t : v)
        if (!t.empty() && t[0] == '_') t[0] = ' ';
    for (auto [c, t] : {std::pair{&f.Combo5, v[0]}, {&f.Combo6, v[1]}, {&f.Combo8, v[2]}, {&f.Combo9, v[3]},
                        {&f.Combo32, v[4]}})
        c->setText(t);
}

// A concrete beam made keeps the values of a column before it (both are
// beam-type sections) and starts from a beam's own after anything else (a
// job stopped before its section leaves them as they were).
void betongbalkensVarden(Session& s) {
    if (s.plattvarden.find(kSedanPelare) == std::string::npos) s.plattvarden.clear();
}

// A concrete section over the spans typed, under a line load: the
// section's answers, its menu item, the panel (given the slab values, if
// any) confirmed where it opened.
void betongsnitt(TestHost& h, const std::string& spann, const std::string& q, std::initializer_list<std::string> svar,
                 ui::MenuItem& meny, const std::string& plattvarden = "") {
    balk(h, spann, q);
    kommando(h, svar, meny);
    if (!plattvarden.empty()) egnaPlattvarden(h, plattvarden);
    panelOk(h);
}

// The column of the jobs and the references.
void pelaren(TestHost& h) { betongsnitt(h, "4", "10", {"300", "300"}, h.form->btgpel); }

void typeInto(ui::TextBox& t, const std::string& text) {
    t.setText("");
    for (char c : text) t.userKey(static_cast<unsigned char>(c));
    t.userKey(13);
}

// ---- The jobs. Each starts a beam of its own by typing its
// spans, as the user does after "&Ny", an opening or an undo.

using Arbete = std::function<void(TestHost&, Session&)>;

// A steel beam of HEA or IPE in a grade drawn, under a line load, with or
// without limit-load theory.
void stalbalk(TestHost& h, Session& s) {
    balk(h, "5 5", s.drag("q", {"10", "40"}));
    steel(h, s.drag("grade", {"S235J", "S275J", "S355J"}));
    h.answer({s.drag("size", {"200", "300"})});
    h.choose(s.drag("family", {"hea", "ipe"}));
    setLimitLoad(h, s.singla("limitload"));
    h.runCalculation();
}

void influens(TestHost& h, Session& s) {
    balk(h, "5 5", "10");
    h.runCalculation();
    const std::string linje = s.drag("line", {"infmom", "inftvär", "influpp"});
    h.answer({linje == "influpp" ? "1" : "3"});
    h.choose(linje);
}

void egensvangning(TestHost& h, Session&) {
    balk(h, "6", "10");
    h.choose(h.form->egesväng);
    h.runCalculation();
}

void eulerII(TestHost& h, Session&) {
    balk(h, "6", "10");
    kommando(h, {"100"}, h.form->normalkr);
    h.choose(h.form->euler);
    h.runCalculation();
}

void ramben(TestHost& h, Session&) {
    balk(h, "6 6", "10");
    kommando(h, {"1 4"}, h.form->ben);
    h.runCalculation();
}

void fjaderOchSattning(TestHost& h, Session& s) {
    balk(h, "6 6", "10");
    const std::string stod = s.drag("support", {"0", "1", "2"});
    if (s.singla("spring")) {
        kommando(h, {stod + " 2"}, h.form->sprin);
    }
    kommando(h, {stod + " 10"}, h.form->stdfrsk);
    h.runCalculation();
}

void leder(TestHost& h, Session&) {
    balk(h, "4 8 4", "10");
    kommando(h, {"10"}, h.form->leds);
    h.runCalculation();
}

// Cantilevers at both ends with tip loads, on steel or a stiffness alone.
void konsoler(TestHost& h, Session& s) {
    balk(h, "2 6 2", "10");
    kommando(h, {"20 0 10"}, h.form->plast);
    h.choose(h.form->konsv);
    h.choose(h.form->konsh);
    if (s.singla("steel")) {
        steel(h, "S235J");
        kommando(h, {"240"}, h.form->hea);
    }
    h.runCalculation();
}

// The load grids with a permanent row and two groups, on a beam of a
// stiffness alone, steel or concrete.
void lastgrid(TestHost& h, Session& s) {
    h.typeLine("6");
    const std::string material = s.drag("material", {"stiffness", "steel", "concrete"});
    if (material == "steel") {
        steel(h, "S235J");
        kommando(h, {"240"}, h.form->hea);
    } else if (material == "concrete") {
        h.answer({"300", "500"});
        h.choose(h.form->btgE);
        panelOk(h);
        betongbalkensVarden(s);
    }
    h.choose(h.form->gridlast);
    gridlinje(*h.form, 1, "p", "10", "", "1", 6);
    gridlinje(*h.form, 2, "1", ".5", "10", ".33", 6);
    gridlinje(*h.form, 3, "2", "", "5", ".5", 6);
    h.runCalculation();
}

// Group 1 travels over the whole beam in steps of .5 m; group 2, if any,
// follows it with a dynamic addition of its own. (A group without its
// stretch is refused at "Klart" and leaves no calculation to run.)
void akandeTvaGrupper(TestHost& h, Session& s) {
    balk(h, "10", "5");
    akgrupp(h, 1, {.hoger = "10", .steg = ".5", .text11 = "-1"}, "100 0");
    if (s.singla("group2")) akgrupp(h, 2, {.dyn = "100", .text11 = "-1"}, "50 0 2");
    h.runCalculation();
}

void betongbalk(TestHost& h, Session& s) {
    betongsnitt(h, "6", "20", {"300", "500"}, h.form->btgE);
    betongbalkensVarden(s);
    h.runCalculation();
}

// A slab, its panel with the user's bars, cover and demoulding strength or
// as it opened.
void platta(TestHost& h, Session& s) {
    balk(h, "5 5", "5");
    kommando(h, {"200"}, h.form->btgplatta);
    if (h.form->Frame2.visible()) {
        s.plattvarden = kSomDenOppnade;
        if (s.singla("ownvalues")) {
            egnaPlattvarden(h, kPlattvarden);
            s.plattvarden = kPlattvarden;
        }
    }
    panelOk(h);
    h.runCalculation();
}

void pelare(TestHost& h, Session& s) {
    pelaren(h);
    if (!s.plattvarden.empty() && s.plattvarden.find(kSedanPelare) == std::string::npos) s.plattvarden += kSedanPelare;
    h.runCalculation();
}

// A slab of 250 mm on 8 m, prestressed where its panel opens (after a slab
// it does not: the slab takes the kept values); true if it was.
bool spannplattan(TestHost& h) {
    balk(h, "8", "5");
    kommando(h, {"250"}, h.form->btgplatta);
    if (!h.form->Frame2.visible()) return false;
    if (h.form->Check2.value() == 0) h.click(h.form->Check2);
    h.form->Combo12.setText("500");
    h.click(h.form->Command2);
    return true;
}

void spannplatta(TestHost& h, Session& s) {
    if (spannplattan(h)) s.plattvarden = kSpannplatta;
    h.runCalculation();
}

// Timber, which calculates with the load grids only.
void tra(TestHost& h, Session&) {
    h.typeLine("5");
    h.choose(h.form->träkval);
    h.answer({"115", "495"});
    h.click(h.form->Command10);
    h.choose(h.form->gridlast);
    gridlinje(*h.form, 1, "p", "1", "", "1", 5);
    gridlinje(*h.form, 2, "1", "", "3", ".33", 5);
    h.runCalculation();
}

// The calculator of a steel or a concrete section, forces typed into it.
void kalkylator(TestHost& h, Session& s) {
    h.typeLine("6");
    if (s.drag("calculator", {"steel", "concrete"}) == "steel") {
        steel(h, "S235J");
        kommando(h, {"300"}, h.form->ipe);
        h.choose(h.form->armdirekt);
        h.form->Text2.setText("50");
        typeInto(h.form->Text4, "10");
    } else {
        h.answer({"300", "500"});
        h.choose(h.form->btgE);
        panelOk(h);
        betongbalkensVarden(s);
        h.choose(h.form->armdirekt);
        typeInto(h.form->Text2, "50 30");
    }
}

// A beam saved under a name of its own, to be opened later.
void sparaSom(TestHost& h, Session& s) {
    balk(h, "4 4", "10");
    if (s.singla("steel")) {
        steel(h, "S235J");
        kommando(h, {"200"}, h.form->hea);
    }
    const std::string namn = "sess" + std::to_string(s.sparade.size() + 1);
    sparasom(h, namn, kMapp);
    s.sparade.push_back(namn);
    h.runCalculation();
}

// An edit of a loaded beam, and undo at once: the beam as it stood before
// the edit comes back, whatever the edit.
void angraEfterAndring(TestHost& h, Session& s) {
    balk(h, "6 6", "10");
    const std::vector<std::string> fore = h.form->projektrader();
    const std::string andring = s.drag("edit", {"spans", "pointload", "hinge", "section", "reset"});
    if (andring == "spans") {
        h.typeLine("8 8");
    } else if (andring == "pointload") {
        kommando(h, {"20 3"}, h.form->plast);
    } else if (andring == "hinge") {
        kommando(h, {"9"}, h.form->leds);
    } else if (andring == "section") {
        steel(h);
        kommando(h, {"200"}, h.form->hea);
    } else {
        h.choose(h.form->ny);
    }
    h.choose(h.form->ångra);
    if (h.form->projektrader() != fore) s.fel.push_back("undo after the edit '" + andring + "' gave another beam");
}

// Inputs the program refuses: a text that is no span list, a negative span,
// a load beyond the beam, a load that is no number.
void vagrade(TestHost& h, Session&) {
    h.typeLine("abc");
    h.typeLine("6 -2");
    h.typeLine("6");
    kommando(h, {"20 25"}, h.form->plast);
    lineLoad(h, "x");
    lineLoad(h, "10");
    h.runCalculation();
}

// ---- The later pieces of work (the wider sweep only).

// A steel beam calculated, then another grade and section tried on it and
// calculated again.
void stalbyte(TestHost& h, Session& s) {
    balk(h, "6", "20");
    steel(h, "S235J");
    kommando(h, {"240"}, h.form->hea);
    h.runCalculation();
    steel(h, s.drag("grade", {"S275J", "S355J"}));
    h.answer({s.drag("size", {"200", "300"})});
    h.choose(s.drag("family", {"ipe", "heb"}));
    setLimitLoad(h, s.singla("limitload"));
    h.runCalculation();
}

// The load grids of a timber beam, first calculated as steel.
void traEfterStal(TestHost& h, Session&) {
    h.typeLine("5");
    h.choose(h.form->gridlast);
    gridlinje(*h.form, 1, "p", "1", "", "1", 5);
    gridlinje(*h.form, 2, "1", "", "3", ".33", 5);
    steel(h, "S355J");
    kommando(h, {"300"}, h.form->ipe);
    h.runCalculation();
    h.choose(h.form->träkval);
    h.answer({"115", "495"});
    h.click(h.form->Command10);
    h.runCalculation();
}

// Load grids over two spans with a permanent row and two groups of drawn
// coefficients, one of them a point load.
void lastkoefficienter(TestHost& h, Session& s) {
    h.typeLine("6 6");
    h.choose(h.form->gridlast);
    gridlinje(*h.form, 1, "p", s.drag("g", {"4", "12"}), "", "1", 12);
    gridlinje(*h.form, 2, "1", s.drag("fixed", {"", ".5"}), "8", s.drag("psi1", {".33", ".5", ".7"}), 12);
    gridpunkt(*h.form, 1, "2", "", "30", s.drag("psi2", {"0", ".5"}), s.drag("x", {"3", "9"}));
    h.runCalculation();
}

// An influence line, then the beam calculated as usual.
void influensOchKor(TestHost& h, Session& s) {
    influens(h, s);
    h.runCalculation();
}

// ---- The pieces of the widest sweep: values that belong to one beam (the
// accidental design a safety class sets, the calculator's buckling lengths,
// the direct loads typed beside the load grids). Each checks on its own
// beam what the user reads, against numbers worked out by hand; what it
// finds stands in the session's faults.

// The pieces whose numbers are worked out by hand start from "&Ny": a beam
// of their own, whatever the step before them left (supports, sections,
// rows of the load grids).
void nyBalk(TestHost& h) { h.choose(h.form->ny); }

// The rows of load grids with no load width, so that the self weight alone
// acts: a permanent row of 1.5 bound and a row of group 1 with 4 free.
void raderUtanBredd(TestHost& h) {
    h.choose(h.form->gridlast);
    h.typeRow(h.form->Grid1, 1, {"p", "1.5"});
    h.typeRow(h.form->Grid1, 2, {"1", "", "4"});
}

// The largest span moment and the left reaction of the run, against the
// values worked out by hand.
void kontrolleraBalk(const Form1& f, Session& s, const std::string& vad, double m, double r) {
    const double mm = f.mmax(f.antdel / 2), rr = std::abs(f.rmax(0));
    if (f.resgiltig != -1 || std::abs(mm - m) > 0.01 || std::abs(rr - r) > 0.01)
        s.fel.push_back(vad + ": M " + rt::Str(mm) + ", R " + rt::Str(rr) + " where " + rt::Str(m) + ", " +
                        rt::Str(r) + " by hand (results valid " + std::to_string(f.resgiltig) + ")");
}

// A glulam beam L40 of safety class "O" on the load grids, designed for the
// accidental load; then, drawn, a steel beam of class "O" calculated twice
// and again in class "3". An HEA 240 of 6 m weighs 0.603 kN/m; the grids'
// rows have no load width, so the case of the permanent loads alone
// governs: in class "O" it takes the self weight with 1, M = 0.603 x 6^2 /
// 8 = 2.71 kNm and R = 0.603 x 6 / 2 = 1.81 kN; in class "3" with 1.15,
// M = 3.12 kNm and R = 2.08 kN.
void olycksfall(TestHost& h, Session& s) {
    nyBalk(h);
    Form1& f = *h.form;
    h.typeLine("6");
    traL40(h, "O");
    raderUtanBredd(h);
    h.runCalculation();
    if (!s.singla("steelO")) return;
    h.typeLine("6");
    h.choose(f.stålkval);
    h.typeText(f.Combo18, "O");
    h.click(f.Command9);
    kommando(h, {"240"}, f.hea);
    constexpr double g = 0.603;
    for (int kor = 1; kor <= 2; ++kor) {
        h.runCalculation();
        kontrolleraBalk(f, s, "steel of class O, run " + std::to_string(kor), g * 36 / 8, g * 6 / 2);
    }
    h.choose(f.stålkval);
    h.typeText(f.Combo18, "3");
    h.click(f.Command9);
    h.runCalculation();
    kontrolleraBalk(f, s, "steel of class 3 after class O", 1.15 * g * 36 / 8, 1.15 * g * 6 / 2);
}

void skriv(TestHost& h, ui::TextBox& ruta, const std::string& text) { h.typeText(ruta, text + "\r"); }

// An HEA 240 under 5 kN/m on a span drawn, calculated, and the steel
// calculator on. A length typed for an earlier beam does not reach this
// one: "50" fills the N box with no force and buckling lengths of the span,
// and N "100" checks over the span. Then the lengths of 7 m typed with no
// force, which no check uses, before the next job.
void kalkylatorlangder(TestHost& h, Session& s) {
    Form1& f = *h.form;
    const std::string L = s.drag("span", {"10", "8"});
    balk(h, L, "5");
    steel(h);
    kommando(h, {"240"}, f.hea);
    h.runCalculation();
    if (f.direkt != -1) h.choose(f.armdirekt);
    if (f.Text4.text() != "") s.fel.push_back("the N box of the new beam's calculator holds [" + f.Text4.text() + "]");
    skriv(h, f.Text2, "50");
    if (f.Text4.text() != "0 " + L + " " + L + " 0 0")
        s.fel.push_back("after Mxmax 50 on " + L + " m the N box reads [" + f.Text4.text() + "]");
    skriv(h, f.Text4, "100");
    if (f.antstalrad < 1 || f.stalrad(0) != " L= " + L)
        s.fel.push_back("N 100 on " + L + " m checks [" + (f.antstalrad < 1 ? std::string() : f.stalrad(0)) + "]");
    skriv(h, f.Text2, "50");
    skriv(h, f.Text4, "0 7 7 0 0");
}

// The user's direct loads, in their tables also while the load grids hide
// them: the line loads (q1, q2, x1, x2), the point moments
// (M, x) and the normal force along the beam.
struct Direkta {
    std::vector<double> linjer, moment;
    double normal = 0;
    bool operator==(const Direkta&) const = default;
};

std::string text(const Direkta& d) {
    std::string t = "line";
    for (double v : d.linjer) t += rt::Str(v);
    t += ", moment";
    for (double v : d.moment) t += rt::Str(v);
    return t + ", N" + rt::Str(d.normal);
}

Direkta direkta(Form1& f) {
    Direkta d;
    for (int r = 0; r < f.ntrap; ++r)
        d.linjer.insert(d.linjer.end(), {f.trapl(r).q1, f.trapl(r).q2, f.trapl(r).x1, f.trapl(r).x2});
    for (int r = 0; r < f.npmom; ++r) d.moment.insert(d.moment.end(), {f.pmoml(r, 0), f.pmoml(r, 1)});
    d.normal = f.normkr1;
    return d;
}

// The envelopes of a run at every point and the reactions.
std::vector<double> envelopper(const Form1& f) {
    std::vector<double> r;
    for (int i = 0; i <= f.antdel; ++i) r.insert(r.end(), {f.mmax(i), f.mmin(i), f.vmax(i), f.vmin(i)});
    for (int k = 0; k <= f.antfack; ++k) r.insert(r.end(), {f.rmax(k), f.rmin(k)});
    return r;
}

// The header lines of the direct loads in a project file: the line loads'
// count and records, the hinges, the point moments' count and rows
// (position, moment); none if the file has no such header.
std::vector<std::string> huvudlaster(const std::vector<std::string>& fil) {
    const auto trap = std::find_if(fil.begin(), fil.end(), [](const std::string& r) {
        return r.size() > 5 && r.substr(r.size() - 5) == " trap";
    });
    if (trap == fil.end()) return {};
    const auto n = static_cast<long>(rt::Val(*trap));
    if (fil.end() - trap <= 4 * n + 2) return {};
    const auto moment = trap + 1 + 4 * n + 1;
    const auto m = static_cast<long>(rt::Val(*moment));
    if (fil.end() - moment <= 2 * m) return {};
    return std::vector<std::string>(trap, moment + 1 + 2 * m);
}

bool harRad(const std::vector<std::string>& bild, const std::string& text);
std::vector<std::string> avsiktliga(Form1& f, const Session& s);
void givnaVal(TestHost& h, const std::vector<std::string>& kvar);

// The grids of the piece, by the route drawn: "&Linjelaster" and rows
// typed into the line-load grid (a permanent row of 10 kN/m, a row of group
// 1 of .5 and 10 kN/m, psi .33); "&Linjelaster" alone, no row typed; a
// permanent row of 15 kNm at 3 m typed into the moment grid, whose menu
// leaves the loads where they are until its first key.
void gridlasterPa(TestHost& h, const std::string& vag) {
    Form1& f = *h.form;
    if (vag == "moment") {
        permanentrad(h, f.gridlastm, f.Grid5, "15", {{7, "3"}, {8, "1"}});
        return;
    }
    h.choose(f.gridlast);
    if (vag == "menu") return;
    h.typeRow(f.Grid1, 1, {"p", "10"});
    h.typeRow(f.Grid1, 2, {"1", ".5", "10", ".33"});
}

// Direct loads typed on a 6 m span (a line load, a point moment, a normal
// force drawn), then the load grids take the loads by a route drawn, or a
// project with direct loads beside its grids is opened (10 kN/m and 5 kNm
// at 2 m, written by the format alone); calculated or not; then one of:
// saved and opened again, undo, a click on a row label, the travelling-load
// panel (F8) and its Avbryt, or "Styvheter nollställes" where no line or
// point load row is left. The loads typed stay the user's throughout: in
// their tables, in the saved file's header, given back and drawn when the
// loads leave the grids; while hidden they change no result of the grids.
void gridlaster(TestHost& h, Session& s) {
    nyBalk(h);
    Form1& f = *h.form;
    const std::string vag = s.drag("route", {"rows", "menu", "moment", "file"});
    // The loads as they stood before the last command typed (undo gives
    // them back: the grids' cells make no undo copy of their own).
    Direkta typat, foreSista;
    if (vag == "file") {
        const std::string namn = "gridfil" + std::to_string(s.sparade.size() + 1);
        std::filesystem::copy_file(std::filesystem::path(VELTRUM_FIXTURES) / "grid-projects" /
                                       "typed-loads-beside-the-grids.vtb",
                                   h.host(kMapp + namn + ".vtb"), std::filesystem::copy_options::overwrite_existing);
        s.sparade.push_back(namn);
        h.typeLine(namn);
        typat = {{10, 10, 0, 6}, {5, 2}, 0};
    } else {
        h.typeLine("6");
        const std::string q = s.drag("q", {"10", "7.5"});
        const std::string m = s.drag("moment", {"5 2", "-8 4"});
        lineLoad(h, q);
        typat.linjer = {rt::Val(q), rt::Val(q), 0, 6};
        foreSista = typat;
        kommando(h, {m}, f.pmom);
        typat.moment = {rt::Val(m.substr(0, m.find(' '))), rt::Val(m.substr(m.find(' ')))};
        if (s.singla("normal")) {
            foreSista = typat;
            kommando(h, {"100"}, f.normalkr);
            typat.normal = 100;
        }
        if (direkta(f) != typat) s.fel.push_back("the loads typed read " + text(direkta(f)));
        gridlasterPa(h, vag);
    }
    auto kolla = [&](const std::string& nar) {
        const Direkta d = direkta(f);
        if (d != typat) s.fel.push_back(nar + ": the user's direct loads read " + text(d) + " where typed " + text(typat));
    };
    kolla("on the grids");
    if (f.pkmod != -1) s.fel.push_back("the grids do not carry the loads after the route " + vag);
    bool kord = false;
    if (vag != "menu" && s.singla("run")) {
        h.runCalculation();
        kord = true;
        // The same grids on the same beam with no direct load.
        TestHost utan;
        givnaVal(utan, avsiktliga(f, s));
        utan.choose(utan.form->ny);
        if (vag == "file") {
            utan.typeLine("6");
            utan.choose(utan.form->gridlast);
            gridlinje(*utan.form, 1, "p", "10", "", "1", 6);
            gridlinje(*utan.form, 2, "1", ".5", "10", ".33", 6);
        } else {
            utan.typeLine("6");
            gridlasterPa(utan, vag);
        }
        utan.runCalculation();
        if (envelopper(f) != envelopper(*utan.form)) s.fel.push_back("the hidden direct loads change the grids' run");
    }
    // (The undo of an opening is the beam before it.)
    std::vector<std::string> slut = {"saveopen", "rowlabel", "F8"};
    if (vag != "file") slut.push_back("undo");
    if (f.nrader1 <= 0 && f.nrader2 <= 0) slut.push_back("styvheter");
    const std::string sedan = s.drag("then", slut);
    if (sedan == "saveopen") {
        const std::string namn = "gridbalk" + std::to_string(s.sparade.size() + 1);
        sparasom(h, namn, kMapp);
        s.sparade.push_back(namn);
        const std::vector<std::string> fil = h.readFile(kMapp + namn + ".vtb");
        std::vector<std::string> rader = {" 1 trap"};
        for (double v : typat.linjer) rader.push_back(rt::Str(v));
        rader.push_back(" 0");
        rader.push_back(" 1");
        rader.push_back(rt::Str(typat.moment[1]));
        rader.push_back(rt::Str(typat.moment[0]));
        if (huvudlaster(fil) != rader) s.fel.push_back("the saved file does not hold the loads typed");
        h.choose(f.ny);
        h.typeLine(namn);
        kolla("opened again");
    } else if (sedan == "undo") {
        h.choose(f.ångra);
        if (direkta(f) != foreSista) kolla("after undo");
    } else if (sedan == "rowlabel") {
        if (!f.Grid5.visible() && !f.Grid1.visible()) h.choose(f.gridlast);
        h.typeCell(f.Grid5.visible() ? f.Grid5 : f.Grid1, 1, 0, "");
        kolla("after a click on a row label");
    } else {
        h.forget();
        if (sedan == "F8")
            h.choose(f.åklast);
        else
            h.choose(f.styvbort);
        if (f.pkmod != 0) s.fel.push_back(sedan + " leaves the loads on the grids");
        kolla(sedan + (kord ? " after the run" : ""));
        const std::string q = "q= " + rt::Str(typat.linjer[0]);
        if (!kord && !harRad(h.windowRows(), q)) s.fel.push_back(sedan + " does not draw " + q);
        if (sedan == "F8") h.click(f.Command6);
    }
}

const std::vector<std::pair<std::string, Arbete>>& arbeten() {
    static const std::vector<std::pair<std::string, Arbete>> a = {
        {"steel", stalbalk},
        {"influence", influens},
        {"frequency", egensvangning},
        {"eulerII", eulerII},
        {"frameleg", ramben},
        {"spring/settlement", fjaderOchSattning},
        {"hinge", leder},
        {"cantilevers", konsoler},
        {"loadgrid", lastgrid},
        {"travelling", akandeTvaGrupper},
        {"concretebeam", betongbalk},
        {"slab", platta},
        {"column", pelare},
        {"prestressedslab", spannplatta},
        {"timber", tra},
        {"calculator", kalkylator},
        {"saveas", sparaSom},
        {"refused", vagrade},
        {"undoedit", angraEfterAndring},
        // The wider sweep's.
        {"steelchange", stalbyte},
        {"timberaftersteel", traEfterStal},
        {"coefficients", lastkoefficienter},
        {"influence+run", influensOchKor},
        // The widest sweep's.
        {"accidental", olycksfall},
        {"calculatorlengths", kalkylatorlangder},
        {"gridloads", gridlaster},
    };
    return a;
}

// The pieces of work of the first and the wider sweep, the first of the
// list: their seeds give the sessions they gave.
constexpr size_t kForstaArbeten = 19, kVidareArbeten = 23;

size_t antalArbeten(const Session& s) {
    return s.niva == 0 ? kForstaArbeten : s.niva == 1 ? kVidareArbeten : arbeten().size();
}

// ---- Between the jobs: "&Ny", an opening (a project this session saved,
// by its name or from the open panel) or an undo.

void oppnaPanel(TestHost& h, const std::string& namn) {
    h.form->Dir1.setPath(kMapp);
    h.choose(h.form->öppna);
    valjfil(*h.form, namn + ".vtb");
    h.form->File1.userDblClick();
}

// A user who meets a command out of reach (a mode of the program, or a
// combination it refuses) goes on with the next job; the log says where.
template <class F>
void forsok(TestHost& h, Session& s, F gor) {
    try {
        gor();
    } catch (const std::logic_error& e) {
        s.logg.back() += " (stuck: " + std::string(e.what()) + ")";
    }
    h.dialogs.inputs.clear();
}

// The kept slab values once a project or undo copy with a concrete section
// is read: the panel holds the file's values. A slab's are a slab's; a
// beam-type section's are a column's after a slab that left them, or a
// fresh window's when they are a beam's start values; a prestressed slab's
// are as the prestressed slab leaves them.
std::string lastaVarden(const Form1& f, const std::vector<std::string>& fil) {
    if (f.spannval != 0) return kSpannplatta;
    const auto arm = std::find(fil.begin(), fil.end(), "arm");
    if (fil.end() - arm <= 26) return "";
    std::string v;
    // The bars top and bottom, the covers, the demoulding strength.
    for (int rad : {5, 6, 8, 9, 26}) {
        std::istringstream in(arm[rad]);
        std::string t;
        in >> t;
        if ((rad == 8 || rad == 9) && !arm[rad].empty() && arm[rad][0] == ' ' && !t.empty()) t = "_" + t;
        v += (v.empty() ? "" : " ") + t;
    }
    if (f.btgbjalke == 0 && f.btgbjalke2 == 0 && f.btgsnitt == 0) return v;
    std::string utan = v;
    std::erase(utan, '_');
    return utan == "16 16 35 35 100%" ? "" : v + kSedanPelare;
}

// The lines of a file the session is about to read ("" for none).
std::vector<std::string> filen(TestHost& h, const std::string& fil) {
    try {
        return h.readFile(fil);
    } catch (const std::exception&) {
        return {};
    }
}

// The projects that once broke the program, which the wider sweep opens
// between its jobs.
const std::vector<std::string>& fixturer() {
    static const std::vector<std::string> f = [] {
        std::vector<std::string> namn;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VELTRUM_FIXTURES) /
                                                                 "hostile-projects"))
            if (e.path().extension() == ".vtb") namn.push_back(e.path().filename().string());
        std::sort(namn.begin(), namn.end());
        return namn;
    }();
    return f;
}

// An opening or an undo is followed by a calculation of what it gave.
void mellan(TestHost& h, Session& s) {
    s.logg.push_back("|");
    const std::string vag =
        s.niva > 0 ? s.drag("then", {"ny", "open", "undo", "fixture"}) : s.drag("then", {"ny", "open", "undo"});
    forsok(h, s, [&] {
        if (vag == "ny") {
            h.choose(h.form->ny);
            return;
        }
        std::vector<std::string> fil;
        h.form->projektInlast = 0;
        if (vag == "undo") {
            fil = filen(h, h.form->historikfil("ånger", 0));
            h.choose(h.form->ångra);
        } else if (vag == "fixture") {
            // Put in the program folder and its name typed; a file the
            // program refuses leaves the model as it was.
            const std::string fixtur = kMapp + "fixtur.vtb";
            std::filesystem::copy_file(
                std::filesystem::path(VELTRUM_FIXTURES) / "hostile-projects" / s.drag("file", fixturer()),
                h.host(fixtur), std::filesystem::copy_options::overwrite_existing);
            fil = filen(h, fixtur);
            h.typeLine("fixtur");
            if (h.form->projektInlast == 0) fil.clear();
        } else {
            const std::string namn = s.drag("file", s.sparade);
            fil = filen(h, kMapp + namn + ".vtb");
            if (s.drag("by", {"name", "panel"}) == "name")
                h.typeLine(namn);
            else
                oppnaPanel(h, namn);
        }
        // The panel takes the values of a concrete project or copy read;
        // one without concrete leaves it as it was.
        if (h.form->btgval != 0 && !fil.empty()) s.plattvarden = lastaVarden(*h.form, fil);
        h.runCalculation();
    });
}

// ---- The reference beams, and how they follow the session: typed after
// "&Ny", or their project (saved from a fresh window) opened by its name or
// from the open panel, then calculated.

struct Referens {
    std::string namn;
    std::function<void(TestHost&)> bygg;  // typed as in a fresh window
    // What the user does after the calculation, and what it shows beyond
    // the picture.
    std::function<std::vector<std::string>(TestHost&)> sedan = {};
    // Lines the picture holds whatever the session before, worked out by
    // hand.
    std::vector<std::string> visar = {};
};

const std::vector<Referens>& referenser() {
    static const std::vector<Referens> r = {
        // A plain HEA beam under a line load: its bracing is a fresh
        // window's.
        {"steel",
         [](TestHost& h) {
             balk(h, "6", "10");
             steel(h);
             kommando(h, {"240"}, h.form->hea);
         }},
        {"column",
         [](TestHost& h) { pelaren(h); }},
        {"slab",
         [](TestHost& h) { betongsnitt(h, "5 5", "5", {"200"}, h.form->btgplatta); }},
        {"travelling",
         [](TestHost& h) {
             h.typeLine("10");
             akgrupp(h, 1, {.hoger = "10", .steg = ".5"}, "100 0");
         }},
        {"loadgrid",
         [](TestHost& h) {
             h.typeLine("6");
             h.choose(h.form->gridlast);
             gridlinje(*h.form, 1, "p", "10", "", "1", 6);
             gridlinje(*h.form, 2, "1", ".5", "10", ".33", 6);
         }},
        // The wider sweep's: glulam under the load grids.
        {"timber",
         [](TestHost& h) {
             h.typeLine("5");
             h.choose(h.form->gridlast);
             gridlinje(*h.form, 1, "p", "1", "", "1", 5);
             gridlinje(*h.form, 2, "1", "", "3", ".33", 5);
             h.choose(h.form->träkval);
             h.answer({"115", "495"});
             h.click(h.form->Command10);
         }},
        // The widest sweep's. An HEA 240 of 6 m on the load grids, whose
        // rows have no load width, with the user's own partial
        // coefficients: the self weight, 0.603 kN/m, taken with 1.15 gives
        // M = 3.12 kNm and R = 2.08 kN.
        {"owncoefficients",
         [](TestHost& h) {
             h.typeLine("6");
             steel(h);
             kommando(h, {"240"}, h.form->hea);
             raderUtanBredd(h);
             kommando(h, {"1.3 1 1 .85 1.15", "Egen"}, h.form->partial);
         },
         {},
         {"beam drawn M 3.12", "beam drawn R 2.08 2.08", "beam partial coefficients offered [ 1.3 1 1 .85 1.15]"}},
        // An HEA 240 of 10 m under 5 kN/m, then the steel calculator:
        // Mxmax "50" (the N box it fills: no force, buckling lengths of the
        // span), N "100" (the check's rows over the span and the
        // utilisation).
        {"calculator",
         [](TestHost& h) {
             balk(h, "10", "5");
             steel(h);
             kommando(h, {"240"}, h.form->hea);
         },
         [](TestHost& h) {
             Form1& f = *h.form;
             if (f.direkt != -1) h.choose(f.armdirekt);
             std::vector<std::string> v = {"calculator N box [" + f.Text4.text() + "]"};
             skriv(h, f.Text2, "50");
             v.push_back("calculator N box after Mxmax [" + f.Text4.text() + "]");
             skriv(h, f.Text4, "100");
             for (int i = 0; i < f.antstalrad; ++i) v.push_back("calculator row " + f.stalrad(i));
             v.push_back("calculator utilisation [" + f.Text6.text() + "]");
             return v;
         },
         {"beam calculator N box after Mxmax [0 10 10 0 0]", "beam calculator row  L= 10"}},
        // 6 m with 10 kN/m and 5 kNm at 2 m typed as direct loads, then the
        // load grids of the load-grid reference; after the calculation the
        // travelling-load panel (F8) gives the loads typed back, and Avbryt.
        {"gridloads",
         [](TestHost& h) {
             h.typeLine("6");
             lineLoad(h, "10");
             kommando(h, {"5 2"}, h.form->pmom);
             h.choose(h.form->gridlast);
             gridlinje(*h.form, 1, "p", "10", "", "1", 6);
             gridlinje(*h.form, 2, "1", ".5", "10", ".33", 6);
         },
         [](TestHost& h) {
             h.choose(h.form->åklast);
             const std::vector<std::string> v = {"F8 direct loads " + text(direkta(*h.form))};
             h.click(h.form->Command6);
             return v;
         },
         {"beam F8 direct loads line 10 10 0 6, moment 5 2, N 0", "beam drawn  q=  10  "}},
    };
    return r;
}

// The reference beams of the first and the wider sweep, the first of the
// list.
constexpr size_t kForstaReferenser = 5, kVidareReferenser = 6;

// The reference's project as a fresh window saves it.
const std::vector<std::string>& referensfil(size_t nr) {
    static std::map<size_t, std::vector<std::string>> filer;
    auto it = filer.find(nr);
    if (it == filer.end()) {
        TestHost h;
        runHintsSeen(*h.form);
        referenser()[nr].bygg(h);
        h.form->filnamn = "c:\\ref.vtb";
        h.form->skrivprojekt();
        it = filer.emplace(nr, h.readFile("c:\\ref.vtb")).first;
    }
    return it->second;
}

// A project saved before the session: two spans of 5 m under 10 kN/m.
const std::vector<std::string>& startfil() {
    static const std::vector<std::string> rader = [] {
        TestHost h;
        balk(h, "5 5", "10");
        h.form->filnamn = "c:\\start.vtb";
        h.form->skrivprojekt();
        return h.readFile("c:\\start.vtb");
    }();
    return rader;
}

// ---- The choices the program keeps over the reset on purpose.

// How a session ends: its reference beam, and the way to it.
struct Slut {
    size_t referens;
    std::string vag;  // "ny" (typed after "&Ny"), "name", "panel" (opened)
};

struct Avsiktlig {
    std::string beteende;                                                // what keeps it, where it is shown
    std::function<std::string(Form1&, const Session&)> las;             // the choice as the session left it
    std::function<void(TestHost&, const std::string&)> valj;            // the same choice in a fresh window
    std::function<bool(const std::vector<std::string>&, const Slut&, const std::string&)> visas;  // shown where it acts
};

bool harRad(const std::vector<std::string>& bild, const std::string& text) {
    return std::any_of(bild.begin(), bild.end(), [&](const std::string& r) { return r.find(text) != std::string::npos; });
}

bool typad(const Slut& s, const char* referens) { return s.vag == "ny" && referenser()[s.referens].namn == referens; }

const std::vector<Avsiktlig>& kAvsiktliga() {
    static const std::vector<Avsiktlig> t = {
        {"the steel grade: the user's choice, kept for the next steel beam; shown in the steel panel that the next "
         "section opens, on the printed input page and in the project",
         [](Form1& f, const Session&) { return f.Combo19.text(); },
         [](TestHost& h, const std::string& v) { steel(h, v); },
         [](const std::vector<std::string>& bild, const Slut& s, const std::string& v) {
             return !typad(s, "steel") || harRad(bild, "beam file " + v);
         }},
        {"limit-load theory: the user's choice, kept and ticked in its menu",
         [](Form1& f, const Session&) { return std::string(f.flytl.checked() ? "on" : "off"); },
         [](TestHost& h, const std::string& v) { setLimitLoad(h, v == "on"); },
         [](const std::vector<std::string>& bild, const Slut&, const std::string& v) {
             return harRad(bild, v == "on" ? "flytl shown ticked" : "flytl shown");
         }},
        {"a slab's panel values (bars, covers, demoulding strength, spacings and base reinforcement, the user's, as "
         "the panel opened, or as a prestressed slab left them): kept over the reset and an opening without "
         "concrete as the user's choice, for the next slab, which does not open the panel after a plain slab and "
         "whose bars are of the kept diameter, and for the next column, whose panel shows them; a fresh window is "
         "given them by the same slab, its panel confirmed, and \"&Ny\" (values read from a file: by a project of "
         "that slab opened, and \"&Ny\")",
         [](Form1& f, const Session& s) {
             const std::string& v = s.plattvarden;
             const bool egna = !v.empty() && std::isdigit(static_cast<unsigned char>(v[0])) &&
                               v.find(kSedanPelare) == std::string::npos;
             return egna && f.plattpanel == 0 ? v + kLast : v;
         },
         [](TestHost& h, const std::string& kvar) {
             const size_t sedan = kvar.find(kSedanPelare);
             const std::string v = kvar.substr(0, std::min(sedan, kvar.find(kLast)));
             if (v == kSpannplatta) {
                 spannplattan(h);
             } else if (kvar.find(kLast) != std::string::npos) {
                 {
                     TestHost skrivare(h.drive);
                     runHintsSeen(*skrivare.form);
                     betongsnitt(skrivare, "5 5", "5", {"200"}, skrivare.form->btgplatta, v);
                     sparasom(skrivare, "plattan", kMapp);
                 }
                 h.typeLine("plattan");
             } else {
                 betongsnitt(h, "5 5", "5", {"200"}, h.form->btgplatta, v == kSomDenOppnade ? "" : v);
             }
             h.choose(h.form->ny);
             if (sedan == std::string::npos) return;
             pelaren(h);
             h.choose(h.form->ny);
         },
         [](const std::vector<std::string>& bild, const Slut& s, const std::string& v) {
             // A slab after a column starts from a slab's 10 mm bars.
             const bool egna = std::isdigit(static_cast<unsigned char>(v[0])) && v.find(kSedanPelare) == std::string::npos;
             const std::string stang = egna ? v.substr(0, v.find(' ')) : "10";
             return !typad(s, "slab") || std::any_of(bild.begin(), bild.end(), [&](const std::string& r) {
                        return r.rfind("beam drawn ", 0) == 0 && r.find(stang + "c") != std::string::npos;
                    });
         }},
        {"the safety class of the steel and of the timber panel (\"O\" designs for the accidental load): the "
         "user's choice, kept for the next section of its material; shown in the panel the next steel or timber "
         "section opens, on the printed input page and in the project",
         [](Form1& f, const Session&) { return f.Combo18.text() + " " + f.Combo21.text(); },
         [](TestHost& h, const std::string& v) {
             const std::string stal = v.substr(0, v.find(' ')), tra = v.substr(v.find(' ') + 1);
             if (h.form->Combo18.text() != stal) {
                 h.choose(h.form->stålkval);
                 h.typeText(h.form->Combo18, stal);
                 h.click(h.form->Command9);
             }
             if (h.form->Combo21.text() != tra) {
                 h.choose(h.form->träkval);
                 h.typeText(h.form->Combo21, tra);
                 h.answer({"115", "495"});
                 h.click(h.form->Command10);
             }
             h.choose(h.form->ny);
         },
         [](const std::vector<std::string>& bild, const Slut& s, const std::string& v) {
             const std::string stal = v.substr(0, v.find(' ')), tra = v.substr(v.find(' ') + 1);
             const bool steelRef = typad(s, "steel") || typad(s, "owncoefficients") || typad(s, "calculator");
             return (!steelRef || harRad(bild, "beam file " + stal)) && (!typad(s, "timber") || harRad(bild, "beam file " + tra));
         }},
    };
    return t;
}

// The kept choices as the session left them.
std::vector<std::string> avsiktliga(Form1& f, const Session& s) {
    std::vector<std::string> v;
    for (const Avsiktlig& a : kAvsiktliga()) v.push_back(a.las(f, s));
    return v;
}

// ---- The session and its end.

// The end of a session or of a fresh window: the reference beam typed
// after "&Ny", or opened, then calculated. ("&Ny" keeps the spans, so the
// reset's own picture differs with the last beam; the reference types its
// own.)
std::vector<std::string> avslut(TestHost& h, const Slut& s) {
    h.forget();
    std::string fast;
    try {
        if (s.vag == "ny") {
            h.choose(h.form->ny);
            referenser()[s.referens].bygg(h);
        } else {
            h.writeFile(kMapp + "referens.vtb", referensfil(s.referens));
            if (s.vag == "name")
                h.typeLine("referens");
            else
                oppnaPanel(h, "referens");
        }
        h.runCalculation();
    } catch (const std::logic_error& e) {
        fast = e.what();
    }
    std::vector<std::string> efter;
    if (fast.empty() && referenser()[s.referens].sedan) {
        try {
            efter = referenser()[s.referens].sedan(h);
        } catch (const std::logic_error& e) {
            fast = e.what();
        }
    }
    std::vector<std::string> bild = skarmen(h, "beam");
    if (!fast.empty()) bild.push_back("beam stuck: " + fast);
    for (const std::string& r : efter) bild.push_back("beam " + r);
    // The partial coefficients the prompt offers, the prompt cancelled.
    try {
        h.answer({""});
        h.choose(h.form->partial);
        for (const std::string& d : h.dialogs.defaults) bild.push_back("beam partial coefficients offered [" + d + "]");
    } catch (const std::logic_error& e) {
        bild.push_back("beam partial coefficients out of reach: " + std::string(e.what()));
    }
    h.dialogs.inputs.clear();
    for (const std::string& m : h.messageTexts()) bild.push_back("beam message " + m);
    h.forget();
    return bild;
}

std::string text(const std::vector<std::string>& logg) {
    std::string t;
    for (const std::string& s : logg) t += (t.empty() ? "" : " ") + s;
    return t;
}

struct Utfall {
    std::vector<std::string> fel;  // what the undo of an edit gave wrongly
    std::vector<std::string> bild;
    std::vector<std::string> kvar;  // the kept choices before the end
    Slut slut;
    std::string sekvens;
};

Utfall session(unsigned frö, int niva) {
    Session s{std::mt19937(frö), {}, {"start"}, "", {}, niva};
    TestHost h;
    vanAnvandare(*h.form);
    h.writeFile(kMapp + "start.vtb", startfil());
    try {
        const int antal = std::uniform_int_distribution<int>(3, 6)(s.slump);
        for (int i = 0; i < antal; ++i) {
            if (i > 0) mellan(h, s);
            const auto& [namn, gor] =
                arbeten()[std::uniform_int_distribution<size_t>(0, antalArbeten(s) - 1)(s.slump)];
            s.logg.push_back(namn);
            forsok(h, s, [&, &g = gor] { g(h, s); });
        }
        const size_t antalReferenser =
            niva == 0 ? kForstaReferenser : niva == 1 ? kVidareReferenser : referenser().size();
        Slut slut{std::uniform_int_distribution<size_t>(0, antalReferenser - 1)(s.slump),
                  std::vector<std::string>{"ny", "ny", "name", "panel"}[std::uniform_int_distribution<size_t>(0, 3)(
                      s.slump)]};
        s.logg.push_back("| reference " + referenser()[slut.referens].namn + " by " + slut.vag);
        Utfall u{s.fel, {}, avsiktliga(*h.form, s), slut, text(s.logg)};
        u.bild = avslut(h, slut);
        return u;
    } catch (const std::exception& e) {
        throw std::runtime_error("seed " + std::to_string(frö) + ": " + text(s.logg) + " -- stopped: " + e.what());
    }
}

// The kept choices of a fresh window on a beam of its own (the menus ask
// for one).
std::vector<std::string> startval(TestHost& h) {
    vanAnvandare(*h.form);
    h.typeLine("1");
    return avsiktliga(*h.form, Session{});
}

// A fresh window given the kept choices.
void givnaVal(TestHost& h, const std::vector<std::string>& kvar) {
    const std::vector<std::string> start = startval(h);
    for (size_t i = 0; i < kAvsiktliga().size(); ++i)
        if (kvar[i] != start[i]) kAvsiktliga()[i].valj(h, kvar[i]);
}

// A fresh window given the kept choices of the session, then its end.
std::vector<std::string> frisk(const Utfall& u) {
    TestHost h;
    givnaVal(h, u.kvar);
    return avslut(h, u.slut);
}

// The seeds of the first, the wider or the widest sweep.
std::vector<unsigned> froen(int niva) {
    std::vector<unsigned> f;
    if (const char* e = std::getenv("VELTRUM_SESSION_SEEDS")) {
        std::istringstream in(e);
        for (unsigned x; in >> x;) f.push_back(x);
        return f;
    }
    unsigned antal = niva == 0 ? 100 : 25;
    if (const char* e = std::getenv("VELTRUM_SESSION_COUNT")) {
        antal = static_cast<unsigned>(std::atoi(e));
    } else if (niva == 0) {
        // Beyond the first hundred: "&Ny" after travelling loads in two
        // groups; the long-term plot after the run took limit-load theory
        // off; an unbraced project opened after a beam the program braced,
        // with limit-load theory on; a slab with the user's panel values,
        // "&Ny" and a slab; the undo of a slab whose panel the user filled
        // in, then a column; a slab after a column that kept a slab's
        // values; a slab typed over a longer steel beam; an opened concrete
        // beam, then a slab; a column after a slab as it opened, then a
        // concrete beam.
        f = {118, 306, 320, 361, 413, 469, 2122, 2201, 2256};
    } else if (niva == 1) {
        // Beyond the first: a column opened after a prestressed project
        // whose calculation stopped; a timber project with "Ingen vippning"
        // opened before a timber beam; a prestressed project given a steel
        // section, then a column; a concrete job stopped before its section;
        // the undo of an edit of a beam typed over a column whose section
        // ends before the beam's middle (a refused project between them); a
        // prestressed project without a concrete section opened after a
        // concrete beam, then a slab or a column; a slab undone after the
        // concrete calculator, then a steel beam; a column after a
        // prestressed project given a beam section and undone.
        f = {45, 360, 426, 461, 410, 708, 2861, 1427, 2938, 1184, 2358};
    } else {
        // Beyond the first: load grids after travelling loads, the
        // travelling-load panel opened and cancelled; a slab after an
        // Euler II run on a beam that showed an influence line; a slab
        // after a prestressed project given a concrete beam and undone;
        // the calculator's lengths typed, "&Ny" and the calculator's
        // reference beam; the lengths typed, an opening and the lengths'
        // piece again; direct loads beside the grids saved and opened
        // (from a file, and typed with a normal force); a prestressed slab
        // given a steel grade and section, undone, or the timber panel and
        // calculated, then a slab after "&Ny".
        f = {144, 2678, 2201, 41, 235, 342, 362, 1516, 7369};
    }
    for (unsigned i = 1; i <= antal; ++i) f.push_back(i);
    return f;
}

// One seed's session against a fresh window.
void provaSession(unsigned frö, int niva) {
    const Utfall u = session(frö, niva);
    SCOPED_TRACE("seed " + std::to_string(frö) + ": " + u.sekvens);
    EXPECT_EQ(u.fel, std::vector<std::string>{});
    EXPECT_EQ(skillnad(frisk(u), u.bild), std::vector<std::string>{});
    for (const std::string& rad : referenser()[u.slut.referens].visar)
        EXPECT_NE(std::find(u.bild.begin(), u.bild.end(), rad), u.bild.end()) << rad;
    static const std::vector<std::string> start = [] {
        TestHost h;
        return startval(h);
    }();
    for (size_t i = 0; i < kAvsiktliga().size(); ++i) {
        if (u.kvar[i] == start[i]) continue;
        EXPECT_TRUE(kAvsiktliga()[i].visas(u.bild, u.slut, u.kvar[i]))
            << kAvsiktliga()[i].beteende << ": " << u.kvar[i];
    }
}

}  // namespace lang

class LongSession : public ::testing::TestWithParam<unsigned> {};

// The wider sweep: the first sweep's pieces of work and the later ones (a
// steel section and grade changed, timber after steel on one beam, load
// grids of drawn coefficients, an influence line then a run), a timber
// reference beam, and the projects that once broke the program opened
// between the jobs.
class LongSessionWider : public ::testing::TestWithParam<unsigned> {};

// The widest sweep: the wider sweep's pieces of work and those of the values
// that belong to one beam (a timber and a steel beam of safety class "O",
// buckling lengths typed into the steel calculator with no force, direct
// loads typed beside the load grids), with reference beams that read them
// (own partial coefficients on the grids, the steel calculator, direct
// loads given back by the travelling-load panel after a grid run).
class LongSessionWidest : public ::testing::TestWithParam<unsigned> {};

}  // namespace

TEST_P(LongSession, TheReferenceBeamIsAsInAFreshWindow) { lang::provaSession(GetParam(), 0); }

TEST_P(LongSessionWider, TheReferenceBeamIsAsInAFreshWindow) { lang::provaSession(GetParam(), 1); }

TEST_P(LongSessionWidest, TheReferenceBeamIsAsInAFreshWindow) { lang::provaSession(GetParam(), 2); }

INSTANTIATE_TEST_SUITE_P(Seeds, LongSession, ::testing::ValuesIn(lang::froen(0)));
INSTANTIATE_TEST_SUITE_P(Seeds, LongSessionWider, ::testing::ValuesIn(lang::froen(1)));
INSTANTIATE_TEST_SUITE_P(Seeds, LongSessionWidest, ::testing::ValuesIn(lang::froen(2)));
