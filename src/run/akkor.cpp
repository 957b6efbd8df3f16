// The travelling-load pass. The fixed loads are analysed once; then
// travelling group 2 is stepped along the beam and, at each of its positions,
// group 1. Every pair of positions that keeps the gap between the groups is
// analysed group by group, and the combinations of the groups with the fixed
// loads go into the envelopes, the steel checks and the support extremes.
// The loads end where they were typed.
#include <algorithm>
#include <cmath>
#include <memory>

#include "drawing/penna.h"
#include "run/akpass.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// Group 1's analyses are kept, for the next position of group 2, up to this
// number of positions.
constexpr long maxSparade = 500;

// Tolerance of the gap between the groups (m).
constexpr double gaptolerans = 0.01;

}  // namespace

void Form1::akkor() {
    auto pass = std::make_unique<Akpass>();
    Akpass& a = *pass;
    akgruppdata(a.g1, 1);
    akgruppdata(a.g2, 2);
    akvagra(a);
    // Whatever ends the pass, the loads stand where they were typed and the
    // analysis takes every load again.
    Aterstall tillbaka([&] {
        akflytta(a.g1, 0);
        akflytta(a.g2, 0);
        akensam = 0;
    });
    if (lastfallet.npmom > 0)
        MsgBox("Punktmoment kan inte användas tillsammans med åkande laster. Lägg in konsol med punktlast eller "
               "två motriktade punktlaster!");

    akexponenter(a);
    akanalyser = 0;
    solvny = -1;
    akkord = -1;
    akmaxutn = 0;
    for (int k = 1; k <= antfack - 1; ++k)
        if (stodpost(1, k) != 0) a.fjader = true;
    akfaktorer(a);
    a.ejvipp = Check5.value() == 1 || ulprofil != 0 || stangprof != 0 || vkrflagga != 0 || ejvipp != 0;

    // The fixed loads alone.
    akgrupp = -1;
    akensam = 0;
    akanalys(a.bas, false);

    // The envelopes and support extremes of the travelling part. Outside the
    // beam proper there is nothing to envelope.
    const int forst = CInt(forstapkt);
    for (int i = 0; i <= antdel; ++i) {
        const bool balk = i >= forst && i <= sistapkt;
        mmax(i) = mmin(i) = 0;
        vmax(i) = balk ? -1000 : 0;
        vmin(i) = balk ? 1000 : 0;
        nedbmax(i) = balk ? -100 : 0;
        nedbmin(i) = balk ? 100 : 0;
    }
    // rmin too: what an earlier calculation left there is no extreme of
    // this one.
    for (int k = 0; k <= antfack; ++k) msmin(k) = mfaltmax(k) = rbrmin(k) = rbrmax(k) = rmax(k) = rmin(k) = 0;

    aksuddamarkor();
    // Group 1's analyses are kept per position when group 2 comes back to
    // them.
    const bool spara = a.g2.n > 1 && a.g1.n <= maxSparade;
    a.grupp1.resize(spara ? static_cast<size_t>(a.g1.n) : 1);
    a.klar1.assign(a.grupp1.size(), 0);
    // The window shows the point loads moving: group 2 green at each of its
    // positions, group 1 red at each pair analysed.
    const int bakgrund = dev(1).backColor;
    for (long k2 = 0; k2 < a.g2.n; ++k2) {
        const double d2 = a.g2.forskjutning(k2);
        akflytta(a.g2, d2);
        akpilar(a.g2, d2, paletteColor(2));
        a.klar2 = false;
        for (long k1 = 0; k1 < a.g1.n; ++k1) {
            const double d1 = a.g1.forskjutning(k1);
            if (!akgiltig(a, d1, d2)) continue;
            akpilar(a.g1, d1, paletteColor(4));
            const Aklage& l1 = akgrupp1lage(a, k1, spara);
            if (a.tvagrupper && !a.klar2) {
                akgrupp = 0;
                akensam = -1;
                akanalys(a.grupp2, a.fjader);
                a.klar2 = true;
            }
            akkuvert(a, l1);
            akkontroll(a, l1);
            akstodextrem(a, l1);
            akpilar(a.g1, d1, bakgrund);
        }
        akpilar(a.g2, d2, bakgrund);
    }
    akslut(a);
}

