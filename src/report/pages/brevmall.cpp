// The letterhead: the setting "brevmall.txt" in the program folder, read at
// start, and its drawing in the letterhead cell of every page header. The
// setting is a picture (the office's logo) stretched into a rectangle, or
// text pieces with rules and bands; it also places the product line and
// chooses the layout of the title block. Format: see the README.
#include <cstdlib>

#include "project/paths.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// A number field: the whole field must be a number.
bool tal(const std::string& falt, double& v) {
    const std::string t = Trim(falt);
    if (t.empty()) return false;
    char* slut = nullptr;
    v = std::strtod(t.c_str(), &slut);
    return *slut == '\0' && std::isfinite(v);
}

std::vector<std::string> falt(const std::string& rad) {
    std::vector<std::string> f;
    size_t a = 0;
    for (size_t b; (b = rad.find(';', a)) != std::string::npos; a = b + 1) f.push_back(rad.substr(a, b - a));
    f.push_back(rad.substr(a));
    return f;
}

// Numbers from fields first.. of f; false unless each is one.
bool tal(const std::vector<std::string>& f, size_t forsta, std::initializer_list<double*> ut) {
    if (f.size() < forsta + ut.size()) return false;
    size_t i = forsta;
    for (double* v : ut)
        if (!tal(f[i++], *v)) return false;
    return true;
}

// Two numbers separated by blanks ("8 -165").
bool par(const std::string& s, double& a, double& b) {
    const std::string t = Trim(s);
    const size_t blank = t.find(' ');
    return blank != std::string::npos && tal(t.substr(0, blank), a) && tal(t.substr(blank + 1), b);
}

// One attribute of a text piece: font=, size=, bold=, italic=, white, at=x y,
// x=, shift=dx dy, nl.
bool attribut(const std::string& a, Brevtext& t) {
    const size_t lika = a.find('=');
    const std::string nyckel = LCase(Trim(a.substr(0, lika)));
    const std::string varde = lika == std::string::npos ? "" : Trim(a.substr(lika + 1));
    double v = 0;
    if (lika == std::string::npos) {
        if (nyckel == "white") t.vit = true;
        else if (nyckel == "nl") t.radbyte = true;
        else return false;
        return true;
    }
    if (nyckel == "font" && !varde.empty()) t.font = varde;
    else if (nyckel == "size" && tal(varde, v) && v > 0) t.storlek = v;
    else if ((nyckel == "bold" || nyckel == "italic") && (varde == "0" || varde == "1"))
        (nyckel == "bold" ? t.fet : t.kursiv) = varde == "1" ? 1 : 0;
    else if (nyckel == "at" && par(varde, t.x, t.y)) t.lage = Brevtext::Absolut;
    else if (nyckel == "x" && tal(varde, t.x)) t.lage = Brevtext::BaraX;
    else if (nyckel == "shift" && par(varde, t.x, t.y)) t.lage = Brevtext::Skift;
    else return false;
    return true;
}

// One line of the setting into m (and the layout); false when unreadable.
bool brevrad(const std::string& rad, Brevmall& m, double& layout) {
    const std::vector<std::string> f = falt(rad);
    const std::string ord = LCase(Trim(f[0]));
    double bredd = 0;
    if (ord == "layout") return f.size() == 2 && tal(f[1], layout) && (layout == 0 || layout == -1);
    if (ord == "transparent") return f.size() == 1 && (m.transparent = true);
    if (ord == "produkt") return f.size() == 4 && tal(f, 1, {&m.produktx, &m.produkty, &m.produktstorlek});
    if (ord == "logga") {
        m.loggaval = -1;
        m.loggafil = f.size() > 1 ? Trim(f[1]) : "";
        return f.size() == 6 && !m.loggafil.empty() &&
               tal(f, 2, {&m.loggax, &m.loggay, &m.loggabredd, &m.loggahojd});
    }
    Brevelement e;
    if (ord == "linje") {
        e.typ = Brevelement::Linje;
        if (f.size() == 5 && !(tal(f[4], bredd) && bredd >= 1 && bredd <= 50)) return false;
        e.bredd = static_cast<int>(bredd);
        if (!(f.size() == 4 || f.size() == 5) || !tal(f, 1, {&e.x1, &e.x2, &e.y1})) return false;
    } else if (ord == "band") {
        e.typ = Brevelement::Band;
        if (f.size() != 5 || !tal(f, 1, {&e.x1, &e.y1, &e.x2, &e.y2})) return false;
    } else if (ord == "text") {
        if (f.size() < 2) return false;
        e.text.text = f[1];
        for (size_t i = 2; i < f.size(); ++i)
            if (!attribut(f[i], e.text)) return false;
    } else {
        return false;
    }
    m.element.push_back(e);
    return true;
}

}  // namespace

