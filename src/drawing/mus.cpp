// The mouse on the drawing: a click on the beam band cycles an end through
// pinned, fixed and cantilever or moves the nearest interior support; two
// clicks below the band zoom into the diagrams, two right presses pan the
// zoomed view, Shift+Alt goes back to the previous zoom; the "&Text"
// command's click anchors a free text; a right press picks a point-load
// marker, its release moves it (the picture drawn again each time, so that
// no copy of the marker stays behind). A right release below the band runs
// the calculation. On the result screen Ctrl with a left click reads a
// diagram's value, and does nothing else.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// The beam band of the input picture and the top of the diagram area.
constexpr double bandTopp = 130, bandBotten = 150, diagramTopp = 160;

}  // namespace

// Window x of beam coordinate s (m), and back.
double Form1::balkx(double s) const { return 24 + ritkant2 * (s - vkonsl) / (slutx - vkonsl); }
double Form1::balks(double x) const { return vkonsl + (x - 24) * (slutx - vkonsl) / ritkant2; }

void Form1::Form_MouseDown(int Button, int Shift, double X, double Y) {
    if (visadiagram == "ned" && nkaktiv != 0) return;
    // Only the press just before a release picks a marker for it.
    dragrad = -1;
    if (Shift == 5) {
        zoomaterstall();
        return;
    }
    if (Button == 1 && Shift == 2 && fritextlage == 0 && resfinns != 0 && resgiltig != 0 && direkt == 0) {
        visamusvarde(X, Y);
        return;
    }
    if (Button == 2 && zoomstart == 0 && Y > bandTopp && Y < bandBotten) {
        if (X > 17 && X < 30) {
            konsv_Click();
            return;
        }
        if (X > 619 && X < 630) {
            konsh_Click();
            return;
        }
    }
    if (Button == 1) {
        const double e = nkaktiv != 0 ? 599 : 619;
        if (fritextlage != 0) {
            fritextankare(X, Y);
        } else if (Y < bandTopp) {
        } else if (Y > diagramTopp && zoomstart == 0) {
            zoomhorn1(X, Y);
        } else if (Y > 110 && Y < bandBotten) {
            if (X > 17 && X < 30)
                andcykel(true);
            else if (X > e && X < e + 11)
                andcykel(false);
            else
                musflyttstod(X);
        } else {
            zoomhorn2(X, Y);
        }
        return;
    }
    if (Button != 2) return;
    if (zoomlage != 0)
        zoompan(X, Y);
    else if (!(Y > diagramTopp || pkmod != 0))
        plockamarkor(X, Y);
}

void Form1::Form_MouseUp(int Button, int, double, double Y) {
    if (Button == 1) return;
    if ((pkmod != 0 || Y > diagramTopp) && zoomlage == 0) {
        run_Click();
        return;
    }
    if (dragrad < 0) return;
    flyttamarkor(Y);
}

// An end of the beam: pinned becomes fixed, fixed becomes a cantilever,
// a cantilever goes back to pinned. An end that cannot become a cantilever
// (the single span is the other end's) goes from fixed back to pinned.
void Form1::andcykel(bool vanster) {
    const double kons = vanster ? vkonsl : hkonsl;
    const int insp = vanster ? vinsp : hinsp;
    if (kons == 0 && insp == 0) {
        vanster ? inspv_Click() : insph_Click();
    } else if (kons == 0 && insp == 1) {
        vanster ? inspv_Click() : insph_Click();
        if (konsolMojlig(vanster)) vanster ? konsv_Click() : konsh_Click();
    } else {
        vanster ? konsv_Click() : konsh_Click();
    }
}

// The interior support nearest to the click moves there.
void Form1::musflyttstod(double X) {
    const double s = balks(X);
    double bast = 1000;
    for (int i = 1; i <= antfack - 1; ++i)
        if (std::abs(stodx(i) - s) < bast) {
            bast = std::abs(stodx(i) - s);
            musstod = i;
        }
    if (bast == 1000) return;
    musflytt = -1;
    musx = X;
    movee_Click();
    musflytt = 0;
    zoomstart = 0;
}

