// Commands that are carried out whole or not at all.
#include "shell/helbild.h"

bool Form1::alltEllerInget(const std::function<bool()>& kommando) {
    const Helbild fore(*this);
    if (kommando()) return true;
    // An undo copy written on the way stays in the history folder, and so
    // does what the project keeps of it.
    behallAngerkopior([&] { fore.aterstall(*this); });
    return false;
}
