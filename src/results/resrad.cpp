// The value rows of the envelopes: support moments, span moments, the
// largest and smallest reactions, the shears at the support edges and the
// governing span deflections with their L/ratio.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace vb;

namespace {

double flipSmallEntry(double x) { return std::abs(x) < 1 ? -x : x; }

}  // namespace

// The value rows of the envelopes, and in a check run their check file.
void Form1::resrad(int device) {
    openCheckFile();
    resradRader(device);
    closeCheckFile();
}

void Form1::resradRader(int device) {
    Canvas& d = dev(device);
    Canvas& w = dev(1);
    dev(0).fontSize = 8;
    momentfinns = 0;
    for (int i = CInt(forstapkt); i <= sistapkt; ++i)
        if (mmax(i) > 0 || mmin(i) < 0) {
            momentfinns = -1;
            break;
        }
    endecimal = 0;
    radfont = w.fontName;
    w.currentX = 0;
    w.currentY = ramben != 0 ? 190 : 180;
    dev(0).currentX = 0;
    dev(0).currentY = 184;
    textlage = 0;

    // Support moments: the label only when some moment is not zero.
    for (int i = 0; i <= antfack; ++i) radtal(i) = flipSmallEntry(msmin(i));
    step([&] {
        if (vkons != 0 && stodpost(3, 1) == 0) radtal(1) = 0;
    });
    step([&] {
        if (hkons != 0 && stodpost(3, antfack - 1) == 0) radtal(antfack - 1) = 0;
    });
    bool varde = false;
    for (int i = 0; i <= antfack; ++i) {
        radtal(i) = -radtal(i);
        if (std::abs(radtal(i)) > 1e-5) varde = true;
    }
    if (varde) radetikett(d, "M", "s");
    skrivrad(0, device);
    d.endLine();

    radetikett(d, "M", "f");
    for (int i = 1; i <= antfack; ++i) {
        radtal(i) = -mfaltmax(i - 1);
        if (radtal(i) > -1 && radtal(i) < 0) radtal(i) = -radtal(i);
    }
    if (vkonsfack != 0) radtal(1) = 0;
    if (hkonsfack != 0) radtal(antfack) = 0;
    // The travelling-load pass gives the first span its own value.
    if (akande != 0) radtal(1) = -mfalt1;
    skrivrad(1, device);
    d.endLine();

    auto reaktioner = [&](const vb::BArray<double, 0, 62>& r) {
        radetikett(d, "R");
        for (int i = 0; i <= antfack; ++i) radtal(i) = flipSmallEntry(r(i));
        if (vkons != 0) radtal(0) = 0;
        skrivrad(0, device);
        d.endLine();
    };
    reaktioner(rmax);
    bool minfinns = false;
    for (int i = 0; i <= antfack; ++i)
        if (rmin(i) != 0) minfinns = true;
    if (minfinns) reaktioner(rmin);

    // The shears just right and just left of every support, extended to the
    // edge of a support with a width.
    auto bredd = [&](int i) {
        double b = 0;
        if (stodbred1(i) != 0) b = stodbred1(i);
        if (stodbredd(i) != 0) b = stodbredd(i);
        if (akande != 0) b = steg;
        return b;
    };
    auto harbredd = [&](int i) { return stodbredd(i) != 0 || stodbred1(i) != 0 || akande != 0; };
    for (int i = 0; i <= antfack - 1; ++i) {
        radtal(i) = -std::abs(rbrmin(i));
        if (harbredd(i))
            step([&] {
                const double p = (stodx(i) + bredd(i)) / steg + 0.5;
                const long n = static_cast<long>(std::floor(p));
                const double vr = (n + 3 - p) * vmax(n + 1) - (n + 2 - p) * vmax(n + 2);
                const double vl = (n + 3 - p) * vmin(n + 1) - (n + 2 - p) * vmin(n + 2);
                radtal(i) = std::max(vr, vl);
            });
    }
    radtal(antfack) = 0;
    if (tvkompakt == -1) {
        radskift = 4;
        radetikett(d, medd(269));
    } else {
        radetikett(d, medd(269), medd(271));
    }
    for (int i = 0; i <= antfack; ++i) radtal(i) = -std::abs(radtal(i));
    if (vkons != 0) radtal(0) = 0;
    skrivrad(0, device);
    if (tiopotens != 0 && tvkompakt != 0 && spankort9 == 0) {
        tvkompakt = 0;
        w.cls();
        zoombak_Click();
        return;
    }
    if (tvkompakt == -1) {
        radskift = CInt(-3.5 + 1.5 * tiopotens);
    } else {
        d.endLine();
        radetikett(d, medd(269), medd(270));
    }
    for (int i = 1; i <= antfack; ++i) {
        radtal(i) = -std::abs(rbrmax(i));
        if (harbredd(i))
            step([&] {
                const double p = (stodx(i) - bredd(i)) / steg - 0.5;
                const long n = static_cast<long>(std::floor(p));
                const double vr = std::abs((p - n + 1) * vmax(n) - (p - n) * vmax(n - 1));
                const double vl = std::abs((p - n + 1) * vmin(n) - (p - n) * vmin(n - 1));
                radtal(i) = vr > vl ? vr : vl;
            });
    }
    if (vkons != 0) {
        doljvanster = -1;
        radtal(0) = 0;
    }
    for (int i = 0; i <= antfack; ++i) radtal(i) = -std::abs(radtal(i));
    skrivrad(0, device);
    doljvanster = 0;
    radskift = 0;
    d.endLine();

    // The governing span deflections in mm with their L/ratio.
    if (antstyv > 0) {
        stodx(0) = vkonsl;
        stodx(antfack) = slutx;
        for (int i = 1; i <= antfack; ++i) {
            const std::string suffix = ylsuffix(stodx(i) - stodx(i - 1), faltres(i - 1));
            double mm = faltres(i - 1) * 1000;
            step([&] { mm = mm > 100 ? CInt(mm) : CInt(mm * 10) / 10.0; });
            radtal(i) = mm;
            radtxt(i) = Str(mm) + suffix;
        }
        endecimal = -1;
        stodx(0) = 0;
        stodx(antfack) = totlangd;
        if (heltalsnedb != 0)
            for (int i = 1; i <= antfack; ++i)
                if (radtal(i) > 20) step([&] { radtal(i) = CInt(radtal(i)); });
        for (int i = 1; i <= antfack; ++i)
            if (std::abs(radtal(i)) > 1000) radtal(i) = -radtal(i);
        radetikett(d, "y");
        textlage = -1;
        skrivrad(1, device);
        textlage = 0;
        d.endLine();
    }
    if (btgval != 0) {
        armeringsrader(d, device, false);
        sprickrad(d, device);
    } else {
        d.endLine();
    }
    bygelrad(d, device);
    textlage = 0;
}
