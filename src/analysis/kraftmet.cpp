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

void skjuvvinklar(Form1& f) {
    if (!f.skjuvterm()) return;
    for (int p = 1; p <= f.antdel; ++p)
        if (f.gapkt(p) != 0)
            f.moment(p) = f.moment(p) + 3 * (f.tvarkr(p - 1) - f.tvarkr(p)) / f.totlangd / f.gapkt(p);
}

double stodvinkel(const Form1& f, double x) {
    const double w = x / f.steg;
    const int k = static_cast<int>(Int(w));
    return (f.vinkand(k) + (k + 1 - w) * f.vinkand(k - 1) + (w - k) * f.vinkand(k + 1)) / 2;
}

// moment := moment / eipkt (+ tillagg) at the points fran..antdel, and the
// angle change of the shear deformation added at the points 1..antdel.
void vinkelandringar(Form1& f, int fran, const Punktrad* tillagg) {
    for (int p = fran; p <= f.antdel; ++p) {
        if (f.eipkt(p) == 0) continue;  // the division faults: the point keeps its moment
        f.moment(p) = f.moment(p) / f.eipkt(p) + (tillagg != nullptr ? (*tillagg)(p) : 0.0);
    }
}

// How a force at interior support j is spread over the points.
Stodfordelning stodfordelning(const Form1& form, int j) {
    const double x = form.stodx(j), b = form.stodbred1(j);
    Stodfordelning s;
    if (b != 0) {
        const double a = x - b, c = x + b;
        s.forsta = static_cast<int>(Int(a / form.steg + 0.999999));
        s.sista = static_cast<int>(Int(c / form.steg + 1e-07));
        s.mitt = Div(form.steg, b) / 2;
        s.iforsta = (s.forsta - a / form.steg + 0.5) * s.mitt;
        s.isista = (c / form.steg - s.sista + 0.5) * s.mitt;
    } else {
        const int k = static_cast<int>(Int(x / form.steg));
        const double f = x / form.steg - k;
        s.forsta = k;
        s.sista = k + 1;
        s.iforsta = 1 - f;
        s.isista = f;
    }
    return s;
}

// Builds flexmat from unit actions, columns 1..antfack-1 the unit loads at
// the interior supports, then one unit moment per restrained support
// (mstod, nm of them); adds the springs and keeps the matrix in the cache
// the selectors ask for.
void byggflexmat(Form1& f, const int* mstod, int nm) {
    const int sistaInre = f.antfack - 1;
    // The deflections at the interior supports and the rotations at the
    // restrained ones of the current deflection line, into column j; the
    // rotation at restrained support v is andvinkel(v).
    auto kolumn = [&](int j, auto&& andvinkel) {
        for (int i = 1; i <= sistaInre; ++i) step([&] { f.flexmat(i, j) = f.stodnedb(f.stodx(i)); });
        for (int r = 0; r < nm; ++r) {
            const int v = mstod[r];
            step([&] { f.flexmat(f.antfack + r, j) = andvinkel(v); });
        }
    };

    // A unit load at each interior support.
    for (int j = 1; j <= sistaInre; ++j) {
        Stodfordelning s;
        if (!step([&] { s = stodfordelning(f, j); })) continue;
        step([&] {
            for (int p = s.forsta + 1; p < s.sista; ++p) f.punktq(p) = s.mitt;
            f.punktq(s.forsta) = s.iforsta;
            f.punktq(s.sista) = s.isista;
        });
        step([&] { f.fristat(f.punktq, f.moment, f.tvarkr); });
        vinkelandringar(f, 0, nullptr);
        skjuvvinklar(f);
        step([&] { f.fristat(f.moment, f.nedb, f.vinkand); });
        kolumn(j, [&](int v) { return v == 0 ? f.vinkand(0) : stodvinkel(f, f.stodx(v)); });
        step([&] {
            for (int p = s.forsta; p <= s.sista; ++p) f.punktq(p) = 0;
        });
    }

    // A unit moment at each restrained support.
    f.antobek = f.antfack;
    for (int r = 0; r < nm; ++r) {
        const int v = mstod[r];
        const double w = f.stodx(v) / f.steg + 0.5;
        const int k = static_cast<int>(Int(w));
        step([&] {
            if (v == 0) f.krokn(0) = 1;
            else if (v == f.antfack) f.krokn(f.antdel) = 1;
            else {
                f.krokn(k + 1) = w - k;
                f.krokn(k) = 1 - (w - k);
            }
        });
        step([&] { f.fristat1(f.punktq, f.moment, f.tvarkr); });
        step([&] {
            if (v == 0) f.krokn(0) = 0;
            else if (v == f.antfack) f.krokn(f.antdel) = 0;
            else f.krokn(k + 1) = f.krokn(k) = 0;
        });
        vinkelandringar(f, 0, nullptr);
        step([&] { f.fristat(f.moment, f.nedb, f.vinkand); });
        kolumn(f.antobek, [&](int u) {
            return u == 0 || u == f.antfack ? f.vinkand(Int(f.stodx(u) / f.steg)) : stodvinkel(f, f.stodx(u));
        });
        f.antobek = int16(f.antobek + 1);
    }

    // Springs and rotational flexibilities on the diagonal.
    for (int i = 1; i <= sistaInre; ++i) f.flexmat(i, i) += f.stodpost(1, i);
    for (int r = 0; r < nm; ++r) {
        const double c = f.stodpost(3, mstod[r]);
        if (c > styvInspanning) f.flexmat(f.antfack + r, f.antfack + r) += c;
    }

    // The matrix into the cache the selectors ask for.
    const int n = f.antobek - 1;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (f.flexval1 == -1) f.flexspar1(i, j) = f.flexmat(i, j);
            else if (f.flexval2 == -1) f.flexspar2(i, j) = f.flexmat(i, j);
            else f.flexspar3(i, j) = f.flexmat(i, j);
        }
}

