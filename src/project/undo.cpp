// Saves: the project file, the run copies of the history folder and the undo
// copies, and the undo commands.
#include "project/filrader.h"
#include "project/paths.h"
#include "shell/form1.h"

using namespace vb;

namespace {

std::vector<std::vector<std::string>> cells(const ui::Grid& g) {
    std::vector<std::vector<std::string>> t(static_cast<size_t>(g.rows()));
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) t[static_cast<size_t>(r)].push_back(g.cell(r, c));
    return t;
}

void restore(ui::Grid& g, const std::vector<std::vector<std::string>>& t) {
    g.setRows(static_cast<int>(t.size()));
    for (size_t r = 0; r < t.size(); ++r)
        for (size_t c = 0; c < t[r].size(); ++c) g.setCell(static_cast<int>(r), static_cast<int>(c), t[r][c]);
}

constexpr size_t kUndoCopies = 21;
constexpr int kRunCopies = 100;

const std::string kProgram = kProgrammapp;

// A copy of the history folder: the newest has no number.
std::string historiknamn(const std::string& ord, int nr) {
    return std::string(kHistorik) + ord + (nr == 0 ? "" : CStr(nr)) + ".vtb";
}

bool arProgramQ(const std::string& fil) {
    return sameText(Left(fil, Len(kProgram)), kProgram) && UCase(Mid(fil, Len(kProgram) + 1, 1)) == "Q";
}

}  // namespace

// The undo copy: the model as it is before a change, kept in memory.
void Form1::kopiaiminnet() {
    Angerkopia k;
    k.modell = *this;
    k.laster = *this;
    k.sektioner = *this;
    k.pkmod = pkmod;
    k.grid1 = cells(Grid1);
    k.grid2 = cells(Grid2);
    k.grid5 = cells(Grid5);
    if (angerkopior.size() == kUndoCopies) angerkopior.erase(angerkopior.begin());
    angerkopior.push_back(std::move(k));
    ångra.setVisible(true);
}

// Copies 1 .. djup - 1 move one number up, the oldest is deleted and the
// newest becomes number 1; a missing copy leaves a gap.
void Form1::roterahistorik(const std::string& ord, int djup) {
    step([&] { files().kill(historiknamn(ord, djup - 1)); });
    for (int i = djup - 1; i >= 1; --i)
        step([&] { files().rename(historiknamn(ord, i - 1), historiknamn(ord, i)); });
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
        if (sameText(filnamn, historiknamn("sst", 0)) || sameText(filnamn, historiknamn("ånger", 0))) filnamn = senfil;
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
    filnamn = historiknamn("sst", 0);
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
    if (histspar == -1 && angerspar == -1 && ejhistspar != -1 && qflagga == 0) {
        if (autoiter == 0) kopiaiminnet();
        return;
    }
    // The hinges that a limit-load search appended are not the user's.
    antled = CInt(ledtal);
    ledrakn = ledtal;
    if (!sparmal()) return;
    if (pkmod != 0) sparlastfall8();
    if (histspar == 0 && !sameText(Left(filnamn, Len(kHistorik)), kHistorik)) {
        const std::string mapp = filnamn.substr(0, filnamn.rfind('\\') + 1);
        step([&] { files().writeLines(kProgram + "fil.txt", {mapp}); });
    }
    sparsomlage = 0;
    if (qflagga != 0) step([&] { files().writeLines(kProgram + "qq", {" f"}); });
    step([&] { skrivprojekt(); });
    if (sameText(filnamn, historiknamn("sst", 0)) && senfil != filnamn) filnamn = senfil;
}

// Undo: resets the model and reads the newest undo copy back.
void Form1::ångra_Click() {
    if (angerkopior.empty()) return;
    angerlas = -1;
    const int q = qflagga;
    ny_Click();
    if (q != 0) qflagga = -1;
    for (ui::MenuItem* m : {&datamoment, &datatvärk, &datanedb, &datevinkelä}) m->setVisible(true);
    datmomin.setVisible(false);
    Text3.move(0, 0, Text3.width(), Text3.height());
    Label1.setVisible(false);
    Label2.setVisible(false);
    antbenl = 0;
    Angerkopia k = std::move(angerkopior.back());
    angerkopior.pop_back();
    static_cast<ModelState&>(*this) = k.modell;
    static_cast<LoadsState&>(*this) = k.laster;
    static_cast<SectionsState&>(*this) = k.sektioner;
    pkmod = k.pkmod;
    antpl2 = 0;
    restore(Grid1, k.grid1);
    restore(Grid2, k.grid2);
    restore(Grid5, k.grid5);
    angerlas = 0;
    if (angerkopior.empty()) ångra.setVisible(false);
    andmenyer();
    forbered(0);
    ritindata(0, 0);
}

void Form1::ångrazoom_Click() {
    ångrazoom.setVisible(false);
    Form_MouseDown(0, 5, 0, 0);
}
