// Supports: the support editor, the only code that inserts or removes
// support elements, and the commands that add, remove and move supports.
#include "shell/form1.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace rt;

namespace {

constexpr int kSpanLimit = 44;

// Positions of 999 and above are hinge, support and normal-force codes:
// they follow their hinge or support by themselves.
bool isPosition(double x) { return x < 999; }

void shift(double& x, double d) {
    if (isPosition(x)) x += d;
}

// True when support element e may be removed by the user (else a message).
bool bortok(Form1& f, int e) {
    // Interior supports of the beam; a cantilever's root stays.
    const int forst = f.vkonsl != 0 ? 2 : 1;
    const int sista = f.hkonsl != 0 ? f.antfack - 2 : f.antfack - 1;
    if (e >= forst && e <= sista) return true;
    f.vagra("Stödet kan ej tas bort", "That support can't be removed");
    return false;
}

void bytstod(Form1& form, int a, int b) {
    form.bytdbl(form.stodx(a), form.stodx(b));
    for (int f = 0; f <= 3; ++f) form.bytdbl(form.stodpost(f, a), form.stodpost(f, b));
    form.bytdbl(form.stodbredd(a), form.stodbredd(b));
    form.bytdbl(form.stodbred1(a), form.stodbred1(b));
}

// Moves supports (element, new x); refused with a message when a span would
// become zero or negative.
bool flyttastod(Form1& f, const std::vector<std::pair<int, double>>& flytt) {
    for (auto [e, x] : flytt) {
        if (f.balkdel(x) == Lage::PaBalken) continue;
        const std::string nr = CStr(e + f.vkons), lage = CStr(Round(x - f.vkonsl, 3));
        const std::string langd = f.balklangd();
        f.MsgBox(f.engelska != 0 ? "Support " + nr + " would stand at " + lage + " m, outside the beam, which is " + langd +
                                   " m long. Nothing was changed."
                             : "Stöd " + nr + " skulle stå på " + lage + " m, utanför balken, som är " + langd +
                                   " m lång. Inget ändrades.",
               mbOKOnly);
        return false;
    }
    BArray<double, -1, 45> fore = f.stodx;
    for (const auto& [e, x] : flytt) f.stodx(e) = x;
    std::vector<double> xs;
    for (int k = 1; k <= f.antfack; ++k) xs.push_back(f.stodx(k));
    if (f.stodordning() && f.stodlagen(xs)) return true;
    f.stodx = fore;
    f.nollfack();
    return false;
}

// True for a support element that the move command moves.
bool flyttbart(const Form1& f, int e) {
    // The end supports stay where they are, also behind hidden end spans.
    return e >= 1 - f.vkons && e <= f.antfack - 1 + f.hkons;
}

// The beam extended to c.
void forlang(Form1& f, double c) {
    const double r = f.totlangd / c;
    f.totlangd = c;
    f.steg = c / f.antdel;
    // The stiffness of the new span is that near the old end.
    const int last = static_cast<int>(Int(f.antdel * r));
    for (int j = last + 1; j <= f.antdel; ++j) f.eipkt(j) = f.eipkt(std::max(last - 1, 0));
}

// A new first span of length d: every support and stored position moves d right.
void forskjut(Form1& f, double d) {
    // The new first span: every support and stored position moves d right.
    for (int k = 1; k <= f.antfack; ++k) f.stodx(k) += d;
    f.stodx(0) = 0;
    f.totlangd += d;
    f.steg = f.totlangd / f.antdel;
    if (f.hkonsl != 0) f.hkonsl += d;
    for (int r = f.ntrapg2 + 1; r < f.ntrap; ++r) {
        shift(f.trapl(r).x1, d);
        shift(f.trapl(r).x2, d);
    }
    for (int r = 0; r < f.npara; ++r) {
        shift(f.parabl(r).a1, d);
        shift(f.parabl(r).a2, d);
    }
    for (int r = f.nplastg2 + 1; r < f.nplast; ++r) shift(f.plastl(r, 2), d);
    for (int r = f.pl2grp + 1; r < f.npmom; ++r) shift(f.pmoml(r, 1), d);
    for (int r = 0; r < f.nkrok; ++r) {
        shift(f.krokl(r, 1), d);
        shift(f.krokl(r, 2), d);
    }
    for (int r = 0; r < f.antled; ++r) shift(f.ledpost(0, r), d);
    for (int r = 0; r < f.antmod; ++r) f.modx(r) = static_cast<float>(f.modx(r) + d);
    for (int r = 0; r < f.antstyv; ++r) {
        // T-beam rows hold span and support numbers, not positions.
        if (f.styvtab(r, 0) == 25 || f.styvtab(r, 0) == 26) continue;
        shift(f.styvtab(r, 5), d);
        shift(f.styvtab(r, 6), d);
    }
    // The tendon's stations; its point loads follow from them at the next
    // confirmation or run.
    if (f.spannval != 0)
        for (int j = 0; j <= 4 * f.antfack + 2; ++j) f.linpos(j) += d;
}

void garej(Form1& f) { f.dev(1).print("går ej"); }

void kopierastod(Form1& form, int fran, int till) {
    form.stodx(till) = form.stodx(fran);
    for (int f = 0; f <= 3; ++f) form.stodpost(f, till) = form.stodpost(f, fran);
    form.stodbredd(till) = form.stodbredd(fran);
    form.stodbred1(till) = form.stodbred1(fran);
}

// The supports with a new one at c, measured from the first (a support
// left of the beam moves them all), keep within the bounds of a beam.
bool nyttstodok(Form1& f, double c) {
    std::vector<double> alla;
    for (int k = 0; k <= f.antfack; ++k) alla.push_back(f.stodx(k));
    alla.push_back(c);
    std::sort(alla.begin(), alla.end());
    std::vector<double> xs;
    for (size_t i = 1; i < alla.size(); ++i) xs.push_back(alla[i] - alla.front());
    return f.stodlagenok(xs);
}

void sorterastod(Form1& f) {
    for (int j = 1; j <= f.antfack - 2; ++j)
        for (int k = j + 1; k <= f.antfack - 1; ++k)
            if (f.stodx(j) > f.stodx(k)) bytstod(f, j, k);
}

// True when the support editor can carry out the request; a refusal shows
// its message.
bool stodandringok(Form1& f, int b, double c) {
    const int n = f.antfack;
    if (b < 0) return -n < b;
    if (b >= n || (b == 0 && c == 0)) return false;
    // Support b keeps its place.
    if (b > 0 && c == 0) return true;
    for (int k = 0; k <= n; ++k)
        if (k != b && c == f.stodx(k)) {
            f.nollfack();
            return false;
        }
    if (b > 0) {
        // A support placed anew stays between the ends of the beam.
        if (c < f.stodx(0) || c > f.stodx(n)) {
            f.nollfack();
            return false;
        }
        return true;
    }
    if ((c > f.totlangd && f.hkonsl != 0) || (c < 0 && f.vkonsl != 0)) {
        garej(f);
        return false;
    }
    // Room in the tables for one element more than the user's spans.
    if (n > kSpanLimit) {
        f.vagra("Max 44 fack", "Max 44 spans");
        return false;
    }
    return true;
}

// Support element k as a whole: coordinate, record and widths.
void noll(Form1& form, int k) {
    form.stodx(k) = 0;
    for (int f = 0; f <= 3; ++f) form.stodpost(f, k) = 0;
    form.stodbredd(k) = 0;
    form.stodbred1(k) = 0;
}

void laggTillStod(Form1& f, double c) {
    const int n = f.antfack;
    // The new support lands before the first support with a larger x; every
    // support keeps its own record and widths, the new one is stiff and plain.
    int p = n + 1;
    if (c < 0) p = 0;
    else
        for (int k = 1; k <= n && p == n + 1; ++k)
            if (c < f.stodx(k)) p = k;
    for (int k = n; k >= p; --k) kopierastod(f, k, k + 1);
    noll(f, p);
    f.stodx(p) = c;
    f.antfack = n + 1;
    // The span that the support divides gives its slab element to both parts;
    // a span added at an end has none.
    for (int k = n + 1; k > p; --k) {
        f.plattfack(k) = f.plattfack(k - 1);
        f.cellfack(k) = f.cellfack(k - 1);
    }
    if (p == 0 || p == n + 1) {
        f.plattfack(std::max(p, 1)) = 0;
        f.cellfack(std::max(p, 1)) = 0;
    }

    if (c > f.totlangd) forlang(f, c);
    if (c < 0) forskjut(f, -c);
}

void taBortStod(Form1& f, int e) {
    const int n = f.antfack;
    for (int j = e; j < n; ++j) kopierastod(f, j + 1, j);
    noll(f, n);
    // The two spans beside the support become one, which keeps the left one's
    // slab element; the spans after it move down.
    for (int k = e + 1; k < n; ++k) {
        f.plattfack(k) = f.plattfack(k + 1);
        f.cellfack(k) = f.cellfack(k + 1);
    }
    f.plattfack(n) = 0;
    f.cellfack(n) = 0;
    f.antfack = n - 1;
}

}  // namespace

