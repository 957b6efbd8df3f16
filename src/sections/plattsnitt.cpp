// Sections described by their plates: the welded I-section and the hat
// section (one-sided, or as a rail beam), with the heights along the beam
// and, for hat sections, the load that the lower flange carries.
#include "shell/form1.h"

using namespace rt;

namespace {

const char* const kHattsen = "c:\\dudidor\\veltrum\\hattsen.txt";

// The flange load of a hat row: the distance from the web's outer face to
// the load centre and the largest load on one flange, optionally followed by
// the section's own resistances and classes. False, with a message, for
// values the packed cells cannot hold.
bool flanslastfraga(Form1& form, Rad7& rad, double w, bool& yled) {
    // A lower flange no wider than the upper one carries no load.
    if (w <= 0) return true;
    if (form.hattsiffror != 0) {
        form.kapminne.clear();
        for (int i : {6, 7, 8, 10, 9, 11}) form.kapminne += Str(form.hattdata(i));
    } else {
        form.kapminne = form.flansexc != 0 ? Str(form.flansexc) + Str(form.flanslast) : std::string();
    }
    int n = 0;
    std::string fraga = form.medd(373);
    form.inmat(form.inltext, n, fraga, form.kapminne);
    // An empty answer is a flange without load (the input box cannot tell it
    // from a cancel); a refused one is none.
    if (form.svarVagrat) return false;
    if (n != 20) {
        if (!form.talEllerOrd(0, 5, {"y"})) return false;
        yled = sameText(form.inltext(n + 1), "y");
    }
    const double e = Int(form.inltal(0)), f = Int(form.inltal(1));
    const double mpos = Int(form.inltal(2)), mneg = Int(form.inltal(3)), kl1 = Int(form.inltal(4)), kl2 = Int(form.inltal(5));
    // The kind code carries Mrd+ below 5000 so that it still rounds to the
    // kind; the other values fill their own digits.
    if (e < 0 || e > 999 || f < 0 || f > 999 || mpos < 0 || mpos >= 5000 || mneg < 0 || mneg > 9999 || kl1 < 0 ||
        kl1 > 4 || kl2 < 0 || kl2 > 4) {
        form.MsgBox(form.engelska != 0 ? "Distance and load from 0 to 999, Mrd+ below 5000, Mrd- below 10000, classes 1 to 4!"
                             : "Avstånd och last från 0 till 999, Mrd+ under 5000, Mrd- under 10000, "
                               "tvärsnittsklasser 1 till 4!");
        return false;
    }
    form.flansexc = e;
    form.flanslast = f;
    rad[0] = Int(rad[0]) + mpos / 10000 + mneg / 100000000 + kl1 / 1000000000 + kl2 / 10000000000;
    if (e > w) form.MsgBox("Too small lower flange");
    rad[3] = rad[3] + e / 1000 + f / 1000000;
    return true;
}

}  // namespace

// The plates of the dimension answer, the height answer and the rows it
// gives, and the flange load of every hat row. Returns the number of rows;
// 0 when the set-up ends without a row.
int Form1::plattsnitt(const std::string& nyckel, Rad7& rad, int antal, std::array<Rad7, 21>& nya, bool& yled) {
    double w = 0;
    if (!plattor(nyckel, rad, antal, w)) return 0;

    int n = 0;
    std::string fraga = nyckel == "hatt" ? medd(366) : medd(349), svar;
    dimlage2 = -1;
    inmat(inltext, n, fraga, svar);
    dimlage2 = 0;
    if (n == 20) return 0;
    yled = sameText(inltext(n + 1), "y");
    const int antalnya = hojdsegment(nyckel, rad, n, nya);
    if (antalnya < 0) return 0;

    const int kod = CInt(rad[0]);
    if (kod == 14 || kod == 15 || kod == 17) {
        for (int k = 0; k < antalnya; ++k)
            if (!flanslastfraga(*this, nya[static_cast<size_t>(k)], w, yled)) return 0;
    }
    return antalnya;
}

// Kind and plates: B1 t1 B2 t2 d (a), or for a welded I-section B t d (a)
// with equal flanges; the single answer p reads a hat section from the
// section-design program's data file. w is the lower flange's overhang.
bool Form1::plattor(const std::string& nyckel, Rad7& rad, int antal, double& w) {
    const bool arhatt = nyckel == "hatt";
    hattsiffror = 0;
    if (sameText(inltext(0), "p")) {
        hattsiffror = -1;
        std::vector<std::string> rader;
        step([&] { rader = files().readLines(kHattsen); });
        for (int i = 0; i <= 19; ++i) {
            hattdata(i) = i < static_cast<int>(rader.size()) ? Val(rader[static_cast<size_t>(i)]) : 0;
            inltal(i) = hattdata(i);
        }
        dimtext5 = Trim(Str(hattdata(5)));
        inltal(5) = 0;
    } else if (!talEllerOrd(0, 5, {"r", "e", "y"})) {
        return false;
    } else if (!arhatt && (antal == 1 || antal == 2)) {
        // B t d (a): both flanges alike.
        const double d = inltal(2), a = antal == 2 ? inltal(3) : 0;
        inltal(2) = inltal(0);
        inltal(3) = inltal(1);
        inltal(4) = d;
        inltal(5) = a;
    }
    double kod = arhatt ? 14 : 12;
    if (sameText(inltext(5), "r")) kod = 17;
    else if (arhatt && sameText(inltext(5), "e")) kod = 15;

    const double b1 = Int(inltal(0)), t1 = inltal(1), b2 = Int(inltal(2)), t2 = inltal(3), d = inltal(4);
    if (inltal(0) == 0 || t1 == 0 || inltal(2) == 0 || t2 == 0) {
        MsgBox("Flänsar måste finnas");
        return false;
    }
    w = kod == 17 ? CInt((b2 - d) / 2) : CInt((b2 - b1) / 2);
    if (kod == 15) w = 2 * w;
    rad[0] = kod;
    rad[1] = b1 * 10000 + t1;
    rad[2] = b2 * 10000 + t2;
    rad[3] = d + inltal(5) / 100000;
    return true;
}
