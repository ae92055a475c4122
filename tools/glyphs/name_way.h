#pragma once

#include <memory>
#include <string>

#include "check_command.h"
#include "glyph_mode_reading.h"
#include "name_fonts.h"
#include "settings_file.h"
#include "text_fonts.h"

// How the plugin will draw each name on this machine, as its per-name choice decides it:
// from glyph files, or set as one image by the text engine with the fonts the plugin finds.

// The fonts, opened at the first name that needs them: a lobby of plain names starts no
// fontconfig, as in the plugin.
struct CheckFonts {
    FontsOpener open;
    std::unique_ptr<TextFonts> fonts;
    FontsReport report;
    bool tried = false;
};

enum class DrawnAs { glyphFiles, text };

struct NameWay {
    DrawnAs drawnAs = DrawnAs::glyphFiles;
    GlyphModeFault fault = GlyphModeFault::none;
    // Drawn as text: the characters no font has (boxes). From glyph files because the fonts
    // would box a character its glyph file draws: those characters.
    std::u32string fontsLack;
    bool noFonts = false;  // it wanted text, but no font could be opened
    bool gaps = false;     // a character drawn neither way: a missing file, or a box
};

NameWay nameWay(const NameCheck& check, NamesChoice choice, CheckFonts& fonts);

// The note after a name's line, from its leading two spaces; empty for a plain name drawn
// from its glyph files.
std::string describeNameWay(const NameWay& way, NamesChoice choice);
