// The project file: the positional header, the order of the tagged sections,
// the writer and the reader. A file is checked whole before the model is
// touched: a file that ends too early, or holds no number where one belongs,
// or a count beyond its table, is refused and the model stays as it was.
#include "project/filrader.h"
#include "shell/form1.h"
#include "shell/helbild.h"

#include <cmath>
#include <vector>

using namespace rt;

namespace {

constexpr int kMaxFack = 44;

// The refusal of a damaged file, with the line where reading stopped.
std::string vagran(int engelska, const std::string& fil, size_t rad) {
    if (engelska == -1) return "The project file " + fil + " is damaged and was not read (line " + CStr(rad) + ").";
    return "Projektfilen " + fil + " är skadad och lästes inte (rad " + CStr(rad) + ").";
}

}  // namespace

// A table with two travelling groups below its ordinary rows: one packed
// count n - (g1 + 1) 1000 - (g2 + 1) 1000000, then the rows g2 + 1 .. n - 1.
void Form1::packadtabell(Filrader& k, int& n, int& g1, int& g2, const std::string& efter,
                         const std::function<void(int)>& rad) {
    const double p = k.varde(n - (g1 + 1) * 1000.0 - (g2 + 1) * 1000000.0, efter);
    const double b = -std::floor(p / 1000000) - 1;
    const double a = -std::floor((p + (b + 1) * 1000000) / 1000) - 1;
    const double m = p + (a + 1) * 1000 + (b + 1) * 1000000;
    if (m < 0 || a > -1 || b > a || m != std::floor(m)) fault("a bad row count");
    const int fran = CInt(b) + 1, till = CInt(m) - 1;
    if (k.laser()) {
        g2 = CInt(b);
        g1 = CInt(a);
        n = CInt(m);
    }
    for (int r = fran; r <= till; ++r) rad(r);
}

void Form1::projekthuvud(Filrader& k) {
    const int nfack = k.styrtal(antfack, " g");
    if (nfack < 0 || nfack > kMaxFack) fault("a bad number of spans");
    std::vector<double> xs;
    for (int i = 1; i <= nfack; ++i) xs.push_back(k.tal(stodx(i)));
    if (!k.skriver() && !stodlagen(xs)) fault("supports out of order or beyond the longest beam");
    const int ntext = k.antal(antstodtext);
    for (int i = 0; i < ntext; ++i) k.text(stodtext(i));
    const int nfri = k.antal(fritextant);
    for (int i = 0; i < nfri; ++i)
        for (int c = 0; c <= 4; ++c) k.text(fritext(i, c));
    packadtabell(k, nplast, nplastg1, nplastg2, "", [&](int r) {
        for (int c = 0; c <= 2; ++c) k.tal(plastl(r, c));
    });
    packadtabell(k, ntrap, ntrapg1, ntrapg2, " trap", [&](int r) {
        trapets& t = trapl(r);
        k.tal(t.q1);
        k.tal(t.q2);
        k.tal(t.x1);
        k.tal(t.x2);
    });
    const int nled = k.antal(antled);
    if (k.laser()) ledtal = antled;
    for (int i = 0; i < nled; ++i) {
        k.tal(ledpost(0, i));
        k.tal(ledpost(1, i));
    }
    packadtabell(k, npmom, pm1grp, pl2grp, "", [&](int r) {
        k.tal(pmoml(r, 1));
        k.tal(pmoml(r, 0));
    });
    // Reserved: the divisions in units of 600; the reader takes its own. A
    // model not yet divided is written with the divisions it will get.
    k.rad(Str((antdel > 0 ? antdel : antdelstd) / 600.0));
    if (k.laser()) {
        slutx = stodx(antfack);
        antdel = antdelstd;
        totlangd = slutx;
        steg = antdel > 0 ? totlangd / antdel : 0;
        if (steg > 0)
            for (int i = 0; i <= antdel; ++i) eipkt(i) = 1000 / steg;
    }
    const int nstyv = k.antal(antstyv, " styv");
    for (int r = 0; r < nstyv; ++r)
        for (int c = 0; c <= 6; ++c) k.tal(styvtab(r, c));
    const double vspets = k.tal(vkonsl), hspets = k.tal(hkonsl);
    // A cantilever tip lies within its end span: the first or the last. A
    // single span is the cantilever of one end at most: with both, the beam
    // between the tips has no support.
    const bool vok = vspets == 0 || (nfack >= 1 && vspets > 0 && vspets <= xs.front());
    const bool hok = hspets == 0 || (nfack >= 1 && hspets >= (nfack >= 2 ? xs[xs.size() - 2] : 0) && hspets <= xs.back());
    const bool ettfack = nfack != 1 || vspets == 0 || hspets == 0;
    if (!k.skriver() && (!vok || !hok || !ettfack)) fault("a cantilever tip outside its span");
    // A hidden end span is there (-1) or not (0).
    for (int* dold : {&vkons, &hkons})
        if (const int n = k.styrtal(*dold); !k.skriver() && n != 0 && n != -1) fault("a bad end span");
    k.heltal(vinsp);
    k.heltal(hinsp);
    k.heltal(hramben);
    if (k.laser()) {
        if (vinsp == 1) inspv.setCaption(medd(242));
        if (hinsp == 1) insph.setCaption(medd(244));
    }
    // The document header: an empty line keeps the text in force.
    for (std::string* t : {&dokumentnamn, &littera, &konstruktor, &projnamn}) {
        const std::string s = k.rad(*t);
        if (k.laser() && !s.empty()) *t = s;
    }
    if (k.laser() && !projnamn.empty()) Text6.setText(projnamn);
}

