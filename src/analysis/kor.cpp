// The analysis of one load case and the design steps of every case. A
// continuous steel or timber beam with shear deformations and a restrained
// end is solved by the single-span method: the beam as one span, the
// interior reactions from the compatibility of unit loads at the supports,
// and the span once more with those reactions as loads.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr int maxObekanta = decltype(AnalysisState::flexmat)::hi1;     // 62
constexpr int maxObekantaSpar1 = decltype(AnalysisState::flexspar1)::hi1;  // 44

// An end of the beam is clamped or has a rotational flexibility.
bool andeInspand(const Form1& f) {
    return f.vinsp == 1 || f.hinsp == 1 || f.harRotationsfjader(-f.vkons) ||
           f.harRotationsfjader(f.antfack + f.hkons);
}

// Number of redundants that the solution of the current model will have.
int antalObekanta(const Form1& f) {
    auto ledVid = [&](double x) {
        for (int h = 0; h <= f.antled - 1; ++h)
            if (f.ledpost(0, h) == x) return true;
        return false;
    };
    int n = f.antfack - 1;
    for (int v = 1; v <= f.antfack - 1; ++v)
        if (f.harRotationsfjader(v)) ++n;
    if ((f.harRotationsfjader(0) || f.vinsp == 1) && !ledVid(f.vkonsl)) ++n;
    if ((f.harRotationsfjader(f.antfack) || f.hinsp == 1) && !ledVid(f.slutx)) ++n;
    return n;
}

// False, after a message, when the case does not fit the tables.
bool kanLosas(Form1& f, bool enspann) {
    if (enspann) {
        // The single-span method puts one point load per interior support
        // behind the direct point loads.
        const int direkta = f.lastfallet.nplast;
        if (direkta + f.antfack - 1 > decltype(f.lastfallet.plastl)::hi1 + 1) {
            f.vagra("För många punktlaster för beräkning med skjuvdeformationer.",
                    "Too many point loads for the calculation with shear deformations.");
            return false;
        }
        return true;
    }
    const int n = antalObekanta(f);
    if (n > maxObekanta) {
        f.vagra("Modellen har fler än 62 obekanta (inre stöd och inspända stöd). Förenkla den.",
                "The model has more than 62 unknowns (interior and restrained supports). Simplify it.");
        return false;
    }
    if ((f.flexval1 == -1 || f.flexval1 == -2) && n > maxObekantaSpar1) {
        f.vagra("Gränslastberäkningen klarar högst 44 obekanta (inre stöd och inspända stöd).",
                "The limit-load calculation handles at most 44 unknowns (interior and restrained supports).");
        return false;
    }
    return true;
}

// Point loads within one point spacing of a rigid support without
// width are added to its support force.
void lastPaStod(Form1& f) {
    auto pastod = [&](double P, double x) {
        for (int k = 1; k <= f.antfack - 1; ++k)
            if (std::abs(x - f.stodx(k)) < f.steg && f.stodpost(1, k) == 0 && f.stodbred1(k) == 0)
                f.stodkraft(k) += P;
    };
    for (int r = 0; r <= f.lastfallet.nplast - 1; ++r)
        pastod(f.lastfallet.plastl(r, 1), f.lastfallet.plastl(r, 2));
    for (int r = 0; r <= f.lastfallet.antpl2 - 1; ++r)
        pastod(f.lastfallet.plastpk(r, 1), f.lastfallet.plastpk(r, 2));
    for (int r = 0; r <= f.lastfallet.antbenl - 1; ++r)
        pastod(f.lastfallet.punktl2(r, 1), f.lastfallet.punktl2(r, 2));
}

// Where the model cannot take shear deformations they are set aside for
// this run: the user's choice stays, and the next run of a beam that can
// take them ticks the option again (skjuvkontroll), as does the reset.
void skjuvvakter(Form1& f) {
    if (f.ejskjuv != 0 && f.skjuv.checked()) f.skjuv.setChecked(false);
    if ((f.inreRamben() || (f.akande != 0 && andeInspand(f))) && f.skjuv.checked()) f.skjuvPaus();
}

