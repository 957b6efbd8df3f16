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
        stodlinjer(d);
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
        stodmomentrad2(d, device);
        if (nedbrad != 0) inspanningsrad(d, device);
        faltmomentrad2(d, device);
        reaktionsrad2(d, device);
        if (!tvarkraftsrader2(d, device)) return false;
        if (btgmaterial != 0)
            armeringsrader(d, device, true);
        else if (antstyv > 0 && travald == 0 && traklar == 0)
            nedbrad2(d, device);
    }
    if ((travald != 0 || stalsekt()) && sigmaval != 0 && egensvang == 0) spanningsrader(d, device);
    bygelrad(d, device);
    stodlinjer(d);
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

// The small-moment texts of a row: each entry in the engineering form.
static void smatexter(Form1& f, int fran) {
    if (f.textlage == 0) return;
    for (int i = fran; i <= f.antfack; ++i) {
        std::string t = Str(f.radtal(i));
        f.tekfmt(t);
        f.radtxt(i) = t;
    }
}

// The moment at each support, extrapolated linearly to it from both sides
// of the moment line; the smaller of the two governs.
void Form1::stodmomentrad2(Canvas& d, int device) {
    for (int i = 0; i <= antfack; ++i) radtal(i) = 0;
    if (vkonsl == 0) {
        radtal(0) = punktm(0);
        msstod(0) = punktm(0);
    }
    stodx(0) = 0;
    stodx(antfack) = totlangd;
    double ml = 0, mr = 0;
    for (int i = -vkons; i <= antfack + hkons; ++i) {
        bool punktmoment = false;
        for (int j = 0; j <= npmom - 1; ++j)
            if (std::abs(stodx(i) - pmoml(j, 1)) < 1.5 * steg) punktmoment = true;
        if (punktmoment) continue;
        if (stodbredd(i) == 0) {
            const double p = stodx(i) / steg;
            long k = static_cast<long>(std::floor(p));
            if (p - k < 0.5) --k;
            step([&] { ml = moment(k) + (p - k) * (moment(k) - moment(k - 1)); });
            k += p - std::floor(p) < 0.5 ? 2 : 3;
            if (k > sistapkt) k = sistapkt;
            step([&] { mr = moment(k) - (p - k) * (moment(k) - moment(k + 1)); });
            double m = std::min(ml, mr);
            if (m > -0.00001) m = 0;
            if (p == std::floor(p)) step([&] { m = moment(CLng(p)); });
            radtal(i) = m;
            for (int j = 0; j <= antled - 1; ++j)
                if (std::abs(stodx(i) - ledpost(0, j)) < steg) radtal(i) = -ledpost(1, j);
        } else {
            step([&] {
                const long a = CLng((stodx(i) - stodbredd(i)) / steg);
                const long b = CLng((stodx(i) + stodbredd(i)) / steg);
                radtal(i) = std::min(moment(a), moment(b));
            });
        }
    }
    const int f = -vkons, e = antfack + hkons;
    step([&] {
        if (stodpost(3, 0) != 0) radtal(0) = krokn(0);
    });
    step([&] {
        if (stodbredd(f) != 0) radtal(f) = moment(CLng((stodx(f) + stodbredd(f)) / steg));
    });
    step([&] {
        if (stodpost(3, antfack) != 0) radtal(antfack) = krokn(antdel);
    });
    step([&] {
        if (stodbredd(e) != 0) radtal(e) = moment(CLng((stodx(e) - stodbredd(e)) / steg));
    });
    if (hkonsfack == 1) radtal(e) = 0;
    if (vinsp != 0) radtal(0) = moment(0);
    if (hinsp != 0) radtal(antfack) = moment(antdel);
    bool varde = false;
    for (int i = 0; i <= antfack; ++i) {
        radtal(i) = flipLarge(radtal(i));
        if (std::abs(radtal(i)) > 0) varde = true;
    }
    smatexter(*this, 0);
    if (varde) radetikett(d, "Ms");
    skrivrad(0, device);
    d.endLine();
}

