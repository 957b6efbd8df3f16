// The timber deflections by load duration: the loads of the grids split into
// four shares (permanent, long-term, medium-term, short-term), each analysed
// with its own modulus, and the deflection lines added; the medium-term
// share may take its free loads span by span. Mode -2 analyses the
// permanent share alone for the governing span deflections.
#include <cmath>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr double ingenlast = 10000;  // a point-load position from here on means none

// A line-load row r times f into the line list, or into the pattern list.
void tralinje(Form1& form, int r, double f, bool fri) {
    const trapets t{f * form.grid1tab(r, 9), f * form.grid1tab(r, 10), form.grid1tab(r, 7),
                    form.grid1tab(r, 8)};
    if (fri) form.lastfallet.trapp(form.lastfallet.ntrapp++) = t;
    else form.lastfallet.trapl(form.lastfallet.ntrap++) = t;
}

// Shares 1 (permanent) and 2 (long-term); true when a record was added.
bool traandel(Form1& f, int andel) {
    bool lagt = false;
    auto tar = [&](double grupp, double psi) {
        if (andel == 1) return grupp <= 0;
        return (grupp != 0 && grupp != 6 && grupp != 7) || (grupp == 6 && psi < 1);
    };
    for (int r = 1; r <= f.antgrid1rader; ++r) {
        const double g = f.grid1tab(r, 1), psi = f.grid1tab(r, 4);
        if (!tar(g, psi)) continue;
        tralinje(f, r, f.grid1tab(r, 2) * (g == 6 ? psi : 1) * f.lastfakt2, false);
        lagt = true;
    }
    for (int r = 1; r <= f.nrader2; ++r) {
        const double g = f.grid2tab(r, 1), psi = f.grid2tab(r, 4);
        if (!tar(g, psi)) continue;
        const double last =
            andel == 1 ? f.grid2tab(r, 2) + f.grid2tab(r, 3) * psi : f.grid2tab(r, 2) * (g == 6 ? psi : 1);
        f.trapunkt(r, last * f.lastfakt2, false);
        lagt = true;
    }
    return lagt;
}

// Share 4 (short-term): wind rows whose psi is 1.
bool trakorttid(Form1& f) {
    bool lagt = false;
    for (int r = 1; r <= f.antgrid1rader; ++r)
        if (f.grid1tab(r, 1) == 7 && f.grid1tab(r, 4) == 1) {
            tralinje(f, r, f.grid1tab(r, 2) + f.grid1tab(r, 3), false);
            lagt = true;
        }
    for (int r = 1; r <= f.nrader2; ++r)
        if (f.grid2tab(r, 1) == 7 && f.grid2tab(r, 4) == 1) {
            f.trapunkt(r, f.grid2tab(r, 2) + f.grid2tab(r, 3), false);
            lagt = true;
        }
    return lagt;
}

// The sections evaluated again with the modulus e; the result lines stay.
void tramodul(Form1& f, double e) {
    f.traemod = e;
    const int rader = f.antrestext;
    f.forbered(-1);
    f.antrestext = rader;
    f.solvny = -1;
}

// The signed extreme of a deflection line over each span.
void traspann(Form1& f, const rt::BArray<double, 0, 1203>& y, rt::BArray<double, 0, 45>& res) {
    for (int k = 1; k <= f.antfack; ++k) {
        double mx = 0, mn = 0;
        for (int i = CInt(f.stodx(k - 1) / f.steg); i <= CInt(f.stodx(k) / f.steg); ++i) {
            mx = std::max(mx, y(i));
            mn = std::min(mn, y(i));
        }
        res(k - 1) = std::abs(mx) >= std::abs(mn) ? mx : mn;
    }
}

}  // namespace

// The point loads of point-load row r, each times f and its own factor.
void Form1::trapunkt(int r, double f, bool fri) {
    for (int c : {7, 9}) {
        const double x = grid2tab(r, c), p = f * grid2tab(r, c + 1);
        if (x >= ingenlast) continue;
        if (fri) {
            lastfallet.punktl2(lastfallet.antbenl, 1) = p;
            lastfallet.punktl2(lastfallet.antbenl, 2) = x;
            ++lastfallet.antbenl;
        } else {
            nypunkt(p, x, true);
        }
    }
}

