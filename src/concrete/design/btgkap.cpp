// The moment capacity of given reinforcement: the calculator's typed bars,
// and the bars typed in the reinforcement table along the whole beam.
#include <cmath>

#include "concrete/design/btgdim.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// The mechanical reinforcement ratio of the steel area as (m2) of strength
// fyd (kN/m2) in a rectangular section of width b and effective depth d (m):
// the depth of the compression zone over d.
double armkvot(double as, double fyd, double b, double d, double fcd) { return Div(fyd * as, b * d * fcd * 1000); }

// The capacity (kNm) of that section.
double mrd(double as, double fyd, double b, double d, double fcd) {
    const double w = armkvot(as, fyd, b, d, fcd);
    return w * (1 - w / 2) * b * d * d * fcd * 1000;
}

// The bar diameter (mm) of a text in the reinforcement notation.
double textdiam(const std::string& txt, bool raknad) {
    if (!raknad) return Val(txt);
    const long f = InStr(LCase(txt), "f");
    return f == 0 ? 0 : Val(Mid(txt, f + 1));
}

}  // namespace

void Form1::capacityCalculator(BtgDim& v) {
    // Bars whose compression zone would reach deeper than the effective depth
    // have no capacity by the rectangular block: it would fall as bars are
    // added, and below zero. They are refused, and typarm is cleared to say
    // so: the calculator then shows no result.
    double w = 0, m = 0;
    const bool raknad = step([&] {
        w = armkvot(typarea, v.fyd, styvpkt(1), v.dbot, v.fcd);
        m = mrd(typarea, v.fyd, styvpkt(1), v.dbot, v.fcd);
    });
    if (!raknad || w > 1) {
        const std::string typat = "\"" + Trim(Text5.text()) + "\"";
        if (!raknad)
            vagra("Armeringens kapacitet kan inte räknas: tvärsnittet saknar bredd eller effektiv höjd.",
                  "The capacity of the reinforcement cannot be calculated: the section has no width or effective "
                  "depth.");
        else
            MsgBox(engelska != 0 ? "The reinforcement " + typat +
                                       " is too large for the section: its compression zone would be deeper than the "
                                       "effective depth."
                                 : "Armeringen " + typat +
                                       " är för stor för tvärsnittet: tryckzonen skulle bli högre än den effektiva "
                                       "höjden.",
                   mbOKOnly);
        typarm = 0;
        return;
    }
    m = m < 300 ? Round(10 * m) / 10 : Round(m);
    Text2.setText(Str(m));
    kalkmtext = CStr(m);
}

void Form1::capacityAlong(BtgDim& v) {
    const bool raknad = v.balk || v.tbalk;
    const std::string klass = Combo4.text();
    // One bar layer along a stretch of points: its grade, text and area.
    auto kapacitet = [&](ui::ComboBox& gradbox, const std::string& txt, double as, double tack, int p0, int p1,
                         rt::BArray<double, 0, 1203>& ut) {
        std::string grad = gradbox.text();
        double fi = textdiam(txt, raknad), fyk = 0, mbal = 0;
        armkval(grad, fi, fyk, mbal);
        const double fydarm = armfyd(fyk, klass, armegen != 0, v.gamman, 410, false);
        for (int p = p0; p <= p1; ++p)
            step([&] { ut(p) = Finite(mrd(as, fydarm, styvpkt(p), hojdpkt(p) - tack - fi / 2000, v.fcd)); });
    };
    for (int i = -vkons; i <= antfack - 1 + hkons; ++i)
        kapacitet(Combo3, armuk(i + 1), armareauk(i + 1), tackuk, CInt(stodx(i) / steg), CInt(stodx(i + 1) / steg),
                  mrdfalt);
    for (int i = -vkons; i <= antfack + hkons; ++i)
        kapacitet(Combo2, armok(i), armareaok(i), tackok, CInt(stodx(i) / steg), CInt(stodx(i + 1) / steg), mrdneg);
}
