// Variables of the main window owned by project files, undo history and the input line.
#pragma once

#include <string>
#include <vector>

#include "platform/bounded.h"

#include "loads/state.h"
#include "model/state.h"
#include "sections/state.h"

// An undo copy held in memory: the model, its loads, its sections and the
// texts of the load grids. (Least form until the project writer exists.)
struct Angerkopia {
    ModelState modell;
    LoadsState laster;
    SectionsState sektioner;
    int pkmod = 0;
    std::vector<std::vector<std::string>> grid1, grid2, grid5;
};

struct ProjectState {
    // Mode flag of the file commands: the grid-load items run the support
    // displacement and moving commands while it is set.
    int qflagga = 0;
    // Undo copies, the newest last (at most 21).
    std::vector<Angerkopia> angerkopior;
    // Document header of the printed pages.
    std::string konstruktor, littera, dokumentnamn, projnamn;
    // Divisor of the stiffness at a hinge point: 3000000 after a project file
    // is read, 800000 after a new span layout is typed.
    double ledreduk = 0;

    // The project file's name with its four-character extension.
    std::string projfil;
};
