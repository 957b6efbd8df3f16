// Saves: the project file, the run copies of the history folder and the undo
// copies, and the undo commands.
#include "project/filrader.h"
#include "project/paths.h"
#include "shell/form1.h"

#include <algorithm>

using namespace vb;

namespace {

constexpr int kUndoCopies = 21;
constexpr int kRunCopies = 100;
// Undo steps back at most this many copies in a row.
constexpr int kUndoSteps = 9;

const std::string kProgram = kProgrammapp;

// A copy of the history folder: the newest has no number.
std::string historiknamn(const std::string& ord, int nr) { return ord + (nr == 0 ? "" : CStr(nr)) + ".vtb"; }
std::string historikfil(const std::string& ord, int nr) { return kHistorik + historiknamn(ord, nr); }

bool arProgramQ(const std::string& fil) {
    return sameText(Left(fil, Len(kProgram)), kProgram) && UCase(Mid(fil, Len(kProgram) + 1, 1)) == "Q";
}

// The names kept with the undo copies move as the copies do: up by one as
// a copy is written, down by one, over the steps undo moves, as one is read.
void angernamnUpp(std::array<Projektnamn, kUndoCopies>& n, const Projektnamn& nytt) {
    std::move_backward(n.begin(), n.end() - 1, n.end());
    n[0] = nytt;
}

Projektnamn angernamnNer(std::array<Projektnamn, kUndoCopies>& n) {
    const Projektnamn forst = n[0];
    std::move(n.begin() + 1, n.begin() + kUndoSteps, n.begin());
    n[kUndoSteps - 1] = {};
    return forst;
}

}  // namespace

// Copies 1 .. djup - 1 move one number up, the oldest is deleted and the
// newest becomes number 1; a missing copy leaves a gap.
void Form1::roterahistorik(const std::string& ord, int djup) {
    step([&] { files().kill(historikfil(ord, djup - 1)); });
    std::vector<std::pair<std::string, std::string>> namn;
    for (int i = djup - 1; i >= 1; --i) namn.emplace_back(historiknamn(ord, i - 1), historiknamn(ord, i));
    step([&] { files().renameEach(kHistorik, namn); });
}

// A save of a q-project in the program folder is noted, and the user told
// once about the shortcuts of its commands.
void Form1::qprojektnotis() {
    if (!arProgramQ(filnamn)) return;
    step([&] {
        OutFile ut(files(), kProgram + "qnoll", true);
        ut.print(Mid(filnamn, Len(kProgram) + 1));
    });
    if (qnotis == 0 && tystlage == 0) {
        MsgBox(medd(159));
        qnotis = -1;
    }
    qflagga = -1;
}

// Chooses the file the body goes to; false when nothing is to be written.
bool Form1::sparmal() {
    if (histspar == 0 && sparsomlage == 0) {
        if (sameText(filnamn, historikfil("sst", 0)) || sameText(filnamn, historikfil("ånger", 0))) filnamn = senfil;
        if (kortnamn.empty() || Left(kortnamn, 3) == "sst") {
            sparsomlage = -1;
            sparsom_Click();
            return false;
        }
        filnamn = fullnamn;
        return true;
    }
    if (histspar == 0) {
        // The confirmation of a save as.
        if (files().exists(filnamn) && MsgBox(medd(158), vbOKCancel) == vbCancel) {
            ejskrivover = -1;
            sparsom_Click();
            return false;
        }
        return true;
    }
    if (ejhistspar == -1) return true;
    if (qflagga == 0 && angerspar == -1) {
        roterahistorik("ånger", kUndoCopies);
        angernamnUpp(angernamn, projektnamnen());
        senfil = filnamn;
        filnamn = historikfil("ånger", 0);
        ångra.setVisible(true);
        return true;
    }
    if (arProgramQ(filnamn) || qflagga != 0) {
        // A q-project is saved in itself at every run.
        for (int i = 0; i <= antrestext; ++i) step([&] { restext(i) = ""; });
        restext(0) = medd(391);
        antrestext = 1;
        qflagga = -1;
        return true;
    }
    roterahistorik("sst", kRunCopies);
    senfil = filnamn;
    filnamn = historikfil("sst", 0);
    return true;
}

