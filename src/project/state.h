// Variables of the main window owned by project files, undo history and the input line.
// Writes the state of: concrete/input, drawing, loads, model, report, results, run, sections, shell
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bounded.h"
#include "project/paths.h"


// The names of the project on the screen: the short name, the path that
// the writer and the title block use, the path of a direct save, the file
// name of the title block and the name in the caption.
struct Projektnamn {
    std::string kort, fil, full, utskrift, visat;
};

// An undo copy of this window: the names the project had when the copy was
// written (none for a copy of an earlier run of the program) and the
// fingerprint of its bytes, by which undo knows the copy as one it wrote.
struct Angerkopia {
    Projektnamn namn;
    std::uint64_t kannetecken = 0;
};

// The lines of a file as one read gave them, and the file they came from.
struct Lastarader {
    std::string fil;
    std::vector<std::string> rader;
};

struct ProjectState {
    // Mode flag of the file commands: the grid-load items run the support
    // displacement and moving commands while it is set.
    int qflagga = 0;
    // Document header of the printed pages.
    std::string konstruktor, littera, dokumentnamn, projnamn;
    // Divisor of the stiffness at a hinge point: one hinge model, whether the
    // beam was typed or read from a file, soft enough that a hinge carries
    // no moment to the accuracy of the results.
    static constexpr double kLedfaktor = 3000000;
    double ledfaktor = kLedfaktor;

    // The input line.
    int resultlage = 0;  // 1 while a clicked anchor waits for a free text
    int checknr = 0;        // the check project being run (a1, a2, ...)
    int lasfil = 0;         // -1: the next call of the input line opens filnamn
    // The lines of filnamn, read once by the command that opens it and known
    // by it (a copy of the window's own, a file the open panel checked): the
    // next open of that file reads these, not the file again by its name.
    // Unset, or set for another file, the open reads filnamn.
    std::optional<Lastarader> oppnarader;
    std::string filnamn;    // full path of the project file to open or write
    std::string fullnamn;   // full path of the project last opened
    std::string inrad;      // the line confirmed with Enter
    std::string kortnamn;   // the project name as typed; empty for the newest run copy
    std::string visatnamn;  // the project name in the window's caption
    int sstnr = 0;          // run copies recalled by empty lines since the last calculation
    int listorfyllda = 0;   // -1 once the grade lists are filled
    int klasslista = 0;     // -1 once the class list is filled
    int tipsvisat = 0;      // -1 once the introductory lines have been shown
    // The project file.
    // Kept with the project for the panels and commands that set them.
    int pprflagga = 0;    // section-input flag of the section family commands
    std::string profilnamn;
    double stalvarde = 0;  // steel panel's stored value; in a run, -1 once the timber column's slenderness was told
    int traklar = 0;  // the timber panel has been applied
    // Concrete panel: copies of Combo10, Combo12 and Combo13, the number of
    // Combo11, the bar spacings of Combo16 and Combo25 (mm) and the edge
    // choice of Combo31 (-1, 0 or 1).
    std::string armtext10, armtext12, armtext13;
    int armtal11 = 0;
    double ccvarde1 = 0, ccvarde2 = 0, ccvarde3 = 0, ccvarde4 = 0;
    double kantval = 0;
    // The number of Combo11 read from the concrete section of the file being
    // read, for its prestressing section.
    int armtalfil = 0;
    // Its text, which the prestressing section puts back into Combo11.
    std::string armtextfil;
    // The file being read has a concrete section.
    bool armlast = false;
    // A slab's kept base-reinforcement texts and cross-bar spacing as they
    // stood before the concrete section of the file took the file's, for
    // the prestressing section to put back.
    std::array<std::string, 4> basfore;
    double plattccfore = 0;

    // Saves and histories.
    std::string senfil;    // filnamn before the last history copy
    int sparsomlage = 0;   // a save as is in progress
    int qnotis = 0;        // the shortcut notice of q-projects has been shown
    int tystlage = 0;      // quiet start: no notices
    // The undo copies of this window in the order of the copies (ånger,
    // ånger1, ...).
    std::array<Angerkopia, 21> angerkopior{};
    // The fingerprints of this window's run copies in the order of the
    // copies (sst, sst1, ...), 0 where it has none: an empty line and the
    // double-click on the input line recall only these.
    std::array<std::uint64_t, 100> korkopior{};
    // The names of the model that the project being opened replaces: the
    // undo copy of that model, written as the open resets it, keeps them.
    Projektnamn ersattnamn;
    // The history folder of this window's run and undo copies: "senaste"
    // for the first window on the drive, a folder of its own for a second
    // one while the first holds its lock (Form1::historikLas).
    std::string historikMapp = kHistorik;
    // How many undo copies, from ånger.vtb on, are this window's own, one
    // after the other: those it wrote, after those that a program which had
    // ended left in the folder it took at its start. Undo gives back only
    // these. A copy that could not be written breaks the chain, and so does
    // the loss of the folder.
    int egnaAngerkopior = 0;
    // True once the window has written an undo copy or undone: the beam on
    // the screen then stands in no copy, and the program's end writes one.
    bool andradSedanStart = false;
    // -1 once the reader has read a project file; undo and the double-click
    // clear it first and so tell a copy read from one refused or missing.
    int projektInlast = 0;

    // The file panel.
    int okfil = 0;              // -1: OK hands the name box to its Enter
    std::string utskrfilnamn;   // the file name in the title block of the printout
    std::string valdfil;        // the file last double-clicked in the file list
    int oppnalage = 0;          // -1 while the open of a project resets the model
    // Job numbers confirmed since the start: column 0 the project, column 1
    // the job number; rows 1..antlittera in use.
    rt::BArray2<std::string, 0, 99, 0, 1> litteraminne;
    int antlittera = 0;

    // -1 once an export for the cable program found the strands differing
    // along the tendon; kept for the rest of the program run.
    int linvarierar = 0;

    // Free texts of the drawing as the input line places them and the
    // project file keeps them, rows 0..fritextant-1: the text, x, y (drawing
    // units, top of the text), bold (non-zero), font size; all held as texts.
    rt::BArray2<std::string, 0, 25, 0, 4> fritext;
    int histspar = 0;   // history copy being written
    int angerspar = 0;  // undo copy being written
    // While set, the lines an undo copy writes in place of the model's own.
    const std::vector<std::string>* kopiansRader = nullptr;

    // -1 while the undo command resets the model before reading its copy.
    double angerlas = 0;

    int checklage = 0;  // -1 while the check batch runs its projects
};

class Filrader;
