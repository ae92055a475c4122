// The engine's bidi algorithm against Unicode's conformance lines (BidiCharacterTest.txt and
// BidiTest.txt, in Debian's unicode-data): each line a name can be, with its paragraph level,
// each character's level and the order seen, the one the layout sets the name's runs in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "bidi_character_lines.h"
#include "bidi_class_lines.h"
#include "bidi_classes.h"
#include "bidi_line.h"
#include "name_layout.h"

namespace {

// Under Wine such a path names the same file, through the drive Wine maps to the root folder.
constexpr char kCharacterTest[] = "/usr/share/unicode/BidiCharacterTest.txt";
constexpr char kDerivedBidiClass[] = "/usr/share/unicode/extracted/DerivedBidiClass.txt";
constexpr char kClassTest[] = "/usr/share/unicode/BidiTest.txt";

// A name's paragraph always takes the direction of its first strong character. A line of a
// forced direction is a name's too when that character gives the same direction: nothing
// else in the algorithm tells the two apart.
enum class Lines { autoDirection, forcedDirectionAutoFinds };

const char* label(Lines lines) {
    return lines == Lines::autoDirection ? "AutoDirection" : "ForcedDirectionAutoFinds";
}

void PrintTo(Lines lines, std::ostream* os) { *os << label(lines); }

// Rules P2 and P3: the first strong character outside isolates gives the paragraph's level.
int firstStrongLevel(const std::vector<char32_t>& text, const BidiClasses& classes) {
    int isolates = 0;
    for (const char32_t cp : text) {
        switch (classes.of(cp)) {
            case BidiKind::isolateStart:
                ++isolates;
                break;
            case BidiKind::isolateEnd:
                if (isolates > 0) --isolates;
                break;
            case BidiKind::leftToRight:
                if (isolates == 0) return 0;
                break;
            case BidiKind::rightToLeft:
                if (isolates == 0) return 1;
                break;
            default:
                break;
        }
    }
    return 0;
}

bool nameCanBe(const BidiCharacterLine& line, const BidiClasses& classes, Lines lines) {
    if (line.text.size() > kMaxNameCodePoints) return false;
    for (const char32_t cp : line.text) {
        if (classes.of(cp) == BidiKind::paragraphSeparator) return false;
    }
    if (lines == Lines::autoDirection) return line.direction == 2;
    return line.direction != 2 && firstStrongLevel(line.text, classes) == line.direction;
}

// The levels the engine gives, 'x' where Unicode has none.
std::string levelsText(const std::vector<std::uint8_t>& levels,
                       const std::vector<std::optional<int>>& expected) {
    std::ostringstream out;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        out << (i > 0 ? " " : "");
        if (i < expected.size() && expected[i])
            out << int{levels[i]};
        else
            out << 'x';
    }
    return out.str();
}

std::string levelsText(const std::vector<std::optional<int>>& levels) {
    std::ostringstream out;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        out << (i > 0 ? " " : "");
        if (levels[i])
            out << *levels[i];
        else
            out << 'x';
    }
    return out.str();
}

std::string indicesText(const std::vector<std::size_t>& indices) {
    std::ostringstream out;
    for (std::size_t i = 0; i < indices.size(); ++i) out << (i > 0 ? " " : "") << indices[i];
    return out.str();
}

// Unicode's answer for a line: levels and order leave out what rule X9 removes.
struct Answer {
    std::optional<int> paragraphLevel;  // none where the file does not give it
    const std::vector<std::optional<int>>& levels;
    const std::vector<std::size_t>& visual;
};

// What the engine makes of a line where it differs from Unicode's answer; empty where not.
std::string difference(std::size_t number, const std::vector<char32_t>& text, const Answer& answer) {
    const auto got = bidiLine(text);
    bool same = (!answer.paragraphLevel || got.paragraphLevel == *answer.paragraphLevel) &&
                got.levels.size() == answer.levels.size();
    for (std::size_t i = 0; same && i < answer.levels.size(); ++i) {
        if (answer.levels[i] && *answer.levels[i] != got.levels[i]) same = false;
    }
    std::vector<std::size_t> seen;
    for (const std::size_t i : got.visual) {
        if (i < answer.levels.size() && answer.levels[i]) seen.push_back(i);
    }
    if (same && seen == answer.visual) return {};
    std::ostringstream out;
    out << "line " << number << ": paragraph " << int{got.paragraphLevel} << ", levels "
        << levelsText(got.levels, answer.levels) << ", order " << indicesText(seen) << "; Unicode has ";
    if (answer.paragraphLevel) out << "paragraph " << *answer.paragraphLevel << ", ";
    out << "levels " << levelsText(answer.levels) << ", order " << indicesText(answer.visual) << "\n";
    return out.str();
}