// The arrows of a group's point loads d metres right of where they were
// typed, in a colour (the background colour erases them).
void Form1::akpilar(const Akgrupp& g, double d, int farg) {
    Canvas& w = dev(1);
    w.fontBold = false;
    for (int r = g.plast0; r <= g.plast1; ++r) {
        const double x = xfonster(g.plastx[static_cast<size_t>(r - g.plast0)] + d);
        const double y0 = 132 + lastfallet.plastl(r, 0);
        w.line(x, y0 + 9, x, y0 - 12, farg);
        const double spets = lastfallet.plastl(r, 1) > 0 ? y0 + 11 : y0 - 12;
        const double bas = lastfallet.plastl(r, 1) > 0 ? y0 + 5 : y0 - 6;
        w.line(x, spets, x + 6, bas, farg);
        w.line(x, spets, x - 6, bas, farg);
    }
}

// Before the sweep the typed travelling point loads lose their marks on
// the window: their distance, value and shaft are drawn again in the
// background colour where the input picture drew them, so that only the
// moving arrows show. The arrowheads stay.
void Form1::aksuddamarkor() {
    Canvas& w = dev(1);
    const int bakgrund = w.backColor, forg = w.foreColor;
    const double storlek = w.fontSize;
    w.foreColor = bakgrund;
    // The size of the input picture's texts, set by its data text.
    w.fontSize = 9;
    for (int k = lastfallet.nplastg2 + 1; k <= -1; ++k)
        step([&] {
            const double x = lastfallet.plastl(k, 2), p = lastfallet.plastl(k, 1);
            if (std::fabs(p) <= 0.000001) return;
            const double xe = xfonster(x);
            ritay = 132 + lastfallet.plastl(k, 0) + ylyft;
            const std::string avstand = avstandstext(x, false);
            if (Val(avstand) > 0.001) ritning::matt(w, xe, ritay, avstand, ritay - 14, 3, bakgrund);
            const std::string varde = fonstervarde(p);
            w.fontBold = true;
            w.currentX = xe - w.textWidth(varde) + 2;
            w.currentY = ritay - 26;
            w.print(varde, false);
            w.fontBold = false;
            w.line(xe, ritay + 9, xe, ritay - 12, bakgrund);
        });
    w.foreColor = forg;
    w.fontSize = storlek;
}

// A model the pass cannot step: the message, and the command ends with the
// model as it was.
void Form1::akvagra(const Akpass& a) {
    auto vagra = [&](const char* sv, const char* en) {
        MsgBox(sprakval(sv, en));
        endCommand();
    };
    if (nkaktiv != 0) {
        MsgBox(medd(319));
        endCommand();
    }
    if (lastfallet.ntrapg1 == -1 && lastfallet.nplastg1 == -1 && lastfallet.pm1grp == -1)
        vagra("Lastgrupp 1 saknar laster", "Load group 1 has no loads");
    auto negativ = [](double vanster, double hoger, double steglangd) {
        return steglangd < 0 || hoger < 0 || vanster + hoger < 0;
    };
    const bool grupp2 = lastfallet.ntrapg1 != lastfallet.ntrapg2 ||
                        lastfallet.nplastg1 != lastfallet.nplastg2 || lastfallet.pm1grp != lastfallet.pl2grp;
    if (negativ(akvanster1, akhoger1, aksteg1) || (grupp2 && negativ(akvanster2, akhoger2, aksteg2)))
        vagra("Negativ sträcka eller stegning", "Negative distance or stepping");
    // A pass in which no pair of positions keeps the minimum distance
    // between the groups would analyse nothing and show the start values of
    // its envelopes as results. Typically a group 2 that does not travel
    // stands left of group 1's loads.
    for (long k2 = 0; k2 < a.g2.n; ++k2)
        for (long k1 = 0; k1 < a.g1.n; ++k1)
            if (akgiltig(a, a.g1.forskjutning(k1), a.g2.forskjutning(k2))) return;
    const std::string avstand = Str(akfri21);
    MsgBox(engelska != 0 ? "No position of load groups 1 and 2 keeps the minimum distance" + avstand +
                               " m from group 2 left to group 1 right. Type -1 if the groups may overlap."
                         : "Inget läge av lastgrupp 1 och 2 håller miniavståndet" + avstand +
                               " m från grupp 2 vänster last till grupp 1 höger last. Ange -1 om grupperna får "
                               "överlappa.");
    endCommand();
}

