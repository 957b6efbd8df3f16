// The result screen: after every calculation and every change of what is
// shown, the scales of the diagrams, the governing deflections, the natural
// frequency, and then the diagrams of the single case or of the envelopes
// with the value rows under them.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// The bottom edge of the diagram band.
constexpr double bandbotten = 489;

// A value v of a diagram lies at y = noll + v / skala; hi and lo are the
// extremes (taken from 0), lo at the top of the band and hi at its bottom.
// A zero band height leaves the scale as it was.
void diagramskala(double hi, double lo, double hojd, double& skala, double& noll) {
    step([&] {
        double s = Div(hi - lo, hojd);
        if (s == 0) s = 1;
        skala = s;
    });
    noll = -lo / skala + bandbotten - hojd;
}

// On the first screen after a run that kept the reinforcement, and the
// cracks, of the previous one, the query list says so; not when the kept
// bars fell short.
void behallnaArmeringar(Form1& f) {
    if (f.ritflagga == 0 || f.armokad != 0) return;
    if (f.sprickor.checked())
        f.datarad(f.medd(284));
    else if (f.armer.checked())
        f.datarad(f.medd(286));
}

// The drawing frame, the drawing step, the end point of the beam and the
// shortening of the chord by the deflection.
void diagramramar(Form1& f) {
    Canvas& w = f.dev(1);
    w.scale(0, 30, 640, 510);
    // A query after this screen prints in the text block, wherever a zoom
    // left the place for its line.
    f.datklick = 0;
    f.Grid3.setVisible(false);
    f.ritsteg = std::max(CInt(f.antdel / 600.0), 1);
    f.sistapkt = CInt(f.slutx / f.steg);
    step([&] {
        if (f.btgval != 0)
            for (int i = CInt(f.forstapkt); i <= f.sistapkt; ++i) f.vinkand(i) = f.mrdneg(i);
        double s = 0;
        for (int i = CInt(f.forstapkt); i <= f.sistapkt - 1; ++i) s += std::sqrt(1 - f.vinkand(i) * f.vinkand(i));
        s = s * f.totlangd / f.antdel;
        f.forkortning = f.totlangd - s;
        if (f.btgval != 0) f.forkortning += Val(f.Combo30.text()) * (f.slutx - f.vkonsl) / 1000;
    });
}

// The governing deflection of each span: the larger in magnitude of the
// largest and the smallest, a tie giving the largest.
void faltnedb(Form1& f) {
    const bool enskilt = f.pkmod == 0 && f.akande == 0;
    for (int k = 0; k <= f.antfack - 1; ++k)
        step([&] {
            double a = 0, b = 0;
            for (long i = CLng(f.stodx(k) / f.steg); i <= CLng(f.stodx(k + 1) / f.steg); ++i) {
                const double upp = enskilt ? f.nedb(i) : f.nedbmax(i);
                const double ned = enskilt ? f.nedb(i) : std::min(f.nedbmax(i), f.nedbmin(i));
                a = std::max(a, upp);
                b = std::min(b, ned);
            }
            f.faltres(k) = std::abs(a) < std::abs(b) ? b : a;
        });
}

// The moment line kept when the scale was locked, as green dashes.
void lastmomentlinje(Form1& f) {
    Canvas& w = f.dev(1);
    for (int i = CInt(f.forstapkt); i < f.sistapkt - f.ritsteg && i < f.antdel && i > -1; i += 3)
        w.line(f.diagx(i), f.momnoll + f.momref(i) / f.momskala, f.diagx(i + 1), f.momnoll + f.momref(i + 1) / f.momskala,
               paletteColor(2));
}

