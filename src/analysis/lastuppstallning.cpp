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

}  // namespace

bool Form1::inomAnalysgranser() const {
    // Rows from..to of a load table within its rows lo..hi.
    auto inom = [](long fran, long till, long lo, long hi) { return till < fran || (fran >= lo && till <= hi); };
    int momentstod = 0;
    for (int k = 0; k <= std::min(antfack, 62); ++k)
        if (stodpost(3, k) != 0 || (k == 0 && vinsp == 1) || (k == antfack && hinsp == 1)) ++momentstod;
    return antfack >= 1 && antfack <= decltype(rotspar)::hi && antdel >= 1 && antdel <= decltype(tempkrok)::hi &&
           antfack - 1 + momentstod <= decltype(stodkraft)::hi &&
           inom(pl2grp + 1, npmom - 1, pmoml.lo1, pmoml.hi1) &&
           inom(0, antextramom - 1, extramom.lo1, extramom.hi1) && inom(0, nkrok - 1, krokl.lo1, krokl.hi1) &&
           inom(std::min(ntrapg1, ntrapg2) + 1, ntrap - 1, trapl.lo, trapl.hi) &&
           inom(0, ntrapls - 1, trapls.lo, trapls.hi) && inom(0, ntrapp - 1, trapp.lo, trapp.hi) &&
           inom(0, npara - 1, parabl.lo, parabl.hi) &&
           inom(std::min(nplastg1, nplastg2) + 1, nplast - 1, plastl.lo1, plastl.hi1) &&
           inom(pkstart, antpl2 - 1, plastpk.lo1, plastpk.hi1) && inom(0, antbenl - 1, punktl2.lo1, punktl2.hi1) &&
           inom(0, antled - 1, ledpost.lo2, ledpost.hi2) && inom(nextr + 1, CInt(nkrad) - 1, extrlista.lo, extrlista.hi);
}

bool Form1::lastuppstallning() {
    // A model or a load list beyond the tables of the analysis is refused
    // before anything has changed.
    if (!inomAnalysgranser()) {
        MsgBox(medd(145));
        endCommand();
    }
    // A point moment cannot take part in the natural-frequency pattern: the
    // command ends before anything has changed.
    if (egensvang != 0 && inflmod == 0 && (npmom > 0 || antextramom > 0)) {
        MsgBox(medd(142));
        endCommand();
    }
    uppNollstallning();
    uppKonsolstyvhet();
    if (pkmod != 0) nplast = 0;
    if (inflmod == 0) {
        uppPunktmoment();
        uppKrokning();
        uppSpannmoment();
        uppLinjelaster();
        uppVindlaster();
        uppParabellaster();
        uppFriaLinjelaster();
        for (int i = 0; i <= antdel; ++i)
            if (static_cast<float>(punktq(i)) > maxpkt) maxpkt = static_cast<float>(punktq(i));
        uppPunktlaster();
    }
    if (enfack != 0) {
        stodx(1) = totlangd;
        antfack = 1;
    }
    uppLeder();
    // Joints beyond the cantilever tips: the dummy spans carry nothing.
    konsolleder([&](int j) { uppMjukpunkt(j); });
    uppEgenvikt();
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
        punktq(i) *= lastfaktor;
        tvkrok(i) = tempkrok(i) + lastfaktor * krympkrok(i);
    }
    uppInspanningar();
    uppEgensvangning();
    if (antfack == 1 && stodpost(3, 0) == 0 && stodpost(3, 1) == 0) {
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) ensplast(i) = punktq(i);
        return true;
    }
    return false;
}

void Form1::uppNollstallning() {
    musvarde = 0;
    kvalniva = 0;
    for (int i = 0; i <= antdel; ++i) punktq(i) = 0;
    for (int k = 0; k <= antfack; ++k) {
        inspmom(k) = 0;
        rotspar(k) = stodpost(3, k);
    }
    sparvinsp = vinsp;
    sparhinsp = hinsp;
    if (akande == 0 && pkmod == 0) jamvfel = 0;
    egentot = 0;
    sumreak = 0;
    tomfragelista();
    datklick = 0;
}

