// The page header of every printed page: the product line, the letterhead
// and the title block with the document header, the page number and today's
// date, in the standard or the alternative layout. Every step stands on its
// own.
#include <cstdio>

#include "shell/form1.h"

using namespace rt;

namespace {

struct Cell {
    int key;
    double x, y;
};

// The labels in drawing order: standard layout after the rules, the
// alternative one before the letterhead.
constexpr Cell kStandard[] = {{203, 553, -168}, {204, 253, -168}, {314, 553, -138}, {205, 313, -108},
                              {315, 465, -108}, {206, 5, -107},   {207, 253, -138}, {208, 553, -108}};
constexpr Cell kAlternativ[] = {{204, 228, -138}, {207, 228, -108}, {203, 534, -168}, {208, 534, -138}, {205, 534, -108}};

struct Rule {
    double x1, y1, x2, y2;
};
constexpr Rule kRam[] = {{0, -170, 640, -170}, {0, -80, 640, -80}, {0, -170, 0, -80}, {640, -170, 640, -80}};
constexpr Rule kStandardRules[] = {{0, -110, 640, -110}, {250, -140, 640, -140}, {250, -170, 250, -110},
                                   {550, -170, 550, -80}, {460, -110, 460, -80}, {310, -110, 310, -80}};
constexpr Rule kAlternativRules[] = {{225, -140, 640, -140}, {225, -110, 640, -110}, {225, -170, 225, -80},
                                     {531, -170, 531, -80}};

// A text of the title block: measured once at its start size, then a size
// for each width in storlekar it exceeds (never a larger one), centred on its
// fixed x at its top y.
void rubriktext(Form1& f, Canvas& c, const std::string& txt, double storlek,
                       std::initializer_list<std::pair<double, double>> storlekar, double mittx, double y) {
    step([&] {
        c.fontSize = storlek;
        const double w = c.textWidth(txt);
        for (const auto& [grans, mindre] : storlekar)
            if (w > grans && c.fontSize > mindre) c.fontSize = mindre;
        c.currentX = mittx - c.textWidth(txt) / 2;
        c.currentY = y;
        c.print(txt);
    });
}

}  // namespace

void Form1::brevhuvud() {
    Canvas& c = dev(0);
    const bool alternativ = brevlayout != 0;
    c.drawStyle = 0;
    c.foreColor = paletteColor(0);

    // The product line, at the letterhead's placement.
    step([&] {
        c.fontName = "New times roman";
        c.fontItalic = false;
        c.fontBold = true;
        c.currentX = alternativ ? 250 : brevmall.produktx;
        c.currentY = alternativ ? -165 : brevmall.produkty;
        c.fontSize = alternativ ? 16 : brevmall.produktstorlek;
        c.print("Veltrum 8.0", false);
    });
    c.fontSize = 10;
    c.fontBold = false;
    auto etiketter = [&](const auto& celler) {
        for (const Cell& e : celler) {
            step([&] {
                c.currentX = e.x;
                c.currentY = e.y;
                c.print(medd(e.key));
            });
        }
    };
    if (alternativ) {
        c.fontName = "arial";
        c.fontSize = 8;
        c.fontBold = false;
        c.fontItalic = false;
        etiketter(kAlternativ);
    }
    step([&] { brevmallrita(c); });
    c.fontName = "Arial";
    c.fontBold = false;
    c.fontItalic = false;

    // The title-block texts, each shrunk to its cell and centred.
    rubriktext(*this, c, projnamn, 11, {{260, 10}, {300, 9}, {340, 8}}, 390, alternativ ? -127 : -157);
    if (!alternativ) rubriktext(*this, c, littera, 11, {{100, 10}}, 588, -127);
    rubriktext(*this, c, konstruktor, 11, {}, alternativ ? 585 : 370, -97);
    rubriktext(*this, c, dokumentnamn, 11, {{270, 10}, {300, 9}, {340, 8}}, 390, alternativ ? -97 : -127);
    // The project path: not for an unnamed project, a run copy ("sst...")
    // or a name field left empty (".vtb"); split in two lines when long.
    if (!alternativ && !kortnamn.empty() && Left(kortnamn, 3) != "sst" && kortnamn != ".vtb") {
        step([&] {
            const std::string vag = utskriftsvag();
            c.fontSize = 10;
            const double w = c.textWidth(vag);
            if (w < 440) {
                rubriktext(*this, c, vag, 10, {{305, 9}, {335, 8}, {380, 7}}, 154, -97);
                return;
            }
            c.fontSize = 7;
            const long k = Len(vag) / 2;
            c.currentX = 24;
            c.currentY = -104;
            c.print(Left(vag, k));
            c.currentX = 24;
            c.print(Mid(vag, k + 1));
        });
    }
    step([&] {
        const std::tm t = sys.clock.now();
        char datum[48];
        std::snprintf(datum, sizeof datum, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
        rubriktext(*this, c, datum, 11, {}, 595, alternativ ? -127 : -97);
    });
    // The page cell: the page and the pages of its print job, "1 (2)", in
    // the middle of the cell.
    rubriktext(*this, c, std::to_string(sidnr) + " (" + std::to_string(sidantal) + ")", 11, {}, alternativ ? 585.5 : 595,
               -157);

    for (const Rule& r : kRam) step([&] { c.line(r.x1, r.y1, r.x2, r.y2); });
    if (alternativ) {
        for (const Rule& r : kAlternativRules) step([&] { c.line(r.x1, r.y1, r.x2, r.y2); });
        c.fontSize = 11;
        return;
    }
    for (const Rule& r : kStandardRules) step([&] { c.line(r.x1, r.y1, r.x2, r.y2); });
    c.fontName = "Arial";
    c.fontSize = 9;
    c.fontBold = false;
    etiketter(kStandard);
    c.fontBold = true;
}
