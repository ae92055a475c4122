/*
 * Runs the text command. It gathers the names from the options and the names file, checks the
 * output path, then sets each name with the font chain and the system fonts and writes one PNG per
 * name. A single name given directly is written to the output path itself; otherwise the output is
 * a folder, made if missing, and holds zero-padded numbered files. Each file written gets a line
 * on out, and the fonts' problems come back as warnings.
 */
#include "text_command.h"

#include <algorithm>
#include <system_error>

#include "batch_heap.h"
#include "file_kind.h"
#include "glyph_files.h"
#include "glyph_geometry.h"
#include "name_image.h"
#include "names_file.h"
#include "path_text.h"
#include "png_writer.h"
#include "printable.h"
#include "system_fonts.h"
#include "text_fonts.h"
#include "tool_error.h"

namespace {

// A name that draws nothing (only joiners, say) still gets a picture: one transparent column.
pngfile::RgbaImage emptyPicture(int height) {
    pngfile::RgbaImage empty;
    empty.width = 1;
    empty.height = height;
    // At four bytes a pixel, all of them zero, this is one fully transparent column of the given
    // height.
    empty.rgba.assign(static_cast<std::size_t>(height) * 4, 0);
    return empty;
}

std::string describe(const NameImage& set, int height, const std::u32string& boxed) {
    // An empty image is reported as 1 pixel wide and the given height, the size of the picture
    // written in its place.
    std::string text = std::to_string(std::max(set.image.width, 1)) + " x " +
                       std::to_string(set.image.width > 0 ? set.image.height : height) + " pixels, " +
                       std::to_string(set.layout.clusters) +
                       (set.layout.clusters == 1 ? " cluster" : " clusters");
    if (set.layout.cut) text += ", cut to fit";
    if (boxed.empty()) return text;
    return text + "; no font has " + describeCharacters(boxed) + ", drawn as a box";
}

void prepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const auto type = std::filesystem::status(folder, error).type();
    if (type == std::filesystem::file_type::directory) return;
    if (type != std::filesystem::file_type::not_found) {
        throw BadInput("output " + quoted(folder) + " is " +
                       files::describeFileType(type).value_or("a file") +
                       ", not a folder for the names' pictures");
    }
    // create_directories returns false both when it made nothing and when it failed, so only a set
    // error counts as a failure.
    if (!std::filesystem::create_directories(folder, error) && error) {
        throw ToolError("cannot make the folder " + quoted(folder) + ": " + error.message());
    }
}

}  // namespace

TextRun runText(const TextOptions& options, std::ostream& out) {
    std::vector<std::string> names = options.names;
    if (options.namesFile) {
        // Names from the file follow the names given directly.
        for (auto& line : readNamesFile(*options.namesFile)) names.push_back(std::move(line.name));
    }
    if (names.empty()) throw BadInput("no name to set");
    // Only a lone name given directly is written to the output path itself; a single name read
    // from a file still goes into a numbered folder.
    const bool oneName = !options.namesFile && names.size() == 1;
    if (oneName) {
        std::error_code error;
        const auto type = std::filesystem::status(options.output, error).type();
        // A single-name output must not be an existing folder; any other status, not found
        // included, is left to the writer.
        if (type == std::filesystem::file_type::directory) {
            throw BadInput("output " + quoted(options.output) + " is a folder; name the PNG file to write");
        }
    } else {
        prepareFolder(options.output);
    }

    keepFreedHeapForBatch();
    TextFonts fonts(options.fonts);
    // What the chain lacks comes from the machine's other fonts, as in the plugin.
    SystemFonts system;
    // The system lookup's problems are moved into the fonts' problem list, so they come back from
    // takeProblems as warnings.
    fonts.setSystemFonts([&system](std::span<const char32_t> chars, std::vector<std::string>& problems) {
        auto found = system.fontFor(chars);
        for (auto& line : system.takeProblems()) problems.push_back(std::move(line));
        return found;
    });
    // Names are mostly transparent and white: the sparse packing writes them fastest.
    pngfile::PngWriter writer(pngfile::PngPacking::sparse);
    const auto empty = emptyPicture(options.size);
    // The padding is the digit count of the number of names, so 120 names are written as "001.png"
    // to "120.png".
    const auto digits = std::to_string(names.size()).size();
    TextRun run;
    // As the plugin sets a name in a row this high: no larger an em than its glyph files'.
    const NameRoom room{options.size, layout::emInRow(options.size), kMaxNameWidthInHeights * options.size};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto set = setName(fonts, names[i], room, CutMark::ellipsis);
        const auto boxed = boxedCharacters(names[i], set.layout);
        if (!boxed.empty()) ++run.boxedNames;
        std::filesystem::path file = options.output;
        if (!oneName) {
            auto number = std::to_string(i + 1);
            number.insert(0, digits - number.size(), '0');
            file /= number + ".png";
        }
        // A name that draws nothing is written as the one-column transparent picture.
        writer.write(set.image.width > 0 ? set.image : empty, file);
        out << displayText(file) << "  " << escapeControls(names[i]) << "  ("
            << describe(set, options.size, boxed) << ")\n";
    }
    run.warnings = fonts.takeProblems();
    return run;
}
