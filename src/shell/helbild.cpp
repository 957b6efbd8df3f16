// Commands that are carried out whole or not at all.
#include "shell/helbild.h"

bool Form1::alltEllerInget(const std::function<bool()>& kommando) {
    const Helbild fore(*this);
    if (kommando()) return true;
    // An undo copy written on the way stays in the history folder, and so
    // do the names kept with it, the count of the window's own copies and
    // the menu item that offers them.
    const bool angra = ångra.visible();
    const auto namn = angernamn;
    const int egna = egnaAngerkopior;
    fore.aterstall(*this);
    ångra.setVisible(angra);
    angernamn = namn;
    egnaAngerkopior = egna;
    return false;
}
