/*
 * Writes and deletes the settings files in kInstallningsmapp. Each file operation runs inside
 * step, so a failure becomes a message in the run's language and a false answer instead of a
 * fault. valjengelska builds on skrivinstallning and ends the program only after the write has
 * succeeded.
 */
#include "help/installningar.h"

#include "platform/step.h"

using namespace rt;

namespace {

void kundeinte(Dialogs& dialogs, bool engelska, const std::string& namn) {
    const std::string fil = kInstallningsmapp + namn;
    dialogs.msgBox(engelska ? "Could not change the file " + fil : "Kunde inte ändra filen " + fil, mbOKOnly,
                   kAppTitle);
}

}  // namespace

bool skrivinstallning(Files& files, Dialogs& dialogs, bool engelska, const std::string& namn,
                      const std::vector<std::string>& rader) {
    if (step([&] { files.writeLines(kInstallningsmapp + namn, rader); })) return true;
    kundeinte(dialogs, engelska, namn);
    return false;
}

bool tabortinstallning(Files& files, Dialogs& dialogs, bool engelska, const std::string& namn) {
    if (step([&] { files.kill(kInstallningsmapp + namn); })) return true;
    kundeinte(dialogs, engelska, namn);
    return false;
}

void valjengelska(Files& files, Dialogs& dialogs, bool engelska, const std::function<void()>& vidSlut) {
    if (!skrivinstallning(files, dialogs, engelska, "lang.txt", {"e"})) return;
    dialogs.msgBox("Next time the program will start in English", mbOKOnly, kAppTitle);
    // vidSlut runs before endProgram, so the caller's closing work happens while the program is
    // still running.
    vidSlut();
    endProgram();
}