void Form1::nollfack() { vagra("Ett fack får ej bli 0 eller negativt", "A span can't be zero or negative"); }

bool Form1::stodandr(BArray<double, 0, 62>& request) {
    ritsteg = 0;
    linvald = 0;
    sprickorBock(false);
    try {
        const int b = CInt(request(0));
        const double c = request(1);
        if (!stodandringok(*this, b, c)) return false;
        if (b < 0) {
            taBortStod(*this, -b);
        } else if (b == 0) {
            laggTillStod(*this, c);
        } else if (c != 0) {
            stodx(b) = c;
            sorterastod(*this);
        }
        slutx = hkonsl == 0 ? totlangd : hkonsl;
        if (antstyv == 0)
            for (int j = 0; j <= antdel; ++j) eipkt(j) = 1000 / steg;
        return true;
    } catch (const Fault&) {
        MsgBox("error in st1", mbOKOnly);
        ny_Click();
        return false;
    }
}

void Form1::nyttstd_Click() {
    Redigering r;
    r.ord = "nyttstd";
    r.geometri = true;
    r.betong = true;
    r.avslut = Avslut::RitningKorning;
    redigera(r, [&] {
        const int count = fraga(98);
        if (count != -1) return false;
        // The new support may lie beyond the end: the beam grows to it.
        ejklipp = -1;
        double c = 0;
        const bool lage = koordkoll(0, c);
        ejklipp = 0;
        if (!lage) return false;
        // Not on a cantilever, its tip included, nor beyond it: the root
        // of a left cantilever is element 1, of a right one element
        // antfack - 1 (behind a hidden end span the same elements are the
        // end supports the user sees). A support at a tip would stand on
        // the joint that frees the stretch beyond it.
        if ((vkonsl != 0 && c < stodx(1)) || (hkonsl != 0 && c > stodx(antfack - 1))) {
            const std::string typat = inltext(0);
            MsgBox(engelska != 0 ? "The position " + typat + " lies on a cantilever or beyond its tip, where no support can stand."
                                 : "Läget " + typat + " ligger på en konsol eller bortom dess spets, där inget stöd kan stå.",
                   mbOKOnly);
            return false;
        }
        if (synligafack() >= kSpanLimit) {
            vagra("Max 44 fack", "Max 44 spans");
            return false;
        }
        if (!stodandringok(*this, 0, c) || !nyttstodok(*this, c)) return false;

        stodlagen(c);
        const double d = c - totlangd;
        const double start = -c;
        inltal(0) = 0;
        inltal(1) = c;
        if (!stodandr(inltal)) return false;
        if (antfack == 2) konsv.setVisible(true);
        // Segments that began at the old first support begin at the new one;
        // segments that ended at the old end follow the longer beam.
        for (int k = 0; k < antstyv; ++k) {
            if (c < 0 && styvtab(k, 5) == start) styvtab(k, 5) = 0;
            if (c == totlangd && styvtab(k, 6) == totlangd - d) styvtab(k, 6) += d;
        }
        return true;
    });
}