// Lateral-torsional buckling.
void vippkontroll(Form1& f) {
    const bool stagad = f.Check5.value() == 1;
    if ((f.profkod == 101 || f.profkod == 102 || f.profkod == 14) && !stagad) {
        for (int i = 0; i <= f.antfack - 1; ++i)
            if (f.stodx(i + 1) - f.stodx(i) > f.minsekt) f.vippvarn = -1;
        return;
    }
    if (f.stalvarde6 != 0 || f.konsutan != 0 || f.ejvipp != 0 || f.rorflagga != 0 || stagad) return;
    double v = 0;
    if (f.stalval != 0 && f.kortext == 0 && f.varsekt == 0 && f.akande == 0 && f.sigmalage == 0 &&
        !f.flytl.checked()) {
        f.textrad += 2;
        f.vippning(v);
    }
    if (f.vippmax < v) f.vippmax = v;
}

// What follows the solution of a case: the material's checks (of a case
// that is a design load), the shear and force at each interior support,
// loads on supports, lateral-torsional buckling.
void uppfoljning(Form1& f) {
    const bool kontroller = f.dimensioneringsfall();
    if (kontroller && f.stalval != 0) f.ståluta();
    if (kontroller && f.btgval != 0 && f.nkaktiv != 0 && f.btgbjalke2 == 0 && f.ejnkmax == 0) {
        f.nkmax();
        f.fallmoment = -1;
        double full = 0;
        f.btgdim(full);
        f.fallmoment = 0;
    }
    // The shear just left of each interior support, and its reaction.
    for (int i = 1; i <= f.antfack - 1; ++i) {
        if (f.korlage == -1) {
            const double w = f.stodx(i) / f.steg;
            const int k = std::max(static_cast<int>(Int(w)) - 1, 0);
            f.hogerled(i) =
                f.tvarkr(k) - (w - 0.5 - k) * (f.punktqkopia(k + 1) - f.stodreak(i) * (k + 2 - w));
        }
        f.stodkraft(i) = f.stodreak(i);
    }
    f.stodmoment(0);
    f.enfack = 0;
    lastPaStod(f);
    if (kontroller) vippkontroll(f);
}

}  // namespace

void Form1::kör(double) {
    skjuvvakter(*this);
    const bool enspann = enfacksmetod();
    if (!kanLosas(*this, enspann)) endCommand();
    try {
        if (enspann) {
            enfackslosning();
        } else {
            kontrollkor = (pkmod != 0 && nedbpass != 0) || !(gransforst != 0 || pkmod != 0) ? -1 : 0;
            if (flytl.checked() && pkmod != 0) kontrollkor = 0;
            kraftmet();
            korlage = 0;
        }
    } catch (const ObrukbarLosning&) {
        vagrakorning(medd(145));
        endCommand();
    }
    uppfoljning(*this);
}

void Form1::nykor() {
    solvny = -1;
    kör();
}

// A frame leg or rotational spring at a support that is not an end of the
// beam: the model then takes no shear deformations.
bool Form1::inreRamben() const {
    for (int i = 1 - vkons; i <= antfack - 1 + hkons; ++i)
        if (harRotationsfjader(i)) return true;
    return false;
}

// The single span restrains only its own two ends: behind a hidden end span
// the user's end support, with its frame leg or clamp, lies inside it and its
// restraint would be lost, so such a beam takes the ordinary path.
bool Form1::enfacksmetod() const {
    return antfack != 1 && vkons == 0 && hkons == 0 && akande == 0 && andeInspand(*this) && skjuvval != 0 &&
           !inreRamben() && !punktlastOverStod() && (stalval != 0 || travald != 0);
}

