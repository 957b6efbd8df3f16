// The lateral-torsional buckling check of a steel beam after a case: the
// beam is cut at its supports (and at the point loads when the beam is
// braced there) into segments; each gets its end moments, the moment
// factors Km and Kcr, the elastic critical moment M1cr, the slenderness,
// the reduction factor, its utilisation and its resistance Mrxcd. The
// largest utilisation is returned, the largest of the run kept, every point
// marked with its own utilisation, and with direct loads thirteen text
// items per segment describe the check with the largest utilisation.
#include <algorithm>
#include <array>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

std::string txt(double x) { return Str(x); }

// The reduction factor of lateral-torsional buckling by the segment's curve.
double vippomega(double l, int kurva) {
    double w = kurva == 1 ? 1.02 / std::sqrt(1 + std::pow(l, 4))
               : kurva == 2 ? 1.04 / std::pow(1 + std::pow(l, 3), 0.666)
                            : 1.16 / (1 + l * l);
    return std::min(w, 1.0);
}

// The first check of a run shows its items at once; a later check keeps
// them aside until it proves the largest. Items beyond the list are left
// out.
void vipptextpost(Form1& form, const std::string& t, Vippforlopp& f) {
    if (form.textrad < 3) {
        if (form.antvipptext > decltype(form.vipptext)::hi) return;
        form.vipptext(form.antvipptext) = t;
        ++form.antvipptext;
    } else if (f.buffrade <= decltype(form.vippbuf)::hi) {
        form.vippbuf(f.buffrade) = t;
        ++f.buffrade;
    }
}

