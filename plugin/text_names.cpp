// The plugin's side of names set as text: asking for the images, and telling the player what
// the worker found.

#include <algorithm>

#include "Veltrona.h"
#include "default_fonts.h"
#include "name_size.h"
#include "names.h"
#include "path_text.h"
#include "printable.h"

void Veltrona::requestTextNames() {
    text_.dataFolder = dataFolder();
    requestNames(text_, roster_.glyphs,
                 layout::nameSizeOn(gameWrapper->GetScreenSize(), overlay_.layoutChoice), true);
}

// Where names stay once no font opened: on glyph files, or, without a set, nowhere.
std::string Veltrona::noFontLine(bool fromList) const {
    const bool textChosen = text_.choice == NamesChoice::text;
    if (fromList) {
        if (glyphSetMissing_) return veltrona::kLogNoListedFontNoGlyphs;
        return textChosen ? veltrona::kLogNoListedFont : veltrona::kLogNoListedFontGlyphs;
    }
    std::string line = veltrona::kLogNoSystemFontBefore;
    line += escapeControls(displayText(defaultFontChain().folder));
    if (glyphSetMissing_) {
        line += veltrona::kLogNoSystemFontNoGlyphsAfter;
    } else {
        line += textChosen ? veltrona::kLogNoSystemFontAfter : veltrona::kLogNoSystemFontGlyphsAfter;
    }
    return line;
}

void Veltrona::reportFontLines() {
    const auto lines = text_.worker->takeFontLines();
    const auto shown = std::min(lines.size(), veltrona::kFontLinesShown);
    for (std::size_t i = 0; i < shown; ++i) cvarManager->log(veltrona::kLogPrefix + escapeControls(lines[i]));
    if (lines.size() > shown) {
        cvarManager->log(veltrona::kLogMoreFontLinesBefore + std::to_string(lines.size() - shown) +
                         veltrona::kLogMoreFontLinesAfter);
    }
    if (text_.fontsOutcomeTold) return;
    const auto state = text_.worker->fontsState();
    if (state == TextWorker::FontsState::opening || state == TextWorker::FontsState::ready) return;
    cvarManager->log(noFontLine(state == TextWorker::FontsState::noListedFont));
    text_.fontsOutcomeTold = true;
}

void Veltrona::reportTextProblem() {
    // At the frame after it, not at the next team change, which a 1v1 may never have.
    auto problem = text_.worker->takeProblem();
    if (problem.empty()) return;
    if (std::find(textProblemsTold_.begin(), textProblemsTold_.end(), problem) != textProblemsTold_.end())
        return;
    std::string line = veltrona::kLogNameNotSetBefore;
    line += escapeControls(problem);
    line += veltrona::kLogNameNotSetAfter;
    cvarManager->log(line);
    textProblemsTold_.push_back(std::move(problem));
}

void Veltrona::waitForTextWork() {
    if (text_.worker) text_.worker->waitUntilIdle();
}
