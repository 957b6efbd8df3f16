// The point-load commands: point loads at listed positions or as an evenly
// spaced series, and moving point loads.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

bool flyttaalla(Form1& f, double d) {
    std::vector<double> lagen;
    for (int i = 0; i < f.nplast; ++i) {
        double x = f.plastl(i, 2) + d;
        if (f.balkdel(x) != Lage::PaBalken) {
            const std::string langd = f.balklangd();
            f.MsgBox(f.engelska != 0 ? "Moved by " + f.inltext(0) + " m, a point load lies outside the beam, which is " +
                                       langd + " m long. Nothing was changed."
                                 : "Flyttad " + f.inltext(0) + " m hamnar en punktlast utanför balken, som är " + langd +
                                       " m lång. Inget ändrades.",
                   mbOKOnly);
            return false;
        }
        lagen.push_back(x);
    }
    for (int i = 0; i < f.nplast; ++i) f.plastl(i, 2) = lagen[static_cast<size_t>(i)];
    return true;
}

// The first load of group 1 or the ordinary loads standing exactly at `fran`
// is added to every other one within 0.01 m of `till` and keeps its row with
// P = 0; without such a load it moves to `till`.
bool flyttaen(Form1& f, double fran, double till) {
    const int forst = f.nplastg1 + 1, sist = f.nplast - 1;
    int flyttad = forst;
    while (flyttad <= sist && f.plastl(flyttad, 2) != fran) ++flyttad;
    if (flyttad > sist) return true;
    bool tagen = false;
    for (int i = forst; i <= sist; ++i) {
        if (i == flyttad || std::fabs(f.plastl(i, 2) - till) >= 0.01) continue;
        f.plastl(i, 1) += f.plastl(flyttad, 1);
        tagen = true;
    }
    if (tagen) f.plastl(flyttad, 1) = 0;
    else f.plastl(flyttad, 2) = till;
    return true;
}

// Moving point loads: the only one to the position of token 0, every
// ordinary one by a distance, or the one at a position to another.
bool flyttaensam(Form1& f, int rad) {
    double x = 0;
    if (!f.paBalken(0, x)) return false;
    f.plastl(rad, 2) = x;
    return true;
}

// Token 1 of the form a1_an with the spacing in token 2: the positions a1,
// a1 + sp, ... up to an, which an allowance of a ten-thousandth of the beam
// length in the direction of the series lets the last position reach despite
// the rounding of the sums. An end an outside the beam stops the series at
// the beam's end, in `stopp`; false when the series is refused whole.
bool serielagen(Form1& f, std::vector<double>& lagen, Form1::Lagestopp& stopp) {
    const std::string serie = f.inltext(1);
    const long streck = InStr(serie, "_");
    // The spacing is a number alone: "2+1" is none.
    if (!f.inltext(2).empty() && !f.lastvarden(2, 2)) return false;
    const double sp = f.inltal(2);
    // The ends are read through token 0, as position tokens.
    auto lage = [&](const std::string& t, double& x) {
        f.inltext(0) = t;
        f.inltal(0) = Val(t);
        return f.balklage(0, x);
    };
    const std::string fran = Left(serie, streck - 1), till = Mid(serie, streck + 1);
    double a1 = 0, an = 0;
    for (const auto& [t, x] : {std::pair{fran, &a1}, std::pair{till, &an}}) {
        const Lage l = lage(t, *x);
        // An end beyond the beam stops the series there; any other end off
        // the beam refuses it.
        if (l == Lage::Utanfor && x == &an) {
            stopp = {l, t};
        } else if (l != Lage::PaBalken) {
            f.lagevagran(l, t, false);
            return false;
        }
    }
    if (sp == 0) {
        f.vagra("Ange ett avstånd skilt från noll.", "Give a spacing other than zero.");
        return false;
    }
    if ((std::clamp(an, f.vkonsl, f.slutx) - a1) / sp > 10000) {
        f.vagra("För många lägen.", "Too many positions.");
        return false;
    }
    const double marginal = f.totlangd / 10000;
    const double slutpunkt = sp > 0 ? an + marginal : an - marginal;
    for (double x = a1; sp > 0 ? x <= slutpunkt : x >= slutpunkt; x += sp) {
        if (x > f.slutx + marginal || x < f.vkonsl - marginal) break;
        lagen.push_back(std::clamp(x, f.vkonsl, f.slutx));
    }
    return true;
}

}  // namespace

void Form1::plast_Click() {
    if (direktlastVagras()) return;
    // In travelling-load mode a new load is only drawn.
    const Avslut avslut = akande == 0 ? Avslut::KorningEllerBild : Avslut::Bild;
    redigera({.ord = "plast_Click", .avslut = avslut}, [&] {
        const int antal = fraga(289);
        if (antal == 20) return false;
        if (!lastvarden(0, 0)) return false;
        const double p = inltal(0);
        const bool serie = InStr(inltext(1), "_") >= 2;
        std::vector<double> lagen;
        Lagestopp stopp;
        if (serie) {
            if (!serielagen(*this, lagen, stopp)) return false;
        } else {
            lagen = lagenTillStopp(1, antal + 1, [&](int i, double& x) { return balklage(i, x); }, stopp);
        }
        // A load of the list is added to every load within 0.01 m, one of
        // the series to the first of them.
        return lagrTillStopp(!lagen.empty(), stopp, [&] { return lagrplaster(lastblock(), p, lagen, !serie); });
    });
}

void Form1::plastflytt_Click() {
    if (direktlastVagras()) return;
    redigera({.ord = "plastflytt", .avslut = Avslut::KorningEllerBild}, [&] {
        const int antal = fraga(292);
        if (antal == 20) return false;
        const bool ensam = (nplast == 1 && nplastg1 == -1) || (nplast == 0 && nplastg1 == -2);
        if (ensam) return flyttaensam(*this, nplast == 1 ? 0 : -1);
        if (antal == -1) return lastvarden(0, 0) && flyttaalla(*this, inltal(0));
        double fran = 0, till = 0;
        return koordkoll(0, fran) && paBalken(1, till) && flyttaen(*this, fran, till);
    });
}