void vippsegment(Form1& form, double x0, double x1, double& utn, Vippforlopp& f) {
    const double dL = x1 - x0;
    const double p0 = x0 / form.steg, p1 = x1 / form.steg;
    // The smallest section values and the moment extremes of the segment.
    const int forst = CInt(p0 + 1);
    double mrdmin = form.mrdpkt(forst), eiz = form.styv2pkt(forst), gitv = form.gitpkt(forst),
           eiwv = form.eiwpkt(forst);
    double segmax = form.moment(forst), segmin = segmax;
    int kurva = 3;
    for (int k = forst; k <= CInt(p1 - 1); ++k) {
        eiz = std::min(eiz, form.styv2pkt(k));
        gitv = std::min(gitv, form.gitpkt(k));
        eiwv = std::min(eiwv, form.eiwpkt(k));
        mrdmin = std::min(mrdmin, form.mrdpkt(k));
        segmax = std::max(segmax, form.moment(k));
        segmin = std::min(segmin, form.moment(k));
        if (form.vippkurva(k) > 0) kurva = std::min(kurva, form.vippkurva(k));
    }
    // The smallest moment of the middle 60 %.
    const int s = CInt((p1 - p0) * 0.2);
    double mmid = form.moment(CInt(p0 + s));
    for (int k = CInt(p0 + s + 1); k <= CInt(p1 - s); ++k) mmid = std::min(mmid, form.moment(k));
    // A support at an end of the segment.
    for (int j = -form.vkons; j <= form.antfack - form.vkons - form.hkons - 1; ++j) {
        const float xs = static_cast<float>(form.stodx(j));
        if (xs == static_cast<float>(x0) || xs == static_cast<float>(x1))
            segmin = std::min(segmin, form.moment(CInt(form.stodx(j) / form.steg)));
    }
    // The moments at the segment's ends, between the points.
    auto vidx = [&](double x) {
        const double q = Int(x / form.steg), r = x / form.steg - q;
        const double mx = form.moment(static_cast<int>(q)) -
                          r * (form.moment(static_cast<int>(q)) - form.moment(static_cast<int>(q) + 1));
        segmax = std::max(segmax, mx);
        segmin = std::min(segmin, mx);
    };
    if (static_cast<float>(x0) != static_cast<float>(form.vkonsl)) vidx(x0);
    if (static_cast<float>(x1) != static_cast<float>(form.slutx)) vidx(x1);
    // Whether the segment lies in the first span the user sees (a hidden end
    // span is none); M1 the end moment of the larger magnitude, M2 the other.
    const bool forstafack = p0 + 1 < form.stodx(1 - form.vkons) / form.steg;
    double m1 = segmax, m2 = segmin;
    if (std::abs(segmin) > std::abs(segmax)) std::swap(m1, m2);
    // Km; a moment typed in the calculator sets it there.
    double km = 1;
    if (std::abs(m2) == std::abs(m1) || 1.5 * std::abs(mmid) >= std::abs(m1)) m2 = m1;
    else km = 0.8 + 0.2 * m2 / m1;
    if (form.direkt == -1 && form.mxvipp > 0) step([&] { km = Div(form.mxvipp, form.mxmax); });
    // The floor of a single span; the hidden span behind a spring or a
    // settlement at an end support does not count.
    const double golv = form.synligafack() == 1 ? 0.885 : 0.8;
    km = std::max(km, golv);
    // Kcr; a segment without moment keeps the previous segment's.
    step([&] {
        const double r = Div(m2, m1);
        f.kcr = 0.6 + 0.3 * r + 0.1 * r * r;
    });
    f.kcr = std::max(f.kcr, golv);
    // The critical moment and the slenderness; a segment without
    // lateral stiffness keeps the previous slenderness.
    double m1cr = 0;
    step([&] { m1cr = Finite(3.14 * std::sqrt(eiz * (gitv + Div(9.86 * eiwv, dL * dL))) / dL / f.kcr); });
    step([&] { f.lambda = Finite(std::sqrt(Div(Div(mrdmin * form.gammafakt, m1cr), km))); });
    // The reduction factor and the design moment.
    const double omega = vippomega(f.lambda, kurva);
    const double mdim = m1 * km;
    // The utilisation, with the resistance at the segment's start point;
    // a segment without resistance there gets none.
    const double mrd0 = form.mrdpkt(CInt(p0));
    if (std::abs(m1) > 0 && mrd0 != 0) {
        const double u = std::abs(mdim) / mrd0 / omega;
        if (forstafack) form.vippfalt1 = std::max(form.vippfalt1, u);
        else form.vippfaltn = std::max(form.vippfaltn, u);
        utn = std::max(utn, u);
        if (u > form.vippgrad) {
            form.vippny = -1;
            form.vippgrad = u;
        }
    }
    // The resistance Mrxcd, and every point of the segment marked with its
    // own utilisation.
    form.mrxcd = mrdmin * omega;
    for (int k = CInt(p0); k <= CInt(p1); ++k)
        step([&] {
            const double r = Div(Div(std::abs(form.moment(k)), omega), form.mrdpkt(k));
            if (r > std::abs(form.vipputn(k))) form.vipputn(k) = static_cast<float>(-r);
        });
    // The text items, with direct loads only.
    if (form.pkmod != 0 || form.akande != 0) return;
    auto tek = [&](double x) {
        std::string t = txt(x);
        form.tekfmt(t);
        return t;
    };
    for (const std::string& t :
         {" L=" + txt(CLng(100 * dL) / 100.0), "  M1=" + tek(m1), " M2=" + tek(m2), " mdim=" + txt(CLng(10 * mdim) / 10.0),
          " Km=" + txt(CLng(100 * km) / 100.0), " Kcr=" + txt(CLng(100 * f.kcr) / 100.0), " By=" + tek(eiz),
          " C=" + tek(gitv), " Cw=" + tek(eiwv), "M1cr=" + tek(m1cr), " lmbd=" + txt(CLng(100 * f.lambda) / 100.0),
          " omg=" + txt(CLng(100 * omega) / 100.0), " Mrxcd=" + txt(CLng(mrdmin * omega))})
        vipptextpost(form, t, f);
}

}  // namespace

int Form1::vippkurvkod() const {
    if (profkod == 11) return 1;
    return plattsektion(profkod) ? 2 : 3;
}

void Form1::vippning(double& utn) {
    utn = 0;
    vippny = 0;
    vippmax = 0;
    // The restraints, in ascending order: the supports, and the point loads
    // when the beam is braced there.
    std::array<float, 200> grans{};
    int n = 0;
    for (int j = -vkons; j <= antfack + hkons; ++j) grans[n++] = static_cast<float>(stodx(j));
    if (Check4.value() == 1) {
        const int m = pkmod != 0 ? lastfallet.nmarkor : lastfallet.nplast;
        for (int r = 0; r <= m - 1 && n < static_cast<int>(grans.size()); ++r)
            grans[n++] = static_cast<float>(lastfallet.plastl(r, 2));
    }
    std::sort(grans.begin(), grans.begin() + n);
    // Every segment of non-zero length.
    Vippforlopp f;
    for (int i = 1; i < n; ++i)
        if (grans[i] != grans[i - 1]) vippsegment(*this, grans[i - 1], grans[i], utn, f);
    // The items of the check with the largest utilisation of the run.
    if (vippny == -1 && textrad > 2)
        for (int k = 0; k <= antvipptext - 1; ++k) vipptext(k) = vippbuf(k);
}
