// The set-up of a load case on the calculation points: the first part of the
// force-method solution. Every load of the case is lumped on the points of
// one simply supported beam over the whole calculation length; hinges and the
// tips of cantilevers become points of almost no stiffness, clamped ends
// small rotational flexibilities. A statement that faults (an index off the
// point arrays, a zero divisor) is skipped and the set-up goes on.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// The point at or left of a position in steps.
int pkt(double v) { return CInt(Int(v)); }

// True when the model and the load lists of the case fit the tables of the
// analysis: spans, points, redundants (interior supports and rotational
// restraints) and the rows of every load list.
bool inomAnalysgranser(const Form1& f) {
    // Rows from..to of a load table within its rows lo..hi.
    auto inom = [](long fran, long till, long lo, long hi) { return till < fran || (fran >= lo && till <= hi); };
    int momentstod = 0;
    for (int k = 0; k <= std::min(f.antfack, 62); ++k)
        if (f.stodpost(3, k) != 0 || (k == 0 && f.vinsp == 1) || (k == f.antfack && f.hinsp == 1))
            ++momentstod;
    return f.antfack >= 1 && f.antfack <= decltype(f.rotspar)::hi && f.antdel >= 1 &&
           f.antdel <= decltype(f.tempkrok)::hi && f.antfack - 1 + momentstod <= decltype(f.stodkraft)::hi &&
           inom(f.lastfallet.pl2grp + 1, f.lastfallet.npmom - 1, f.lastfallet.pmoml.lo1,
                f.lastfallet.pmoml.hi1) &&
           inom(0, f.lastfallet.nkrok - 1, f.lastfallet.krokl.lo1, f.lastfallet.krokl.hi1) &&
           inom(std::min(f.lastfallet.ntrapg1, f.lastfallet.ntrapg2) + 1, f.lastfallet.ntrap - 1,
                f.lastfallet.trapl.lo, f.lastfallet.trapl.hi) &&
           inom(0, f.lastfallet.ntrapls - 1, f.lastfallet.trapls.lo, f.lastfallet.trapls.hi) &&
           inom(0, f.lastfallet.ntrapp - 1, f.lastfallet.trapp.lo, f.lastfallet.trapp.hi) &&
           inom(0, f.lastfallet.npara - 1, f.lastfallet.parabl.lo, f.lastfallet.parabl.hi) &&
           inom(std::min(f.lastfallet.nplastg1, f.lastfallet.nplastg2) + 1, f.lastfallet.nplast - 1,
                f.lastfallet.plastl.lo1, f.lastfallet.plastl.hi1) &&
           inom(f.pkstart, f.lastfallet.antpl2 - 1, f.lastfallet.plastpk.lo1, f.lastfallet.plastpk.hi1) &&
           inom(0, f.lastfallet.antbenl - 1, f.lastfallet.punktl2.lo1, f.lastfallet.punktl2.hi1) &&
           inom(0, f.antled - 1, f.ledpost.lo2, f.ledpost.hi2) &&
           inom(f.nextr + 1, CInt(f.nkrad) - 1, f.extrlista.lo, f.extrlista.hi);
}

void uppNollstallning(Form1& f) {
    f.musvarde = 0;
    f.kvalniva = 0;
    for (int i = 0; i <= f.antdel; ++i) f.punktq(i) = 0;
    for (int k = 0; k <= f.antfack; ++k) {
        f.inspmom(k) = 0;
        f.rotspar(k) = f.stodpost(3, k);
    }
    f.sparvinsp = f.vinsp;
    f.sparhinsp = f.hinsp;
    if (f.akande == 0 && f.pkmod == 0) f.jamvfel = 0;
    f.egentot = 0;
    f.sumreak = 0;
    f.tomfragelista();
    f.datklick = 0;
}

