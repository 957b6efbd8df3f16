// The bottom bars of every span: the sagging moments point by point (a
// T-beam once from its largest span moment), with the top bars counted as
// compression bars, turned into a bar count or a spacing and its text.
#include <algorithm>
#include <cmath>

#include "concrete/design/btgdim.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// omega of the rectangular compression zone for the relative moment m; false
// when the zone cannot take the moment (1 - 2m below 0).
bool omega(double m, double& w) {
    if (1 - 2 * m < 0) return false;
    w = 1 - std::sqrt(1 - 2 * m);
    return true;
}

std::string siffror(double x) { return Trim(Str(x)); }

// The message of a span whose section cannot carry its moment even with the
// compression bars counted; the sizing fails.
void ejBarformaga(Form1& f, int fack) {
    f.MsgBox(f.engelska != 0 ? "The section cannot carry the moment in span " + siffror(fack)
                             : "Tvärsnittet bär inte momentet i fack " + siffror(fack));
    f.dimandr = -1;
}

// A T-beam span, designed once from its largest span moment.
bool designTBeamSpan(Form1& form, BtgDim& v, int i) {
    const int k = i + 1;
    // p0 and p1 are the point indices of the span's two supports; the T-beam loop below reads
    // every point from p0 to p1, the supports included.
    const int p0 = CInt(form.stodx(i) / form.steg), p1 = CInt(form.stodx(i + 1) / form.steg);
    double fiuk = v.fibot / 1000;
    double nt = 0;
    // With spannval set, nt is the least normal force over the span, each value rounded by CLng;
    // the start of 10000 lets any smaller value win, and without spannval nt stays 0.
    if (form.spannval != 0) {
        nt = 10000;
        for (int p = p0; p <= p1; ++p) nt = std::min(nt, static_cast<double>(CLng(form.normpkt(p))));
    }
    form.mfaltmax(i) = 0;
    for (int p = p0; p <= p1; ++p) form.mfaltmax(i) = std::max(form.mfaltmax(i), form.mmax(p));
    // The calculator keeps p at this value, so b below is read at that point; the beam run moves p
    // to the first point after the support.
    int p = 600;
    double m = 0, nc = 0;
    if (v.kalkyl) {
        nc = v.nkalk;
        const double e = form.omvand != 0 ? form.ttp - form.tackuk - fiuk / 2
                                          : form.hojdpkt(1) - form.ttp - form.tackuk - fiuk / 2;
        m = form.btgmkalk + nc * e;
    } else {
        p = CInt(form.stodx(i) / form.steg + 1);
        m = form.mfaltmax(i) + nt * (form.hojdpkt(p) - form.ttp - form.tackuk - fiuk / 2);
    }
    const double d = form.thojdspann(i) - form.tackuk - fiuk / 2;
    // mcs is the moment the least top bars carry at fyd over the lever d - tackok - 0.008; only a
    // larger moment leaves a share mc for the concrete and counts those bars as compression bars.
    const double mcs = v.atopmin * v.fyd * (d - form.tackok - 0.008);
    double mc = m, astryck = 0;
    if (m > mcs) {
        mc = m - mcs;
        astryck = v.atopmin;
    }
    const double b = form.omvand != 0 ? form.styvpkt(p) : form.bpkt(p);
    // rel is the concrete's share and relfull the whole moment, both relative; e.g. mc = 100 kNm,
    // d = 0.5, fcd = 20, b = 0.3 gives 100 / (0.25 x 20000 x 0.3) = 0.067.
    const double rel = mc / (d * d * v.fcd * 1000 * b), relfull = m / (d * d * v.fcd * 1000 * b);
    // tryckvarnad limits this message to once per run, and columns never get it.
    if (rel > v.mbal && form.tryckvarnad == 0 && !v.pelare) {
        form.Text5.setText("Tryckarm.");
        form.MsgBox(form.medd(377));
        form.tryckvarnad = -1;
    }
    // A typed bottom diameter replaces the one from designStrengths, so abar and the stored
    // diameter of span k follow it.
    if (harTal(form.Combo6.text())) {
        v.fibot = Val(form.Combo6.text());
        fiuk = v.fibot / 1000;
        form.diamuk(k) = v.fibot;
        v.abar = 3141 * fiuk * fiuk / 4;
    }
    // A span without sagging gets the least bar count of Combo16 times one bar's area.
    if (rel <= 0) {
        form.armareauk(k) = Val(form.Combo16.text()) * v.abar / 1000;
        return true;
    }
    double w = 0, wfull = 0;
    if (!omega(rel, w)) {
        ejBarformaga(form, k);
        // A beam run goes on with its other spans after the message, while the calculator stops.
        return !v.kalkyl;
    }
    // The area is the tension force over the lever d(1 - w/2), less the normal forces, over fyd,
    // plus the compression bars; when the whole moment also fits, the smaller of the two areas is
    // kept.
    double as = (mc / (d * (1 - w / 2)) - nt - nc) / v.fyd + astryck;
    if (omega(relfull, wfull)) as = std::min(as, (m / (d * (1 - wfull / 2)) - nt - nc) / v.fyd);
    as = std::max(as, 0.0);
    // abar holds the bar area times 1000, hence the factor; e.g. fi 16 gives abar 0.201, and as =
    // 0.0008 m2 gives n = 3.98, rounded to nhel 4 and ntiondel 4.0.
    const double n = 1000 * as / v.abar;
    double nhel = n;
    form.uppavrund(nhel);
    const double ntiondel = uppTiondel(n);
    // erfantuk starts at 99 in designStrengths and keeps the least count over the spans.
    form.erfantuk = std::min(form.erfantuk, ntiondel);
    const double nprov = std::max(nhel, Val(form.Combo16.text()));
    const double aprov = nprov * v.abar / 1000, areq = ntiondel * v.abar / 1000;
    form.minareauk = Val(form.Combo16.text()) * v.abar / 1000;
    // The bars do not fit in one layer when three bar widths per bar plus one bar plus both covers
    // exceed the width; the warning comes once and not with nkaktiv set.
    if (3 * nprov * fiuk + fiuk + 2 * form.tackuk > form.styvpkt(1) && form.lagervarnad == 0 &&
        form.nkaktiv == 0) {
        form.MsgBox(form.medd(274));
        form.lagervarnad = -1;
    }
    // armokad records that the stored need grew; in keep mode the stored texts and areas are
    // replaced only then.
    if (form.armbehuk(k) < areq) form.armokad = -1;
    if (form.armbehuk(k) < areq || !v.behall) {
        form.armuk(k) = ntiondel < 0.05 ? "" : siffror(ntiondel) + "f" + siffror(v.fibot);
        form.armukteo(k) = form.armuk(k);
        form.armareauk(k) = aprov;
        form.armbehuk(k) = areq;
    } else {
        form.armuk(k) = form.armukteo(k);
    }
    // The calculator shows the text and returns false, so btgdim runs no later stage.
    if (v.kalkyl) {
        form.Text5.setText(form.armukteo(k));
        form.armareauk(k) = aprov;
        return false;
    }
    return true;
}

}  // namespace

