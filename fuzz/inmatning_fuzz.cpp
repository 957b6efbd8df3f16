// Typed input: a span list on the input line, one command of the beam or
// its loads, the answers to its questions, then the calculation. No fault
// may escape a command; the model saves, opens and saves to the same lines;
// valid results hold numbers only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fuzzhost.h"
#include "platform/text.h"

namespace {

// The commands that take typed numbers.
const std::vector<std::function<void(Form1&)>>& kommandon() {
    static const std::vector<std::function<void(Form1&)>> k = {
        [](Form1& f) { f.trap_Click(); },     [](Form1& f) { f.plast_Click(); },
        [](Form1& f) { f.pmom_Click(); },     [](Form1& f) { f.partial_Click(); },
        [](Form1& f) { f.nyaspv_Click(); },   [](Form1& f) { f.fackändr_Click(); },
        [](Form1& f) { f.sprin_Click(); },    [](Form1& f) { f.ben_Click(); },
        [](Form1& f) { f.uppstyv_Click(); },  [](Form1& f) { f.uppfjä_Click(); },
        [](Form1& f) { f.bort_Click(); },     [](Form1& f) { f.movee_Click(); },
        [](Form1& f) { f.leds_Click(); },     [](Form1& f) { f.ledbort_Click(); },
        [](Form1& f) { f.ledflytt_Click(); }, [](Form1& f) { f.nyttstd_Click(); },
        [](Form1& f) { f.stdfrsk_Click(); },  [](Form1& f) { f.plastflytt_Click(); },
    };
    return k;
}

// The characters of a span list; anything else on the input line would be
// a project name or a command word.
std::string spannrad(const std::string& s) {
    std::string ut;
    for (char c : s)
        if (std::string("0123456789.,*eE -").find(c) != std::string::npos) ut.push_back(c);
    return ut;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> rader;
    for (std::string r; std::getline(in, r) && rader.size() < 12;) rader.push_back(r);
    if (rader.size() < 2) return 0;
    TestHost& h = fonster();
    Form1& f = *h.form;
    h.typeLine(spannrad(rader[0]));
    const auto& k = kommandon();
    const size_t val = rader[1].empty() ? 0 : static_cast<unsigned char>(rader[1][0]) % k.size();
    // An input box gives the characters a user can type, those of Windows-1252.
    for (size_t i = 2; i < rader.size(); ++i) h.dialogs.inputs.push_back(rt::fromCp1252(rader[i]));
    k[val](f);
    h.dialogs.inputs.clear();
    sparaoppnaspara(f);
    f.run_Click();
    finitaresultat(f);
    return 0;
}