// The cells of the last load-grid row of group 8, offered again when 8 is typed.
void Form1::sparlastfall8() {
    for (auto [g, n] : {std::pair<ui::Grid*, int>{&Grid1, nrader1}, {&Grid2, nrader2}})
        for (int r = 1; r <= n; ++r)
            step([&, g = g] {
                if (g->cell(r, 1) != "8") return;
                for (int c = 0; c <= 5; ++c) mall8(c) = g->cell(r, c);
            });
}

// The writer: with both history flags set an undo copy, with histspar alone
// a run copy, else a save of the project itself.
void Form1::spar_Click() {
    Grid1.setVisible(false);
    Grid2.setVisible(false);
    qprojektnotis();
    // The automatic section-size search leaves no undo copies.
    if (histspar == -1 && angerspar == -1 && autoiter != 0) return;
    // The hinges that a limit-load search appended are not the user's. An
    // undo copy leaves the counts alone: an edit is under way, and the
    // softened points of cantilevers and springs are counted in ledrakn.
    if (angerspar == 0) {
        antled = CInt(ledtal);
        ledrakn = ledtal;
    }
    if (!sparmal()) return;
    if (pkmod != 0) sparlastfall8();
    if (histspar == 0 && !sameText(Left(filnamn, Len(kHistorik)), kHistorik)) {
        const std::string mapp = filnamn.substr(0, filnamn.rfind('\\') + 1);
        step([&] { files().writeLines(kProgram + "fil.txt", {mapp}); });
    }
    const int anvandare = histspar == 0;
    sparsomlage = 0;
    if (qflagga != 0) step([&] { files().writeLines(kProgram + "qq", {" f"}); });
    if (step([&] { skrivprojekt(); })) {
        // A later "Spara" goes to the project saved last.
        if (anvandare) fullnamn = filnamn;
    } else if (anvandare) {
        MsgBox((engelska != 0 ? "Could not save " : "Kunde inte spara ") + filnamn);
    }
    for (const char* ord : {"sst", "ånger"})
        if (sameText(filnamn, historikfil(ord, 0)) && senfil != filnamn) filnamn = senfil;
}

// Undo: the newest undo copy is read back into a reset model, and the
// older copies move one step forward.
void Form1::ångra_Click() {
    // Without a copy the model stays as it is.
    if (finnsfil(historikfil("ånger", 0)) == 0) {
        MsgBox(medd(164));
        ångra.setVisible(false);
        return;
    }
    angerlas = -1;
    const int q = qflagga;
    ny_Click();
    if (q != 0) qflagga = -1;
    angerlas = 0;
    for (ui::MenuItem* m : {&datamoment, &datatvärk, &datanedb, &datevinkelä}) m->setVisible(true);
    datmomin.setVisible(false);
    Text3.move(0, 0, Text3.width(), Text3.height());
    Label1.setVisible(false);
    Label2.setVisible(false);
    antpl2 = 0;
    antbenl = 0;
    // The model comes back under the names it had when the copy was
    // written (none for a copy of an earlier run).
    const Projektnamn kopians = angernamnNer(angernamn);
    namnge(kopians);
    filnamn = historikfil("ånger", 0);
    lasfil = -1;
    int tangent = 0;
    Text3_KeyPress(tangent);
    filnamn = kopians.fil;
    step([&] { files().kill(historikfil("ånger", 0)); });
    std::vector<std::pair<std::string, std::string>> namn;
    for (int i = 1; i < kUndoSteps; ++i) namn.emplace_back(historiknamn("ånger", i), historiknamn("ånger", i - 1));
    step([&] { files().renameEach(kHistorik, namn); });
    if (finnsfil(historikfil("ånger", 0)) == 0) ångra.setVisible(false);
}

void Form1::ångrazoom_Click() {
    ångrazoom.setVisible(false);
    Form_MouseDown(0, 5, 0, 0);
}
