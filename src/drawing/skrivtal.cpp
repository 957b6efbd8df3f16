// The span lengths as a chain of labels under the beam, pushed apart where
// they would overlap; on the window or the printer.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// The label of a length: rounded to centimetres, trimmed; a length too long
// for that is rounded by its size instead.
std::string etikett(double a) {
    if (a == 0) return "";
    if (std::fabs(100 * a) <= 32767.5) return Trim(Str(Round(100 * a) / 100));
    if (std::fabs(a) < 1e-11) return "";
    double s = std::fabs(a);
    const double skala = std::pow(1000.0, std::floor(std::log10(s) / 3));
    s /= skala;
    s = s < 10 ? Round(100 * s) / 100 : s < 100 ? Round(10 * s) / 10 : Round(s);
    if (s == 1000) s = 1;
    return Trim(Str(a < 0 ? -s : s));
}

}  // namespace

void Form1::skrivtal(BArray<double, 0, 50>& langder, double device) {
    // The two ends of the beam as the labels measure them: the first support
    // and the right end.
    auto stod = [&](int i) { return i == 0 ? vkonsl : i == antfack ? slutx : stodx(i); };
    const double langd = slutx - vkonsl;
    BArray<double, 0, 50> w;
    Canvas& fonster = dev(1);
    for (int i = 1; i <= antfack; ++i) {
        step([&] {
            spantext(i) = etikett(langder(i));
            w(i) = fonster.textWidth(spantext(i)) / 8;
            spanpos(i) = 3.6 - w(i) / 2 + 37.5 * Div(stod(i) + stod(i - 1) - 2 * vkonsl, langd);
        });
    }
    // Keeps the chain inside cells 3..80: the first or the last n labels
    // move together.
    auto inomBandet = [&](int n) {
        if (spanpos(1) < 3) {
            const double d = 3 - spanpos(1);
            for (int k = 1; k <= n; ++k) spanpos(k) += d;
        }
        const double over = spanpos(antfack) + w(antfack) - 80;
        if (over > 0)
            for (int k = antfack - n + 1; k <= antfack; ++k) spanpos(k) -= over;
    };
    // Three crowded labels: the middle one stays, its neighbours move out.
    for (int i = 1; i <= antfack - 2; ++i) {
        step([&] {
            if (spanpos(i) + w(i) + 2 > spanpos(i + 1) && spanpos(i + 1) + w(i + 1) + 2 > spanpos(i + 2)) {
                spanpos(i) = spanpos(i + 1) - w(i) - 1;
                spanpos(i + 2) = spanpos(i + 1) + w(i + 1) + 1;
            }
            inomBandet(3);
        });
    }
    // Two overlapping labels: separated to a gap of one cell.
    for (int i = 1; i <= antfack - 1; ++i) {
        step([&] {
            const double g = spanpos(i + 1) - spanpos(i) - w(i) - 1;
            if (g < 0) {
                spanpos(i) += g / 2 - 0.5;
                spanpos(i + 1) -= g / 2 + 0.5;
            }
            inomBandet(2);
        });
    }

    // A left cantilever's length is written on the window as on paper: the
    // window is where the user sees the length the cantilever was given.
    Canvas& c = dev(device == 0 ? 1 : 0);
    for (int i = 1; i <= antfack; ++i) {
        c.currentX = 8 * spanpos(i) - 5;
        c.currentY = 144;
        c.print(spantext(i), false);
    }
}
