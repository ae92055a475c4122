#include "text_worker.h"

#include <exception>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "glyphs_or_text.h"
#include "name_cache.h"
#include "name_image.h"
#include "path_text.h"

namespace {
// Pruned below the bound, so that a long evening prunes now and then, not at every name.
constexpr CacheBound kPruneTarget{kCacheBound.files / 10 * 9, kCacheBound.bytes / 10 * 9};
constexpr char kCacheUnwritable[] = "cannot store a name image: ";
constexpr char kCacheReplaced[] = "it was replaced while the game ran";
}  // namespace

TextWorker::TextWorker(FontsOpener openFonts, std::filesystem::path cacheFolder)
    : openFonts_(std::move(openFonts)),
      folder_(std::move(cacheFolder)),
      busy_(true),
      thread_([this] { run(); }) {}

TextWorker::~TextWorker() {
    stopRequested_.store(true, std::memory_order_relaxed);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void TextWorker::send(std::vector<std::shared_ptr<NameRequest>>& outbox, bool wait) {
    if (outbox.empty()) return;
    std::unique_lock lock(mutex_, std::defer_lock);
    if (wait) {
        lock.lock();
    } else if (!lock.try_lock()) {
        return;
    }
    for (auto& request : outbox) queue_.push_back(std::move(request));
    outbox.clear();
    lock.unlock();
    wake_.notify_one();
}

void TextWorker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

TextWorker::Problem TextWorker::takeProblem() {
    if (!problemWaiting_.load(std::memory_order_acquire)) return {};
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return {};
    problemWaiting_.store(false, std::memory_order_relaxed);
    return std::exchange(problem_, {});
}

std::vector<std::string> TextWorker::takeFontLines() {
    if (!fontLinesWaiting_.load(std::memory_order_acquire)) return {};
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return {};
    fontLinesWaiting_.store(false, std::memory_order_relaxed);
    return std::exchange(fontLines_, {});
}

std::filesystem::path TextWorker::storeImage(const std::string& fileName, const pngfile::RgbaImage& image,
                                             const pngfile::ImageOffset& offset, const NameImageBounds& bounds) {
    if (!session_.made()) {
        try {
            const auto unwritable = [&](const std::string& why) {
                return CacheProblem("cannot store the name image " + quoted(folder_ / fileName) + ": " + why,
                                    kCacheUnwritable + why, why);
            };
            // A folder that could not be made may be makeable now (the player mended it).
            if (!cache_.isOpen()) openCache();
            if (!cache_.isOpen()) throw unwritable(cacheUnopened_);
            if (!cache_.stillAtItsPath()) throw unwritable(kCacheReplaced);
            return storeIn(cache_, fileName, image, offset, bounds);
        } catch (const CacheProblem& problem) {
            if (problem.why.empty()) throw;
            moveToSession(problem);
        }
    }
    return storeIn(sessionFolder_, fileName, image, offset, bounds);
}

std::filesystem::path TextWorker::storeIn(const files::FolderHandle& folder, const std::string& fileName,
                                          const pngfile::RgbaImage& image, const pngfile::ImageOffset& offset,
                                          const NameImageBounds& bounds) {
    auto file = folder.path() / fileName;
    const auto written = storeNameImage(writer_, folder, fileName, image, offset);
    if (written > 0) {
        ++cacheFiles_;
        cacheBytes_ += written;
    } else if (!useCachedImage(folder, fileName, bounds).offset) {
        // Something stood at the name already: the host is given only a file that was just
        // written or was looked at on its handle, and this one is neither.
        throw CacheProblem("the name image " + quoted(file) + " is taken by a file Veltrona did not make",
                           "a name image is taken by a file Veltrona did not make");
    }
    if (cacheFiles_ > kCacheBound.files || cacheBytes_ > kCacheBound.bytes) {
        const auto usage = pruneCache(folder.path(), kPruneTarget, &stopRequested_);
        cacheFiles_ = usage.files;
        cacheBytes_ = usage.bytes;
    }
    return file;
}

// The cache folder cannot be written: names go to a folder of this session's from now on,
// which the player hears of once, with where and why.
void TextWorker::moveToSession(const CacheProblem& problem) {
    std::string unopened;
    try {
        session_.make();
        sessionFolder_ = files::FolderHandle::open(session_.path(), unopened);
    } catch (const std::exception& error) {
        throw CacheProblem(std::string(problem.what()) + "; and " + error.what(), problem.cause);
    }
    if (!sessionFolder_.isOpen())
        throw CacheProblem(std::string(problem.what()) + "; and " + quoted(session_.path()) + ": " + unopened,
                           problem.cause);
    cacheFiles_ = 0;
    cacheBytes_ = 0;
    passOnFontLines({"names cannot be kept in the cache folder " + quoted(folder_) + " (" + problem.why +
                     "), so this session's are kept in " + quoted(session_.path()) +
                     ", emptied at unload; make the folder writable to keep them between sessions"});
}

void TextWorker::tellProblem(std::string line, std::string cause) {
    std::lock_guard lock(mutex_);
    problem_ = {std::move(line), std::move(cause)};
    problemWaiting_.store(true, std::memory_order_release);
}

void TextWorker::openFonts() {
    FontsReport report;
    try {
        fonts_ = openFonts_(report, stopRequested_);
    } catch (const std::exception& error) {
        report.lines.emplace_back(error.what());
    }
    if (!fonts_ && report.listRefused && !report.lines.empty()) {
        listRefusal_ = std::move(report.lines.front());
        report.lines.erase(report.lines.begin());
    }
    {
        std::lock_guard lock(mutex_);
        fontLines_ = std::move(report.lines);
        fontLinesWaiting_.store(!fontLines_.empty(), std::memory_order_release);
    }
    const auto none = report.fromList ? FontsState::noListedFont : FontsState::noFont;
    fontsState_.store(fonts_ ? FontsState::ready : none, std::memory_order_release);
}

// Said once each, as the fonts are tried once each: the system's fonts met while laying out
// names join the lines of the opening.
void TextWorker::passOnFontLines(std::vector<std::string> lines) {
    if (lines.empty()) return;
    std::lock_guard lock(mutex_);
    std::move(lines.begin(), lines.end(), std::back_inserter(fontLines_));
    fontLinesWaiting_.store(true, std::memory_order_release);
}

void TextWorker::openCache() {
    if (cacheFolderIsLinked(folder_)) {
        cacheUnopened_ = "it is a link or a junction";
        return;
    }
    std::error_code noFolder;
    std::filesystem::create_directories(folder_, noFolder);
    cache_ = files::FolderHandle::open(folder_, cacheUnopened_);
}

void TextWorker::start() {
    openFonts();
    if (!fonts_) return;
    if (cacheFolderIsLinked(folder_)) {
        cacheRefused_ = true;
        auto line = "the cache folder \"" + displayText(folder_) +
                    "\" is a link or a junction, which Veltrona does not write through";
        tellProblem(line, line);
        return;
    }
    // Held open from here on: a folder swapped for a link while the game runs gets nothing
    // written through the link. One that cannot be made (a read-only data folder) is told
    // when the first name needs it.
    openCache();
    try {
        fontsIdentity_ = fontsIdentity(*fonts_);
        // What the cache holds is counted once, as it is pruned to its bound for this load;
        // from then on the worker counts what it adds.
        const auto usage = pruneCache(folder_, kPruneTarget, &stopRequested_);
        cacheFiles_ = usage.files;
        cacheBytes_ = usage.bytes;
    } catch (const std::exception& error) {
        tellProblem(error.what(), error.what());
    }
}

void TextWorker::run() {
    start();
    for (;;) {
        std::shared_ptr<NameRequest> request;
        {
            std::unique_lock lock(mutex_);
            if (queue_.empty()) {
                busy_ = false;
                idle_.notify_all();
            }
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                idle_.notify_all();
                return;
            }
            request = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
        }
        // Only the queue holds it: its player left or was renamed, and nobody will draw it.
        if (request.use_count() == 1) continue;
        try {
            work(*request);
        } catch (const CacheProblem& problem) {
            request->state.store(NameState::failed, std::memory_order_release);
            tellProblem(problem.what(), problem.cause);
        } catch (const std::exception& error) {
            request->state.store(NameState::failed, std::memory_order_release);
            tellProblem(error.what(), error.what());
        } catch (...) {
            request->state.store(NameState::failed, std::memory_order_release);
        }
    }
}

