/*
 * Copies a package's glyph PNGs into the host's glyph folder and reports the counts.
 * installGlyphSet first resolves both folders. It refuses a source that is missing, or that is the
 * same folder as the target. It then gathers the source PNGs and creates the target. One listing
 * of the target decides, for each image, whether to leave it alone, write it, and count it as
 * replaced. Each write goes through files::writeWhole with pathListed set, as the listing already
 * covered that path. printInstallSummary turns the counts into the closing lines.
 */
#include "install_command.h"

#include <chrono>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "ascii_case.h"
#include "file_error.h"
#include "glyph_file.h"
#include "output_file.h"
#include "path_text.h"
#include "progress_bar.h"
#include "tool_error.h"

namespace {

namespace fs = std::filesystem;

constexpr char kPngEnding[] = ".png";

// The images of the package's set: its regular PNG files, in the folder's order.
std::vector<fs::path> packageImages(const fs::path& folder) {
    std::vector<fs::path> images;
    std::error_code error;
    // The walk stops at the first error from the iterator, which is then thrown after the loop. An
    // entry whose type cannot be read is skipped. is_regular_file follows links, so a link to a
    // PNG file counts as an image.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code typeError;
        if (!entry->is_regular_file(typeError)) continue;
        // The ending is matched without regard to ASCII case, so A.PNG counts.
        if (!endsWithIgnoringAsciiCase(displayText(entry->path().filename()), kPngEnding)) continue;
        images.push_back(entry->path());
    }
    if (error) throw ToolError("cannot read the folder " + quoted(folder) + ": " + error.message());
    return images;
}

std::vector<unsigned char> fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that fails to open yields no bytes and leaves is_open false, so it throws rather than
    // writing an empty image.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) throw ToolError("cannot read " + quoted(file));
    return bytes;
}

// What the folder holds, by name: regular files, and anything else, which stays.
struct Listing {
    std::set<fs::path> files;
    std::set<fs::path> others;
};

Listing listed(const fs::path& folder) {
    Listing listing;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code typeError;
        // symlink_status does not follow links, so a link, even one to a regular file, goes into
        // others and is left alone. An error while the listing is made ends the walk, and names
        // not reached count as absent.
        const auto type = entry->symlink_status(typeError).type();
        auto& names = type == fs::file_type::regular ? listing.files : listing.others;
        names.insert(entry->path().filename());
    }
    return listing;
}

}  // namespace

InstallResult installGlyphSet(const InstallOptions& options, std::ostream& progressOut) {
    const auto start = std::chrono::steady_clock::now();
    InstallResult result;
    const auto from = glyphFolder(options.from);
    result.folder = glyphFolder(options.dataFolder);
    std::error_code error;
    if (!fs::is_directory(from, error)) {
        throw BadInput("no glyph set in " + quoted(options.from) + ": " + quoted(from) +
                       " is not there; name the unpacked package's data folder with --from");
    }
    // With an error_code, equivalent gives false when either path is missing, so a data folder
    // that does not exist yet passes on to be created.
    if (fs::equivalent(from, result.folder, error)) {
        throw BadInput(quoted(options.dataFolder) +
                       " is the package's own data folder; name Tessarin's with --data");
    }
    const auto images = packageImages(from);
    if (images.empty())
        throw BadInput("no glyph set in " + quoted(options.from) + ": " + quoted(from) +
                       " holds no PNG file");

    // create_directories succeeds when the folder already exists.
    fs::create_directories(result.folder, error);
    if (error) throw ToolError("cannot create " + quoted(result.folder) + ": " + error.message());

    // One listing rather than a look at each path: each look costs much under Wine.
    const auto there = listed(result.folder);
    ProgressBar progress(progressOut, images.size(), options.progressBar);
    for (const auto& image : images) {
        const auto target = result.folder / image.filename();
        // A folder or a link where an image goes is the player's: it stays.
        if (there.others.contains(image.filename())) {
            ++result.leftAlone;
            continue;
        }
        try {
            result.bytes += files::writeWhole(target, fileBytes(image), {.pathListed = true});
        } catch (...) {
            // The bar is stopped before the write error is thrown again, so its output is ended
            // for whatever reports the error.
            progress.stop();
            throw;
        }
        ++result.written;
        // replaced counts only names that were regular files before the run. A name that is new
        // adds to written alone.
        if (there.files.contains(image.filename())) ++result.replaced;
        // Skipped images are counted too, so the bar reaches the image count. With 10 images and 1
        // left alone, the last show passes 10.
        progress.show(result.written + result.leftAlone);
    }
    progress.finish();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

void printInstallSummary(const InstallResult& result, std::ostream& out) {
    // The new count is written minus replaced, so 120 written with 30 replaced prints "90 new, 30
    // replaced". The fixed one-decimal format stays set on out afterwards.
    out << "Installed " << result.written << " glyph images into " << displayText(result.folder) << " in "
        << std::fixed << std::setprecision(1) << result.seconds << " s: " << result.written - result.replaced
        << " new, " << result.replaced << " replaced. Images of other characters stay.\n";
    if (result.leftAlone > 0) {
        // Singular and plural wording follow leftAlone, so 1 gives "image was … it goes".
        out << result.leftAlone << (result.leftAlone == 1 ? " image was" : " images were")
            << " not written: something other than a file stands where "
            << (result.leftAlone == 1 ? "it goes" : "they go") << ", and is left as it is.\n";
    }
}
