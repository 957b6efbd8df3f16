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

}  // namespace

void Form1::kör(double) {
    skjuvvakter();
    const bool enspann = enfacksmetod();
    if (!kanLosas(enspann)) endCommand();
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
        MsgBox(medd(145));
        ny_Click();
        endCommand();
    }
    uppfoljning();
}

void Form1::nykor() {
    solvny = -1;
    kör();
}

// Where the model cannot take shear deformations they are set aside for
// this run: the user's choice stays, and the next run of a beam that can
// take them ticks the option again (skjuvkontroll), as does the reset.
void Form1::skjuvvakter() {
    if (ejskjuv != 0 && skjuv.checked()) skjuv.setChecked(false);
    if ((inreRamben() || (akande != 0 && andeInspand())) && skjuv.checked()) skjuvPaus();
}

// A frame leg or rotational spring at a support that is not an end of the
// beam: the model then takes no shear deformations.
bool Form1::inreRamben() const {
    for (int i = 1 - vkons; i <= antfack - 1 + hkons; ++i)
        if (harRotationsfjader(i)) return true;
    return false;
}

bool Form1::andeInspand() const {
    return vinsp == 1 || hinsp == 1 || harRotationsfjader(-vkons) || harRotationsfjader(antfack + hkons);
}

bool Form1::enfacksmetod() const {
    return antfack != 1 && akande == 0 && andeInspand() && skjuvval != 0 && !inreRamben() &&
           !punktlastOverStod() && (stalval != 0 || travald != 0);
}

int Form1::antalObekanta() const {
    auto ledVid = [&](double x) {
        for (int h = 0; h <= antled - 1; ++h)
            if (ledpost(0, h) == x) return true;
        return false;
    };
    int n = antfack - 1;
    for (int v = 1; v <= antfack - 1; ++v)
        if (harRotationsfjader(v)) ++n;
    if ((harRotationsfjader(0) || vinsp == 1) && !ledVid(vkonsl)) ++n;
    if ((harRotationsfjader(antfack) || hinsp == 1) && !ledVid(slutx)) ++n;
    return n;
}

bool Form1::kanLosas(bool enspann) {
    if (enspann) {
        // The single-span method puts one point load per interior support
        // behind the direct point loads.
        const int direkta = pkmod != 0 ? 0 : nplast;
        if (direkta + antfack - 1 > decltype(plastl)::hi1 + 1) {
            vagra("För många punktlaster för beräkning med skjuvdeformationer.",
                  "Too many point loads for the calculation with shear deformations.");
            return false;
        }
        return true;
    }
    const int n = antalObekanta();
    if (n > maxObekanta) {
        vagra("Modellen har fler än 62 obekanta (inre stöd och inspända stöd). Förenkla den.",
              "The model has more than 62 unknowns (interior and restrained supports). Simplify it.");
        return false;
    }
    if ((flexval1 == -1 || flexval1 == -2) && n > maxObekantaSpar1) {
        vagra("Gränslastberäkningen klarar högst 44 obekanta (inre stöd och inspända stöd).",
              "The limit-load calculation handles at most 44 unknowns (interior and restrained supports).");
        return false;
    }
    return true;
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
    const int nP = nplast;
    const int spPkmod = pkmod;
    Aterstall modell([&, rot1, fackl1] {
        antfack = N;
        stodlage();
        stodpost(3, 1) = rot1;
        facklangd(1) = fackl1;
        nplast = nP;
        pkmod = spPkmod;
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

    {
        // The loads of the case are put aside while the unit loads are solved.
        const Lastvakt tillbaka = lasterAsido();
        pkmod = 0;
        lasterUppehall();

        // The unit load at each support, less the span's deflection without
        // it (imposed curvatures and hinge moments stay out of the matrix).
        BArray2<double, 0, 62, 0, 62> F;
        BArray<double, 0, 62> d0;
        nplast = 0;
        solvny = -1;
        enfacket();
        for (int o = 1; o <= N - 1; ++o) d0(o) = stodnedb(X[static_cast<size_t>(o)]);
        for (int m = 1; m <= N - 1; ++m) {
            plastl(0, 1) = 1;
            plastl(0, 2) = X[static_cast<size_t>(m)];
            nplast = 1;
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
    }

    // The span under the case and the reactions.
    for (int k = 1; k <= N - 1; ++k) {
        plastl(nP + k - 1, 1) = stodkraft(k);
        plastl(nP + k - 1, 2) = X[static_cast<size_t>(k)];
    }
    nplast = nP + N - 1;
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

bool Form1::dimensioneringsfall() const { return egensvang == 0 && inflmod == 0; }

// What follows the solution of a case: the material's checks (of a case
// that is a design load), the shear and force at each interior support,
// loads on supports, lateral-torsional buckling.
void Form1::uppfoljning() {
    const bool kontroller = dimensioneringsfall();
    if (kontroller && stalval != 0) ståluta();
    if (kontroller && btgval != 0 && nkaktiv != 0 && btgbjalke2 == 0 && ejnkmax == 0) {
        nkmax();
        fallmoment = -1;
        double full = 0;
        btgdim(full);
        fallmoment = 0;
    }
    // The shear just left of each interior support, and its reaction.
    for (int i = 1; i <= antfack - 1; ++i) {
        if (korlage == -1) {
            const double w = stodx(i) / steg;
            const int k = std::max(static_cast<int>(Int(w)) - 1, 0);
            hogerled(i) = tvarkr(k) - (w - 0.5 - k) * (punktqkopia(k + 1) - stodreak(i) * (k + 2 - w));
        }
        stodkraft(i) = stodreak(i);
    }
    stodmoment(0);
    enfack = 0;
    lastPaStod();
    if (kontroller) vippkontroll();
}

// Point loads within one point spacing of a rigid support without
// width are added to its support force.
void Form1::lastPaStod() {
    auto pastod = [&](double P, double x) {
        for (int k = 1; k <= antfack - 1; ++k)
            if (std::abs(x - stodx(k)) < steg && stodpost(1, k) == 0 && stodbred1(k) == 0) stodkraft(k) += P;
    };
    for (int r = 0; r <= nplast - 1; ++r) pastod(plastl(r, 1), plastl(r, 2));
    for (int r = 0; r <= antpl2 - 1; ++r) pastod(plastpk(r, 1), plastpk(r, 2));
    for (int r = 0; r <= antbenl - 1; ++r) pastod(punktl2(r, 1), punktl2(r, 2));
}

// Lateral-torsional buckling.
void Form1::vippkontroll() {
    const bool stagad = Check5.value() == 1;
    if ((profkod == 101 || profkod == 102 || profkod == 14) && !stagad) {
        for (int i = 0; i <= antfack - 1; ++i)
            if (stodx(i + 1) - stodx(i) > minsekt) vippvarn = -1;
        return;
    }
    if (stalvarde6 != 0 || konsutan != 0 || ejvipp != 0 || rorflagga != 0 || stagad) return;
    double v = 0;
    if (stalval != 0 && kortext == 0 && varsekt == 0 && akande == 0 && sigmalage == 0 && !flytl.checked()) {
        textrad += 2;
        vippning(v);
    }
    if (vippmax < v) vippmax = v;
}