// The moments of the rotational restraints, in the sign of the restraint
// at every size (a small one would otherwise print with the opposite sign
// of a large one). The end points of the moment line take the moments of
// the restrained ends.
void Form1::inspanningsrad(Canvas& d, int device) {
    stodx(0) = 0;
    stodx(antfack) = totlangd;
    for (int i = 0; i <= antfack; ++i) radtal(i) = flipSmall(-inspmom(i));
    if (vkons == 0) moment(0) = inspmom(0);
    if (hkons == 0) moment(antdel) = -inspmom(antfack);
    smatexter(*this, 0);
    radetikett(d, "insp");
    skrivrad(0, device);
    d.endLine();
}

// The largest moment of each span, written under the point where it
// occurs; a span whose shear does not change sign in it, or whose largest
// moment is hogging, shows none.
void Form1::faltmomentrad2(Canvas& d, int device) {
    const int dd = hinsp == 1 ? 2 : 1;
    const int j0 = vkonsl != 0 ? 1 : 0;
    const int j1 = hkonsl != 0 ? antfack - 2 : antfack - 1;
    std::vector<double> mitt(static_cast<size_t>(antfack) + 1, std::nan(""));
    for (int i = j0; i <= j1; ++i)
        step([&] {
            double m = -1000000;
            const int k0 = CInt(stodx(i) / steg + 1), k1 = CInt(stodx(i + 1) / steg - dd);
            for (int k = k0; k <= k1; ++k) m = std::max(m, moment(k));
            radtal(i + 1) = -m;
            // Where the largest moment is reached: the middle of the points
            // that reach it (a load between two points reaches it at both).
            int forst = -1, sist = -1;
            for (int k = k0; k <= k1; ++k)
                if (moment(k) >= m - 1e-9 * std::abs(m)) {
                    if (forst < 0) forst = k;
                    sist = k;
                }
            if (forst >= 0) mitt[static_cast<size_t>(i) + 1] = (forst + sist) / 2.0 * steg;
        });
    for (int i = j0; i <= j1 - 1; ++i)
        if (-hogerled(i + 1) < -0.05 || stodkraft(i) - hogerled(i) > 0.05) radtal(i + 1) = 0;
    if (vkonsfack == 1) radtal(1) = 0;
    if (hkonsfack == 1) radtal(antfack) = 0;
    for (int i = 1; i <= antfack; ++i)
        if (radtal(i) > 0) radtal(i) = 0;
    if (textlage != 0)
        for (int i = 1; i <= antfack; ++i) {
            std::string t = Str(-radtal(i));
            tekfmt(t);
            radtxt(i) = t;
        }
    for (int i = 1; i <= antfack; ++i)
        if (radtal(i) > -1 && radtal(i) < 0) radtal(i) = -radtal(i);
    radetikett(d, "Mf");
    skrivrad(1, device, mitt);
    d.endLine();
}

void Form1::reaktionsrad2(Canvas& d, int device) {
    radetikett(d, "R");
    sumreak = 0;
    for (int i = 0; i <= antfack; ++i) radtal(i) = stodreak(i);
    if (hkonsfack == 1 || hkonsl != 0) radtal(antfack) = 0;
    if (vkonsl != 0) radtal(0) = 0;
    for (int i = 0; i <= antfack; ++i) radtal(i) = flipSmall(radtal(i));
    smatexter(*this, 0);
    skrivrad(0, device);
    for (int i = 0; i <= antfack; ++i) {
        radtal(i) = 0;
        radtxt(i) = "";
    }
    d.endLine();
}

