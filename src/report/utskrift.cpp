// The print command: a stale calculation first, the document header of the
// file panel once, then the calculation report as one print job: page 1 with
// the opening lines, the input page and the results, and the load tables on
// page 1 or on a page 2 of their own; every page with its header and footer.
// Each drawing step that fails is left out and the pages are still ended.
#include <cctype>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr double kSidfotY = 710;

// The distances of concrete beams are printed: fewer than ten spans, a
// concrete beam that is no column, no natural frequency.
bool avstandsvillkor(const Form1& f) {
    return f.antfack < 10 && f.btgval != 0 && f.btgbjalke2 == 0 && f.egensvang == 0;
}

// The equilibrium warning at the top of the body and, in the alternative
// layout, the review boxes and the project path on the footer line.
void oppningsrader(Form1& f, Canvas& c) {
    step([&] {
        if (f.jamvfel <= 0.005) return;
        c.print(f.engvar != 0 ? " Equlibrium check, rel. error=" : " Jämviktskontroll, rel. fel=", false);
        std::string v = Str(f.jamvfel);
        f.tekfmt(v);
        c.print(v, false);
    });
    if (f.brevlayout == 0) return;
    step([&] {
        auto ruta = [&] {
            c.line(c.currentX, c.currentY, c.currentX, c.currentY + 20);
            c.lineTo(c.currentX + 20, c.currentY);
            c.lineTo(c.currentX, c.currentY - 20);
            c.lineTo(c.currentX - 20, c.currentY);
        };
        c.currentY = kSidfotY;
        c.currentX = 150;
        c.print(f.engvar != 0 ? "Data control " : "Indatakontroll ", false);
        c.currentX += 1.5;
        c.currentY -= 5;
        ruta();
        c.currentX += 22;
        c.currentY += 5;
        c.print(f.engvar != 0 ? "Within limits of reason" : "Rimlighetskontroll ", false);
        c.currentY -= 5;
        ruta();
        c.currentY += 5;
        c.currentX += 1.5;
    });
    step([&] {
        const std::string vag = f.utskriftsvag();
        if (c.textWidth(vag) > 210) c.fontSize = 7;
        c.currentX = 615 - c.textWidth(vag);
        c.print(vag, false);
    });
    step([&] { c.fontSize = f.skrivstorlek; });
}

// The footer: the time of printing at the right, in the standard layout.
void sidfot(Form1& f, Canvas& c) {
    c.currentY = kSidfotY;
    c.currentX = 600;
    c.fontSize = 8;
    c.fontBold = false;
    if (f.brevlayout != 0) return;
    const std::tm t = f.sys.clock.now();
    char tid[48];
    std::snprintf(tid, sizeof tid, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    c.print(tid);
}

// Page 1 ends before a page of load tables: its header, the support lines
// and the zero line of the moment diagram, the distances, the footer.
void sidslut1(Form1& f, Canvas& c) {
    step([&] { f.brevhuvud(); });
    c.drawStyle = 1;
    for (int i = -f.vkons; i <= f.antfack + f.hkons; ++i) {
        step([&] {
            const double x = 24 + (f.stodx(i) / f.steg - f.forstapkt) * Div(f.ritkant2, f.sistapkt - f.forstapkt);
            c.line(x, 620, x, 520);
        });
    }
    c.drawStyle = 0;
    step([&] { c.line(24, f.momnoll, f.ritkant, f.momnoll); });
    c.line(24, 300, 24, 450);
    if (avstandsvillkor(f)) step([&] { f.skrivnollpunkt(); });
    sidfot(f, c);
    c.newPage();
}

}  // namespace

