// The steel utilisation along the beam after every analysed case: at every
// point the moment over its resistance (near an interior support the most
// hogging support moment so far), the shear over its resistance and the
// moment with shear, the largest over the cases kept negated in `utnpkt`.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

void Form1::ståluta() {
    const bool hattvrid = hattflagga != 0 && Check5.value() != 1;
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
        const double M = moment(i), V = tvarkr(i);
        // A zero resistance leaves the value of the point at 0.
        double m = 0;
        step([&] { m = M > 0 ? Div(M, mrdpkt(i)) : Div(-M, mrdneg(i)); });
        const double k = M > 0 ? tvklpos(i) : tvklneg(i);
        for (int j = 1 - vkons; j <= antfack + hkons - 1; ++j) {
            const double s = stodx(j) / steg;
            if (s >= i - 1 && s <= i + 1) step([&] { m = std::max(m, Div(-msmin(j), mrdneg(i))); });
        }
        double u = m, v = 0;
        if (vrd(i) != 0) v = std::abs(V) / vrd(i);
        // Moment with shear; a hat section not braced against twisting
        // takes the eccentric shear on its flange.
        if (hattvrid) {
            step([&] { v += Div(std::abs(V) * styvpkt(i) * (vgrans(i) - 50) * 0.02, mtpkt(i)) / 1000; });
            u = std::max(u, std::sqrt(m * m + v * v));
        } else if (k == 2 || hogfast != 0) {
            u = std::max(u, (m + 0.63 * v) / 1.38);
        } else if (k == 3) {
            u = std::max(u, (m + 0.7 * v) / 1.35);
        } else if (rorflagga != 0) {
            u = std::max(u, std::sqrt(u * u + v * v));
        }
        u = std::max(u, v);
        if (u > -utnpkt(i)) utnpkt(i) = -u;
    }
}
