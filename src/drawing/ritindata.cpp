// The input picture: the whole current input drawn on the window after every
// change. Each item is one step: an item that cannot be drawn (a beam of no
// length, a zero scale, an index past a table) is left out and the rest of
// the picture is still drawn.
#include <algorithm>

#include "drawing/penna.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// The window's drawing frame: user scale, left end of the beam, beam line.
constexpr double kVanster = 24;
constexpr double kBalkY = 143;

}  // namespace

double Form1::xfonster(double s) const { return kVanster + ritkant2 * Div(s - vkonsl, slutx - vkonsl); }

double Form1::xpunkt(double k) const { return kVanster + ritkant2 * Div(k - forstapkt, sistapkt - forstapkt); }

void Form1::ritindata(double, double) {
    Canvas& c = dev(1);
    lamnaprompt();
    ritram();
    ritdatatext(c);
    ritdetaljer(c);
    textslutx = c.currentX;
    c.fontBold = false;
    c.drawWidth = 2;
    ritbalklinje(c, false);
    ritnormalkraft(c, false);
    ritstoden(c, false);

    ritpunktlaster(c, false);
    ritmoduler(c, false);
    ritpunktmoment(c, false);
    ritleder(c, false);
    ritfritexter(c);
    ritspannvidder(0);
    ritspanndetaljer(c);
    ritlinmax(c);
}

// The frame of the picture: scale, caption, the ends of the beam, the
// drawing band, and the side view or the line-load plot under everything.
void Form1::ritram() {
    Canvas& c = dev(1);
    c.scale(0, 30, 640, 510);
    setCaption(txtprojekt + visatnamn);
    if (pkmod != 0) c.autoRedraw = true;
    c.cls();
    c.foreColor = paletteColor(0);
    c.drawWidth = 1;

    // The ends of the beam, placed before anything is measured from them.
    if (hkonsl == 0) {
        slutx = totlangd;
        stodx(-1) = 0;
    } else {
        slutx = hkonsl;
        stodx(-1) = vkonsl;
    }
    stodx(0) = 0;
    stodx(antfack) = totlangd;
    step([&] { stodx(antfack + 1) = totlangd; });
    textbotten = 0;

    step([&] { forstapkt = Div(vkonsl, steg); });
    step([&] { sistapkt = CInt(Div(slutx, steg)); });
    double m = 0;
    step([&] { m = viktpkt(antdel / 2.0); });
    varhojd = 0;
    if (nkaktiv != 0) {
        ritkant = 600;
        ritkant2 = 576;
        varhojd = -1;
    } else {
        ritkant = 624;
        ritkant2 = 600;
    }

    // A side view when the section varies along the beam or needs one.
    // Only the points of the beam: a damaged tip must not make this endless.
    for (double k = std::max(forstapkt + 1, 0.0); k <= std::min<double>(sistapkt - 1, antdel); ++k) {
        step([&] {
            if (viktpkt(k) != m || spannval != 0 || utanliv != 0) varhojd = -1;
        });
    }
    for (int i = 0; i <= antfack; ++i)
        if (plattfack(i) != 0) varhojd = -1;
    if (platflagga != 0 || btgsnitt != 0 || btgalt != 0) varhojd = -1;

    const bool sidovy = varhojd != 0 && (stalsegm != 0 || btgmaterial != 0 || travald != 0);
    profilflagga = sidovy ? -1 : 0;
    if (sidovy) {
        double fonster = 0;
        ritprofil(fonster);
        const bool oklutar = travald != 0 && Combo29.text() == medd(187);
        for (int i = 0; i <= antfack; ++i) {
            step([&] {
                if (oklutar) {
                    stodlyft(i) = 0;
                    return;
                }
                const double p = Div(stodx(i), steg);
                double t = 0;
                if (stodx(i) == vkonsl) t = rithojd(CInt(p) + 1);
                else if (stodx(i) == slutx) t = rithojd(CInt(p) - 1);
                else t = std::max(rithojd(CInt(p) - 1), rithojd(CInt(p) + 1));
                stodlyft(i) = Div(t, hskala) - 20;
            });
        }
        ylyft = -20;
    } else {
        // Without a side view there is no height scale either: the scale of
        // a side view drawn before (another section, a command undone) would
        // place the normal-force arrows, and give the run a column's added
        // eccentricity, that a fresh window does not.
        for (int i = 0; i <= antfack; ++i) stodlyft(i) = 0;
        ylyft = 0;
        hskala = 0;
    }

    // Without the line-load plot there is no largest load to label.
    if (pkmod != 0 ? ritflagga == 0 : rittr.checked()) ritlinjelast();
    else linmax = 0;
}

// The beam line and the walls of fixed ends: on the window thick single
// lines, on paper thin double ones.
void Form1::ritbalklinje(Canvas& c, bool papper) {
    auto vagg = [&](double x, double dx) {
        if (!papper) {
            c.line(x, kBalkY - 4.5 + ylyft, x, kBalkY + 4.5);
            return;
        }
        c.line(x, 138 + ylyft, x, 148);
        c.line(x + dx, 138 + ylyft, x + dx, 148);
    };
    if (vinsp == 1 && vkonsl == 0) vagg(kVanster, -0.6);
    if (hinsp == 1 && hkonsl == 0) vagg(ritkant, 0.6);
    if (papper) return;
    if (varhojd == 0 || (stalsegm == 0 && btgmaterial == 0 && travald == 0))
        c.line(kVanster, kBalkY, ritkant, kBalkY);
    c.drawWidth = 1;
}

// The supports of the range, each with its number; the free ends of
// cantilevers get none.
void Form1::ritstoden(Canvas& c, bool papper) {
    int fjadrande = 0;
    const int forst = vkonsl != 0 ? 1 : 0;
    const int sista = hkonsl != 0 ? antfack - 1 : antfack;
    for (int i = forst; i <= sista; ++i) step([&] { ritstod(c, i, fjadrande, papper); });
}

// The normal force at the right end: an arrow into the beam end, or out of it
// for a tension force, with its value over it. The window decides by the force
// it shows, so that a beam looks the same before its first run and after
// one (the largest force a run met stays until the next run); on paper a
// force within 1.16 times the column's self weight draws no arrow, and the
// arrow stands at 133 less the eccentricity.
void Form1::ritnormalkraft(Canvas& c, bool papper) {
    if (nkaktiv == 0) return;
    if (antfack == 1) ritvarde2 = static_cast<float>(ritvarde);
    step([&] {
        const float grans = static_cast<float>(15 * hskala);
        ritvarde2 = ritvarde2 > 0 ? std::min(ritvarde2, grans) : std::max(ritvarde2, -grans);
    });
    step([&] {
        const double n1 = visadeLaster().normkr1;
        const double lyft = Div(ritvarde2, hskala);
        const double y = 133 - lyft - (papper ? 0 : stodlyft(1) / 2);
        if (n1 > (papper ? nkskala1 : 0)) {
            c.line(601, y, 620, y);
            c.line(601, y, 606, y - 5);
            c.line(601, y, 606, y + 5);
            c.currentY = papper ? y - 16 : y - 30 - lyft;
            c.currentX = 604;
            c.fontBold = true;
            if (pkmod == 0) c.print(PrintStr(n1));
        } else if (n1 < 0) {
            c.line(601, y, 620, y);
            c.line(620, y, 615, y - 5);
            c.line(620, y, 615, y + 5);
            c.currentY = y - 16;
            c.currentX = 604;
            c.fontBold = true;
            if (pkmod == 0) c.print(PrintStr(-n1));
        }
    });
}
