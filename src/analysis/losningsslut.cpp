// The end of a solution: from the final moment and shear lines to the
// reactions, support moments, deflection line and the lines straightened over
// stiff support widths; then the equilibrium and compatibility checks with
// the quality level of the case, and the undoing of what the set-up changed
// in the model.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// Thresholds of the quality level: compatibility residual relative to the
// largest deflection, and relative equilibrium error.
constexpr double osakerGrans = 0.0056;      // level 1
constexpr double jamvGrans = 0.015;         // level 2 or 3 by the error on the load sum
constexpr double jamvLastGrans = 0.008;     // ... level 2 below this
constexpr double kompatibelGrans = 0.0105;  // level 3

// The clamped-end and end-leg moments into the moment line and momstod2,
// and the end supports' momstod.
void andmoment(Form1& f) {
    if (f.inspmom(0) != 0 && f.vkonsl == 0) f.momstod2(0) = f.moment(0) = f.inspmom(0);
    if (f.inspmom(f.antfack) != 0 && f.hkonsl == 0)
        f.momstod2(f.antfack) = f.moment(f.antdel) = -f.inspmom(f.antfack);
    // The end supports' moments as the solution wrote them, for the readers
    // of the support moments (0 at a free or cantilevered end).
    f.momstod(0) = f.vkonsl == 0 ? f.inspmom(0) : 0.0;
    f.momstod(f.antfack) = f.hkonsl == 0 ? -f.inspmom(f.antfack) : 0.0;
}

// Support records, end clamps and direct support loads as before the set-up.
void modelleraterstall(Form1& f) {
    // In single-span mode the loads on the interior supports are kept for
    // the reactions of the continuous beam.
    if (f.enfack != 0) f.enfackdirekt = f.stoddirekt;
    f.stoddirekt.clear();
    for (int i = 0; i <= f.antfack; ++i) f.stodpost(3, i) = f.rotspar(i);
    f.vinsp = f.sparvinsp;
    f.hinsp = f.sparhinsp;
}

// krokn, tvkrok and punktm emptied over the points.
void momentlasterNoll(Form1& f) {
    for (int i = 0; i <= f.antdel; ++i) f.krokn(i) = f.tvkrok(i) = f.punktm(i) = 0;
}

// A solution that ends early leaves the model as it was and no moment loads.
void losningAvbruten(Form1& f) {
    momentlasterNoll(f);
    modelleraterstall(f);
}

