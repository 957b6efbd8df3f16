// The run start: the model is checked against what the analysis and the
// design cannot handle (refusals, notes and quiet changes of the options),
// each folder prepares its own state for the run (the korstart.cpp of each
// folder), the calculation points are set up and the preliminary cases are
// run. The order of the steps matters: several checks read values that a
// folder's step sets or clears, so each step stands after the checks that
// read what it had before and before those that read what it leaves; the
// comments at the calls say which.
#include <algorithm>

#include "shell/form1.h"

using namespace rt;

// A refusal: the message, the model reset, and the end of the command.
// Undo gives back the beam as the command found it: the run has settled
// some of the beam's options by the time it refuses.
bool Form1::vagrakorning(const std::string& txt) {
    MsgBox(txt);
    if (angerlas != -1) step([&] { korstartrader.empty() ? undokopia() : undokopia(korstartrader); });
    nollstall();
    nollstalld = -1;
    return false;
}

// A refusal that resets the model ends the whole command: no result
// screen, no exports.
void Form1::refuseWithReset(const std::string& txt) {
    vagrakorning(txt);
    endCommand();
}

// A refusal that leaves the model as it is. The results are invalid since
// the run start (korstartFönster) and stay so until the result screen.
bool Form1::avbrytkorning(const std::string& txt) {
    MsgBox(txt);
    return false;
}

namespace {

// Whether the section height changes along the beam proper. (The input
// picture's side-view flag is set for every prestressed beam, so it cannot
// tell.)
bool hojdVarierar(const Form1& f) {
    const int a = std::max(CInt(f.forstapkt), 0), b = std::min(f.sistapkt, f.antdel);
    for (int k = a + 1; k <= b; ++k)
        if (f.hojdpkt(k) != f.hojdpkt(a)) return true;
    return false;
}

// Limit-load theory set aside for this run, ticked again at its end.
void granslastPaus(Form1& f) {
    f.granslastBock(false);
    f.ejflytl = -1;
    f.egnaleder();
}

}  // namespace

std::string Form1::sprakval(const char* sv, const char* en) const { return engelska != 0 ? en : sv; }

bool Form1::runstart() {
    // A run leaves the calculator: the beam gets its own forces back.
    if (direkt == -1) direktav();
    return startmodell() && startalternativ() && startpunkter();
}

