// The value rows of a single load case: support moments extrapolated from
// the moment line, clamping moments, span moments, reactions, the shears
// right and left of every support, the span deflections with their L/ratio
// and the bending stresses of a steel or timber beam.
#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// How an entry is stored so that skrivrad, which shows values from 1 up with
// the opposite sign, prints what the row means.
double flipSmall(double x) { return std::abs(x) < 1 ? -x : x; }
double flipLarge(double x) { return std::abs(x) >= 1 ? -x : x; }
double magnitude(double x) { return std::abs(x) < 1 ? std::abs(x) : -std::abs(x); }

// The small-moment texts of a row: each entry in the engineering form, as
// skrivrad shows the entry as a number (from 1 up with the opposite sign),
// so that a row means the same in both forms: a reaction of 20 kN on a
// beam with no moment reads 20, as it does beside a line load.
void smatexter(Form1& f, int fran) {
    if (f.textlage == 0) return;
    for (int i = fran; i <= f.antfack; ++i) {
        std::string t = Str(flipLarge(f.radtal(i)));
        f.tekfmt(t);
        f.radtxt(i) = t;
    }
}

// The largest moment of each span, written under the point where it
// occurs; a span whose shear does not change sign in it, or whose largest
// moment is hogging, shows none.
void faltmomentrad2(Form1& f, Canvas& d, int device) {
    const int dd = f.hinsp == 1 ? 2 : 1;
    const int j0 = f.vkonsl != 0 ? 1 : 0;
    const int j1 = f.hkonsl != 0 ? f.antfack - 2 : f.antfack - 1;
    std::vector<double> mitt(static_cast<size_t>(f.antfack) + 1, std::nan(""));
    for (int i = j0; i <= j1; ++i)
        step([&] {
            double m = -1000000;
            const int k0 = CInt(f.stodx(i) / f.steg + 1), k1 = CInt(f.stodx(i + 1) / f.steg - dd);
            for (int k = k0; k <= k1; ++k) m = std::max(m, f.moment(k));
            f.radtal(i + 1) = -m;
            // Where the largest moment is reached: the middle of the points
            // that reach it (a load between two points reaches it at both).
            int forst = -1, sist = -1;
            for (int k = k0; k <= k1; ++k)
                if (f.moment(k) >= m - 1e-9 * std::abs(m)) {
                    if (forst < 0) forst = k;
                    sist = k;
                }
            if (forst >= 0) mitt[static_cast<size_t>(i) + 1] = (forst + sist) / 2.0 * f.steg;
        });
    for (int i = j0; i <= j1 - 1; ++i)
        if (-f.hogerled(i + 1) < -0.05 || f.stodkraft(i) - f.hogerled(i) > 0.05) f.radtal(i + 1) = 0;
    if (f.vkonsfack == 1) f.radtal(1) = 0;
    if (f.hkonsfack == 1) f.radtal(f.antfack) = 0;
    for (int i = 1; i <= f.antfack; ++i)
        if (f.radtal(i) > 0) f.radtal(i) = 0;
    if (f.textlage != 0)
        for (int i = 1; i <= f.antfack; ++i) {
            std::string t = Str(-f.radtal(i));
            f.tekfmt(t);
            f.radtxt(i) = t;
        }
    for (int i = 1; i <= f.antfack; ++i)
        if (f.radtal(i) > -1 && f.radtal(i) < 0) f.radtal(i) = -f.radtal(i);
    f.radetikett(d, "Mf");
    f.skrivrad(1, device, mitt);
    d.endLine();
}

