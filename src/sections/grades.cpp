// The steel dialog: grade, safety class and tolerances, turned into one
// yield strength per plate-thickness class and the partial factor.
#include "shell/form1.h"

using namespace rt;

namespace {

// Steel after aluminium or stainless steel: its results checked as steel's,
// as a fresh window checks them (the elastic check was the mode's).
void stalIgen(Form1& f) {
    if (f.rostfritt != 0) f.klass3ok = 0;
    f.rostfritt = 0;
}

// Yield strengths in MPa in the order of the classes 1, 2, 3, 9, 4, 5, 6, 7, 8
// (up to 16, 35, 40, 50, 63, 70, 80, 100 mm and above). 0: the grade is not
// made in that thickness; class 9 then takes the value of class 4.
struct Grade {
    const char* names[2];
    int fyk[9];
};

constexpr Grade kGrades[] = {
    {{"SS1312", nullptr}, {220, 220, 230, 0, 220, 220, 220, 220, 210}},
    {{"St37", nullptr}, {235, 225, 225, 0, 215, 0, 0, 0, 210}},
    {{"St44", nullptr}, {275, 265, 265, 0, 255, 0, 0, 0, 250}},
    {{"St52", nullptr}, {355, 345, 345, 0, 335, 0, 0, 0, 330}},
    {{"SS1412", nullptr}, {260, 260, 260, 0, 250, 250, 250, 250, 245}},
    {{"SS2132", nullptr}, {350, 350, 340, 0, 330, 330, 0, 0, 325}},
    {{"SS2172", nullptr}, {320, 310, 310, 0, 300, 300, 300, 300, 295}},
    {{"S235J", "S235"}, {235, 225, 225, 0, 215, 215, 215, 215, 210}},
    {{"S275J", "S275"}, {275, 265, 265, 0, 255, 245, 245, 235, 230}},
    {{"S355J", "S355"}, {355, 345, 345, 0, 335, 325, 325, 315, 315}},
    {{"S420", nullptr}, {420, 400, 400, 0, 390, 0, 0, 0, 0}},
    {{"S460", nullptr}, {460, 440, 440, 0, 430, 0, 0, 0, 0}},
    {{"SS2614", nullptr}, {500, 500, 500, 500, 480, 480, 480, 480, 470}},
    {{"S690", nullptr}, {690, 690, 690, 690, 670, 670, 670, 670, 660}},
    {{"W500", nullptr}, {500, 490, 480, 0, 470, 460, 0, 0, 0}},
};

const Grade* findGrade(const std::string& text) {
    for (const Grade& g : kGrades)
        for (const char* n : g.names)
            if (n != nullptr && text == n) return &g;
    return nullptr;
}

// The safety-class factor of the list's text; 0 for a text outside the list.
double safetyFactor(const std::string& cls) {
    if (cls == "1" || cls == "O") return 1;
    if (cls == "2") return 1.1;
    if (cls == "3") return 1.2;
    return 0;
}

// In the direct member check a choice in a list takes effect at once.
void stalvalslista(Form1& f) {
    if (f.direkt == 0) return;
    f.Command9_Click();
    f.Frame3.setVisible(true);
    double ingen = 0;
    f.forbered(ingen);
    f.stålkalkyl();
}

}  // namespace

void Form1::stålkval_Click() {
    lamnaprompt();
    if (direkt != 0) {
        // Below the calculator's boxes, which would cover the bracing ticks
        // ("Vippningstagad" changes what the boxes ask for), and clear of
        // them, so that both show while the panel is open.
        Frame3.setTop(Text6.top() + Text6.height() + 4);
        Frame3.setLeft(10);
    } else {
        Frame3.setTop(30);
        Frame3.setLeft(35);
    }
    Frame3.setVisible(true);
    stålkval.setCaption(medd(211));
    armdirekt.setVisible(true);
    Command9.setFocus();
    Label32.setVisible(true);
    plmlång.setCaption(medd(340));
    normalkr.setVisible(true);
    // Steel again after aluminium or stainless steel: the results of that
    // material are stale.
    if (rostfritt != 0) resgiltig = 0;
    stalIgen(*this);
    for (ui::MenuItem* m : {&egepro, &usp, &unp, &Lstål, &ipe, &hea, &kkrproil, &heb, &hem, &tubes, &hatt})
        m->setVisible(true);
    traä.setVisible(false);
    if (antfack <= 1 && vkons == 0 && hkons == 0 && vkonsl == 0 && hkonsl == 0) {
        if (nkaktiv != -1) check4Synlig(true);
        vippstagningsval(true);
    }
}

void Form1::Command9_Click() {
    // The list still showing its design text means no choice yet.
    if (Combo19.text().empty() || Combo19.text() == "Combo19") Combo19.setText("S275J");
    const std::string grade = Combo19.text();
    const Grade* listed = findGrade(grade);
    // A typed grade is its yield strength: it must be a positive number,
    // read whole ("355x" is none).
    int typed = 0;
    if (listed == nullptr && (!ettTal(grade) || !step([&] { typed = CInt(Val(grade)); }))) typed = 0;
    const double sf = safetyFactor(Combo18.text());
    if ((listed == nullptr && typed <= 0) || sf == 0) {
        MsgBox(listed == nullptr && typed <= 0
                   ? (engelska != 0 ? "\"" + grade + "\": give a steel quality of the list or its fyk in MPa!"
                                    : "\"" + grade + "\": ange en stålkvalitet ur listan eller dess fyk i MPa!")
                   : (engelska != 0 ? "Choose safety class O, 1, 2 or 3!" : "Välj säkerhetsklass O, 1, 2 eller 3!"));
        if (!stalkvalgod.empty()) Combo19.setText(stalkvalgod);
        return;
    }

    // The grade, the safety class and the tolerances act on every result:
    // those of the last run are stale.
    resgiltig = 0;
    Frame3.setVisible(false);
    stalIgen(*this);
    valdkod = 0;
    profkod = 0;
    Label33.setCaption(medd(211));
    trapk = 0;
    btgval = 0;
    // Thickness classes a grade does not list are not available (0).
    int* classes[9] = {&fyk1, &fyk2, &fyk3, &fyk9, &fyk4, &fyk5, &fyk6, &fyk7, &fyk8};
    if (listed != nullptr) {
        for (int c = 0; c < 9; ++c) *classes[c] = listed->fyk[c];
    } else {
        Label33.setCaption(medd(212));
        for (int c = 0; c < 9; ++c) *classes[c] = typed;
    }
    if (fyk9 == 0) fyk9 = fyk4;
    stalkvalgod = grade;
    hogfast = fyk1 > 500 ? -1 : 0;
    if (fyk1 >= 500) {
        ejgrans = -1;
        flytlAv();
    } else {
        ejgrans = 0;
    }
    const double tolerance = Combo18.text() == "O" ? 1 : (Combo20.text() == medd(190) ? 1 : 1.1);
    gammafakt = sf * tolerance;
    double ingen = 0;
    forbered(ingen);
    ritindata(0, 0);
}

void Form1::Combo18_Click() { stalvalslista(*this); }
void Form1::Combo19_Click() { stalvalslista(*this); }
void Form1::Combo20_Click() { stalvalslista(*this); }

void Form1::Combo20_KeyPress(int& KeyAscii) {
    if (KeyAscii == ',') KeyAscii = '.';
}
