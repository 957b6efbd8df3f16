// The input page's material and section data: the deep-beam warning, the
// concrete block, the prestressing, the steel grade, the timber and the
// profiled sheet, as running text after the result texts. Each step that
// fails is left out and the page goes on.
#include "shell/form1.h"

using namespace rt;

namespace {

// A steel typed as a yield strength gets "fst=" before it.
void fst(Canvas& c, const std::string& t) {
    if (Val(t) > 0) c.print("fst=", false);
    c.print(t, false);
}

// The safety class, the digit "0" being the accident class.
void sakerhetsklass(Canvas& c, const std::string& klass, const std::string& olycka, const std::string& klasstext) {
    if (klass == "0") {
        c.print(olycka, false);
        return;
    }
    c.print(klasstext, false);
    c.print(klass, false);
}

void radbryt(Canvas& c, double grans = 525) {
    if (c.currentX > grans) c.endLine();
}

// The service-state data of the concrete block: zeta factors, transverse
// bars, creep and shrinkage.
void indatabruks(Form1& f, Canvas& c) {
    auto skriv = [&](const std::string& t) { c.print(t, false); };
    const std::string font = c.fontName;
    for (auto [zeta, nyckel] : {std::pair{&f.Combo17, 23}, std::pair{&f.Combo15, 24}}) {
        step([&, zeta = zeta, nyckel = nyckel] {
            if (zeta->text() == "1") return;
            f.grekisk(c, " z ", " zeta", false);
            skriv(f.medd(nyckel));
            skriv(zeta->text());
            radbryt(c);
        });
    }
    c.fontName = font;
    step([&] {
        if (Val(f.Combo28.text()) != 0 && f.btgbjalke == 0 && f.btgsnitt == 0 && f.spannval == 0) {
            skriv(f.medd(40));
            c.print(f.Combo28.text());
        }
    });
    step([&] {
        f.grekisk(c, " j", f.medd(48), false);
        skriv("=");
        skriv(f.Combo14.text());
        radbryt(c);
    });
    step([&] {
        if (f.Combo31.text().empty()) skriv(f.medd(273) + f.Combo30.text());
        else skriv(f.medd(f.Combo31.text() == f.medd(183) ? 43 : 41) + f.Combo30.text());
    });
}

// The detailed block: the lateral-torsional buckling table, 13 items a row,
// and the flexural buckling texts of a compressed member.
void indatadetalj(Form1& f, Canvas& c) {
    if (f.antvipptext > 0 && f.ejvipp == 0 && f.btgbjalke2 == 0) {
        c.print(f.medd(258));
        const int rader = CInt(f.antvipptext / 13.0 - 1);
        for (int r = 0; r <= rader; ++r) {
            for (int k = 0; k <= 12; ++k) {
                step([&] { c.print(f.vipptext(13 * r + k), false); });
                radbryt(c, 560);
            }
            c.endLine();
        }
    }
    const Lastfall laster = f.visadeLaster();
    if ((laster.normkr1 > 0 || laster.normkr2 > 0) && f.antstalrad > 0) {
        c.print(f.medd(257));
        for (int i = 0; i <= f.antstalrad - 1; ++i) {
            step([&] { c.print(f.stalrad(i), false); });
            if (c.currentX > 575 || i == 11) c.endLine();
        }
        c.fontBold = true;
    }
}

// The prestressing lines.
void indataspann(Form1& f, Canvas& c) {
    auto skriv = [&](const std::string& t) { c.print(t, false); };
    // The strand line only while the strands are the same along the tendon.
    if (f.linvarierar == 0)
        step([&] {
            if (f.btgbjalke != 0 || f.btgsnitt != 0) {
                skriv(f.Combo12.text());
                skriv(f.medd(f.Combo12.text() == " 1" ? 47 : 46));
                skriv(f.medd(50));
                skriv(f.lintyp);
            } else {
                skriv(f.medd(42));
                skriv(f.medd(50));
                skriv(f.lintyp);
                skriv("c");
                skriv(Trim(f.Combo12.text()));
            }
        });
    if (f.uppspskede != 0) c.print(f.medd(276));
    skriv(f.Combo35.text());
    step([&] {
        skriv(f.medd(49));
        skriv(PrintStr(Int(f.uppspkraft)));
        skriv(" ");
    });
    step([&] {
        skriv(f.medd(51));
        skriv(Str(Int(f.minlinkraft)));
    });
    radbryt(c);
    if (!f.Combo11.text().empty()) {
        skriv(f.medd(35));
        skriv(f.Combo11.text());
        skriv("%");
        skriv(" ");
    }
    skriv(f.medd(10));
    skriv(f.Combo13.text());
    skriv(" ");
}

}  // namespace