// The dummy stretches beyond cantilever tips get a usable stiffness.
void Form1::uppKonsolstyvhet() {
    if (vkonsl == 0 && hkonsl == 0) return;
    double e = 0;
    if (!step([&] { e = eipkt(CInt(vkonsl / steg + 2)); })) return;
    if (vkonsl != 0)
        for (int i = 0; i <= CInt(vkonsl / steg); ++i) step([&] { eipkt(i) = e; });
    if (hkonsl != 0)
        for (int i = CInt(hkonsl / steg); i <= antdel; ++i) step([&] { eipkt(i) = e; });
}

void Form1::uppMomentlast(double m, double x, bool rorlig) {
    double xp = x + steg / 2;
    int j;
    if (rorlig) {
        xp = std::min(xp, slutx);
        j = std::min(pkt(xp / steg), antdel - 1);
    } else {
        j = pkt(xp / steg);
        xp = std::min(xp, slutx);
    }
    const double f = xp / steg - j;
    step([&] { punktm(j + 1) += f * m; });
    step([&] { punktm(j) += m - f * m; });
}

// The travelling point moments are chosen as the other travelling loads
// are; a travelling-load run leaves the ordinary ones out.
void Form1::uppPunktmoment() {
    const auto [fran, till] = uppLastrader(pm1grp, pl2grp, npmom);
    for (int r = std::max(fran, pl2grp + 1); r <= std::min(till, -1); ++r)
        step([&] { uppMomentlast(pmoml(r, 0), pmoml(r, 1), true); });
    for (int r = 0; r <= npmom - 1 && akande == 0; ++r)
        step([&] { uppMomentlast(pmoml(r, 0) * lastfaktor, pmoml(r, 1), false); });
    for (int r = 0; r <= antextramom - 1; ++r)
        step([&] { uppMomentlast(extramom(r, 0), extramom(r, 1), false); });
}

// Curvature records (1/m), on a concrete beam temperature differences
// between the faces (degrees): the angle change of every point they cover.
// A later record overwrites an earlier one.
void Form1::uppKrokning() {
    for (int r = 0; r <= nkrok - 1; ++r) {
        const double t = krokl(r, 0);
        for (int k = CInt(krokl(r, 1) / steg); k <= CInt(krokl(r, 2) / steg); ++k)
            step([&] {
                tempkrok(k) = btgval != 0 ? Div(t * totlangd * 1.2e-05, hojdpkt(k)) / antdel
                                          : t * totlangd / antdel;
            });
    }
}

// End moments of the prestressing force at the anchors.
void Form1::uppSpannmoment() {
    const int il = CInt(vkonsl / steg), ir = CInt(slutx / steg);
    double dl = 0, dr = 0;
    step([&] {
        if (omvand != 0) {
            dl = hojdpkt(il) - ttp;
            dr = hojdpkt(ir) - ttp;
        } else if (btgsnitt != 0) {
            dl = dr = ttp;
        } else {
            dl = hojdpkt(il) / 2;
            dr = hojdpkt(ir) / 2;
        }
    });
    if (vinsp != 1) {
        step([&] {
            const double ml = linkraftv * (dl - linkoord(0));
            punktm(il) += ml / 2;
            punktm(CInt(vkonsl / steg + 1)) += ml / 2;
        });
    }
    if (hinsp != 1) {
        step([&] { punktm(CInt(slutx / steg - 1)) += -rakntal * (dr - linkoord(-pkstart - 1)); });
    }
}

std::pair<int, int> Form1::uppLastrader(int g1, int g2, int n) const {
    if (akande != 0 && akensam != 0) return akgrupp == -1 ? std::pair{g1 + 1, -1} : std::pair{g2 + 1, g1};
    if (akande == 0) return {g2 + 1, n - 1};
    return {0, n - 1};
}

void Form1::uppLinjelast(double k, double c, double x1, double x2, int ja, int jb) {
    for (int p = ja; p <= jb; ++p) step([&] { punktq(p) += c + p * k; });
    step([&] { punktq(ja - 1) += ((ja - 1) * k + c) * (ja - x1 / steg - 0.5); });
    step([&] { punktq(jb + 1) += ((jb + 1) * k + c) * (x2 / steg - jb - 0.5); });
}

