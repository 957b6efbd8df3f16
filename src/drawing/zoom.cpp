// The zoomed view of the result screen: the window's scale becomes the zoom
// window and only the diagram chosen under "&Hjälplinjer" is drawn again,
// with dotted help lines at round values and at round distances from each
// support, their values written along the left and the bottom edge.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr int svart = 0;
// Line styles of the window.
constexpr int heldragen = 0, streckad = 1, prickad = 2;

}  // namespace

// A round step for a range: 1, 2 or 5 times a power of ten, about a tenth
// of the range. 0 for a range that has none.
double Form1::tickSteg(double r) {
    if (!(r > 0) || !std::isfinite(r)) return 0;
    const double k = Int(std::log10(r));
    const double m = r * std::pow(10.0, -k);
    return std::pow(10.0, k) * (m >= 5 ? 0.5 : m >= 2 ? 0.2 : 0.1);
}

// Window x of calculation point k, and the point of window x.
double Form1::zoompx(double k) const { return 24 + ritkant2 * (k - forstapkt) / (sistapkt - forstapkt); }
double Form1::zoompk(double x) const { return forstapkt + (x - 24) * (sistapkt - forstapkt) / ritkant2; }

void Form1::zoomritning() {
    Canvas& w = dev(1);
    w.scale(zoomx1, zoomy1, zoomx2, zoomy2);
    w.autoRedraw = true;
    w.cls();
    w.autoRedraw = false;
    // A value read-out shown before is gone with the picture.
    markorvarde = 0;
    w.fontBold = true;
    double xsteg = 0;
    step([&] { xsteg = tickSteg((zoomx2 - zoomx1) * (slutx - vkonsl) / 620); });
    // A query in the zoomed view prints at its top-left corner and keeps
    // the view.
    datax = static_cast<float>(zoomx1);
    datay = zoomy1;
    datklick = -1;
    zoomlage = -1;
    if (inflmod != 0) visadiagram = "ned";
    diaghojd = 200;
    w.drawStyle = prickad;
    bool etikett = false;
    hjalplinjerVarden(etikett);
    hjalplinjerAvstand(etikett, xsteg);
    w.drawStyle = heldragen;
    zoomkurvor();
    w.fontBold = false;
}

// The scale, the zero line and the colour of the diagram shown.
void Form1::zoomdiagram(double& s, double& z, int& farg) const {
    if (visadiagram == "ned") {
        s = nedbskala;
        z = tradiag;
        farg = paletteColor(4);
    } else if (visadiagram == "tvä") {
        s = tvarskala;
        z = diagmax;
        farg = paletteColor(2);
    } else {
        s = momskala;
        z = momnoll;
        farg = paletteColor(svart);
    }
}

// Horizontal lines at round values of the diagram; every second one gets
// its value at the left edge, twice.
void Form1::hjalplinjerVarden(bool& etikett) {
    Canvas& w = dev(1);
    double s = 0, z = 0;
    int farg = 0;
    zoomdiagram(s, z, farg);
    const double ysteg = tickSteg((zoomy2 - zoomy1) * s);
    if (!(s > 0) || ysteg == 0) return;
    // Larger values lie lower: from below the bottom edge up to the top edge.
    const double vbotten = (zoomy2 - z) * s, vtopp = (zoomy1 - z) * s;
    const double h = w.textHeight("X");
    for (double v = (Int(vbotten / ysteg) - 1) * ysteg; v >= vtopp; v -= ysteg) {
        const double y = v / s + z;
        w.line(zoomx1, y, zoomx2, y, farg);
        std::string t = Str(visadiagram == "ned" && inflmod == 0 ? v * 1000 : v);
        tekfmt(t);
        if (std::abs(Val(t)) < 1e-14) t = "0";
        w.currentX = zoomx1 + 0.05 * h;
        texty = y - h;
        if (!etikett) {
            etikett = true;
            continue;
        }
        if (!(zoomy1 < texty && texty < zoomy2)) continue;
        w.currentY = texty;
        w.print(t);
        if (inflmod == 0) {
            w.currentX = zoomx1;
            w.print(t);
        }
        etikett = false;
    }
}

// Vertical lines at round distances from the support on the left of each
// span in the window; every second one gets its distance at the bottom.
void Form1::hjalplinjerAvstand(bool& etikett, double xsteg) {
    Canvas& w = dev(1);
    if (xsteg == 0 || sistapkt == forstapkt) return;
    const double xv = zoompk(zoomx1) * steg, xh = zoompk(zoomx2) * steg;
    const double h = w.textHeight("X");
    for (int i = -vkons; i <= antfack - 1 + hkons; ++i) {
        if (xv > stodx(i + 1) || xh < stodx(i)) continue;
        w.line(zoompx(stodx(i) / steg), zoomy1, zoompx(stodx(i) / steg), zoomy2, w.foreColor);
        double n = 1, spannslut = stodx(i + 1);
        if (xv > stodx(i)) {
            n = Int((xv + xsteg - stodx(i)) / xsteg) + 1;
            spannslut = std::min(xh, stodx(i + 1));
        }
        for (double t = stodx(i) + n * xsteg; t <= spannslut - xsteg; t += xsteg) {
            w.drawStyle = prickad;
            w.line(zoompx(t / steg), zoomy1, zoompx(t / steg), zoomy2, w.foreColor);
            w.drawStyle = heldragen;
            if (!etikett) {
                etikett = true;
                continue;
            }
            textx = zoompx(t / steg);
            const double d = t > stodx(1) ? t - stodx(i) : t - stodx(i) - vkonsl;
            if (zoomx1 < textx && textx < zoomx2) {
                w.currentY = zoomy2 - 1.3 * h;
                w.currentX = textx;
                w.print(Str(Round(d * 1000) / 1000), false);
            }
            etikett = false;
        }
    }
}