// The moment and shear scales from the envelopes, or from the single case.
// A load-combination run gets back the upper envelope that its passes kept
// (for a concrete column the positive resistance), and the moment scale
// also takes that in.
void momentskalor(Form1& f, int fran, int till, bool enskilt) {
    double mhi = 0, mlo = 0, vhi = 0, vlo = 0;
    for (int i = fran; i <= till; ++i) {
        mhi = std::max(mhi, enskilt ? f.moment(i) : f.mmax(i));
        mlo = std::min(mlo, enskilt ? f.moment(i) : f.mmin(i));
        vhi = std::max(vhi, enskilt ? f.tvarkr(i) : f.vmax(i));
        vlo = std::min(vlo, enskilt ? f.tvarkr(i) : f.vmin(i));
    }
    if (!enskilt && f.pkmod != 0) {
        for (int i = 0; i <= f.antdel; ++i) {
            if (f.btgbjalke2 != 0) f.mmaxspar(i) = f.mrdpos2(i);
            f.mmax(i) = f.mmaxspar(i);
        }
        for (int i = fran; i <= till; ++i) {
            mhi = std::max(mhi, f.mmax(i));
            mlo = std::min(mlo, f.mmin(i));
        }
    }
    if (f.momlas != 0) {
        mhi = f.mskalmax;
        mlo = f.mskalmin;
    }
    f.lastfaktor = 1;
    diagramskala(mhi, mlo, f.diaghojd, f.momskala, f.momnoll);
    diagramskala(vhi, vlo, f.diaghojd, f.tvarskala, f.diagmax);
}

void nedbskalor(Form1& f) {
    const bool enskilt = f.pkmod == 0 && f.akande == 0;
    double h = 0;
    f.minned = 0;
    for (int i = CInt(f.forstapkt); i <= f.sistapkt; ++i) {
        h = std::max(h, enskilt ? f.nedb(i) : f.nedbmax(i));
        f.minned = std::min(f.minned, enskilt ? f.nedb(i) : std::min(f.nedbmax(i), f.nedbmin(i)));
    }
    f.ledrakn = f.ledtal;
    diagramskala(h, f.minned, f.diaghojd, f.nedbskala, f.tradiag);
    f.maxned = h - f.minned;
    f.tradefl0 = h;
    f.tradefl1 = f.minned;
}

// A frame braced against sway: every support restrains the rotation.
void svajstagad(Form1& f) {
    for (int i = -f.vkons; i <= f.antfack + f.hkons; ++i)
        if (f.stodpost(3, i) == 0) return;
    f.restext(f.antrestext) = f.medd(394);
    ++f.antrestext;
}

// The result screen: the scales, the governing values and the diagrams of
// the last calculation, with the value rows under them (zoombak_Click).
void resultatskalor(Form1& f) {
    if (f.resgiltig == 0) svajstagad(f);
    faltnedb(f);
    nedbskalor(f);
    momentskalor(f, CInt(f.forstapkt), f.sistapkt - 1, false);
    f.plottmenyer();
    f.trarader();
    if (f.pkmod == 0 && f.akande == 0) {
        f.fallmax = f.fallmin = 0;
        for (int i = 1; i <= f.antdel; ++i) {
            f.fallmax = std::max(f.fallmax, f.nedb(i));
            f.fallmin = std::min(f.fallmin, f.nedb(i));
        }
        if (f.inflmod != 0) f.diaghojd = 280;
        diagramskala(f.fallmax, f.fallmin, f.diaghojd, f.nedbskala, f.tradiag);
        if (f.inflmod == 0) momentskalor(f, 1, f.antdel, true);
    }
    // A channel or an angle takes no normal force.
    if (f.ulprofil != 0) f.nkaktiv = 0;
    if (f.flytl.checked()) f.flytleder();
    f.stalrader();
    // The normal force that the value rows show: in a single case its sum,
    // with the self weight on a column; the load cases keep theirs of
    // largest magnitude.
    if (f.resgiltig == 0 && f.pkmod == 0 && f.akande == 0)
        f.resvarde = f.lastfallet.normkr1 + f.pelvarde + f.lastfallet.normkr2 + f.pelvarde2;
    if (f.resgiltig == 0 && f.spannval != 0) f.sparlindata();
    f.omfragor();
    // Outside the beam the single case shows nothing.
    for (int i = 0; i <= f.antdel; ++i)
        if (i < f.forstapkt || i > f.sistapkt) f.tvarkr(i) = f.nedb(i) = f.vinkand(i) = 0;
    f.vkonsfack = f.vkonsl != 0 && f.vkons == 0 ? 1 : 0;
    f.hkonsfack = f.hkonsl != 0 && f.hkons == 0 ? 1 : 0;
    if (f.egensvang != 0) f.egenfrekvens();
    if (f.tradefl0 > std::abs(f.tradefl1) && f.tradefl0 > 0.01) f.heltalsnedb = -1;
    if (f.trpflagga != 0) f.platkoll();
}

