// Saves: the project file, the run copies of the history folder and the undo
// copies, and the undo commands.
#include "project/filrader.h"
#include "project/paths.h"
#include "shell/form1.h"
#include "shell/helbild.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace rt;

namespace {

constexpr int kUndoCopies = 21;
constexpr int kRunCopies = 100;
// Undo steps back at most this many copies in a row.
constexpr int kUndoSteps = 9;

const std::string kProgram = kProgrammapp;

// At most this many windows on one drive keep history folders of their own.
constexpr int kHistorikmappar = 99;

// A copy of the history folder: the newest has no number.
std::string historiknamn(const std::string& ord, int nr) { return ord + (nr == 0 ? "" : CStr(nr)) + ".vtb"; }

bool arProgramQ(const std::string& fil) {
    return sameText(Left(fil, Len(kProgram)), kProgram) && UCase(Mid(fil, Len(kProgram) + 1, 1)) == "Q";
}

// What is kept of the undo copies moves as the copies do: up by one as a
// copy is written, down by one, over the steps undo moves, as one is read.
void angerkopiorUpp(std::array<Angerkopia, kUndoCopies>& n, const Angerkopia& nytt) {
    std::move_backward(n.begin(), n.end() - 1, n.end());
    n[0] = nytt;
}

Angerkopia angerkopiorNer(std::array<Angerkopia, kUndoCopies>& n) {
    const Angerkopia forst = n[0];
    std::move(n.begin() + 1, n.begin() + kUndoSteps, n.begin());
    n[kUndoSteps - 1] = {};
    return forst;
}

// The copies of the folder become this window's own with their
// fingerprints: the undo copies from ånger.vtb on, as far as undo reaches
// and as long as none is missing, and the run copies, gaps and all.
void overtaKopior(Form1& f) {
    // The folder's names, read once: a copy it does not hold is not looked for.
    std::vector<std::string> namn;
    step([&] { namn = f.files().fileNames(f.historikMapp, "*.vtb"); });
    const auto finns = [&namn](const std::string& ord, int nr) {
        return std::any_of(namn.begin(), namn.end(), [&](const std::string& x) { return sameText(x, historiknamn(ord, nr)); });
    };
    for (int n = 0; n < kUndoSteps; ++n) {
        Angerkopia& egen = f.angerkopior[static_cast<size_t>(n)];
        if (!finns("ånger", n) || !step([&] { egen.kannetecken = f.files().fingerprint(f.historikfil("ånger", n)); }))
            break;
        f.egnaAngerkopior = n + 1;
    }
    for (int n = 0; n < kRunCopies; ++n)
        if (finns("sst", n))
            step([&] { f.korkopior[static_cast<size_t>(n)] = f.files().fingerprint(f.historikfil("sst", n)); });
}

// Copy nr of the kind ord ("ånger" or "sst") of the history folder, read
// once: false when it cannot be read. `egen` tells whether the bytes read
// are those of the window's own copy of that place, as it wrote them (or
// found them at its start): what is known as the window's own is what is
// read, whatever another program does to the name meanwhile.
bool lasKopia(Form1& f, const std::string& ord, int nr, std::vector<std::string>& rader, bool& egen) {
    const auto n = static_cast<size_t>(nr);
    const std::uint64_t kant = ord == "sst" ? f.korkopior.at(n) : f.angerkopior.at(n).kannetecken;
    std::uint64_t kannetecken = 0;
    // What saves killed half way left in the folder goes.
    f.files().removeLeftovers(f.historikMapp);
    if (!step([&] { rader = f.files().readLines(f.historikfil(ord, nr), kannetecken); })) return false;
    egen = kant != 0 && kannetecken == kant;
    return true;
}

// The lines of copy nr of the kind ord when they are the window's own.
bool egenKopia(Form1& f, const std::string& ord, int nr, std::vector<std::string>& rader) {
    bool egen = false;
    return lasKopia(f, ord, nr, rader, egen) && egen;
}

// Before a copy is written or read: the history folder is still this
// window's. When it was removed since (and perhaps made again and taken by
// another program), the window takes a free one again; its copies went with
// the old one. False when it holds none.
bool egenHistorikmapp(Form1& f) { return f.historikLas.held() || f.valjHistorikmapp(false); }

// The newest undo copy, its lines as read, read into a reset model; a copy
// the reader refuses leaves the window as it was, and its names go with it.
void lasAngerkopia(Form1& f, std::vector<std::string> rader) {
    const Helbild fore(f);
    // The model comes back under the names it had when the copy was
    // written (none for a copy of an earlier run).
    const Projektnamn kopians = angerkopiorNer(f.angerkopior).namn;
    f.namnge(kopians);
    f.filnamn = f.historikfil("ånger", 0);
    f.oppnarader = Lastarader{f.filnamn, std::move(rader)};
    f.lasfil = -1;
    f.projektInlast = 0;
    {
        // The copy is read into a reset model that leaves no undo copy of
        // its own.
        f.angerlas = -1;
        const Aterstall ersatt([&f] { f.angerlas = 0; });
        int tangent = 0;
        f.Text3_KeyPress(tangent);
    }
    f.filnamn = kopians.fil;
    if (f.projektInlast == 0) {
        // The copy is refused: the window as it was, the copy dropped with
        // its names.
        fore.aterstall(f);
        angerkopiorNer(f.angerkopior);
        f.ritindata(0, 0);
    } else {
        f.andradSedanStart = true;
    }
}

}  // namespace

