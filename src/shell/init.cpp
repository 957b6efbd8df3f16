// The one-time initialisation at the first focus of the input line:
// catalogues, grid positions, option defaults, folders, the last project
// folder and the list vocabularies of the panels. Every step that fails is
// skipped; later focus events do nothing.
#include "shell/form1.h"

using namespace rt;

namespace {

// The designer whose runs leave out the advisory messages.
const std::string kTystKonstruktor = "dudidor";

// A folder as the folder list shows it: without a closing backslash, except
// for the root of a drive.
std::string folderPath(std::string p) {
    if (p.size() > 3 && p.back() == '\\') p.pop_back();
    return p;
}

void fillPanelLists(Form1& f) {
    const std::vector<std::string> grades = {"Ks40", "B500B", "Nps500", "Ks600", "Nps700"};
    const std::vector<std::string> bars = {"5", "6", "7", "8", "9", "10", "12", "14", "16", "20", "25", "32"};
    const std::vector<std::string> covers = {"15", "20", "25", "30", "35", "40", "50", "60", "70", "100"};
    struct List {
        ui::ComboBox& box;
        std::vector<std::string> items;
    };
    const List lists[] = {
        {f.Combo2, grades},
        {f.Combo3, grades},
        {f.Combo5, bars},
        {f.Combo6, bars},
        {f.Combo7, {"Btg I", "Btg II", "Btg III"}},
        {f.Combo8, covers},
        {f.Combo9, covers},
        {f.Combo13, {"15", "20", "25", "40", "50", "60", "70", "80", "90"}},
        {f.Combo14, {"0", "1", "1.5", "2", "2.5", "3"}},
        {f.Combo15, {"1", "1.2", "1.5", "2", "2.5"}},
        {f.Combo17, {"1", "1.5", "2"}},
        {f.Combo26, {"B500B", "Ks40"}},
        {f.Combo27, {"5", "6", "8", "10", "12", "16"}},
        {f.Combo28, {"100", "200", "300"}},
        {f.Combo30, {".2", ".3", ".4", ".5", ".6"}},
        {f.Combo32, {"50%", "60%", "70%", "80%", "90%", "100%"}},
        {f.Combo18, {"O", "1", "2", "3"}},
        {f.Combo21, {"1", "2", "3", "O"}},
        {f.Combo23, {"0", "1", "2", "3"}},
        {f.Combo29, {f.medd(187), f.medd(280)}},
        {f.Combo24, {f.medd(190), f.medd(189)}},
    };
    for (const List& l : lists)
        for (const std::string& item : l.items) step([&] { l.box.addItem(item); });

    const std::pair<ui::ComboBox*, std::string> shown[] = {
        {&f.Combo13, "20"}, {&f.Combo14, "3"},   {&f.Combo15, "1"},  {&f.Combo16, ""},
        {&f.Combo17, "1"},  {&f.Combo26, "B500B"}, {&f.Combo27, "8"}, {&f.Combo28, "300"},
        {&f.Combo18, "3"},  {&f.Combo21, "2"},   {&f.Combo29, f.medd(280)},
        {&f.Combo24, f.Combo22.text() == "L40" ? f.medd(190) : f.medd(189)},
    };
    for (const auto& [box, txt] : shown) step([box = box, &txt = txt] { box->setText(txt); });
}

}  // namespace

void Form1::Text3_GotFocus() {
    if (startklar != 0) return;
    startklar = -1;
    // Travelling-load groups empty; the caption prefix.
    nplastg1 = -1;
    pm1grp = -1;
    pl2grp = -1;
    nplastg2 = -1;
    ntrapg2 = -1;
    ntrapg1 = -1;
    txtprojekt = "Veltrum 8.0 ";
    step([&] { datain(); });
    // Load grids and the travelling-load panel.
    const bool small = litenfonster != 0;
    step([&] { Grid1.setTop(small ? 270 : 330); });
    step([&] { Grid1.setHeight(small ? 160 : 240); });
    step([&] { Grid2.setTop(small ? 270 : 570); });
    step([&] { Grid2.setHeight(170); });
    step([&] { Grid5.setTop(small ? 270 : 570); });
    step([&] { Grid5.setLeft(4); });
    step([&] { Frame1.setVisible(false); });
    textfet = -1;
    textstorlek = 9;
    avrfaktor = 100;
    // Program folder and history folder (a folder that exists is kept).
    for (const char* folder : {"c:\\dudidor", "c:\\dudidor\\veltrum"}) step([&] { files().mkDir(folder); });
    valjHistorikmapp(true);
    rensaLamningar();
    egentyngd = -1;
    visadiagram = "mom";
    spanningsvisning();
    if (konstruktor == kTystKonstruktor) ejmedd = -1;
    Text3.setVisible(true);
    check3Synlig(true);
    // The folder of the last project saved; the folder list refuses a
    // folder that no longer exists and keeps its own.
    step([&] {
        std::string remembered;
        step([&] { remembered = InFile(files(), "C:\\dudidor\\veltrum\\fil.txt").lineInput(); });
        const std::string folder = remembered.empty() ? "C:\\dudidor\\veltrum" : folderPath(remembered);
        if (!files().dirExists(folder)) fault("Path not found");
        Dir1.setPath(folder);
    });
    step([&] { Drive1.setDrive(Left(Dir1.path(), 2)); });
    fillPanelLists(*this);
}
