// The value rows of the envelopes: support moments, the moments of the
// rotational restraints, span moments, the service moments of prestressed
// slab elements, the largest and smallest reactions, the service reactions
// or the shears at the support edges, and the governing span deflections
// with their L/ratio and under the permanent load alone.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

double flipSmallEntry(double x) { return std::abs(x) < 1 ? -x : x; }

// The support moments: the label only when some moment is not zero. A
// clamped right end shows the moment of its restraint.
void stodmomentRad(Form1& f, Canvas& d, int device) {
    const int n = f.antfack;
    for (int i = 0; i <= n; ++i) f.radtal(i) = flipSmallEntry(f.msmin(i));
    step([&] {
        if (f.vkons != 0 && f.stodpost(3, 1) == 0) f.radtal(1) = 0;
    });
    step([&] {
        if (f.hkons != 0 && f.stodpost(3, n - 1) == 0) f.radtal(n - 1) = 0;
    });
    bool varde = false;
    for (int i = 0; i <= n; ++i) {
        f.radtal(i) = -f.radtal(i);
        if (std::abs(f.radtal(i)) > 1e-5) varde = true;
    }
    if (f.nedbrad != 0 && f.inspmax(n) != 0) f.radtal(n) = f.inspmax(n);
    if (varde) f.radetikett(d, "M", "s");
    f.skrivrad(0, device);
    d.endLine();
}

// The moments of the rotational restraints of largest magnitude over the
// cases, each shown with its own sign at every size.
void inspanningRad(Form1& f, Canvas& d, int device) {
    f.stodx(0) = 0;
    f.stodx(f.antfack) = f.totlangd;
    for (int i = 0; i <= f.antfack; ++i) f.radtal(i) = flipSmallEntry(-f.inspmax(i));
    f.radetikett(d, "insp");
    f.skrivrad(0, device);
    d.endLine();
}

void faltmomentRad(Form1& f, Canvas& d, int device) {
    f.radetikett(d, "M", "f");
    for (int i = 1; i <= f.antfack; ++i) {
        f.radtal(i) = -f.mfaltmax(i - 1);
        if (f.radtal(i) > -1 && f.radtal(i) < 0) f.radtal(i) = -f.radtal(i);
    }
    if (f.vkonsfack != 0) f.radtal(1) = 0;
    if (f.hkonsfack != 0) f.radtal(f.antfack) = 0;
    // The travelling-load pass gives the first span its own value.
    if (f.akande != 0) f.radtal(1) = -f.mfalt1;
    f.skrivrad(1, device);
    d.endLine();
}

// The largest service moment of span s (0 when none is sagging), from the
// service moment line of the run.
double brukFaltmoment(const Form1& f, int s) {
    double m = 0;
    for (long j = CLng(f.stodx(s) / f.steg); j <= CLng(f.stodx(s + 1) / f.steg); ++j) m = std::max(m, f.mbruk(j));
    return m;
}

// The service span moments of the spans of prestressed slab elements, which
// are designed for them; a support pass of zeros places the span texts.
void brukmomentRad(Form1& f, Canvas& d, int device) {
    f.radetikett(d, "M", "bru");
    for (int i = 0; i <= f.antfack; ++i) f.radtal(i) = 0;
    f.skrivrad(0, device);
    for (int i = 1; i <= f.antfack; ++i) step([&] { f.radtal(i) = f.plattfack(i) != 0 ? -brukFaltmoment(f, i - 1) : 0; });
    f.skrivrad(1, device);
    d.endLine();
}

// A row of reactions (upward negative, shown without a sign): the largest,
// the smallest, or with the index "br" those under the service load.
void reaktionsRad(Form1& f, Canvas& d, int device, const BArray<double, 0, 62>& r, const char* index = "") {
    f.radetikett(d, "R", index);
    for (int i = 0; i <= f.antfack; ++i) f.radtal(i) = flipSmallEntry(r(i));
    if (f.vkons != 0) f.radtal(0) = 0;
    f.skrivrad(0, device);
    d.endLine();
}