// A copy in this window's history folder.
std::string Form1::historikfil(const std::string& ord, int nr) const { return historikMapp + historiknamn(ord, nr); }

// The history folder of this window: "senaste" unless another window holds
// it, then the first of "senaste2", "senaste3", ... that none holds. Copies
// of two programs on one drive so never mix. At the start (`overta`) the
// undo copies that a program which has ended left in the folder become this
// window's own, so that undo reaches the beams of the last session; a folder
// taken again later brings no copies of its own. False when every folder is
// held by another.
bool Form1::valjHistorikmapp(bool overta) {
    egnaAngerkopior = 0;
    angerkopior = {};
    korkopior = {};
    historikLas = {};
    for (int n = 1; n <= kHistorikmappar && !historikLas.held(); ++n) {
        const std::string mapp = kProgram + "senaste" + (n == 1 ? "" : CStr(n));
        if (!files().dirExists(mapp)) step([&] { files().mkDir(mapp); });
        FolderLock las(files(), mapp);
        if (!las.held()) continue;
        historikLas = std::move(las);
        historikMapp = mapp + "\\";
    }
    if (overta && historikLas.held()) overtaKopior(*this);
    ångra.setVisible(egnaAngerkopior > 0);
    return historikLas.held();
}

// A run copy of the name ("sst", "sst1", ...) that this window wrote, or
// took over at its start, stands in its own history folder as it was
// written: another program's copies are never recalled, also when the
// window's folder was removed and is now another's.
bool Form1::egenKorkopia(const std::string& namn, std::vector<std::string>& rader) {
    if (!egenHistorikmapp(*this)) return false;
    for (int n = 0; n < kRunCopies; ++n)
        if (sameText(namn + ".vtb", historiknamn("sst", n))) return egenKopia(*this, "sst", n, rader);
    return false;
}

// The new files of saves that were killed before their file took its name,
// in the program folder and in every history folder.
void Form1::rensaLamningar() {
    files().removeLeftovers(kProgram);
    for (const std::string& mapp : files().folderNames(kProgram))
        if (sameText(Left(mapp, 7), "senaste")) files().removeLeftovers(kProgram + mapp);
}

// Copies 1 .. djup - 1 move one number up, the oldest is deleted and the
// newest becomes number 1; a missing copy leaves a gap.
void Form1::roterahistorik(const std::string& ord, int djup) {
    step([&] { files().kill(historikfil(ord, djup - 1)); });
    std::vector<std::pair<std::string, std::string>> namn;
    for (int i = djup - 1; i >= 1; --i) namn.emplace_back(historiknamn(ord, i - 1), historiknamn(ord, i));
    step([&] { files().renameEach(historikMapp, namn); });
}

// A save of a q-project in the program folder is noted, and the user told
// once about the shortcuts of its commands.
void Form1::qprojektnotis() {
    if (!arProgramQ(filnamn)) return;
    step([&] { files().appendLines(kProgram + "qnoll", {Mid(filnamn, Len(kProgram) + 1)}); });
    if (qnotis == 0 && tystlage == 0) {
        MsgBox(medd(159));
        qnotis = -1;
    }
    qflagga = -1;
}