void Form1::lasbrevmall() {
    const std::string fil = std::string(kProgrammapp) + "brevmall.txt";
    if (!files().exists(fil)) return;
    Brevmall m;
    double layout = 0;
    int radnr = 0;
    std::string fel;
    step([&] {
        InFile in(files(), fil);
        while (!in.eof() && fel.empty()) {
            const std::string rad = in.lineInput();
            ++radnr;
            const std::string t = Trim(rad);
            if (t.empty() || t[0] == '\'') continue;
            if (!brevrad(t, m, layout)) fel = rad;
        }
    });
    if (!fel.empty()) {
        MsgBox(engelska != 0 ? "brevmall.txt, line " + std::to_string(radnr) + ", cannot be read:\n" + fel +
                                   "\nThe letterhead is left empty."
                             : "brevmall.txt, rad " + std::to_string(radnr) + ", kan inte läsas:\n" + fel +
                                   "\nBrevhuvudet lämnas tomt.");
        return;
    }
    brevmall = m;
    brevlayout = layout;
}

// The letterhead in the letterhead cell: the picture, reloaded for every
// header (a file that cannot be read leaves the one held), or the text
// pieces, rules and bands in their order.
void Form1::brevmallrita(Canvas& c) {
    c.fontName = "Helvetica";
    c.fontSize = 12;
    c.fontBold = true;
    c.fontItalic = false;
    c.currentX = 3;
    c.currentY = -162;
    const Brevmall& m = brevmall;
    if (m.loggaval != 0) {
        step([&] { c.loadPicture(files().host(m.loggafil), Picture1.picture); });
        step([&] { c.picture(Picture1.picture, m.loggax, m.loggay, m.loggabredd, m.loggahojd); });
        return;
    }
    // Text is never painted over its background here, so the transparent
    // setting needs nothing more.
    for (const Brevelement& e : m.element) {
        step([&] {
            if (e.typ == Brevelement::Band) {
                c.box(e.x1, e.y1, e.x2, e.y2, paletteColor(0), true);
            } else if (e.typ == Brevelement::Linje) {
                const int bredd = c.drawWidth;
                if (e.bredd > 0) c.drawWidth = e.bredd;
                c.line(e.x1, e.y1, e.x2, e.y1, paletteColor(0));
                c.drawWidth = bredd;
            } else {
                const Brevtext& t = e.text;
                if (!t.font.empty()) c.fontName = t.font;
                if (t.storlek > 0) c.fontSize = t.storlek;
                if (t.fet >= 0) c.fontBold = t.fet == 1;
                if (t.kursiv >= 0) c.fontItalic = t.kursiv == 1;
                if (t.lage == Brevtext::Absolut) {
                    c.currentX = t.x;
                    c.currentY = t.y;
                } else if (t.lage == Brevtext::BaraX) {
                    c.currentX = t.x;
                } else {
                    c.currentX += t.x;
                    c.currentY += t.y;
                }
                const int farg = c.foreColor;
                if (t.vit) c.foreColor = paletteColor(15);
                c.print(t.text, t.radbyte);
                c.foreColor = farg;
            }
        });
    }
}
