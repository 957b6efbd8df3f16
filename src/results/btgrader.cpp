// The concrete value rows of the result screen: the top bars over the
// supports with the bottom bars of the spans, the compression bars, and the
// stirrups left and right of every support.
#include "shell/form1.h"

using namespace rt;

void Form1::armeringsrader(Canvas& d, int device, bool enkelfall) {
    const bool kolumn = btgbjalke2 != 0 && !enkelfall;
    Canvas& w = dev(1);
    Canvas& p = dev(0);
    if (!kolumn) radetikett(d, medd(54));
    // The service state runs again on the results of the load grids before
    // their bars are shown.
    if (!enkelfall && pkmod != 0) btgradbruk();
    // The bar sign f is drawn as the Greek phi for a prestressed section, a
    // T-section and a column.
    if (spannval != 0 || btgsnitt != 0 || kolumn) w.fontName = p.fontName = grekfont;
    if (enkelfall && device == 0) p.fontBold = true;
    // Every bar text has the Greek phi, on the screen as on paper.
    if (!kolumn) {
        for (int i = 0; i <= antfack; ++i) radtxt(i) = papperStang(armok(i));
        textlage = -1;
        skrivrad(0, device);
        if (spankort8 != -1) d.endLine();
        // A span of prestressed slab elements has no bottom bars of its own.
        for (int i = 0; i <= antfack; ++i) radtxt(i) = plattfack(i) != 0 ? std::string() : papperStang(armuk(i));
        skrivrad(1, device);
    }
    w.fontName = p.fontName = "Arial";
    d.endLine();
    if (tryckstod != 0) {
        if (!kolumn) radetikett(d, medd(55));
        etikettslut = d.currentX;
        for (int i = 0; i <= antfack; ++i) radtxt(i) = papperStang(armtryck(i));
        textlage = -1;
        skrivrad(0, device);
        etikettslut = 0;
        d.endLine();
    }
    textlage = 0;
}

// The stirrups: their diameter after the label, then the texts of the left
// and of the right side of every support on one line.
void Form1::bygelrad(Canvas& d, int device) {
    if (bygelflagga == 0 || btgbjalke2 != 0) return;
    d.endLine();
    std::string etikett = medd(272);
    if (spannval == 0 && btgsnitt == 0) etikett += " f" + Trim(Combo27.text());
    radetikett(d, papperStang(etikett));
    etikettslut = d.currentX;
    textlage = -1;
    for (int i = 0; i <= antfack; ++i) radtxt(i) = armtext1(i);
    radskift = -6;
    skrivrad(0, device);
    for (int i = 0; i <= antfack; ++i) radtxt(i) = armtext2(i);
    radskift = 7;
    skrivrad(0, device);
    radskift = 0;
    etikettslut = 0;
    textlage = 0;
}
