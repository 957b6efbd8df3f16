// The load assembly that every change of the model ends with: point
// spacing, per-point arrays, the section of every segment, self weight,
// the load legend and the menus that follow the material. A step that
// faults is left out and keeps its target's old value.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// Nesting depth of the assembly: the steel block can confirm the steel
// dialog from inside the section walk, and the confirmation assembles again.
struct Djup {
    explicit Djup(int& d) : d_(d) { ++d_; }
    ~Djup() { --d_; }
    Djup(const Djup&) = delete;
    Djup& operator=(const Djup&) = delete;
    int& d_;
};

// Whether the rows after r, together, cover the stretch of row r: two HEA
// segments over the two spans cover a welded I over both, whose section
// then shows nowhere and is no longer described in the data line.
bool tacktAvSenare(Form1& f, int r, int rader) {
    double ra = 0, rb = 0;
    f.kodpos(f.styvtab(r, 5), ra);
    f.kodpos(f.styvtab(r, 6), rb);
    std::vector<std::pair<double, double>> senare;
    for (int j = r + 1; j <= rader - 1; ++j) {
        double ja = 0, jb = 0;
        f.kodpos(f.styvtab(j, 5), ja);
        f.kodpos(f.styvtab(j, 6), jb);
        senare.emplace_back(ja, jb);
    }
    std::sort(senare.begin(), senare.end());
    double nadd = ra;
    for (const auto& [a, b] : senare) {
        if (a > nadd) break;
        nadd = std::max(nadd, b);
        if (nadd >= rb) return true;
    }
    return false;
}

// The spans that carry the prestressed slab element.
void plattelement(Form1& f) {
    for (int i = 0; i <= std::min(f.antdelstd, static_cast<int>(decltype(f.sppkt)::hi)); ++i) f.sppkt(i) = 0;
    f.cellplast = 0;
    for (int k = 1; k <= f.antfack; ++k) {
        if (f.plattfack(k) == 0) continue;
        step([&] {
            const int fran = CInt(f.stodx(k - 1) / f.steg), till = CInt(f.stodx(k) / f.steg - 1);
            for (int i = fran; i <= till; ++i) f.sppkt(i) = -1;
        });
        f.cellplast = -1;
    }
}

void punktgranser(Form1& f) {
    step([&] { f.forstapkt = Div(f.vkonsl, f.steg); });
    step([&] { f.sistapkt = CInt(Div(f.slutx, f.steg)); });
}

// Evaluates every row of the section table that the later rows do not
// cover, in table order. False when the steel dialog was confirmed from
// inside the walk: its own assembly has then done the whole work afresh.
bool snittvandring(Form1& f) {
    f.tvsflagga = 0;
    std::array<bool, decltype(f.styvtab)::hi1 + 1> tackt{};
    const int rader = std::min(f.antstyv, static_cast<int>(tackt.size()));
    for (int r = 0; r <= rader - 2; ++r) step([&] { tackt[static_cast<size_t>(r)] = tacktAvSenare(f, r, rader); });
    const int nr = f.forbnr;
    for (int i = 0; i <= rader - 1; ++i) {
        if (tackt[static_cast<size_t>(i)]) continue;
        int rad = i;
        f.tvarsnitt(rad);
        if (f.forbnr != nr) return false;
    }
    return true;
}

// A note on the tolerance class of the steel dialog, once in a run.
void toleransnot(Form1& f) {
    const int k = f.profkod;
    if (k == 10 || k == 16 || k == 24 || k == 6 || f.tolvarnad != 0 || f.klass3ok != 0) return;
    const bool snava = f.Combo20.text() == f.medd(190);
    if (k >= 101 && k <= 103 && f.tolerok == 0) {
        if (snava) {
            f.MsgBox("Snäva toleranser kan normalt inte förutsättas för VKR, KKR med t<=4 och rör med t<8 mm. "
                   "Ändra under Stål F11!");
            f.tolvarnad = -1;
        }
    } else if (k > 1 && k != 7 && k != 24 && k != 26 && k != 6) {
        if (!snava) {
            f.MsgBox("Snäva toleranser kan normalt förutsättas för andra profiler än VKR, KKR med t>4 och rör med "
                   "t>8 mm. Ändra under Stål F11!");
            f.tolvarnad = -1;
        }
    }
}

}  // namespace

