// Concrete and reinforcement grades: strengths and modulus by grade name,
// lowered at the early-age stage; yield strength, crack coefficient and the
// balanced-section moment coefficient of a reinforcement grade.
#include "shell/form1.h"

using namespace rt;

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

const Betong* betongrad(const std::string& grad) {
    for (const Betong& b : kBetong)
        if (grad == b.namn) return &b;
    return nullptr;
}

// The yield strength of a grade of the table for a bar diameter d (mm) and
// its crack coefficient; false for a grade outside the table.
bool armrad(const std::string& grad, double d, double& fyk, double& koef) {
    koef = 0.8;
    if (grad == "Ks40") {
        fyk = d <= 16 ? 400 : d <= 25 ? 390 : 370;
    } else if (grad == "Ks60" || grad == "Ks600") {
        fyk = d <= 25 ? 590 : 570;
    } else if (grad == "Ks500" || grad == "K500TE" || grad == "B500B") {
        fyk = 500;
    } else if (grad == "Ks550") {
        fyk = 550;
    } else if (grad == "Nps50" || grad == "Nps500") {
        fyk = 500;
        koef = 1.2;
    } else if (grad == "Nps70" || grad == "Nps700") {
        fyk = 700;
        koef = 1.2;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool Form1::knownConcreteGrade(const std::string& grad) const {
    return grad == "egen" || betongrad(grad) != nullptr;
}

bool Form1::knownReinforcementGrade(const std::string& grad) const {
    double fyk = 0, koef = 0;
    return armrad(grad, 0, fyk, koef) || ValOr(grad, 0) > 0;
}

void Form1::btgklass(std::string& grad, double& fcck, double& fctk, int&) {
    if (const Betong* b = betongrad(grad)) {
        fcck = b->fcck;
        fctk = b->fctk;
        btge = b->e;
    }
    btgfctk = static_cast<float>(fctk);
    if (grad == "egen" || btgflagga == 0) return;

    // The strength class reached at form stripping or at the tensioning of
    // the strands, in percent of the grade's.
    const double e = Val(Mid(grad, 2, 2)) * Val(Combo32.text()) / 100;
    if (e < 8) {
        MsgBox(medd(115));
    } else if (e < 20) {
        fctk = 0.75 + 0.0375 * (e - 8);
    } else if (e < 35) {
        fctk = 1.2 + 0.04 * (e - 20);
    } else if (e < 55) {
        fctk = 1.8 + 0.033 * (e - 35);
    }
    btge = 30000 + 300 * (e - 30);
}

void Form1::armkval(std::string& grad, double& d, double& fyk, double& mcoef) {
    armegen = 0;
    if (!armrad(grad, d, fyk, sprkoef)) {
        sprkoef = 0.8;
        fyk = ValOr(grad, 0);
        armegen = -1;
    }
    if (Check3.value() == 1) fyk = 1.05 * fyk;
    sprkoef2 = sprkoef;
    const double w = Div(0.8, 1 + fyk / 735);
    mcoef = w * (1 - w / 2);
}
