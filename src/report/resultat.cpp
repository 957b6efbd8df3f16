// The result part of page 1: the value rows and the diagrams of a single
// case, of an influence line or of the load-combination envelopes, in the
// frame the result screen last computed, with their scales; on the
// load-combination path the grid rows are recounted and labelled for the
// load tables. Each drawing step that fails is left out and the page goes on.
#include <cmath>
#include <functional>

#include "shell/form1.h"

using namespace rt;

namespace {

// The band of the value scales.
constexpr double kBandTopp = 38, kBandBotten = 500;

// A value scale or grid whose range is not a positive finite number has no
// step and gets no ticks.
bool giltigt(double v) { return std::isfinite(v) && v > 0; }

// Why a limit-load run found no section forces to give.
std::string orsaktext(const Form1& f) {
    const bool eng = f.engvar != 0;
    if (f.gransorsakmax == Gransorsak::Tvarsnittsklass) {
        const std::string k = std::to_string(f.gransklassmax);
        return eng ? " Plastic analysis: a section of cross-section class " + k +
                         " cannot form a plastic hinge, so the limit load is the load at which the section "
                         "reaches"
                         " Mrd. The load is larger, so no section forces are given."
                   : " Gränslastteori: ett tvärsnitt i tvärsnittsklass " + k +
                         " kan inte bilda flytled, så gränslasten är den last där snittet når Mrd. Lasten är"
                         " större, så inga snittkrafter redovisas.";
    }
    if (f.gransorsakmax == Gransorsak::Tvarkraft)
        return eng ? " Plastic analysis: the shear, alone or with the moment, is larger than the resistance, "
                     "so no"
                     " section forces are given."
                   : " Gränslastteori: tvärkraften, ensam eller med momentet, är större än bärförmågan, så "
                     "inga"
                     " snittkrafter redovisas.";
    return eng ? " Plastic analysis: the load is larger than the limit load and the beam becomes a "
                 "mechanism, so no"
                 " section forces are given."
               : " Gränslastteori: lasten är större än gränslasten och balken blir en mekanism, så inga"
                 " snittkrafter redovisas.";
}

// After a limit-load search that found the load beyond the limit load (a
// utilisation of 1 or more in any case of the run, as on the screen) the
// moment line is that of a collapse: its values are no results to print. In
// place of the value rows a line says why. True when it did.
bool granskollaps(Form1& f, Canvas& c) {
    if (f.gransutnmax < 1) return false;
    f.gransorsakrad(c, 190);
    return true;
}

void balkstreck(Form1& f, Canvas& c, double ytopp, double marginal, bool stodheldraget) {
    const double xstep = f.steg125(640 * (f.slutx - f.vkonsl) / 620);
    if (xstep == 0) return;
    const double xa = f.steg * (f.forstapkt - 24 * (f.sistapkt - f.forstapkt) / f.ritkant2);
    const double xe = f.steg * (f.forstapkt + 616 * (f.sistapkt - f.forstapkt) / f.ritkant2);
    for (int i = -f.vkons; i <= f.antfack - 1 + f.hkons; ++i) {
        step([&] {
            if (f.stodx(i + 1) < xa || f.stodx(i) > xe) return;
            if (stodheldraget) c.drawStyle = 0;
            c.line(f.diagx(f.stodx(i) / f.steg), ytopp, f.diagx(f.stodx(i) / f.steg), kBandBotten);
            double a = f.stodx(i), e = f.stodx(i + 1);
            if (f.stodx(i) < xa) {
                a = xa + xstep;
                e = std::min(xe, f.stodx(i + 1));
            }
            const double n = Int((a - f.stodx(i)) / xstep) + 1;
            if (stodheldraget) c.drawStyle = 2;
            for (int k = 0; f.stodx(i) + (n + k) * xstep <= e - marginal * xstep; ++k) {
                const double x = f.diagx((f.stodx(i) + (n + k) * xstep) / f.steg);
                c.line(x, ytopp, x, kBandBotten);
            }
        });
    }
}

// A print moves the window's next value-query line to the start of a line
// at the input picture's working y.
void fragelageskrivare(Form1& f) {
    f.datay = f.yrit;
    f.datax = 0;
}

void nedbbokstav(Form1& f, Canvas& c) {
    c.currentX = 10;
    c.currentY = f.ritkant2;
    c.print("y");
}

// The foot lines at the supports under the deflection diagram, and its "y".
void nedbstod(Form1& f, Canvas& c) {
    for (int i = -f.vkons; i <= f.antfack + f.hkons; ++i)
        step([&] { c.line(f.diagx(f.stodx(i) / f.steg), 620, f.diagx(f.stodx(i) / f.steg), 520); });
}

// The edge stress per point of the beam, -1000 M / W, where the section
// gives a moment line to divide by.
double sigmapkt(const Form1& f, int i) { return -f.bojspanning(f.moment(i), i); }

void vardeskala(Form1& f, double s, double b, const std::function<void(double t, double y)>& tick) {
    const double d = f.steg125((kBandBotten - kBandTopp) * s);
    if (d == 0 || !std::isfinite(b)) return;
    const double tbot = (kBandBotten - b) * s, ttop = (kBandTopp - b) * s;
    const double t0 = (Int(tbot / d) - 1) * d;
    const double tend = t0 - (t0 - ttop) * 0.6;
    if (!std::isfinite(t0) || !std::isfinite(tend)) return;
    for (int n = 0; t0 - n * d >= tend; ++n) {
        const double t = t0 - n * d;
        step([&] { tick(t, t / s + b); });
    }
}

void spanningsram(const Form1& f, double& skala, double& noll) {
    double minst = 0;
    for (int i = CInt(f.forstapkt); i <= f.sistapkt; ++i) minst = std::min(minst, sigmapkt(f, i));
    skala = -minst / f.diaghojd;
    if (skala == 0 || !std::isfinite(skala)) skala = 1;
    noll = 489 - f.diaghojd - minst / skala;
}

// The stresses at half scale and a zero line of short strokes.
void spanningsdiagram(Form1& f, Canvas& c) {
    double skala = 1, noll = 489;
    spanningsram(f, skala, noll);
    const int d = std::max(1, CInt(f.ritsteg));
    for (int i = CInt(f.forstapkt); i + d <= f.sistapkt; i += d)
        c.line(f.diagx(i), sigmapkt(f, i) / (2 * skala) + noll, f.diagx(i + d),
               sigmapkt(f, i + d) / (2 * skala) + noll);
    for (double xx = 24; xx <= f.ritkant; xx += 4) c.line(xx, noll, xx + 1, noll);
}

}  // namespace

