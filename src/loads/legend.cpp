// The load legend: the distributed direct loads and the travelling-load
// settings in words and numbers, one piece of a printed line per entry.
#include "shell/form1.h"

using namespace rt;

namespace {

// The coefficient of a group's side loads ("Pk=", "som sidolast"), and the
// least one ("min"): one blank between the words, "min" with the
// coefficient it names.
std::string sidolast(const Form1& f, double pk, bool minst) {
    const std::string pkText = f.medd(305);
    const std::string namn =
        minst ? Left(pkText, static_cast<long>(pkText.size()) - 1) + f.medd(227) + "=" : pkText;
    return namn + Str(pk) + RTrim(f.medd(308));
}

}  // namespace

void Form1::legendpost(const std::string& t) {
    if (nlasttext > decltype(lasttext)::hi) return;
    lasttext(nlasttext) = t;
    ++nlasttext;
}

void Form1::legendtal(double v) { tekfmt2(v); }

// The two range entries of a load that does not reach from the first
// support to the end of the beam. A position too far away for its text is
// left out.
void Form1::legendstracka(double x1, double x2) {
    if (!(std::fabs(x2 - slutx) > 0.01 || x1 - vkonsl > 0.01)) return;
    auto pos = [&](double x) { return Str(CInt((x - vkonsl) * avrfaktor) / static_cast<double>(avrfaktor)); };
    step([&] { legendpost(medd(6) + pos(x1)); });
    step([&] { legendpost(medd(9) + pos(x2)); });
}

void Form1::legendtrap(const trapets& r) {
    legendpost(" q= ");
    legendtal(r.q1);
    if (r.q2 != r.q1) {
        legendpost(medd(8));
        legendtal(r.q2);
    }
    legendstracka(r.x1, r.x2);
}

void Form1::krokrader() {
    for (int r = 0; r <= nkrok - 1; ++r) {
        legendpost(btgval != 0 ? " Tempskillnad mellan uk och ök= " : " 1/R= ");
        legendtal(krokl(r, 0));
        legendstracka(krokl(r, 1), krokl(r, 2));
    }
}

// The travel entry of a group: from the distance left to the distance right.
std::string Form1::akstracka(double vanster, double hoger) const {
    return (vanster == 0 ? std::string("0") : Str(-vanster)) + medd(7) + Trim(Str(hoger));
}

void Form1::lastlegend() {
    // With the load grids the line-load records hold the load case the
    // program built last: listed only in the drawing of one load group.
    if (pkmod == 0 || engrupp != 0)
        for (int i = 0; i <= ntrap - 1; ++i)
            if (trapl(i).q1 != 0 || trapl(i).q2 != 0) legendtrap(trapl(i));
    for (int i = 0; i <= npara - 1; ++i) {
        legendpost(" q parabel= ");
        legendtal(parabl(i).q);
        legendstracka(parabl(i).a1, parabl(i).a2);
    }
    if (ntrapg1 < -1) {
        legendpost(medd(304) + "1");
        for (int i = ntrapg1 + 1; i <= -1; ++i) legendtrap(trapl(i));
    }
    if (ntrapg2 != ntrapg1) {
        legendpost(medd(304) + "2");
        for (int i = ntrapg2 + 1; i <= ntrapg1; ++i) legendtrap(trapl(i));
    }
    aklegend();
}

void Form1::aklegend() {
    if (ntrapg1 != ntrapg2 || nplastg1 != nplastg2) akflagga = -1;
    if (!(ntrapg1 < -1 || nplastg1 < -1 || pm1grp < -1)) return;
    legendpost(medd(248) + "1");
    legendpost(medd(199));
    legendpost(akstracka(akvanster1, akhoger1));
    legendpost(medd(198) + Trim(Str(aksteg1)));
    legendpost(medd(305) + Str(akgamma1));
    if (akmomy != 0) legendpost(medd(317) + Str(akmomy * 50) + "%");
    const Akkoefficienter g2 = akgrupp2koefficienter();
    if (akdyn1 > 0 || (akflagga != 0 && g2.dyn > 0)) legendpost(medd(306) + Str(akdyn1) + "%");
    if (akflagga == 0) return;
    legendpost(sidolast(*this, aksida1, false));
    legendpost(sidolast(*this, akmin1, true));
    legendpost(medd(248) + " 2:");
    legendpost(medd(199));
    legendpost(akstracka(akvanster2, akhoger2));
    legendpost(medd(198) + Trim(Str(aksteg2)));
    if (g2.gamma != akgamma1) legendpost(medd(305) + Str(g2.gamma));
    if (g2.dyn != akdyn1) legendpost(medd(306) + Str(g2.dyn) + "%");
    if (g2.sida != aksida1) legendpost(sidolast(*this, g2.sida, false));
    if (g2.min != akmin1) legendpost(sidolast(*this, g2.min, true));
    if (akfri12 > -1) legendpost(medd(200) + " 1-2:" + Str(akfri12));
    if (akfri21 > 0) legendpost(medd(200) + " 2-1:" + Str(akfri21));
}
