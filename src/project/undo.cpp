// The project writer's undo copies and the undo command.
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

}  // namespace

// With both history flags set it keeps the model as the newest undo copy in
// memory; as the save command it writes the project file filnamn.
void Form1::spar_Click() {
    if (histspar == 0) {
        if (filnamn.empty()) return;
        // The hinges that a limit-load search appended are not the user's.
        antled = CInt(ledtal);
        ledrakn = ledtal;
        step([&] { skrivprojekt(); });
        return;
    }
    if (angerspar != -1 || autoiter != 0) return;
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
}

// Least form of the undo command: resets the model and reads the newest
// undo copy back.
void Form1::ångra_Click() {
    if (angerkopior.empty()) return;
    angerlas = -1;
    ny_Click();
    Angerkopia k = std::move(angerkopior.back());
    angerkopior.pop_back();
    static_cast<ModelState&>(*this) = k.modell;
    static_cast<LoadsState&>(*this) = k.laster;
    static_cast<SectionsState&>(*this) = k.sektioner;
    pkmod = k.pkmod;
    restore(Grid1, k.grid1);
    restore(Grid2, k.grid2);
    restore(Grid5, k.grid5);
    angerlas = 0;
    andmenyer();
    forbered(0);
    ritindata(0, 0);
}