void TextWorker::work(NameRequest& request) {
    // The player hears of missing fonts once, from fontsState, not once per name.
    if (!fonts_ || cacheRefused_) {
        request.state.store(NameState::failed, std::memory_order_release);
        return;
    }
    // Laid out first, at every load: the fonts that set it name its file, so a font installed
    // since (for a character that was a box, or one the system now matches better) sets it anew.
    const NameRoom room{request.size.height, request.size.maxPixelsPerEm, request.size.maxWidth};
    auto laid = layOutName(*fonts_, request.name, room, CutMark::ellipsis);
    passOnFontLines(fonts_->takeProblems());
    auto boxed = boxedCharacters(request.name, laid.layout);
    if (glyphFilesDrawBetter(request.missingChars, request.onlyForMissing, boxed)) {
        request.state.store(NameState::glyphsBetter, std::memory_order_release);
        return;
    }
    const auto fileName = cacheFileName(request.name, nameFontsIdentity(*fonts_, fontsIdentity_, laid.layout),
                                        request.size.height, request.size.maxWidth);
    const auto bounds = nameImageBounds(room);
    auto file = folder_ / fileName;
    std::optional<pngfile::ImageOffset> offset;
    // Only while the folder's path still leads to the folder held: that path goes to the host.
    if (cache_.stillAtItsPath()) offset = useCachedImage(cache_, fileName, bounds).offset;
    if (!offset && session_.made()) {
        file = session_.path() / fileName;
        offset = useCachedImage(sessionFolder_, fileName, bounds).offset;
    }
    if (!offset) {
        const auto set = drawName(*fonts_, std::move(laid));
        // A name of nothing but spaces has no ink: its row keeps its glyph files.
        if (set.image.width == 0) {
            request.state.store(NameState::failed, std::memory_order_release);
            return;
        }
        offset = pngfile::ImageOffset{set.offsetX(), set.offsetY()};
        file = storeImage(fileName, set.image, *offset, bounds);
    }
    request.unset = std::move(boxed);
    request.file = std::move(file);
    request.offsetX = offset->x;
    request.offsetY = offset->y;
    request.state.store(NameState::ready, std::memory_order_release);
}
