// Values at the supports and in the spans from the point curves of the
// current case: support moments and the shears beside the supports
// (`stodmom`), the shears beside supports that carry a point load
// (`stodtvar`) and the largest moment of every span (`faltmom`).
#include "shell/form1.h"

using namespace rt;

namespace {

// The point at or before r - 0.5: the last point whose moment lies left of
// the support.
int punktFore(double r) {
    double p = Int(r);
    if (r - p < 0.5) p -= 1;
    return static_cast<int>(p);
}

// Whether support i carries a point load within one point spacing: in a
// travelling-load run a load of the group being analysed, otherwise the
// marks the combination pass set.
bool lastIntillStod(const Form1& f, int i) {
    if (f.akande == 0) return f.fjadpunkt(i) != 0;
    const long fran = f.akgrupp != 0 ? CLng(f.lastfallet.nplastg1 + 1) : CLng(f.lastfallet.nplastg2 + 1);
    const long till = f.akgrupp != 0 ? CLng(f.lastfallet.nplast - 1) : CLng(f.lastfallet.nplastg1);
    for (long k = fran; k <= till; ++k)
        if (std::abs(f.lastfallet.plastl(k, 2) - f.stodx(i) - f.vkonsl) < f.steg) return true;
    return false;
}

// The moment at an interior support from the moment of the point before it
// and the shear just left of it; beside a frame leg or rotational spring the
// moment jumps, and it is extrapolated from the side that carries it.
double stodmomentvid(const Form1& f, int i) {
    const double r = f.stodx(i) / f.steg;
    const int p = punktFore(r);
    if (f.stodpost(3, i) == 0) return f.moment(p) + f.hogerled(i) * (r - p) * f.steg;
    if (f.inspmom(i) > 0) return f.moment(p - 1) + (r + 1 - p) * (f.moment(p - 1) - f.moment(p - 2));
    return f.moment(p + 2) + (p + 2 - r) * (f.moment(p + 2) - f.moment(p + 3));
}

}  // namespace

void Form1::stodmom() {
    if (vkonsl == 0) msstod(0) = punktm(0);
    stodx(0) = 0;
    stodx(antfack) = totlangd;
    for (int i = 1; i <= antfack - 1; ++i) step([&] { msstod(i) = stodmomentvid(*this, i); });

    // The ends. A clamped end and a frame leg at an end both carry the end
    // moment of the solution, which stands at the end point.
    if (stodpost(3, 0) != 0) msstod(0) = moment(0);
    if (vkonsfack == 1) msstod(0) = 0;
    if (vinsp != 0) msstod(0) = moment(0);
    msstod(antfack) = hkonsl == 0 ? punktm(antdel) : 0;
    if (stodpost(3, antfack) != 0) msstod(antfack) = moment(antdel);
    if (hkonsfack == 1) msstod(antfack) = 0;
    if (hinsp != 0) msstod(antfack) = moment(antdel);

    // Shears right (tvarh) and left (tvarv) of the supports, opposite in sign
    // to tvarkr.
    if (vkonsl == 0) tvarh(0) = stodreak(0);
    if (-tvarh(0) < tvarkr(0)) tvarh(0) = -tvarkr(1);
    for (int i = 1; i <= antfack - 1; ++i) {
        tvarh(i) = stodkraft(i) - hogerled(i);
        tvarv(i) = -hogerled(i);
    }
    tvarv(0) = 0;
    tvarv(antfack) = slutreak;

    // Moment-free ends and the hidden end spans.
    if (antfack >= 2 && vkonsl != 0) msstod(0) = 0;
    if (hkonsl != 0) {
        msstod(antfack) = 0;
        tvarv(antfack) = 0;
    }
    if (vkonsfack == 1) {
        msstod(0) = 0;
        momstod(0) = 0;
    }
    if (hkonsfack == 1) msstod(antfack) = 0;
    if (vkons != 0) {
        tvarh(1) = stodkraft(1);
        tvarv(1) = 0;
    }
    if (hkons != 0) {
        tvarh(antfack - 1) = 0;
        tvarv(antfack - 1) = -stodkraft(antfack - 1);
    }

    // A stiff support width: the more hogging of the moments at its edges.
    for (int i = 1; i <= antfack - 1; ++i) {
        const double w = stodbredd(i);
        if (w == 0) continue;
        step([&] {
            const double ml = moment(Round((stodx(i) - w) / steg));
            const double mr = moment(Round((stodx(i) + w) / steg));
            msstod(i) = ml < mr ? ml : mr;
        });
    }
    const int forst = -vkons, sist = antfack + hkons;
    if (stodbredd(forst) != 0)
        step([&] { msstod(0) = moment(Round((stodx(forst) + stodbredd(forst)) / steg)); });
    if (stodbredd(sist) != 0)
        step([&] { msstod(antfack) = moment(Round((stodx(sist) - stodbredd(sist)) / steg)); });

    if (nedrör.checked()) {
        for (int k = 0; k <= antfack; ++k)
            step([&] {
                const double r = Div(stodreak(k), lutcos);
                if (r < minreak(k)) minreak(k) = r;
            });
    }
}

void Form1::stodtvar() {
    for (int i = 1; i <= antfack - 1; ++i) {
        if (!lastIntillStod(*this, i)) continue;
        step([&] {
            const double r = stodx(i) / steg;
            const int n = static_cast<int>(Int(r));
            tvarh(i) = tvarkr(n + 2) + (tvarkr(n + 2) - tvarkr(n + 3)) * ((n + 2.5) - r);
            tvarv(i) = tvarkr(n - 1) + (tvarkr(n - 1) - tvarkr(n - 2)) * (r - n + 0.5);
        });
    }
}

// The largest positive moment of each span. A profiled sheet is calculated
// as the continuous beam the user typed: no joint hinges are put in at the
// zero-moment points of a 200-series sheet. The only run that takes the span
// maxima here is the concrete cracking pass, which a sheet never reaches
// except as a segment of a concrete beam; there, hinges added to the model
// after the run's results were computed without them would give the next run
// other moments for the same input. A sheet laid with joints takes its hinges
// from "&Leder", where the joints are.
void Form1::faltmom() {
    for (int i = 0; i <= antfack - 1; ++i) {
        float m = 0;
        step([&] {
            const long j1 = CLng(stodx(i) / steg), j2 = CLng(stodx(i + 1) / steg);
            for (long j = j1; j <= j2; ++j)
                if (static_cast<float>(moment(j)) > m) m = static_cast<float>(moment(j));
        });
        faltmax(i) = m;
    }
}