// The moments of the rotational restraints, in the sign of the restraint
// at every size (a small one would otherwise print with the opposite sign
// of a large one). The end points of the moment line take the moments of
// the restrained ends.
void inspanningsrad(Form1& f, Canvas& d, int device) {
    f.stodx(0) = 0;
    f.stodx(f.antfack) = f.totlangd;
    for (int i = 0; i <= f.antfack; ++i) f.radtal(i) = flipSmall(-f.inspmom(i));
    if (f.vkons == 0) f.moment(0) = f.inspmom(0);
    if (f.hkons == 0) f.moment(f.antdel) = -f.inspmom(f.antfack);
    smatexter(f, 0);
    f.radetikett(d, "insp");
    f.skrivrad(0, device);
    d.endLine();
}

void nedbrad2(Form1& f, Canvas& d, int device) {
    f.radetikett(d, "y");
    f.stodx(0) = f.vkonsl;
    f.stodx(f.antfack) = f.slutx;
    for (int i = 0; i <= f.antfack - 1; ++i) {
        double ymax = 0, ymin = 0;
        step([&] {
            for (int k = CInt(f.stodx(i) / f.steg); k <= CInt(f.stodx(i + 1) / f.steg); ++k) {
                ymax = std::max(ymax, f.nedb(k));
                ymin = std::min(ymin, f.nedb(k));
            }
        });
        const double y = std::abs(ymin) > std::abs(ymax) ? ymin : ymax;
        const std::string suffix = f.ylsuffix(f.stodx(i + 1) - f.stodx(i), y);
        double mm = y * 1000;
        mm = mm > 300 ? Round(mm) : Round(mm, 1);
        f.radtal(i + 1) = mm;
        f.radtxt(i + 1) = Str(mm) + suffix;
        f.textlage = -1;
    }
    f.stodx(0) = 0;
    f.stodx(f.antfack) = f.totlangd;
    f.endecimal = -1;
    if (f.nkaktiv != -1) f.skrivrad(1, device);
    f.endecimal = 0;
    d.endLine();
}

void reaktionsrad2(Form1& f, Canvas& d, int device) {
    f.radetikett(d, "R");
    f.sumreak = 0;
    for (int i = 0; i <= f.antfack; ++i) f.radtal(i) = f.stodreak(i);
    if (f.hkonsfack == 1 || f.hkonsl != 0) f.radtal(f.antfack) = 0;
    if (f.vkonsl != 0) f.radtal(0) = 0;
    for (int i = 0; i <= f.antfack; ++i) f.radtal(i) = flipSmall(f.radtal(i));
    smatexter(f, 0);
    f.skrivrad(0, device);
    for (int i = 0; i <= f.antfack; ++i) {
        f.radtal(i) = 0;
        f.radtxt(i) = "";
    }
    d.endLine();
}

// The bending stresses (MPa) over the supports and the largest one of each
// span, as magnitudes; the printer writes the sigma of the Greek font.
void spanningsrader(Form1& f, Canvas& d, int device) {
    if (device == 0) {
        d.fontName = f.grekfont;
        f.radetikett(d, d.fontInUse() == f.grekfont ? "s" : "sig.");
        d.fontName = "Arial";
    } else {
        f.radetikett(d, "sig.");
    }
    for (int i = 0; i <= f.antfack; ++i)
        step([&] { f.radtal(i) = magnitude(f.bojspanning(f.momstod(i), CLng(f.stodx(i) / f.steg))); });
    if (f.vkonsfack == 1) f.radtal(0) = 0;
    if (f.hkonsfack == 1) f.radtal(f.antfack) = 0;
    f.textlage = 0;
    f.skrivrad(0, device);
    const int dd = f.hinsp == 1 ? 2 : 1;
    const int j0 = f.vkonsl != 0 ? 1 : 0;
    const int j1 = f.hkonsl != 0 ? f.antfack - 2 : f.antfack - 1;
    for (int i = j0; i <= j1; ++i)
        step([&] {
            double s = 0;
            for (int k = CInt(f.stodx(i) / f.steg + 1); k <= CInt(f.stodx(i + 1) / f.steg - dd); ++k)
                s = std::max(s, f.bojspanning(f.moment(k), k));
            f.radtal(i + 1) = magnitude(s);
        });
    if (f.vkonsl != 0) f.radtal(1) = 0;
    if (f.hkonsl != 0) f.radtal(f.antfack) = 0;
    f.skrivrad(1, device);
    d.endLine();
}

