// The calculator page: in calculator mode every print adds the latest check
// result to the page open on the printer; the page is sent with its header
// (no footer) when it holds eight results, when a print comes without a new
// result, when calculator mode is left, and when a result would run below
// the page. A page that the user's print sends waits for the document
// header of the file panel, as the report does. Each step that fails is
// left out and the page goes on.
#include "shell/form1.h"

using namespace rt;

namespace {

// Below this y a calculator page takes no more lines.
constexpr double kKalkylBotten = 700;

}  // namespace

void Form1::kalkylsida() {
    Canvas& c = dev(0);
    const bool nytt = kalknytt != 0;
    if (nytt) {
        if (kalkantal == 0) c.currentY = -80;
        kalkylrad(c);
        // The headline box: "Underrubrik" of the steel calculator (Text5),
        // of the concrete calculator (Text4), whose Text5 holds the bars.
        kalkrubrik = btgmaterial != 0 ? Text4.text() : Text5.text();
        kalknytt = 0;
        ++kalkantal;
        if (!kalkrubrik.empty()) {
            c.print(kalkrubrik, false);
            kalkylrad(c);
        }
        for (int i = 0; i <= antrestext - 1; ++i) {
            step([&] { c.print(restext(i), false); });
            if (c.currentX > 575) kalkylrad(c);
        }
        if (btgmaterial != 0)
            step([&] { kalkylbetong(c); });
        else
            step([&] { kalkylstal(c); });
        if (antstalrad > 0) {
            for (int i = 0; i <= antstalrad - 1; ++i) step([&] { c.print(stalrad(i), false); });
            kalkylrad(c);
        }
        if (antvipptext > 0) {
            for (int i = 3; i <= 12; ++i) step([&] { c.print(vipptext(i), false); });
            kalkylrad(c);
        }
        for (int i = 0; i <= antekvrad - 1; ++i) {
            step([&] { c.print(ekvrad(i), false); });
            kalkylrad(c);
        }
        // The first result of a run prints nothing yet: say how the page goes out.
        if (kalknotis == 0 && kalkantal < 8) {
            kalknotis = -1;
            MsgBox(medd(337));
        }
    }
    // The page goes out full, or at a print without a new result, once the
    // panel has given its header: the panel's buttons print again, and a
    // page whose print was cancelled keeps its results and goes out later.
    if ((nytt && kalkantal < 8) || vantarPaHuvud()) return;
    kalkylskicka(c);
}

// A line of the calculator page ends; a line that reaches the foot of the
// page sends it as a full page and the result goes on at the top of the next.
void Form1::kalkylrad(Canvas& c) {
    c.endLine();
    if (c.currentY <= kKalkylBotten) return;
    kalkylskicka(c);
    c.currentY = -80;
    kalkantal = 1;
}

// The open page goes out with its header.
void Form1::kalkylskicka(Canvas& c) {
    kalkantal = 0;
    sidnr = sidantal = 1;
    step([&] { brevhuvud(); });
    c.endDoc();
}

// An open calculator page is written, with the document header as it
// stands, before the program ends or changes its language and when the
// calculator is left.
void Form1::kalkylstang() {
    if (kalkantal > 0) kalkylskicka(dev(0));
}

void Form1::kalkylbetong(Canvas& c) {
    step([&] { btgtexta(); });
    kalkylrad(c);
    c.print(" M=" + kalkmtext, false);
    if (Val(btgnkalk) != 0) c.print(" N=" + btgnkalk + medd(347), false);
    c.print(medd(348) + " " + papperStang(Trim(kalkarmtext)), false);
    if (Val(btgmlang) != 0) {
        c.print(" M-lång=" + btgmlang, false);
        if (Val(btgnlang) != 0) c.print(" N-lång=" + btgnlang + medd(347), false);
        // The crack width of this check, when its service check ran.
        if (!kalksprvidd.empty())
            c.print(" wk=" + kalksprvidd + " (ny=" + kalkny + " srm=" + kalksrm + " eps=" + kalkeps + ")", false);
    }
    kalkylrad(c);
}

void Form1::kalkylstal(Canvas& c) {
    c.print(medd(Check5.value() == 1 ? 215 : 218), false);
    kalkylrad(c);
    if (Combo20.text() == medd(190) && profkod != 16) c.print(medd(232), false);
    c.print(Label33.caption() + " " + Combo19.text() + medd(16) + Combo18.text(), false);
    kalkylrad(c);
    c.print(Label8.caption() + " " + Text2.text(), false);
    kalkylrad(c);
    c.print(Label4.caption() + " " + Text4.text(), false);
    kalkylrad(c);
    c.print(medd(53) + kalkutn, false);
    kalkylrad(c);
}

// The concrete data behind a result of the concrete calculator, on the line.
void Form1::btgtexta() {
    Canvas& c = dev(0);
    auto skriv = [&](const std::string& t) { c.print(t, false); };
    step([&] {
        if (Combo1.text() == "egen") {
            egnahallfastheter(c, true);
            return;
        }
        skriv(medd(34));
        skriv(Combo7.text());
        skriv(" ");
        skriv(Combo1.text());
        if (Combo4.text() == "0") {
            c.print("Olyckslast");
        } else {
            skriv(medd(16));
            skriv(Combo4.text());
        }
    });
    step([&] { armeringsstal(c); });
    if (Check3.value() == 1) skriv(" " + medd(363));
    step([&] { tackskikt(c); });
    if (Val(btgmlang) != 0) {
        skriv(medd(48) + "=" + Combo14.text());
        c.fontName = grekfont;
        c.fontBold = true;
        skriv(c.fontInUse() == grekfont ? " z=" + Combo15.text() : " zeta=" + Combo15.text());
        skriv(" ");
        c.fontName = "Arial";
    }
    if (Combo28.text().empty()) return;
    if ((btgsnitt | btgbjalke) != 0) {
        skriv(Combo25.text());
        c.fontBold = true;
        grekisk(c, "f", "fi", false);
        skriv(Combo5.text() + medd(21));
    } else {
        c.print(Combo5.text() + "c" + Combo28.text() + medd(21));
    }
}
