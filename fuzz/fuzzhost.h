// What the fuzz targets share: a fault found is reported and aborts, so that
// libFuzzer keeps the input; a model must read back from its own save.
#pragma once

#include <string>
#include <vector>

#include "support/testhost.h"

// The window of a fuzz input, window nr 0 or 1 (a second window on a drive of
// its own, for a model opened again). One window of each is built for the
// whole fuzz run and started once; before every input it is put back to the
// state it had then (every variable, every control, its drawings, its
// dialogs, its current folder and the files of its drive), which is the
// state of a fresh window, without building and starting one per input.
TestHost& fonster(int nr = 0);

// Reports a fault of the program and ends the run.
[[noreturn]] void fynd(const std::string& vad);

// The model saved, opened in a fresh window and saved again must give the
// same lines; reports a fault when it does not.
void sparaoppnaspara(Form1& f);

// After a calculation that left valid results, every value is a number.
void finitaresultat(const Form1& f);
