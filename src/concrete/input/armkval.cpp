// Reinforcement grades: the characteristic strength by grade and bar
// diameter, the balanced relative moment and the crack coefficient.
#include "shell/form1.h"

using namespace vb;

void Form1::armkval(std::string& grad, double& diameter, double& fyk, double& mbal) {
    armegen = 0;
    const double d = diameter;
    if (grad == "Ks40") fyk = d <= 16 ? 400 : (d <= 25 ? 390 : 370);
    else if (grad == "Ks60" || grad == "Ks600") fyk = d <= 25 ? 590 : 570;
    else if (grad == "Ks500" || grad == "K500TE" || grad == "B500B" || grad == "Nps50" || grad == "Nps500") fyk = 500;
    else if (grad == "Ks550") fyk = 550;
    else if (grad == "Nps70" || grad == "Nps700") fyk = 700;
    else {
        // An own grade: its number, taken as the design value.
        fyk = Val(grad);
        armegen = -1;
    }
    if (Check3.value() == 1) fyk *= 1.05;
    const double w = 0.8 / (1 + fyk / 735);
    mbal = w * (1 - w / 2);
    const bool nps = grad == "Nps50" || grad == "Nps500" || grad == "Nps70" || grad == "Nps700";
    armsprkoeff = nps ? 1.2 : 0.8;
    sprkoeff = armsprkoeff;
}
