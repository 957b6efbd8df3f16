// The regression comparison: the check files of the present version in
// "verifik" against those of an earlier version in "oldverifik", project by
// project, into the report "jämför.txt" of the program folder.
#pragma once

#include <string>

#include "platform/files.h"

// The value of a check-file line: its numeric prefix, times ten to the power
// that a sign and digits right after the number give ("-25+3" is -25000).
// False when the line starts with no number.
bool kontrollvarde(const std::string& rad, double& v);

// Runs the comparison over the projects up to the last number that has a
// check file in either folder; a project with a file missing on one side or
// both is reported. Returns the word the help window shows at its end:
// "Resultat klart" when the files end before number 300, "klart" when
// number 300 has one.
std::string jamforfiler(const rt::Files& files);