// The bending stiffness along the beam at a third of its scale: the
// stiffest point reaches the top of the band.
void styvhetskurva(Form1& f) {
    double m = 0;
    for (int i = 0; i <= f.antdel; ++i) m = std::max(m, f.eipkt(i));
    step([&] {
        double s = -Div(m, f.diaghojd);
        if (s == 0) s = 1;
        f.utnskala = s;
    });
    f.utnnoll = bandbotten - f.diaghojd - m / (3 * f.utnskala);
    f.nollinje(f.utnnoll, paletteColor(1));
    f.kurva(f.eipkt, 3 * f.utnskala, f.utnnoll, paletteColor(1));
}

void slutsteg(Form1& f) {
    if (f.plottstyv != 0) styvhetskurva(f);
    // The strand search comes after the drawing: each of its steps runs a
    // calculation whose own result screen draws the next results, and a
    // screen that went on drawing after the search returned would draw the
    // last calculation's results to the scales of its own, earlier one.
    f.spanniteration();
    // A concrete section offers to keep its reinforcement, and a beam also
    // its cracks, for the next calculation.
    if (f.btgmaterial != 0) {
        f.armerSynlig(true);
        if (f.btgsnitt == 0) f.sprickorSynlig(true);
    }
    f.resgiltig = -1;
    f.Text3.setFocus();
    Canvas& w = f.dev(1);
    w.currentY = 322;
    w.print("");
    // A run that left limit-load theory out for this beam keeps the choice
    // for the next one, and a save keeps it in the project. Only the first
    // screen of the run does so: a later redraw leaves the option as the
    // user may since have set it.
    if (f.ejflytl != 0 && f.ritflagga != 0) {
        f.granslastBock(true);
        f.gransrakn = -1;
    }
    f.ritflagga = 0;
}

// The bending stress of a steel or timber beam, -|1000 M / W| in MPa per
// point with W the section's stress modulus line (cm3), its largest value
// at the top of the band; gives that smallest (most negative) value.
// Where a point has no modulus no curve is drawn and 0 is given.
double spanningskurva(Form1& f) {
    f.ritsteg = f.antdel > 500 ? CInt(f.antdel / 300.0) : 1;
    for (int i = CInt(f.forstapkt); i <= f.sistapkt; ++i)
        if (f.mlang(i) == 0) return 0;
    double m = 0;
    for (int i = CInt(f.forstapkt); i <= f.sistapkt; ++i) {
        f.utnpkt(i) = -std::abs(1000 * f.moment(i) / f.mlang(i));
        m = std::min(m, f.utnpkt(i));
    }
    diagramskala(0, m, f.diaghojd, f.utnskala, f.utnnoll);
    f.nollinje(f.utnnoll, paletteColor(1));
    f.kurva(f.utnpkt, f.utnskala, f.utnnoll, paletteColor(1));
    return m;
}

// The utilisation along the beam on a fixed scale: 0 at y 289, 1 at y 227;
// with `rita` the two lines and the curve.
void utnband(Form1& f, bool rita) {
    f.utnskala = 3.0 / 186;
    f.utnnoll = 289;
    if (!rita) return;
    f.nollinje(227, paletteColor(1));
    f.nollinje(f.utnnoll, paletteColor(1));
    f.kurva(f.utnpkt, f.utnskala, f.utnnoll, paletteColor(1));
}

}  // namespace

void Form1::zoombak_Click() {
    // While the calculator is on the window is its screen: result rows
    // would stand under its boxes, and its typed forces are not the beam's.
    if (direkt == -1) {
        ritindata(0, 0);
        return;
    }
    markorvarde = 0;
    // Results that a command has made stale (the model, a panel's grade or
    // class, the bracing changed since the run) are not drawn again beside
    // the values they were not calculated with: the beam is drawn as it
    // stands until the next calculation. A calculation under way draws its
    // own results, and the influence lines theirs.
    if (resfinns != 0 && resgiltig == 0 && korpagar == 0 && inflmod == 0) {
        ritindata(0, 0);
        return;
    }
    punktmomentreaktioner();
    if (!stalskarmstart()) return;
    resultatskalor(*this);
    diagramramar(*this);
    if (pkmod == 0 && akande == 0)
        direktskarm();
    else
        kombskarm();
}

