// The uncracked concrete section with its reinforcement transformed into
// concrete (steel modulus 2.1e8 kN/m2; the concrete displaced by the bars is
// not deducted): a rectangle per metre of width at one calculation point,
// and the T section of one span for the whole section.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr double kEsOkrackt = 2.1e8;  // steel modulus of the uncracked section (kN/m2)

double kub(double x) { return x * x * x; }

}  // namespace

// Faults (a zero modulus or width, a zero edge distance) pass to the
// caller, whose step then counts as failed; the outputs already written
// keep their new values.
void Form1::stadium1(double ec, double hw, double as1, double as2, double& I, double& W, int i) {
    const double b = styvpkt(i), h = hojdpkt(i);
    const double t1 = Div(as1 * kEsOkrackt, ec * b), t2 = Div(as2 * kEsOkrackt, ec * b);
    const double s = h * h / 2 + t1 * (h - tackuk) + t2 * tackok;
    const double a = h + t1 + t2;
    const double y = Div(s, a);
    sprstyv(i) = a * b;
    I = Finite(kub(y) / 3 + kub(h - y) / 3 + t1 * std::pow(h - tackuk - y, 2) + t2 * std::pow(y - tackok, 2));
    W = W != 0 ? Div(I, hw - y) : Div(I, y);
}

// Each step that faults keeps its target and the kernel goes on; a zero
// area leaves the results of the previous call.
void Form1::stadium1t(double ec, double& A, double as1, double as2, int s) {
    double t1 = 0, t2 = 0, B = 0, b = 0, t = 0, H = 0;
    step([&] { t1 = Finite(Div(as1 * kEsOkrackt, ec)); });
    step([&] { t2 = Finite(Div(as2 * kEsOkrackt, ec)); });
    step([&] {
        B = tflansbspann(s);
        b = tlivbspann(s);
        t = tflanshspann(s);
        H = thojdspann(s);
    });
    // The web widens towards the flange: a triangle c wide under the flange
    // ending in a point at the bottom edge.
    const double c = 0.132 * (H - t);
    if (B - b - c > 12 * t) B = 12 * t + b + 0.09;
    A = (B - b) * t + b * H + (H - t) * c / 2 + t1 + t2;
    const double S = (B - b) * t * t / 2 + b * H * H / 2 + 0.09 * (H - t) * (t + H / 3) / 2 + t1 * (H - tackuk) + t2 * tackok;
    double y = 0, I = 0;
    if (!step([&] { y = Div(S, A); })) return;
    if (!step([&] {
        I = Finite(b * kub(H - y) / 3 + b * kub(y) / 3 + (B - b) * (kub(y) / 3 - kub(y - t) / 3) + c * kub(y - t) / 3 +
                   Div(c * (H - y), H - t) * kub(H - y) / 12 + t1 * std::pow(H - tackuk - y, 2) + t2 * std::pow(y - tackok, 2));
        }))
        return;
    step([&] { twuk = Div(I, H - y); });
    step([&] { twok = Div(I, y); });
    ttrog = I;
}