// The dummy stretches beyond cantilever tips get a usable stiffness.
void uppKonsolstyvhet(Form1& f) {
    if (f.vkonsl == 0 && f.hkonsl == 0) return;
    double e = 0;
    if (!step([&] { e = f.eipkt(CInt(f.vkonsl / f.steg + 2)); })) return;
    if (f.vkonsl != 0)
        for (int i = 0; i <= CInt(f.vkonsl / f.steg); ++i) step([&] { f.eipkt(i) = e; });
    if (f.hkonsl != 0)
        for (int i = CInt(f.hkonsl / f.steg); i <= f.antdel; ++i) step([&] { f.eipkt(i) = e; });
}

// A point moment M at x, shifted by half a spacing, on two points (the
// travelling rows: j at most antdel-1, x' at most slutx before j is taken).
void uppMomentlast(Form1& form, double m, double x, bool rorlig) {
    double xp = x + form.steg / 2;
    int j;
    if (rorlig) {
        xp = std::min(xp, form.slutx);
        j = std::min(pkt(xp / form.steg), form.antdel - 1);
    } else {
        j = pkt(xp / form.steg);
        xp = std::min(xp, form.slutx);
    }
    const double f = xp / form.steg - j;
    step([&] { form.punktm(j + 1) += f * m; });
    step([&] { form.punktm(j) += m - f * m; });
}

// Rows of a direct-load table that the case takes, by the travelling-load
// rule: one travelling group alone, the ordinary rows alone, or every row
// from group 2 up (travelling groups as ordinary loads). g1 and g2 are the
// tables' group bounds, n the ordinary count; rows from..to, upward.
std::pair<int, int> uppLastrader(const Form1& f, int g1, int g2, int n) {
    if (f.akande != 0 && f.akensam != 0)
        return f.akgrupp == -1 ? std::pair{g1 + 1, -1} : std::pair{g2 + 1, g1};
    return {f.forstaStaende(g2), n - 1};
}

// The travelling point moments are chosen as the other travelling loads
// are; a travelling-load run leaves the ordinary ones out.
void uppPunktmoment(Form1& f) {
    const auto [fran, till] = uppLastrader(f, f.lastfallet.pm1grp, f.lastfallet.pl2grp, f.lastfallet.npmom);
    for (int r = std::max(fran, f.lastfallet.pl2grp + 1); r <= std::min(till, -1); ++r)
        step([&] { uppMomentlast(f, f.lastfallet.pmoml(r, 0), f.lastfallet.pmoml(r, 1), true); });
    for (int r = 0; r <= f.lastfallet.npmom - 1 && f.akande == 0; ++r)
        step([&] {
            uppMomentlast(f, f.lastfallet.pmoml(r, 0) * f.lastfaktor, f.lastfallet.pmoml(r, 1), false);
        });
}

// Curvature records (1/m), on a concrete beam temperature differences
// between the faces (degrees): the angle change of every point they cover.
// A later record overwrites an earlier one.
void uppKrokning(Form1& f) {
    for (int r = 0; r <= f.lastfallet.nkrok - 1; ++r) {
        const double t = f.lastfallet.krokl(r, 0);
        for (int k = CInt(f.lastfallet.krokl(r, 1) / f.steg); k <= CInt(f.lastfallet.krokl(r, 2) / f.steg);
             ++k)
            step([&] {
                f.tempkrok(k) = f.btgval != 0 ? Div(t * f.totlangd * 1.2e-05, f.hojdpkt(k)) / f.antdel
                                              : t * f.totlangd / f.antdel;
            });
    }
}