// The shears just right and just left of every support, as magnitudes; on
// a support with a width they are extended linearly to its edge. Returns
// false when the compact layout needed a power of ten and the screen was
// drawn anew in the normal layout.
bool Form1::tvarkraftsrader2(Canvas& d, int device) {
    const bool kompakt = (device == 1 ? spankort11 : spankort13) != 0;
    auto bredd = [&](int i) {
        double w = 0;
        if (stodbred1(i) != 0) w = stodbred1(i);
        if (stodbredd(i) != 0) w = stodbredd(i);
        return w;
    };
    auto nararad = [&](int k) {
        for (int j = 0; j <= nplast - 1; ++j)
            if (std::abs(plastl(j, 2) - stodx(k)) < steg) return true;
        return false;
    };
    // The window is drawn again with a shear row each where the compact row
    // needed a power of ten (the printed page keeps its rows).
    auto omrit = [&] {
        if (device != 1 || (spankort9 & tiopotens & spankort11) == 0) return false;
        spankort11 = 0;
        dev(1).cls();
        zoombak_Click();
        return true;
    };
    if (kompakt) {
        radskift = CInt((device == 1 ? 4 : 3.5) - 1.5 * tiopotens);
        radetikett(d, medd(269));
    } else {
        radetikett(d, medd(269) + medd(271));
    }
    radtal(0) = vkonsl == 0 ? stodreak(0) : 0;
    if (hkonsl != 0) radtal(antfack) = 0;
    if (stodbredd(0) != 0) step([&] { radtal(0) = -tvarkr(CLng((stodx(0) + stodbredd(0)) / steg)); });
    for (int i = 1; i <= antfack - 1; ++i) {
        radtal(i) = stodkraft(i) - hogerled(i);
        if (bredd(i) != 0)
            step([&] {
                const double p = (stodx(i) + bredd(i)) / steg + 0.5;
                const long n = static_cast<long>(std::floor(p));
                radtal(i) = (n + 3 - p) * tvarkr(n + 1) - (n + 2 - p) * tvarkr(n + 2);
            });
    }
    radtal(antfack) = 0;
    for (int j = 0; j <= nplast - 1; ++j)
        if (plastl(j, 2) == 0) radtal(0) += plastl(j, 1);
    if (hkons != 0) radtal(antfack - 1) = 0;
    if (vkons != 0 && stodbredd(1) == 0 && stodbred1(1) == 0) radtal(1) = stodreak(1);
    for (int k = 0; k <= antfack; ++k)
        if (stodpost(1, k) != 0 && stodbredd(k) == 0 && nararad(k))
            step([&] {
                const double p = stodx(k) / steg;
                const long n = CInt(std::floor(p));
                radtal(k) = std::abs(tvarkr(n + 1) + (n + 1.5 - p) * (tvarkr(n + 1) - tvarkr(n + 2)));
            });
    if (antfack == 1 && vkonsl != 0 && hinsp == 1) radtal(1) = 0;
    for (int i = 0; i <= antfack; ++i) radtal(i) = magnitude(radtal(i));
    smatexter(*this, 0);
    skrivrad(0, device);
    if (omrit()) return false;

    if (kompakt) {
        radskift = CInt(1.5 * tiopotens - (device == 1 ? 4 : 3.5));
    } else {
        d.endLine();
        radetikett(d, medd(269) + medd(270));
    }
    radtal(0) = 0;
    for (int i = 1; i <= antfack - 1; ++i) {
        radtal(i) = hogerled(i);
        tvarv(i) = -hogerled(i);
        if (bredd(i) != 0)
            step([&] {
                const double p = (stodx(i) - bredd(i)) / steg - 0.5;
                const long n = static_cast<long>(std::floor(p));
                radtal(i) = std::abs((p - n + 1) * tvarkr(n) - (p - n) * tvarkr(n - 1));
            });
    }
    if (stodbredd(antfack) != 0 || stodbred1(antfack) != 0)
        step([&] { radtal(antfack) = tvarkr(CLng((stodx(antfack) - stodbredd(antfack)) / steg)); });
    else if (hkonsl == 0)
        radtal(antfack) = stodreak(antfack);
    if (hkonsl != 0) radtal(antfack) = 0;
    if (vkons != 0) radtal(0) = radtal(1) = 0;
    if (hkons != 0 && bredd(antfack - 1) == 0) radtal(antfack - 1) = stodreak(antfack - 1);
    for (int k = 0; k <= antfack; ++k)
        if (stodpost(1, k) != 0 && stodbredd(k) == 0 && nararad(k))
            step([&] {
                const double p = stodx(k) / steg;
                const long n = CInt(std::floor(p));
                radtal(k) = std::abs(tvarkr(n - 1) + (p - n + 0.5) * (tvarkr(n - 1) - tvarkr(n - 2)));
            });
    for (int j = 0; j <= nplast - 1; ++j)
        if (plastl(j, 2) == totlangd) radtal(antfack) += plastl(j, 1);
    for (int i = 1; i <= antfack; ++i) radtal(i) = magnitude(radtal(i));
    smatexter(*this, 1);
    skrivrad(0, device);
    radskift = 0;
    if (omrit()) return false;
    d.endLine();
    return true;
}