// The width a shear is extended to beside support i, and whether it has one.
double tvarbredd(const Form1& f, int i) {
    double b = 0;
    if (f.stodbred1(i) != 0) b = f.stodbred1(i);
    if (f.stodbredd(i) != 0) b = f.stodbredd(i);
    if (f.akande != 0) b = f.steg;
    return b;
}
bool harTvarbredd(const Form1& f, int i) { return f.stodbredd(i) != 0 || f.stodbred1(i) != 0 || f.akande != 0; }

// The shears just right and just left of every support, extended to the
// edge of a support with a width; false when the compact layout needed a
// power of ten and the screen was drawn anew in the normal layout.
bool tvarkraftRader(Form1& f, Canvas& d, int device) {
    const int n = f.antfack;
    for (int i = 0; i <= n - 1; ++i) {
        f.radtal(i) = -std::abs(f.rbrmin(i));
        if (harTvarbredd(f, i))
            step([&] {
                const double p = (f.stodx(i) + tvarbredd(f, i)) / f.steg + 0.5;
                const long k = static_cast<long>(std::floor(p));
                const double vr = (k + 3 - p) * f.vmax(k + 1) - (k + 2 - p) * f.vmax(k + 2);
                const double vl = (k + 3 - p) * f.vmin(k + 1) - (k + 2 - p) * f.vmin(k + 2);
                f.radtal(i) = std::max(vr, vl);
            });
    }
    f.radtal(n) = 0;
    if (f.spankort11 == -1) {
        f.radskift = 4;
        f.radetikett(d, f.medd(269));
    } else {
        f.radetikett(d, f.medd(269), f.medd(271));
    }
    for (int i = 0; i <= n; ++i) f.radtal(i) = -std::abs(f.radtal(i));
    if (f.vkons != 0) f.radtal(0) = 0;
    f.skrivrad(0, device);
    // A row that needs a power of ten takes too much room beside the left
    // shears: the window is drawn again with a shear row each (the printed
    // page keeps its rows).
    if (device == 1 && f.tiopotens != 0 && f.spankort11 != 0 && f.spankort9 == 0) {
        f.spankort11 = 0;
        f.dev(1).cls();
        f.zoombak_Click();
        return false;
    }
    if (f.spankort11 == -1) {
        f.radskift = CInt(-3.5 + 1.5 * f.tiopotens);
    } else {
        d.endLine();
        f.radetikett(d, f.medd(269), f.medd(270));
    }
    // Nothing stands just left of the first support.
    f.radtal(0) = 0;
    for (int i = 1; i <= n; ++i) {
        f.radtal(i) = -std::abs(f.rbrmax(i));
        if (harTvarbredd(f, i))
            step([&] {
                const double p = (f.stodx(i) - tvarbredd(f, i)) / f.steg - 0.5;
                const long k = static_cast<long>(std::floor(p));
                const double vr = std::abs((p - k + 1) * f.vmax(k) - (p - k) * f.vmax(k - 1));
                const double vl = std::abs((p - k + 1) * f.vmin(k) - (p - k) * f.vmin(k - 1));
                f.radtal(i) = vr > vl ? vr : vl;
            });
    }
    if (f.vkons != 0) f.doljvanster = -1;
    for (int i = 0; i <= n; ++i) f.radtal(i) = -std::abs(f.radtal(i));
    f.skrivrad(0, device);
    f.doljvanster = 0;
    f.radskift = 0;
    d.endLine();
    return true;
}

// The deflection rows show their values unless the section is a column,
// the concrete design failed or a normal force acts; a concrete beam under
// a normal force shows them.
bool nedbVisas(const Form1& f) {
    return (f.btgbjalke2 == 0 && f.btgres == 0 && f.nkaktiv == 0) ||
           (f.btgval != 0 && f.nkaktiv != 0 && f.btgbjalke2 == 0);
}

// A deflection row in mm is shown with one decimal and each value's own
// sign, except above 1000, where values show as whole tens with the
// opposite sign: those are negated first.
void mmRad(Form1& f, Canvas& d, int device, const char* etikett, int mode) {
    f.endecimal = -1;
    for (int i = 1; i <= f.antfack; ++i)
        if (std::abs(f.radtal(i)) > 1000) f.radtal(i) = -f.radtal(i);
    f.radetikett(d, etikett);
    if (nedbVisas(f)) f.skrivrad(mode, device);
}

