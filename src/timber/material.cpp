// The timber design: the material stage that every call begins with (the
// partial coefficients, the characteristic values of the grade, the design
// strengths of the three load-duration classes and the moduli of the
// analyses), and the choice of the work by the mode.
#include <array>
#include <cmath>
#include <string_view>

#include "shell/form1.h"

using namespace rt;

namespace {

// Characteristic values of a grade (MPa).
struct Tragrad {
    std::string_view namn;
    float fmk;
    int fmflat, fck, ftk;
    double emean, e05;
    float fvk;
    double ft90k, fc90k, klim;
};

constexpr std::array<Tragrad, 8> kGrader = {{
    {"LVL (Kerto)", 47.5f, 0, 39, 37, 13200, 12400, 3.7f, 0.6, 9, 0.1},
    {"L40", 38, 30, 36, 27, 13000, 10400, 4, 0.5, 8, 0.1},
    {"K30", 30, 0, 29, 20, 12000, 8700, 3, 0.5, 7, 0.2},
    {"LK30", 30, 0, 29, 20, 12000, 8700, 3, 0.5, 7, 0.2},
    {"K24", 24, 0, 23, 16, 10500, 6900, 3, 0.5, 7, 0.2},
    {"LK20", 24, 0, 23, 16, 10500, 6900, 3, 0.5, 7, 0.2},
    {"K18", 18, 0, 17, 11, 9000, 5100, 3, 0.5, 7, 0.2},
    {"K12", 12, 0, 14, 8, 8000, 4200, 3, 0.5, 7, 0.2},
}};

// Load-duration factors k1..k3 of the grade's group.
std::array<double, 3> varaktighet(const std::string& grad) {
    if (grad == "L40" || grad == "LVL (Kerto)") return {0.6, 0.75, 0.85};
    if (grad == "K30" || grad == "LK30") return {0.65, 0.8, 0.9};
    if (grad == "K24" || grad == "LK20") return {0.7, 0.85, 1.0};
    return {0.75, 0.9, 1.0};  // K18, K12
}

// Moduli of the four analysis runs as shares of Emean, by climate class.
std::array<double, 4> modulandelar(const std::string& klimat, bool golv) {
    if (klimat == "2") return golv ? std::array<double, 4>{0.2, 0.3, 0.4, 0.55} : std::array<double, 4>{0.45, 0.55, 0.7, 0.9};
    if (klimat == "3") return {0.3, 0.4, 0.55, 0.8};
    return golv ? std::array<double, 4>{0.3, 0.4, 0.55, 0.8} : std::array<double, 4>{0.55, 0.65, 0.8, 1.0};
}

const Tragrad* grad(const std::string& namn) {
    for (const Tragrad& g : kGrader)
        if (g.namn == namn) return &g;
    return nullptr;
}

// The uniformity scan: a section that varies along the beam cannot take the
// lateral-torsional check, which is then switched off for good. A round
// section (no width at the first point of the beam proper; a left
// cantilever's unloaded stretch before it has no section) is decided anew
// for each run.
void trajamnhet(Form1& f) {
    f.rundtra = 0;
    if (f.Check7.value() == 1 || f.forstapkt > f.sistapkt) return;
    if (f.styvpkt(CInt(f.forstapkt)) == 0) {
        f.rundtra = -1;
        return;
    }
    const int m = CInt(f.antdel / 2.0);
    const double h = f.hojdpkt(m), b = f.styvpkt(m);
    for (int i = CInt(f.forstapkt); i <= f.sistapkt; ++i)
        if (f.hojdpkt(i) != h || f.styvpkt(i) != b) {
            f.MsgBox(f.medd(278));
            f.Check7.setValue(1);
            return;
        }
}

// The moduli of the four deflection runs from Emean.
void trarunmoduler(Form1& f, const std::array<double, 4>& andel) {
    f.traedef1 = andel[0] * f.traemod;
    f.traedef2 = andel[1] * f.traemod;
    f.traedef3 = andel[2] * f.traemod;
    f.traedef4 = andel[3] * f.traemod;
}

}  // namespace

// The panel's choices are ones the design knows: a grade of the table (or
// floorboards outside climate class "3"), a safety class and a climate class
// of their lists. Otherwise the message that names the refused text.
std::string Form1::travalfel() const {
    const std::string s = Combo21.text(), m = Combo22.text(), k = Combo23.text();
    auto fel = [&](const std::string& t) {
        return sprakval("Trädimensioneringen känner inte valet: ", "The timber design does not know the choice: ") +
               "\"" + t + "\"";
    };
    if (s != "1" && s != "2" && s != "3" && s != "O") return fel(s);
    if (k != "0" && k != "1" && k != "2" && k != "3") return fel(k);
    if (m == "Golvspån" && k == "3")
        return sprakval("Golvspån saknar värden i klimatklass 3", "Floorboards have no values in climate class 3");
    if (m != "Golvspån" && grad(m) == nullptr) return fel(m);
    return "";
}