bool Form1::designSpans(BtgDim& v) {
    const double fiuk = v.fibot / 1000;
    // The loop takes the cantilevers too (vkons, hkons); span arrays are indexed k = i + 1,
    // support arrays i.
    for (int i = -vkons; i <= antfack - 1 + hkons; ++i) {
        const int k = i + 1;
        // A column's text names its edge bars, the bars it counts.
        diamuk(k) = v.pelare ? v.fibot : Val(Combo6.text());
        if (v.tbalk) {
            if (!designTBeamSpan(*this, v, i)) return false;
            continue;
        }
        const int p0 = CInt(stodx(i) / steg), p1 = CInt(stodx(i + 1) / steg);
        double nmax = 0, asmax = 0, bmin = styvpkt(p0), hmin = v.hmid;
        bool barande = true;
        // Only the inner points of the span are read, never the support points themselves.
        for (int p = p0 + 1; p <= p1 - 1; ++p) {
            const double h = hojdpkt(p), b = styvpkt(p);
            if (b <= 0) continue;
            const double d = h - fiuk / 2 - tackuk;
            bmin = std::min(bmin, b);
            if (snittvar != 0) {
                v.hmid = h;
                hmin = std::min(hmin, h);
            }
            const double n = normpkt(p), e = h / 2 - tackuk - fiuk / 2;
            double m = mmax(p);
            // A positive normal force adds n·e per metre of width; in single-case mode only a
            // sagging current moment counts.
            if (n > 0) m = mmax(p) + n * e / b;
            else if (v.fall) m = moment(p) > 0 ? moment(p) / b : 0;
            // A column takes the larger of its two envelopes plus the normal force's moment,
            // divided by the width once here.
            if (v.pelare) m = (std::max(-mmin(p), mmax(p)) + n * e) / b;
            if (v.kalkyl) {
                m = btgmkalk + v.nkalk * (hojdpkt(1) / 2 - tackuk - fiuk / 2);
                if (v.balk) m /= styvpkt(0);
            }
            // The top bars as compression bars: a steel couple takes the
            // moment they can carry.
            double mfull = m, astryck = 0;
            if (v.balk || v.pelare) {
                if (v.kalkyl) {
                    const double fi = Val(Combo5.text());
                    v.atopmin = fi * fi * Val(Combo25.text()) * 3.14 / 4 / 1e6;
                }
                const double hav = v.dtop - tackuk;
                const double mcs = v.atopmin * v.fyd * hav / b;
                astryck = v.atopmin / b;
                // When the top bars alone can carry the moment, they take it all: astryck is sized
                // to it and the concrete gets nothing.
                if (m > mcs) {
                    m -= mcs;
                } else {
                    astryck = m / v.fyd / hav;
                    m = 0;
                }
            }
            const double rel = m / (d * d * v.fcd * 1000), relfull = mfull / (d * d * v.fcd * 1000);
            // tryckbehov is overwritten at each point, so the last point read decides the text
            // cleared below.
            tryckbehov = rel > v.mbal ? -1 : 0;
            // A point with a negative relative moment needs no bottom bars and is skipped.
            if (rel < 0) continue;
            double w = 0, wfull = 0;
            if (!omega(rel, w)) {
                barande = false;
                break;
            }
            const double t = m / (d * (1 - w / 2));
            double as = (t - n / b) / v.fyd + astryck;
            if (omega(relfull, wfull)) {
                const double asfull = (mfull / (d * (1 - wfull / 2)) - n / b) / v.fyd;
                as = std::min(as, asfull);
            }
            if (v.kalkyl) as -= v.nkalk / v.fyd / styvpkt(1);
            if (v.nskr) {
                if (as / d < v.rhomin && !v.pelare) as = v.rhomin * d;
                if (as / d > v.rhomax) {
                    MsgBox(medd(109));
                    return false;
                }
            }
            // A tiny area is raised to 1e-6 to mark a point that was designed; a column's marker
            // returns to 0.
            if (as < 1e-7) as = 1e-6;
            if (v.pelare && as == 1e-6) as = 0;
            if (rel > v.mbal && !v.pelare) {
                if (tryckvarnad == 0) {
                    MsgBox(medd(377));
                    preint.setEnabled(false);
                    tryckvarnad = -1;
                }
                Text5.setText("");
            }
            // nmax is the bar count over the point's width b; a slab's b of 1 makes it bars per
            // metre.
            if (as > 0) nmax = std::max(nmax, 1000 * b * as / v.abar);
            asmax = std::max(asmax, as);
            // The calculator designs only its first point.
            if (v.kalkyl) break;
        }
        if (!barande) {
            ejBarformaga(*this, k);
            if (v.kalkyl) {
                Text5.setText("");
                return false;
            }
            continue;
        }

        if (asmax == 0) asmax = 1e-6;
        if (v.pelare) {
            // A column's count is divided by the bars per edge of Combo25, and faltsum keeps the
            // largest quotient over the spans.
            const double u = nmax == 0 ? 0 : Div(nmax, Val(Combo25.text()));
            faltsum = std::max(faltsum, u);
        }
        const bool raknad = v.balk || v.tbalk || v.pelare;
        double aprov = 0, areq = 0, aused = 0, s = 0;
        if (raknad) {
            if (v.kalkyl) asmax -= v.nkalk / v.fyd;
            const double ntiondel = uppTiondel(nmax);
            double n = ntiondel;
            uppavrund(n);
            if (3 * n * fiuk + fiuk + 2 * tackuk > bmin && lagervarnad == 0 && nkaktiv == 0) {
                MsgBox(medd(274));
                lagervarnad = -1;
            }
            erfantuk = std::min(erfantuk, n);
            double nprov = std::max(n, Val(Combo16.text()));
            if (v.pelare) nprov = std::max(nprov, Val(Combo25.text()));
            aprov = nprov * v.abar / 1000;
            areq = ntiondel * v.abar / 1000;
            // The calculator's least area is the bars actually provided; a beam takes Combo16's
            // count.
            minareauk = (v.kalkyl ? nprov : Val(Combo16.text())) * v.abar / 1000;
            if (asmax > 1e-6) {
                if (armbehuk(k) < areq) armokad = -1;
                // Outside single-case and keep modes, every span is rewritten whether or not its
                // need grew.
                if (armbehuk(k) < areq || (!v.fall && !v.behall)) {
                    const std::string fi = "f" + siffror(diamuk(k));
                    armuk(k) = Str(ntiondel) + fi;
                    if (v.kalkyl) {
                        Text5.setText(armuk(k));
                        armareauk(k) = aprov;
                        if (tryckbehov != 0) Text5.setText("");
                        return false;
                    }
                    // A column stores its edge area atopmin for both faces, at span k and at
                    // support i.
                    if (v.pelare) {
                        armareauk(k) = armbehuk(k) = armareaok(k) = armbehok(k) = v.atopmin;
                        armareaok(i) = armbehok(i) = v.atopmin;
                    } else {
                        armareauk(k) = aprov;
                        armbehuk(k) = areq;
                    }
                }
            }
        } else {
            // abar over the area per metre gives the spacing in mm; e.g. fi 12 gives abar 0.113,
            // and asmax 0.0005 gives s = 226.
            s = Int(v.abar / asmax);
            maxccuk = std::max(maxccuk, s);
            const double smax = Val(Combo16.text());
            // aused is the area at the spacing actually laid: Combo16's spacing when it is smaller
            // than s.
            aused = v.abar / (smax != 0 && smax < s ? smax : s);
            if (asmax > 1e-6) {
                // The spacing never exceeds 2000 times the least height in the span, e.g. 400 mm
                // at h = 0.2 m.
                s = std::min(static_cast<double>(CLng(s)), 2000 * hmin);
                if (armareauk(k) < aused) armokad = -1;
                if (armareauk(k) < aused || (!v.fall && !v.behall)) {
                    armuk(k) = Str(diamuk(k)) + "c" + siffror(s);
                    armareauk(k) = aused;
                    if (v.kalkyl) {
                        Text5.setText(armuk(k));
                        if (tryckbehov != 0) Text5.setText("");
                        return false;
                    }
                }
            }
        }
        // A span that needed no bars keeps at least the least bottom area of designStrengths.
        if (asmax <= 1e-6) {
            // No bars needed: the least bars stay.
            armareauk(k) = std::max(aprov, v.abotmin);
            armbehuk(k) = std::max(areq, v.abotmin);
        }
        if (tryckbehov != 0) Text5.setText("");
    }
    // Typed bottom bars may not fall below what this design gave.
    for (int k = 0; k <= antfack; ++k) areauk0(k) = armareauk(k);
    return true;
}
