#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>

// The package's glyph set put in place: each image of the package's data folder written into
// the host's, byte for byte, as copying it would, but quicker where each file a copy makes
// costs much (Wine and Proton), and with a progress bar and a summary.
struct InstallOptions {
    std::filesystem::path from;        // the package's data folder: its assets/png is copied
    std::filesystem::path dataFolder;  // the host's
    bool progressBar = false;
};

struct InstallResult {
    std::filesystem::path folder;  // the host's glyph folder
    std::size_t written = 0;
    std::size_t replaced = 0;   // of them, files that were there before
    std::size_t leftAlone = 0;  // something other than a regular file where an image goes
    std::uintmax_t bytes = 0;
    double seconds = 0;
};

// Writes every PNG file of FROM/assets/png to DATA/assets/png, each through a temporary file
// renamed over the one there; images of other characters stay. Throws BadInput when FROM
// holds no glyph set or is the data folder itself, ToolError when the folder cannot be made,
// and files::WriteError for the first image that cannot be written (disk full).
InstallResult installGlyphSet(const InstallOptions& options, std::ostream& progressOut);

void printInstallSummary(const InstallResult& result, std::ostream& out);
