// Normal force per calculation point, and the moments of a beam-column with
// its initial bow and end eccentricities. A step that faults is skipped.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

// Fills normpkt from forstapkt to sistapkt, starting from the top force and taking off each
// point's self-weight (egentyngd times viktpkt times egenfaktor) from the value before it. With
// any span count other than 1 or 2, only halvh is written.
void Form1::nkmax() {
    const int fp = CInt(forstapkt);
    auto vikt = [&](int j) {
        step([&] { normpkt(j) = normpkt(j - 1) - lastfallet.egentyngd * viktpkt(j) * egenfaktor; });
    };
    if (antfack == 1) {
        step([&] { normpkt(fp) = nkstart; });
        for (int j = fp + 1; j <= sistapkt; ++j) vikt(j);
    } else if (antfack == 2) {
        // s is the interior support's position in points. Above it both spans' forces are carried;
        // the point after the rounded support restarts from nkstart alone, and the weight sum
        // resumes at CInt(s + 2).
        const double s = stodx(1) / steg;
        step([&] { normpkt(fp) = nkstart + nkstart2; });
        for (int j = fp + 1; j <= CInt(s); ++j) vikt(j);
        step([&] { normpkt(std::max(CInt(s), fp) + 1) = nkstart; });
        for (int j = CInt(s + 2); j <= sistapkt; ++j) vikt(j);
    }
    for (int j = fp; j <= sistapkt; ++j) step([&] { halvh(j) = hojdpkt(j) / 2; });
}

void Form1::mmmm(double& exc1, double& exc2, double& ctal) {
    // A zero divisor is read as 1 and written back to the caller.
    if (ctal == 0) ctal = 1;
    const double n1 = lastfallet.normkr1, n2 = lastfallet.normkr2;
    const int fp = CInt(forstapkt);
    // The moment with an imperfection moment added in its own direction.
    auto okad = [&](int j, double tillagg) {
        step([&] { moment(j) = (moment(j) + (moment(j) >= 0 ? tillagg : -tillagg)) / ctal; });
    };
    if (antfack == 1) {
        if (hkonsl != 0) {
            // With a right cantilever the end eccentricity grows by the sway
            // term 0.015 hkonsl towards the left end.
            for (int j = 0; j <= sistapkt; ++j) {
                double k = 0, b = 0;
                // A point whose step faults keeps its moment. For example, with hkonsl 2 the
                // eccentricity is exc1 + 0.03 at j = 0 and falls linearly to exc1 at sistapkt. The
                // bow peaks mid-length at totlangd / 300, which is 0.02 m for 6 m.
                if (!step([&] {
                        k = exc1 + Div(0.015 * hkonsl * (sistapkt - j), sistapkt);
                        b = std::sin(Div(3.14 * j, sistapkt)) * totlangd / 300;
                    }))
                    continue;
                okad(j, n1 * (k + b));
            }
        } else {
            for (int j = 0; j <= antdel; ++j) okad(j, n1 * (exc1 + std::sin(3.14 * j / antdel) * totlangd / 300));
        }
        step([&] { normpkt(fp) = n1; });
        for (int j = fp + 1; j <= sistapkt; ++j)
            step([&] { normpkt(j) = normpkt(j - 1) + lastfallet.egentyngd * viktpkt(j) * egenfaktor; });
    } else if (antfack == 2) {
        const double s = stodx(1) / steg;
        auto vikt = [&](int j) {
            step([&] { normpkt(j) = normpkt(j - 1) + lastfallet.egentyngd * viktpkt(j); });
        };
        step([&] { normpkt(fp) = n1 + n2; });
        for (int j = fp + 1; j <= CInt(s); ++j) vikt(j);
        step([&] { normpkt(std::max(CInt(s), fp) + 1) = n1; });
        for (int j = CInt(s + 2); j <= sistapkt; ++j) vikt(j);
        auto bage = [&](int j) { return std::sin(3.14 * j / antdel) * stodx(1) / 300; };
        // The left span adds n2 exc1, tapering linearly from 1 times at forstapkt to zero at the
        // support, plus the bow times both forces, without following the moment's sign. In the
        // right span, exc2 grows from zero at the support to its full value at sistapkt.
        for (int j = fp; j <= CInt(s - 1); ++j)
            step([&] {
                moment(j) = (moment(j) + n2 * exc1 * Div(s - j, s - forstapkt) + (n1 + n2) * bage(j)) / ctal;
            });
        for (int j = CInt(s + 1); j <= sistapkt; ++j)
            step([&] { okad(j, n1 * (exc2 * Div(j - s, sistapkt - s) + bage(j))); });
    }
}
