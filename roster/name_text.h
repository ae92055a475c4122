#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "ImageWrapper.h"

// The size a name is set at as one image: its height, the room it may take to the screen's
// right edge, in screen pixels, and the em of its glyph files at that height.
struct NameSize {
    int height = 0;
    int maxWidth = 0;
    int maxPixelsPerEm = 0;

    bool operator==(const NameSize&) const = default;
};

// glyphsBetter: the fonts lack characters the name's glyph files draw (or, for a name sent
// to text only for its missing glyph files, every one of those): the row keeps its glyph files.
enum class NameState { queued, ready, failed, glyphsBetter };

// One name to set as an image, shared by the player's record on the game thread and the
// worker that sets it. The worker writes `file` and the offset before it stores a final
// `state`; the game thread reads them only after it has seen that state.
struct NameRequest {
    std::string name;
    NameSize size;
    // The characters of the name that have no glyph file, and whether the name is set only
    // for them (its glyph files would otherwise draw it right).
    std::u32string missingChars;
    bool onlyForMissing = false;
    std::filesystem::path file;
    // Where the image goes from the row's start, in screen pixels: it is grown past the row
    // wherever ink reaches beyond it.
    int offsetX = 0;
    int offsetY = 0;
    // Characters of a ready name that no font has and no glyph file draws either: boxes.
    std::u32string unset;
    std::atomic<NameState> state{NameState::queued};
};

// A player's name set as one image, while the names are drawn as text: the request for it,
// then the image once the game thread has made it from the finished file.
struct NameText {
    // Whether glyph files, a cell per character, draw the name as its player reads it; asked
    // once a name, when the text side first looks at it.
    bool readingKnown = false;
    bool cellsReadRight = true;
    std::shared_ptr<NameRequest> request;
    std::shared_ptr<ImageWrapper> image;
    // The name's request came to an end (image, or glyph files) and what it leaves unset was
    // handed to the console.
    bool outcomeTold = false;
};
