// The settings files that the help window's options write into the program
// folder, read by the main window at its next start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"

inline constexpr const char* kInstallningsmapp = "c:\\dudidor\\veltrum\\";

// Writes the settings file `namn` of the program folder with its lines (no
// lines: an empty file). A file that cannot be written is told in a message
// in the run's language, and the answer is false.
bool skrivinstallning(rt::Files& files, rt::Dialogs& dialogs, bool engelska, const std::string& namn,
                      const std::vector<std::string>& rader);
// Deletes the settings file `namn`; false, after a message, when it cannot.
bool tabortinstallning(rt::Files& files, rt::Dialogs& dialogs, bool engelska, const std::string& namn);

// "English": lang.txt holds "e", the notice, `vidSlut` (the window's last
// undo copy), then the program ends. When the file cannot be written the
// program goes on after the message.
void valjengelska(rt::Files& files, rt::Dialogs& dialogs, bool engelska, const std::function<void()>& vidSlut);