// The support lines from the diagram band down to the rows.
void stodlinjer(Form1& f, Canvas& d) {
    Canvas& w = f.dev(1);
    const double y0 = f.inflmod != 0 ? 200 : CInt(490 - f.diaghojd);
    const double spann = f.slutx - f.vkonsl;
    for (int i = 1; i <= f.antfack - 1; ++i) {
        const double r = (f.stodx(i) - f.vkonsl) / spann;
        d.line(24 + f.ritkant2 * r, y0, 24 + f.ritkant2 * r, 489, 0);
        w.currentX = 8 * (2 + 75 * r);
        f.dev(0).currentX = w.currentX;
    }
    if (f.vkonsl == 0) d.line(24, y0, 24, 489, 0);
    if (f.hkonsl == 0) {
        const double x = 24 + f.ritkant2 * (f.stodx(f.antfack) - f.vkonsl) / spann;
        d.line(x, y0, x, 489, 0);
        w.currentX = 620;
        f.dev(0).currentX = 620;
    }
    f.ritpos = -1;
}

// The moment at each support, extrapolated linearly to it from both sides
// of the moment line; the smaller of the two governs.
void stodmomentrad2(Form1& form, Canvas& d, int device) {
    for (int i = 0; i <= form.antfack; ++i) form.radtal(i) = 0;
    if (form.vkonsl == 0) {
        form.radtal(0) = form.punktm(0);
        form.msstod(0) = form.punktm(0);
    }
    form.stodx(0) = 0;
    form.stodx(form.antfack) = form.totlangd;
    double ml = 0, mr = 0;
    for (int i = -form.vkons; i <= form.antfack + form.hkons; ++i) {
        bool punktmoment = false;
        for (int j = form.forstaStaende(form.lastfallet.pl2grp); j <= form.lastfallet.npmom - 1; ++j)
            if (std::abs(form.stodx(i) - form.lastfallet.pmoml(j, 1)) < 1.5 * form.steg) punktmoment = true;
        if (punktmoment) continue;
        if (form.stodbredd(i) == 0) {
            const double p = form.stodx(i) / form.steg;
            long k = static_cast<long>(std::floor(p));
            if (p - k < 0.5) --k;
            step([&] { ml = form.moment(k) + (p - k) * (form.moment(k) - form.moment(k - 1)); });
            k += p - std::floor(p) < 0.5 ? 2 : 3;
            if (k > form.sistapkt) k = form.sistapkt;
            step([&] { mr = form.moment(k) - (p - k) * (form.moment(k) - form.moment(k + 1)); });
            double m = std::min(ml, mr);
            if (m > -0.00001) m = 0;
            if (p == std::floor(p)) step([&] { m = form.moment(CLng(p)); });
            form.radtal(i) = m;
            for (int j = 0; j <= form.antled - 1; ++j)
                if (std::abs(form.stodx(i) - form.ledpost(0, j)) < form.steg) form.radtal(i) = -form.ledpost(1, j);
        } else {
            step([&] {
                const long a = CLng((form.stodx(i) - form.stodbredd(i)) / form.steg);
                const long b = CLng((form.stodx(i) + form.stodbredd(i)) / form.steg);
                form.radtal(i) = std::min(form.moment(a), form.moment(b));
            });
        }
    }
    // The end supports the user typed (behind a hidden end span, inside the
    // model): a frame leg's moment there is the restraint row's, as at an
    // end of the model.
    const int f = -form.vkons, e = form.antfack + form.hkons;
    step([&] {
        if (form.stodpost(3, f) != 0) form.radtal(f) = form.krokn(CLng(form.stodx(f) / form.steg));
    });
    step([&] {
        if (form.stodbredd(f) != 0) form.radtal(f) = form.moment(CLng((form.stodx(f) + form.stodbredd(f)) / form.steg));
    });
    step([&] {
        if (form.stodpost(3, e) != 0) form.radtal(e) = form.krokn(CLng(form.stodx(e) / form.steg));
    });
    step([&] {
        if (form.stodbredd(e) != 0) form.radtal(e) = form.moment(CLng((form.stodx(e) - form.stodbredd(e)) / form.steg));
    });
    if (form.hkonsfack == 1) form.radtal(e) = 0;
    if (form.vinsp != 0) form.radtal(0) = form.moment(0);
    if (form.hinsp != 0) form.radtal(form.antfack) = form.moment(form.antdel);
    bool varde = false;
    for (int i = 0; i <= form.antfack; ++i) {
        form.radtal(i) = flipLarge(form.radtal(i));
        if (std::abs(form.radtal(i)) > 0) varde = true;
    }
    smatexter(form, 0);
    if (varde) form.radetikett(d, "Ms");
    form.skrivrad(0, device);
    d.endLine();
}

