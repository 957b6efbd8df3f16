// The ultimate design of a concrete beam, slab, T-beam or column: panel
// defaults, the survey of the section, the design strengths of concrete and
// steel, the minimum areas and the effective depths, and the order of the
// stages that follow (span bars, capacities of given bars, support bars,
// stirrups).
#include "concrete/design/btgdim.h"

#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

double armfyd(double fyk, const std::string& klass, bool egen, double gamman, double grans, bool skyddsgrans) {
    if (klass == "0" || egen) return 1000 * fyk;
    if (klass != "nskr") return fyk / 0.00115 / gamman;
    double fyd = fyk <= grans ? 1100 * fyk : 900 * fyk;
    if (skyddsgrans && fyd == 1100.0 * 410) fyd = 429000;
    return std::min(fyd, 558000.0);
}

double uppTiondel(double x) {
    double t = 10 * x;
    Form1::uppavrund(t);
    return t / 10;
}

void Form1::uppavrund(double& x) {
    if (x != Int(x)) x = Int(x) + 1;
}

void Form1::btgdim(double& dimlage) {
    BtgDim v;
    v.dimlage = dimlage;
    v.balk = btgbjalke != 0;
    v.tbalk = btgsnitt != 0;
    v.pelare = btgbjalke2 != 0;
    v.nskr = Combo4.text() == "nskr";
    v.fall = fallmoment != 0;
    v.behall = armer.checked();
    v.kalkyl = direkt == -1;
    // A result of the calculator waits for the calculator page.
    if (direkt != 0) kalknytt = -1;
    // The stages walk the spans between the first and the last support; the
    // beam ends come back on every way out.
    stodx(0) = vkonsl;
    stodx(antfack) = slutx;
    stodx(-1) = stodx(0);
    stodx(antfack + 1) = stodx(antfack);
    dimkor = true;
    Aterstall aterstall([this] {
        stodx(0) = 0;
        stodx(antfack) = totlangd;
        dimkor = false;
    });
    if (!designStrengths(v)) return;
    if (v.kalkyl && btgmkalk < 0) {
        if (v.pelare) return;
    } else {
        if (typarm != 0) {
            capacityCalculator(v);
            return;
        }
        if (givenarm != 0) {
            capacityAlong(v);
            designShear(v);
            return;
        }
        if (dimlage == -2) {
            pelfcc = v.fcd;
            pelfsd = v.fyd;
            return;
        }
        if (!designSpans(v) || v.pelare) return;
    }
    if (!designSupports(v)) return;
    designShear(v);
}