void Form1::stodlagen(double c) {
    // Positions typed in the grids relative to a support or the middle become
    // plain distances from the first support, since the support numbers and
    // the middle change; a prepended span moves them all. Codes, ranges, the
    // end and empty cells stay as typed. A position beyond the end keeps its
    // distance (the new support may lengthen the beam to it); the run refuses
    // it while it lies beyond.
    auto normalise = [&](ui::Grid& g, int rows, int col) {
        for (int r = 1; r <= rows; ++r) {
            const std::string cell = Trim(g.cell(r, col));
            if (cell.empty() || cell == "e" || cell == "E" || cell == "ä" || cell == "Ä") continue;
            inltext(0) = cell;
            inltal(0) = Val(cell);
            double x = 0;
            // Text that is no position, or names no support of the beam,
            // stays as typed for the run to refuse.
            const Lage lage = balklage(0, x);
            if (lage == Lage::Ingettal || lage == Lage::Saknas || x < 0 || !isPosition(x)) continue;
            double d = x - vkonsl;
            if (c < 0) d -= c;
            g.setCell(r, col, Str(std::max(d, 0.0)));
        }
    };
    for (int col : {7, 8}) normalise(Grid1, nrader1, col);
    for (int col : {7, 9}) normalise(Grid2, nrader2, col);
}

