// The Qt program. Its start is compiled with the rest of the window
// (program.cpp), which parses the program's headers once.
#include "app/program.h"

int main(int argc, char** argv) { return app::runProgram(argc, argv); }