// Direct line loads, cut at the ends of the beam proper; in Euler II mode
// the unit parabola stands in for them (they stay in the model).
void Form1::uppLinjelaster() {
    const auto [fran, till] = uppLastrader(ntrapg1, ntrapg2, euler.checked() ? 0 : ntrap);
    for (int r = fran; r <= till; ++r) {
        step([&] {
            const trapets& t = trapl(r);
            const double x2 = std::min(t.x2, slutx), x1 = std::max(t.x1, vkonsl);
            egentot += (t.q1 + t.q2) / 2 * (x2 - x1);
            const int ja = pkt(x1 / steg + 1.5);
            const int jb = std::max(pkt(x2 / steg - 0.5), ja);
            if (ja == jb) return;
            const double k = steg * steg * (t.q2 - t.q1) / (x2 - x1);
            uppLinjelast(k, t.q1 * steg - k * x1 / steg, x1, x2, ja, jb);
        });
    }
}

// Wind line loads, multiplied by the wind height factor of each point
// (height above ground stodhojd + x); not cut at the beam ends.
void Form1::uppVindlaster() {
    auto hojdfaktor = [&](int p) {
        const double z = std::max(stodhojd + p * steg, vindzmin);
        const double l = std::log(Div(z, vindz0));
        const double w = Finite(vindtryck / 1000.0 * l * l);
        qkmax = std::max(qkmax, w);
        return w;
    };
    for (int r = 0; r <= ntrapls - 1; ++r) {
        step([&] {
            const double q1 = trapls(r).q1, q2 = trapls(r).q2, x1 = trapls(r).x1, x2 = trapls(r).x2;
            const int ja = pkt(x1 / steg + 1.5), jb = pkt(x2 / steg - 0.5);
            if (ja == jb || x2 == x1) return;
            const double k = steg * steg * (q2 - q1) / (x2 - x1), c = q1 * steg - k * x1 / steg;
            auto lagg = [&](int p, double v) {
                step([&] {
                    const double d = v * hojdfaktor(p);
                    punktq(p) += d;
                    egentot += d;
                });
            };
            for (int p = ja; p <= jb; ++p) lagg(p, p * k + c);
            lagg(ja - 1, (ja - x1 / steg - 0.5) * (ja * k + c));
            lagg(jb + 1, (x2 / steg - jb - 0.5) * ((jb + 1) * k + c));
        });
    }
}

// Parabolic loads; in Euler II mode one unit parabola over the whole length
// in their place (they stay in the model).
void Form1::uppParabellaster() {
    auto lagg = [&](const parabel& para) {
        const double q = para.q;
        const double a2 = std::min(para.a2, slutx), a1 = std::max(para.a1, vkonsl);
        egentot += q * 0.6666 * (a2 - a1);
        const int ja = pkt(a1 / steg + 0.999999), jb = pkt(a2 / steg + 1e-07);
        if (ja == jb) return;
        const double jm = Round((ja + jb) / 2.0);
        for (int p = ja + 1; p <= jb - 1; ++p)
            step([&] {
                const double u = (p - jm) / (jb - jm);
                punktq(p) += (1 - u * u) * q * steg;
            });
    };
    if (euler.checked()) {
        step([&] { lagg(parabel{1, 0, totlangd}); });
        return;
    }
    for (int r = 0; r <= npara - 1; ++r) step([&] { lagg(parabl(r)); });
}

// Free line loads of the pattern loading, on the listed spans only:
// loads downward on the spans of the first list, upward on the second.
void Form1::uppFriaLinjelaster() {
    for (int r = 0; r <= ntrapp - 1; ++r) {
        step([&] {
            const trapets t = trapp(r);
            const int a0 = CInt(t.x1 / steg), b0 = CInt(t.x2 / steg);
            const double k = a0 == b0 ? 0 : (t.q2 - t.q1) * steg / (b0 - a0);
            const double c = a0 == b0 ? 0 : t.q1 * steg - k * a0;
            auto spann = [&](double s) {
                step([&] {
                    const double xa = std::max(t.x1, stodx(s - 1)), xb = std::min(t.x2, stodx(s));
                    if (!(xa < xb)) return;
                    egentot += (t.q1 + t.q2) / 2 * (xb - xa);
                    uppLinjelast(k, c, xa, xb, pkt(xa / steg + 1.5), pkt(xb / steg - 0.5));
                });
            };
            if (t.q1 >= 0 && t.q2 >= 0)
                for (int i = 0; i <= CInt(nkrad) - 1; ++i) spann(extrlista(i));
            if (t.q1 <= 0 && t.q2 <= 0)
                for (int i = nextr + 1; i <= -1; ++i) spann(extrlista(i));
        });
    }
}