// The rows of a group's loads, their typed coordinates and its extents;
// its step: an empty step is a twelfth of the travel, a group that does not
// travel has one position. The setting keeps what the user typed, so that
// the next run of the beam shows and saves the same.
void Form1::akgruppdata(Akgrupp& g, int grupp) {
    if (grupp == 1) {
        g.trap0 = lastfallet.ntrapg1 + 1;
        g.trap1 = -1;
        g.plast0 = lastfallet.nplastg1 + 1;
        g.plast1 = -1;
        g.pmom0 = lastfallet.pm1grp + 1;
        g.pmom1 = -1;
    } else {
        g.trap0 = lastfallet.ntrapg2 + 1;
        g.trap1 = lastfallet.ntrapg1;
        g.plast0 = lastfallet.nplastg2 + 1;
        g.plast1 = lastfallet.nplastg1;
        g.pmom0 = lastfallet.pl2grp + 1;
        g.pmom1 = lastfallet.pm1grp;
    }
    bool forst = true;
    auto utstrackning = [&](double a, double b) {
        g.L = forst ? a : std::min(g.L, a);
        g.R = forst ? b : std::max(g.R, b);
        forst = false;
    };
    for (int r = g.plast0; r <= g.plast1; ++r) {
        g.plastx.push_back(lastfallet.plastl(r, 2));
        utstrackning(lastfallet.plastl(r, 2), lastfallet.plastl(r, 2));
    }
    for (int r = g.pmom0; r <= g.pmom1; ++r) {
        g.pmomx.push_back(lastfallet.pmoml(r, 1));
        utstrackning(lastfallet.pmoml(r, 1), lastfallet.pmoml(r, 1));
    }
    for (int r = g.trap0; r <= g.trap1; ++r) {
        g.trapx1.push_back(lastfallet.trapl(r).x1);
        g.trapx2.push_back(lastfallet.trapl(r).x2);
        utstrackning(lastfallet.trapl(r).x1, lastfallet.trapl(r).x2);
    }

    const double vanster = grupp == 1 ? akvanster1 : akvanster2;
    const double hoger = grupp == 1 ? akhoger1 : akhoger2;
    double steg1 = grupp == 1 ? aksteg1 : aksteg2;
    if (steg1 == 0) steg1 = (vanster + hoger) / 12;
    if (vanster == 0 && hoger == 0) steg1 = 1;
    g.vanster = vanster;
    g.hoger = hoger;
    g.steg = steg1;
    // A group without loads stands still.
    g.n = g.laster() ? CLng(Int((vanster + hoger) / steg1 + 1e-9)) + 1 : 1;
}

// Every load of the group d metres right of where it was typed.
void Form1::akflytta(const Akgrupp& g, double d) {
    for (int r = g.trap0; r <= g.trap1; ++r) {
        const auto i = static_cast<size_t>(r - g.trap0);
        lastfallet.trapl(r).x1 = g.trapx1[i] + d;
        lastfallet.trapl(r).x2 = g.trapx2[i] + d;
    }
    for (int r = g.plast0; r <= g.plast1; ++r)
        lastfallet.plastl(r, 2) = g.plastx[static_cast<size_t>(r - g.plast0)] + d;
    for (int r = g.pmom0; r <= g.pmom1; ++r)
        lastfallet.pmoml(r, 1) = g.pmomx[static_cast<size_t>(r - g.pmom0)] + d;
}

// A pair of positions is analysed when group 2 is absent, when the groups
// may overlap, when group 2 lies right of group 1 with the gap akfri21 and
// both groups reach the beam, or when group 2 lies left of group 1 with the
// gap akfri12.
bool Form1::akgiltig(const Akpass& a, double d1, double d2) const {
    if (!a.g2.laster() || akfri21 == -1) return true;
    const double L1 = a.g1.L + d1, R1 = a.g1.R + d1, L2 = a.g2.L + d2, R2 = a.g2.R + d2;
    const double ut = slutx + lagetolerans(), in = vkonsl - lagetolerans();
    if (L2 - R1 >= akfri21 - gaptolerans && L1 <= ut && L2 <= ut && R1 >= in && R2 >= in) return true;
    return akfri12 > 0 && L1 - R2 >= akfri12 - gaptolerans;
}

// The ends of span k (m) and its first and last calculation point: the
// ends of the beam proper at the ends of the beam, so that a cantilever is
// taken on itself and never on the unloaded stretch beyond its tip.
void Form1::spannpunkter(int k, int& forst, int& sist, double* a, double* b) const {
    const double xa = k == 0 ? vkonsl : stodx(k), xb = k == antfack - 1 ? slutx : stodx(k + 1);
    forst = CInt(xa / steg);
    sist = CInt(xb / steg);
    if (a != nullptr) *a = xa;
    if (b != nullptr) *b = xb;
}

