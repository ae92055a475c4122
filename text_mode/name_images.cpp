#include "name_images.h"

#include "glyph_file.h"
#include "glyph_mode_reading.h"
#include "glyphs_or_text.h"
#include "text_start.h"

namespace {

std::u32string missingCharacters(const PlayerGlyphs& player) {
    std::u32string chars;
    for (const auto& glyph : player.missing) {
        if (auto c = characterOfGlyphCode(glyph.code)) chars += *c;
    }
    return chars;
}

// The glyphs a finished request leaves undrawn: all that miss a file where the row keeps its
// glyph files, only those the fonts lack too where it draws the image.
std::vector<MissingGlyph> undrawn(const PlayerGlyphs& player, NameState state) {
    if (state != NameState::ready) return player.missing;
    std::vector<MissingGlyph> left;
    const auto& unset = player.text.request->unset;
    for (const auto& glyph : player.missing) {
        auto c = characterOfGlyphCode(glyph.code);
        if (c && unset.find(*c) != std::u32string::npos) left.push_back(glyph);
    }
    return left;
}

// Whether the name's glyph files, a cell per character, draw it as its player reads it: read
// once a name, when first asked.
bool cellsReadRight(PlayerGlyphs& player) {
    auto& text = player.text;
    if (!text.readingKnown) {
        text.cellsReadRight = glyphModeFault(player.name) == GlyphModeFault::none;
        text.readingKnown = true;
    }
    return text.cellsReadRight;
}

void dropText(NameText& text) {
    text.request.reset();
    text.image.reset();
    text.outcomeTold = false;
}

}  // namespace

bool wantsText(const TextNames& names, PlayerGlyphs& player) {
    return choosesText(names.choice, !player.missing.empty(), [&] { return cellsReadRight(player); });
}

bool fontsFailed(const TextNames& names) {
    if (names.worker == nullptr) return false;
    const auto state = names.worker->fontsState();
    return state == TextWorker::FontsState::noListedFont || state == TextWorker::FontsState::noFont;
}

void requestNames(TextNames& names, GlyphStore& store, NameSize size, bool wait) {
    names.size = size;
    // Rows may have changed even where no request did: the next frame looks again.
    names.settled = false;
    const bool room = size.height > 0 && size.maxWidth > 0;
    const bool fontsGone = fontsFailed(names);
    for (auto& [key, player] : store.players) {
        auto& text = player.text;
        if (!wantsText(names, player)) {
            dropText(text);
            continue;
        }
        if (text.request && text.request->size == size) continue;
        dropText(text);
        // No room on this screen: the row's glyphs are cut at the edge as they always are.
        if (!room || fontsGone) continue;
        text.request = std::make_shared<NameRequest>();
        text.request->name = player.name;
        text.request->size = size;
        text.request->missingChars = missingCharacters(player);
        // Not read yet where a missing file sent the name: a right-to-left name missing one is
        // not sent only for it.
        text.request->onlyForMissing = sentOnlyForMissing(names.choice, cellsReadRight(player));
        names.outbox.push_back(text.request);
    }
    if (names.outbox.empty()) return;
    if (!names.worker) {
        names.worker = startTextWorker(names.dataFolder);
        names.fontsOutcomeTold = false;
    }
    names.worker->send(names.outbox, wait);
}

void updateNameImages(TextNames& names, Roster& roster, NameSize size) {
    // What this frame queues is made from the next frame on, whatever the worker's pace.
    if (size != names.size) {
        requestNames(names, roster.glyphs, size, false);
        return;
    }
    if (!names.outbox.empty() && names.worker) names.worker->send(names.outbox, false);
    if (names.settled) return;
    int made = 0;
    bool waiting = false;
    for (const auto& row : roster.rows) {
        auto found = roster.glyphs.players.find(row.playerKey);
        if (found == roster.glyphs.players.end()) continue;
        auto& player = found->second;
        auto& text = player.text;
        if (!text.request || text.outcomeTold) continue;
        const auto state = text.request->state.load(std::memory_order_acquire);
        if (state == NameState::queued || (state == NameState::ready && made == kNameImagesPerFrame)) {
            waiting = true;
            continue;
        }
        if (state == NameState::ready) {
            text.image = std::make_shared<ImageWrapper>(text.request->file, true, false);
            ++made;
        }
        text.outcomeTold = true;
        auto left = undrawn(player, state);
        if (!left.empty()) names.untold.push_back({row.playerKey, row.displayName, std::move(left)});
    }
    names.settled = !waiting;
}

bool retryFailedNames(GlyphStore& store) {
    bool any = false;
    for (auto& [key, player] : store.players) {
        auto& text = player.text;
        if (!text.request || text.request->state.load(std::memory_order_acquire) != NameState::failed)
            continue;
        dropText(text);
        any = true;
    }
    return any;
}

void dropUnwantedNames(TextNames& names, GlyphStore& store) {
    for (auto& [key, player] : store.players) {
        if (!wantsText(names, player)) dropText(player.text);
    }
    if (names.choice == NamesChoice::allGlyphs) {
        names.outbox.clear();
        names.size = {};
        names.settled = true;
    }
}

void forgetFailedFonts(TextNames& names) {
    if (!fontsFailed(names)) return;
    names.worker.reset();
    names.fontsOutcomeTold = false;
}
