// The travelling-load panel: the command that switches the travelling-load
// mode on and opens the panel, the two group buttons, the key handling of the
// fields, and the button that cancels the mode or stores the group shown.
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr int kComma = 44, kPoint = 46, kMinus = 45, kBlank = 32;

void emptyIfZero(ui::TextBox& t) {
    if (Val(t.text()) == 0) t.setText("");
}

// Group 1 travels: it has a step and a distance to travel.
bool grupp1aker(const Form1& f) { return f.aksteg1 != 0 && f.akvanster1 + f.akhoger1 != 0; }

// The settings of group n (1 or 2) in the order of the fields Text10,
// Text8, Text9, Text13, Text14, Text15, Text16.
std::array<double*, 7> akinstallning(Form1& f, int n) {
    if (n == 1) return {&f.akvanster1, &f.akhoger1, &f.aksteg1, &f.akgamma1, &f.akdyn1, &f.aksida1, &f.akmin1};
    return {&f.akvanster2, &f.akhoger2, &f.aksteg2, &f.akgamma2, &f.akdyn2, &f.aksida2, &f.akmin2};
}

void akfalttangent(Form1& f, int& key) {
    if (key == kComma) key = kPoint;
}

// Keys of the fields: a comma becomes a point; an edit confirms.
void akandrad(Form1& f, int& key) {
    akfalttangent(f, key);
    // An edited panel confirms instead of cancelling.
    f.Command6.setCaption("OK");
}

// The travelling-load panel.
std::array<ui::TextBox*, 7> akfalt(Form1& f) {
    return {&f.Text10, &f.Text8, &f.Text9, &f.Text13, &f.Text14, &f.Text15, &f.Text16};
}

// The group's fields and the two free distances, with `moment` the moment
// box too: each a number read whole, or empty (0). False after the message
// for the first that is none ("2x" was read as 2).
bool akfaltgiltiga(Form1& f, bool moment) {
    std::vector<ui::TextBox*> rutor;
    for (ui::TextBox* t : akfalt(f)) rutor.push_back(t);
    for (ui::TextBox* t : {&f.Text11, &f.Text12}) rutor.push_back(t);
    if (moment) rutor.push_back(&f.Text17);
    for (ui::TextBox* t : rutor) {
        if (Trim(t->text()).empty() || ettTal(t->text())) continue;
        f.ingetTal(t->text());
        return false;
    }
    return true;
}

// Stores the fields into group n, with the two free distances.
void aklagra(Form1& f, int n) {
    const auto settings = akinstallning(f, n);
    const auto fields = akfalt(f);
    for (size_t i = 0; i < fields.size(); ++i) *settings[i] = Val(fields[i]->text());
    // Text11 holds the distance from group 2's left load to group 1's right
    // load (-1: the groups may overlap), Text12 the one from group 1's left
    // load to group 2's right load.
    f.akfri21 = Val(f.Text11.text());
    f.akfri12 = Val(f.Text12.text());
}

// Shows group n in the fields.
void akvisa(Form1& f, int n) {
    const auto shown = akinstallning(f, n);
    const auto fields = akfalt(f);
    // Group 2's coefficients and dynamic addition, never given, show group
    // 1's and become group 2's own at once: the loads typed while the group
    // is shown are calculated with what the panel shows, before it is
    // confirmed too. From then on the group shows its own values, whatever
    // they are.
    if (n == 2 && f.akgivet2 == 0) {
        const auto group1 = akinstallning(f, 1);
        for (size_t i = 3; i < shown.size(); ++i) *shown[i] = *group1[i];
        f.akgivet2 = -1;
    }
    for (size_t i = 0; i < fields.size(); ++i) fields[i]->setText(Str(*shown[i]));
    f.Text11.setText(Str(f.akfri21));
    f.Text12.setText(Str(f.akfri12));
    // Zero steps and free distances show as empty fields, and so do the
    // zero distances of a group without a step (not set up yet); the
    // distances of a group set up show a typed 0 as 0.
    for (ui::TextBox* t : {&f.Text9, &f.Text11}) emptyIfZero(*t);
    if (*shown[2] == 0)
        for (ui::TextBox* t : {&f.Text8, &f.Text10}) emptyIfZero(*t);
    if (n == 1) {
        emptyIfZero(f.Text12);
        if (Val(f.Text13.text()) == 0) f.Text13.setText("1.3");
    }
    f.akvisad = n;
}

// A group button: stores the group left and shows group n.
void akbyt(Form1& f, int n) {
    // A click on the group already shown stores nothing: it would copy the
    // fields into the other group and lose what was typed.
    if (f.akfyller == 0 && f.akvisad == n) return;
    if (f.akfyller != -1) {
        // A field that is no number keeps the group on show, as typed.
        if (!akfaltgiltiga(f, false)) {
            (n == 1 ? f.Option2 : f.Option1).setValue(true);
            return;
        }
        aklagra(f, 3 - n);
    }
    akvisa(f, n);
}

}  // namespace

