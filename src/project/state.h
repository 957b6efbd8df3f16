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

    // The input line.
    int resultlage = 0;  // 1 while a clicked anchor waits for a free text
    int checknr = 0;        // the check project being run (a1, a2, ...)
    int lasfil = 0;         // -1: the next call of the input line opens filnamn
    std::string filnamn;    // full path of the project file to open or write
    std::string fullnamn;   // full path of the project last opened
    std::string inrad;      // the line confirmed with Enter
    std::string kortnamn;   // the project name as typed; empty for the newest run copy
    std::string visatnamn;  // the project name in the window's caption
    int sstnr = 0;          // run copies recalled by empty lines since the last calculation
    int listorfyllda = 0;   // -1 once the grade lists are filled
    int klasslista = 0;     // -1 once the class list is filled
    int tipsvisat = 0;      // -1 once the introductory lines have been shown
    // The project file's name with its four-character extension.
    std::string projfil;
};