// Equilibrium and compatibility of the solved case, the quality level and
// its messages. Ends the calculation command under limit-load theory with
// the load upwards; throws ObrukbarLosning at quality level 3.
void losningskontroll(Form1& form) {
    // Equilibrium: the applied loads with the load factor on the loads
    // that carry it (those on the beam), as the reactions have it.
    double e2 = 0;
    if (form.kontrollkor != 0 && form.lastfallet.ntrapls == 0) {
        double S = 0, direktsum = 0, summa = 0;
        for (int i = 0; i <= form.antdel; ++i) {
            S += std::abs(form.punktq(i));
            summa += form.punktq(i);
        }
        for (int k = 0; k <= form.antfack; ++k) direktsum += form.stoddirekt(k);
        const double last =
            form.egensvang != 0 ? summa : form.lastfaktor * (form.egentot - direktsum) + direktsum;
        if (std::abs(form.sumreak) > 0 && std::abs(last) > 0 &&
            (form.lastfallet.nplast > 0 || form.lastfallet.ntrap > 0 || form.lastfallet.antpl2 > 0)) {
            const double e1 = std::abs((last + form.sumreak) / form.sumreak);
            step([&] { e2 = std::abs(Div(last + form.sumreak, S)); });
            if (e1 > form.jamvfel) form.jamvfel = e1;
        } else {
            form.jamvfel = 0;
        }
    }

    // The upward load, then the compatibility residual at the supports.
    double D = 0;
    if (form.kontrollkor != 0) {
        if (form.egentot < 0 && form.egensvang == 0) {
            if (form.visad307 == 0) {
                form.MsgBox(form.medd(307));
                form.visad307 = -1;
            }
            if (form.flytl.checked()) {
                form.MsgBox("Gränslast funkar bara med rättvänd balk");
                losningAvbruten(form);
                endCommand();
            }
        }
        for (int i = 1; i <= form.antfack - 1; ++i)
            step([&] {
                const double w = form.stodx(i) / form.steg;
                const int k = static_cast<int>(Int(w));
                const double f = w - k, d1 = form.nedb(k) - form.nedb(k - 1),
                             d2 = form.nedb(k + 1) - form.nedb(k);
                const double e = form.nedb(k) + f * d2 + (f - 1) * f * (d2 - d1) / 4 -
                                 form.lastfaktor * form.stodpost(2, i) +
                                 form.stodpost(1, i) * form.stodreak(i);
                if (std::abs(e) > std::abs(D)) D = e;
            });
    }
    form.maxned = 0;
    for (int i = 1; i <= form.antdel - 1; ++i) form.maxned = std::max(form.maxned, std::abs(form.nedb(i)));

    // The quality level.
    const double R = form.maxned != 0 && form.kontrollkor != 0 ? D / form.maxned : 0;
    const bool gransStal = form.flytl.checked() && form.stalval != 0;
    const bool akLinjelast = form.akande != 0 && form.lastfallet.ntrapg1 < -1;
    if (!gransStal && (form.kontrollkor != 0 || !akLinjelast)) {
        if (std::abs(R) > osakerGrans || form.jamvfel > osakerGrans) form.kvalniva = 1;
        if (form.jamvfel > jamvGrans) form.kvalniva = e2 < jamvLastGrans ? 2 : 3;
        if (std::abs(R) > kompatibelGrans) form.kvalniva = 3;
    }

    // Messages.
    if (form.egensvang != 0) return;
    if (form.pkmod == 0 && form.kvalniva == 1 && form.checklage == 0 && form.visad146 == 0) {
        form.MsgBox(form.medd(146));
        form.visad146 = -1;
    }
    if (form.kvalniva == 3) {
        form.obrukbarLosning();
    } else if (form.kvalniva == 2 && form.visad144 == 0) {
        form.MsgBox(form.medd(144));
        form.visad144 = -1;
    }
}

// The moment and shear lines straight over every stiff support width.
void stodbreddrundning(Form1& f) {
    const int forst = -f.vkons, sista = f.antfack + f.hkons;
    auto punkt = [&](double v) { return static_cast<int>(CLng(v)); };
    for (int i = forst; i <= sista; ++i) {
        const double b = f.stodbredd(i);
        const double x = f.stodx(i), xa = (x - b) / f.steg, xb = (x + b) / f.steg;
        // A width that holds no calculation point (below the spacing of the
        // numbers at x, it has no width at all) changes nothing: the support
        // is a point.
        if (b == 0 || Int(xa) + 1 > Int(xb)) continue;
        const int pa = std::max(punkt(xa), 0), pb = std::min(punkt(xb), f.antdel);
        step([&] {
            double ml, d = 0;
            if (i == forst) ml = f.moment(punkt(xb));
            else if (i == sista) ml = f.moment(punkt(xa));
            else {
                ml = f.moment(punkt(xa));
                d = (f.moment(punkt(xb)) - ml) / (xb - xa);
            }
            for (int p = pa; p <= pb; ++p) f.moment(p) = ml + d * (p - xa);
            if (f.vkonsl != 0)
                for (int p = 0; p <= punkt(f.vkonsl / f.steg - 1); ++p) f.moment(p) = 0;
        });
        step([&] {
            double vl, d = 0;
            if (i == forst) vl = f.tvarkr(punkt(xb));
            else if (i == sista) vl = f.tvarkr(punkt(xa));
            else {
                vl = f.tvarkr(punkt(xa));
                d = Div(f.tvarkr(punkt(xb)) - f.tvarkr(punkt(xa)), punkt(xb) - punkt(xa));
            }
            const int qa = std::max(static_cast<int>(Int(xa)) + 1, 0),
                      qb = std::min(static_cast<int>(Int(xb)), f.antdel);
            for (int p = qa; p <= qb; ++p) f.tvarkr(p) = vl + d * (p - xa);
        });
    }
}

}  // namespace