double Form1::steg125(double v) {
    if (!giltigt(v)) return 0;
    const double k = Int(std::log10(v));
    const double m = v / std::pow(10.0, k);
    const double f = m >= 5 ? 0.5 : (m >= 2 ? 0.2 : 0.1);
    return f * std::pow(10.0, k);
}

Form1::Aterhopp Form1::resultatdel() {
    Canvas& c = dev(0);
    c.fontSize = skrivstorlek;
    const double h = diaghojd;
    if (utanpunkt == 0)
        for (int i = 1; i <= antfack - 1; ++i)
            step([&] { c.line(diagx(stodx(i) / steg), 500 - h, diagx(stodx(i) / steg), 450); });
    if (vkonsl == 0) c.line(24, 500 - h, 24, 450);
    if (hkonsl == 0) c.line(ritkant, 500 - h, ritkant, 450);
    if (akande == 0 && pkmod == 0) {
        if (inflmod == -1) {
            step([&] { influensdel(c); });
            return Aterhopp::EnkeltFall;
        }
        return enkeltfall(c);
    }
    step([&] { kombinationsdel(c); });
    return Aterhopp::Lastkombination;
}

// The deflection frame of the report: ymin at y 530 and ymax 200 / 2.4 units
// lower; a deflection range of 0 puts the line on its axis at 530.
void Form1::nedbram(double ymax, double ymin, double& k, double& y0) const {
    k = (ymax - ymin) * 2.4 / 200;
    if (k == 0 || !std::isfinite(k)) k = 1;
    y0 = -ymin / k + 730 - 200;
}

void Form1::gransorsakrad(Canvas& c, double y) {
    c.currentX = 0;
    c.currentY = y;
    step([&] { lopande(c, orsaktext(*this)); });
    c.endLine();
}

std::string Form1::gransorsaktext() const { return orsaktext(*this); }

