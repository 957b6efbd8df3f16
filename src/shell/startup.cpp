// Start-up of the main window, the about box and the exit.
#include "shell/form1.h"

using namespace rt;

namespace {

const std::string kProgramFolder = "c:\\dudidor\\veltrum\\";

void fillSizeTable(Form1& f) {
    for (int i = 0; i <= 50; ++i) {
        double v;
        if (i <= 4) v = 80 + 5 * i;
        else if (i <= 24) v = 60 + 10 * i;
        else if (i <= 34) v = 20 * i - 180;
        else if (i <= 44) v = 50 * i - 1200;
        else v = 100 * i - 3400;
        f.storlekstab(i) = v;
    }
}

void layoutLoadGrids(Form1& f) {
    struct Layout {
        ui::Grid& grid;
        int cols;
        int lastCol;    // the comment column, 2000 twips wide
        int areaWidth;  // the loaded-area column
        std::vector<const char*> headers;  // nullptr: the load-area text
        std::vector<int> order;            // the order the headers are written in
    };
    f.Grid1.setCols(12);
    for (ui::Grid* g : {&f.Grid1, &f.Grid2, &f.Grid5}) g->setWidth(561);
    f.Grid5.setRows(4);
    f.Grid5.setCols(10);
    const Layout layouts[] = {
        {f.Grid1, 12, 11, f.engelska != 0 ? 840 : 700, {"Linjelast", "Lastgr.", "Bunden", "  Fri", "  psi", " psi1", nullptr, "  a0", "  a1", "  b0", "  b1", "Kommentar"},
         {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2}},
        {f.Grid2, 12, 11, 700, {"P-last", "Lastgr.", "Bunden", "  Fri", "  psi", " psi1", nullptr, "a1", "area1", " a2", "area2", "Kommentar"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {f.Grid5, 10, 9, 700, {"P-moment", "Lastgr.", "Bunden", "  Fri", "  psi", " psi1", nullptr, "a", "area * l", "Kommentar"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Layout& l : layouts) {
        ui::Grid& g = l.grid;
        step([&] {
            g.setCols(l.cols);
            for (int c = 0; c < l.cols; ++c) g.setColWidth(c, 700);
            // The loaded-area column stands from the start, so that no column
            // moves under the user's pointer when an imposed load needs it.
            g.setColWidth(6, l.areaWidth);
            g.setColWidth(0, 1100);
            g.setColWidth(l.lastCol, 2000);
            g.setRow(0);
            for (int c : l.order) {
                g.setCol(c);
                g.setText(l.headers[static_cast<size_t>(c)] != nullptr ? l.headers[static_cast<size_t>(c)] : f.medd(194));
            }
        });
    }
}

}  // namespace

void Form1::Form_Load() {
    // The window's user scale.
    step([&] { dev(1).scale(0, 30, 640, 510); });
    autoiter = 0;
    antdelstd = 1200;
    // First start of an installation: a notice, and the marker so that it
    // shows only once. The program folder is made here already, so that the
    // marker can be written.
    step([&] {
        if (finnsfil(kProgramFolder + "nytt.txt") == 0) {
            // The folder where the files really are on this computer.
            const std::string mapp = files().host("c:\\dudidor\\veltrum").string();
            MsgBox("Välkommen till Veltrum 8.0! / Welcome to Veltrum 8.0!\n\n"
                   "Programmet sparar sina inställningar och historik i mappen "
                   "c:\\dudidor\\veltrum, på den här datorn " + mapp +
                   ".\nThe program keeps its settings and history in the folder "
                   "c:\\dudidor\\veltrum, on this computer " + mapp + ".");
            if (!files().dirExists("c:\\dudidor")) files().mkDir("c:\\dudidor");
            if (!files().dirExists("c:\\dudidor\\veltrum")) files().mkDir("c:\\dudidor\\veltrum");
            files().writeLines(kProgramFolder + "nytt.txt", {});
        }
    });
    sprickorBock(false);
    antstyv = 0;
    vindlast = 0;
    // Reinforcement detail fields of the concrete panel.
    for (ui::Control* c : {static_cast<ui::Control*>(&Label19), static_cast<ui::Control*>(&Combo10),
                           static_cast<ui::Control*>(&Label20), static_cast<ui::Control*>(&Combo11),
                           static_cast<ui::Control*>(&Label21), static_cast<ui::Control*>(&Combo12),
                           static_cast<ui::Control*>(&Label18), static_cast<ui::Control*>(&Combo13)})
        c->setVisible(false);
    // Greek letters: "g" on the first line of grekisk.txt names no font,
    // so that the Latin letters print; a missing file reads as an empty line.
    step([&] {
        std::string first;
        step([&] { first = InFile(files(), kProgramFolder + "grekisk.txt").lineInput(); });
        grekfont = first == "g" ? "Symb" : "Symbol";
    });
    profkod = 7;
    // Window size.
    step([&] {
        if (InFile(files(), kProgramFolder + "window.txt").lineInput() == "small") litenfonster = -1;
    });
    // Saving barred.
    if (finnsfil(kProgramFolder + "ejskriv.txt") != 0) {
        spar.setEnabled(false);
        sparsom.setEnabled(false);
    }
    // The folder list shows the current folder again.
    step([&] { Dir1.setPath(files().curDir()); });
    // Folder rules of the current folder.
    lasgenv();
    // Tendon steel type of the current folder.
    if (finnsfil("TYP.txt") != 0) {
        step([&] {
            lintyp = InFile(files(), "typ.txt").lineInput();
            typfil = -1;
        });
    }
    vkons = 0;
    hkons = 0;
    // Options and document header.
    lasnamn();
    // Help counters.
    lasjalp();
    // Language: euro.txt in the current folder, then lang.txt in the
    // program folder; each can only switch to English.
    for (const std::string& f : {std::string("euro.txt"), kProgramFolder + "LANG.txt"}) {
        step([&] {
            if (finnsfil(f) != 0 && InFile(files(), f).lineInput() == "e") {
                engelska = -1;
                Command4.setCaption("Swedish");
            }
        });
    }
    // The letterhead and the layout of the page header, before the labels
    // of the message table are chosen by that layout.
    lasbrevmall();
    sprak();
    if (rbrukval != 0) rbruk.setCaption(medd(268));
    layoutLoadGrids(*this);
    fillSizeTable(*this);
    akstandard();
    Combo23.setToolTip(medd(414));
}

void Form1::om_Click() {
    MsgBox("Veltrum 8.0\nBalkberäkning enligt BKR, BBK och BSK.\n"
           "Kontinuerliga balkar: moment, tvärkrafter, nedböjningar och dimensionering "
           "i stål, betong och trä." +
               std::string("\n\r\n\r") + " Programmet körs i mappen: " + files().curDir(),
           mbOKOnly);
}

void Form1::slut_Click() {
    kalkylstang();
    slutkopia();
    endProgram();
}
