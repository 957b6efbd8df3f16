// The beam and its tendon for the cable program: "lindata.lin" in the program
// folder, rewritten on the first result screen of every calculation while
// prestressing is chosen. One value a line; numbers that the cable program
// reads as numbers stand alone, the others as a print to a file leaves them
// (one blank after the number).
#include <algorithm>
#include <string>
#include <vector>

#include "project/paths.h"
#include "shell/form1.h"

using namespace rt;

namespace {

const std::string kLindata = std::string(kProgrammapp) + "lindata.lin";

// The strand force shown in the panel's list, or an empty line while the
// list shows its entry for the four loss values.
std::string strandkraft(const std::string& text) { return harTal(text) ? Str(Val(text)) : ""; }

// The tendon length in hundredths (rounded half to even); empty only beyond
// the range of the 32-bit whole number it is rounded in.
std::string hundradelar(double x) {
    std::string s;
    step([&] { s = Str(static_cast<double>(CLng(x * 100)) / 100); });
    return s;
}

}  // namespace

void Form1::sparlindata() {
    const int n = antfack + vkons + hkons;
    const int sista = 4 * n + 1;
    // The strands per station, as far as their table reaches.
    linvarierar = 0;
    for (int i = 2; i <= std::min<long>(sista, linant.hi); ++i)
        if (linant(i) != linant(1)) linvarierar = -1;

    std::vector<std::string> rader{strandkraft(Combo10.text()),
                                   Str(linvarierar),
                                   projnamn,
                                   dokumentnamn,
                                   littera,
                                   konstruktor,
                                   valdfil,
                                   Str(uppspkraft),
                                   hundradelar(linsumma),
                                   Str(linantal)};
    for (double v : {lasglid, friktkoef, vinkavv, linrelax, linarea, hojdpkt(CInt(antdel / 2.0)), double(n),
                     double(vkons), double(hkons), vkonsl, hkonsl, spannval != 0 ? -1.0 : 0.0})
        rader.push_back(PrintStr(v));

    // The stations' x: the tendon's own, the supports' x at the two stations
    // of every support; the stations past the copy's 101 entries have none.
    BArray<std::string, 0, 100> stationx;
    for (int i = 0; i <= 99; ++i) stationx(i) = PrintStr(linpos(i));
    for (int j = vkons - 1; j <= n + hkons - 1; ++j)
        for (int e : {4 * j, 4 * j + 1})
            if (e >= 0 && e <= 100) stationx(e) = PrintStr(stodx(j));
    for (int i = 0; i <= sista; ++i) {
        rader.push_back(i <= 100 ? stationx(i) : "");
        rader.push_back(PrintStr(linkoord(i)));
        rader.push_back(PrintStr(linkraft(i + 1)));
        rader.push_back(PrintStr(lintal(i)));
    }
    // A file that cannot be written is left as it is; the run goes on.
    step([&] { files().writeLines(kLindata, rader); });
}
