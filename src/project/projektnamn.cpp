// Projects opened from the input line: by a typed name, by a caller that
// sets lasfil, by the double-click on the line and by the check batch.
#include "shell/form1.h"

#include "project/paths.h"

#include <optional>
#include <utility>
#include <vector>

using namespace rt;

namespace {

// A project, whichever way it is opened (a typed name, an empty Enter, the
// open panel, undo, the double-click, the batches), is read into a reset
// model: the reader writes only what the file holds, so a frame leg, a
// spring or an option of the model on the screen would otherwise stay on
// the beam read. The names of the file being opened stay. The reset leaves
// the undo copy of the model it replaces, except while undo replays a copy
// (a q-project then stays one) and while the example projects run one after
// the other (undo then gives back the model from before them).
void nyForeLasning(Form1& f) {
    const Projektnamn namn = f.projektnamnen();
    f.namnge(f.ersattnamn);
    const int q = f.qflagga;
    const bool angrar = f.angerlas == -1;
    {
        const Aterstall tillbaka([&f, angrar] {
            f.oppnalage = 0;
            f.angerlas = angrar ? -1 : 0;
        });
        if (f.exempelkor != 0) f.angerlas = -1;
        f.oppnalage = -1;
        f.ny_Click();
    }
    if (angrar && q != 0) f.qflagga = -1;
    f.namnge(namn);
    f.Label1.setVisible(false);
    f.Label2.setVisible(false);
    f.Text3.move(0, 0, f.Text3.width(), f.Text3.height());
}

}  // namespace

// The project's name in the caption: no folder, no project-file extension.
std::string Form1::namnutanmapp(const std::string& fil) {
    const size_t mapp = fil.find_last_of("\\/:");
    const std::string namn = mapp == std::string::npos ? fil : fil.substr(mapp + 1);
    const bool ext = Len(namn) > 4 && LCase(Mid(namn, Len(namn) - 3, 3)) == ".vt";
    return ext ? Left(namn, Len(namn) - 4) : namn;
}

// A typed name that opens no file (missing, or refused as damaged) leaves
// the names of the project on the screen as they were: a later save or
// undo does not take it up.
void Form1::projektnamn() {
    const Projektnamn fore = projektnamnen();
    // The run copies "sst", "sst1", ... are kept in the history folder; one
    // that is not this window's own names no file. Nor does a name that
    // would lead out of its folder.
    const bool utanfor = InStr(inrad, "\\") > 0 || InStr(inrad, "/") > 0 || InStr(inrad, ":") > 0;
    const bool korkopia = Left(inrad, 3) == "sst";
    std::vector<std::string> rader;
    const bool ingen = utanfor || (korkopia && !egenKorkopia(inrad, rader));
    oppnanamn(inrad, ingen ? "" : (korkopia ? historikMapp : kProgrammapp) + inrad + ".vtb");
    // A run copy is read as it was read to be known as the window's own.
    if (korkopia && !ingen) oppnarader = Lastarader{filnamn, std::move(rader)};
    if (oppnaprojekt()) {
        gemensamtslut(true);
        return;
    }
    namnge(fore);
}

bool Form1::oppnaprojekt() {
    for (ui::MenuItem* m : {&run, &runn, &text, &arlaster, &styvhet, &stöd, &leed}) m->setVisible(true);
    // A project named on the input line cancels an open file panel, which
    // gives a calculator its boxes back.
    if (filpanelOppen()) command13_Click();
    // Lines read already by the command that opens the file are the file.
    std::optional<Lastarader> lasta = std::exchange(oppnarader, std::nullopt);
    if (lasta && lasta->fil != filnamn) lasta.reset();
    const bool finns = lasta || finnsfil(filnamn) != 0;
    if (kortnamn == "sst") kortnamn = "";
    lasfil = 0;
    if (!finns) {
        if (filnamn != std::string(kProgrammapp) + ".vtb" && filnamn != std::string(kProgrammapp) + ".vtn")
            MsgBox(medd(164), mbOKOnly);
        visainlinje();
        sprak();
        return false;
    }
    const std::string visat = visatnamn;
    visatnamn = namnutanmapp(kortnamn);
    Text3.setTop(0);
    Text3.setLeft(0);
    Label1.setVisible(false);
    const auto fore = [&] { nyForeLasning(*this); };
    if (lasta ? lasprojektfil(filnamn, lasta->rader, fore) : lasprojektfil(filnamn, fore)) {
        projektInlast = -1;
        return true;
    }
    visatnamn = visat;
    return false;
}

void Form1::oppnanamn(const std::string& kort, const std::string& fil) {
    ersattnamn = projektnamnen();
    kortnamn = kort;
    filnamn = fil;
    fullnamn = fil;
}

Projektnamn Form1::projektnamnen() const { return {kortnamn, filnamn, fullnamn, utskrfilnamn, visatnamn}; }

void Form1::namnge(const Projektnamn& n) {
    kortnamn = n.kort;
    filnamn = n.fil;
    fullnamn = n.full;
    utskrfilnamn = n.utskrift;
    visatnamn = n.visat;
    setCaption(txtprojekt + visatnamn);
}

bool Form1::oppnaEllerBehall(const std::string& kort, const std::string& fil,
                             std::optional<std::vector<std::string>> rader) {
    const Projektnamn fore = projektnamnen();
    oppnanamn(kort, fil);
    if (rader) oppnarader = Lastarader{filnamn, std::move(*rader)};
    lasfil = -1;
    projektInlast = 0;
    int tangent = 0;
    Text3_KeyPress(tangent);
    if (projektInlast != 0) return true;
    namnge(fore);
    return false;
}

void Form1::kontrollkorning() {
    // Check mode ends with the batch, also when a refusal ends it: the
    // user's own runs after it keep their shear option and the notices, and
    // write no check file.
    const Aterstall checkslut([this] { checklage = 0; });
    checknr = 1;
    std::string nasta;
    do {
        // A missing project leaves the reset beam on the screen; the open of
        // a project resets the model itself.
        const std::string namn = "a" + Trim(Str(checknr)) + ".vtb";
        const std::string fil = "c:\\dudidor\\veltrum\\filer\\" + namn;
        if (finnsfil(fil) == 0) ny_Click();
        checklage = -1;
        // Only a project read is calculated: the beam on the screen is
        // another's. The check file of one not read, or whose run stopped
        // without results, says so, in place of what an earlier batch or
        // the stopped run left there; one calculated whose screen drew no
        // value rows has a check file that says that. A project read is
        // shown under its own name, the file that "Spara" writes it back
        // to, as a file opened from the file panel is.
        bool beraknad = false;
        if (oppnaEllerBehall(namn, fil)) {
            checkfilBort();
            run_Click();
            beraknad = resgiltig == -1;
        }
        if (beraknad)
            checkfilUtanRader();
        else
            checkfilEjBeraknad();
        checknr += 1;
        nasta = "c:\\dudidor\\veltrum\\filer\\a" + Trim(Str(checknr)) + ".vtb";
    } while (finnsfil(nasta) != 0);
}

void Form1::Text3_DblClick() {
    // Without a run copy of this window's own the model is kept as it is,
    // under its name; the copy is read as it was read to be known as one.
    std::vector<std::string> rader;
    const bool finns = egenKorkopia("sst", rader);
    // The recalled copy has no name: "Spara" asks for one. Only the copy
    // read is calculated, never the beam it would have replaced.
    if (oppnaEllerBehall("", finns ? historikfil("sst", 0) : "",
                         finns ? std::optional(std::move(rader)) : std::nullopt))
        run_Click();
}
