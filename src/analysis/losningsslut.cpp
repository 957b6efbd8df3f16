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
    andmoment();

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

    stodbreddrundning();
    ledaterstall();

    // Checks, not for a shear influence line; the moment loads of the
    // solution are cleared in every case, so that the next set-up starts
    // from nothing.
    if (infltvar == 0) losningskontroll();
    momentlasterNoll();

    modelleraterstall();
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

void Form1::andmoment() {
    if (inspmom(0) != 0 && vkonsl == 0) momstod2(0) = moment(0) = inspmom(0);
    if (inspmom(antfack) != 0 && hkonsl == 0) momstod2(antfack) = moment(antdel) = -inspmom(antfack);
    // The end supports' moments as the solution wrote them, for the readers
    // of the support moments (0 at a free or cantilevered end).
    momstod(0) = vkonsl == 0 ? inspmom(0) : 0.0;
    momstod(antfack) = hkonsl == 0 ? -inspmom(antfack) : 0.0;
}

void Form1::stodbreddrundning() {
    const int forst = -vkons, sista = antfack + hkons;
    auto punkt = [&](double v) { return static_cast<int>(CLng(v)); };
    for (int i = forst; i <= sista; ++i) {
        const double b = stodbredd(i);
        const double x = stodx(i), xa = (x - b) / steg, xb = (x + b) / steg;
        // A width that holds no calculation point (below the spacing of the
        // numbers at x, it has no width at all) changes nothing: the support
        // is a point.
        if (b == 0 || Int(xa) + 1 > Int(xb)) continue;
        const int pa = std::max(punkt(xa), 0), pb = std::min(punkt(xb), antdel);
        step([&] {
            double ml, d = 0;
            if (i == forst) ml = moment(punkt(xb));
            else if (i == sista) ml = moment(punkt(xa));
            else {
                ml = moment(punkt(xa));
                d = (moment(punkt(xb)) - ml) / (xb - xa);
            }
            for (int p = pa; p <= pb; ++p) moment(p) = ml + d * (p - xa);
            if (vkonsl != 0)
                for (int p = 0; p <= punkt(vkonsl / steg - 1); ++p) moment(p) = 0;
        });
        step([&] {
            double vl, d = 0;
            if (i == forst) vl = tvarkr(punkt(xb));
            else if (i == sista) vl = tvarkr(punkt(xa));
            else {
                vl = tvarkr(punkt(xa));
                d = Div(tvarkr(punkt(xb)) - tvarkr(punkt(xa)), punkt(xb) - punkt(xa));
            }
            const int qa = std::max(static_cast<int>(Int(xa)) + 1, 0), qb = std::min(static_cast<int>(Int(xb)), antdel);
            for (int p = qa; p <= qb; ++p) tvarkr(p) = vl + d * (p - xa);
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

void Form1::losningskontroll() {
    // Equilibrium: the applied loads with the load factor on the loads
    // that carry it (those on the beam), as the reactions have it.
    double e2 = 0;
    if (kontrollkor != 0 && ntrapls == 0) {
        double S = 0, direktsum = 0, summa = 0;
        for (int i = 0; i <= antdel; ++i) {
            S += std::abs(punktq(i));
            summa += punktq(i);
        }
        for (int k = 0; k <= antfack; ++k) direktsum += stoddirekt(k);
        const double last = egensvang != 0 ? summa : lastfaktor * (egentot - direktsum) + direktsum;
        if (std::abs(sumreak) > 0 && std::abs(last) > 0 && (nplast > 0 || ntrap > 0 || antpl2 > 0)) {
            const double e1 = std::abs((last + sumreak) / sumreak);
            step([&] { e2 = std::abs(Div(last + sumreak, S)); });
            if (e1 > jamvfel) jamvfel = e1;
        } else {
            jamvfel = 0;
        }
    }

    // The upward load, then the compatibility residual at the supports.
    double D = 0;
    if (kontrollkor != 0) {
        if (egentot < 0 && egensvang == 0) {
            if (visad307 == 0) {
                MsgBox(medd(307));
                visad307 = -1;
            }
            if (flytl.checked()) {
                MsgBox("Gränslast funkar bara med rättvänd balk");
                losningAvbruten();
                endCommand();
            }
        }
        for (int i = 1; i <= antfack - 1; ++i)
            step([&] {
                const double w = stodx(i) / steg;
                const int k = static_cast<int>(Int(w));
                const double f = w - k, d1 = nedb(k) - nedb(k - 1), d2 = nedb(k + 1) - nedb(k);
                const double e = nedb(k) + f * d2 + (f - 1) * f * (d2 - d1) / 4 - lastfaktor * stodpost(2, i) +
                                 stodpost(1, i) * stodreak(i);
                if (std::abs(e) > std::abs(D)) D = e;
            });
    }
    maxned = 0;
    for (int i = 1; i <= antdel - 1; ++i) maxned = std::max(maxned, std::abs(nedb(i)));

    // The quality level.
    const double R = maxned != 0 && kontrollkor != 0 ? D / maxned : 0;
    const bool gransStal = flytl.checked() && stalval != 0;
    const bool akLinjelast = akande != 0 && ntrapg1 < -1;
    if (!gransStal && (kontrollkor != 0 || !akLinjelast)) {
        if (std::abs(R) > osakerGrans || jamvfel > osakerGrans) kvalniva = 1;
        if (jamvfel > jamvGrans) kvalniva = e2 < jamvLastGrans ? 2 : 3;
        if (std::abs(R) > kompatibelGrans) kvalniva = 3;
    }

    // Messages.
    if (egensvang != 0) return;
    if (pkmod == 0 && kvalniva == 1 && checklage == 0 && visad146 == 0) {
        MsgBox(medd(146));
        visad146 = -1;
    }
    if (kvalniva == 3) {
        obrukbarLosning();
    } else if (kvalniva == 2 && visad144 == 0) {
        MsgBox(medd(144));
        visad144 = -1;
    }
}

void Form1::momentlasterNoll() {
    for (int i = 0; i <= antdel; ++i) krokn(i) = tvkrok(i) = punktm(i) = 0;
}

void Form1::losningAvbruten() {
    momentlasterNoll();
    modelleraterstall();
}

void Form1::obrukbarLosning() {
    losningAvbruten();
    kvalniva = 3;
    throw ObrukbarLosning{};
}

void Form1::modelleraterstall() {
    // In single-span mode the loads on the interior supports are kept for
    // the reactions of the continuous beam.
    if (enfack != 0) enfackdirekt = stoddirekt;
    stoddirekt.clear();
    for (int i = 0; i <= antfack; ++i) stodpost(3, i) = rotspar(i);
    vinsp = sparvinsp;
    hinsp = sparhinsp;
}