void Form1::forbered(double utanlegend) {
    if (forbdjup == 0) stalbekraftad = 0;
    Djup djup(forbdjup);
    ++forbnr;

    // The point spacing and the per-point arrays before the section walk.
    varsekt = 0;
    promptsatt = 0;
    // A beam typed before any calculation has no divisions yet: it gets the
    // standard number.
    if (antdel == 0) antdel = antdelstd;
    step([&] { steg = Div(totlangd, antdel); });
    rorflagga = 0;
    vkrflagga = 0;
    hattflagga = 0;
    const int sistaDel = std::min(antdel, static_cast<int>(decltype(eipkt)::hi));
    for (int i = 0; i <= sistaDel; ++i) {
        viktpkt(i) = 0;
        hojdpkt(i) = 0;
        tvklpos(i) = 1;
        tvklneg(i) = 1;
        mlang(i) = 0;
    }
    osymflagga = 0;
    for (int i = 0; i <= std::min(antdelstd, static_cast<int>(decltype(tillskottpkt)::hi)); ++i)
        tillskottpkt(i) = 0;
    if (hkonsl != 0) slutx = hkonsl;
    // The bounds of the beam proper are needed by the section walk already.
    punktgranser(*this);
    btgrad = 0;
    trarad = 0;
    nlasttext = 0;
    antrestext = 0;
    stalsegm = 0;
    btgsnitt = 0;
    step([&] {
        const double standard = Div(1000, steg);
        for (int i = 0; i <= sistaDel; ++i) eipkt(i) = standard;
    });
    dev(1).scale(0, 30, 640, 510);
    btgmaterial = 0;
    stalval = 0;
    stalflagg = 0;
    btgbjalke = 0;
    trpflagga = 0;
    travald = 0;
    trapk = 0;
    uppstyv.setVisible(true);
    plattelement(*this);

    // The section walk.
    if (!snittvandring(*this)) return;

    limtraanteckning();
    punktgranser(*this);
    krokrader();
    massrad();
    egentyngdrader();
    plmlång.setCaption(btgmaterial != 0 ? medd(341) : medd(340));
    if (travald != 0 || stalval != 0) {
        plmbruk.setVisible(false);
        plmbruk.setChecked(false);
    }
    if (utanlegend != 0) return;
    lastlegend();
    dev(1).fontBold = false;
    if (engelska != 0) krok.setCaption(btgval != 0 ? "Temperature load" : "Radius of curvature");
    else krok.setCaption(btgval != 0 ? "Temperaturlast" : "Krökningsradie");
    if (stalval != 0) {
        for (ui::MenuItem* m : {&usp, &unp, &Lstål, &egepro, &ipe, &hea, &kkrproil, &heb, &hem, &tubes, &hatt})
            m->setVisible(true);
        armdirekt.setCaption(medd(330));
        armdirekt.setVisible(true);
    }
    if (euler.checked())
        for (int i = 0; i <= sistaDel; ++i) eipkt(i) = eipkt(i) * 100;
    toleransnot(*this);
    if (btgmaterial != 0) gransrakn = 0;
}

// Glulam of varying height: the note of the timber panel.
void Form1::limtraanteckning() {
    if (Combo22.text() == "L40" && trapk != 0 && valdkod == 6 && styvtab(0, 4) != 0 &&
        styvtab(0, 3) != styvtab(0, 4))
        restrad(" " + Combo29.text());
}

// The mass of a steel beam from its section weight.
void Form1::massrad() {
    double s = 0;
    step([&] {
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) s += viktpkt(i);
    });
    if (s > 0 && stalval != 0 && direkt == 0 && avskalad == 0) restrad(medd(329) + CStr(Round(s * 100)));
}