// The natural frequency from the largest deflection under the loads of the
// pattern, once per calculation, and a line at every support.
void Form1::egenfrekvens() {
    long a = 0, b = antdel;
    step([&] {
        if (vkonsfack == 1) a = CLng(stodx(1) / steg);
        if (hkonsfack == 1) b = CLng(stodx(antfack - 1) / steg);
    });
    double y = 0, yk = 0;
    for (long i = a; i <= b; ++i) y = std::max(y, std::abs(nedb(i)));
    for (long i = 0; i <= antdel; ++i)
        if (i <= a || i >= b) yk = std::max(yk, std::abs(nedb(i)));
    if (yk / 1.23 > y) y = yk / 1.23;
    double f = 0;
    // A zero deflection leaves the frequency 0.
    step([&] {
        f = Div(1.04 * 17.9, std::sqrt(1000 * y));
        f = f > 1.2 ? CInt(10 * f) / 10.0 : CInt(100 * f) / 100.0;
    });
    if (antrestext < 0) antrestext = 0;
    if (frekvrad == 0) {
        restrad(" Egenfrekvens ca" + Str(f) + " Hz");
        // The loads change direction from span to span: no member is
        // checked under them, and the screen says so where it shows a
        // section that could be.
        if (stalsekt() || btgmaterial != 0 || travald != 0)
            restrad(sprakval(" Ingen dimensionering: slå av Egensvängning", " No design: switch Natural vibration off"));
        ++frekvrad;
    }
    if (sistapkt <= forstapkt) return;
    for (int k = 0; k <= antfack; ++k) dev(1).line(diagx(stodx(k) / steg), 300, diagx(stodx(k) / steg), ritkant2, 0);
}

double Form1::diagx(double i, double forskj) const {
    return 24 + forskj + (i - forstapkt) * ritkant2 / (sistapkt - forstapkt);
}

void Form1::nollinje(double y, int farg) { dev(1).line(ritkant, y, 24, y, farg); }

void Form1::kurva(const Punktrad& v, double skala, double noll, int farg, double forskj, bool sprickfarg,
                  bool fortsatt) {
    if (sistapkt <= forstapkt) return;
    Canvas& w = dev(1);
    const int forst = CInt(forstapkt);
    if (!fortsatt) w.currentX = diagx(forst, forskj);
    w.currentY = noll + v(forst) / skala;
    for (int i = forst + (fortsatt ? 0 : 1); i <= sistapkt; ++i)
        w.lineTo(diagx(i, forskj), noll + v(i) / skala, sprickfarg ? paletteColor(4 + CInt(sprickpkt(i))) : farg);
}

// The single case: the input picture, the value rows, the moment line, the
// deflection line (coloured where the concrete cracks) and the shears.
void Form1::direktskarm() {
    Canvas& w = dev(1);
    w.autoRedraw = true;
    w.cls();
    w.autoRedraw = false;
    w.currentX = 0;
    w.currentY = (nlasttext + 1) * 12 + 30;
    if (!(gransrakn != 0 && ritflagga != 0)) ritindataResultat();
    double minstsigma = 0;
    if (sigmaval != 0 && (stalsekt() || travald != 0) && egensvang == 0) minstsigma = spanningskurva(*this);
    // A limit-load run that found the beam collapsing under its loads has no
    // moments or deflections to show at that load.
    const bool kollaps = gransutnmax >= 1;
    if ((ritflagga == 0 || gransrakn == 0) && egensvang == 0 && !kollaps) resrad2(1);
    if (kollaps) gransorsakrad(w, radStart());
    if (utanpunkt != 0) return;
    if (inflmod == 0) {
        if (!kollaps && (ritflagga == 0 || (gransrakn == 0 && !euler.checked()))) {
            nollinje(momnoll, w.foreColor);
            kurva(moment, momskala, momnoll, w.foreColor);
            if (momlas != 0) lastmomentlinje(*this);
        }
        diagramskala(0, minstsigma, diaghojd, utnskala, utnnoll);
        if (plmlång.checked() && !flytl.checked() && dimensioneringsfall()) utnband(*this, sigmaval == 0);
        if (!kollaps && (ritflagga == 0 || gransrakn == 0)) {
            nollinje(tradiag, paletteColor(4));
            kurva(nedb, nedbskala, tradiag, 0, 0, true);
            if (plottvar == 1) {
                nollinje(diagmax, paletteColor(2));
                kurva(tvarkr, tvarskala, diagmax, paletteColor(2), 0.5);
            }
        }
        if (egensvang != 0)
            for (int i = 0; i <= antfack; ++i) {
                const double x = diagx(stodx(i) / steg);
                w.line(x, 200, x, 400);
            }
    }
    if (inflmod != 0 || qflagga != 0) inflskarm();
    slutsteg(*this);
}