// The single-span method: the interior reactions from unit loads at the
// supports, then the one span under the case and those reactions.
void Form1::enfackslosning() {
    const int N = antfack;
    kontrollkor = 0;
    korlage = -1;
    std::array<double, 46> X{}, R{};
    for (int j = 1; j <= N - 1; ++j) X[static_cast<size_t>(j)] = stodx(j);
    auto stodlage = [&] {
        for (int j = 1; j <= N - 1; ++j) stodx(j) = X[static_cast<size_t>(j)];
    };
    // The span ends at the last support: the record of support 1 stands in
    // for it while the span is solved, so that a frame leg there counts.
    const double rot1 = stodpost(3, 1);
    const double fackl1 = facklangd(1);
    const int nP = lastfallet.nplast;
    Aterstall modell([&, rot1, fackl1] {
        antfack = N;
        stodlage();
        stodpost(3, 1) = rot1;
        facklangd(1) = fackl1;
        lastfallet.nplast = nP;
        enfack = 0;
        kopieraq = 0;
    });
    const double rotN = stodpost(3, N);
    auto enfacket = [&] {
        stodpost(3, 1) = rotN;
        enfack = -1;
        kraftmet();
        antfack = N;
        stodlage();
        stodpost(3, 1) = rotN;
    };

    // The span under the case.
    enfacket();
    BArray<double, 0, 62> d;
    for (int k = 1; k <= N - 1; ++k) d(k) = stodpost(2, k) * lastfaktor - stodnedb(X[static_cast<size_t>(k)]);

    // The unit loads are cases of their own: none of the case's loads but
    // its curvatures, which the deflection d0 takes out again, and its
    // normal forces, under which the beam stands.
    Lastfall enhet;
    enhet.krokl = lastfallet.krokl;
    enhet.nkrok = lastfallet.nkrok;
    enhet.normkr1 = lastfallet.normkr1;
    enhet.normkr2 = lastfallet.normkr2;
    egetfall(enhet, [&] {
        // The unit load at each support, less the span's deflection without
        // it (imposed curvatures and hinge moments stay out of the matrix).
        BArray2<double, 0, 62, 0, 62> F;
        BArray<double, 0, 62> d0;
        solvny = -1;
        enfacket();
        for (int o = 1; o <= N - 1; ++o) d0(o) = stodnedb(X[static_cast<size_t>(o)]);
        for (int m = 1; m <= N - 1; ++m) {
            lastfallet.plastl(0, 1) = 1;
            lastfallet.plastl(0, 2) = X[static_cast<size_t>(m)];
            lastfallet.nplast = 1;
            solvny = -1;
            enfacket();
            for (int o = 1; o <= N - 1; ++o) F(o, m) = stodnedb(X[static_cast<size_t>(o)]) - d0(o);
        }
        // A spring gives way under its support's force.
        for (int o = 1; o <= N - 1; ++o) F(o, o) += stodpost(1, o);

        // The interior reactions. The solutions carry every point load
        // times the load factor, the unit loads too: the forces found are
        // loads before the factor, the reactions are those loads after it.
        if (!ekvlos(N - 1, d, F, stodkraft)) obrukbarLosning();
        for (int o = 1; o <= N - 1; ++o) R[static_cast<size_t>(o)] = lastfaktor * stodkraft(o);
    });

    // The span under the case and the reactions.
    for (int k = 1; k <= N - 1; ++k) {
        lastfallet.plastl(nP + k - 1, 1) = stodkraft(k);
        lastfallet.plastl(nP + k - 1, 2) = X[static_cast<size_t>(k)];
    }
    lastfallet.nplast = nP + N - 1;
    kontrollkor = 0;
    kopieraq = -1;
    enfacket();

    // The continuous beam's values by support. The loads that sat on
    // a support went to that support, not to the span: the last solution
    // kept them, and they belong to the reactions of their own supports.
    stodreak(N) = stodreak(1) + enfackdirekt(1) - enfackdirekt(N);
    momstod(N) = momstod(1);
    if (inspmom(1) != 0) momstod2(N) = momstod2(1);
    inspmom(N) = inspmom(1);
    inspmom(1) = 0;
    for (int h = 1; h <= N - 1; ++h) stodreak(h) = R[static_cast<size_t>(h)] - enfackdirekt(h);
}

// A case the design checks: not the natural frequency's, an influence line
// or a unit case of the point-moment table, whose unit moment is no load of
// the beam (its checks would write texts and utilisations into the run's).
bool Form1::dimensioneringsfall() const { return egensvang == 0 && inflmod == 0 && enhetslage == 0; }