// The first stages: everything up to the span design.
bool Form1::designStrengths(BtgDim& v) {
    const bool raknad = v.balk || v.tbalk || v.pelare;
    // Panel defaults: a given stirrup spacing for beams; bar counts for the
    // counted sections, spacings for a slab.
    if (Val(Combo28.text()) == 0 && (v.balk || v.tbalk) && spannval == 0) Combo28.setText("300");
    if (raknad) {
        if (Val(Combo25.text()) > 90 || Val(Combo16.text()) > 90) {
            Combo25.setText("2");
            Combo16.setText("2");
        }
    } else if (Val(Combo25.text()) < 25 || Val(Combo16.text()) < 25) {
        Combo25.setText("300");
        Combo16.setText("300");
    }

    // The section along the beam: the largest height, and whether width or
    // height vary.
    const int mitt = CInt(antdel / 2.0);
    hskala = 0;
    breddvar = 0;
    snittvar = 0;
    for (int p = CInt(forstapkt) + 1; p <= sistapkt - 1; ++p) {
        hskala = std::max(hskala, hojdpkt(p));
        if (styvpkt(p) != styvpkt(mitt)) breddvar = snittvar = -1;
        if (hojdpkt(p) != hojdpkt(mitt)) snittvar = -1;
    }

    // Direct loads: the envelopes are the moment of the current case, per
    // metre of width except for a T-beam and a column, whose envelopes the
    // design reads whole (a column's design moment is divided by its width
    // once, in the span stage).
    if (pkmod == 0)
        for (int p = CInt(forstapkt); p <= sistapkt; ++p)
            step([&] {
                const double m = v.tbalk || v.pelare ? moment(p) : Div(moment(p), styvpkt(p));
                if (moment(p) > 0) mmax(p) = m;
                else mmin(p) = m;
            });
    if (v.kalkyl && Combo3.text() != Combo2.text()) Combo2.setText(Combo3.text());
    erfantuk = erfantok = 99;
    maxccuk = maxccok = 0;
    minareauk = 0;

    // The service state cannot work with zeta 0: the model is reset.
    if (Val(Combo17.text()) == 0 && pkmod != 0) refuseWithReset(medd(106));

    // Creep of the long-term share of the load.
    const double langandel = langtidkvot > 0 ? langtidkvot : 1;
    kryptal = static_cast<float>(Val(Combo14.text()) * langandel);

    // Concrete.
    const std::string klass = Combo4.text();
    v.gamman = klass == "2" ? 1.1 : (klass == "3" ? 1.2 : 1.0);
    std::string grad = Combo1.text();
    int ett = 1;
    btgklass(grad, btgfcc, btgfct, ett);
    v.rhomin = 0.01 * (btgfcc + 40) / 490;
    v.rhomax = 0.15 * btgfcc / 390;
    const std::string utf = Combo7.text();
    if (utf == "Btg II") {
        if (btgfcc > 24) {
            btgfcc = 24;
            if (klassvarnad == 0) {
                MsgBox(medd(249));
                klassvarnad = -1;
            }
        }
        btgfct = std::min(btgfct, 1.6);
    } else if (utf == "Btg III") {
        btgfcc = std::min(btgfcc, 11.5);
        btgfct = std::min(btgfct, 1.05);
    }
    btgfck = btgfcc;
    if (klass == "0") {
        v.fcd = btgfcc / 1.2;
        v.fctd = btgfct / 1.2;
    } else if (klass == "nskr") {
        v.fcd = 1.1 * btgfcc / 1.2;
        v.fctd = btgfct / 1.2;
    } else {
        v.fcd = btgfcc / 1.5 / v.gamman;
        v.fctd = btgfct / 1.5 / v.gamman;
    }
    if (grad == "egen") {
        v.fcd = btgfcd;
        v.fctd = btgflagga != 0 ? avfftd : btgftd;
        btge = btgflagga != 0 ? avfeck : btgeck;
    } else {
        btgftd = 0;
    }
    btgfcc = v.fcd;
    btgfct = v.fctd;
    btgeeff = 1000 * btge / (1 + kryptal);

    // Top bars and the least top area: two bars, or a column's bars per edge.
    v.fitop = Val(Combo5.text());
    v.atopmin = 1.57 * v.fitop * v.fitop / 1e6;
    if (v.pelare && harTal(Combo25.text())) v.atopmin = Val(Combo25.text()) * 3.14 * v.fitop * v.fitop / 4e6;

    // Bottom bars (a column's edge bars) and the least bottom area.
    std::string bgrad = v.pelare ? Combo2.text() : Combo3.text();
    v.fibot = Val(v.pelare ? Combo5.text() : Combo6.text());
    // Bars without a diameter have no area to count the bars by.
    if (v.fitop <= 0 || v.fibot <= 0) designStop(stangdiameterText());
    v.abotmin = 1.57 * v.fibot * v.fibot / 1e6;
    const double smax = Val(Combo16.text());
    if (!raknad && smax != 0) v.abotmin = std::max(v.abotmin, 1.57 * v.fibot * v.fibot / (2000 * smax));
    if (givenarm == 0 && !v.behall && !v.fall)
        for (int k = 0; k <= antfack; ++k) {
            armareauk(k) = v.pelare ? 0 : v.abotmin;
            armareaok(k) = v.atopmin;
        }
    tackuk = Val(Combo9.text()) / 1000;
    tackok = Val(Combo8.text()) / 1000;
    v.hmid = hojdpkt(mitt);
    v.dbot = v.hmid - tackuk - v.fibot / 2000;
    v.dtop = v.hmid - tackok - v.fitop / 2000;
    armkval(bgrad, v.fibot, v.fyk, v.mbal);
    v.fyd = armfyd(v.fyk, klass, armegen != 0, v.gamman, 431, false);
    v.abar = 3141 * (v.fibot / 1000) * (v.fibot / 1000) / 4;
    if (v.kalkyl) v.nkalk = CInt(Val(btgnkalk));
    return true;
}

// A state that the design cannot handle: the message, and the command ends
// with its results stale; the model stays as it is.
void Form1::designStop(const std::string& txt) {
    MsgBox(txt);
    resgiltig = 0;
    dimandr = -1;
    endCommand();
}

// The stirrup texts of both sides of every support: "c", the spacing, "-"
// and the zone length; empty where no stirrups are needed.
void Form1::stirrupTexts() {
    auto texten = [](double cc, double zon) { return cc < 1000 ? "c" + Trim(Str(cc)) + "-" + Trim(Str(zon)) : ""; };
    for (int i = 0; i <= antfack; ++i) {
        armtext1(i) = texten(arms1(i), armd1(i));
        armtext2(i) = texten(arms2(i), armd2(i));
    }
}
