// The concrete material refresh: the grades looked up again, the covers
// stored, and the minimum reinforcement of the shelter class "nskr" worked
// out and written into, or checked against, the panel's "Min antal" boxes.
#include "shell/form1.h"

using namespace rt;

namespace {

// The largest bar spacing (mm, a multiple of 10) that still gives the
// minimum area of a slab layer of effective depth d (m) and bar diameter
// phi (mm) in a concrete of strength fcck.
double minstaAvstand(double d, double phi, double fyk, double fcck) {
    const double fykprim = fyk > 410 ? 0.9 * fyk : 1.1 * fyk;
    const double as = 0.01 * d * (fcck + 40) / (fykprim + 100);
    return Int(Div(Div(phi * phi * 3.14 / 4, as), 1000) / 10) * 10;
}

}  // namespace

void Form1::btgmatdata(double& mode) {
    try {
        // The least section height of the beam.
        double hmin = hojdpkt(CLng(Div(vkonsl, steg) + 1));
        for (long i = CLng(forstapkt); i <= sistapkt; ++i) hmin = std::min(hmin, hojdpkt(i));

        // The grades.
        std::string grad = Combo1.text();
        int flagga = 1;
        btgklass(grad, btgfcc, btgfct, flagga);
        double phi1 = Val(Combo5.text()), fykok = 0, mcoef = 0;
        std::string ok = Combo2.text();
        armkval(ok, phi1, fykok, mcoef);

        // Covers and effective depths.
        tackuk = Val(Combo9.text()) / 1000;
        double phi2 = Val(Combo6.text());
        const double d2 = hmin - tackuk - phi2 / 2000;
        tackok = Val(Combo8.text()) / 1000;
        const double d1 = hmin - tackok - phi1 / 2000;

        // The spacings of the top and the bottom layer, limited to 400 mm
        // and to twice the least height.
        const auto lager = [&](double& cc, double d, double phi, double fyk) {
            const double s = minstaAvstand(d, phi, fyk, btgfcc);
            if (mode != 1) cc = s;
            if (cc > 400) cc = 400;
            if (cc > 2000 * hmin) cc = 2000 * hmin;
        };
        lager(minccok, d1, phi1, fykok);
        std::string uk = Combo3.text();
        double fykuk = 0;
        armkval(uk, phi2, fykuk, mcoef);
        lager(minccuk, d2, phi2, fykuk);
    } catch (const Fault&) {
        return;
    }

    // A column takes neither.
    if (btgbjalke2 == -1) return;
    const bool stanger = btgsnitt != 0 || btgbjalke != 0;
    const double uk = stanger ? minantuk : minccuk;
    const double ok = stanger ? minantok : minccok;

    // Write the boxes.
    if (mode == 0) {
        Combo16.setText(Str(uk));
        Combo25.setText(Str(ok));
        return;
    }
    // Or check them.
    const double v16 = Val(Combo16.text()), v25 = Val(Combo25.text());
    const bool forlite = stanger ? v16 < uk || v25 < ok : v16 > uk || v25 > ok;
    if (forlite) MsgBox(medd(219));
}