void Form1::indatamaterial(Canvas& c) {
    auto skriv = [&](const std::string& t) { c.print(t, false); };
    if (djupbtg != 0) step([&] { c.print(medd(382)); });
    bool spannsteg = spannval != 0;
    if ((btgval | btgmaterial) != 0) step([&] { spannsteg = indatabetong(c) && spannval != 0; });
    if (spannsteg) step([&] { indataspann(*this, c); });

    if (stalval != 0 && sigmaval == 0) {
        step([&] {
            if (c.currentX > 2) c.endLine();
            skriv(Label33.caption());
            skriv(" ");
            skriv(Combo19.text());
            sakerhetsklass(c, Combo18.text(), medd(15), medd(16));
            if (Combo20.text() == medd(190)) skriv(medd(232));
        });
    }
    // The timber data of a timber section calculated with the load grids.
    if (traflagga()) {
        step([&] {
            skriv(medd(282));
            sakerhetsklass(c, Combo21.text(), medd(15), medd(16));
            if (Combo21.text() != "0") skriv(" ");
            skriv(Combo22.text());
            skriv(medd(344));
            skriv(Combo23.text());
            if (Combo24.text() == medd(190)) skriv(medd(26));
        });
    }
    if (trpflagga != 0) {
        step([&] {
            skriv(medd(16));
            skriv(PrintStr(sakklass));
            if (bredned != 0) skriv(medd(30));
            // The narrow flange faces down, except on a sheet of the
            // 200 series, which has no such side.
            else if (trp200 == 0) skriv(medd(29));
        });
    }
}

// The concrete block; false when the natural-frequency option cut it short
// (the reinforcement, service data and prestressing are not printed then).
bool Form1::indatabetong(Canvas& c) {
    auto skriv = [&](const std::string& t) { c.print(t, false); };
    auto fi = [&](const std::string& tecken, const std::string& ord) { grekisk(c, tecken, ord, false); };
    if (Check1.value() == 0) skriv(medd(358));
    if (Check3.value() == 1) skriv(medd(363));
    if (Combo1.text() != "egen") {
        skriv(medd(34));
        skriv(Combo7.text());
        skriv(" ");
        skriv(Combo1.text());
        sakerhetsklass(c, Combo4.text(), medd(15), medd(16));
        if (Val(Combo32.text()) < 100 && pkmod != 0 && btgbjalke2 == 0) {
            skriv(medd(36));
            skriv(Combo32.text());
            skriv(medd(37));
        }
    } else {
        egnahallfastheter(c, direkt == 0);
    }
    if (egensvang != 0) return false;

    step([&] { armeringsstal(c); });
    if (btgbjalke2 == 0) step([&] { tackskikt(c); });
    step([&] {
        if (btgbjalke2 != 0) {
            skriv(Combo25.text());
            fi("f", "fi");
            skriv(Combo5.text());
            skriv(medd(295));
            if (Val(Combo16.text()) > 0) {
                skriv(Combo16.text());
                fi("f", "fi");
                skriv(Combo6.text());
                c.print(medd(296));
            }
            skriv(medd(10));
            skriv(Combo8.text());
        } else if (btgbjalke != 0 || btgsnitt != 0) {
            // The typed bars only where they exceed what the design requires.
            const bool ok = Val(Combo25.text()) > erfantok, uk = Val(Combo16.text()) > erfantuk;
            if (ok || uk) skriv(medd(13));
            if (ok) {
                skriv(Combo25.text());
                fi("f", "fi");
                skriv(Combo5.text());
                skriv(medd(21));
            }
            if (uk) {
                skriv(Combo16.text());
                fi("f", "fi");
                skriv(Combo6.text());
                skriv(medd(22));
            }
            radbryt(c);
            if (Val(Combo28.text()) != 0) {
                skriv(medd(14));
                fst(c, Combo26.text());
                fi(" f", " fi");
                skriv(Combo27.text());
                skriv("c");
                skriv(Trim(Combo28.text()));
            }
        } else {
            auto platta = [&](const ui::ComboBox& cc, const ui::ComboBox& d, double erf, int kant) {
                if (Val(cc.text()) >= erf) return;
                skriv(" Min ");
                fi("f", "fi");
                skriv(d.text());
                skriv("c");
                skriv(Trim(cc.text()));
                skriv(medd(kant));
                radbryt(c);
            };
            platta(Combo25, Combo5, maxccok, 21);
            platta(Combo16, Combo6, maxccuk, 22);
        }
    });
    radbryt(c);
    if (pkmod != 0) step([&] { indatabruks(*this, c); });
    c.endLine();
    return true;
}

