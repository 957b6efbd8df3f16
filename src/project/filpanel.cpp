// The file panel of "Spara som" and "Öppna": drive, folder and file lists,
// the name box, the document header boxes and the buttons, and littera.txt,
// the job number and project name of each project folder.
#include <algorithm>
#include <utility>

#include "shell/form1.h"

#include "help/installningar.h"

using namespace rt;

namespace {

// The file list's pattern: project files of every material mode.
constexpr const char* kMonster = "*.**b;test.2";

std::string imapp(const std::string& mapp, const std::string& namn) {
    return mapp + (Right(mapp, 1) == "\\" ? "" : "\\") + namn;
}

// The job number that a project folder's path carries: the 7 characters
// after "k:\PROJ\" in a path of 36 characters, or after "k:\UPPDRAG\" in
// one of 39; "" for any other folder.
std::string jobbnummer(const std::string& mapp) {
    if (Len(mapp) == 36 && sameText(Left(mapp, 7), "k:\\PROJ")) return Mid(mapp, 9, 7);
    if (Len(mapp) == 39 && sameText(Left(mapp, 10), "k:\\UPPDRAG")) return Mid(mapp, 12, 7);
    return "";
}

// The boxes that the save-as panel fills in: the name and the document
// header. While the panel shows, each selects its text when it is entered,
// so that what the user types takes the place of what was filled in.
void ifyllnad(Form1& f, bool pa) {
    for (ui::TextBox* t : {&f.Text1, &f.Text6, &f.Text5, &f.Text2, &f.Text4}) t->setSelectsOnEntry(pa);
}

}  // namespace

// The panel's controls that both modes hide together.
std::vector<ui::Control*> Form1::filpanelen() {
    return {&filpanelRam, &Drive1, &Dir1,   &File1, &Label22, &Text1,    &Label4,   &Text4,    &Label6,
            &Text5,       &Label7, &Text6,  &Label8, &Text2,  &Command1, &Command4, &command13};
}

bool Form1::filpanelOppen() const { return Dir1.visible(); }

// The document header fields with their captions on the left, the drive
// and folder lists, the file list and the buttons, on an opaque ground that
// covers the drawing behind the panel. The open panel, whose fields are
// hidden, stands low, over the diagrams, with shorter lists: over the beam
// it hid the value rows under it while it was up. The header boxes are also
// the calculator's fields, which stand elsewhere.
void Form1::filpanelplats(bool sparlage) {
    const auto falt = [](ui::Control& etikett, ui::Control& ruta, double topp, double bredd) {
        etikett.move(63.8, topp + 3.5, 68, 14);
        ruta.move(134, topp, bredd, 17);
    };
    falt(Label7, Text6, 152, 190);
    falt(Label6, Text5, 172.8, 190);
    falt(Label8, Text2, 193.5, 91);
    falt(Label22, Text1, 214.3, 91);
    falt(Label4, Text4, 234.5, 91);
    // The rows end above the diagrams, whose top lies at 489 less their
    // height, at least 186.
    const double topp = sparlage ? 146 : 489 - 186;
    const double listor = sparlage ? 47 : 4, lista = sparlage ? 200 : 176;
    Drive1.move(231, topp + listor, 91, 17);
    Dir1.move(231, topp + listor + 20, 91, lista);
    File1.move(134, !sparlage ? topp + listor : brevlayout != 0 ? 234.5 : 256.4, 91, !sparlage ? lista + 20 : lista);
    Command1.move(327, topp + 4.5, 80, 18);
    Command4.move(327, topp + 25.5, 80, 18);
    command13.move(327, topp + 47, 80, 18);
    const double vanster = sparlage ? 58 : 128;
    const double botten = std::max(Dir1.top() + Dir1.height(), File1.top() + File1.height()) + 4;
    filpanelRam.move(vanster, topp, 413 - vanster, botten - topp);
}

void Form1::stangFilpanel() {
    for (ui::Control* c : filpanelen()) c->setVisible(false);
    Command4.setCancel(false);
    ifyllnad(*this, false);
    aterKalkylrutor();
}

