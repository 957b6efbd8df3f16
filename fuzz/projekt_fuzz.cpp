// The project reader, driven as a user opens a project: the file is put in
// the program folder and its name typed on the input line. A refused file
// leaves the model byte for byte; a file read saves, opens and saves to the
// same lines, and calculates to numbers only.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzzhost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestHost& h = fonster();
    Form1& f = *h.form;
    h.typeLine("4 6");
    const std::vector<std::string> fore = f.projektrader();
    h.writeFile("c:\\dudidor\\veltrum\\fuzz.vtb", {});
    std::ofstream(h.host("c:\\dudidor\\veltrum\\fuzz.vtb"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    h.forget();
    h.typeLine("fuzz");
    for (const ScriptedDialogs::Shown& m : h.dialogs.messages) {
        if (m.text.find("lästes inte (rad ") == std::string::npos) continue;
        if (f.projektrader() != fore) fynd("a refused file changed the model");
        return 0;
    }
    sparaoppnaspara(f);
    f.run_Click();
    finitaresultat(f);
    return 0;
}
