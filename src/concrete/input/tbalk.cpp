// The T-beam: a flange of width B and thickness h on a web b1 wide under the
// flange and b wide at the bottom, height H; a dimensioned sketch while the
// dimensions are asked.
#include "shell/form1.h"

using namespace rt;

namespace {

// The sketch in window units: the outline, then each dimension's lines and
// its letters.
struct Linje {
    double x1, y1, x2, y2;
};
struct Text {
    double x, y;
    const char* t;
};

constexpr double kKontur[][2] = {{100, 100}, {300, 100}, {300, 120}, {235, 120}, {210, 180},
                                  {190, 180}, {165, 120}, {100, 120}, {100, 100}};
constexpr Linje kMattlinjer[] = {
    // B
    {100, 80, 300, 80}, {100, 90, 100, 70}, {300, 90, 300, 70}, {97, 83, 103, 77}, {297, 83, 303, 77},
    // b
    {190, 200, 210, 200}, {190, 205, 190, 190}, {210, 205, 210, 190}, {187, 203, 193, 197}, {207, 203, 213, 197},
    // b1
    {240, 200, 160, 200}, {235, 205, 235, 190}, {165, 205, 165, 190}, {232, 203, 238, 197}, {162, 203, 168, 197},
    // H
    {335, 100, 335, 180}, {310, 100, 340, 100}, {310, 180, 340, 180}, {332, 103, 338, 97}, {332, 183, 338, 177},
    // h
    {317, 103, 323, 97}, {317, 123, 323, 117}, {310, 120, 330, 120}, {320, 100, 320, 120},
};
constexpr Text kMattexter[] = {{190, 65, "B"}, {195, 185, "b"}, {170, 185, "b1"}, {215, 185, "b1"},
                               {320, 130, "H"}, {306, 101, "h"}};

// The T-beam's dimensioned sketch on the window.
void tbalkskiss(Form1& f) {
    Canvas& c = f.dev(1);
    c.fontBold = true;
    c.currentX = kKontur[0][0];
    c.currentY = kKontur[0][1];
    for (const auto& p : kKontur) c.lineTo(p[0], p[1]);
    for (const Linje& l : kMattlinjer) c.line(l.x1, l.y1, l.x2, l.y2);
    for (const Text& t : kMattexter) {
        c.currentX = t.x;
        c.currentY = t.y;
        c.print(t.t);
    }
}

}  // namespace

void Form1::ttbalk_Click() {
    const bool klar = alltEllerInget([&] {
        // The undo copy first: it holds the section before, its panel
        // values with it.
        sistakom = "ttbalk";
        btgangra();
        if (btgsnitt == 0 && btgbjalke == 0) {
            Combo5.setText("16");
            Combo6.setText("16");
        }
        btgbalkrader();
        // Surface loads and line loads.
        btglastrubriker(174, 175, 175);
        btgmenyerAv();
        valdkod = 26;
        btgprof = 0;
        btgbredd = 1;
        tbalkskiss(*this);
        btgprof = -1;
        std::string nyckel = " swe";
        return profval(nyckel);
    });
    // A cancelled question takes the sketch away with the model as it was.
    if (!klar) {
        ritindata(0, 0);
        return;
    }
    linvald = 0;
    forbered(0);
    sprickor.setChecked(false);
    if (btgval != -1) btgmater_Click();
    resgiltig = 0;
    forbered(0);
    ritindata(0, 0);
    if (autokor != 0) run_Click();
}
