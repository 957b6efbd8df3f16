// The force method. The primary system is the whole beam, point 0 to point
// antdel, simply supported at its ends; the redundants are the forces of the
// interior supports 1..antfack-1 (rows and columns 1..antfack-1) and one
// moment at every support with a rotational flexibility (a clamped end or a
// frame leg; the rows that follow, in support order). Every statement whose
// arithmetic faults is left out and the solution goes on with the next one;
// the checks at the end of the solution judge what comes out.
#include <array>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// Relative difference between a matrix element and its mirror image that
// makes the result slightly uncertain (level 1) or doubtful (level 2).
constexpr double osymLiten = 0.001, osymStor = 0.005;
// A rotational flexibility at or below this is a rigid clamp: a redundant,
// but nothing on the diagonal.
constexpr double styvInspanning = 1.1e-09;

}  // namespace

void Form1::kraftmet() {
    markorvarde = 0;
    zoomlage = 0;
    zoomstart = 0;
    resfinns = -1;
    if (!lastuppstallning()) flexlosning();
    step([&] { fristat2(punktq, moment, tvarkr); });
    losningsslut();
}

bool Form1::harRotationsfjader(int v) const { return stodpost(3, v) != 0; }

double Form1::stodnedb(double x) const {
    const double w = x / steg;
    const int k = static_cast<int>(Int(w));
    return nedb(k) + (w - k) * (nedb(k + 1) - nedb(k));
}

double Form1::stodvinkel(double x) const {
    const double w = x / steg;
    const int k = static_cast<int>(Int(w));
    return (vinkand(k) + (k + 1 - w) * vinkand(k - 1) + (w - k) * vinkand(k + 1)) / 2;
}

Stodfordelning Form1::stodfordelning(int j) const {
    const double x = stodx(j), b = stodbred1(j);
    Stodfordelning s;
    if (b != 0) {
        const double a = x - b, c = x + b;
        s.forsta = static_cast<int>(Int(a / steg + 0.999999));
        s.sista = static_cast<int>(Int(c / steg + 1e-07));
        s.mitt = Div(steg, b) / 2;
        s.iforsta = (s.forsta - a / steg + 0.5) * s.mitt;
        s.isista = (c / steg - s.sista + 0.5) * s.mitt;
    } else {
        const int k = static_cast<int>(Int(x / steg));
        const double f = x / steg - k;
        s.forsta = k;
        s.sista = k + 1;
        s.iforsta = 1 - f;
        s.isista = f;
    }
    return s;
}

bool Form1::skjuvterm() const { return skjuv.checked() && !euler.checked(); }

void Form1::vinkelandringar(int fran, const Punktrad* tillagg) {
    for (int p = fran; p <= antdel; ++p) {
        if (eipkt(p) == 0) continue;  // the division faults: the point keeps its moment
        moment(p) = moment(p) / eipkt(p) + (tillagg != nullptr ? (*tillagg)(p) : 0.0);
    }
}

void Form1::skjuvvinklar() {
    if (!skjuvterm()) return;
    for (int p = 1; p <= antdel; ++p)
        if (gapkt(p) != 0) moment(p) = moment(p) + 3 * (tvarkr(p - 1) - tvarkr(p)) / totlangd / gapkt(p);
}