// The header, then the tagged sections: written in their order when their
// condition holds, read in any order and as often as they come; a line that
// is no tag is skipped.
void Form1::projektinnehall(Filrader& k) {
    projekthuvud(k);
    const std::vector<Filsektion> sektioner = filsektioner();
    if (k.skriver()) {
        for (const Filsektion& s : sektioner) {
            if (!s.skrivs()) continue;
            k.rad(s.tagg);
            s.innehall(k);
        }
        return;
    }
    if (k.laser()) {
        armtalfil = 0;
        armtextfil = "0";
        armlast = false;
        armtext10 = armtext12 = armtext13 = "";
        basfore = {bastext1, bastext2, bastext3, bastext4};
        plattccfore = plattcc;
    }
    while (!k.slut()) {
        const std::string tagg = k.rad("");
        for (const Filsektion& s : sektioner) {
            if (s.lases && s.tagg == tagg) {
                s.innehall(k);
                break;
            }
        }
    }
}

// The file keeps the user's direct loads, also while the load grids carry
// the loads and they are hidden; never a case the program built.
std::vector<std::string> Form1::projektrader() {
    Filrader k;
    projektinnehall(k);
    return k.rader();
}

// The body goes to filnamn whole or not at all; `fore` runs once it is
// written whole, before it replaces the file of that name. A save of the
// user's (not a history copy) reaches the disk before and after it takes the
// name. Gives the fingerprint of the bytes written.
std::uint64_t Form1::skrivprojekt(const std::function<void()>& fore) {
    OutFile ut(files(), filnamn);
    if (histspar == 0) ut.syncOnClose();
    const std::vector<std::string> egna = kopiansRader != nullptr ? std::vector<std::string>{} : projektrader();
    for (const std::string& s : kopiansRader != nullptr ? *kopiansRader : egna) ut.print(s);
    ut.close(fore);
    return ut.fingerprint();
}

