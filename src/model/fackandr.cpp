// Span change: one span gets a new length and everything right of it moves.
#include "shell/form1.h"

#include <vector>

using namespace rt;

namespace {

// Codes (999 and above) follow their hinge or support by themselves.
bool koordinat(double x) { return x < 999; }

void tillNoll(double& x) {
    if (x < 0) x = 0;
}

// Span change: the span (element numbering) and its new length, asked or, while
// a left cantilever is taken away, given; false when refused or cancelled.
bool fackvar(Form1& f, int& n, double& w) {
    if (f.konsvbort != 0) {
        n = 1;
        w = 3;
        return true;
    }
    const bool flera = f.synligafack() > 1;
    if (f.fraga(flera ? 80 : 81) == 20 || !f.lastvarden(0, flera ? 1 : 0)) return false;
    n = flera ? CIntOr(f.inltal(0), 0) - f.vkons : 1 - f.vkons;
    w = f.inltal(flera ? 1 : 0);
    // The spans the user sees; a hidden end span is not one of them.
    if ((flera && f.inltal(0) != n + f.vkons) || n < 1 - f.vkons || n > f.antfack + f.hkons) {
        f.vagra("Fack nr finns ej", "No such span");
        return false;
    }
    if (!(w > 0)) {
        f.nollfack();
        return false;
    }
    return true;
}

// Span change: plain grid positions at or right of x0 (from the first
// support) move d3.
void flyttagrid(Form1& f, double x0, double d3) {
    // Plain distances from the first support move; expressions relative to a
    // support, the middle, the end and codes follow by themselves.
    const double slutlage = f.slutx - f.vkonsl;
    auto flytta = [&](ui::Grid& g, int row, int col, bool borjan) {
        const std::string cell = g.cell(row, col);
        if (!f.rental(cell)) return;
        double v = Val(cell);
        if (v >= x0) v += d3;
        if (borjan && v < 0) v = 0;
        if (!borjan && v > slutlage) v = slutlage;
        g.setCell(row, col, Str(v));
    };
    for (int r = 1; r <= f.nrader1; ++r) {
        if (f.Grid1.cell(r, 1).empty()) continue;
        flytta(f.Grid1, r, 7, true);
        flytta(f.Grid1, r, 8, false);
    }
    for (int r = 1; r <= f.nrader2; ++r) {
        flytta(f.Grid2, r, 7, true);
        flytta(f.Grid2, r, 9, false);
    }
}

// Span change: the direct loads and hinges at or right of x0 move d; loads
// across x0 stretch by d2.
void flyttalaster(Form1& f, double x0, double d, double d2) {
    auto flytta = [&](double& x) {
        if (x >= x0 && koordinat(x)) x += d;
    };
    for (int r = 0; r < f.npmom; ++r) flytta(f.pmoml(r, 1));
    for (int r = 0; r < f.nplast; ++r) flytta(f.plastl(r, 2));
    for (int r = 0; r < f.antled; ++r)
        if (f.ledpost(0, r) > x0 && koordinat(f.ledpost(0, r))) f.ledpost(0, r) += d;
    if (d == 0) return;
    // A load that starts at or after x0 moves whole; one across x0 stretches.
    auto strack = [&](double& a, double& b) {
        if (!koordinat(a) || !koordinat(b)) return;
        if (a >= x0) {
            a += d;
            b += d;
        } else if (b >= x0) {
            b += d2;
        }
        tillNoll(a);
        tillNoll(b);
    };
    for (int r = 0; r < f.ntrap; ++r) strack(f.trapl(r).x1, f.trapl(r).x2);
    for (int r = 0; r < f.npara; ++r) strack(f.parabl(r).a1, f.parabl(r).a2);
    for (int r = 0; r < f.nkrok; ++r) {
        double& a = f.krokl(r, 1);
        double& b = f.krokl(r, 2);
        if (a >= x0) {
            a += d;
            b += d;
        } else if (b > x0) {
            b += d;
        }
        tillNoll(a);
        tillNoll(b);
    }
}

}  // namespace

void Form1::fackändr_Click() {
    Redigering r;
    r.ord = "fackändr";
    r.geometri = true;
    // Taking a left cantilever away, the toggle has written the undo copy.
    if (konsvbort != 0) r.kopia = Kopia::Ingen;
    redigera(r, [&] {
        int n = 0;
        double w = 0;
        if (!fackvar(*this, n, w)) return false;
        const double vkonsl0 = vkonsl, hkonsl0 = hkonsl;
        // d moves everything at or after x0; d2 the end of the beam, ends of
        // loads across x0 and segment starts; d3 the grid positions.
        double d, x0, d2, d3;
        if (konsvbort != 0) {
            d = -stodx(1) / 2;
            x0 = stodx(1) / 2;
            d2 = d;
            d3 = 0;
        } else if (n == 1 && vkonsl != 0) {
            d = 2 * w - stodx(1);
            x0 = vkonsl;
            vkonsl += d / 2;
            d2 = d / 2;
            d3 = d - d / 2;
        } else if (n == antfack && hkonsl != 0) {
            d = 2 * w - (stodx(n) - stodx(n - 1));
            x0 = hkonsl;
            hkonsl += d / 2;
            d2 = d / 2;
            d3 = d / 2;
        } else {
            d = w - (stodx(n) - stodx(n - 1));
            x0 = stodx(n);
            d2 = d;
            d3 = d;
        }

        // The new layout within the longest beam and the shortest span.
        std::vector<double> xs;
        for (int i = 1; i <= antfack; ++i) xs.push_back(stodx(i) + (i >= n ? d : 0));
        if (!stodlagenok(xs)) {
            vkonsl = vkonsl0;
            hkonsl = hkonsl0;
            return false;
        }
        for (int i = n; i <= antfack; ++i) stodx(i) += d;
        totlangd = stodx(antfack);
        steg = totlangd / antdel;
        if (n != antfack && hkonsl != 0) hkonsl += d;
        slutx = hkonsl == 0 ? totlangd : hkonsl;

        flyttalaster(*this, x0, d, d2);
        for (int k = 0; k < antstyv; ++k) {
            if (styvtab(k, 0) == 25 || styvtab(k, 0) == 26) continue;
            double& start = styvtab(k, 5);
            double& end = styvtab(k, 6);
            if (start >= x0 && koordinat(start)) start += d2;
            if (end >= x0 && koordinat(end)) end += n == antfack ? d2 : d;
        }
        flyttagrid(*this, x0 - vkonsl0, d3);
        return true;
    });
}
