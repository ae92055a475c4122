#pragma once

#include <filesystem>

// The folder of the running program's own file, wherever it was started from.
std::filesystem::path programFolder();
