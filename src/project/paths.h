// Folders of the project files.
#pragma once

inline constexpr const char* kProgrammapp = "c:\\dudidor\\veltrum\\";
inline constexpr const char* kHistorik = "c:\\dudidor\\veltrum\\senaste\\";