// A file without the mark of group 2's given values means by a value of 0
// (the main-load coefficient) or 100 (the dynamic addition and the side-load
// coefficients) "not given", group 1's value in its place. A group 2 with
// nothing else of its own was never given: the panel shows it with group
// 1's values as they stand when it opens.
void Form1::akgrupp2omarkt() {
    if (akgivet2 != 1) return;
    const auto grupp2 = akinstallning(*this, 2), grupp1 = akinstallning(*this, 1);
    bool egna = false;
    for (size_t i = 3; i < grupp2.size(); ++i) {
        const double ejgivet = i == 3 ? 0 : 100;
        if (*grupp2[i] == ejgivet) *grupp2[i] = *grupp1[i];
        else if (*grupp2[i] != *grupp1[i]) egna = true;
    }
    akgivet2 = egna ? -1 : 0;
}

Form1::Akkoefficienter Form1::akgrupp2koefficienter() const {
    if (akgivet2 == 0) return {akgamma1, akdyn1, aksida1, akmin1};
    return {akgamma2, akdyn2, aksida2, akmin2};
}

void Form1::åklast_Click() {
    lamnaprompt();
    // The panel changes which loads act: undo gives the mode before it back.
    undokopia();
    // Values that can be accepted show "OK" at once.
    if (grupp1aker(*this)) Command6.setCaption("OK");
    else if (akkord == 0 && akande == 0) Command6.setCaption(medd(288));
    Frame1.setVisible(true);
    const bool grid = pkmod != 0;
    akandePa();
    runn.setVisible(false);
    run.setVisible(false);
    akfyller = -1;
    Option1.setValue(true);
    akfyller = 0;
    Option2.setValue(false);
    Text17.setText(Str(akmomy * 50));
    for (ui::Grid* g : {&Grid1, &Grid2, &Grid5}) g->setVisible(false);
    // The direct loads that come back from the grids are drawn.
    if (grid) {
        forbered(0);
        ritindata(0, 0);
    }
}

void Form1::Option1_Click() { akbyt(*this, 1); }
void Form1::Option2_Click() { akbyt(*this, 2); }

void Form1::Text10_KeyPress(int& KeyAscii) {
    if (KeyAscii == kMinus) {
        MsgBox("Positive values!");
        KeyAscii = kBlank;
    }
    akandrad(*this, KeyAscii);
}
void Form1::Text8_KeyPress(int& KeyAscii) { akandrad(*this, KeyAscii); }
void Form1::Text9_KeyPress(int& KeyAscii) { akandrad(*this, KeyAscii); }
void Form1::Text13_KeyPress(int& KeyAscii) { akandrad(*this, KeyAscii); }
void Form1::Text14_KeyPress(int& KeyAscii) { akandrad(*this, KeyAscii); }
void Form1::Text15_KeyPress(int& KeyAscii) { akandrad(*this, KeyAscii); }
void Form1::Text16_KeyPress(int& KeyAscii) { akandrad(*this, KeyAscii); }
void Form1::Text11_KeyPress(int& KeyAscii) { akfalttangent(*this, KeyAscii); }
void Form1::Text12_KeyPress(int& KeyAscii) { akfalttangent(*this, KeyAscii); }
void Form1::Text17_KeyPress(int& KeyAscii) { akfalttangent(*this, KeyAscii); }

void Form1::Command6_Click() {
    if (Command6.caption() == medd(288)) {
        akandeAv();
        Frame1.setVisible(false);
        run.setVisible(true);
        double noll = 0;
        step([&] { ritindata(noll, noll); });
        return;
    }
    // A field that is no number keeps the panel open, nothing stored.
    if (!akfaltgiltiga(*this, true)) return;
    Frame1.setVisible(false);
    runn.setVisible(true);
    run.setVisible(true);
    const int n = Option1.value() ? 1 : 2;
    aklagra(*this, n);
    akmomy = Val(Text17.text()) / 50;
    // The three partial coefficients are the same for both groups.
    const auto from = akinstallning(*this, n), to = akinstallning(*this, 3 - n);
    for (size_t i : {3u, 5u, 6u}) *to[i] = *from[i];
    // Group 1 must travel: the panel stays open until it has a step and a
    // distance.
    if (!grupp1aker(*this)) {
        MsgBox(medd(127), mbOKOnly);
        Frame1.setVisible(true);
        runn.setVisible(true);
        run.setVisible(false);
    }
    double noll = 0;
    step([&] { forbered(noll); });
    step([&] { ritindata(noll, noll); });
}

void Form1::akstandard() {
    akdyn1 = 10;
    akdyn2 = 100;
    aksida1 = 1;
    aksida2 = 100;
    akmin1 = 0;
    akmin2 = 100;
}
