// What the fuzz targets share: a fault found is reported and aborts, so that
// libFuzzer keeps the input; a model must read back from its own save.
#pragma once

#include <string>
#include <vector>

#include "support/testhost.h"

// Reports a fault of the program and ends the run.
[[noreturn]] void fynd(const std::string& vad);

// The model saved, opened in a fresh window and saved again must give the
// same lines; reports a fault when it does not.
void sparaoppnaspara(Form1& f);

// After a calculation that left valid results, every value is a number.
void finitaresultat(const Form1& f);