// The exponents of the biaxial interaction of every span: x and y from the
// shape factors of the section, y reduced by the buckling reduction factor
// of the span as a strut about the strong axis. Both are read inside the
// beam proper: the x exponent, one for every span, at the point just right
// of the beam's left end, and the y exponent just right of each span's
// start (a left cantilever's tip for the first span). Point 1 would lie on
// the unloaded stretch left of a left cantilever's tip, where the section
// evaluation writes nothing: its shape factor 0 would give every span the
// exponent 1 instead of the section's.
void Form1::akexponenter(Akpass& a) {
    const double slankdiv = std::sqrt(210000.0 / fyk1);
    double ex = 0;
    setIfFinite(ex, std::pow(formpkt(CInt(forstapkt) + 1), 2));
    ex = std::clamp(ex, 1.0, 1.56);
    for (int i = -vkons; i <= antfack - 1 + hkons; ++i) {
        int forst = 0, sist = 0;
        double xa = 0, xb = 0;
        spannpunkter(i, forst, sist, &xa, &xb);
        const int j = std::min(forst + 1, antdel);
        const double L = xb - xa;
        const double ey = std::max(static_cast<double>(form2pkt(j)) * form2pkt(j), 1.0);
        const double lambda = 1000 * L / slankdiv / ixpkt(j) / 3.14;
        const double alfa = alfapkt(j);
        const double B = 1 + alfa * (lambda - 0.2) + 1.1 * lambda * lambda;
        double omega = 1;
        setIfFinite(omega, (B - std::sqrt(B * B - 4.4 * lambda * lambda)) / (2.2 * lambda * lambda));
        a.expx(i) = ex;
        a.expy(i) = ey;
        a.expyw(i) = std::max(std::min(omega, 1.0) * ey, 0.8);
    }
}

// The factors of the combinations, from the panel's values as typed (group
// 2's dynamic addition of 100 % doubles its share; a group 2 never given
// takes group 1's values, as the data line states them). Group 2 is analysed
// whenever it holds loads, point moments alone included: the analysis takes
// the travelling point moments group by group, as it takes the line and
// point loads, so a group 2 of moments that were not analysed on their own
// would be left out of the pass altogether.
void Form1::akfaktorer(Akpass& a) {
    a.tvagrupper = a.g2.laster();
    const Akkoefficienter g2 = akgrupp2koefficienter();
    const double dyn1 = 1 + akdyn1 / 100, dyn2 = 1 + g2.dyn / 100;
    const double f1h = dyn1 * akgamma1, f2h = dyn2 * g2.gamma;
    const double f1s = dyn1 * aksida1, f2s = dyn2 * g2.sida;
    const double f1m = 0.85 * akmin1, f2m = 0.85 * g2.min;
    a.k1 = {f2s, f1h};
    a.k2 = {f2h, f1s};
    a.k3 = {f2m, f1h};
    a.k4 = {f2h, f1m};
    a.r1 = std::min(f1m, 1.0);
    a.r2 = std::min(f2m, 1.0);
}

// One analysis of the loads that akensam and akgrupp select: the lines of
// the beam proper and the support values. The shears beside the end
// supports are the end reactions with the sign of the shear: just right of
// the first support the reaction, just left of the last one minus it. The
// moment of each restraint is raised by the analyses of either group alone:
// a group 2 heavier than group 1 would otherwise be left out of it.
void Form1::akanalys(Aklage& l, bool fjader) {
    kör(0);
    ++akanalyser;
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
        l.moment(i) = moment(i);
        l.tvarkr(i) = tvarkr(i);
        l.nedb(i) = nedb(i);
    }
    stodmom();
    if (fjader) stodtvar();
    for (int k = 0; k <= antfack; ++k) {
        l.msstod(k) = msstod(k);
        l.stodreak(k) = stodreak(k);
        l.tvarv(k) = tvarv(k);
        l.tvarh(k) = tvarh(k);
        if (akensam != 0 && std::abs(inspmom(k)) > std::abs(inspmax(k))) inspmax(k) = inspmom(k);
    }
    l.tvarv(antfack) = -stodreak(antfack);
    l.tvarh(0) = stodreak(0);
}

// Group 1 alone at its position k1, analysed the first time it is needed;
// kept in its own place when the positions are kept (spara), else in one.
const Aklage& Form1::akgrupp1lage(Akpass& a, long k1, bool spara) {
    const auto plats = static_cast<size_t>(spara ? k1 : 0);
    Aklage& l = a.grupp1[plats];
    if (!spara || a.klar1[plats] == 0) {
        akflytta(a.g1, a.g1.forskjutning(k1));
        akgrupp = -1;
        akensam = -1;
        akanalys(l, a.fjader);
        a.klar1[plats] = 1;
    }
    return l;
}