bool Form1::huvudrutor() const { return direkt != -1 || !kalkylrutor.empty(); }

// A name typed into the name box stays in the folder of the file list.
bool Form1::godtfilnamn() {
    const std::string namn = Text1.text();
    if (InStr(namn, "\\") == 0 && InStr(namn, "/") == 0 && InStr(namn, ":") == 0 && InStr(namn, "..") == 0)
        return true;
    vagra("Filnamnet får inte innehålla \\, /, : eller ..", "A file name can't contain \\, /, : or ..");
    return false;
}

// littera.txt of the folder: the job number into Littera, the project name
// into Projekt. While a calculator holds those boxes (the folder list is
// set again after a save, with the panel closed) the two values go to the
// project without touching the calculator's forces. A missing or
// unreadable file leaves them as they are.
void Form1::lasLittera(const std::string& mapp) {
    const std::string fil = imapp(mapp, "littera.txt");
    if (finnsfil(fil) == 0) return;
    const auto lasrad = [&](InFile& in, ui::TextBox& ruta, std::string& varde) {
        step([&] {
            const std::string rad = in.lineInput();
            if (huvudrutor())
                ruta.setText(rad);
            else
                varde = rad;
        });
    };
    step([&] {
        InFile in(files(), fil);
        lasrad(in, Text4, littera);
        lasrad(in, Text6, projnamn);
    });
}

// The "&Arkiv" menu header: opening the menu shows its items and does
// nothing else.
void Form1::arkiv_Click() {}

void Form1::sparsom_Click() {
    lanaKalkylrutor();
    Grid1.setVisible(false);
    Grid2.setVisible(false);
    filpanelplats(true);
    for (auto [l, nr] : {std::pair<ui::Label*, int>{&Label7, 237}, {&Label6, 207}, {&Label8, 229}, {&Label22, 236},
                         {&Label4, 230}})
        step([&, l = l, nr = nr] { l->setCaption(medd(nr)); });
    Text6.setText(projnamn);
    File1.setPattern(kMonster);
    File1.setPath(Dir1.path());
    // A job folder's own number goes before the one its littera.txt holds.
    const std::string jobb = jobbnummer(File1.path());
    if (!jobb.empty()) littera = jobb;
    lasLittera(Dir1.path());
    Text5.setText(dokumentnamn);
    Text2.setText(konstruktor);
    Text4.setText(jobb.empty() ? littera : jobb);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&filpanelRam, &Drive1, &Dir1, &File1, &Label22, &Text1,
                                                             &Label6, &Text5, &Label7, &Text6, &Label8, &Text2})
        c->setVisible(true);
    Label4.setVisible(brevlayout == 0);
    Text4.setVisible(brevlayout == 0);
    sparsomlage = -1;
    Text1.setText(Left(kortnamn, 7) == "senaste" ? "" : kortnamn);
    ifyllnad(*this, true);
    Text1.setFocus();
    Command1.setVisible(true);
    Command4.setCaption(medd(132));
    Command4.setVisible(true);
    Command4.setFocus();
    // Esc: "Avbryt" while a print waits (it comes first), else "Spara
    // inte". The mark goes with the panel: at start the same button is the
    // language button "English".
    Command4.setCancel(true);
    command13.setCaption(engelska != 0 ? "Cancel" : "Avbryt");
    command13.setVisible(utskrvantar != 0);
}

// The open panel. The model stays on the screen until a file is chosen, and
// "Avbryt" leaves the panel with nothing opened.
void Form1::öppna_Click() {
    try {
        sparsomlage = 0;
        Command4.setCaption(medd(132));
        // A calculator's boxes, which would stand over the folder list, wait
        // hidden until the panel closes; the header fields are not shown.
        lanaKalkylrutor();
        for (ui::Control* c : filpanelen()) c->setVisible(false);
        filpanelplats(false);
        File1.setPattern(kMonster);
        File1.setPath(Dir1.path());
        for (ui::Control* c : std::initializer_list<ui::Control*>{&filpanelRam, &Drive1, &Dir1, &File1, &Command1})
            c->setVisible(true);
        Command4.setVisible(false);
        command13.setCaption(engelska != 0 ? "Cancel" : "Avbryt");
        command13.setVisible(true);
    } catch (const Fault&) {
        MsgBox("error in öppna");
    }
}

