#include "fuzzhost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The two saves side by side, numbered, for the report of a finding.
void visa(const std::vector<std::string>& forsta, const std::vector<std::string>& andra) {
    for (size_t n = 0; n < std::max(forsta.size(), andra.size()); ++n)
        std::fprintf(stderr, "%3zu %-30s| %s\n", n + 1, n < forsta.size() ? forsta[n].c_str() : "",
                     n < andra.size() ? andra[n].c_str() : "");
}

}  // namespace

void fynd(const std::string& vad) {
    std::fprintf(stderr, "veltrum fuzz: %s\n", vad.c_str());
    std::abort();
}

void sparaoppnaspara(Form1& f) {
    const std::vector<std::string> forsta = f.projektrader();
    TestHost h;
    h.writeFile("c:\\sparad.vtb", forsta);
    if (!h.form->lasprojektfil("c:\\sparad.vtb")) {
        visa(forsta, {});
        fynd("the program refuses its own save: " + h.messageTexts().back());
    }
    const std::vector<std::string> andra = h.form->projektrader();
    if (andra == forsta) return;
    visa(forsta, andra);
    size_t i = 0;
    while (i < forsta.size() && i < andra.size() && forsta[i] == andra[i]) ++i;
    const auto rad = [](const std::vector<std::string>& v, size_t n) { return n < v.size() ? v[n] : "(none)"; };
    fynd("save, open and save give different lines: line " + std::to_string(i + 1) + " \"" + rad(forsta, i) +
         "\" became \"" + rad(andra, i) + "\"");
}

void finitaresultat(const Form1& f) {
    if (f.resgiltig != 0 && !f.resultatandliga()) fynd("valid results hold a value that is no number");
}