namespace {

// The notes and quiet changes of the options that the model calls for
// before it is checked: slope, wind, normal force, accidental class,
// temperature load and the options of hat profiles and unbraced steel. The
// steel's run start takes back the program's own tick of Check5, which the
// options of hat profiles and unbraced steel read; the loads' part comes
// after the notes on slope and wind, as its message follows theirs.
void startVarningar(Form1& f) {
    step([&] { f.korstartFönster(); });
    step([&] { f.korstartStål(); });
    // Before any check can refuse the run: a run refused shows none of the
    // last run's check texts (the input picture's detail lines read them).
    step([&] { f.glomKontrollresultat(); });
    // The notes of the load grids come, once in this run, at the end of the
    // run start (lastbreddnoter); no step before reads their flags.
    step([&] { f.glomLastnoter(); });
    step([&] {
        if (f.lutcos > 0 && f.lutcos < 1 && f.lutvarnad == 0) {
            f.MsgBox("Inga upplagsreaktioner och tvärkrafter vid lutande balk");
            f.lutvarnad = -1;
        }
    });
    step([&] {
        if (f.lastfallet.egentyngd != 0 && f.vindlast != 0 && f.vindvarnad == 0) {
            f.MsgBox(f.medd(410));
            f.vindvarnad = -1;
        }
    });
    step([&] { f.korstartLaster(); });
    step([&] {
        if (f.Check5.value() != 1 && f.hattval != 0 && f.hattvarnad == 0) {
            f.MsgBox("Hattprofiler kan normalt räknas stagade");
            f.hattvarnad = -1;
        }
        if (f.Check5.value() != 1 && f.hattval != 0) {
            f.flytlAv();
            f.gransrakn = 0;
        }
    });
    step([&] {
        if (f.Check5.value() != 1 && f.stalval != 0 && f.flytl.checked()) {
            f.flytlAv();
            f.gransrakn = 0;
            f.MsgBox("Ingen gränslastteori med ostagad balk");
        }
    });
}

// The checks of the beam, the timber and column options and the values of
// the run, and the clearing of the deflection envelopes; `fjadrandetra`
// counts a timber beam on springs. The model's step (a timber beam's
// settlements, a concrete column's foot) comes after the timber check,
// which counts the springs before a column loses its own.
void startKontroller(Form1& f, int& fjadrandetra) {
    f.styvhetssprang();
    // On the last run's points, before preliminarapunkter and
    // berakningspunkter set this run's; no check reads the shears.
    step([&] { f.glomTvarkrafter(); });
    // Where the run has always hidden the grid: a run that a check before
    // refuses leaves it as the user left it.
    step([&] { f.doljMomenttabell(); });
    step([&] { f.trakontroll(fjadrandetra); });
    step([&] { f.korstartModell(); });
    // Before the preliminary cases at the end of the run start, whose
    // concrete design reads the long-term share and the column flag and
    // raises the column's values.
    step([&] { f.glomBetongresultat(); });
    // Before the deep-beam check (hogbalk), which marks the deep beams anew;
    // the input picture of a run that a check refuses on the way shows no
    // note of the last run's deep beam.
    step([&] { f.glomDjupbalk(); });
    // A run that a later check refuses has the print command enabled, as a
    // run that passes them.
    step([&] { f.aktiveraUtskrift(); });
    step([&] { f.korstartTrä(); });
    step([&] {
        if (f.akande != 0 && f.akmomy > 0 && f.Check5.value() == 1) {
            f.MsgBox(f.medd(353));
            f.egenstagning(false);
        }
        if (f.ledtal > 0) f.vippstagning();
    });
    // On the last run's points, before berakningspunkter divides the beam
    // anew; no check reads the envelopes.
    step([&] { f.glomNedbojningar(); });
    step([&] {
        if (f.pkmod != 0 && fjadrandetra != 0 && f.rorvarnad == 0 && (f.gridrörlig.checked() || f.nedrör.checked())) {
            f.rorvarnad = -1;
            f.MsgBox(f.medd(395));
        }
    });
}

// The deep-beam check, the supports of the run and the shear option; the
// concrete design's results of the last run go.
void startSlut(Form1& f) {
    step([&] { f.hogbalk(); });
    // Before the refusal of limit-load theory with point moments at the
    // start of the options (startalternativ), which reads the option.
    step([&] { f.granslastSparr(); });
    // No check reads the support moments; the cases fill them anew.
    step([&] { f.glomStodmoment(); });
    step([&] { f.korstartBetongDim(); });
    step([&] {
        if (f.checklage != 0) f.skjuvAv();
    });
}

}  // namespace

// The model against what the analysis and the design cannot handle.
bool Form1::startmodell() {
    startVarningar(*this);
    if (antfack == 2 && vkonsl != 0 && hkonsl != 0)
        return vagrakorning(
            "Statiskt obestämd konstruktion. Använd istället 2 stöd, som kan ligga ganska nära. Upplaget har ju ändå "
            "normalt en viss bredd. Lägger du dem för nära får du annat felmedelande");
    // A cantilever turning freely about its only support is no beam.
    if (konsolUtanFack())
        return avbrytkorning(
            hkonsl != 0 ? sprakval("Konsolen har inget fack och dess stöd är inte inspänt: välj Upplag, Inspänd vänster.",
                                   "The cantilever has no span and its support is not fixed: choose Supports, Fixed left.")
                        : sprakval("Konsolen har inget fack och dess stöd är inte inspänt: välj Upplag, Inspänd höger.",
                                   "The cantilever has no span and its support is not fixed: choose Supports, Fixed right."));
    // Before the prestressing self-weight case at the end of the run start
    // (spannegenvikt), which reads the tendon choice this step clears; no
    // check between reads it.
    korstartBetongIndata();
    if (antfack > 2 && nkaktiv != 0) return vagrakorning("Klarar ej lastfallet");
    int fjadrandetra = 0;  // a timber beam on springs
    startKontroller(*this, fjadrandetra);
    if (Check5.value() != 1 && hattval != 0 && hattvridning())
        return vagrakorning("Vridning måste vara konstant mellan varje stöd");
    if (btgval != 0 && akande != 0) return vagrakorning("Åkande laster funkar för närvarande ej med betong");
    if (sigmalage != 0) utanNormalkraft();
    if (spannval != 0 && pkmod == 0) return vagrakorning("Only with Pc-loads");
    startSlut(*this);
    return true;
}