// The shears just right and just left of every support, as magnitudes; on
// a support with a width they are extended linearly to its edge. Returns
// false when the compact layout needed a power of ten and the screen was
// drawn anew in the normal layout.
bool tvarkraftsrader2(Form1& f, Canvas& d, int device) {
    const bool kompakt = (device == 1 ? f.spankort11 : f.spankort13) != 0;
    auto bredd = [&](int i) {
        double w = 0;
        if (f.stodbred1(i) != 0) w = f.stodbred1(i);
        if (f.stodbredd(i) != 0) w = f.stodbredd(i);
        return w;
    };
    auto nararad = [&](int k) {
        for (int j = f.forstaStaende(f.lastfallet.nplastg2); j <= f.lastfallet.nplast - 1; ++j)
            if (std::abs(f.lastfallet.plastl(j, 2) - f.stodx(k)) < f.steg) return true;
        return false;
    };
    // The window is drawn again with a shear row each where the compact row
    // needed a power of ten (the printed page keeps its rows).
    auto omrit = [&] {
        if (device != 1 || (f.spankort9 & f.tiopotens & f.spankort11) == 0) return false;
        f.spankort11 = 0;
        f.dev(1).cls();
        f.zoombak_Click();
        return true;
    };
    if (kompakt) {
        f.radskift = CInt((device == 1 ? 4 : 3.5) - 1.5 * f.tiopotens);
        f.radetikett(d, f.medd(269));
    } else {
        f.radetikett(d, f.medd(269) + f.medd(271));
    }
    f.radtal(0) = f.vkonsl == 0 ? f.stodreak(0) : 0;
    if (f.hkonsl != 0) f.radtal(f.antfack) = 0;
    if (f.stodbredd(0) != 0)
        step([&] { f.radtal(0) = -f.tvarkr(CLng((f.stodx(0) + f.stodbredd(0)) / f.steg)); });
    for (int i = 1; i <= f.antfack - 1; ++i) {
        f.radtal(i) = f.stodkraft(i) - f.hogerled(i);
        if (bredd(i) != 0)
            step([&] {
                const double p = (f.stodx(i) + bredd(i)) / f.steg + 0.5;
                const long n = static_cast<long>(std::floor(p));
                f.radtal(i) = (n + 3 - p) * f.tvarkr(n + 1) - (n + 2 - p) * f.tvarkr(n + 2);
            });
    }
    f.radtal(f.antfack) = 0;
    for (int j = f.forstaStaende(f.lastfallet.nplastg2); j <= f.lastfallet.nplast - 1; ++j)
        if (f.lastfallet.plastl(j, 2) == 0) f.radtal(0) += f.lastfallet.plastl(j, 1);
    if (f.hkons != 0) f.radtal(f.antfack - 1) = 0;
    if (f.vkons != 0 && f.stodbredd(1) == 0 && f.stodbred1(1) == 0) f.radtal(1) = f.stodreak(1);
    for (int k = 0; k <= f.antfack; ++k)
        if (f.stodpost(1, k) != 0 && f.stodbredd(k) == 0 && nararad(k))
            step([&] {
                const double p = f.stodx(k) / f.steg;
                const long n = CInt(std::floor(p));
                f.radtal(k) = std::abs(f.tvarkr(n + 1) + (n + 1.5 - p) * (f.tvarkr(n + 1) - f.tvarkr(n + 2)));
            });
    if (f.antfack == 1 && f.vkonsl != 0 && f.hinsp == 1) f.radtal(1) = 0;
    for (int i = 0; i <= f.antfack; ++i) f.radtal(i) = magnitude(f.radtal(i));
    smatexter(f, 0);
    f.skrivrad(0, device);
    if (omrit()) return false;

    if (kompakt) {
        f.radskift = CInt(1.5 * f.tiopotens - (device == 1 ? 4 : 3.5));
    } else {
        d.endLine();
        f.radetikett(d, f.medd(269) + f.medd(270));
    }
    f.radtal(0) = 0;
    for (int i = 1; i <= f.antfack - 1; ++i) {
        f.radtal(i) = f.hogerled(i);
        f.tvarv(i) = -f.hogerled(i);
        if (bredd(i) != 0)
            step([&] {
                const double p = (f.stodx(i) - bredd(i)) / f.steg - 0.5;
                const long n = static_cast<long>(std::floor(p));
                f.radtal(i) = std::abs((p - n + 1) * f.tvarkr(n) - (p - n) * f.tvarkr(n - 1));
            });
    }
    if (f.stodbredd(f.antfack) != 0 || f.stodbred1(f.antfack) != 0)
        step([&] {
            f.radtal(f.antfack) = f.tvarkr(CLng((f.stodx(f.antfack) - f.stodbredd(f.antfack)) / f.steg));
        });
    else if (f.hkonsl == 0) f.radtal(f.antfack) = f.stodreak(f.antfack);
    if (f.hkonsl != 0) f.radtal(f.antfack) = 0;
    if (f.vkons != 0) f.radtal(0) = f.radtal(1) = 0;
    if (f.hkons != 0 && bredd(f.antfack - 1) == 0) f.radtal(f.antfack - 1) = f.stodreak(f.antfack - 1);
    for (int k = 0; k <= f.antfack; ++k)
        if (f.stodpost(1, k) != 0 && f.stodbredd(k) == 0 && nararad(k))
            step([&] {
                const double p = f.stodx(k) / f.steg;
                const long n = CInt(std::floor(p));
                f.radtal(k) = std::abs(f.tvarkr(n - 1) + (p - n + 0.5) * (f.tvarkr(n - 1) - f.tvarkr(n - 2)));
            });
    for (int j = f.forstaStaende(f.lastfallet.nplastg2); j <= f.lastfallet.nplast - 1; ++j)
        if (f.lastfallet.plastl(j, 2) == f.totlangd) f.radtal(f.antfack) += f.lastfallet.plastl(j, 1);
    for (int i = 1; i <= f.antfack; ++i) f.radtal(i) = magnitude(f.radtal(i));
    smatexter(f, 1);
    f.skrivrad(0, device);
    f.radskift = 0;
    if (omrit()) return false;
    d.endLine();
    return true;
}

}  // namespace