// End moments of the prestressing force at the anchors.
void uppSpannmoment(Form1& f) {
    const int il = CInt(f.vkonsl / f.steg), ir = CInt(f.slutx / f.steg);
    double dl = 0, dr = 0;
    step([&] {
        if (f.omvand != 0) {
            dl = f.hojdpkt(il) - f.ttp;
            dr = f.hojdpkt(ir) - f.ttp;
        } else if (f.btgsnitt != 0) {
            dl = dr = f.ttp;
        } else {
            dl = f.hojdpkt(il) / 2;
            dr = f.hojdpkt(ir) / 2;
        }
    });
    if (f.vinsp != 1) {
        step([&] {
            const double ml = f.linkraftv * (dl - f.linkoord(0));
            f.punktm(il) += ml / 2;
            f.punktm(CInt(f.vkonsl / f.steg + 1)) += ml / 2;
        });
    }
    if (f.hinsp != 1) {
        step([&] { f.punktm(CInt(f.slutx / f.steg - 1)) += -f.rakntal * (dr - f.linkoord(-f.pkstart - 1)); });
    }
}

// Lumps a line load, q1 at x1 to q2 at x2, on the points: steg times the
// intensity on the full points ja..jb, the part of a spacing that the load
// covers at ja-1 and jb+1.
void uppLinjelast(Form1& f, double k, double c, double x1, double x2, int ja, int jb) {
    for (int p = ja; p <= jb; ++p) step([&] { f.punktq(p) += c + p * k; });
    step([&] { f.punktq(ja - 1) += ((ja - 1) * k + c) * (ja - x1 / f.steg - 0.5); });
    step([&] { f.punktq(jb + 1) += ((jb + 1) * k + c) * (x2 / f.steg - jb - 0.5); });
}

// Direct line loads, cut at the ends of the beam proper; in Euler II mode
// the unit parabola stands in for them (they stay in the model).
void uppLinjelaster(Form1& f) {
    const auto [fran, till] = uppLastrader(f, f.lastfallet.ntrapg1, f.lastfallet.ntrapg2,
                                           f.euler.checked() ? 0 : f.lastfallet.ntrap);
    for (int r = fran; r <= till; ++r) {
        step([&] {
            const trapets& t = f.lastfallet.trapl(r);
            const double x2 = std::min(t.x2, f.slutx), x1 = std::max(t.x1, f.vkonsl);
            f.egentot += (t.q1 + t.q2) / 2 * (x2 - x1);
            const int ja = pkt(x1 / f.steg + 1.5);
            const int jb = std::max(pkt(x2 / f.steg - 0.5), ja);
            if (ja == jb) return;
            const double k = f.steg * f.steg * (t.q2 - t.q1) / (x2 - x1);
            uppLinjelast(f, k, t.q1 * f.steg - k * x1 / f.steg, x1, x2, ja, jb);
        });
    }
}

// Wind line loads, multiplied by the wind height factor of each point
// (height above ground stodhojd + x); not cut at the beam ends.
void uppVindlaster(Form1& f) {
    auto hojdfaktor = [&](int p) {
        const double z = std::max(f.stodhojd + p * f.steg, f.vindzmin);
        const double l = std::log(Div(z, f.vindz0));
        const double w = Finite(f.vindtryck / 1000.0 * l * l);
        f.qkmax = std::max(f.qkmax, w);
        return w;
    };
    for (int r = 0; r <= f.lastfallet.ntrapls - 1; ++r) {
        step([&] {
            const double q1 = f.lastfallet.trapls(r).q1, q2 = f.lastfallet.trapls(r).q2,
                         x1 = f.lastfallet.trapls(r).x1, x2 = f.lastfallet.trapls(r).x2;
            const int ja = pkt(x1 / f.steg + 1.5), jb = pkt(x2 / f.steg - 0.5);
            if (ja == jb || x2 == x1) return;
            const double k = f.steg * f.steg * (q2 - q1) / (x2 - x1), c = q1 * f.steg - k * x1 / f.steg;
            auto lagg = [&](int p, double v) {
                step([&] {
                    const double d = v * hojdfaktor(p);
                    f.punktq(p) += d;
                    f.egentot += d;
                });
            };
            for (int p = ja; p <= jb; ++p) lagg(p, p * k + c);
            lagg(ja - 1, (ja - x1 / f.steg - 0.5) * (ja * k + c));
            lagg(jb + 1, (x2 / f.steg - jb - 0.5) * ((jb + 1) * k + c));
        });
    }
}