// The options of the run, switched by the model and by each other.
bool Form1::startalternativ() {
    // The limit-load search analyses each case with its line and point
    // loads; the moments of the moment grid are added to the case only after
    // its analysis, so a factor found without them would leave them out.
    if ((lastfallet.npmom > 0 || (pkmod != 0 && momentgridlast())) && flytl.checked()) {
        flytlAv();
        gransrakn = 0;
        egnaleder();
        return avbrytkorning(medd(378));
    }
    step([&] {
        if (sigmalage != 0) flytlAv();
    });
    // The last run's normal forces go before any case is built; no check of
    // the run start reads them.
    step([&] { glomNormalkrafter(); });
    // The timber column's slenderness note may come again in the passes;
    // no step of the run start reads it.
    step([&] { korstartProjekt(); });
    // Before the refusals of a timber beam below, which leave its
    // service-state choice as this step sets it.
    step([&] { korstartResultat(); });
    // Before preliminarapunkter, which leaves the direct point moments out
    // with load grids; the point-load grid's positions clear utanpunkt later
    // (normalkraftpositioner), and korstartSektioner reads konsutan.
    step([&] { punktklassning(); });
    // After punktklassning, which reads the point moments this step leaves
    // out with load grids.
    step([&] { preliminarapunkter(); });
    step([&] {
        if (Check4.value() == 1 && akande != 0) {
            check4Varde(0);
            MsgBox(medd(231));
        }
    });
    step([&] {
        dev(1).fontName = "MS sans serif";
        dev(1).drawStyle = 0;
        Label2.setVisible(false);
        Text3.setFocus();
    });
    rostfrittkontroll();
    step([&] { korhjalp(); });
    if (travald != 0 && akande == 0 && pkmod == 0) return vagrakorning(medd(154));
    if (travald != 0 && akande != 0) return avbrytkorning(medd(228));
    // Prestressing with a varying height cannot be calculated: the command
    // ends here and the program goes on.
    if (spannval != 0 && ejmedd == 0 && hojdVarierar(*this)) return avbrytkorning(medd(167));
    // After the refusals of a timber beam above, which leave its display
    // (sigmalage, trapk) as the last run set it.
    step([&] { korvisning(); });
    // Before statiskbestamd and the pauses of limit-load theory below, which
    // set ejflytl for this run, and korstartAnalys, which reads ejskjuv.
    step([&] { glomPauser(); });
    // No step of the run start reads the column values; the cases raise
    // them again.
    step([&] { glomPelarvarden(); });
    step([&] { statiskbestamd(); });
    // Limit-load theory is set aside for a concrete run before the checks
    // that would untick it for good, and ticked again at the run's end as
    // the user left it (the step below does the same for the other options).
    if (btgmaterial != 0 && flytl.checked()) granslastPaus(*this);
    // After every refusal but the hinges' below: a run refused above leaves
    // the print command as it was.
    step([&] { visaUtskrift(); });
    // After statiskbestamd and before alternativkontroll, which settle
    // gransrakn on either side of the load factor this step sets.
    step([&] { korstartAnalys(); });
    step([&] { alternativkontroll(); });
    // After the note on a timber beam's normal force (alternativkontroll),
    // which reads the flag as it was; a point load in the point-load grid
    // gives the run point loads.
    step([&] {
        if (normalkraftpositioner()) utanpunkt = 0;
    });
    step([&] { rambenkontroll(); });
    step([&] {
        if (flytl.checked() && granslastPausas()) granslastPaus(*this);
    });
    // After rambenkontroll, the checks above and the pause, which may take
    // limit-load theory off: the free loads' placing follows the option as
    // it stands.
    step([&] { granslastHelbrott(); });
    // After the limit-load check above and before the refusal below: both
    // read the normal-force flag, which this step clears on more than two
    // spans.
    step([&] { korstartLasterSlut(); });
    if (antled != 0 && nkaktiv != 0) return vagrakorning("No hinges with axial forces!");
    // Once the checks have passed: the supports, and what the drawing, the
    // run, the project and the sections take from the settled options (the
    // drawing's beam edge the normal force; the run copies' count; the
    // sections' shear areas, which the run's section walk gives anew).
    step([&] { korstartStod(); });
    step([&] { korstartRitning(); });
    step([&] { fonsterUnderKorning(); });
    step([&] { korstartKopior(); });
    step([&] { korstartSektioner(); });
    return true;
}