void Form1::radetikett(Canvas& d, const std::string& txt, const std::string& index) {
    d.print(txt, false);
    if (index.empty()) return;
    d.currentY += 1.5;
    d.print(index, false);
    d.currentY -= 1.5;
}

// The value rows of one case, and in a check run their check file.
void Form1::resrad2(int device) { raderMedCheckfil(&Form1::resrad2Rader, device); }

bool Form1::resrad2Rader(int device) {
    Canvas& d = dev(device);
    Canvas& w = dev(1);
    endecimal = 0;
    momentfinns = 0;
    if (euler.checked()) return false;
    for (int i = CInt(forstapkt); i <= sistapkt; ++i)
        if (moment(i) != 0) {
            momentfinns = -1;
            break;
        }
    radfont = w.fontName;
    normalkraftRad(d, device == 0 ? 113 : 115);
    step([&] {
        if (moment(CLng(antdel / 2.0 - 10)) != 0 || moment(CLng(antdel / 2.0 + 10)) != 0) utanpunkt = 0;
    });
    if (utanpunkt != 0) return false;
    // An influence line is the deflection line of a unit settlement, kink or
    // jump, not of the beam's loads: the moments, stresses and stirrups of
    // that case are no results of the beam, and no rows show them (a unit
    // kink bends an HEA 200 to some 800 MPa).
    if (inflmod != 0) {
        stodlinjer(*this, d);
        return true;
    }
    // The rows stand under the beam on both devices.
    w.currentY = radStart();
    w.currentX = 0;
    if (device == 0) {
        d.currentY = 190;
        d.currentX = 0;
    }
    // A q-project (a tendon's centre line shaped by support displacements)
    // shows its moment line against a value grid, with no rows of support
    // moments, reactions, shears or deflections, on the screen and on paper.
    if (qflagga == 0) {
        textlage = -1;
        for (int i = 0; i <= antdel; ++i)
            if (std::abs(moment(i)) > 0.1) textlage = 0;
        stodmomentrad2(*this, d, device);
        if (nedbrad != 0) inspanningsrad(*this, d, device);
        faltmomentrad2(*this, d, device);
        reaktionsrad2(*this, d, device);
        if (!tvarkraftsrader2(*this, d, device)) return false;
        if (btgmaterial != 0)
            armeringsrader(d, device, true);
        else if (antstyv > 0 && travald == 0 && traklar == 0)
            nedbrad2(*this, d, device);
    }
    if ((travald != 0 || stalsekt()) && sigmaval != 0 && egensvang == 0) spanningsrader(*this, d, device);
    bygelrad(d, device);
    stodlinjer(*this, d);
    return true;
}

