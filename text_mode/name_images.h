#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "name_text.h"
#include "roster.h"
#include "settings_file.h"
#include "text_worker.h"

// Names set as text, on the game thread: the player's choice of how names are drawn, the
// worker once some name has needed it, and the size the names are set at for the screen and
// layout of the moment.
struct TextNames {
    NamesChoice choice = NamesChoice::glyphs;
    // Where the worker reads the font list and keeps its cache.
    std::filesystem::path dataFolder;
    // From the first name set as text until unload: a lobby whose glyph files draw every name
    // right never starts it, nor reads a font.
    std::unique_ptr<TextWorker> worker;
    NameSize size;
    // Requests made but not yet handed to the worker, which was busy with its queue.
    std::vector<std::shared_ptr<NameRequest>> outbox;
    // Every request of the roster's rows has its image or has failed: frames need not look.
    bool settled = true;
    // The console has heard that the worker found no font to set names with.
    bool fontsOutcomeTold = false;
    // Names whose request ended leaving characters undrawn, by glyph files or by the fonts:
    // the console hears of them at the frame, as the rebuild tells of the others.
    std::vector<PlayerMissingGlyphs> untold;
};

// A frame makes at most this many textures from finished names: each is a file read and an
// upload in the host, and a lobby's worth at once would stall that frame.
inline constexpr int kNameImagesPerFrame = 4;

// Whether the name is for the text engine: every name in text mode; with glyph files, the
// names they would not draw as read (right to left, joined, combined, emoji sequences) and
// those with a character that has no glyph file.
bool wantsText(const TextNames& names, PlayerGlyphs& player);

// The worker looked for fonts and found none: names stay drawn from glyph files.
bool fontsFailed(const TextNames& names);

// The worker runs, with fonts or still opening them.
inline bool namesAsText(const TextNames& names) { return names.worker != nullptr && !fontsFailed(names); }

// Gives every record that wants text and has no request for `size` a new one (its old image
// goes), drops what records that no longer want text held, starts the worker at the first
// request and hands the requests over; with `wait` false, as a frame does, only if the
// worker's queue is free.
void requestNames(TextNames& names, GlyphStore& store, NameSize size, bool wait);

// Per frame: sets the names again when the size changed, hands over what waits, and makes
// the textures of up to kNameImagesPerFrame finished names, rows in order.
void updateNameImages(TextNames& names, Roster& roster, NameSize size);

// Drops the requests that failed, so that the next requestNames sets those names again;
// whether there were any.
bool retryFailedNames(GlyphStore& store);

// After a change of choice: the records that no longer want text lose their requests and
// images, and draw their glyph files.
void dropUnwantedNames(TextNames& names, GlyphStore& store);

// A worker that found no font goes, so that the next name that needs text starts one that
// reads the font list again, which the player may have mended.
void forgetFailedFonts(TextNames& names);