// The redundants: primary lines, right sides, the flexibility matrix (built
// or from a cache), the symmetry check and ekvlos; the solved forces and
// moments then stand as loads in punktq and punktm. Throws
// ObrukbarLosning when the system cannot be solved.
void flexlosning(Form1& form) {
    // The supports whose moment is a redundant, in the order of their rows.
    std::array<int, 63> mstod{};
    int nm = 0;
    for (int v = 0; v <= form.antfack; ++v)
        if (form.harRotationsfjader(v)) mstod[static_cast<size_t>(nm++)] = v;
    const int forstaMomentrad = form.antfack;

    // The primary system under the case; the case's loads put aside.
    for (int p = static_cast<int>(CLng(form.forstapkt)); p <= form.sistapkt; ++p)
        form.krokn(p) = form.punktm(p);
    step([&] { form.fristat1(form.punktq, form.moment, form.tvarkr); });
    for (int p = 0; p <= form.antdel; ++p) {
        form.ensplast(p) = form.punktq(p);
        form.punktq(p) = 0;
    }
    // Rotations of the primary system at the restrained supports.
    vinkelandringar(form, 1, &form.tvkrok);
    step([&] { form.fristat(form.moment, form.nedb, form.vinkand); });
    for (int r = 0; r < nm; ++r) {
        const int v = mstod[static_cast<size_t>(r)];
        step([&] {
            form.hogerled(forstaMomentrad + r) =
                -(v == 0 ? form.vinkand(0) : stodvinkel(form, form.stodx(v)));
        });
    }
    // Deflections of the primary system at the interior supports, with
    // the shear deformations.
    for (int p = 0; p <= form.antdel; ++p) form.krokn(p) = 0;
    skjuvvinklar(form);
    step([&] { form.fristat(form.moment, form.nedb, form.vinkand); });
    for (int i = 1; i <= form.antfack - 1; ++i)
        step(
            [&] { form.hogerled(i) = form.lastfaktor * form.stodpost(2, i) - form.stodnedb(form.stodx(i)); });

    // The flexibility matrix: built anew or taken from a cache. A kept
    // matrix of another size belongs to another model and is never used.
    const bool annanStorlek = form.antobek != forstaMomentrad + nm;
    if (((form.solvny != 0 || form.gransrakn != 0) && form.flexval1 > -2 && form.flexval2 > -2) ||
        annanStorlek) {
        form.solvny = 0;
        byggflexmat(form, mstod.data(), nm);
    } else {
        const int n = form.antobek - 1;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                form.flexmat(i, j) = form.flexval1 == -2   ? form.flexspar1(i, j)
                                     : form.flexval2 == -2 ? form.flexspar2(i, j)
                                                           : form.flexspar3(i, j);
    }

    // Symmetry of the matrix, then the redundants.
    for (int i = 0; i <= form.antfack; ++i) form.stodkraft(i) = 0;
    const int n = form.antobek - 1;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            if (!(form.flexmat(j, i) > 1e-08 && std::abs(form.flexmat(i, j)) > 1e-08)) continue;
            const double r = std::abs(form.flexmat(i, j) / form.flexmat(j, i) - 1);
            if (r > osymStor) form.kvalniva = 2;
            else if (r > osymLiten) form.kvalniva = 1;
        }
    if (!form.ekvlos(n, form.hogerled, form.flexmat, form.stodkraft)) {
        form.ledaterstall();
        form.obrukbarLosning();
    }

    // The redundants as loads on the primary system.
    for (int p = 0; p <= form.antdel; ++p) form.punktq(p) = form.ensplast(p);
    for (int j = 1; j <= form.antfack - 1; ++j)
        step([&] {
            const Stodfordelning s = stodfordelning(form, j);
            const double X = form.stodkraft(j);
            for (int p = s.forsta + 1; p < s.sista; ++p) form.punktq(p) += X * s.mitt;
            form.punktq(s.forsta) += X * s.iforsta;
            form.punktq(s.sista) += X * s.isista;
        });
    form.antobek = form.antfack;
    for (int r = 0; r < nm; ++r) {
        const int v = mstod[static_cast<size_t>(r)];
        const double M = form.stodkraft(form.antobek);
        form.inspmom(v) = M;
        step([&] {
            const double a = form.stodx(v) + form.steg / 2;
            const int k = static_cast<int>(Int(a / form.steg));
            if (k == form.antdel) {
                form.punktm(form.antdel) += M;
            } else {
                const double f = a / form.steg - k;
                form.punktm(k + 1) += f * M;
                form.punktm(k) += M - f * M;
            }
        });
        form.antobek = int16(form.antobek + 1);
    }
}

}  // namespace

void Form1::kraftmet() {
    markorvarde = 0;
    zoomlage = 0;
    zoomstart = 0;
    resfinns = -1;
    if (!lastuppstallning()) flexlosning(*this);
    step([&] { fristat2(punktq, moment, tvarkr); });
    losningsslut();
}

bool Form1::harRotationsfjader(int v) const { return stodpost(3, v) != 0; }

double Form1::stodnedb(double x) const {
    const double w = x / steg;
    const int k = static_cast<int>(Int(w));
    return nedb(k) + (w - k) * (nedb(k + 1) - nedb(k));
}

bool Form1::skjuvterm() const { return skjuv.checked() && !euler.checked(); }