// Parabolic loads; in Euler II mode one unit parabola over the whole length
// in their place (they stay in the model).
void uppParabellaster(Form1& f) {
    auto lagg = [&](const parabel& para) {
        const double q = para.q;
        const double a2 = std::min(para.a2, f.slutx), a1 = std::max(para.a1, f.vkonsl);
        f.egentot += q * 0.6666 * (a2 - a1);
        const int ja = pkt(a1 / f.steg + 0.999999), jb = pkt(a2 / f.steg + 1e-07);
        if (ja == jb) return;
        const double jm = Round((ja + jb) / 2.0);
        for (int p = ja + 1; p <= jb - 1; ++p)
            step([&] {
                const double u = (p - jm) / (jb - jm);
                f.punktq(p) += (1 - u * u) * q * f.steg;
            });
    };
    if (f.euler.checked()) {
        step([&] { lagg(parabel{1, 0, f.totlangd}); });
        return;
    }
    for (int r = 0; r <= f.lastfallet.npara - 1; ++r) step([&] { lagg(f.lastfallet.parabl(r)); });
}

// Free line loads of the pattern loading, on the listed spans only:
// loads downward on the spans of the first list, upward on the second.
void uppFriaLinjelaster(Form1& f) {
    for (int r = 0; r <= f.lastfallet.ntrapp - 1; ++r) {
        step([&] {
            const trapets t = f.lastfallet.trapp(r);
            const int a0 = CInt(t.x1 / f.steg), b0 = CInt(t.x2 / f.steg);
            const double k = a0 == b0 ? 0 : (t.q2 - t.q1) * f.steg / (b0 - a0);
            const double c = a0 == b0 ? 0 : t.q1 * f.steg - k * a0;
            auto spann = [&](double s) {
                step([&] {
                    const double xa = std::max(t.x1, f.stodx(s - 1)), xb = std::min(t.x2, f.stodx(s));
                    if (!(xa < xb)) return;
                    f.egentot += (t.q1 + t.q2) / 2 * (xb - xa);
                    uppLinjelast(f, k, c, xa, xb, pkt(xa / f.steg + 1.5), pkt(xb / f.steg - 0.5));
                });
            };
            if (t.q1 >= 0 && t.q2 >= 0)
                for (int i = 0; i <= CInt(f.nkrad) - 1; ++i) spann(f.extrlista(i));
            if (t.q1 <= 0 && t.q2 <= 0)
                for (int i = f.nextr + 1; i <= -1; ++i) spann(f.extrlista(i));
        });
    }
}

// A point load P at x: first to the first support k (0..antfack) that
// carries it directly (within tol, no spring, no load width, and
// stodvillkor), else shared between the points either side. egentot counts it.
void uppPunktlast(Form1& form, double p, double x, double tol, bool stodvillkor) {
    form.egentot += p;
    for (int k = 0; stodvillkor && k <= form.antfack; ++k) {
        if (std::fabs(x - form.stodx(k)) < tol && form.stodpost(1, k) == 0 && form.stodbred1(k) == 0) {
            form.stoddirekt(k) += p;
            p = 0;
            break;
        }
    }
    const int j = pkt(x / form.steg);
    const double f = x / form.steg - j;
    step([&] { form.punktq(j + 1) += f * p; });
    step([&] { form.punktq(j) += p - f * p; });
}