// A file chosen in the open panel: a file that cannot be read, or is
// damaged, is refused before the model changes; otherwise the model is
// reset and the file read into it.
void Form1::oppnavald(const std::string& namn, const std::string& fil) {
    std::vector<std::string> rader;
    if (!provaprojektfil(fil, rader)) return;
    // The file is opened: the input line closes the lists, and there is
    // nothing left to cancel.
    command13.setVisible(false);
    oppnanamn(namn, fil);
    // The lines checked are the ones read: the file is not read again.
    oppnarader = Lastarader{filnamn, std::move(rader)};
    lasfil = -1;
    int tangent = 0;
    Text3_KeyPress(tangent);
}

// A folder chosen: the folder rules of genv.txt may lead into a project
// sub-folder, made when missing; then the files and the folder's job number.
void Form1::Dir1_Change() {
    const std::string mapp = Dir1.path();
    for (int i = 0; i < antgenv; ++i) {
        const int n = Len(mapp);
        if (Left(mapp, Len(genvtext(i, 0))) != genvtext(i, 0) || n < genvlangd(i, 0) || n > genvlangd(i, 1)) continue;
        const std::string undermapp = mapp + genvtext(i, 1);
        if (!files().dirExists(undermapp)) step([&] { files().mkDir(undermapp); });
        if (files().dirExists(undermapp)) {
            Dir1.setPath(undermapp);
            return;
        }
    }
    File1.setPattern(kMonster);
    File1.setPath(mapp);
    lasLittera(mapp);
}

void Form1::Dir1_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) Dir1_Change();
}

// A drive chosen: the folder list moves to it unless it is there already.
void Form1::Drive1_Change() {
    try {
        if (!sameText(Left(Dir1.path(), 2), Drive1.drive())) Dir1.setPath(Drive1.drive() + "\\");
        File1.setPath(Dir1.path());
    } catch (const Fault&) {
        // A drive that cannot be read leaves the lists as they are.
    }
}

void Form1::Drive1_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) Drive1_Change();
}

// A file double-clicked: read at once in open mode; in save-as mode its
// name goes into the name box.
void Form1::File1_DblClick() {
    const std::string namn = File1.fileName();
    if (namn.empty()) return;
    const std::string mapp = File1.path();
    const std::string fil = (Len(mapp) == 3 ? Left(mapp, 2) : mapp) + "\\" + namn;
    valdfil = fil;
    if (sparsomlage != 0) {
        Text1.setText(namn);
    } else {
        oppnavald(namn, fil);
    }
    lasLittera(Dir1.path());
}

void Form1::File1_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) File1_DblClick();
}

// The name box: Enter (or OK) names the project in the file list's folder
// and saves it. The window takes the new name only once the file is
// written: an overwrite refused, or a save that fails, leaves the names as
// they were. Enter on an empty name closes the panel without saving and
// leaves the project without a name, so that a later save asks for one.
void Form1::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13 && okfil == 0) return;
    okfil = 0;
    if (Trim(Text1.text()).empty()) {
        stangFilpanel();
        sparsomlage = 0;
        namnge({});
        return;
    }
    if (!godtfilnamn()) return;
    const std::string ext = alumval != 0 ? ".vty" : ".vtb";
    const std::string namn = Trim(Text1.text().substr(0, Text1.text().find('.')));
    const Projektnamn fore = projektnamnen();
    const std::string mal = imapp(File1.path(), namn + ext);
    filnamn = mal;
    stangFilpanel();
    sparsomlage = -1;
    spar_Click();
    if (sparsomlage != 0 || !sameText(fullnamn, mal)) {
        namnge(fore);
        // The panel open again after a refused overwrite keeps the name typed.
        if (sparsomlage != 0) Text1.setText(namn + ext);
        return;
    }
    namnge({namn + ext, mal, mal, namn + ext, namn});
}