Form1::Aterhopp Form1::enkeltfall(Canvas& c) {
    const int forst = CInt(forstapkt);
    if (!granskollaps(*this, c) && egensvang == 0) step([&] { resrad2(0); });
    c.currentX = 0;
    c.currentY = (nlasttext + 1) * 12;
    diaghojd = 200;
    if (utanpunkt != 0) return Aterhopp::UtanDiagram;
    if (!euler.checked()) {
        step([&] {
            c.line(ritkant, momnoll, 24, momnoll);
            for (int i = forst; i <= sistapkt; ++i) c.lineTo(diagx(i), moment(i) / momskala + momnoll);
        });
        if (momlas != 0)
            step([&] {
                for (int i = forst; i < sistapkt - ritsteg && i < antdel && i >= 0; i += 4)
                    c.line(diagx(i), momref(i) / momskala + momnoll, diagx(i + 2), momref(i + 2) / momskala + momnoll,
                           paletteColor(2));
            });
    }
    c.drawStyle = 0;
    c.line(ritkant, 143, 24, 143);
    if (btgmaterial == 0 && momentfinns != 0) {
        step([&] {
            double k = 1, y0 = 530;
            nedbram(fallmax, fallmin, k, y0);
            c.line(ritkant, y0, 24, y0);
            for (int i = forst; i <= sistapkt; i += 2) c.lineTo(diagx(i), nedb(i) / k + y0);
        });
        nedbstod(*this, c);
        nedbbokstav(*this, c);
    }
    if (sigmaval != 0 && (travald != 0 || stalsegm != 0)) step([&] { spanningsdiagram(*this, c); });
    if (plottvar == 1) {
        step([&] {
            c.line(ritkant, diagmax, 24, diagmax);
            for (int i = forst; i <= sistapkt; i += std::max(1, CInt(ritsteg)))
                c.lineTo(diagx(i, 0.5), tvarkr(i) / tvarskala + diagmax);
        });
    }
    step([&] { skrivskala(); });
    return Aterhopp::EnkeltFall;
}

// The influence line with its dotted value grid, labelled on every second
// line that fits, and the dotted verticals at supports and ticks.
void Form1::influensdel(Canvas& c) {
    fragelageskrivare(*this);
    const int d = std::max(1, CInt(ritsteg));
    step([&] {
        const int forst = CInt(forstapkt);
        c.currentX = diagx(forst);
        c.currentY = nedb(forst) / nedbskala + tradiag;
        for (int i = forst; i <= sistapkt; i += d) c.lineTo(diagx(i), nedb(i) / nedbskala + tradiag);
    });
    diaghojd = 200;
    forstapkt = vkonsl / steg;
    c.drawStyle = 2;
    yrit = kBandTopp;
    bool flagga = false;
    vardeskala(*this, nedbskala, tradiag, [&](double t, double y) {
        c.line(0, y, 640, y);
        if (!flagga) {
            flagga = true;
            return;
        }
        const double hojd = c.textHeight(Str(t));
        if (!(y - hojd > kBandTopp && y - hojd < kBandBotten)) return;
        flagga = false;
        std::string v = Str(t);
        tekfmt(v);
        if (std::abs(Val(v)) < 1e-14) v = "0";
        c.currentX = 0.05 * hojd;
        c.print(v);
    });
    balkstreck(*this, c, 200, 1, false);
    c.line(ritkant, tradiag, 24, tradiag);
    step([&] { skrivskala(); });
}