namespace {

// A clamped end or a frame leg at an end rules out the shear deformations of
// a section that has a shear stiffness in the middle of the beam. Read once
// the run's own section walk has given every point of this beam its shear
// stiffness: before it the points held what the last walk left, a command's
// or the last run's (none after a file was read, and on a hidden end span
// those of the beam before it), and two runs of one beam decided apart.
void inspanningSkjuv(Form1& f) {
    const bool inspant = (f.vinsp == 1 || f.hinsp == 1) && f.skjuv.checked();
    const bool andben = f.stodpost(3, -f.vkons) != 0 || f.stodpost(3, f.antfack + f.hkons) != 0;
    if ((inspant || andben) && f.gapkt(f.balkmitt()) != 0 && f.skjuv.checked() && f.checklage == 0) {
        f.MsgBox(f.medd(324));
        f.skjuvPaus();
    }
}

}  // namespace

// The calculation points and the preliminary cases: the self-weight case of
// a prestressed beam and the unit cases of the point-moment table.
bool Form1::startpunkter() {
    if (egensvang != 0)
        for (int i = 0; i <= antfack; ++i)
            if (stodpost(1, i) != 0 || stodpost(2, i) != 0) return vagrakorning(medd(168));
    // Natural frequency with load-combination loads cannot be calculated:
    // the command ends here and the program goes on.
    if (egensvang != 0 && pkmod != 0) return avbrytkorning(medd(148));
    step([&] { berakningspunkter(); });
    step([&] { inspanningSkjuv(*this); });
    spannegenvikt();
    step([&] { lastbreddnoter(); });
    if (momentrader > grid5tab.hi1)
        return avbrytkorning(
            sprakval("Momenttabellen rymmer högst 12 rader.", "The moment table holds at most 12 rows."));
    enhetsmoment();
    // After the preliminary cases: the prestressing self-weight case
    // (spannegenvikt), whose checks wrote texts of their own. (The unit
    // cases of enhetsmoment are no design cases and check nothing.)
    step([&] { glomForfallstexter(); });
    return true;
}

void Form1::styvhetssprang() {
    if (profkod != 104 || styvvarnad != 0) return;
    for (int i = CInt(forstapkt + 2); i <= sistapkt - 1; ++i) {
        step([&] {
            const double r = Div(eipkt(i + 1), eipkt(i));
            if (r < 0.8 || r > 1.2) {
                styvvarnad = -1;
                MsgBox("Programmet räknar styvhet efter angiven dimension i varje punkt. Tag själv hänsyn "
                       "tillmedverkande höjd genom att evtuellt lägga in voter vid koncentrerade dimensionsändringar!");
            }
        });
    }
}

// A timber beam: no point-moment table; `fjadrande` tells whether it stands
// on springs. (Its settlements go in the model's run start.)
void Form1::trakontroll(int& fjadrande) {
    if (travald == 0) return;
    utanMomenttabell();
    for (int i = 0; i <= antfack; ++i)
        if (stodpost(1, i) > 0) fjadrande = -1;
}

