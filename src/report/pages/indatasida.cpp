// The input page: the beam with its supports and loads drawn at the top of
// page 1 with the routines of the input picture, in the page's numbers, then
// the input data as running text from just below the page header. Each step
// that fails is left out and the page goes on.
#include "shell/form1.h"

using namespace rt;

namespace {

// The right edge of the body of the page.
constexpr double kHogerKant = 640;

}  // namespace

void Form1::indatasida(double) {
    Canvas& c = dev(0);
    indataram(c);
    indatalaster(c);
    indatarader(c);
    indatamaterial(c);
    indataval(c);
}

// The beam line or side view, the line-load plot, free texts, span lengths,
// fixed ends, normal forces and the supports.
void Form1::indataram(Canvas& c) {
    if (nkaktiv != 0) {
        ritkant = 600;
        ritkant2 = 576;
    } else {
        ritkant = 624;
        ritkant2 = 600;
    }
    slutx = hkonsl == 0 ? totlangd : hkonsl;
    yrit = 143;
    c.drawWidth = 1;
    step([&] {
        if (profilflagga != 0 && (btgmaterial != 0 || travald != 0 || (stalsegm != 0 && sigmaval == 0))) {
            double skrivare = -1;
            ritprofil(skrivare);
            c.fontBold = false;
        } else {
            c.line(24, 143, ritkant, 143);
            c.line(24, 142.6, ritkant, 142.6);
        }
    });
    if ((rittr.checked() || pkmod != 0) && visadeLaster().ntrap > 0) {
        skrivplott = -1;
        step([&] { ritlinjelast(); });
        skrivplott = 0;
        // The plot drawn on the page carries its largest value, as on the window.
        if (pkmod == 0) step([&] { ritlinmax(c); });
    }
    step([&] { ritfritexter(c); });
    c.fontBold = true;
    c.fontSize = 9;
    step([&] { ritspannvidder(1); });
    c.fontSize = 8;
    c.drawWidth = 1;
    step([&] { ritbalklinje(c, true); });
    step([&] { ritnormalkraft(c, true); });
    if (antfack == 1) ritvarde2 = static_cast<float>(ritvarde);
    c.fontBold = false;
    step([&] { ritstoden(c, true); });
    c.drawWidth = 1;
}

// Point loads, module lines, point moments and hinges.
void Form1::indatalaster(Canvas& c) {
    step([&] { ritpunktlaster(c, true); });
    step([&] { ritmoduler(c, true); });
    step([&] { ritpunktmoment(c, true); });
    step([&] { ritleder(c, true); });
}

// The data lines: the load-combination line with the partial coefficients
// and the code, the wind data, the notes on self weight, lateral-torsional
// buckling and the material, and the result texts.
void Form1::indatarader(Canvas& c) {
    auto radbryt = [&] {
        if (c.currentX > 525) c.endLine();
    };
    auto skriv = [&](const std::string& t) { step([&] { lopande(c, t); }); };
    c.fontSize = skrivstorlek;
    c.currentX = 0;
    c.currentY = -70;
    c.fontBold = antrestext <= 8;

    if (pkmod != 0) {
        skriv(medd(224));
        if (egnapartial != 0 && olyckslast == 0) {
            auto g = [&](const std::string& t, bool radbyte) {
                step([&] {
                    c.fontName = grekfont;
                    lopande(c, t);
                    if (radbyte) c.endLine();
                });
                c.fontName = "Arial";
            };
            const std::string ovriga = " g =" + Str(gammas) + " g =" + Str(gammag) + " g =" + Str(gammaege);
            if (engvar != 0) {
                skriv("with");
                g(" g =" + Str(gammah) + ".", false);
                skriv(" For side load, dead load and dead load only:");
                g(ovriga, true);
            } else {
                // The Swedish line goes on after the coefficients: a blank
                // parts the sentences and the code reference that follows.
                skriv("med");
                g(" g ", false);
                skriv("=" + Str(gammah) + ".");
                skriv(" För sidolast, egentyngd och enbart egentyngd:");
                g(ovriga + " ", false);
            }
        }
        if (normnamn == "BKR") skriv(medd(olyckslast != 0 ? 217 : 221));
        else if (!normnamn.empty()) skriv(medd(222) + normnamn);
        if (!gridrörlig.checked() && antfack > 1) skriv(medd(225));
        if (profkod != 7) {
            if (egentyngd != 0) {
                if (nkaktiv == 0) skriv(medd(25));
            } else if (negegen != 0) {
                skriv(medd(32));
            } else {
                step([&] {
                    if (antstyv > 0 && viktpkt(CInt(antdel / 2.0)) > 0) lopande(c, medd(177));
                });
            }
        }
    }

    if (ejskjuv != 0) {
        step([&] {
            static const char* const kTerrang[] = {"I", "II", "III", "IV"};
            c.endLine();
            c.print("Referenshastighet " + CStr(vindref) + " m/s Terrängtyp ", false);
            if (vindterr == 1 || vindterr == 2 || vindterr == 3 || vindterr == 4)
                c.print(kTerrang[static_cast<int>(vindterr) - 1], false);
            else
                c.print(PrintStr(vindterr), false);
            step([&] { qkmax = CInt(100 * qkmax) / 100.0; });
            c.print(" Max qk = " + Str(qkmax), false);
            if (stodhojd > 0) c.print(" Höjd till vänster stöd = " + CStr(stodhojd), false);
            if (hushojd > slutx) c.print(" Byggnadens höjd = " + CStr(hushojd), false);
            c.endLine();
        });
    }
    if (pkmod == 0 && egentyngd != 0 && antstyv > 0 && ntrap == 0 && nkaktiv == 0) skriv(medd(25));
    if (ejvipp != 0) {
        radbryt();
        step([&] { c.print(medd(213)); });
    }
    if (rostfritt != 0)
        step([&] { c.print(emodalu == kEmodAluminium ? " Aluminium" : " Rostfritt E=" + CStr(emodalu) + " kN/m2"); });
    if (c.currentX > 2) c.endLine();
    for (int k = 0; k <= antrestext - 2; ++k) {
        skriv(restext(k));
        radbryt();
    }
    if (antrestext > 0) step([&] { c.print(restext(antrestext - 1)); });
}

// A text of the running data lines, kept on the line. A text that would pass
// the right edge of the body is broken at its blanks: a word that would
// pass it starts the next line, without the blanks before it.
void Form1::lopande(Canvas& c, const std::string& t) {
    if (c.currentX + c.textWidth(t) <= kHogerKant) {
        c.print(t, false);
        return;
    }
    for (size_t i = 0; i < t.size();) {
        const size_t borjan = std::min(t.find_first_not_of(' ', i), t.size());
        const size_t ordslut = std::min(t.find(' ', borjan), t.size());
        std::string ord = t.substr(i, ordslut - i);
        if (c.currentX > 0 && c.currentX + c.textWidth(ord) > kHogerKant) {
            c.endLine();
            ord = t.substr(borjan, ordslut - borjan);
        }
        if (!ord.empty()) c.print(ord, false);
        i = ordslut;
    }
}
