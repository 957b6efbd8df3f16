// The section kernel of steel sections built from two flanges and a web.
// A formula that fails (a zero width, thickness or area) is left out and its
// target keeps its value; a failing condition takes its first branch.
#include <cmath>

#include "shell/form1.h"

using rt::setIfFinite;

void Form1::stalkoll(double& bo, double& to, double& bu, double& tu, double& hsek, double& tliv, double& tliv2,
                     double& rot, double& zpl, double& wel, double& aliv, double& eistyv, double& stegvikt,
                     double& hbyte) {
    // The section evaluation hands the total thickness of all webs. An upper
    // web given without its own end or thickness ends at half the height and
    // has the web's thickness.
    if (hbyte == 0) hbyte = hsek / 2;
    const bool full = ejred != 0;
    const double fo = full ? 1 : fykvot1, fu = full ? 1 : fykvot2, fl = full ? 1 : fykvotw;
    const double br = ralsbredd > 2 ? ralsbredd - 2 : 0;
    const double rh = ralshojd;
    if (tliv2 == 0) tliv2 = tliv;
    const double k = profkod == 12 || profkod == 14 ? 1 : 0.86;
    const double r2 = rot * rot;
    const double hu = hbyte - to, hl = hsek - hbyte - tu;

    // Gross area and the weight of one point spacing.
    const double area = bo * to + bu * tu + hu * tliv2 + hl * tliv + br * rh + k * r2;
    tvyta = area;
    stegvikt = area * 7.85e-5 * steg;

    // Elastic neutral axis and second moment.
    double e = 0;
    setIfFinite(e, (bo * to * to - br * rh * rh + bu * (hsek * hsek - (hsek - tu) * (hsek - tu)) +
             tliv2 * (hbyte * hbyte - to * to) + tliv * ((hsek - tu) * (hsek - tu) - hbyte * hbyte) +
             k * r2 * ((hsek - tu) + to)) / area / 2);
    const double eb = hsek - e;
    auto kub = [](double x) { return x * x * x; };
    const double i = bo * (kub(e) - kub(e - to)) / 3 + bu * (kub(eb) - kub(eb - tu)) / 3 +
                     br * (kub(e + rh) - kub(e)) / 3 + tliv * (kub(eb - tu) + kub(e - hbyte)) / 3 +
                     tliv2 * (kub(e - to) - kub(e - hbyte)) / 3 +
                     0.5 * k * r2 * std::pow(e - to - rot / 5, 2) + 0.5 * k * r2 * std::pow(eb - tu - rot / 5, 2);
    const double ik = i / 1000;
    eistyv = 0.21 * ik;

    // Buckling curves of rolled and welded sections.
    const bool tjock = to > 40 || tu > 40 || tliv > 40;
    if (profkod == 11) {
        const double q = hsek / bu;
        const bool hog = std::isnan(q) || q > 1.2;
        alfax = hog ? 0.21 : 0.34;
        alfay = hog ? 0.34 : 0.49;
        if (tjock) alfax = alfay = 0.76;
    } else if (profkod == 12) {
        alfax = tjock ? 0.49 : 0.34;
        alfay = tjock ? 0.76 : 0.49;
    }

    // Moduli (units of 100 mm3) and shear factors.
    setIfFinite(wel, 10 * ik / (e + rh));
    setIfFinite(skjuvfo, bo * to * (e - to / 2) * 0.001 / ik / tliv);
    setIfFinite(skjuvfu, bu * tu * (eb - tu / 2) * 0.001 / ik / tliv);
    setIfFinite(wunder, 10 * ik / eb);
    wunders = static_cast<float>(wunder);
    setIfFinite(wover, ik / e);
    aliv = (hsek - to - tu) * tliv;
    if (eb > e + rh) setIfFinite(wel, 10 * ik / eb);

    // Strength-weighted area.
    double aw = bo * to * fo + bu * tu * fu + hu * tliv2 * fl + hl * tliv * fl + br * rh + 0.86 * r2;
    if (profkod == 12) aw += 1.14 * r2;
    snittarea = aw;

    // Plastic neutral axis and the plastic sum.
    const double af1 = bo * to * fo, af2 = bu * tu * fu, ar = 0.95 * rh * ralsbredd;
    double ep = 0, z = 0;
    if (af1 + ar >= af2) {
        if (af1 + ar > aw / 2) {
            setIfFinite(ep, (aw - ar) / bo * fo / 2);
            const double epb = hsek - ep;
            z = (std::pow(to - ep, 2) / 2 + ep * ep / 2) * fo * bo + af2 * (epb - tu / 2) + ar * (ep + rh / 2) +
                tliv2 * hu * (hu / 2 + to - ep) + fl * tliv * hl * (hu + hl / 2 + to - ep);
        } else {
            setIfFinite(ep, ((aw - 0.86 * r2) / 2 - af1 - ar) / tliv2 + to);
            const double epb = hsek - ep;
            const double z0 = af2 * (epb - tu / 2) + af1 * (ep - to / 2) + ar * (ep + rh / 2) +
                              fl * tliv * hl * (hl / 2 + hbyte - ep);
            if (epb >= hbyte) z = z0 + tliv2 * (std::pow(ep - to, 2) + std::pow(ep - hbyte, 2)) / 2;
            else z = z0 + tliv2 * std::pow(ep - to, 2) / 2 + tliv2 * std::pow(epb - hbyte, 2) / 2;
        }
    } else {
        double epb = 0;
        if (aw / 2 < af2) {
            setIfFinite(epb, aw / bu * fu / 2);
            ep = hsek - epb;
            z = (std::pow(tu - epb, 2) / 2 + epb * epb / 2) * fu * bu + af1 * (ep - to / 2) +
                fl * tliv * hl * (hl / 2 + tu - epb) + tliv2 * hu * (hl + hu / 2 + tu - epb);
        } else {
            setIfFinite(epb, ((aw - 0.86 * r2) / 2 - af2) / tliv / fl + tu);
            ep = hsek - epb;
            const double z0 = af1 * (ep - to / 2) + af2 * (epb - tu / 2);
            if (ep >= hbyte)
                z = z0 + fl * tliv * (std::pow(epb - tu, 2) + std::pow(ep - hbyte, 2)) / 2 +
                    tliv2 * hu * (hu / 2 + hl + tu - epb);
            else
                z = z0 + fl * tliv * std::pow(epb - tu, 2) / 2 + fl * tliv * std::pow(ep - hbyte, 2) / 2 +
                    fl * tliv * hu * (hu / 2 + hbyte - epb);
        }
    }
    webbref = ep;

    // The strong-axis modulus, or the weak-axis one of a section
    // turned on its side.
    if (plastval != 0) {
        setIfFinite(zpl, (z + 0.43 * r2 * (hsek - 1.25 * (tu + to))) / 1000);
        wel = wel / 10;
        setIfFinite(plastfakt, zpl / wel);
        wunder = wunder / 10;
    } else {
        zpl = 1.25 * (bu * bu * tu + bo * bo * to + tliv * tliv * (hsek - to - tu)) / 1000;
    }
    // tliv2 hands back the depth of the elastic neutral axis.
    tliv2 = e;

    // Torsion, warping and the weak axis: the hat section is closed,
    // the one-sided hat and the rail beam are open.
    double iw = 0, iz = 0;
    if (profkod == 14) {
        const double bm = bo - tliv / 2, hm = hsek - to;
        setIfFinite(git, 162 * bm * bm * hm * hm * to / (bm + hm) / 1e6);
        iz = (kub(bo) * hsek - kub(bo - tliv) * (hsek - tliv)) / 12 + (kub(bu) - kub(bo)) * tu / 12;
        zpz = (bo * bo * hsek - std::pow(bo - 2 * to, 2) * (hsek - 2 * to)) / 4 + (bu * bu - bo * bo) * tu / 4;
        setIfFinite(formfz, zpz / (2 * iz / bu));
        iw = kub(bo) * hm * hm * tliv / 24;
    } else {
        iw = kub(bo) * std::pow(hsek - to, 2) * to / 24;
        git = 8.1e-5 * 1.25 * (br * kub(rh) + bo * kub(to) + bu * kub(tu) + kub(tliv) * (hsek - to - tu)) / 3;
        iz = (kub(br) * rh + kub(bo) * to + kub(bu) * tu + kub(to) * (hsek - to - tu)) / 12;
    }
    // The warping and the weak-axis stiffness.
    eiw = 0.21 * iw / 1e9;
    eiy = 0.21 * iz / 1000;
}
