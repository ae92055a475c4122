// The plugin's side of names set as text: the size they are set at, and the console's words
// for what text mode has to say.

#include <algorithm>

#include "Veltrona.h"
#include "default_fonts.h"
#include "name_size.h"
#include "names.h"
#include "path_text.h"
#include "printable.h"

// The screen size is read on every call, so the size follows a resized screen and the overlay's
// current layout choice.
NameSize Veltrona::nameSize() {
    return layout::nameSizeOn(gameWrapper->GetScreenSize(), overlay_.layoutChoice);
}

// Where names stay once no font opened: on glyph files, or, without a set, nowhere.
std::string Veltrona::noFontLine(bool fromList, const std::string& listRefusal) const {
    const bool textChosen = text_.choice() == NamesChoice::text;
    // A list refusal with empty text falls through to the plain no-listed-font line below; any
    // refusal text is escaped before it reaches the console.
    if (fromList && !listRefusal.empty()) {
        std::string line = veltrona::kLogPrefix + escapeControls(listRefusal);
        if (glyphSetMissing_) return line + veltrona::kLogListRefusedNoGlyphs;
        return line + (textChosen ? veltrona::kLogListRefusedText : veltrona::kLogListRefusedGlyphs);
    }
    if (fromList) {
        if (glyphSetMissing_) return veltrona::kLogNoListedFontNoGlyphs;
        return textChosen ? veltrona::kLogNoListedFont : veltrona::kLogNoListedFontGlyphs;
    }
    std::string line = veltrona::kLogNoSystemFontBefore;
    // The system case names the default chain's folder, made readable and escaped, between its two
    // fixed parts.
    line += escapeControls(displayText(defaultFontChain().folder));
    if (glyphSetMissing_) {
        line += veltrona::kLogNoSystemFontNoGlyphsAfter;
    } else {
        line += textChosen ? veltrona::kLogNoSystemFontAfter : veltrona::kLogNoSystemFontGlyphsAfter;
    }
    return line;
}

void Veltrona::tellTextNews(const TextNews& news) {
    if (!news.problem.empty()) {
        std::string line = veltrona::kLogNameNotSetBefore;
        line += escapeControls(news.problem);
        line += veltrona::kLogNameNotSetAfter;
        cvarManager->log(line);
    }
    const auto& lines = news.fontLines;
    // Only the first kFontLinesShown lines are logged: with a cap of 5 and 7 lines, five are
    // logged, then one line telling of 2 more.
    const auto shown = std::min(lines.size(), veltrona::kFontLinesShown);
    for (std::size_t i = 0; i < shown; ++i) cvarManager->log(veltrona::kLogPrefix + escapeControls(lines[i]));
    if (lines.size() > shown) {
        cvarManager->log(veltrona::kLogMoreFontLinesBefore + std::to_string(lines.size() - shown) +
                         veltrona::kLogMoreFontLinesAfter);
    }
    if (news.noFont)
        cvarManager->log(noFontLine(*news.noFont == TextWorker::FontsState::noListedFont, news.listRefusal));
    // Missing glyphs are logged last, after the problem and font lines.
    if (!news.untold.empty()) logMissingGlyphs(news.untold);
}

// Blocks the caller until the text worker has nothing left to do.
void Veltrona::waitForTextWork() { text_.waitUntilIdle(); }