// Chooses the file the body goes to; false when nothing is to be written.
// For a history copy `kopior` names the copies ("ånger", "sst") that move one
// number up once the new copy is written whole.
bool Form1::sparmal(std::string& kopior) {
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
        if (files().exists(filnamn) && MsgBox(medd(158), mbOKCancel) == mbCancel) {
            sparsom_Click();
            return false;
        }
        return true;
    }
    if (ejhistspar == -1) return true;
    if (qflagga == 0 && angerspar == -1) {
        kopior = "ånger";
    } else if (arProgramQ(filnamn) || qflagga != 0) {
        // A q-project is saved in itself at every run.
        for (int i = 0; i <= antrestext; ++i) step([&] { restext(i) = ""; });
        restext(0) = medd(391);
        antrestext = 1;
        qflagga = -1;
        return true;
    } else {
        kopior = "sst";
    }
    // A copy goes only into a folder of this window's own.
    if (!egenHistorikmapp(*this)) return false;
    senfil = filnamn;
    filnamn = historikfil(kopior, 0);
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
    // The names an undo copy is kept with: the project's before the copy
    // points filnamn into the history folder.
    const Projektnamn namnen = projektnamnen();
    std::string kopior;
    if (!sparmal(kopior)) return;
    if (pkmod != 0) sparlastfall8();
    if (histspar == 0 && !sameText(Left(filnamn, Len(historikMapp)), historikMapp)) {
        const std::string mapp = filnamn.substr(0, filnamn.rfind('\\') + 1);
        step([&] { files().writeLines(kProgram + "fil.txt", {mapp}); });
        files().removeLeftovers(mapp);
    }
    const int anvandare = histspar == 0;
    sparsomlage = 0;
    if (qflagga != 0) step([&] { files().writeLines(kProgram + "qq", {" f"}); });
    // The older copies move up only once the new one is written whole, so a
    // copy the disk cannot hold leaves the history as it was.
    std::uint64_t kannetecken = 0;
    const bool skrivet = step([&] {
        kannetecken = skrivprojekt([&] {
            if (kopior == "sst") roterahistorik(kopior, kRunCopies);
            if (kopior == "ånger") roterahistorik(kopior, kUndoCopies);
        });
    });
    if (kopior == "sst" && skrivet) {
        std::move_backward(korkopior.begin(), korkopior.end() - 1, korkopior.end());
        korkopior[0] = kannetecken;
    }
    if (kopior == "ånger") {
        if (skrivet) angerkopiorUpp(angerkopior, {namnen, kannetecken});
        egnaAngerkopior = skrivet ? std::min(egnaAngerkopior + 1, kUndoCopies) : 0;
        ångra.setVisible(egnaAngerkopior > 0);
    }
    if (skrivet) {
        // A later "Spara" goes to the project saved last.
        if (anvandare) fullnamn = filnamn;
    } else if (anvandare) {
        MsgBox((engelska != 0 ? "Could not save " : "Kunde inte spara ") + filnamn);
    }
    for (const char* ord : {"sst", "ånger"})
        if (sameText(filnamn, historikfil(ord, 0)) && senfil != filnamn) filnamn = senfil;
}

// Undo: the newest undo copy is read back into a reset model, and the
// older copies move one step forward. Only a copy of this window's own is
// read; a copy the reader refuses leaves the model as it was and is dropped.
void Form1::ångra_Click() {
    // Without a copy the model stays as it is. The copy is read once: the
    // lines known as the window's own are the lines read into the model.
    std::vector<std::string> rader;
    bool egen = false;
    if (!egenHistorikmapp(*this) || egnaAngerkopior == 0 || !lasKopia(*this, "ånger", 0, rader, egen)) {
        MsgBox(medd(164));
        egnaAngerkopior = 0;
        ångra.setVisible(false);
        return;
    }
    if (egen) {
        lasAngerkopia(*this, std::move(rader));
    } else {
        // A copy changed since it was written is none of the window's: it is
        // dropped, and the model stays as it is.
        MsgBox(medd(164));
        angerkopiorNer(angerkopior);
    }
    const int kvar = std::min(egnaAngerkopior - 1, kUndoSteps - 1);
    egnaAngerkopior = step([&] { files().kill(historikfil("ånger", 0)); }) ? kvar : 0;
    std::vector<std::pair<std::string, std::string>> namn;
    for (int i = 1; i < kUndoSteps; ++i) namn.emplace_back(historiknamn("ånger", i), historiknamn("ånger", i - 1));
    step([&] { files().renameEach(historikMapp, namn); });
    if (egnaAngerkopior == 0 || finnsfil(historikfil("ånger", 0)) == 0) ångra.setVisible(false);
}

void Form1::ångrazoom_Click() {
    ångrazoom.setVisible(false);
    Form_MouseDown(0, 5, 0, 0);
}