// OK: in save-as mode the job number and project name are remembered and
// written to the folder's littera.txt with the save; in open mode the
// chosen file is read.
void Form1::Command1_Click() {
    if (sparsomlage != 0) {
        if (Trim(Text1.text()).empty()) {
            MsgBox(medd(120));
            sparsom_Click();
            Text1.setText("");
            return;
        }
        if (!godtfilnamn()) return;
        okfil = -1;
        projnamn = Text6.text();
        Text6.setText(Trim(Text6.text()));
        Text4.setText(Trim(Text4.text()));
        if (!Text6.text().empty()) projnamn = Text6.text();
        minnLittera();
        const std::string mapp = Dir1.path();
        const std::string rad1 = Text4.text(), rad2 = Text6.text();
        int tangent = 0;
        Text1_KeyPress(tangent);
        // An overwrite that was refused leaves the panel open for another
        // name, and the folder's littera.txt as it was.
        if (sparsomlage != 0) return;
        step([&] { files().writeLines(imapp(mapp, "littera.txt"), {rad1, rad2}); });
        step([&] { Dir1.setPath(mapp); });
    } else {
        if (File1.fileName().empty()) {
            MsgBox(medd(120));
            return;
        }
        File1_DblClick();
        stangFilpanel();
    }
    Command1.setVisible(false);
    Command4.setVisible(false);
    command13.setVisible(false);
    if (utskrvantar != 0) preint_Click();
}

// The window's second confirmation button is hidden in its design and never
// shown: a click cannot reach it.
void Form1::Command3_Click() {}

// The job numbers confirmed since the start: a known job number gives its
// project name when Projekt is empty, and takes the typed one otherwise.
void Form1::minnLittera() {
    bool funnen = false;
    if (!Text4.text().empty()) {
        littera = Text4.text();
        for (int j = 1; j <= antlittera; ++j) {
            if (litteraminne(j, 1) != littera) continue;
            if (!Text6.text().empty()) {
                litteraminne(j, 0) = projnamn;
            } else {
                projnamn = litteraminne(j, 0);
                Text6.setText(projnamn);
            }
            funnen = true;
        }
    }
    if (funnen) return;
    // The memory is full at 99 pairs: the oldest pair gives way.
    if (antlittera == litteraminne.hi1) {
        for (int j = 1; j < antlittera; ++j)
            for (int c = 0; c <= 1; ++c) litteraminne(j, c) = litteraminne(j + 1, c);
        antlittera -= 1;
    }
    antlittera += 1;
    litteraminne(antlittera, 0) = projnamn;
    litteraminne(antlittera, 1) = littera;
}

// "Spara inte" while the panel is open; with the panel closed the start
// screen's "English".
void Form1::Command4_Click() {
    if (!filpanelOppen()) {
        kalkylstang();
        valjengelska(files(), sys.dialogs, engelska != 0, [this] { slutkopia(); });
        return;
    }
    stangFilpanel();
    sparsomlage = 0;
    if (utskrvantar != 0) preint_Click();
}

void Form1::command13_Click() {
    stangFilpanel();
    sparsomlage = 0;
    utskrvantar = 0;
}

// The document header boxes copy what is typed, except while the same boxes
// serve the direct member check (and the panel has not borrowed them).
void Form1::Text2_Change() {
    if (huvudrutor()) konstruktor = Text2.text();
}
void Form1::Text4_Change() {
    if (huvudrutor()) littera = Text4.text();
}
void Form1::Text5_Change() {
    if (huvudrutor()) dokumentnamn = Text5.text();
}
void Form1::Text6_Change() {
    if (huvudrutor()) projnamn = Text6.text();
}