// The envelopes: the value rows, the closed outline of the moment envelope,
// the utilisation band, the service and long-term moment lines, the shear
// and deflection envelopes and the support lines.
void Form1::kombskarm() {
    stalkombrader();
    Canvas& w = dev(1);
    w.autoRedraw = true;
    behallnaArmeringar(*this);
    ritindataResultat();
    const int forst = CInt(forstapkt);
    if (akande != 0) {
        for (int i = vkonsl > 0 ? 1 : 0; i <= antfack - 1; ++i)
            step([&] {
                const long k = CLng(stodx(i) / steg + 1);
                rbrmin(i) = std::max(vmax(k), -vmin(k));
            });
        for (int i = 1; i <= (hkonsl > 0 ? antfack - 1 : antfack); ++i)
            step([&] {
                const long k = CLng(stodx(i) / steg - 1);
                rbrmax(i) = std::max(-vmin(k), vmax(k));
            });
    }
    // A limit-load run that found the beam collapsing under a case has no
    // value rows or moment envelope to show.
    const bool kollaps = gransutnmax >= 1;
    if (!kollaps) {
        resrad(1);
        nollinje(momnoll, 15);
    } else {
        gransorsakrad(w, radStart());
    }
    // The envelope as one closed outline: the lower curve out, the upper back.
    if (!kollaps && sistapkt > forstapkt) {
        w.currentX = diagx(forst);
        w.currentY = momnoll + mmin(forst) / momskala;
        for (int i = forst + 1; i <= sistapkt; ++i) w.lineTo(diagx(i), momnoll + mmin(i) / momskala);
        for (int i = sistapkt; i >= forst; --i) w.lineTo(diagx(i), momnoll + mmax(i) / momskala);
    }
    if (plmlång.checked() && nkaktiv == 0 && ((stalsekt() && Check5.value() == 0) || travald != 0)) utnband(*this, true);
    if (plmbruk.checked()) kurva(mbruk, momskala, momnoll, paletteColor(1));
    if (plmlång.checked() && btgval != 0) kurva(mlang, momskala, momnoll, paletteColor(12));
    if (plottvar == 1) {
        nollinje(diagmax, paletteColor(2));
        kurva(vmin, tvarskala, diagmax, paletteColor(2), 0.5);
        kurva(vmax, tvarskala, diagmax, paletteColor(2), 0.5);
    }
    // The lower deflection curve starts where the upper one ended.
    nollinje(tradiag, paletteColor(4));
    kurva(nedbmax, nedbskala, tradiag, 0, 0, true);
    kurva(nedbmin, nedbskala, tradiag, 0, 0, true, true);
    // Unfactored travelling loads give the stress table.
    if (akande != 0 && akgamma2 == 1) akspanning();
    for (int i = 1; i <= antfack - 1; ++i) {
        const double x = diagx(stodx(i) / steg);
        w.line(x, 500 - diaghojd, x, 500);
    }
    if (vkonsl == 0) w.line(24, 500 - diaghojd, 24, 450);
    if (hkonsl == 0) w.line(ritkant, 500 - diaghojd, ritkant, 450);
    // The steel lines above left the larger of the section and the
    // lateral-torsional utilisation in utnpkt.
    if (plmlång.checked()) utnband(*this, nkaktiv == 0 && sigmaval == 0);
    slutsteg(*this);
}

// The input picture under the results: its line-load plot shows the self
// weight with the partial coefficient of the permanent load.
void Form1::ritindataResultat() {
    resritflagg = -1;
    Aterstall aterstall([&] { resritflagg = 0; });
    ritindata(0, 0);
}