void Form1::hogbalk() {
    if (btgmaterial == 0) return;
    int kortkonsol = 0;
    // The cantilevers checked as such, whose stretches the span scan leaves
    // out.
    int vkonsbtg = 0, hkonsbtg = 0;
    // Span and cantilever lengths against the section height at a point.
    auto kort = [&](double langd, double x, double grans) {
        return Div(langd, hojdpkt(CLng(x / steg))) < grans;
    };
    step([&] {
        if (vkonsl > 0) {
            vkonsbtg = -1;
            const double xs = stodx(CLng(1 - vkons));
            if (kort(xs - vkonsl, xs - 2 * steg, 1.5)) {
                kortkonsol = -1;
                djupbtg = -1;
            }
        }
    });
    step([&] {
        if (hkonsl > 0) {
            hkonsbtg = -1;
            const double xs = stodx(CLng(antfack - 1 + hkons));
            if (kort(hkonsl - xs, xs + 2 * steg, 1.5)) {
                kortkonsol = -1;
                djupbtg = -1;
            }
        }
    });
    for (int i = CInt(-vkonsbtg - vkons); i <= CInt(antfack - 1 + hkons + hkonsbtg); ++i)
        step([&] {
            if (kort(stodx(i + 1) - stodx(i), (stodx(i) + stodx(i + 1)) / 2, 3)) djupbtg = -1;
        });
    if (kortkonsol != 0 && hogvarnad == 0) {
        MsgBox(medd(380));
        hogvarnad = -1;
    } else if (djupbtg != 0 && hogvarnad == 0) {
        MsgBox(medd(382));
        hogvarnad = -1;
    }
}

void Form1::statiskbestamd() {
    if (!flytl.checked()) return;
    const double n = antfack + vkons + hkons - ledrakn;
    int k = 1;
    if (vinsp == 1 && hinsp == 1)
        k = -1;
    else if (vinsp == 1)
        k = 1;
    else if (hinsp == 1 && vkonsl == 0)
        k = 0;
    else if (hinsp == 1)
        k = 1;
    else if (hkonsl != 0 || vkonsl != 0)
        k = 2;
    if (n == k) {
        ejflytl = -1;
        granslastBock(false);
        gransrakn = 0;
    }
}

// Limit-load theory is for steel; the shear deformations as the section
// allows them (skjuvkontroll); the note on a timber beam's normal force.
void Form1::alternativkontroll() {
    const bool utanStal = stalval == 0 && flytl.checked();
    if (stalval == 0 && flytl.checked()) flytlAv();
    if (stalval == 0 || !flytl.checked()) gransrakn = 0;
    skjuvkontroll(utanStal);
    if (nkaktiv != 0 && travald != 0 && pkmod == 0) MsgBox(medd(320));
}

void Form1::rambenkontroll() {
    if (skjuv.checked() && (trapk != 0 || stalval != 0) && inreRamben()) {
        MsgBox(medd(326));
        skjuvPaus();
    }
    if (flytl.checked() && inreRamben()) {
        MsgBox(medd(327));
        flytlAv();
    }
}

void Form1::lastbreddnoter() {
    if (pkmod == 0) return;
    auto deltar = [](const ui::Grid& g, int r) { return !g.cell(r, 1).empty() || !g.cell(r, 2).empty(); };
    for (int r = 1; r <= CInt(nrader1); ++r) {
        if (!deltar(Grid1, r)) continue;
        if (Val(Grid1.cell(r, 9)) == 0 && Val(Grid1.cell(r, 10)) == 0 && breddvarnad == 0) {
            MsgBox(medd(398));
            breddvarnad = -1;
        }
        if (Grid1.cell(r, 8) == Grid1.cell(r, 7) && langdvarnad == 0) {
            MsgBox(medd(401));
            langdvarnad = -1;
        }
    }
    auto ytor = [&](const ui::Grid& g, int rader) {
        for (int r = 1; r <= CInt(rader); ++r)
            if (deltar(g, r) && Val(g.cell(r, 8)) == 0 && Val(g.cell(r, 10)) == 0 && areavarnad == 0) {
                MsgBox(medd(399));
                areavarnad = -1;
            }
    };
    ytor(Grid2, nrader2);
    ytor(Grid5, nrader5);
}