void Form1::preint_Click() {
    Canvas& c = dev(0);
    // A stale calculation is run first; a run that stopped with its message
    // (or the example batch's own run that did) prints nothing.
    if ((CInt(direkt) | resgiltig) != -1) {
        if (exempelkor != 0) return;
        run_Click();
        if (resgiltig != -1) return;
    }
    step([&] { c.fontSize = skrivstorlek; });
    c.scale(-55, -180, 670, 765);
    if (direkt != 0) {
        step([&] { kalkylsida(); });
        return;
    }

    if (vantarPaHuvud()) return;

    // A value read-out on show belongs to the screen: it is taken off before
    // the page is made, and the print goes on. Ending with an empty job
    // instead would leave the user without the page asked for, after the
    // header panel's "Spara inte" too.
    if (markorvarde != 0) ritaomVisning();
    ritsteg = 1;
    c.drawStyle = 0;
    sistakom = "print";
    c.fontName = "Arial";
    step([&] { c.fontSize = skrivstorlek; });
    c.fontBold = false;
    c.currentX = 0;
    c.currentY = 0;

    oppningsrader(*this, c);
    step([&] { indatasida(0); });
    step([&] { c.fontSize = skrivstorlek; });

    Aterhopp hopp = Aterhopp::Lastkombination;
    step([&] { hopp = resultatdel(); });
    bool sidbrytning = false;
    sidnr = sidantal = 1;
    if (hopp == Aterhopp::Lastkombination) {
        step([&] { raknarader(); });
        if (nrader1 + nrader2 + nrader5 > 10) {
            sidantal = 2;
            sidslut1(*this, c);
            sidnr = 2;
            sidbrytning = true;
        } else {
            c.currentY = indataslut + 11;
        }
        step([&] { lasttabellsida(); });
    }
    // The distances close page 1 once; on the single-case path the grid
    // counts of an earlier print do not matter.
    if (hopp != Aterhopp::UtanDiagram && !sidbrytning && avstandsvillkor(*this)) step([&] { skrivnollpunkt(); });
    step([&] { brevhuvud(); });
    sidfot(*this, c);
    c.endDoc();

    if (pkmod == 0) {
        step([&] {
            dev(1).cls();
            zoombak_Click();
        });
    }
    command13.setVisible(false);
}

// The project path as the printed pages show it: the drive letter small.
std::string Form1::utskriftsvag() const {
    std::string v = filnamn;
    if (v.size() >= 2 && v[1] == ':' && v[0] >= 'A' && v[0] <= 'Z') v[0] = static_cast<char>(v[0] - 'A' + 'a');
    return v;
}

// The document header is asked for through the file panel, whose buttons
// start the print again: true while the print waits for it. A project saved
// in itself, the example batch and a load command's print go ahead at once.
bool Form1::vantarPaHuvud() {
    if (qflagga == -1) return false;
    if ((CInt(exempelkor) | utskrvantar | CInt(lastlage)) == -1) {
        utskrvantar = 0;
        return false;
    }
    utskrvantar = -1;
    sparsom_Click();
    return true;
}

// The grid rows recounted: each count is the first row whose load-group
// cell is empty (the point-moment grid only while it is in use). A row
// with only a permanent value gets a label of its load group in its header
// cell, which the load tables print and the project keeps.
void Form1::raknarader() {
    auto rakna = [](const ui::Grid& g) {
        int r = 1;
        while (r < g.rows() && !g.cell(r, 1).empty()) ++r;
        return r;
    };
    auto markera = [](ui::Grid& g, int n, const std::string& prefix) {
        for (int r = 1; r <= std::min(n, g.rows() - 1); ++r)
            if (g.cell(r, 0).empty() && !g.cell(r, 2).empty() && g.cell(r, 3).empty())
                g.setCell(r, 0, prefix + g.cell(r, 1));
    };
    nrader1 = rakna(Grid1);
    nrader2 = rakna(Grid2);
    if (nrader5 > 0) nrader5 = rakna(Grid5);
    markera(Grid1, nrader1, medd(388));
    markera(Grid2, nrader2, "Load #");
    markera(Grid5, nrader5, "Load #");
}

void Form1::grekisk(Canvas& c, const std::string& tecken, const std::string& ord, bool radbyte) {
    c.fontName = grekfont;
    const bool grekiska = c.fontInUse() == grekfont;
    c.print(grekiska ? tecken : ord, radbyte);
    c.fontName = "Arial";
}

std::string Form1::papperStang(const std::string& t) {
    Canvas& c = dev(0);
    const std::string font = c.fontName;
    c.fontName = grekfont;
    const bool grekiska = c.fontInUse() == grekfont;
    c.fontName = font;
    if (!grekiska) return t;
    std::string ut;
    for (size_t i = 0; i < t.size(); ++i) {
        const bool fore = i == 0 || std::isalpha(static_cast<unsigned char>(t[i - 1])) == 0;
        const bool efter = i + 1 < t.size() && std::isdigit(static_cast<unsigned char>(t[i + 1])) != 0;
        ut += t[i] == 'f' && fore && efter ? std::string("φ") : std::string(1, t[i]);
    }
    return ut;
}