// The envelopes: value rows, moment envelopes, the service and long-term
// moment lines, the shear envelopes, the scales and the deflection
// envelopes stepped past the cracked points.
void Form1::kombinationsdel(Canvas& c) {
    const int forst = CInt(forstapkt);
    radutskrift = -1;
    step([&] { resrad(0); });
    diaghojd = 200;
    radutskrift = 0;
    c.line(ritkant, momnoll, 24, momnoll);
    step([&] {
        for (int i = forst; i <= sistapkt - 1; ++i)
            c.line(diagx(i), mmin(i) / momskala + momnoll, diagx(i + 1), mmin(i + 1) / momskala + momnoll);
    });
    step([&] {
        for (int i = sistapkt; i >= forst + 1; --i)
            c.line(diagx(i), mmax(i) / momskala + momnoll, diagx(i - 1), mmax(i - 1) / momskala + momnoll);
    });
    c.line(24, momnoll, ritkant, momnoll);
    const int d = std::max(1, CInt(ritsteg));
    if (plmbruk.checked())
        step([&] {
            c.currentX = 24;
            c.currentY = mbruk(forst) / momskala + momnoll;
            for (int i = forst; i <= sistapkt; i += d) c.lineTo(diagx(i), mbruk(i) / momskala + momnoll);
        });
    if (plmlång.checked())
        step([&] {
            c.currentX = diagx(sistapkt);
            c.currentY = mlang(sistapkt) / momskala + momnoll;
            for (int i = sistapkt; i >= forst; i -= d) c.lineTo(diagx(i), mlang(i) / momskala + momnoll);
        });
    if (plottvar == 1) {
        c.line(ritkant, diagmax, 24, diagmax);
        for (const Punktrad* v : {&vmin, &vmax})
            step([&] {
                c.currentY = (*v)(forst) / tvarskala + diagmax;
                c.currentX = 24;
                for (int i = forst; i <= sistapkt; i += d) c.lineTo(diagx(i, 0.5), (*v)(i) / tvarskala + diagmax);
            });
    }
    step([&] { skrivskala(); });
    if (momentfinns != 0) c.line(24, momnoll, ritkant, momnoll);
    ritsteg = 1;
    c.drawStyle = 0;
    if (momentfinns == 0) return;
    double k = 1, y0 = 530;
    nedbram(tradefl0, tradefl1, k, y0);
    c.line(24, 300, 24, 450);
    step([&] {
        for (int i = forst; i < sistapkt - ritsteg && i < antdel && i >= 0; i += CInt(ritsteg - sprickpkt(i))) {
            c.line(diagx(i), nedbmax(i) / k + y0, diagx(i + 1), nedbmax(i + 1) / k + y0);
            if (akande != 0) c.line(diagx(i), nedbmin(i) / k + y0, diagx(i + 1), nedbmin(i + 1) / k + y0);
        }
    });
    step([&] {
        for (int i = forst; i <= sistapkt - 1; ++i)
            c.line(diagx(i), nedbmin(i) / k + y0, diagx(i + 1), nedbmin(i + 1) / k + y0);
    });
    c.line(ritkant, y0, 24, y0);
    nedbstod(*this, c);
    c.line(24, 620, 20, 616);
    c.line(24, 620, 28, 616);
    nedbbokstav(*this, c);
}

// The scales of the result diagrams: the moment scale at the left with "M",
// the ticks along the beam, and the shear or stress scale at the right.
void Form1::skrivskala() {
    fragelageskrivare(*this);
    Canvas& c = dev(0);
    c.foreColor = 0;
    const bool korta = plottvar == 1 || (sigmaval == -1 && (stalsegm != 0 || traflagga()));
    const double xl = korta ? 20 : 24, xr = korta ? 28 : ritkant;
    c.drawStyle = korta ? 0 : 2;
    ritsteg = std::max(CInt(antdel / 600.0), 1);
    diaghojd = 200;
    forstapkt = vkonsl / steg;
    yrit = kBandTopp;
    auto tal = [&](double t) { c.print(std::abs(t) > 1e-8 ? PrintStr(t) : "0"); };
    vardeskala(*this, momskala, momnoll, [&](double t, double y) {
        if (y <= 290) return;
        c.line(xl, y, xr, y);
        c.currentX = 0.05 * c.textHeight(Str(t));
        tal(t);
    });
    step([&] { c.line(xl, momnoll, xr, momnoll); });
    balkstreck(*this, c, 290, 0.1, true);
    c.currentX = 7;
    c.currentY = 488;
    c.print("M");
    step([&] { c.line(ritkant, momnoll, 24, momnoll); });

    const bool sigma = sigmaval != 0 && stalsegm != 0;
    if (!(plottvar == 1 || sigma)) return;
    double s = tvarskala, b = diagmax;
    if (sigma) {
        double noll = 489;
        spanningsram(*this, s, noll);
        b = 489;
    }
    c.drawStyle = 0;
    // The numbers and the letter of the right scale stand right of its
    // ticks and of the diagrams' right edge, clear of their lines.
    constexpr double hoger = 631;
    vardeskala(*this, s, b, [&](double t, double y) {
        if (y <= 290) return;
        c.line(620, y, 628, y);
        c.currentX = hoger;
        if (std::abs(t) <= 1e-8) c.print("0");
        else if (sigmaval == 0) c.print(PrintStr(t));
        else if (t < 0) c.print(PrintStr(std::abs(2 * t)));
    });
    c.currentX = hoger;
    if (sigma) {
        c.currentY = 278;
        c.fontName = grekfont;
        if (c.fontInUse() == grekfont) c.print("s", false);
        else c.print("sig.");
        c.fontName = "Arial";
    } else {
        c.currentY = 488;
        c.print("V");
    }
}
