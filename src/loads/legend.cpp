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

// The travel entry of a group: from the distance left to the distance right.
std::string akstracka(const Form1& f, double vanster, double hoger) {
    return (vanster == 0 ? std::string("0") : Str(-vanster)) + f.medd(7) + Trim(Str(hoger));
}

void legendpost(Form1& f, const std::string& t) {
    if (f.nlasttext > decltype(f.lasttext)::hi) return;
    f.lasttext(f.nlasttext) = t;
    ++f.nlasttext;
}

void aklegend(Form1& f) {
    if (f.ntrapg1 != f.ntrapg2 || f.nplastg1 != f.nplastg2) f.akflagga = -1;
    if (!(f.ntrapg1 < -1 || f.nplastg1 < -1 || f.pm1grp < -1)) return;
    legendpost(f, f.medd(248) + "1");
    legendpost(f, f.medd(199));
    legendpost(f, akstracka(f, f.akvanster1, f.akhoger1));
    legendpost(f, f.medd(198) + Trim(Str(f.aksteg1)));
    legendpost(f, f.medd(305) + Str(f.akgamma1));
    if (f.akmomy != 0) legendpost(f, f.medd(317) + Str(f.akmomy * 50) + "%");
    const Form1::Akkoefficienter g2 = f.akgrupp2koefficienter();
    if (f.akdyn1 > 0 || (f.akflagga != 0 && g2.dyn > 0)) legendpost(f, f.medd(306) + Str(f.akdyn1) + "%");
    if (f.akflagga == 0) return;
    legendpost(f, sidolast(f, f.aksida1, false));
    legendpost(f, sidolast(f, f.akmin1, true));
    legendpost(f, f.medd(248) + " 2:");
    legendpost(f, f.medd(199));
    legendpost(f, akstracka(f, f.akvanster2, f.akhoger2));
    legendpost(f, f.medd(198) + Trim(Str(f.aksteg2)));
    if (g2.gamma != f.akgamma1) legendpost(f, f.medd(305) + Str(g2.gamma));
    if (g2.dyn != f.akdyn1) legendpost(f, f.medd(306) + Str(g2.dyn) + "%");
    if (g2.sida != f.aksida1) legendpost(f, sidolast(f, g2.sida, false));
    if (g2.min != f.akmin1) legendpost(f, sidolast(f, g2.min, true));
    if (f.akfri12 > -1) legendpost(f, f.medd(200) + " 1-2:" + Str(f.akfri12));
    if (f.akfri21 > 0) legendpost(f, f.medd(200) + " 2-1:" + Str(f.akfri21));
}

// The two range entries of a load that does not reach from the first
// support to the end of the beam. A position too far away for its text is
// left out.
void legendstracka(Form1& f, double x1, double x2) {
    if (!(std::fabs(x2 - f.slutx) > 0.01 || x1 - f.vkonsl > 0.01)) return;
    auto pos = [&](double x) { return Str(CInt((x - f.vkonsl) * f.avrfaktor) / static_cast<double>(f.avrfaktor)); };
    step([&] { legendpost(f, f.medd(6) + pos(x1)); });
    step([&] { legendpost(f, f.medd(9) + pos(x2)); });
}

void legendtal(Form1& f, double v) { f.tekfmt2(v); }

void legendtrap(Form1& f, const trapets& r) {
    legendpost(f, " q= ");
    legendtal(f, r.q1);
    if (r.q2 != r.q1) {
        legendpost(f, f.medd(8));
        legendtal(f, r.q2);
    }
    legendstracka(f, r.x1, r.x2);
}

}  // namespace

void Form1::krokrader() {
    for (int r = 0; r <= nkrok - 1; ++r) {
        legendpost(*this, btgval != 0 ? " Tempskillnad mellan uk och ök= " : " 1/R= ");
        legendtal(*this, krokl(r, 0));
        legendstracka(*this, krokl(r, 1), krokl(r, 2));
    }
}

void Form1::lastlegend() {
    // With the load grids the line loads shown are the load case the
    // program built last: listed only in the drawing of one load group.
    if (pkmod == 0 || engrupp != 0) {
        const Lastfall laster = visadeLaster();
        for (int i = 0; i <= laster.ntrap - 1; ++i)
            if (laster.trapl(i).q1 != 0 || laster.trapl(i).q2 != 0) legendtrap(*this, laster.trapl(i));
    }
    for (int i = 0; i <= npara - 1; ++i) {
        legendpost(*this, " q parabel= ");
        legendtal(*this, parabl(i).q);
        legendstracka(*this, parabl(i).a1, parabl(i).a2);
    }
    if (ntrapg1 < -1) {
        legendpost(*this, medd(304) + "1");
        for (int i = ntrapg1 + 1; i <= -1; ++i) legendtrap(*this, trapl(i));
    }
    if (ntrapg2 != ntrapg1) {
        legendpost(*this, medd(304) + "2");
        for (int i = ntrapg2 + 1; i <= ntrapg1; ++i) legendtrap(*this, trapl(i));
    }
    aklegend(*this);
}