void Form1::uppPunktlast(double p, double x, double tol, bool stodvillkor) {
    egentot += p;
    for (int k = 0; stodvillkor && k <= antfack; ++k) {
        if (std::fabs(x - stodx(k)) < tol && stodpost(1, k) == 0 && stodbred1(k) == 0) {
            stoddirekt(k) += p;
            p = 0;
            break;
        }
    }
    const int j = pkt(x / steg);
    const double f = x / steg - j;
    step([&] { punktq(j + 1) += f * p; });
    step([&] { punktq(j) += p - f * p; });
}

// Point loads: the direct ones on the beam proper, the per-case table, and
// the free ones of the pattern loading on the listed spans. A load on a
// support goes straight into that support.
void Form1::uppPunktlaster() {
    const auto [fran, till] = uppLastrader(nplastg1, nplastg2, nplast);
    for (int r = fran; r <= till; ++r)
        step([&] {
            const double x = plastl(r, 2);
            if (vkonsl <= x && x <= slutx) uppPunktlast(plastl(r, 1), x, steg, enfack == 0);
        });
    for (int r = pkstart; r <= antpl2 - 1; ++r) step([&] { uppPunktlast(plastpk(r, 1), plastpk(r, 2), 0.01, true); });
    auto pass = [&](int fran2, int till2, bool nedat) {
        for (int i = fran2; i <= till2; ++i) {
            step([&] {
                const int s = CInt(extrlista(i));
                for (int r = 0; r <= antbenl - 1; ++r)
                    step([&] {
                        const double x = punktl2(r, 2);
                        double p = punktl2(r, 1);
                        if (nedat ? p < 0 : p > 0) p = 0;
                        if ((stodx(s - 1) < x && x <= stodx(s)) || (x == vkonsl && s == 1))
                            uppPunktlast(p, x, 0.01, true);
                    });
            });
        }
    };
    pass(0, CInt(nkrad) - 1, true);
    pass(nextr + 1, -1, false);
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

// Self weight on the beam proper; the end points take the part of their
// spacing that lies on the beam.
void Form1::uppEgenvikt() {
    if ((egentyngd == 0 && negegen == 0) || inflmod != 0 || euler.checked() || nkaktiv != 0 || akensam != 0)
        return;
    const int ja = pkt(vkonsl / steg + 0.999999), jb = pkt(slutx / steg + 1e-07);
    auto lagg = [&](int p, double andel) {
        step([&] {
            const double g = viktpkt(p) * egenfaktor * andel;
            punktq(p) += g;
            egentot += g;
        });
    };
    for (int p = ja + 1; p <= jb - 1; ++p) lagg(p, 1);
    lagg(ja, (ja + 0.5) - vkonsl / steg);
    lagg(jb, slutx / steg - jb + 0.5);
}

// A clamped end becomes a small rotational flexibility: half the angle
// change per unit moment of one point, five points from the end.
void Form1::uppInspanningar() {
    if (vinsp == 1) step([&] { stodpost(3, 0) = Div(0.5, eipkt(5)); });
    if (hinsp == 1) step([&] { stodpost(3, antfack) = Div(0.5, eipkt(antdel - 5)); });
}

// Natural frequency: the loads of every second span reversed, the first one
// included.
void Form1::uppEgensvangning() {
    if (egensvang == 0) return;
    for (int i = 0; i < antfack; i += 2)
        for (int j = CInt(stodx(i) / steg); j <= CInt(stodx(i + 1) / steg - 1); ++j)
            step([&] { punktq(j) = -punktq(j); });
}
