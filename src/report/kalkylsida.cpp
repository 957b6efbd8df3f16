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

// The open page goes out with its header.
void kalkylskicka(Form1& f, Canvas& c) {
    f.kalkantal = 0;
    f.sidnr = f.sidantal = 1;
    step([&] { f.brevhuvud(); });
    c.endDoc();
}

// A line of the calculator page ends; a line that reaches the foot of the
// page sends it as a full page and the result goes on at the top of the next.
void kalkylrad(Form1& f, Canvas& c) {
    c.endLine();
    if (c.currentY <= kKalkylBotten) return;
    kalkylskicka(f, c);
    c.currentY = -80;
    f.kalkantal = 1;
}

void kalkylbetong(Form1& f, Canvas& c) {
    step([&] { f.btgtexta(); });
    kalkylrad(f, c);
    c.print(" M=" + f.kalkmtext, false);
    if (Val(f.btgnkalk) != 0) c.print(" N=" + f.btgnkalk + f.medd(347), false);
    c.print(f.medd(348) + " " + f.papperStang(Trim(f.kalkarmtext)), false);
    if (Val(f.btgmlang) != 0) {
        c.print(" M-lång=" + f.btgmlang, false);
        if (Val(f.btgnlang) != 0) c.print(" N-lång=" + f.btgnlang + f.medd(347), false);
        // The crack width of this check, when its service check ran.
        if (!f.kalksprvidd.empty())
            c.print(" wk=" + f.kalksprvidd + " (ny=" + f.kalkny + " srm=" + f.kalksrm + " eps=" + f.kalkeps + ")", false);
    }
    kalkylrad(f, c);
}

// The calculator page: a line ended (the page sent when full), the page
// sent with its header, the concrete and the steel result.
void kalkylstal(Form1& f, Canvas& c) {
    c.print(f.medd(f.Check5.value() == 1 ? 215 : 218), false);
    kalkylrad(f, c);
    if (f.Combo20.text() == f.medd(190) && f.profkod != 16) c.print(f.medd(232), false);
    c.print(f.Label33.caption() + " " + f.Combo19.text() + f.medd(16) + f.Combo18.text(), false);
    kalkylrad(f, c);
    c.print(f.Label8.caption() + " " + f.Text2.text(), false);
    kalkylrad(f, c);
    c.print(f.Label4.caption() + " " + f.Text4.text(), false);
    kalkylrad(f, c);
    c.print(f.medd(53) + f.kalkutn, false);
    kalkylrad(f, c);
}

}  // namespace

void Form1::kalkylsida() {
    Canvas& c = dev(0);
    const bool nytt = kalknytt != 0;
    if (nytt) {
        if (kalkantal == 0) c.currentY = -80;
        kalkylrad(*this, c);
        // The headline box: "Underrubrik" of the steel calculator (Text5),
        // of the concrete calculator (Text4), whose Text5 holds the bars.
        kalkrubrik = btgmaterial != 0 ? Text4.text() : Text5.text();
        kalknytt = 0;
        ++kalkantal;
        if (!kalkrubrik.empty()) {
            c.print(kalkrubrik, false);
            kalkylrad(*this, c);
        }
        for (int i = 0; i <= antrestext - 1; ++i) {
            step([&] { c.print(restext(i), false); });
            if (c.currentX > 575) kalkylrad(*this, c);
        }
        if (btgmaterial != 0)
            step([&] { kalkylbetong(*this, c); });
        else
            step([&] { kalkylstal(*this, c); });
        if (antstalrad > 0) {
            for (int i = 0; i <= antstalrad - 1; ++i) step([&] { c.print(stalrad(i), false); });
            kalkylrad(*this, c);
        }
        if (antvipptext > 0) {
            for (int i = 3; i <= 12; ++i) step([&] { c.print(vipptext(i), false); });
            kalkylrad(*this, c);
        }
        for (int i = 0; i <= antekvrad - 1; ++i) {
            step([&] { c.print(ekvrad(i), false); });
            kalkylrad(*this, c);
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
    kalkylskicka(*this, c);
}

// An open calculator page is written, with the document header as it
// stands, before the program ends or changes its language and when the
// calculator is left.
void Form1::kalkylstang() {
    if (kalkantal > 0) kalkylskicka(*this, dev(0));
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