// Point loads: the direct ones on the beam proper, the per-case table, and
// the free ones of the pattern loading on the listed spans. A load on a
// support goes straight into that support.
void uppPunktlaster(Form1& f) {
    const auto [fran, till] =
        uppLastrader(f, f.lastfallet.nplastg1, f.lastfallet.nplastg2, f.lastfallet.nplast);
    for (int r = fran; r <= till; ++r)
        step([&] {
            const double x = f.lastfallet.plastl(r, 2), tol = f.lagetolerans();
            if (f.vkonsl - tol <= x && x <= f.slutx + tol)
                uppPunktlast(f, f.lastfallet.plastl(r, 1), std::clamp(x, f.vkonsl, f.slutx), f.steg, f.enfack == 0);
        });
    for (int r = f.pkstart; r <= f.lastfallet.antpl2 - 1; ++r)
        step([&] { uppPunktlast(f, f.lastfallet.plastpk(r, 1), f.lastfallet.plastpk(r, 2), 0.01, true); });
    auto pass = [&](int fran2, int till2, bool nedat) {
        for (int i = fran2; i <= till2; ++i) {
            step([&] {
                const int s = CInt(f.extrlista(i));
                for (int r = 0; r <= f.lastfallet.antbenl - 1; ++r)
                    step([&] {
                        const double x = f.lastfallet.punktl2(r, 2);
                        double p = f.lastfallet.punktl2(r, 1);
                        if (nedat ? p < 0 : p > 0) p = 0;
                        if ((f.stodx(s - 1) < x && x <= f.stodx(s)) || (x == f.vkonsl && s == 1))
                            uppPunktlast(f, p, x, 0.01, true);
                    });
            });
        }
    };
    pass(0, CInt(f.nkrad) - 1, true);
    pass(f.nextr + 1, -1, false);
}

// Self weight on the beam proper; the end points take the part of their
// spacing that lies on the beam.
void uppEgenvikt(Form1& f) {
    if ((f.lastfallet.egentyngd == 0 && f.lastfallet.negegen == 0) || f.inflmod != 0 || f.euler.checked() ||
        f.nkaktiv != 0 || f.akensam != 0)
        return;
    const int ja = pkt(f.vkonsl / f.steg + 0.999999), jb = pkt(f.slutx / f.steg + 1e-07);
    auto lagg = [&](int p, double andel) {
        step([&] {
            const double g = f.viktpkt(p) * f.egenfaktor * andel;
            f.punktq(p) += g;
            f.egentot += g;
        });
    };
    for (int p = ja + 1; p <= jb - 1; ++p) lagg(p, 1);
    lagg(ja, (ja + 0.5) - f.vkonsl / f.steg);
    lagg(jb, f.slutx / f.steg - jb + 0.5);
}

// A clamped end becomes a small rotational flexibility: half the angle
// change per unit moment of one point, five points from the end.
void uppInspanningar(Form1& f) {
    if (f.vinsp == 1) step([&] { f.stodpost(3, 0) = Div(0.5, f.eipkt(5)); });
    if (f.hinsp == 1) step([&] { f.stodpost(3, f.antfack) = Div(0.5, f.eipkt(f.antdel - 5)); });
}

// Natural frequency: the loads of every second span reversed, the first one
// included.
void uppEgensvangning(Form1& f) {
    if (f.egensvang == 0) return;
    for (int i = 0; i < f.antfack; i += 2)
        for (int j = CInt(f.stodx(i) / f.steg); j <= CInt(f.stodx(i + 1) / f.steg - 1); ++j)
            step([&] { f.punktq(j) = -f.punktq(j); });
}

}  // namespace

