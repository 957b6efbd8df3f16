// Lines of a file, as the tests write, read and compare them.
#pragma once

#include <string>
#include <vector>

using Rader = std::vector<std::string>;
