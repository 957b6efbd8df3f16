// The program's start: the Qt application, the window over the program, and
// its events until the window closes. The exit code of the process.
#pragma once

namespace app {

int runProgram(int& argc, char** argv);

}  // namespace app
