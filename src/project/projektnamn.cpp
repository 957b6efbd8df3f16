// Projects opened from the input line: by a typed name, by a caller that
// sets lasfil, by the double-click on the line and by the check batch.
#include "shell/form1.h"

#include "project/paths.h"

using namespace rt;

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
    kortnamn = inrad;
    // The run copies "sst", "sst1", ... are kept in the history folder. A
    // name that would lead out of its folder names no file.
    const bool utanfor = InStr(inrad, "\\") > 0 || InStr(inrad, "/") > 0 || InStr(inrad, ":") > 0;
    filnamn = utanfor ? "" : (Left(inrad, 3) == "sst" ? historikMapp : kProgrammapp) + inrad + ".vtb";
    fullnamn = filnamn;
    if (oppnaprojekt()) {
        gemensamtslut();
        return;
    }
    namnge(fore);
}

bool Form1::oppnaprojekt() {
    for (ui::MenuItem* m : {&run, &runn, &text, &arlaster, &styvhet, &stöd, &leed}) m->setVisible(true);
    // A project named on the input line cancels an open file panel, which
    // gives a calculator its boxes back.
    if (filpanelOppen()) command13_Click();
    const bool finns = finnsfil(filnamn) != 0;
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
    if (lasprojektfil(filnamn)) {
        projektInlast = -1;
        return true;
    }
    visatnamn = visat;
    return false;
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

void Form1::kontrollkorning() {
    checknr = 1;
    std::string nasta;
    do {
        ny_Click();
        filnamn = "c:\\dudidor\\veltrum\\filer\\a" + Trim(Str(checknr)) + ".vtb";
        fullnamn = filnamn;
        lasfil = -1;
        checklage = -1;
        int tangent = 0;
        Text3_KeyPress(tangent);
        // A project that could not be opened gets no check file.
        if (finnsfil(fullnamn) != 0) run_Click();
        checknr += 1;
        nasta = "c:\\dudidor\\veltrum\\filer\\a" + Trim(Str(checknr)) + ".vtb";
    } while (finnsfil(nasta) != 0);
}

void Form1::Text3_DblClick() {
    const std::string senaste = historikfil("sst", 0);
    // Without a run copy the model is kept as it is, under its name.
    const bool finns = finnsfil(senaste) != 0;
    const Projektnamn fore = projektnamnen();
    if (finns) ny_Click();
    filnamn = senaste;
    fullnamn = senaste;
    // The recalled copy has no name: "Spara" asks for one.
    kortnamn = "";
    lasfil = -1;
    int tangent = 0;
    Text3_KeyPress(tangent);
    if (finns) {
        run_Click();
    } else {
        namnge(fore);
    }
}