// Share 3 (medium-term): the free parts of the variable groups, wind rows
// whose psi is below 1 and snow rows whose psi is 1.
void Form1::traltyp(int& flagga) {
    lastfakt2 = lutcos * lutcos;
    const bool monster = nedrör.checked();
    for (int r = 1; r <= antgrid1rader; ++r) {
        const double g = grid1tab(r, 1);
        if (g == 0 || g == 6 || g == 7) continue;
        tralinje(*this, r, grid1tab(r, 3) * grid1tab(r, 4) * lastfakt2, monster);
        flagga = -1;
    }
    for (int r = 1; r <= nrader2; ++r) {
        const double g = grid2tab(r, 1);
        if (g == 0 || g == 6 || g == 7) continue;
        trapunkt(r, grid2tab(r, 3) * grid2tab(r, 4) * lastfakt2, monster);
        flagga = -1;
    }
    for (const auto& [grupp, psiett, faktor] : {std::tuple{7.0, false, 1.0}, std::tuple{6.0, true, lastfakt2}}) {
        for (int r = 1; r <= antgrid1rader; ++r)
            if (grid1tab(r, 1) == grupp && (grid1tab(r, 4) == 1) == psiett) {
                tralinje(*this, r, grid1tab(r, 2) * grid1tab(r, 4) * faktor, false);
                flagga = -1;
            }
        for (int r = 1; r <= nrader2; ++r)
            if (grid2tab(r, 1) == grupp && (grid2tab(r, 4) == 1) == psiett) {
                trapunkt(r, grid2tab(r, 2) * grid2tab(r, 4) * faktor, false);
                flagga = -1;
            }
    }
}

void Form1::tranedb(double mode) {
    const double emean = traemod;
    const int egen = lastfallet.egentyngd;
    lastfallet.egentyngd = 0;
    lastfallet.ntrap = lastfallet.antbenl = lastfallet.antpl2 = lastfallet.ntrapp = 0;
    if (mode != -2)
        for (int i = 0; i <= antdel; ++i) nedbmax(i) = nedbmin(i) = normpkt(i) = 0;
    traandel(*this, 1);
    lastfallet.ntrapp = 0;
    tramodul(*this, traedef1);
    lastfallet.egentyngd = egen;
    if (mode == -2) lastfallet.ntrapls = 0;
    kör(0);
    lastfallet.ntrap = lastfallet.antpl2 = 0;
    lastfallet.egentyngd = 0;
    if (mode == -2) {
        // The permanent share is analysed with its own modulus, as in the
        // deflection sum, so that the span values of the permanent load
        // agree with the sum's first share; the mean modulus the beam held
        // would give a smaller deflection. The beam then goes back to it.
        traspann(*this, nedb, ymaxfalt);
        lastfallet.egentyngd = egen;
        tramodul(*this, emean);
        return;
    }
    auto summa = [&] {
        for (int i = 0; i <= antdel; ++i) nedbmax(i) += nedb(i);
    };
    if (mode == 0) summa();
    if (traandel(*this, 2)) {
        tramodul(*this, traedef2);
        kör(0);
        lastfallet.ntrap = lastfallet.antpl2 = 0;
        summa();
    }
    int flagga = 0;
    traltyp(flagga);
    if (flagga == -1) {
        tramodul(*this, traedef3);
        if (nedrör.checked() && antfack + vkons + hkons > 1)
            tramonster();
        else {
            nkrad = 1;
            kör(0);
            for (int i = CInt(forstapkt); i <= sistapkt; ++i) nedbmax(i) += nedb(i);
        }
        lastfallet.ntrap = lastfallet.antpl2 = 0;
    }
    if (trakorttid(*this)) {
        lastfallet.ntrapp = lastfallet.antbenl = 0;
        tramodul(*this, traedef4);
        kör(0);
        summa();
    }
    for (int i = 0; i <= antdel; ++i) nedbmax(i) = nedbmax(i) / lastfakt2 / lastfakt2;
    lastfallet.egentyngd = egen;
    traspann(*this, nedbmax, faltres);
    tradefl0 = tradefl1 = 0;
    for (int i = 1; i <= antdel; ++i) {
        tradefl0 = std::max(tradefl0, nedbmax(i));
        tradefl1 = std::min(tradefl1, nedbmin(i));
    }
    nedbskala = diaghojd != 0 && tradefl0 != tradefl1 ? (tradefl0 - tradefl1) / diaghojd : 1;
    maxned = tradefl0 - tradefl1;
    tradiag = -tradefl1 / nedbskala + 489 - diaghojd;
}

// The free loads of the medium-term share on every second span, then on the
// others; each point takes the larger of the two deflections.
void Form1::tramonster() {
    std::vector<double> monster1(static_cast<size_t>(antdel) + 1);
    for (int m = 0; m < 2; ++m) {
        extrnoll();
        varannat(1 - vkons + m, antfack + hkons, true);
        varannat(2 - vkons - m, antfack + hkons, false);
        kör(0);
        stodmom();
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
            const double y = nedb(i);
            if (m == 0)
                monster1[static_cast<size_t>(i)] = y;
            else
                nedbmax(i) += std::abs(y) > std::abs(monster1[static_cast<size_t>(i)]) ? y : monster1[static_cast<size_t>(i)];
        }
    }
}
