// Variables of the main window owned by the result screen and result queries.
// Writes the state of: analysis, drawing, loads, model, run, sections, shell, steel
#pragma once

#include <string>
#include <vector>

#include "platform/bounded.h"

struct ResultsState {
    int resritflagg = 0;  // -1 while the result screen or the project reader redraws the input picture
    int sigmaval = 0;  // steel results shown as stresses instead of resistances
    int mrdval = 0;     // the steel check works with resistances
    int rbrukval = 0;   // reactions shown for the service state
    // Deflections shown where y/L exceeds 1/ylgrans (0: off); permval -1 also
    // shows the deflection of the permanent load alone.
    double ylgrans = 0;
    int permval = 0;
    std::string visadiagram;  // the diagram shown ("mom" the moments)
    // Result lines of the design and the section descriptions (0..140).
    rt::BArray<std::string, 0, 140> restext;
    int antrestext = 0;
    // Result-screen state that every analysis case resets: the value at the
    // cursor and the query lines.
    double musvarde = 0;
    rt::BArray<std::string, 0, 53> datarader;
    int antdata = 0;
    // The value queries: the positions each query keeps (m from the left end
    // of the beam) with their counts, datflagg 1..5 for deflection, moment,
    // rotation, bending and shear force, datflaggskj for the shear
    // stiffness; the re-issue after a calculation (omfraga while it runs,
    // omfragax the position handed on); the place a click on the drawing
    // set for the next printed line (datklick, datax, datay); the timber
    // stiffness notice shown once (styvnotis).
    rt::BArray<double, 0, 64> datxnedb, datxmom, datxvink, datxstyv, datxtvar, datxskj;
    rt::BArray<int, 1, 5> datflagg;
    int datflaggskj = 0;
    int omfraga = 0;
    double omfragax = 0;
    int datklick = 0;
    float datax = 0;
    double datay = 0;
    int styvnotis = 0;
    int resfinns = 0;  // -1 once an analysis has run, until the model is reset

    // 1 when the cantilever length at that end is not 0 while no hidden end
    // span was added; set by the result screen, read by the support values.
    int vkonsfack = 0, hkonsfack = 0;
    // Layout of the result diagrams: the height of one band, the zero line
    // of a further diagram.
    double diaghojd = 0, diagmax = 0;
    int forkvisa = 0;  // -1: the data text shows the shortening of the chord

    // Result screen. Every diagram maps a value v to y = zero line + v / scale
    // in the band y 489 - diaghojd .. 489: moments (momskala, momnoll), shears
    // (tvarskala and the zero line diagmax), deflections (nedbskala, tradiag),
    // stresses, utilisation and stiffness (utnskala, utnnoll).
    double momskala = 1, momnoll = 0, tvarskala = 1, nedbskala = 1, tradiag = 0;
    double utnskala = 1, utnnoll = 0;
    double minned = 0;                      // smallest deflection shown (m, 0 or below)
    double tradefl0 = 0, tradefl1 = 0;      // largest and smallest deflection of the beam (m)
    double fallmax = 0, fallmin = 0;        // deflection extremes of a single case (m)
    rt::BArray<double, 0, 45> faltres;      // governing deflection of each span (m)
    double forkortning = 0;                 // shortening of the chord by the deflection (m)
    int omfragaklar = 0;                    // the stored queries came back with these results
    int frekvrad = 0;                       // natural-frequency lines written in this run
    int heltalsnedb = 0;                    // whole millimetres in the deflection rows

    // One row of values under the diagrams, handed to skrivrad: numbers by
    // support or span (radtal) or ready texts (radtxt, while textlage), and
    // the layout flags of the row.
    rt::BArray<double, 0, 49> radtal;
    rt::BArray<std::string, 0, 62> radtxt;
    int textlage = 0;
    // The lines of the check file of a check run while its rows are drawn.
    int checkoppen = 0;
    std::vector<std::string> checkrader;
    int radskift = 0;    // extra shift of the interior texts, 3 units a step
    // Where a long row label ends: the row's first text starts a blank
    // after it (0: no such label).
    double etikettslut = 0;
    int endecimal = 0;   // -1: values above 1 with one decimal and their own sign
    int doljvanster = 0; // -1: texts at the window's left edge are not drawn
    int tiopotens = 0;   // -1 when the last row needed a power-of-ten suffix
    int momentfinns = 0; // the moment line is not zero somewhere on the beam
    std::string radfont;
    rt::BArray<double, 0, 50> textpos;        // left edge of each text in units of 8

    // -1 while the value rows call the concrete service state.
    int btgomkor = 0;

    // The search of the strand spacing: the position in the size table, its
    // four stages done, and whether the first step went down or up.
    int iterpos = 0, itersteg1 = 0, itersteg2 = 0, itersteg3 = 0, itersteg4 = 0;
    int iterner = 0, iterupp = 0;
    int ejhistspar = 0;  // -1: a history save rotates nothing (set by the search of the strand spacing)

    double pelvarde2 = 0;  // self weight of span 2 added to the normal force of the column
};
