#include "text_mode.h"

#include <algorithm>
#include <utility>

void TextMode::choose(NamesChoice choice, GlyphStore& store) {
    names_.choice = choice;
    dropUnwantedNames(names_, store);
}

void TextMode::switchOn(GlyphStore& store) {
    forgetFailedFonts(names_);
    retryFailedNames(store);
}

void TextMode::namesChanged(GlyphStore& store, const std::filesystem::path& dataFolder, NameSize size) {
    names_.dataFolder = dataFolder;
    requestNames(names_, store, size, true);
}

void TextMode::scoreboardOpened(GlyphStore& store, const std::filesystem::path& dataFolder, NameSize size) {
    if (retryFailedNames(store)) namesChanged(store, dataFolder, size);
}

bool TextMode::tellsMissingLater(PlayerGlyphs& player) const {
    return wantsText(names_, player) && !fontsFailed(names_);
}

TextNews TextMode::frame(Roster& roster, NameSize size) {
    TextNews news;
    if (!names_.worker) return news;
    updateNameImages(names_, roster, size);
    // At the frame after it, not at the next team change, which a 1v1 may never have.
    // Each cause once, whichever file it met: a full disk fails every name alike.
    auto problem = names_.worker->takeProblem();
    if (!problem.line.empty() &&
        std::find(problemsTold_.begin(), problemsTold_.end(), problem.cause) == problemsTold_.end()) {
        problemsTold_.push_back(std::move(problem.cause));
        news.problem = std::move(problem.line);
    }
    // What opening the fonts found is told at a frame: nothing waits for it.
    news.fontLines = names_.worker->takeFontLines();
    const auto state = names_.worker->fontsState();
    if (!names_.fontsOutcomeTold && state != TextWorker::FontsState::opening &&
        state != TextWorker::FontsState::ready) {
        news.noFont = state;
        news.listRefusal = names_.worker->listRefusal();
        names_.fontsOutcomeTold = true;
    }
    news.untold = std::exchange(names_.untold, {});
    return news;
}

void TextMode::waitUntilIdle() {
    if (names_.worker) names_.worker->waitUntilIdle();
}

std::optional<TextWorker::FontsState> TextMode::fontsState() const {
    if (!names_.worker) return std::nullopt;
    return names_.worker->fontsState();
}