// The typed design strengths, with those at form stripping when asked.
void Form1::egnahallfastheter(Canvas& c, bool avformat) {
    auto skriv = [&](const std::string& t) { c.print(t, false); };
    skriv(" Btg ");
    skriv("fcd=");
    skriv(PrintStr(btgfcd));
    skriv("ftd=");
    skriv(PrintStr(btgftd));
    skriv("Eck=");
    skriv(PrintStr(btgeck));
    if (avfftd != 0 && avformat) {
        skriv(medd(346));
        skriv(PrintStr(avfftd));
        skriv("Eck=");
        skriv(PrintStr(avfeck));
    }
}

// The reinforcement steel: one, or the top and the bottom edge's.
void Form1::armeringsstal(Canvas& c) {
    if (Combo2.text() == Combo3.text()) {
        c.print(medd(17), false);
        fst(c, Combo2.text());
        return;
    }
    c.print(medd(18), false);
    fst(c, Combo2.text());
    radbryt(c);
    c.print(medd(19), false);
    fst(c, Combo3.text());
    radbryt(c);
}

// The covers: one when they are equal, else top and bottom.
void Form1::tackskikt(Canvas& c) {
    if (Combo8.text() == Combo9.text()) {
        c.print(medd(10), false);
        c.print(Combo8.text(), false);
    } else {
        c.print(medd(11), false);
        c.print(Combo8.text(), false);
        c.print(medd(12), false);
        c.print(Combo9.text(), false);
    }
    radbryt(c);
}

// The self-weight notes, the load legend, the slab elements, the support
// texts, the query lines, the notes on the theory, the slope and the
// detailed block; the y where the page ended goes to indataslut.
void Form1::indataval(Canvas& c) {
    auto skriv = [&](const std::string& t) { c.print(t, false); };
    const int mitt = CInt(antdel / 2.0);
    step([&] {
        const bool sektvikt = viktpkt(mitt) > 0;
        if (sektvikt && egentyngd != 0) {
            if (visadeLaster().ntrap > 0) {
                if (nkaktiv != 0) c.endLine();
                else skriv(medd(31));
            }
        } else if (sektvikt && negegen != 0) {
            c.print(medd(32));
        } else if (inflmod == 0 && (stalsegm != 0 || travald != 0 || btgmaterial != 0 || trpflagga != 0)) {
            if (antstyv > 0 && viktpkt(mitt) > 0 && pkmod == 0) skriv(medd(177));
        }
    });
    radbryt(c);
    for (int i = 0; i <= nlasttext - 1; ++i) {
        step([&] {
            skriv(lasttext(i));
            if (c.currentX > 525 && lasttext(i) != " q= ") c.endLine();
        });
    }
    // The travelling loads are named after the legend, as on the window.
    if (nplastg2 < -1) skriv(akandeNamn());
    // Span numbers as the supports are numbered: a left cantilever is span 1
    // already; a hidden end span is none of the user's.
    if (cellplast != 0) {
        skriv(medd(33));
        for (int k = 1; k <= 9; ++k)
            if (plattfack(k) != 0) skriv(PrintStr(k + vkons));
    }
    if (cellplt != 0) {
        skriv(medd(27));
        skriv(PrintStr(cellplt * 1000));
        skriv(medd(28));
        for (int k = 1; k <= 9; ++k)
            if (cellfack(k) != 0) skriv(PrintStr(k + vkons));
    }
    for (int i = 0; i <= antstodtext - 1; ++i) {
        step([&] { skriv(stodtext(i)); });
        radbryt(c);
    }
    for (int i = 0; i <= antdata - 1; ++i) {
        step([&] { skriv(datarader(i)); });
        radbryt(c);
    }
    // Steel and timber sections only: a concrete section sets the steel
    // segment flag too.
    if ((stalsegm != 0 || travald != 0) && btgmaterial == 0 && !skjuv.checked() && utanliv == 0 && utanpunkt == 0)
        skriv(medd(283));
    if (granslastGaller()) skriv(medd(325));
    if (euler.checked()) skriv(" Euler II=" + eulerkvot);
    c.print(luttext);
    c.fontBold = false;
    if (detaljutskr != 0 && akande == 0) step([&] { indatadetalj(*this, c); });
    dev(1).fontBold = false;
    step([&] { indataslut = static_cast<float>(c.currentY); });
}