void Form1::bort_Click() {
    Redigering r;
    r.ord = "bort";
    r.geometri = antfack > 2;
    redigera(r, [&] {
        int e = 1;
        if (antfack > 2) {
            const int count = fraga(71);
            if (count == 20 || !lastvarden(0, 0)) return false;
            // A support's number is whole: "1.5" is none.
            e = inltal(0) == Int(inltal(0)) ? CIntOr(inltal(0), 32767) - vkons : -1;
        } else if (antfack < 2) {
            return false;
        }
        if (!bortok(*this, e)) return false;
        inltal(0) = -e;
        inltal(1) = 0;
        if (!stodandr(inltal)) return false;
        if (antfack < 3) {
            nkaktiv = 0;
            normalkr.setVisible(true);
        }
        return true;
    });
}

// A cancel of either question, or a refused move, leaves the model as it
// was: the results, the tendon coordinates and the kept cracks included.
void Form1::movee_Click() {
    const bool mus = musflytt != 0;
    Redigering r;
    r.ord = "move";
    r.geometri = true;
    r.avslut = mus ? Avslut::Korning : Avslut::KorningEllerRitning;
    redigera(r, [&] {
        std::vector<std::pair<int, double>> flytt;
        if (mus) {
            if (!flyttbart(*this, musstod)) return false;
            flytt.emplace_back(musstod, vkonsl + (musx - 24) * (slutx - vkonsl) / ritkant2);
        } else {
            const int count = fraga(88);
            if (count == 20) return false;
            const int antal = count + 2;
            if (!lastvarden(0, antal - 1)) return false;
            const std::string svar = InputBox(medd(171), "", "", 1500, 4500);
            if (svar.empty()) return false;
            // The distance is a number read whole, with a decimal comma or point.
            const std::string tal = Trim(Replace(svar, ",", "."));
            if (!ettTal(tal)) {
                ingetTal(svar);
                return false;
            }
            // A distance beyond the range of a double moves a support off the beam.
            const double avstand = ValOr(tal, HUGE_VAL);
            for (int i = 0; i < antal; ++i) {
                const int e = inltal(i) == Int(inltal(i)) ? CIntOr(inltal(i), 32767) - vkons : -1;
                if (e < 0 || e > antfack) {
                    ingetstod();
                    return false;
                }
                if (flyttbart(*this, e)) flytt.emplace_back(e, stodx(e) + avstand);
            }
        }
        return flyttastod(*this, flytt);
    });
}