// The curve of the diagram shown: of one case over the window, or the
// envelopes over the whole beam.
void Form1::zoomkurvor() {
    Canvas& w = dev(1);
    if (sistapkt == forstapkt) return;
    double s = 0, z = 0;
    int farg = 0;
    zoomdiagram(s, z, farg);
    if (!(s > 0)) return;
    const int forst = CInt(forstapkt);
    auto drag = [&](const Punktrad& v, int fran, int till, int steg1, bool sprick) {
        for (int k = fran; steg1 > 0 ? k <= till : k >= till; k += steg1)
            step([&] { w.lineTo(zoompx(k), v(k) / s + z, sprick ? paletteColor(4 + CInt(sprickpkt(k))) : farg); });
    };
    if (pkmod == 0 && akande == 0) {
        double kf = zoompk(zoomx1) - 2;
        if (kf < vkonsl / steg) kf = Int(vkonsl / steg);
        if (CInt(kf) % 2 != 0) kf += 1;
        const int fran = CInt(kf), till = CInt(zoompk(zoomx2) + 2);
        w.line(ritkant, z, 24, z, visadiagram == "mom" ? w.foreColor : farg);
        if (inflmod != 0) {
            inflhjalplinjer();
            return;
        }
        if (visadiagram == "mom") {
            const double xv = zoompk(zoomx1) * steg, xh = zoompk(zoomx2) * steg;
            int fspann = 0, sspann = antfack;
            for (int j = antfack; j >= 1; --j) {
                if (stodx(j) > xv) fspann = j - 1;
                if (stodx(j) > xh) sspann = j;
            }
            for (int i = std::max(fspann, 1); i <= sspann; ++i)
                drag(moment, CInt(Int(stodx(i - 1) / steg) + 1), CInt(Int(stodx(i) / steg)), 1, false);
            return;
        }
        const Punktrad& v = visadiagram == "ned" ? nedb : tvarkr;
        step([&] {
            w.currentX = zoompx(fran);
            w.currentY = v(fran) / s + z;
        });
        drag(v, fran, till, 1, visadiagram == "ned");
        return;
    }
    w.line(ritkant, z, 24, z, visadiagram == "mom" ? 15 : farg);
    if (visadiagram == "mom") {
        ritsteg = CInt(antdel / 600.0);
        drag(mmin, forst, sistapkt, 1, false);
        drag(mmax, sistapkt, forst, -1, false);
        // The service moment line, and the long-term moment line of a
        // concrete beam, each from its own first point as on the result
        // screen ("Plotta Mlång" shows the utilisation of other materials).
        auto linje = [&](const Punktrad& v, int linjefarg) {
            farg = linjefarg;
            w.currentX = zoompx(forst);
            w.currentY = v(forst) / s + z;
            drag(v, forst + 1, sistapkt, 1, false);
        };
        if (plmbruk.checked()) linje(mbruk, paletteColor(1));
        if (plmlång.checked() && btgval != 0) linje(mlang, paletteColor(12));
    } else {
        const bool ned = visadiagram == "ned";
        if (ned) ritsteg = CInt(antdel / ritkant2);
        const Punktrad& upp = ned ? nedbmax : vmax;
        const Punktrad& lag = ned ? nedbmin : vmin;
        w.currentY = (ned ? upp : lag)(forst) / s + z;
        drag(ned ? upp : lag, forst, sistapkt, 1, ned);
        w.currentY = (ned ? lag : upp)(forst) / s + z;
        drag(ned ? lag : upp, forst, sistapkt, 1, ned);
        if (ned)
            for (int i = 1; i <= antfack - 1; ++i)
                w.line(zoompx(stodx(i) / steg), 285, zoompx(stodx(i) / steg), 450, w.foreColor);
    }
    if (vkonsl == 0) w.line(24, 285, 24, 450, w.foreColor);
    if (hkonsl == 0) w.line(ritkant, 285, ritkant, 450, w.foreColor);
}

// The influence line in the zoomed view: dashed lines at round ordinates,
// each with its value, and the whole line.
void Form1::inflhjalplinjer() {
    Canvas& w = dev(1);
    const double ysteg = tickSteg((zoomy2 - zoomy1) * nedbskala);
    const double h = w.textHeight("X");
    w.drawStyle = streckad;
    if (ysteg > 0)
        for (double v = 0; v <= (zoomy2 - tradiag) * nedbskala; v += ysteg) {
            const double y = v / nedbskala + tradiag;
            w.line(zoomx1, y, zoomx2, y, w.foreColor);
            w.currentX = zoomx1 + 0.05 * h;
            texty = y - h;
            if (!(zoomy1 < texty && texty < zoomy2)) continue;
            w.currentY = texty;
            w.print(Str(v));
        }
    w.drawStyle = heldragen;
    w.line(ritkant, tradiag, 24, tradiag, paletteColor(4));
    ritsteg = CInt(antdel / 600.0);
    for (int k = CInt(forstapkt); k <= sistapkt; ++k)
        step([&] { w.lineTo(zoompx(k), nedb(k) / nedbskala + tradiag, paletteColor(4)); });
}

void Form1::linjemom_Click() { hjalplinjeval("mom", linjemom); }
void Form1::linjenedb_Click() { hjalplinjeval("ned", linjenedb); }
void Form1::linjetvär_Click() { hjalplinjeval("tvä", linjetvär); }

void Form1::hjalplinjeval(const char* diagram, ui::MenuItem& item) {
    visadiagram = diagram;
    for (ui::MenuItem* m : {&linjemom, &linjenedb, &linjetvär}) m->setChecked(m == &item);
}
