// Variables of the main window owned by the printed calculation report.
// Writes the state of: drawing, loads, results, shell, steel
#pragma once

#include <string>

#include "platform/bounded.h"

struct ReportState {

    int detaljutskr = 0;  // -1 while the detailed print is on
    // -1 while a print waits for the document header of the file panel.
    int utskrvantar = 0;
    int radutskrift = 0;  // -1 while the value rows of the combinations are printed
    // -1 once this run has told that calculator results are collected on a
    // page before it prints.
    int kalknotis = 0;
    // The page being printed and the number of pages of its print job, for
    // the page cell of the title block.
    int sidnr = 1, sidantal = 1;
    // The half- and zero-moment distances by support (m): from the support
    // to the half and zero points on its right, and from those on its left.
    rt::BArray<double, 0, 42> halvhoger, nollhoger, nollvanster;
    rt::BArray<float, 0, 42> halvvanster;

    int kalkantal = 0;  // calculator pages printed on the current sheet
};