// The governing span deflections in mm with their L/ratio.
void nedbRad(Form1& f, Canvas& d, int device) {
    if (f.antstyv <= 0 || (f.btgmaterial != 0 && f.akande != 0)) return;
    f.stodx(0) = f.vkonsl;
    f.stodx(f.antfack) = f.slutx;
    for (int i = 1; i <= f.antfack; ++i) {
        const std::string suffix = f.ylsuffix(f.stodx(i) - f.stodx(i - 1), f.faltres(i - 1));
        double mm = f.faltres(i - 1) * 1000;
        step([&] { mm = mm > 100 ? CInt(mm) : CInt(mm * 10) / 10.0; });
        f.radtal(i) = mm;
        f.radtxt(i) = Str(mm) + suffix;
    }
    f.stodx(0) = 0;
    f.stodx(f.antfack) = f.totlangd;
    if (f.heltalsnedb != 0)
        for (int i = 1; i <= f.antfack; ++i)
            if (f.radtal(i) > 20) step([&] { f.radtal(i) = CInt(f.radtal(i)); });
    f.textlage = -1;
    mmRad(f, d, device, "y", 1);
    f.textlage = 0;
    d.endLine();
}

// The deflections under the permanent load alone, under the span
// deflections: whole millimetres above 300 mm, else one decimal. The run
// keeps them for the load grids only (a travelling-load run has none).
// Above 300 mm the value keeps its own sign: the row writes a value up to
// 1000 mm in the one-decimal form with the sign it has, and mmRad turns
// larger ones for their form itself, so a value negated here would show
// with the wrong sign.
void permnedbRad(Form1& f, Canvas& d, int device) {
    if (f.antstyv <= 0 || f.permval == 0 || f.lutcos != 1 || f.momentrader > 0 || f.negegen != 0 || f.pkmod == 0) return;
    for (int i = 1; i <= f.antfack; ++i) {
        const double mm = f.ymaxfalt(i - 1) * 1000;
        step([&] { f.radtal(i) = mm > 300 ? CInt(mm) : CInt(mm * 10) / 10.0; });
    }
    mmRad(f, d, device, "y-perm", 2);
    f.endecimal = 0;
    d.endLine();
}

}  // namespace

// The value rows of the envelopes, and in a check run their check file.
void Form1::resrad(int device) { raderMedCheckfil(&Form1::resradRader, device); }

bool Form1::resradRader(int device) {
    Canvas& d = dev(device);
    Canvas& w = dev(1);
    dev(0).fontSize = 8;
    momentfinns = 0;
    for (int i = CInt(forstapkt); i <= sistapkt; ++i)
        if (mmax(i) > 0 || mmin(i) < 0) {
            momentfinns = -1;
            break;
        }
    normalkraftRad(d, 113);
    endecimal = 0;
    radfont = w.fontName;
    w.currentX = 0;
    w.currentY = radStart();
    dev(0).currentX = 0;
    dev(0).currentY = 184;
    textlage = 0;

    stodmomentRad(*this, d, device);
    if (nedbrad != 0) inspanningRad(*this, d, device);
    faltmomentRad(*this, d, device);
    if (cellplast != 0) brukmomentRad(*this, d, device);
    reaktionsRad(*this, d, device, rmax);
    bool minfinns = false;
    for (int i = 0; i <= antfack; ++i)
        if (rmin(i) != 0) minfinns = true;
    if (minfinns) reaktionsRad(*this, d, device, rmin);
    // The service reactions in place of the shears, where the run kept them.
    if (rbrukval != 0 && akande == 0 && momentrader <= 0) {
        reaktionsRad(*this, d, device, minreak, "br");
    } else if (!tvarkraftRader(*this, d, device)) {
        return false;
    }
    radskift = 0;
    if (olyckslast == 0) {
        nedbRad(*this, d, device);
        permnedbRad(*this, d, device);
    }
    if (btgval != 0) {
        armeringsrader(d, device, false);
        // The accidental case ends the rows after the bars.
        if (olyckslast != 0) return false;
        sprickrad(d, device);
    } else {
        d.endLine();
    }
    bygelrad(d, device);
    textlage = 0;
    return true;
}
