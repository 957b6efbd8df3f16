// The direct-load records: where a new load goes in the line-load,
// parabolic-load, point-load and point-moment tables, and when it is added
// to a load already stored. Every writer checks the room first and leaves
// the table as it was when it is full.
#include <functional>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// A table whose ordinary records fill the indices 0..n-1 and whose two
// travelling groups fill the indices from -1 downwards, group 2 directly
// below group 1.
struct Blocktabell {
    long lo, hi;  // declared bounds of the table
    int& n;       // ordinary records
    int& g1;      // next free index of group 1
    int& g2;      // next free index of group 2
};

// First and last index of a block's records (first > last when it is empty).
std::pair<int, int> blockrange(const Blocktabell& t, Lastblock b) {
    switch (b) {
        case Lastblock::grupp1: return {t.g1 + 1, -1};
        case Lastblock::grupp2: return {t.g2 + 1, t.g1};
        default: return {0, t.n - 1};
    }
}

// Makes room for one record in the block and returns its index, or
// false when the block is full. Group 1 grows by moving group 2 one index
// down, the lowest record first, so that both groups stay contiguous.
template <class Move>
bool nyplats(Blocktabell& t, Lastblock b, Move move, int& index) {
    if (b == Lastblock::vanlig) {
        if (t.n > t.hi) return false;
        index = t.n++;
        return true;
    }
    if (t.g2 < t.lo) return false;
    if (b == Lastblock::grupp2) {
        index = t.g2--;
        return true;
    }
    for (int i = t.g2; i <= t.g1 - 1; ++i) move(i, i + 1);
    index = t.g1;
    --t.g1;
    --t.g2;
    return true;
}

// Number of records a block holds, for the message of a full table.
int rum(const Blocktabell& t, Lastblock b) {
    return static_cast<int>(b == Lastblock::vanlig ? t.hi + 1 : -t.lo);
}

// A point load or moment: added to the stored loads of the block that lie
// within 0.01 m (the first of them, or every one), else a new row. False when the
// block is full.
template <class Tab>
bool lagrpunkt(Tab& tab, Blocktabell& t, int vcol, int xcol, Lastblock b, double v, double x,
               bool varjeNara) {
    auto [first, last] = blockrange(t, b);
    bool lagd = false;
    for (int i = first; i <= last && (varjeNara || !lagd); ++i) {
        if (std::fabs(tab(i, xcol) - x) < 0.01) {
            tab(i, vcol) += v;
            lagd = true;
        }
    }
    if (lagd) return true;
    int i = 0;
    auto move = [&](int to, int from) {
        for (long c = Tab::lo2; c <= Tab::hi2; ++c) tab(to, c) = tab(from, c);
    };
    if (!nyplats(t, b, move, i)) return false;
    tab(i, vcol) = v;
    tab(i, xcol) = x;
    return true;
}

// Stores a load at every position of a line through `lagra`, or none: when
// the block fills up on the way, the table and its counters are put back.
template <class Tab, class Lagra>
bool helarad(Tab& tab, int& n, int& g1, int& g2, const std::vector<double>& lagen, Lagra lagra) {
    const Tab fore = tab;
    const int n0 = n, g10 = g1, g20 = g2;
    for (double x : lagen) {
        if (lagra(x)) continue;
        tab = fore;
        n = n0;
        g1 = g10;
        g2 = g20;
        return false;
    }
    return true;
}

}  // namespace

Lastblock Form1::lastblock() const {
    if (!Frame1.visible()) return Lastblock::vanlig;
    return Option1.value() ? Lastblock::grupp1 : Lastblock::grupp2;
}

void Form1::tabellfull(int antal) {
    MsgBox(engelska != 0 ? "The table is full (at most" + Str(antal) + "). Nothing was stored."
                         : "Tabellen är full (högst" + Str(antal) + "). Inget lagrades.");
}

bool Form1::lagrtrap(Lastblock b, double q1, double q2, double x1, double x2) {
    Blocktabell t{decltype(trapl)::lo, decltype(trapl)::hi, ntrap, ntrapg1, ntrapg2};
    auto [first, last] = blockrange(t, b);
    for (int i = first; i <= last; ++i) {
        trapets& r = trapl(i);
        if (r.x1 == x1 && r.x2 == x2) {
            r.q1 += q1;
            r.q2 += q2;
            return true;
        }
    }
    int i = 0;
    if (!nyplats(t, b, [&](int to, int from) { trapl(to) = trapl(from); }, i)) {
        tabellfull(rum(t, b));
        return false;
    }
    trapl(i) = trapets{q1, q2, x1, x2};
    return true;
}

bool Form1::lagrparabel(double q, double a1, double a2) {
    if (npara > decltype(parabl)::hi) {
        tabellfull(static_cast<int>(decltype(parabl)::hi) + 1);
        return false;
    }
    parabl(npara) = parabel{q, a1, a2};
    ++npara;
    return true;
}

bool Form1::lagrplast(Lastblock b, double p, double x, bool varjeNara) {
    Blocktabell t{decltype(plastl)::lo1, decltype(plastl)::hi1, nplast, nplastg1, nplastg2};
    if (lagrpunkt(plastl, t, 1, 2, b, p, x, varjeNara)) return true;
    tabellfull(rum(t, b));
    return false;
}

bool Form1::lagrpmom(Lastblock b, double m, double x) {
    Blocktabell t{decltype(pmoml)::lo1, decltype(pmoml)::hi1, npmom, pm1grp, pl2grp};
    if (lagrpunkt(pmoml, t, 0, 1, b, m, x, true)) return true;
    tabellfull(rum(t, b));
    return false;
}

bool Form1::lagrplaster(Lastblock b, double p, const std::vector<double>& lagen, bool varjeNara) {
    return helarad(plastl, nplast, nplastg1, nplastg2, lagen,
                   [&](double x) { return lagrplast(b, p, x, varjeNara); });
}

bool Form1::lagrpmomer(Lastblock b, double m, const std::vector<double>& lagen) {
    return helarad(pmoml, npmom, pm1grp, pl2grp, lagen, [&](double x) { return lagrpmom(b, m, x); });
}

bool Form1::lastvarden(int forst, int sist) {
    for (int i = forst; i <= sist; ++i) {
        // A value is its number alone: "10-5" and "20+5" are no loads.
        if (ettTal(inltext(i))) continue;
        ingetTal(inltext(i));
        return false;
    }
    return true;
}

std::vector<double> Form1::lagenTillStopp(int forst, int sist, const std::function<Lage(int, double&)>& las,
                                           Lagestopp& stopp) {
    std::vector<double> lagen;
    for (int i = forst; i <= sist; ++i) {
        // The text as typed: reading a position may shorten it.
        const std::string typat = inltext(i);
        double x = 0;
        const Lage lage = las(i, x);
        if (lage != Lage::PaBalken) {
            stopp = {lage, typat};
            // Text that is no position stores nothing of the line.
            if (lage == Lage::Ingettal) lagen.clear();
            break;
        }
        lagen.push_back(x);
    }
    return lagen;
}

bool Form1::lagrTillStopp(bool nagot, const Lagestopp& stopp, const std::function<bool()>& lagra) {
    if (nagot && !lagra()) return false;
    if (stopp.lage != Lage::PaBalken) lagevagran(stopp.lage, stopp.typat, nagot);
    return nagot;
}
