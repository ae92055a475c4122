#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "folder_handle.h"
#include "name_cache.h"
#include "name_fonts.h"
#include "name_text.h"
#include "png_writer.h"
#include "session_folder.h"
#include "text_fonts.h"

// The one thread that sets names as images and keeps them in the cache folder, so that the
// game thread never waits for a font or a file. It makes no host call: the game thread
// makes the textures from the files it leaves.
class TextWorker {
public:
    enum class FontsState { opening, ready, noListedFont, noFont };

    // `openFonts` runs on the worker's own thread, so that the switch costs the game thread
    // nothing: reading a list, reading fonts and finding the system's may take a while.
    // Without fonts (none, or the opener threw) no name is set.
    TextWorker(FontsOpener openFonts, std::filesystem::path cacheFolder);
    // Drops the work not yet started and waits for the thread.
    ~TextWorker();
    TextWorker(const TextWorker&) = delete;
    TextWorker& operator=(const TextWorker&) = delete;

    // Hands the requests over, leaving `outbox` empty. With `wait` false it gives up at once
    // when the worker holds the queue (the requests stay in `outbox` for the next try), so
    // that a frame never waits on it.
    void send(std::vector<std::shared_ptr<NameRequest>>& outbox, bool wait);

    // Returns once everything sent has been worked on: for tests and the host runner.
    void waitUntilIdle();

    FontsState fontsState() const { return fontsState_.load(std::memory_order_acquire); }

    // With noListedFont for a list that was not read at all (UTF-16, unreadable), why: told
    // as one line with where the names stay, rather than among the font lines. Empty
    // otherwise, and until fontsState() is past opening.
    const std::string& listRefusal() const { return listRefusal_; }

    // The lines for the player that opening the fonts left, and those that the system's fonts
    // left as names were set, each once. A frame asks, so it never waits: nothing also while
    // the worker holds its lock.
    std::vector<std::string> takeFontLines();

    // Why a name could not be set: the line for the player, and its cause without the file it
    // names, by which the player hears of a cause once a match.
    struct Problem {
        std::string line;
        std::string cause;
    };

    // Why the last name that could not be made failed, once; empty if none did since. A
    // frame asks, so it never waits: empty also while the worker holds its lock.
    Problem takeProblem();

private:
    void run();
    void start();
    void openFonts();
    void work(NameRequest& request);
    void passOnFontLines(std::vector<std::string> lines);
    void tellProblem(std::string line, std::string cause);
    std::filesystem::path storeImage(const std::string& fileName, const pngfile::RgbaImage& image,
                                     const pngfile::ImageOffset& offset, const NameImageBounds& bounds);
    std::filesystem::path storeIn(const files::FolderHandle& folder, const std::string& fileName,
                                  const pngfile::RgbaImage& image, const pngfile::ImageOffset& offset,
                                  const NameImageBounds& bounds);
    void moveToSession(const CacheProblem& problem);
    void openCache();

    FontsOpener openFonts_;
    std::unique_ptr<TextFonts> fonts_;
    // Names are mostly transparent and white: the quickest packing is also small for them.
    pngfile::PngWriter writer_{pngfile::PngPacking::sparse};
    std::filesystem::path folder_;
    std::string fontsIdentity_;
    std::uintmax_t cacheFiles_ = 0;
    std::uintmax_t cacheBytes_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<NameRequest>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    // stopping_ for the prune, which looks without the lock.
    std::atomic<bool> stopRequested_{false};
    // The cache folder is a link: nothing is written there.
    bool cacheRefused_ = false;
    // The cache folder held open from the start, and why it is not when it could not be.
    files::FolderHandle cache_;
    std::string cacheUnopened_;
    // Where names go once the cache folder cannot be written, for this load only.
    SessionFolder session_;
    files::FolderHandle sessionFolder_;
    Problem problem_;
    std::vector<std::string> fontLines_;
    std::atomic<bool> fontLinesWaiting_{false};
    std::atomic<FontsState> fontsState_{FontsState::opening};
    // Written before fontsState_ leaves opening, and never after.
    std::string listRefusal_;
    // Set with problem_, so that a frame looks without taking the lock.
    std::atomic<bool> problemWaiting_{false};
    std::thread thread_;
};