void Form1::zoomhorn1(double X, double Y) {
    forrax1 = zoomx1;
    forray1 = zoomy1;
    forrax2 = zoomx2;
    forray2 = zoomy2;
    if (forray2 != 0) ångrazoom.setVisible(true);
    zoomx2 = X;
    zoomy2 = Y;
    zoomstart = -1;
}

// The second corner: the window spans the two, at least one unit each way.
void Form1::zoomhorn2(double X, double Y) {
    zoomstart = 0;
    panx = zoomx1;
    pany = zoomy1;
    if (X > zoomx2) std::swap(X, zoomx2);
    if (Y > zoomy2) std::swap(Y, zoomy2);
    if (zoomx2 - X < 1) zoomx2 = X + 1;
    if (zoomy2 - Y < 1) zoomy2 = Y + 1;
    zoomx1 = X;
    zoomy1 = Round(Y);
    zoomritning();
}

// The first press remembers where; the second moves the window by the way
// from the second press back to the first.
void Form1::zoompan(double X, double Y) {
    if (zoomstart == 0) {
        panx = X;
        pany = Y;
        zoomstart = -1;
        return;
    }
    const double dx = panx - X, dy = pany - Y;
    zoomx1 += dx;
    zoomy1 = Round(zoomy1 + dy);
    zoomstart = 0;
    zoomx2 += dx;
    zoomy2 += dy;
    zoomritning();
}

void Form1::zoomaterstall() {
    zoomx1 = forrax1;
    zoomx2 = forrax2;
    zoomy1 = Round(forray1);
    zoomy2 = forray2;
    zoomritning();
}

void Form1::fritextankare(double X, double Y) {
    textx = X;
    texty = Y;
    Text3.setVisible(true);
    Text3.setLeft(0);
    Text3.setTop(0);
    resultlage = 1;
    fritextlage = 0;
}

void Form1::s8_Click() {
    textstorlek = 8;
    textfet = -1;
    fritextlage = -1;
    Text3.setFocus();
    MsgBox(medd(384));
}

// ---- Point-load markers.

// A right press picks the nearest point-load marker, within 150 units; the
// picture is drawn again without it, so that it is lifted off whole.
void Form1::plockamarkor(double X, double Y) {
    dragx = Round(X);
    dragy = Round(Y);
    double bast = 150;
    dragrad = -1;
    // The direct point loads' markers; none while a case of the grids is shown.
    for (int i = 0; i <= (visarFallet() ? 0 : nplast) - 1; ++i) {
        const double d = std::hypot(dragx - balkx(plastl(i, 2)), dragy - Round(143 + plastl(i, 0)));
        if (d < bast) {
            bast = d;
            dragrad = i;
        }
    }
    if (dragrad >= 0) ritaomSkarm();
    Canvas& w = dev(1);
    if (Y > 123 && Y < 143) w.line(X, 140, X + 10, 140, w.foreColor);
}

// The release moves the picked marker by the way dragged and draws the
// picture again with it in its new place. A marker dragged more than 100
// units up takes its load away: that changes the model, so it is an edit
// like any other, with its undo copy and the results stale.
void Form1::flyttamarkor(double Y) {
    const int r = dragrad;
    dragrad = -1;
    const double offset = plastl(r, 0) + (Y - dragy);
    if (offset < -100 && plastl(r, 1) != 0) {
        markorlast(r, offset);
        return;
    }
    plastl(r, 0) = offset;
    ritaomSkarm();
}

// The screen drawn anew (with the markers, with a free text just placed):
// the result screen while its results stand, else the input picture. Stale
// results are never shown again as if they were the model's.
void Form1::ritaomSkarm() {
    if (resfinns != 0 && resgiltig != 0)
        zoombak_Click();
    else
        ritindata(0, 0);
}

void Form1::markorlast(int r, double offset) {
    Redigering e;
    redigera(e, [&] {
        plastl(r, 0) = offset;
        plastl(r, 1) = 0;
        return true;
    });
}
