#include "project/jamfor.h"

#include <cmath>
#include <vector>

#include "platform/numeric.h"
#include "platform/step.h"
#include "platform/text.h"
#include "project/filrader.h"

using namespace rt;

namespace {

constexpr int kProjekt = 300;
const std::string kMapp = "c:\\dudidor\\veltrum\\";

bool siffra(const std::string& s, size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

// Texts in the print zones of 14 characters: each field starts at the next
// zone after the one before.
std::string zoner(const std::vector<std::string>& falt) {
    std::string rad;
    for (const std::string& f : falt) {
        if (!rad.empty()) rad += Space(14 - static_cast<long>(codepoints(rad).size()) % 14);
        rad += f;
    }
    return rad;
}

// A number as a print statement writes it: a blank before a value of zero or
// more, one blank after.
std::string taltext(double v) { return Str(v) + " "; }

// The text of a line as the report shows it: leading characters that start
// no number dropped (a one-character text is kept).
std::string utannamn(std::string s) {
    while (Len(s) > 1 && (Asc(s) < 43 || Asc(s) > 57)) s = Mid(s, 2);
    return s;
}

bool skiljer(const std::string& a, const std::string& b) {
    double va = 0, vb = 0;
    // A line without a number, or with none on one side, differs as text:
    // two different texts that both read as 0 would otherwise pass unseen.
    if (!kontrollvarde(a, va) || !kontrollvarde(b, vb)) return true;
    if (vb == 0) return va != 0;
    const double kvot = va / vb;
    return kvot > 1.01 || kvot < 0.99;
}

}  // namespace

bool kontrollvarde(const std::string& rad, double& v) {
    if (!harTal(rad)) return false;
    size_t i = rad.find_first_not_of(" \t");
    const size_t start = i;
    if (rad[i] == '+' || rad[i] == '-') i = rad.find_first_not_of(" \t", i + 1);
    while (siffra(rad, i)) ++i;
    if (i < rad.size() && rad[i] == '.') ++i;
    while (siffra(rad, i)) ++i;
    if (i < rad.size() && (rad[i] == 'E' || rad[i] == 'e' || rad[i] == 'D' || rad[i] == 'd')) {
        size_t j = i + 1;
        if (j < rad.size() && (rad[j] == '+' || rad[j] == '-')) ++j;
        if (siffra(rad, j)) {
            i = j;
            while (siffra(rad, i)) ++i;
        }
    }
    v = Val(rad.substr(start, i - start));
    // The power of ten written straight after the number: the check files
    // write 25000 as "-25+3", so the number before it alone would take 25000
    // and 25 for the same value.
    if (i < rad.size() && (rad[i] == '+' || rad[i] == '-') && siffra(rad, i + 1)) {
        const double potens = Val(rad.substr(i));
        if (std::fabs(potens) <= 300) v *= std::pow(10.0, potens);
    }
    return std::isfinite(v);
}

std::string jamforfiler(const Files& files) {
    std::vector<std::string> rapport = {"Resultat av jämförelse", zoner({"fil", " verifik", " oldverifik ", "rad "})};
    auto fil = [](const std::string& mapp, int n) { return kMapp + mapp + "\\a" + CStr(n) + "ttest.txt"; };
    // The comparison runs up to the last project that has a check file in
    // either folder: a project between that has none (a version that wrote
    // none for it) is reported, and the projects after it are compared all
    // the same.
    int sista = 0;
    for (int n = 1; n <= kProjekt; ++n)
        if (files.exists(fil("verifik", n)) || files.exists(fil("oldverifik", n))) sista = n;
    for (int n = 1; n <= sista; ++n) {
        const std::string ny = fil("verifik", n), gammal = fil("oldverifik", n);
        const bool finnsny = files.exists(ny), finnsgammal = files.exists(gammal);
        std::vector<std::string> a, b;
        if (finnsny) step([&] { a = files.readLines(ny); });
        if (finnsgammal) step([&] { b = files.readLines(gammal); });
        // A project whose check file is missing on either side is reported,
        // as a lost result is a difference too.
        if (!finnsny || !finnsgammal) {
            rapport.push_back(zoner({taltext(n), finnsny ? "" : "saknas", finnsgammal ? "" : "saknas", taltext(0)}));
            continue;
        }
        // Lines past the end of the shorter file count as empty, so that
        // lines lost or added at the end are reported.
        for (size_t r = 0; r < std::max(a.size(), b.size()); ++r) {
            std::string ra = r < a.size() ? a[r] : "", rb = r < b.size() ? b[r] : "";
            if (ra == rb) continue;
            if (!ra.empty() && !rb.empty()) {
                rb = utannamn(rb);
                ra = utannamn(ra);
            }
            if (!skiljer(ra, rb)) continue;
            rapport.push_back(zoner({taltext(n), Left(ra, 12), Left(rb, 12), taltext(static_cast<double>(r + 1))}));
        }
    }
    step([&] { files.writeLines(kMapp + "jämför.txt", rapport); });
    // "Resultat klart" when the projects ended before the last number.
    return sista < kProjekt ? "Resultat klart" : "klart";
}