void Form1::tradim(double& x) {
    const std::string fel = travalfel();
    if (!fel.empty()) {
        // Stale values of an earlier grade must not reach a result.
        MsgBox(fel + sprakval(". Träkontrollen är inte gjord.", ". The timber check was not made."));
        resgiltig = 0;
        endCommand();
    }
    tramaterial(true);
    if (x == -1) {
        traemod = trae05(aktgrupp == 7 ? 3 : lasttid == "b" ? 2 : 1);
        return;
    }
    if (x > 0) {
        trafallkoll(x);
        return;
    }
    tranedb(x);
}

void Form1::tramaterial(bool medkoll) {
    Frame4.setVisible(false);
    if (medkoll) trajamnhet(*this);
    const std::string klass = Combo21.text(), namn = Combo22.text(), klimat = Combo23.text();
    double gn = klass == "1" ? 1.0 : klass == "2" ? 1.1 : 1.2;
    double gm = Combo24.text() == medd(190) ? 1.15 : 1.25;
    if (klass == "O") gn = gm = 1.0;
    const double g = gn * gm;

    if (namn == "Golvspån") {
        // Floorboards: bending and shear of their own, no values
        // perpendicular to the grain, flat or along it.
        trafmd = 19 / g;
        traemod = 3000;
        const double fvd = 5 / g;
        traklim = 0.2;
        const std::array<double, 3> f = klimat == "0"   ? std::array<double, 3>{0.45, 0.6, 0.8}
                                        : klimat == "1" ? std::array<double, 3>{0.4, 0.55, 0.7}
                                                        : std::array<double, 3>{0.3, 0.4, 0.5};
        trafvd1 = f[0] * fvd, trafvd2 = f[1] * fvd, trafvd3 = f[2] * fvd;
        trafm1 = f[0] * trafmd, trafm2 = f[1] * trafmd, trafm3 = f[2] * trafmd;
        traft90d1 = traft90d2 = traft90d3 = 0;
        trafc90d1 = trafc90d2 = trafc90d3 = 0;
        for (int c = 1; c <= 3; ++c) traflat(c) = trafc(c) = traft(c) = trae05(c) = 0;
        trarunmoduler(*this, modulandelar(klimat, true));
        return;
    }

    const Tragrad& v = *grad(namn);
    float fmk = v.fmk, fvk = v.fvk;
    int fmflat = v.fmflat;
    double ft90k = v.ft90k, fc90k = v.fc90k;
    traemod = v.emean;
    traklim = v.klim;
    const bool limtra = namn == "L40";
    if (medkoll && limtra && hojdpkt(CInt(antdel / 2.0)) < 0.16 && lamellvarn == 0) {
        lamellvarn = -1;
        MsgBox("Kolla på att limträt skall ha minst 4 lameller! Välj annars som LK30 eller LK20.");
    }
    if (klimat == "3") {
        fmk = static_cast<float>(fmk * 0.85);
        fvk = static_cast<float>(fvk * 0.85);
        ft90k *= 0.85;
        fc90k *= 0.85;
        fmflat = CInt(0.85 * fmflat);
    }
    trafmd = fmk / gn / gm;
    const double fmflatd = fmflat / gn / gm, fvd = fvk / gn / gm, e05d = v.e05 / gn / gm;
    const double ft90d = ft90k / gn / gm, fc90d = fc90k / gn / gm, fcd = v.fck / gn / gm, ftd = v.ftk / gn / gm;
    trafvd1 = 0.6 * fvd, trafvd2 = 0.75 * fvd, trafvd3 = 0.85 * fvd;
    traft90d1 = 0.4 * ft90d, traft90d2 = 0.6 * ft90d, traft90d3 = 0.8 * ft90d;
    trafc90d1 = 0.6 * fc90d, trafc90d2 = 0.75 * fc90d, trafc90d3 = 0.85 * fc90d;
    const std::array<double, 3> k = varaktighet(namn);
    const double e05faktor = klimat == "3" ? 0.9 : 1.0;
    for (int c = 1; c <= 3; ++c) {
        traflat(c) = k[c - 1] * fmflatd;
        trafc(c) = k[c - 1] * fcd;
        traft(c) = k[c - 1] * ftd;
        trae05(c) = k[c - 1] * e05d * e05faktor;
    }
    trafm1 = k[0] * trafmd, trafm2 = k[1] * trafmd, trafm3 = k[2] * trafmd;
    trarunmoduler(*this, modulandelar(klimat, false));
}
