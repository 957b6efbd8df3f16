// The whole-beam statics and the equation solver as procedures of the main
// window, on its point and support arrays.
#include "analysis/statik.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// The statics on the window's arrays: the points 0..antdel must lie within
// the point arrays.
analys::Reaktioner statik(Form1& f, Punktrad& last, const Punktrad* m1, const Punktrad* m2,
                          Punktrad& forsta, Punktrad& andra) {
    if (f.antdel < 0 || f.antdel > Punktrad::hi) fault("Subscript out of range");
    return analys::statik(last.data(), m1 ? m1->data() : nullptr, m2 ? m2->data() : nullptr,
                          forsta.data(), andra.data(), f.antdel, f.steg, f.totlangd);
}

}  // namespace

void Form1::fristat(Punktrad& last, Punktrad& forst, Punktrad& andra) {
    statik(*this, last, nullptr, nullptr, forst, andra);
}

void Form1::fristat1(Punktrad& last, Punktrad& forst, Punktrad& andra) {
    const auto r = statik(*this, last, &krokn, nullptr, forst, andra);
    stodkraft(0) = -r.ra;
    slutreak = r.rb;
}

void Form1::fristat2(Punktrad& last, Punktrad& forst, Punktrad& andra) {
    const auto r = statik(*this, last, &punktm, &krokn, forst, andra);
    stodkraft(0) = -r.ra;
    slutreak = r.rb;
}

void Form1::fristat3(Punktrad& last, Punktrad& forst, Punktrad& andra) {
    const auto r = statik(*this, last, nullptr, nullptr, forst, andra);
    stodkraft(0) = -r.ra;
    slutreak = r.rb;
    // The unit relative displacement at the section of a shear influence line.
    if (infltvar > 0)
        for (int i = CInt(infltvar / steg + 1); i <= antdel; ++i) forst(i) -= 1;
}

bool Form1::ekvlos(int n, BArray<double, 0, 62>& b, BArray2<double, 0, 62, 0, 62>& A,
                   BArray<double, 0, 62>& x) {
    return analys::ekvlos(n, b.data(), A.data(), A.rowLength, x.data());
}
