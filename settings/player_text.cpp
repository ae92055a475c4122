/*
 * Reads a small hand-edited file whole within a byte bound, turning any failure into a described
 * problem, then PlayerLines walks the text: a leading byte-order mark is dropped once, and each
 * line loses its CR end and surrounding blanks.
 */
#include "player_text.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";
constexpr char kComment = '#';

}  // namespace

PlayerText readPlayerText(const fs::path& file, std::size_t maxBytes, files::Links links) {
    auto read = files::readWholeFile(file, maxBytes, links);
    if (!read.ok()) return {{}, files::describeFailure(read, maxBytes)};
    return {std::move(read.bytes), {}};
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // A first non-blank means a last one exists: "  ab\t" gives first 2, last 3, length 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

PlayerLines::PlayerLines(std::string_view text) : rest(text) {
    if (rest.starts_with(kUtf8Bom)) rest.remove_prefix(kUtf8Bom.size());
}

bool PlayerLines::next(std::string_view& line) {
    while (!rest.empty()) {
        // Counted before blank and comment lines are skipped, so number() is the line's place in
        // the file.
        ++lineNumber;
        const auto end = rest.find('\n');
        line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = trimmed(line);
        if (!line.empty() && line.front() != kComment) return true;
    }
    return false;
}
