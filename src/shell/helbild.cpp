// Commands that are carried out whole or not at all.
#include "shell/helbild.h"

bool Form1::alltEllerInget(const std::function<bool()>& kommando) {
    const Helbild fore(*this);
    if (kommando()) return true;
    // An undo copy written on the way stays in the history folder, and so
    // do the names kept with it and the menu item that offers it.
    const bool angra = ångra.visible();
    const auto namn = angernamn;
    fore.aterstall(*this);
    ångra.setVisible(angra);
    angernamn = namn;
    return false;
}
