// Commands that are carried out whole or not at all.
#include "shell/helbild.h"

bool Form1::alltEllerInget(const std::function<bool()>& kommando) {
    const Helbild fore(*this);
    if (kommando()) return true;
    // An undo copy written on the way stays in the history folder, and so
    // do the names kept with it, the count of the window's own copies, the
    // menu item that offers them and the folder they are in (taken again
    // when the window's own was lost).
    const bool angra = ångra.visible();
    const auto kopior = angerkopior;
    const int egna = egnaAngerkopior;
    const std::string mapp = historikMapp;
    fore.aterstall(*this);
    ångra.setVisible(angra);
    angerkopior = kopior;
    egnaAngerkopior = egna;
    historikMapp = mapp;
    return false;
}