// The lines read as a name's, and the first few where the engine differs.
struct Tally {
    std::size_t applicable = 0;
    std::size_t wrong = 0;
    std::string firstWrong;

    void add(const std::string& difference) {
        ++applicable;
        if (!difference.empty() && ++wrong <= 10) firstWrong += difference;
    }
};

std::string missing(const char* file) {
    return std::string(file) + " is missing: .ci/install-deps installs it (Debian's unicode-data)";
}

class BidiConformance : public testing::TestWithParam<Lines> {};

TEST_P(BidiConformance, NamesReadAsUnicodesLinesHaveIt) {
    std::ifstream characterTest(kCharacterTest);
    ASSERT_TRUE(characterTest) << missing(kCharacterTest);
    std::ifstream derivedBidiClass(kDerivedBidiClass);
    ASSERT_TRUE(derivedBidiClass) << missing(kDerivedBidiClass);
    const BidiClasses classes(derivedBidiClass);

    Tally tally;
    for (const auto& line : readBidiCharacterLines(characterTest)) {
        if (!nameCanBe(line, classes, GetParam())) continue;
        tally.add(difference(line.number, line.text, {line.paragraphLevel, line.levels, line.visual}));
    }
    RecordProperty("applicable_lines", static_cast<int>(tally.applicable));
    ASSERT_GT(tally.applicable, 0u) << "no line of " << kCharacterTest << " read as a name's";
    EXPECT_EQ(tally.wrong, 0u) << "of " << tally.applicable << " lines; the first:\n" << tally.firstWrong;
}

INSTANTIATE_TEST_SUITE_P(BidiCharacterTest, BidiConformance,
                         testing::Values(Lines::autoDirection, Lines::forcedDirectionAutoFinds),
                         [](const testing::TestParamInfo<Lines>& info) { return label(info.param); });

// A character of each bidi class, none of them a bracket: the lines by class assume none.
char32_t characterOf(const std::string& bidiClass) {
    static const std::map<std::string, char32_t> kCharacters = {
        {"L", U'a'},        {"R", U'\u05D0'},   {"AL", U'\u0627'},  {"EN", U'1'},       {"ES", U'+'},
        {"ET", U'#'},       {"AN", U'\u0661'},  {"CS", U','},       {"NSM", U'\u0300'}, {"BN", U'\u00AD'},
        {"B", U'\u2029'},   {"S", U'\t'},       {"WS", U' '},       {"ON", U'!'},       {"LRE", U'\u202A'},
        {"RLE", U'\u202B'}, {"PDF", U'\u202C'}, {"LRO", U'\u202D'}, {"RLO", U'\u202E'}, {"LRI", U'\u2066'},
        {"RLI", U'\u2067'}, {"FSI", U'\u2068'}, {"PDI", U'\u2069'}};
    return kCharacters.at(bidiClass);
}

// BidiTest.txt holds what the lines of characters barely touch: whitespace and isolates at a
// line's end (rule L1), and every short sequence of classes.
TEST(BidiClassConformance, AutoDirectionSequencesHaveUnicodesAnswer) {
    std::ifstream classTest(kClassTest);
    ASSERT_TRUE(classTest) << missing(kClassTest);
    Tally tally;
    forEachBidiClassLine(classTest, [&](const BidiClassLine& line) {
        const bool oneParagraph =
            std::find(line.classes.begin(), line.classes.end(), "B") == line.classes.end();
        if ((line.directions & kAutoDirection) == 0 || !oneParagraph) return;
        std::vector<char32_t> text;
        for (const auto& bidiClass : line.classes) text.push_back(characterOf(bidiClass));
        tally.add(difference(line.number, text, {std::nullopt, line.levels, line.visual}));
    });
    RecordProperty("applicable_lines", static_cast<int>(tally.applicable));
    ASSERT_GT(tally.applicable, 0u) << "no line of " << kClassTest << " read as a name's";
    EXPECT_EQ(tally.wrong, 0u) << "of " << tally.applicable << " lines; the first:\n" << tally.firstWrong;
}

}  // namespace