namespace {

// The lines of a project file, read once; a file that cannot be read is
// refused with a message.
bool projektfilrader(Form1& f, const std::string& fil, std::vector<std::string>& rader) {
    rader.clear();
    // What saves killed half way left in the folder goes.
    f.files().removeLeftovers(fil.substr(0, fil.find_last_of("\\/") + 1));
    if (step([&] { rader = f.files().readLines(fil); })) return true;
    f.MsgBox(f.medd(164));
    return false;
}

// The lines read from the project file fil, checked whole without touching
// the model; damaged lines are refused with a message that names the file.
bool provaprojektrader(Form1& f, const std::string& fil, const std::vector<std::string>& rader) {
    Filrader prov(Filrader::Lage::prova, rader);
    try {
        f.projektinnehall(prov);
    } catch (const Fault&) {
        f.MsgBox(vagran(f.engelska, fil, prov.radnr()));
        return false;
    }
    return true;
}

}  // namespace

// The lines of a project file, checked whole without touching the model; a
// file that cannot be read or is damaged is refused with a message.
bool Form1::provaprojektfil(const std::string& fil, std::vector<std::string>& rader) {
    return projektfilrader(*this, fil, rader) && provaprojektrader(*this, fil, rader);
}

// Reads a project file over the model. The whole file is checked first; a
// damaged file is refused with a message and changes nothing.
bool Form1::lasprojektfil(const std::string& fil, const std::function<void()>& fore) {
    std::vector<std::string> rader;
    return projektfilrader(*this, fil, rader) && lasprojektfil(fil, rader, fore);
}

// The same for the lines of the file fil read already (and known by the
// command that read them): the lines checked are the lines read into the
// model, and the file is not read again by its name.
bool Form1::lasprojektfil(const std::string& fil, const std::vector<std::string>& rader,
                          const std::function<void()>& fore) {
    if (!provaprojektrader(*this, fil, rader)) return false;
    // The checking pass evaluates what the reading pass evaluates; should the
    // reading pass fail all the same, the model returns to where it was.
    const Helbild forut(*this);
    if (fore) fore();
    Filrader k(Filrader::Lage::las, rader);
    try {
        projektinnehall(k);
    } catch (const Fault&) {
        forut.aterstall(*this);
        MsgBox(vagran(engelska, fil, k.radnr()));
        return false;
    }
    efterlasning();
    return true;
}

// The steps after the last line: the model is set up again from what was read.
void Form1::efterlasning() {
    // Nothing travels without a load in group 1 (a copy written while the
    // travelling-load panel was open, before its loads were given).
    if (akande != 0 && !akandeMedLast()) akandeAv();
    if (akande == 0) {
        pm1grp = -1;
        pl2grp = -1;
    }
    // The loads of a grid beam come from its grids: the direct loads the
    // file holds beside them are hidden and not calculated but kept, as the
    // grid commands hide them, and come back when the loads leave the
    // grids; their travelling groups stand until then.
    if (pkmod != 0) gridlasterPa();
    Frame2.setVisible(false);
    akgrupp2omarkt();
    ledfaktor = kLedfaktor;
    slutx = hkonsl == 0 ? totlangd : hkonsl;
    if (antdel > 0) steg = totlangd / antdel;
    step([&] { forbered(0); });
    step([&] { ritindataResultat(); });
    if (spannval != 0) {
        // The panel shows the loss to walls of its last confirmation; the
        // text read from the file stays, as typed, and so do the grade, class
        // and covers of the file's concrete section. Without one the panel
        // gives prestressing its own.
        const std::string forlust = Combo11.text();
        if (armlast) btgpanelLast([&] { btgmater_Click(); });
        else step([&] { btgmater_Click(); });
        Combo11.setText(forlust);
        // The language fill resets the active side of the prestressing; the
        // side read from the file stays.
        const std::string sida = Combo35.text();
        step([&] { sprak(); });
        Combo35.setText(sida);
        // The tendon grid shows the stations a file read, and the panel's
        // confirmation reads the tendon back from it. A file without them
        // has the tendon the panel computes: none is given.
        if (linvald != 0) step([&] { Command8_Click(); });
    }
}
