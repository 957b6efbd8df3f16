// The input line: the program's command line under the menus.
#include "shell/form1.h"

#include "project/paths.h"

using namespace rt;

namespace {

// A list box still showing no choice of the user's.
bool ovald(const ui::ComboBox& c) { return c.text().empty() || c.text() == c.name(); }

void fyll(ui::ComboBox& c, std::initializer_list<const char*> items) {
    for (const char* item : items) step([&] { c.addItem(item); });
}

// The start screen's language button goes once a beam is on the screen;
// the button is the file panel's "Spara inte" again.
void startknappBort(Form1& f) {
    f.Command4.setVisible(false);
    f.Command4.setCaption(f.medd(132));
}

}  // namespace

void Form1::Text3_KeyPress(int& KeyAscii) {
    // The panel's "Spara inte"; closed, the button is the start screen's "English".
    if (filpanelOppen()) step([&] { Command4.setCaption(medd(132)); });
    if (resultlage != 1 && kommandotangent()) {
        if (KeyAscii == 32) {
            upprepa();
        } else if (KeyAscii == 43 || KeyAscii == 45) {
            hojdsteg(KeyAscii == 45 ? -1 : 1);
        } else if ((KeyAscii == 42 || KeyAscii == 47) && run.visible()) {
            breddsteg(KeyAscii == 47 ? -1 : 1);
        }
    }
    sprak();
    if (lasfil != 0) {
        if (oppnaprojekt()) {
            startknappBort(*this);
            gemensamtslut(true);
        }
        return;
    }
    if (KeyAscii == 13) {
        if (Text3.text() == "check") {
            kontrollkorning();
        } else {
            inlinjeEnter();
        }
        return;
    }
    skrivfritext(KeyAscii);
}

// The command keys belong to a typed text (a span list, a project name) as
// soon as the line holds anything but blanks and command keys.
bool Form1::kommandotangent() const {
    for (char c : Text3.text())
        if (c != ' ' && c != '+' && c != '-' && c != '*' && c != '/') return false;
    return true;
}

void Form1::inlinjeEnter() {
    startknappBort(*this);

    // An empty line recalls the run copies, the newest first.
    if (Text3.text().empty()) {
        // The copy is read into a reset model, as every project is; the
        // model is kept when there is no such copy or a free text takes the
        // line.
        const std::string namn = sstnr == 0 ? "sst" : "sst" + Trim(Str(sstnr));
        Text3.setText(namn);
        sstnr += 1;
    }
    // The prompt and the line keep their places until the line is taken: a
    // refused span list leaves them as they stand while its message shows.
    inrad = Text3.text();
    Text3.setText("");
    if (resultlage == 1) {
        placerafritext();
        return;
    }

    Label2.setVisible(false);
    if (rostfritt != 0) {
        flytlAv();
        step([&] { vippstagningsval(false); });
    }
    // The grade first: the manufacturing control follows the grade the panel
    // shows, so a fresh session's "L40" gets its "ja".
    if (ovald(Combo22)) step([&] { Combo22.setText("L40"); });
    if (ovald(Combo23)) step([&] { Combo23.setText("0"); });
    step([&] { Combo24.setText(medd(Combo22.text() == "L40" ? 190 : 189)); });

    for (int k = 0; k < 2 && Left(inrad, 1) == " "; ++k) inrad = Mid(inrad, 2);
    const int first = inrad.empty() ? 0 : Asc(inrad);
    if (first >= 43 && first <= 57) {
        spannlista(inrad);
    } else {
        projektnamn();
    }
}

void Form1::fritextpos(double& x, double& y) {
    Canvas& c = dev(1);
    c.fontSize = textstorlek;
    c.fontBold = textfet != 0;
    if (textx == 0 && texty == 0) {
        textx = 48;
        texty = 118;
    }
    x = textx - c.textWidth("A") / 2;
    y = texty - 6.5 - 0.55 * c.textHeight("A");
}

void Form1::skrivfritext(int KeyAscii) {
    Canvas& c = dev(1);
    fritextpos(c.currentX, c.currentY);
    if (resultlage != 1) return;
    // A backspace shows the text as it will stand.
    std::string t = Text3.text();
    if (KeyAscii == 8) {
        t = Left(t, Len(t) - 1);
    } else if (KeyAscii >= 32) {
        t += Chr(KeyAscii);
    }
    c.print(t, false);
}

void Form1::placerafritext() {
    resultlage = 0;
    double x = 0, y = 0;
    fritextpos(x, y);
    Label1.setVisible(false);
    if (fritextant > fritext.hi1) {
        vagra("Max 26 texter", "Max 26 texts");
    } else {
        undokopia();
        fritext(fritextant, 0) = inrad;
        fritext(fritextant, 1) = CStr(x);
        fritext(fritextant, 2) = CStr(y);
        fritext(fritextant, 3) = CStr(textfet);
        fritext(fritextant, 4) = CStr(textstorlek);
        fritextant += 1;
    }
    ritaomSkarm();
    setCaption(txtprojekt + visatnamn);
}

void Form1::gemensamtslut(bool fil) {
    if (listorfyllda != -1) {
        listorfyllda = -1;
        fyll(Combo22, {"LK30", "LK20", "LVL (Kerto)", "L40", "K30", "K24", "K18", "K12"});
        fyll(Combo19, {"SS1312", "SS1412", "SS2172", "SS2132", "S235J", "S275J", "S355J", "S420", "S460",
                       "W500", "SS2614", "S690"});
        Label36.setCaption(medd(232));
        for (int k : {190, 189}) step([&] { Combo20.addItem(medd(k)); });
        if (ovald(Combo19)) step([&] { Combo19.setText("S355J"); });
        if (Combo20.text().empty()) step([&] { Combo20.setText(medd(190)); });
        fyll(Combo1, {"egen", "K30", "K40", "K50", "K60", "C20/25", "C25/30", "C28/35", "C30/37", "C32/40",
                      "C35/45", "C40/50", "C45/55", "C50/60", "C60/75", "C70/85", "C80/95"});
    }
    // Normal force is offered for one or two spans only: the user's, not a
    // hidden end span that a support's spring or settlement added.
    if (antfack + vkons + hkons > 2) {
        nkaktiv = 0;
        normalkr.setVisible(false);
    }
    // The reader has opened a prestressed panel over the file's values.
    if (spannval != 0 && !fil) {
        btgmater_Click();
        Command8_Click();
        sprak();
    }
    if (klasslista != -1) {
        step([&] { Combo4.addItem("nskr"); });
        klasslista = -1;
        fyll(Combo4, {"0", "1", "2", "3"});
    }
    Text3.setFocus();
}
