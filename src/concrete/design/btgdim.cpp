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

namespace {

// The first stages: everything up to the span design.
bool designStrengths(Form1& f, BtgDim& v) {
    const bool raknad = v.balk || v.tbalk || v.pelare;
    // Panel defaults: a given stirrup spacing for beams; bar counts for the
    // counted sections, spacings for a slab.
    if (Val(f.Combo28.text()) == 0 && (v.balk || v.tbalk) && f.spannval == 0) f.Combo28.setText("300");
    if (raknad) {
        if (Val(f.Combo25.text()) > 90 || Val(f.Combo16.text()) > 90) {
            f.Combo25.setText("2");
            f.Combo16.setText("2");
        }
    } else if (Val(f.Combo25.text()) < 25 || Val(f.Combo16.text()) < 25) {
        f.Combo25.setText("300");
        f.Combo16.setText("300");
    }

    // The section along the beam: the largest height, and whether width or
    // height vary.
    const int mitt = CInt(f.antdel / 2.0);
    f.hskala = 0;
    f.breddvar = 0;
    f.snittvar = 0;
    for (int p = CInt(f.forstapkt) + 1; p <= f.sistapkt - 1; ++p) {
        f.hskala = std::max(f.hskala, f.hojdpkt(p));
        if (f.styvpkt(p) != f.styvpkt(mitt)) f.breddvar = f.snittvar = -1;
        if (f.hojdpkt(p) != f.hojdpkt(mitt)) f.snittvar = -1;
    }

    // Direct loads: the envelopes are the moment of the current case, per
    // metre of width except for a T-beam and a column, whose envelopes the
    // design reads whole (a column's design moment is divided by its width
    // once, in the span stage).
    if (f.pkmod == 0)
        for (int p = CInt(f.forstapkt); p <= f.sistapkt; ++p)
            step([&] {
                const double m = v.tbalk || v.pelare ? f.moment(p) : Div(f.moment(p), f.styvpkt(p));
                if (f.moment(p) > 0) f.mmax(p) = m;
                else f.mmin(p) = m;
            });
    if (v.kalkyl && f.Combo3.text() != f.Combo2.text()) f.Combo2.setText(f.Combo3.text());
    f.erfantuk = f.erfantok = 99;
    f.maxccuk = f.maxccok = 0;
    f.minareauk = 0;

    // The service state cannot work with zeta 0: the model is reset.
    if (Val(f.Combo17.text()) == 0 && f.pkmod != 0) f.refuseWithReset(f.medd(106));

    // Creep of the long-term share of the load.
    const double langandel = f.langtidkvot > 0 ? f.langtidkvot : 1;
    f.kryptal = static_cast<float>(Val(f.Combo14.text()) * langandel);

    // Concrete.
    const std::string klass = f.Combo4.text();
    v.gamman = klass == "2" ? 1.1 : (klass == "3" ? 1.2 : 1.0);
    std::string grad = f.Combo1.text();
    int ett = 1;
    f.btgklass(grad, f.btgfcc, f.btgfct, ett);
    v.rhomin = 0.01 * (f.btgfcc + 40) / 490;
    v.rhomax = 0.15 * f.btgfcc / 390;
    const std::string utf = f.Combo7.text();
    if (utf == "Btg II") {
        if (f.btgfcc > 24) {
            f.btgfcc = 24;
            if (f.klassvarnad == 0) {
                f.MsgBox(f.medd(249));
                f.klassvarnad = -1;
            }
        }
        f.btgfct = std::min(f.btgfct, 1.6);
    } else if (utf == "Btg III") {
        f.btgfcc = std::min(f.btgfcc, 11.5);
        f.btgfct = std::min(f.btgfct, 1.05);
    }
    f.btgfck = f.btgfcc;
    if (klass == "0") {
        v.fcd = f.btgfcc / 1.2;
        v.fctd = f.btgfct / 1.2;
    } else if (klass == "nskr") {
        v.fcd = 1.1 * f.btgfcc / 1.2;
        v.fctd = f.btgfct / 1.2;
    } else {
        v.fcd = f.btgfcc / 1.5 / v.gamman;
        v.fctd = f.btgfct / 1.5 / v.gamman;
    }
    if (grad == "egen") {
        v.fcd = f.btgfcd;
        v.fctd = f.btgflagga != 0 ? f.avfftd : f.btgftd;
        f.btge = f.btgflagga != 0 ? f.avfeck : f.btgeck;
    } else {
        f.btgftd = 0;
    }
    f.btgfcc = v.fcd;
    f.btgfct = v.fctd;
    f.btgeeff = 1000 * f.btge / (1 + f.kryptal);

    // Top bars and the least top area: two bars, or a column's bars per edge.
    v.fitop = Val(f.Combo5.text());
    v.atopmin = 1.57 * v.fitop * v.fitop / 1e6;
    if (v.pelare && harTal(f.Combo25.text()))
        v.atopmin = Val(f.Combo25.text()) * 3.14 * v.fitop * v.fitop / 4e6;

    // Bottom bars (a column's edge bars) and the least bottom area.
    std::string bgrad = v.pelare ? f.Combo2.text() : f.Combo3.text();
    v.fibot = Val(v.pelare ? f.Combo5.text() : f.Combo6.text());
    // Bars without a diameter have no area to count the bars by.
    if (v.fitop <= 0 || v.fibot <= 0) f.designStop(f.stangdiameterText());
    v.abotmin = 1.57 * v.fibot * v.fibot / 1e6;
    const double smax = Val(f.Combo16.text());
    if (!raknad && smax != 0) v.abotmin = std::max(v.abotmin, 1.57 * v.fibot * v.fibot / (2000 * smax));
    if (f.givenarm == 0 && !v.behall && !v.fall)
        for (int k = 0; k <= f.antfack; ++k) {
            f.armareauk(k) = v.pelare ? 0 : v.abotmin;
            f.armareaok(k) = v.atopmin;
        }
    f.tackuk = Val(f.Combo9.text()) / 1000;
    f.tackok = Val(f.Combo8.text()) / 1000;
    v.hmid = f.hojdpkt(mitt);
    v.dbot = v.hmid - f.tackuk - v.fibot / 2000;
    v.dtop = v.hmid - f.tackok - v.fitop / 2000;
    f.armkval(bgrad, v.fibot, v.fyk, v.mbal);
    v.fyd = armfyd(v.fyk, klass, f.armegen != 0, v.gamman, 431, false);
    v.abar = 3141 * (v.fibot / 1000) * (v.fibot / 1000) / 4;
    if (v.kalkyl) v.nkalk = CInt(Val(f.btgnkalk));
    return true;
}

}  // namespace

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
    if (!designStrengths(*this, v)) return;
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
