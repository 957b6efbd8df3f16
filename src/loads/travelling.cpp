// The travelling-load panel's button: cancel the travelling-load mode, or
// store the panel's values for the group shown.
#include "shell/form1.h"

using namespace vb;

void Form1::Command6_Click() {
    if (Command6.caption() == medd(288)) {
        akande = 0;
        Frame1.setVisible(false);
        run.setVisible(true);
        double noll = 0;
        step([&] { ritindata(noll, noll); });
        return;
    }
    Frame1.setVisible(false);
    runn.setVisible(true);
    run.setVisible(true);
    // The three partial coefficients are the same for both groups.
    if (Option1.value()) {
        akvanster1 = Val(Text10.text());
        akhoger1 = Val(Text8.text());
        aksteg1 = Val(Text9.text());
        akgamma1 = Val(Text13.text());
        aksida1 = Val(Text15.text());
        akmin1 = Val(Text16.text());
        akdyn1 = Val(Text14.text());
        akmomy = Val(Text17.text()) / 50;
        akgamma2 = akgamma1;
        aksida2 = aksida1;
        akmin2 = akmin1;
    } else {
        akvanster2 = Val(Text10.text());
        akhoger2 = Val(Text8.text());
        aksteg2 = Val(Text9.text());
        akgamma2 = Val(Text13.text());
        akgamma1 = akgamma2;
        aksida2 = Val(Text15.text());
        akmin2 = Val(Text16.text());
        aksida1 = aksida2;
        akmin1 = akmin2;
        akdyn2 = Val(Text14.text());
        akmomy = Val(Text17.text()) / 50;
    }
    // Group 1 must travel: the panel stays open until it has a step and a
    // distance.
    if (aksteg1 == 0 || akvanster1 + akhoger1 == 0) {
        MsgBox(medd(127), vbOKOnly);
        Frame1.setVisible(true);
        runn.setVisible(true);
        run.setVisible(false);
    }
    // Text11 holds the distance from group 2's left load to group 1's right
    // load (-1: the groups may overlap), Text12 the one from group 1's left
    // load to group 2's right load.
    akfri21 = Val(Text11.text());
    akfri12 = Val(Text12.text());
    double noll = 0;
    step([&] { forbered(noll); });
    step([&] { ritindata(noll, noll); });
}
