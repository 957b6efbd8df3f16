// Variables of the main window owned by the start-up and the shared services,
// and the flags that every subsystem reads.
// Writes the state of: concrete/input, loads, model, project, results, sections
#pragma once

#include <string>

#include "platform/bounded.h"

struct ShellState {
    // Language and settings read at start.
    int engelska = 0;      // -1 when the program runs in English
    int litenfonster = 0;  // -1 for the small-window layout
    // Font the Greek letters are printed in: "Symbol", or "Symb", which names
    // no font, so that the Latin letters print instead.
    std::string grekfont;
    int sigmastart = 0;  // stress display stored with the options (copied into sigmaval)
    int typfil = 0;      // -1 when TYP.txt gave the tendon type
    // Folder rules of genv.txt, rules 0..9: prefix (0) and sub-folder (1),
    // shortest (0) and longest (1) path length; antgenv rules stored.
    rt::BArray2<std::string, 0, 9, 0, 1> genvtext;
    rt::BArray2<int, 0, 9, 0, 1> genvlangd;
    int antgenv = 0;
    // How often each automatic help has been shown (jalp.txt, in this order).
    int jalplinje = 0, jalppunkt = 0, jalpreserv = 0, jalpvind = 0, jalpkor = 0, jalptack = 0;
    // The notes of the first calculations on a concrete and on a steel beam
    // have been shown in this program start.
    int btgvarnad = 0, stalvarnad = 0;
    // Printer font size of the report, from the settings file.
    double skrivstorlek = 0;

    // Message table, keys 000..417 (medd(220) is the message "medd220").
    rt::BArray<std::string, 0, 417> medd;
    int engvar = 0;  // -1 after an English fill of the table

    // Calculation divisions of the beam by default.
    int antdelstd = 0;
    // The sizes (mm) that the search of the strand spacing steps through:
    // 80 .. 100 by 5, 110 .. 300 by 10, 320 .. 500 by 20, 550 .. 1000 by 50,
    // 1100 .. 1600 by 100.
    rt::BArray<double, 0, 50> storlekstab;

    // The one-time initialisation has run.
    int startklar = 0;
    // Prefix of the window caption: the program's name and version.
    std::string txtprojekt;
    int ejmedd = 0;       // -1 silences a set of advisory messages
    int textfet = 0;      // the text of the main window is bold
    int textstorlek = 0;  // font size of the text of the main window
    // Numbers written into texts are rounded to 1/avrfaktor.
    int avrfaktor = 0;

    // The value-input dialog: tokens and their numbers of the last answer,
    // and the working store of the tokens.
    rt::BArray<std::string, 0, 62> inltext;
    rt::BArray<double, 0, 62> inltal;
    rt::BArray<std::string, 0, 24> inlord;
    // The last answer was refused after its message (a number too large,
    // too many values): it holds no token, as a cancel, and a prompt whose
    // empty answer means something takes it for no answer at all.
    bool svarVagrat = false;

    // Flags read everywhere.
    int resgiltig = 0;     // results valid
    std::string sistakom;  // last command word, repeated by a space in the input line

    int autoiter = 0;  // the automatic section-size search is running
};