bool Form1::lastuppstallning() {
    // A model or a load list beyond the tables of the analysis is refused
    // before anything has changed.
    if (!inomAnalysgranser(*this)) {
        MsgBox(medd(145));
        endCommand();
    }
    // A point moment cannot take part in the natural-frequency pattern: the
    // command ends before anything has changed.
    if (egensvang != 0 && inflmod == 0 && lastfallet.npmom > 0) {
        MsgBox(medd(142));
        endCommand();
    }
    uppNollstallning(*this);
    uppKonsolstyvhet(*this);
    if (inflmod == 0) {
        uppPunktmoment(*this);
        uppKrokning(*this);
        uppSpannmoment(*this);
        uppLinjelaster(*this);
        uppVindlaster(*this);
        uppParabellaster(*this);
        uppFriaLinjelaster(*this);
        for (int i = 0; i <= antdel; ++i)
            if (static_cast<float>(punktq(i)) > maxpkt) maxpkt = static_cast<float>(punktq(i));
        uppPunktlaster(*this);
    }
    if (enfack != 0) {
        stodx(1) = totlangd;
        antfack = 1;
    }
    uppLeder();
    // Joints beyond the cantilever tips: the dummy spans carry nothing.
    konsolleder([&](int j) { uppMjukpunkt(j); });
    uppEgenvikt(*this);
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
        punktq(i) *= lastfaktor;
        tvkrok(i) = tempkrok(i) + lastfaktor * krympkrok(i);
    }
    uppInspanningar(*this);
    uppEgensvangning(*this);
    if (antfack == 1 && stodpost(3, 0) == 0 && stodpost(3, 1) == 0) {
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) ensplast(i) = punktq(i);
        return true;
    }
    return false;
}

// Hinges: a hinge on a clamped end releases the clamp for this case (its
// moment goes onto the beam), any hinge on an end frees the end's rotation;
// an interior hinge is a point of almost no stiffness that transmits its
// hinge moment.
void Form1::uppLeder() {
    for (int h = 0; h <= antled - 1; ++h) {
        step([&] {
            const double xh = ledpost(0, h), mh = ledpost(1, h);
            if (xh == vkonsl) {
                if (vinsp == 1) {
                    vinsp = 0;
                    step([&] { punktm(CInt(forstapkt + 1)) -= mh; });
                }
                stodpost(3, 0) = 0;
            } else if (xh == slutx) {
                if (hinsp == 1) {
                    hinsp = 0;
                    step([&] { punktm(sistapkt) += mh; });
                }
                stodpost(3, antfack) = 0;
            } else {
                const int j = CInt(xh / steg);
                uppMjukpunkt(j);
                if (inflmod == 0) {
                    step([&] { punktm(j) += mh; });
                    step([&] { punktm(j + 1) -= mh; });
                }
            }
        });
    }
}

// The joint one step beyond each cantilever tip (two behind a hidden end
// span) and every point of the dummy stretch further out. A joint of one
// soft point still passed a little moment into the dummy stretch, whose far
// support then took a share of a tip load (0.15 % of the root moment of a
// 3 m cantilever): soft all the way out, the stretch turns about the joint
// as a rigid piece and its share falls below 0.002 %.
void Form1::konsolleder(const std::function<void(int)>& led) {
    if (vkonsl != 0)
        for (int j = 0, led0 = CInt(vkonsl / steg + 2 * vkons - 1); j <= led0; ++j) led(j);
    if (hkonsl != 0)
        for (int j = CInt(hkonsl / steg - 2 * hkons + 1); j <= antdel; ++j) led(j);
}

// A joint: the point's stiffness divided by the hinge divisor.
void Form1::uppMjukpunkt(int j) {
    step([&] { eipkt(j) = Div(eipkt(j), ledreduktion()); });
}

// The divisor of a joint's stiffness. A typed span list or a project file
// sets it; spans typed through the menu leave it unset, and a division by
// nothing would leave the joint stiff: the cantilever's dummy stretch would
// then carry load and the hinges would vanish. Such a beam takes the divisor
// of a typed span list.
double Form1::ledreduktion() const { return ledfaktor != 0 ? ledfaktor : 800000; }

// Positions typed or stepped to an end of the beam proper reach it: a sum of
// lengths or of steps misses an end by a rounding (0.24 + 2.86 is
// 3.1000000000000005), far below a point spacing, and must not drop a load.
double Form1::lagetolerans() const { return steg * 1e-6; }