// The normal force on the beam, its sum in bold at the left of the beam
// line: the run's normal force of largest magnitude, with the self weight
// on a column.
void Form1::normalkraftRad(Canvas& d, double y) {
    if (nkaktiv == 0) return;
    d.currentX = 10;
    d.currentY = y;
    d.fontBold = true;
    step([&] { d.print("R=" + Str(CInt(resvarde))); });
    d.fontBold = false;
}

// Where the rows start on the window: lower with frame legs or support
// widths, whose labels stand under the beam, and lower still with both.
double Form1::radStart() const {
    bool bredd = false;
    for (int i = -vkons; i <= antfack + hkons; ++i)
        if (stodbredd(i) != 0 || stodbred1(i) != 0) bredd = true;
    if (ramben != 0 && bredd) return 202;
    return ramben != 0 || bredd ? 190 : 180;
}

double Form1::bojspanning(double m, long i) const { return mlang(i) != 0 ? 1000 * m / mlang(i) : 0; }

// The L/ratio suffix of a span deflection, shown below the display limit
// as the ratio rounded to tens; a span whose ratio, as shown, lies below
// the sizing requirement marks the sizing as failed (L/396 shown as L/400
// meets L/400).
std::string Form1::ylsuffix(double langd, double y) {
    if (y == 0) return "";
    double kvot = langd / y;
    std::string suffix;
    if ((kvot > 0 && kvot < ylgrans) || (kvot < 0 && -kvot < ylgrans)) {
        kvot = CInt(kvot / 10) * 10.0;
        suffix = " L/" + Str(std::abs(kvot));
    }
    if ((kvot > 0 && kvot < nedbgrans) || (kvot < 0 && -kvot < nedbgrans)) dimandr = -1;
    return suffix;
}