// The envelopes of the travelling part at a pair of positions: the four
// combinations of moment and shear, the three of the deflections; with one
// group, group 1 as the main load.
void Form1::akkuvert(const Akpass& a, const Aklage& g1) {
    const Aklage& g2 = a.grupp2;
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
        if (!a.tvagrupper) {
            const double m = g1.moment(i) * a.k1.f1, v = g1.tvarkr(i) * a.k1.f1;
            mmax(i) = std::max(mmax(i), m);
            mmin(i) = std::min(mmin(i), m);
            vmax(i) = std::max(vmax(i), v);
            vmin(i) = std::min(vmin(i), v);
            nedbmax(i) = std::max(nedbmax(i), g1.nedb(i));
            nedbmin(i) = std::min(nedbmin(i), g1.nedb(i));
            continue;
        }
        for (const Akfaktor* k : {&a.k1, &a.k2, &a.k3, &a.k4}) {
            const double m = g2.moment(i) * k->f2 + g1.moment(i) * k->f1;
            const double v = g2.tvarkr(i) * k->f2 + g1.tvarkr(i) * k->f1;
            mmax(i) = std::max(mmax(i), m);
            mmin(i) = std::min(mmin(i), m);
            vmax(i) = std::max(vmax(i), v);
            vmin(i) = std::min(vmin(i), v);
        }
        const double y1 = g1.nedb(i), y2 = g2.nedb(i);
        for (const double y : {y2 + y1, y2 * a.r2 + y1, y1 * a.r1 + y2}) {
            nedbmax(i) = std::max(nedbmax(i), y);
            nedbmin(i) = std::min(nedbmin(i), y);
        }
    }
}

// The support extremes of a pair of positions, group 1 and group 2 each as
// the main load: the smallest support moment, both reaction extremes and
// the largest shear beside each support.
void Form1::akstodextrem(const Akpass& a, const Aklage& g1) {
    const Aklage& g2 = a.grupp2;
    for (int k = 0; k <= antfack; ++k)
        for (const Akfaktor* c : {&a.k1, &a.k2}) {
            auto komb = [&](const BArray<double, 0, 62>& v2, const BArray<double, 0, 62>& v1) {
                return v2(k) * c->f2 + v1(k) * c->f1;
            };
            msmin(k) = std::min(msmin(k), komb(g2.msstod, g1.msstod));
            const double r = komb(g2.stodreak, g1.stodreak);
            rmax(k) = std::min(rmax(k), r);
            rmin(k) = std::max(rmin(k), r);
            rbrmax(k) = std::max(rbrmax(k), std::abs(komb(g2.tvarv, g1.tvarv)));
            rbrmin(k) = std::max(rbrmin(k), std::abs(komb(g2.tvarh, g1.tvarh)));
        }
}

// After the last position: the fixed loads added to the envelopes and the
// support extremes, the shears beside the end supports, the largest span
// moments and the biaxial utilisation of the pass.
void Form1::akslut(Akpass& a) {
    const Aklage& b = a.bas;
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
        nedbmax(i) += b.nedb(i);
        nedbmin(i) += b.nedb(i);
        mmax(i) += b.moment(i);
        mmin(i) += b.moment(i);
        vmax(i) += b.tvarkr(i);
        vmin(i) += b.tvarkr(i);
    }
    rbrmax(antfack) = -rmax(antfack);
    rbrmin(0) = -rmax(0);
    // The fixed loads act at every position, so both reaction extremes take
    // their reaction: the largest reaction without it would understate a
    // support pulled down by the fixed loads (a travelling load that only
    // lifts a support leaves the fixed loads' pull as its largest value).
    for (int k = 0; k <= antfack; ++k) {
        msmin(k) += b.msstod(k);
        rmax(k) += b.stodreak(k);
        rmin(k) += b.stodreak(k);
        rbrmax(k) += b.tvarv(k);
        rbrmin(k) -= b.tvarh(k);
    }
    for (int s = 0; s <= antfack - 1; ++s) {
        int forst = 0, sist = 0;
        spannpunkter(s, forst, sist);
        for (int j = forst; j <= sist; ++j) mfaltmax(s) = std::max(mfaltmax(s), mmax(j));
    }
    mfalt1 = mfaltmax(0);
    msmin(antfack) = mmin(antdel);
    if (akmomy > 0) {
        const int s = antfack - 1 + hkons;
        setIfFinite(akmaxutn, std::max(akmaxutn, std::pow(a.ubiax1, 2 / (a.expx(s) + a.expy(s)))));
        setIfFinite(akmaxutn, std::max(akmaxutn, std::pow(a.ubiax2, 2 / (a.expx(s) + a.expyw(s)))));
    }
}