void Form1::flexlosning() {
    // The supports whose moment is a redundant, in the order of their rows.
    std::array<int, 63> mstod{};
    int nm = 0;
    for (int v = 0; v <= antfack; ++v)
        if (harRotationsfjader(v)) mstod[static_cast<size_t>(nm++)] = v;
    const int forstaMomentrad = antfack;

    // The primary system under the case; the case's loads put aside.
    for (int p = static_cast<int>(CLng(forstapkt)); p <= sistapkt; ++p) krokn(p) = punktm(p);
    step([&] { fristat1(punktq, moment, tvarkr); });
    for (int p = 0; p <= antdel; ++p) {
        ensplast(p) = punktq(p);
        punktq(p) = 0;
    }
    // Rotations of the primary system at the restrained supports.
    vinkelandringar(1, &tvkrok);
    step([&] { fristat(moment, nedb, vinkand); });
    for (int r = 0; r < nm; ++r) {
        const int v = mstod[static_cast<size_t>(r)];
        step([&] { hogerled(forstaMomentrad + r) = -(v == 0 ? vinkand(0) : stodvinkel(stodx(v))); });
    }
    // Deflections of the primary system at the interior supports, with
    // the shear deformations.
    for (int p = 0; p <= antdel; ++p) krokn(p) = 0;
    skjuvvinklar();
    step([&] { fristat(moment, nedb, vinkand); });
    for (int i = 1; i <= antfack - 1; ++i)
        step([&] { hogerled(i) = lastfaktor * stodpost(2, i) - stodnedb(stodx(i)); });

    // The flexibility matrix: built anew or taken from a cache. A kept
    // matrix of another size belongs to another model and is never used.
    const bool annanStorlek = antobek != forstaMomentrad + nm;
    if (((solvny != 0 || gransrakn != 0) && flexval1 > -2 && flexval2 > -2) || annanStorlek) {
        solvny = 0;
        byggflexmat(mstod.data(), nm);
    } else {
        const int n = antobek - 1;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                flexmat(i, j) = flexval1 == -2 ? flexspar1(i, j) : flexval2 == -2 ? flexspar2(i, j) : flexspar3(i, j);
    }

    // Symmetry of the matrix, then the redundants.
    for (int i = 0; i <= antfack; ++i) stodkraft(i) = 0;
    const int n = antobek - 1;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            if (!(flexmat(j, i) > 1e-08 && std::abs(flexmat(i, j)) > 1e-08)) continue;
            const double r = std::abs(flexmat(i, j) / flexmat(j, i) - 1);
            if (r > osymStor) kvalniva = 2;
            else if (r > osymLiten) kvalniva = 1;
        }
    if (!ekvlos(n, hogerled, flexmat, stodkraft)) {
        ledaterstall();
        obrukbarLosning();
    }

    // The redundants as loads on the primary system.
    for (int p = 0; p <= antdel; ++p) punktq(p) = ensplast(p);
    for (int j = 1; j <= antfack - 1; ++j)
        step([&] {
            const Stodfordelning s = stodfordelning(j);
            const double X = stodkraft(j);
            for (int p = s.forsta + 1; p < s.sista; ++p) punktq(p) += X * s.mitt;
            punktq(s.forsta) += X * s.iforsta;
            punktq(s.sista) += X * s.isista;
        });
    antobek = antfack;
    for (int r = 0; r < nm; ++r) {
        const int v = mstod[static_cast<size_t>(r)];
        const double M = stodkraft(antobek);
        inspmom(v) = M;
        step([&] {
            const double a = stodx(v) + steg / 2;
            const int k = static_cast<int>(Int(a / steg));
            if (k == antdel) {
                punktm(antdel) += M;
            } else {
                const double f = a / steg - k;
                punktm(k + 1) += f * M;
                punktm(k) += M - f * M;
            }
        });
        antobek = int16(antobek + 1);
    }
}

void Form1::byggflexmat(const int* mstod, int nm) {
    const int sistaInre = antfack - 1;
    // The deflections at the interior supports and the rotations at the
    // restrained ones of the current deflection line, into column j; the
    // rotation at restrained support v is andvinkel(v).
    auto kolumn = [&](int j, auto&& andvinkel) {
        for (int i = 1; i <= sistaInre; ++i) step([&] { flexmat(i, j) = stodnedb(stodx(i)); });
        for (int r = 0; r < nm; ++r) {
            const int v = mstod[r];
            step([&] { flexmat(antfack + r, j) = andvinkel(v); });
        }
    };

    // A unit load at each interior support.
    for (int j = 1; j <= sistaInre; ++j) {
        Stodfordelning s;
        if (!step([&] { s = stodfordelning(j); })) continue;
        step([&] {
            for (int p = s.forsta + 1; p < s.sista; ++p) punktq(p) = s.mitt;
            punktq(s.forsta) = s.iforsta;
            punktq(s.sista) = s.isista;
        });
        step([&] { fristat(punktq, moment, tvarkr); });
        vinkelandringar(0, nullptr);
        skjuvvinklar();
        step([&] { fristat(moment, nedb, vinkand); });
        kolumn(j, [&](int v) { return v == 0 ? vinkand(0) : stodvinkel(stodx(v)); });
        step([&] {
            for (int p = s.forsta; p <= s.sista; ++p) punktq(p) = 0;
        });
    }

    // A unit moment at each restrained support.
    antobek = antfack;
    for (int r = 0; r < nm; ++r) {
        const int v = mstod[r];
        const double w = stodx(v) / steg + 0.5;
        const int k = static_cast<int>(Int(w));
        step([&] {
            if (v == 0) krokn(0) = 1;
            else if (v == antfack) krokn(antdel) = 1;
            else {
                krokn(k + 1) = w - k;
                krokn(k) = 1 - (w - k);
            }
        });
        step([&] { fristat1(punktq, moment, tvarkr); });
        step([&] {
            if (v == 0) krokn(0) = 0;
            else if (v == antfack) krokn(antdel) = 0;
            else krokn(k + 1) = krokn(k) = 0;
        });
        vinkelandringar(0, nullptr);
        step([&] { fristat(moment, nedb, vinkand); });
        kolumn(antobek, [&](int u) {
            return u == 0 || u == antfack ? vinkand(Int(stodx(u) / steg)) : stodvinkel(stodx(u));
        });
        antobek = int16(antobek + 1);
    }

    // Springs and rotational flexibilities on the diagonal.
    for (int i = 1; i <= sistaInre; ++i) flexmat(i, i) += stodpost(1, i);
    for (int r = 0; r < nm; ++r) {
        const double c = stodpost(3, mstod[r]);
        if (c > styvInspanning) flexmat(antfack + r, antfack + r) += c;
    }

    // The matrix into the cache the selectors ask for.
    const int n = antobek - 1;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (flexval1 == -1) flexspar1(i, j) = flexmat(i, j);
            else if (flexval2 == -1) flexspar2(i, j) = flexmat(i, j);
            else flexspar3(i, j) = flexmat(i, j);
        }
}