// The bending stresses (MPa) over the supports and the largest one of each
// span, as magnitudes; the printer writes the sigma of the Greek font.
void Form1::spanningsrader(Canvas& d, int device) {
    if (device == 0) {
        d.fontName = grekfont;
        radetikett(d, d.fontInUse() == grekfont ? "s" : "sig.");
        d.fontName = "Arial";
    } else {
        radetikett(d, "sig.");
    }
    for (int i = 0; i <= antfack; ++i)
        step([&] { radtal(i) = magnitude(bojspanning(momstod(i), CLng(stodx(i) / steg))); });
    if (vkonsfack == 1) radtal(0) = 0;
    if (hkonsfack == 1) radtal(antfack) = 0;
    textlage = 0;
    skrivrad(0, device);
    const int dd = hinsp == 1 ? 2 : 1;
    const int j0 = vkonsl != 0 ? 1 : 0;
    const int j1 = hkonsl != 0 ? antfack - 2 : antfack - 1;
    for (int i = j0; i <= j1; ++i)
        step([&] {
            double s = 0;
            for (int k = CInt(stodx(i) / steg + 1); k <= CInt(stodx(i + 1) / steg - dd); ++k)
                s = std::max(s, bojspanning(moment(k), k));
            radtal(i + 1) = magnitude(s);
        });
    if (vkonsl != 0) radtal(1) = 0;
    if (hkonsl != 0) radtal(antfack) = 0;
    skrivrad(1, device);
    d.endLine();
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

void Form1::nedbrad2(Canvas& d, int device) {
    radetikett(d, "y");
    stodx(0) = vkonsl;
    stodx(antfack) = slutx;
    for (int i = 0; i <= antfack - 1; ++i) {
        double ymax = 0, ymin = 0;
        step([&] {
            for (int k = CInt(stodx(i) / steg); k <= CInt(stodx(i + 1) / steg); ++k) {
                ymax = std::max(ymax, nedb(k));
                ymin = std::min(ymin, nedb(k));
            }
        });
        const double y = std::abs(ymin) > std::abs(ymax) ? ymin : ymax;
        const std::string suffix = ylsuffix(stodx(i + 1) - stodx(i), y);
        double mm = y * 1000;
        mm = mm > 300 ? Round(mm) : Round(mm, 1);
        radtal(i + 1) = mm;
        radtxt(i + 1) = Str(mm) + suffix;
        textlage = -1;
    }
    stodx(0) = 0;
    stodx(antfack) = totlangd;
    endecimal = -1;
    if (nkaktiv != -1) skrivrad(1, device);
    endecimal = 0;
    d.endLine();
}

// The support lines from the diagram band down to the rows.
void Form1::stodlinjer(Canvas& d) {
    Canvas& w = dev(1);
    const double y0 = inflmod != 0 ? 200 : CInt(490 - diaghojd);
    const double spann = slutx - vkonsl;
    for (int i = 1; i <= antfack - 1; ++i) {
        const double r = (stodx(i) - vkonsl) / spann;
        d.line(24 + ritkant2 * r, y0, 24 + ritkant2 * r, 489, 0);
        w.currentX = 8 * (2 + 75 * r);
        dev(0).currentX = w.currentX;
    }
    if (vkonsl == 0) d.line(24, y0, 24, 489, 0);
    if (hkonsl == 0) {
        const double x = 24 + ritkant2 * (stodx(antfack) - vkonsl) / spann;
        d.line(x, y0, x, 489, 0);
        w.currentX = 620;
        dev(0).currentX = 620;
    }
    ritpos = -1;
}
