// Concrete grades: strengths and modulus of elasticity by grade name. The
// early-age reduction belongs to the concrete panel and is not part of this
// lookup yet.
#include "shell/form1.h"

namespace {

struct Betong {
    const char* namn;
    double fcck, fctk, e;
};

constexpr Betong kBetong[] = {
    {"C20/25", 19, 1.45, 30000}, {"C25/30", 24, 1.7, 31000},  {"C28/35", 27, 1.8, 32000},
    {"C30/37", 29, 1.9, 32500},  {"C32/40", 30.5, 2.0, 33000}, {"C35/45", 33.5, 2.1, 34000},
    {"C40/50", 38, 2.4, 35000},  {"C45/55", 43, 2.55, 36000},  {"C50/60", 47.5, 2.75, 37000},
    {"C60/75", 57, 2.95, 39000}, {"C70/85", 65, 3.05, 41000},  {"C80/95", 73, 3.25, 42000},
    {"K30", 21.5, 1.6, 30000},   {"K40", 28.5, 1.95, 32000},   {"K50", 35.5, 2.25, 34000},
    {"K60", 42.5, 2.5, 36000},
};

}  // namespace

void Form1::btgklass(std::string& grad, double& fcck, double& fctk, int&) {
    for (const Betong& b : kBetong) {
        if (grad == b.namn) {
            fcck = b.fcck;
            fctk = b.fctk;
            btge = b.e;
            break;
        }
    }
    btgfctk = static_cast<float>(fctk);
}