void Form1::losningsslut() {
    // Nothing on the dummy stretches beyond the cantilever tips.
    if (vkonsl != 0)
        for (int i = 0; i <= CLng(vkonsl / steg); ++i) punktq(i) = 0;
    if (hkonsl != 0)
        for (int i = static_cast<int>(CLng(hkonsl / steg)); i <= antdel; ++i) punktq(i) = 0;

    // The shear just left of each interior support.
    for (int i = 1; i <= antfack - 1; ++i)
        step([&] {
            const double w = stodx(i) / steg;
            const int k = std::max(static_cast<int>(Int(w)) - 1, 0);
            hogerled(i) = tvarkr(k) - (w - 0.5 - k) * (punktq(k + 1) - stodkraft(i) * (k + 2 - w));
        });

    // End of the beam and span lengths.
    slutx = hkonsl != 0 ? hkonsl : totlangd;
    const double e = slutx;
    for (int i = 2; i <= antfack - 1; ++i)
        step([&] { facklangd(i) = CInt(100 * (stodx(i) - stodx(i - 1))) / 100.0; });
    step([&] { facklangd(antfack) = CInt(100 * (e - stodx(antfack - 1))) / 100.0; });

    // Support moments and clamped-end moments.
    stodmoment(steg);
    andmoment(*this);

    // The angle change per point of the final deflection line.
    sumreak = 0;
    for (int i = 0; i <= antdel; ++i)
        step([&] { kroklast(i) = Div(moment(i), eipkt(i)) + tvkrok(i) + andraord(i); });
    if (skjuvterm())
        for (int i = 1; i <= antdel; ++i)
            if (gapkt(i) != 0) kroklast(i) += 3 * (tvarkr(i - 1) - tvarkr(i)) / totlangd / gapkt(i);

    // Reactions.
    if (vkonsl != 0) stodkraft(0) = 0;
    if (hkonsl != 0) stodkraft(antfack) = 0;
    for (int i = 0; i <= antfack; ++i) stodreak(i) = stodkraft(i) - stoddirekt(i);
    if (vkonsl != 0) stodreak(0) = 0;
    stodreak(antfack) = hkonsl != 0 ? 0.0 : -slutreak - stoddirekt(antfack);
    for (int i = 0; i <= antfack; ++i) sumreak += stodreak(i);

    // The deflection line.
    step([&] { fristat3(kroklast, nedb, vinkand); });
    slutreak = 0;

    stodbreddrundning(*this);
    ledaterstall();

    // Checks, not for a shear influence line; the moment loads of the
    // solution are cleared in every case, so that the next set-up starts
    // from nothing.
    if (infltvar == 0) losningskontroll(*this);
    momentlasterNoll(*this);

    modelleraterstall(*this);
    if (kopieraq != 0)
        for (int i = 0; i <= antdel; ++i) punktqkopia(i) = punktq(i);
}

void Form1::stodmoment(double ledavstand) {
    for (int i = 1; i <= antfack - 1; ++i) {
        const double x = stodx(i), w = x / steg;
        const int f = static_cast<int>(Int(w));
        const double b = stodbredd(i);
        step([&] {
            if (b != 0) {
                // The more hogging of the two edge moments of a stiff width.
                const double ml = moment(CLng((x - b) / steg)), mr = moment(CLng((x + b) / steg));
                momstod(i) = momstod2(i) = ml < mr ? ml : mr;
                return;
            }
            double M = moment(f) + steg * (w - f) * hogerled(i);
            if (harRotationsfjader(i)) {
                // The moment jumps at a frame leg: extrapolated from one side.
                if (inspmom(i) > 0) M = moment(f - 1) + (w - f + 1) * (moment(f - 1) - moment(f - 2));
                else M = moment(f + 2) + (f + 2 - w) * (moment(f + 2) - moment(f + 3));
            }
            momstod(i) = momstod2(i) = M;
            for (int h = 0; h <= antled - 1; ++h) {
                const double d = x - ledpost(0, h);
                if (ledavstand > 0 ? std::abs(d) < ledavstand : d == 0) momstod(i) = momstod2(i) = -ledpost(1, h);
            }
        });
    }
}

void Form1::ledaterstall() {
    for (int h = 0; h <= antled - 1; ++h) {
        const double xh = ledpost(0, h);
        if (xh == vkonsl || xh == slutx) continue;
        step([&] { eipkt(CLng(xh / steg)) = eipkt(CLng(xh / steg)) * ledreduktion(); });
    }
    konsolleder([&](int j) { step([&] { eipkt(j) *= ledreduktion(); }); });
}

void Form1::obrukbarLosning() {
    losningAvbruten(*this);
    kvalniva = 3;
    throw ObrukbarLosning{};
}
