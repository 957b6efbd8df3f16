// Prestressing in the concrete panel's confirmation: the strand type, the
// anchorage side, the tendon forces of the left and the right pass, and the
// panel's captions for prestressing.
#include <algorithm>

#include "shell/form1.h"

using namespace rt;

namespace {

struct Lintyp {
    const char* namn;
    double area;      // cm2 per strand
    double maxkraft;  // kN per strand after draw-in
    double tak;       // highest tensioning force per strand (kN)
    const char* taktext;
};

constexpr Lintyp kLintyper[] = {
    {"ASTM1860", 1.4, 182, 194, "194"},
    {"SIS1770", 1.5, 185.5, 198, "198"},
    {"BSTD1860", 1.5, 195.3, 208, "208"},
};

}  // namespace

void Form1::spannLintyp() {
    // A type outside the table has no strand limit: the tendon computation
    // refuses it.
    maxlinkraft = 0;
    for (const Lintyp& t : kLintyper) {
        if (lintyp != t.namn) continue;
        linarea = t.area;
        maxlinkraft = t.maxkraft;
        // Without prestressing the box holds the slab's base reinforcement.
        if (spannval != 0 && Val(Combo10.text()) > t.tak) Combo10.setText(t.taktext);
    }
}

namespace {

// The strand question, once while the program runs: false when the user
// declines it.
bool fragaLinor(Form1& f) {
    if (f.btgbjalke == 0 || Val(f.Combo12.text()) <= 50 || f.fraga50 != 0) return true;
    f.fraga50 = -1;
    return f.MsgBox(f.medd(124), mbYesNo) != mbNo;
}

void sparaLinrad(Form1& f) {
    f.Grid4.setVisible(false);
    step([&] { f.spvarde1 = CInt(Val(f.Combo10.text())); });
    step([&] { f.spvarde2 = CInt(Val(f.Combo11.text())); });
    step([&] { f.spvarde3 = CInt(Val(f.Combo12.text())); });
    step([&] { f.spvarde4 = CInt(Val(f.Combo13.text())); });
}

// The concrete area of the section (m2, a slab per metre width) from the
// self weight of one step at a point of the beam proper, near its left end.
double betongarea(const Form1& f) {
    if (!(f.steg > 0)) return 0;
    const int forst = CInt(f.vkonsl / f.steg);
    const int p = std::min(forst + f.sistaLinpunkt() + 1, CInt(f.slutx / f.steg));
    return f.viktpkt(p) / (24 * f.steg);
}

}  // namespace

bool Form1::spannGren() {
    const bool eng = engelska != 0;
    if (maxlinkraft <= 0) {
        MsgBox(eng ? "The strand type " + lintyp + " is unknown: use BSTD1860, ASTM1860 or SIS1770."
                   : "Lintypen " + lintyp + " är okänd: använd BSTD1860, ASTM1860 eller SIS1770.");
        return false;
    }
    const bool balk = balksektion();
    const double linfalt = Val(Combo12.text());
    if (linfalt <= 0) {
        MsgBox(eng ? "Give a number of strands or a spacing above 0." : "Ange antal linor eller c/c större än 0.");
        return false;
    }
    const double antlin = balk ? linfalt : 1000 / linfalt;

    int vanster = -1, hoger = 0;  // any other text: tensioned at the left end
    if (Combo35.text() == medd(178)) {
        vanster = 0;
        hoger = -1;
    } else if (Combo35.text() == medd(181)) {
        hoger = -1;
    }

    // Half heights along the beam proper.
    const int f0 = CInt(forstapkt);
    step([&] {
        const double h0 = hojdpkt(f0), h1 = hojdpkt(sistapkt);
        for (int p = f0; p <= sistapkt; ++p) halvh(p) = (h0 + (p - f0) * Div(h1 - h0, sistapkt - f0)) / 2;
    });
    if (lasglid < 3 || lasglid > 8) MsgBox(medd(123));
    std::string grad = Combo1.text();
    int flagga = 0;
    btgklass(grad, btgfcc, btgfct, flagga);
    const double area = betongarea(*this);
    if (!(area > 0) || !(btge > 0)) {
        MsgBox(eng ? "The concrete section of the beam has no area or no modulus: the prestress cannot be computed."
                   : "Betongsnittet saknar area eller E-modul: förspänningen kan inte beräknas.");
        return false;
    }

    nlasttext = 0;
    spannberak();

    const int n = sistaLinpunkt();
    if (vanster != 0) {
        linkraftpass(false, antlin, area);
        if (!fragaLinor(*this)) return false;
        sparaLinrad(*this);
        Label20.setCaption(medd(103));
        Label19.setCaption(medd(102));
        Label18.setCaption(medd(104));
        Command8.setVisible(true);
        spannval = 0;
        Check2.setValue(1);
        spannval = -1;
        if (balk) {
            Label45.setCaption("Maxnedb.");
            const std::string behall = Combo28.text();
            for (int k = 0; k < 3; ++k) step([&] { Combo28.removeItem(0); });
            for (const char* v : {"10", "20", "30"}) Combo28.addItem(v);
            Combo28.setText(behall);
        }
        Combo35.setVisible(true);
        for (int i = 1; i <= n; ++i) linkraftr(i) = linkraft(i);
    }
    if (hoger != 0) {
        linkraftpass(true, antlin, area);
        if (!fragaLinor(*this)) return false;
        sparaLinrad(*this);
        Label20.setCaption("Förlust till väggar i %");
        Label19.setCaption(medd(102));
        Label18.setCaption("Linkraft");
        Command8.setVisible(true);
        chk2sparr = -1;
        Check2.setValue(1);
        chk2sparr = 0;
    }
    for (int i = 1; i <= n; ++i)
        linkraft(i) = vanster != 0 && hoger != 0 ? (linkraft(i) + linkraftr(i)) / 2 : linkraftr(i);

    spannberak();
    return true;
}
