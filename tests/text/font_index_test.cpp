// The index of font folders that finds the system's fonts on Windows, over a folder of test
// fonts: what it finds, which face it takes first, the file it keeps, and that it reads again
// only what changed.

#include "font_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "font_index_faces.h"
#include "font_index_file.h"
#include "font_index_lookup.h"
#include "path_text.h"
#include "system_font_cases.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// Two fonts in a folder whose name is not ASCII, so that the index's paths go through wide
// names on Windows; the index kept in a data folder not made yet, as on a first start.
class FontIndexFolder : public testing::Test {
protected:
    // Each test gets a fresh scratch folder, so the two copies always land in an empty fonts
    // folder and the index file does not exist until the first update writes it.
    FontIndexFolder() {
        fs::create_directories(fonts());
        fs::copy_file(kOldItalicFont, fonts() / kOldItalicCopy);
        fs::copy_file(kRunicFont, fonts() / kRunicCopy);
    }

    // The only folder the index scans. Tests add, remove or rewrite files here between calls to
    // update.
    fs::path fonts() const { return scratch.path() / "fonts"; }
    fs::path indexFile() const { return scratch.path() / "data" / "veltrona" / "font_index.txt"; }
    // Each call scans the folder again and reads the index file left by any earlier call, so a
    // second call in one test shows what the kept file gives back.
    FontIndex build() const {
        const std::vector<fs::path> folders{fonts()};
        return updateFontIndex(folders, indexFile());
    }
    // Drops the problems list. Tests that check problems call build directly and take both parts
    // through a structured binding.
    std::vector<IndexedFace> update() const { return build().faces; }

    ScratchFolder scratch{"veltrona-font-index-\u540d\u524d"};
};

class FontIndexLookup : public FontIndexFolder, public testing::WithParamInterface<LookupCase> {};

TEST_P(FontIndexLookup, FindsTheFontThatHasThem) {
    // indexedFontFor returns an optional face. It is empty when no indexed face has the
    // characters.
    const auto found = indexedFontFor(update(), GetParam().chars);
    // copyName turns the case's expected font into the name it was copied under in the fonts
    // folder, or nothing when the case expects no font.
    const auto expected = copyName(GetParam().found);
    ASSERT_EQ(found.has_value(), expected.has_value());
    if (!found) return;
    EXPECT_EQ(found->path, fonts() / *expected);
    // The index's ranges alone could claim a character the engine cannot draw. This check asks the
    // engine about the same file and face for the first character.
    EXPECT_TRUE(engineMaps(*found, GetParam().chars.front()));
}

INSTANTIATE_TEST_SUITE_P(Characters, FontIndexLookup, testing::ValuesIn(kLookupCases), lookupCaseName);

TEST_F(FontIndexFolder, TakesFilesByNameWithCaseIgnored) {
    // The character is in both copied fonts, so the order the index takes files in decides which
    // face answers. The old-italic copy is expected to win.
    const char32_t both[] = {kNoBreakSpace};
    const auto found = indexedFontFor(update(), both);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, fonts() / kOldItalicCopy);
}

bool sameFace(const IndexedFace& a, const IndexedFace& b) {
    // Compares every kept field, so a field lost or altered by formatting and parsing fails here.
    // The four-iterator std::equal also fails when the two range lists differ in length.
    return a.path == b.path && a.faceIndex == b.faceIndex && a.weight == b.weight && a.italic == b.italic &&
           a.family == b.family && a.fileSize == b.fileSize && a.writeTime == b.writeTime &&
           std::equal(
               a.ranges.begin(), a.ranges.end(), b.ranges.begin(), b.ranges.end(),
               [](const CodeRange& x, const CodeRange& y) { return x.first == y.first && x.last == y.last; });
}

TEST_F(FontIndexFolder, KeepsWhatItFoundInItsFile) {
    const auto faces = update();
    // The second argument to update is not used here. The kept file is parsed directly, to check
    // what was written rather than what one call returned.
    const auto kept = parseFontIndex(fileText(indexFile()));
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // A face with no ranges would round-trip trivially. This keeps the comparison meaningful.
        EXPECT_FALSE(faces[i].ranges.empty()) << i;
        EXPECT_TRUE(sameFace((*kept)[i], faces[i])) << i;
    }
}

TEST_F(FontIndexFolder, WhatIsNotAFontIsPassedOver) {
    // Four non-fonts: text under a font extension, an empty font file, a folder named like a
    // collection, and a real font under a non-font extension.
    writeFile(fonts() / "a-text.ttf", "plain text, named as a font");
    writeFile(fonts() / "b-empty.otf", "");
    fs::create_directories(fonts() / "c-folder.ttc");
    fs::copy_file(kOghamFont, fonts() / "d-ogham.txt");
    const auto [faces, problems] = build();
    // None of these is reported as a problem. They are skipped without a message.
    EXPECT_EQ(problems, std::vector<std::string>{});
    const char32_t rune[] = {kRuneF};
    const auto found = indexedFontFor(faces, rune);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, fonts() / kRunicCopy);
    const char32_t ogham[] = {kOghamB};
    // The real font under the .txt name is not indexed, so files are taken by extension and not by
    // content.
    EXPECT_FALSE(indexedFontFor(faces, ogham));
    // Skipping them still leaves a parseable index file.
    EXPECT_TRUE(parseFontIndex(fileText(indexFile())));
}

// The fonts are still found, and the player hears why the next start will be slow again.
TEST_F(FontIndexFolder, AnIndexThatCannotBeWrittenIsSaid) {
    // A directory stands where the index file should be, so writing it fails while scanning still
    // works.
    fs::create_directories(indexFile());
    const auto [faces, problems] = build();
    const char32_t rune[] = {kRuneF};
    EXPECT_TRUE(indexedFontFor(faces, rune));
    // Exactly one problem is reported, and it names the index path as displayText shows it to the
    // player.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(displayText(indexFile())), std::string::npos) << problems[0];
    // The failed write leaves the directory in place and does not replace it.
    EXPECT_TRUE(fs::is_directory(indexFile()));
}

TEST_F(FontIndexFolder, FollowsFilesThatComeAndGo) {
    // The first call writes an index that lists the old-italic copy. The second call must notice
    // one file gone and one new.
    update();
    fs::remove(fonts() / kOldItalicCopy);
    fs::copy_file(kOghamFont, fonts() / "ogham.otf");
    const auto faces = update();
    const char32_t ogham[] = {kOghamB};
    const auto found = indexedFontFor(faces, ogham);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, fonts() / "ogham.otf");
    const char32_t gone[] = {kOldItalicA};
    EXPECT_FALSE(indexedFontFor(faces, gone));
    // The removed file's name is gone from the rewritten index, not just from the returned faces.
    EXPECT_EQ(fileText(indexFile()).find(kOldItalicCopy), std::string::npos);
}

TEST_F(FontIndexFolder, AnIndexInMemoryOnlyWritesNothing) {
    const std::vector<fs::path> folders{fonts()};
    // An empty index path means scanning without keeping a file.
    const auto faces = updateFontIndex(folders, {}).faces;
    const char32_t rune[] = {kRuneF};
    EXPECT_TRUE(indexedFontFor(faces, rune));
    // Not even the data folders above the index path are created.
    EXPECT_FALSE(fs::exists(indexFile().parent_path()));
}

// An index kept from before in which the runes' font maps only "A": trusted while the file is
// as it was, so a rune is then not found.
std::string staleIndex(std::vector<IndexedFace> faces) {
    // Only the runes' face is altered, to cover just "A". The other faces stay as scanned, so the
    // stale text differs from a fresh scan in one field.
    for (auto& face : faces) {
        if (face.path.filename() == kRunicCopy) face.ranges = {{U'A', U'A'}};
    }
    // The same format the index writes, so the stale text parses and is trusted unless the file's
    // size or time gives it away.
    return formatFontIndex(faces);
}

// One way of touching the runes' copy after the stale index is written, the character then asked
// for, and whether a font is expected.
struct ChangeCase {
    const char* label;
    // Receives the path of the runes' copy in the fonts folder.
    std::function<void(const fs::path& runicCopy)> change;
    // The character the test asks the index for after the change.
    char32_t asked;
    // True when the test expects the runes' copy to be returned.
    bool found;

    // Prints only the label, so failure messages name the case.
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.label; }
};

class FontIndexChange : public FontIndexFolder, public testing::WithParamInterface<ChangeCase> {};

TEST_P(FontIndexChange, ReadsAgainOnlyAChangedFile) {
    // The stale text replaces the index the first update wrote. The change then happens before the
    // second update reads it.
    writeFile(indexFile(), staleIndex(update()));
    GetParam().change(fonts() / kRunicCopy);
    const char32_t asked[] = {GetParam().asked};
    const auto found = indexedFontFor(update(), asked);
    // For "unchanged_is_trusted" the stale range of only "A" is used, so the rune is not found.
    // The other cases must rescan the file.
    EXPECT_EQ(found.has_value(), GetParam().found);
    if (!found) return;
    EXPECT_EQ(found->path, fonts() / kRunicCopy);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FontIndexChange,
    testing::Values(ChangeCase{"unchanged_is_trusted", [](const fs::path&) {}, kRuneF, false},
                    ChangeCase{"written_again",
                               [](const fs::path& file) {
                                   // Same bytes and size, one hour later. Only the write time
                                   // tells the index that the file changed.
                                   fs::last_write_time(file,
                                                       fs::last_write_time(file) + std::chrono::hours(1));
                               },
                               kRuneF, true},
                    ChangeCase{"another_size_at_the_same_time",
                               [](const fs::path& file) {
                                   // The old time is restored after the copy, so only the file's
                                   // size shows the change.
                                   const auto time = fs::last_write_time(file);
                                   // Removed first: MinGW's copy_file refuses any existing
                                   // target on the source's drive, as Windows has no inode
                                   // numbers to tell two files apart by.
                                   fs::remove(file);
                                   // A different font under the runes' copy's name. The Ogham
                                   // character is found only if the file is read again.
                                   fs::copy_file(kOghamFont, file);
                                   fs::last_write_time(file, time);
                               },
                               kOghamB, true}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.label); });

// The stale index damaged: were any line of it trusted, the rune would not be found.
struct DamageCase {
    // Used as the test name.
    const char* label;
    // Takes the stale index text and the runes' copy path, and returns the text to write as the
    // index file.
    std::function<std::string(const std::string& stale, const fs::path& runicCopy)> damage;

    // Prints only the label, so failure messages name the case.
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.label; }
};

// Replaces the first match only. A missing match adds a failure but returns the text unchanged, so
// the test still runs and shows the text it searched.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << from << " in " << text;
        return text;
    }
    return text.replace(at, from.size(), to);
}

// The tabs on both sides stop it from matching inside a longer field.
constexpr std::string_view kRunicFamilyField = "\tNoto Sans Runic\t";

// The runes' line is the only one whose range field is the hex 41 that staleIndex wrote for "A".
std::string runicLine(const std::string& stale) {
    // The line starts after the newline before that field.
    const auto field = stale.find("\t41\t");
    // The line runs through its own newline. For "h\nX\t41\tp\n" that is "X\t41\tp\n".
    const auto start = stale.rfind('\n', field) + 1;
    // Because the newline is kept, replacing the returned line swaps a whole line.
    return stale.substr(start, stale.find('\n', field) + 1 - start);
}

// The size between tabs, so a replacement does not hit digits that appear in other fields.
std::string sizeField(const fs::path& file) {
    std::string field(1, '\t');
    field += std::to_string(fs::file_size(file));
    field += '\t';
    return field;
}

class FontIndexDamage : public FontIndexFolder, public testing::WithParamInterface<DamageCase> {};

TEST_P(FontIndexDamage, IsBuiltAnew) {
    // The damaged text is written over the index, and then the folder is scanned again.
    writeFile(indexFile(), GetParam().damage(staleIndex(update()), fonts() / kRunicCopy));
    const char32_t rune[] = {kRuneF};
    // The rune is found only if the whole damaged index was rejected and the fonts were read
    // again. Trusting any stale line would leave the runes' face covering only "A".
    const auto found = indexedFontFor(update(), rune);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, fonts() / kRunicCopy);
    // After a rebuild the index file is valid again.
    EXPECT_TRUE(parseFontIndex(fileText(indexFile())));
}

INSTANTIATE_TEST_SUITE_P(
    Files, FontIndexDamage,
    testing::Values(
        DamageCase{"empty", [](const std::string&, const fs::path&) { return std::string(); }},
        DamageCase{"not_text",
                   [](const std::string&, const fs::path&) { return std::string("\0\xff\xfe\n\x01", 5); }},
        DamageCase{
            "the_version_without_styles",
            [](const std::string& s, const fs::path&) { return replaced(s, "index 3\n", "index 1\n"); }},
        DamageCase{
            "the_version_without_families",
            [](const std::string& s, const fs::path&) {
                // The family field is removed from the runes' line only.
                const auto line = runicLine(s);
                const auto family = line.find(kRunicFamilyField);
                // Keeps the tab before the family and drops the family and its closing tab.
                // "x\tNoto Sans Runic\t41" becomes "x\t41", as a version without families would
                // write it.
                const auto withoutFamily = line.substr(0, family + 1) + line.substr(family + kRunicFamilyField.size());
                // The header is marked as version 2, so the line has the field count that version
                // expects. Both edits must land for the case to test what its label says.
                return replaced(replaced(s, "index 3\n", "index 2\n"), line, withoutFamily);
            }},
        DamageCase{"a_later_version", [](const std::string& s,
                                         const fs::path&) { return replaced(s, "index 3\n", "index 4\n"); }},
        DamageCase{"cut_off",
                   [](const std::string& s, const fs::path&) { return s.substr(0, s.find("end ")); }},
        DamageCase{"cut_in_a_line",
                   [](const std::string& s, const fs::path&) { return s.substr(0, s.find("\t41\t")); }},
        DamageCase{"count_differs",
                   [](const std::string& s, const fs::path&) { return replaced(s, "end 2", "end 3"); }},
        DamageCase{"lines_after_the_end",
                   [](const std::string& s, const fs::path&) { return s + "0\t1\t2\t\t/elsewhere.ttf\n"; }},
        DamageCase{"a_line_twice",
                   [](const std::string& s, const fs::path&) {
                       // Repeats the runes' line just after the header and raises the count to 3
                       // to match. Only the repeated face is wrong.
                       return replaced(replaced(s, "index 3\n", "index 3\n" + runicLine(s)), "end 2",
                                       "end 3");
                   }},
        DamageCase{"a_field_missing",
                   [](const std::string& s, const fs::path&) { return replaced(s, "\t41\t", "\t"); }},
        DamageCase{"no_path",
                   [](const std::string& s, const fs::path&) {
                       const auto line = runicLine(s);
                       // The line is cut just after the range field's closing tab, with the four
                       // characters of "\t41\t" counted, so the path field is left empty.
                       return replaced(s, line, line.substr(0, line.find("\t41\t") + 4) + "\n");
                   }},
        DamageCase{"size_not_a_number",
                   [](const std::string& s, const fs::path& file) {
                       // The runes' copy's real size is found through sizeField, so only that
                       // line's size becomes "4x".
                       return replaced(s, sizeField(file), "\t4x\t");
                   }},
        DamageCase{"weight_not_a_number",
                   [](const std::string& s, const fs::path&) { return replaced(s, "\t400\t", "\tbold\t"); }},
        DamageCase{"weight_beyond_the_scale",
                   [](const std::string& s, const fs::path&) { return replaced(s, "\t400\t", "\t1001\t"); }},
        DamageCase{"no_weight",
                   [](const std::string& s, const fs::path&) { return replaced(s, "\t400\t", "\t0\t"); }},
        DamageCase{
            "slant_unknown",
            [](const std::string& s, const fs::path&) { return replaced(s, "\tupright\t", "\toblique\t"); }},
        DamageCase{"negative_face",
                   [](const std::string& s, const fs::path&) { return replaced(s, "\n0\t", "\n-1\t"); }},
        DamageCase{"face_beyond_any_collection",
                   [](const std::string& s, const fs::path&) { return replaced(s, "\n0\t", "\n99999\t"); }},
        DamageCase{"range_backwards",
                   [](const std::string& s, const fs::path&) { return replaced(s, "\t41\t", "\t42-41\t"); }},
        DamageCase{"ranges_out_of_order",
                   [](const std::string& s, const fs::path&) { return replaced(s, "\t41\t", "\t41,30\t"); }},
        DamageCase{
            "ranges_overlap",
            [](const std::string& s, const fs::path&) { return replaced(s, "\t41\t", "\t30-41,41-50\t"); }},
        DamageCase{"beyond_unicode", [](const std::string& s,
                                        const fs::path&) { return replaced(s, "\t41\t", "\t41,110000\t"); }},
        DamageCase{"range_without_end",
                   [](const std::string& s, const fs::path&) { return replaced(s, "\t41\t", "\t41-\t"); }},
        DamageCase{"not_hexadecimal",
                   [](const std::string& s, const fs::path&) { return replaced(s, "\t41\t", "\t4g\t"); }},
        DamageCase{"family_escape_cut_off",
                   [](const std::string& s, const fs::path&) {
                       // A family escape takes two hex digits. Here only one follows the percent
                       // sign before the tab.
                       return replaced(s, kRunicFamilyField, "\tNoto%4\t");
                   }},
        DamageCase{"family_escape_not_hexadecimal",
                   [](const std::string& s, const fs::path&) {
                       return replaced(s, kRunicFamilyField, "\tNoto%zz\t");
                   }},
        DamageCase{"path_not_utf8",
                   [](const std::string& s, const fs::path&) {
                       // The bytes go right after the family field, at the start of the path field
                       // that follows it.
                       return replaced(s, kRunicFamilyField, std::string(kRunicFamilyField) + "\xff\xfe/");
                   }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.label); });

// Preferred file names in the order given, and the file name of the face expected back.
struct MainFontCase {
    // Used as the test name.
    const char* label;
    // The file names passed to indexedMainFont, first choice first.
    std::vector<std::string_view> preferred;
    // The copied file name expected as the main font.
    const char* found;

    // Prints only the label, so failure messages name the case.
    friend void PrintTo(const MainFontCase& c, std::ostream* os) { *os << c.label; }
};

class FontIndexMainFont : public FontIndexFolder, public testing::WithParamInterface<MainFontCase> {};

// The runes' font has no Latin letters: taken only when named. DejaVu Sans, named last by file,
// is the one with the Basic Latin letters.
TEST_P(FontIndexMainFont, TakesTheFirstPreferredThenLatinLetters) {
    // The "zz-" name makes the Latin font sort after the fixture's fonts, so it is chosen for its
    // letters and not for coming first.
    fs::copy_file(kLatinFont, fonts() / "zz-latin.ttf");
    // A preferred name can point at a file that is not a font. That case expects the Latin font
    // instead.
    writeFile(fonts() / "broken.ttf", "not a font");
    // Preferred names are tried in the given order. Without a usable one, a face with Basic Latin
    // letters is taken.
    const auto found = indexedMainFont(update(), GetParam().preferred);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, fonts() / GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontIndexMainFont,
    testing::Values(
        MainFontCase{"first_preferred_present", {"segoeui.ttf", "VELTRONA-RUNIC.ttf"}, kRunicCopy},
        MainFontCase{
            "preferred_order_over_file_order", {"zz-latin.ttf", "veltrona-old-italic.ttf"}, "zz-latin.ttf"},
        MainFontCase{"preferred_but_not_a_font", {"broken.ttf"}, "zz-latin.ttf"},
        MainFontCase{"none_preferred_present", {"segoeui.ttf", "tahoma.ttf"}, "zz-latin.ttf"}),
    [](const testing::TestParamInfo<MainFontCase>& info) { return std::string(info.param.label); });

// Parameterised by FamilyCase, defined with kFamilyFonts and familyCaseName outside this file's
// tests.
class FontIndexFamily : public FontIndexFolder, public testing::WithParamInterface<FamilyCase> {};

// Beside the fonts of the folder, a family whose bold face comes first by file name.
TEST_P(FontIndexFamily, FindsTheFamilysRegularFace) {
    // Not copy_options::skip_existing: MinGW's copy_file fails on an existing target on the
    // source's drive rather than skip it.
    for (const auto& font : kFamilyFonts) {
        // Copies each family font under its copy name unless a file of that name is already there.
        if (!fs::exists(fonts() / font.copy)) fs::copy_file(font.font, fonts() / font.copy);
    }
    writeFile(fonts() / "broken.ttf", "not a font");
    // The fonts read, then the index kept of them read back.
    const auto read = update();
    // The second update reads back the index the first one kept.
    const auto kept = update();
    // The same family lookup must give the same face from either source.
    for (const auto* faces : {&read, &kept}) {
        // Marks which source a failure came from.
        SCOPED_TRACE(faces == &read ? "read" : "kept");
        const auto found = indexedFontOfFamily(*faces, GetParam().family);
        // A case with a null found expects no face of that family.
        ASSERT_EQ(found.has_value(), GetParam().found != nullptr);
        if (!found) continue;
        EXPECT_EQ(found->path, fonts() / GetParam().found);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, FontIndexFamily, testing::ValuesIn(kFamilyCases), familyCaseName);

// A family's name is the font's to choose: none of its characters may break the line it is on.
TEST(FontIndexFile, KeepsAFamilyWithAnyCharacters) {
    // Only the path and family are set. The rest is the default face, so the round trip checks
    // just those two fields.
    IndexedFace face;
    face.path = pathFromUtf8("/fonts/odd.ttf");
    // Covers a percent sign, tabs, a carriage return and a line feed, control characters and
    // non-ASCII text. Any one left unescaped would split or shift the line.
    face.family = "100%\tab\there\r\nnext\x7f\x01 \u540d";
    // Formatting and parsing must give back one face with the same family and path.
    const auto kept = parseFontIndex(formatFontIndex({face}));
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 1u);
    EXPECT_EQ(kept->front().family, face.family);
    EXPECT_EQ(kept->front().path, face.path);
}

// Faces of one family whose bold or italic ones sort first by file name. Debian has few
// weights besides regular and bold: the others are copies with their OS/2 weight class written
// over, which FreeType takes as it is (it checks no table's checksum).
constexpr char kSansRegular[] = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
// The faces below are used by the style cases in their bold, italic and bold-italic variants.
constexpr char kSansBold[] = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr char kSansItalic[] = "/usr/share/fonts/truetype/noto/NotoSans-Italic.ttf";
constexpr char kSansBoldItalic[] = "/usr/share/fonts/truetype/noto/NotoSans-BoldItalic.ttf";

// Offsets of the OpenType table directory. The table count is at byte 4 and the 16-byte table
// records start at byte 12.
constexpr std::size_t kTableCountAt = 4;
constexpr std::size_t kTableRecordsAt = 12;
constexpr std::size_t kTableRecordSize = 16;
// Inside a table record, the table's offset from the start of the file is at byte 8.
constexpr std::size_t kTableOffsetInRecord = 8;
// usWeightClass is the two bytes at offset 4 in the OS/2 table.
constexpr std::size_t kWeightClassInOs2 = 4;
constexpr std::string_view kOs2Tag = "OS/2";
// Used to shift values a whole byte at a time.
constexpr int kBitsPerByte = 8;

// Reads size bytes as one unsigned big-endian number. The bytes 0x01 0x90 give 400. at() throws if
// the font is shorter than the read.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << kBitsPerByte | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// Changes the font's bytes in place. Only the first OS/2 record is rewritten. Nothing else,
// including checksums, is changed.
void setWeightClass(std::string& font, std::uint16_t weight) {
    const auto tables = bigEndian(font, kTableCountAt, sizeof(std::uint16_t));
    for (std::uint32_t i = 0; i < tables; ++i) {
        // Record i sits at 12 + 16·i, so record 2 starts at byte 44 and its offset field is bytes
        // 52 to 55.
        const auto record = kTableRecordsAt + i * kTableRecordSize;
        // The tag is the first four bytes of the record.
        if (font.compare(record, kOs2Tag.size(), kOs2Tag) != 0) continue;
        const auto at =
            bigEndian(font, record + kTableOffsetInRecord, sizeof(std::uint32_t)) + kWeightClassInOs2;
        // High byte first. For 300 this writes 0x01 and then 0x2C.
        font.at(at) = static_cast<char>(weight >> kBitsPerByte);
        font.at(at + 1) = static_cast<char>(weight);
        return;
    }
    // No OS/2 table found: the test goes on, but the font keeps its own weight.
    ADD_FAILURE() << "no OS/2 table";
}

// One font to write into the fonts folder for a style case.
struct StyledFont {
    // The file name it is written under. Its order by name is part of what each case tests.
    const char* copy;
    // Source font path to copy from.
    const char* font;
    // When empty, the font's own weight class is kept.
    std::optional<std::uint16_t> weightClass;  // written over the font's own
};

// A set of fonts to write, and the file expected both for "A" and as the main font.
struct StyleCase {
    // Used as the test name.
    const char* label;
    // The fonts written into the fonts folder, each with an optional weight class.
    std::vector<StyledFont> fonts;
    // The file name expected to answer.
    const char* found;

    // Prints only the label, so failure messages name the case.
    friend void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.label; }
};

class FontIndexStyle : public FontIndexFolder, public testing::WithParamInterface<StyleCase> {};

// Beside the runes' and Old Italic fonts, regular faces without Latin letters.
TEST_P(FontIndexStyle, TakesTheMostRegularFaceThatHasThem) {
    // Writes each case font into the folder, beside the fixture's two fonts that lack Latin
    // letters.
    for (const auto& font : GetParam().fonts) {
        auto bytes = fileText(font.font);
        // The weight is changed in memory before the write, so the index only ever sees the
        // altered file.
        if (font.weightClass) setWeightClass(bytes, *font.weightClass);
        // Written under its copy name, so the case controls the order by file name.
        writeFile(fonts() / font.copy, bytes);
    }
    // The fonts read, then the index kept of them read back.
    const auto read = update();
    // The second update reads back the kept index. The chosen face must not depend on which of the
    // two was read.
    const auto kept = update();
    const char32_t latin[] = {U'A'};
    for (const auto* faces : {&read, &kept}) {
        SCOPED_TRACE(faces == &read ? "read" : "kept");
        // A face for "A" is looked up among all faces that have it.
        const auto found = indexedFontFor(*faces, latin);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->path, fonts() / GetParam().found);
        // With no preferred names, the main font falls back to Latin letters. It must pick the
        // same face as the lookup for "A".
        const auto main = indexedMainFont(*faces, {});
        ASSERT_TRUE(main);
        EXPECT_EQ(main->path, fonts() / GetParam().found);
    }
}

// Weight classes written over copies of the regular face. The regular face counts as 400. Light
// and medium, at 300 and 500, both sit 100 away, and the medium case expects 500.
constexpr std::uint16_t kThin = 100;
constexpr std::uint16_t kLight = 300;
constexpr std::uint16_t kMedium = 500;
// The case using this expects it to beat medium, so the index counts 4 as a regular weight.
constexpr std::uint16_t kRegularOnTheShortScale = 4;
// The case using this expects its face over a medium one, going by the face's bold flag.
constexpr std::uint16_t kNoWeightClass = 0;

INSTANTIATE_TEST_SUITE_P(
    Faces, FontIndexStyle,
    testing::Values(
        StyleCase{"regular_after_bold_by_name",
                  {{"a-bold.ttf", kLatinBoldFont, {}}, {"b-regular.ttf", kLatinFont, {}}},
                  "b-regular.ttf"},
        StyleCase{"regular_after_italic_by_name",
                  {{"a-italic.ttf", kSansItalic, {}}, {"b-regular.ttf", kSansRegular, {}}},
                  "b-regular.ttf"},
        StyleCase{"upright_bold_before_italic",
                  {{"a-italic.ttf", kSansItalic, {}},
                   {"b-bold-italic.ttf", kSansBoldItalic, {}},
                   {"c-bold.ttf", kSansBold, {}}},
                  "c-bold.ttf"},
        StyleCase{"nearest_weight_without_a_regular",
                  {{"a-thin.ttf", kSansRegular, kThin},
                   {"b-bold.ttf", kSansBold, {}},
                   {"c-light.ttf", kSansRegular, kLight}},
                  "c-light.ttf"},
        StyleCase{"medium_before_light_as_near",
                  {{"a-light.ttf", kSansRegular, kLight}, {"b-medium.ttf", kSansRegular, kMedium}},
                  "b-medium.ttf"},
        StyleCase{"weight_class_on_the_short_scale",
                  {{"a-medium.ttf", kSansRegular, kMedium},
                   {"b-regular.ttf", kSansRegular, kRegularOnTheShortScale}},
                  "b-regular.ttf"},
        StyleCase{"no_weight_class_goes_by_the_bold_flag",
                  {{"a-regular.ttf", kSansRegular, kNoWeightClass}, {"b-medium.ttf", kSansRegular, kMedium}},
                  "a-regular.ttf"},
        StyleCase{"a_bold_face_that_has_them", {{"a-bold.ttf", kLatinBoldFont, {}}}, "a-bold.ttf"}),
    [](const testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.label); });

// Debian's Noto folder. The script cases copy fonts from here under their own names.
constexpr char kNoto[] = "/usr/share/fonts/truetype/noto/";
// Debian's DejaVu folder, used by the Latin script case.
constexpr char kDejaVu[] = "/usr/share/fonts/truetype/dejavu/";

// Files copied from one folder, the characters asked for, and the file name expected.
struct ScriptFacesCase {
    // Used as the test name.
    const char* label;
    // The folder the case copies its files from.
    const char* folder;
    // Listed so that the expected file sorts after the styled ones.
    std::vector<const char*> files;  // copied under their own names
    // The characters the index is asked for.
    std::u32string chars;
    // The file name expected to answer.
    const char* found;

    // Prints only the label, so failure messages name the case.
    friend void PrintTo(const ScriptFacesCase& c, std::ostream* os) { *os << c.label; }
};

class FontIndexScriptFaces : public FontIndexFolder, public testing::WithParamInterface<ScriptFacesCase> {};

// As in a Windows fonts folder holding Debian's Noto fonts: a plain sans-serif face of the
// script is taken over the mono, serif, display and calligraphic faces whose files sort first.
TEST_P(FontIndexScriptFaces, TakesThePlainSansSerifFace) {
    // Copies each file under its own name, so a styled face such as mono or serif sorts before the
    // plain one.
    for (const auto* file : GetParam().files)
        fs::copy_file(fs::path(GetParam().folder) / file, fonts() / file);
    // All characters of the case are asked for together.
    const auto found = indexedFontFor(update(), GetParam().chars);
    ASSERT_TRUE(found);
    // Only the file name is compared, since every copy sits in the fonts folder.
    EXPECT_EQ(found->path.filename(), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, FontIndexScriptFaces,
    testing::Values(ScriptFacesCase{"latin_sans_before_mono_serif_condensed",
                                    kDejaVu,
                                    {"DejaVuSansMono.ttf", "DejaVuSerif.ttf", "DejaVuSansCondensed.ttf",
                                     "DejaVuSans.ttf"},
                                    U"Ana",
                                    "DejaVuSans.ttf"},
                    ScriptFacesCase{
                        "latin_sans_before_display",
                        kNoto,
                        {"NotoSansDisplay-Regular.ttf", "NotoSerif-Regular.ttf", "NotoSans-Regular.ttf"},
                        U"Ana",
                        "NotoSans-Regular.ttf"},
                    ScriptFacesCase{"hebrew_sans_before_rashi_and_serif",
                                    kNoto,
                                    {"NotoRashiHebrew-Regular.ttf", "NotoSerifHebrew-Regular.ttf",
                                     "NotoSansHebrew-Regular.ttf"},
                                    U"\u05D3\u05E0\u05D4",
                                    "NotoSansHebrew-Regular.ttf"},
                    ScriptFacesCase{"arabic_sans_before_kufi_and_naskh",
                                    kNoto,
                                    {"NotoKufiArabic-Regular.ttf", "NotoNaskhArabic-Regular.ttf",
                                     "NotoSansArabic-Regular.ttf"},
                                    U"\u0639\u0644\u064A",
                                    "NotoSansArabic-Regular.ttf"},
                    ScriptFacesCase{"devanagari_sans_before_serif",
                                    kNoto,
                                    {"NotoSerifDevanagari-Regular.ttf", "NotoSansDevanagari-Regular.ttf"},
                                    U"\u0930\u093E\u091C",
                                    "NotoSansDevanagari-Regular.ttf"},
                    ScriptFacesCase{"a_styled_face_when_no_plain_one_has_them",
                                    kNoto,
                                    {"NotoRashiHebrew-Regular.ttf", "NotoSans-Regular.ttf"},
                                    U"\u05D3\u05E0\u05D4",
                                    "NotoRashiHebrew-Regular.ttf"}),
    [](const testing::TestParamInfo<ScriptFacesCase>& info) { return std::string(info.param.label); });

// A family name and whether familyNamesAStyle should call it a style.
struct FamilyStyleCase {
    // The family name passed to familyNamesAStyle.
    const char* family;
    // True when the name is expected to mark a style.
    bool styled;
};

// Pure function cases with no folder, so no fixture is needed.
class FontFamilyStyle : public testing::TestWithParam<FamilyStyleCase> {};

TEST_P(FontFamilyStyle, ToldByTheWordsOfItsName) {
    // The cases show that words such as Serif, Mono, Code, Kufi and a Condensed joined by a hyphen
    // mark a style. "Monotype" does not, since "Mono" there is part of a longer word. An empty
    // name is not a style.
    EXPECT_EQ(familyNamesAStyle(GetParam().family), GetParam().styled) << GetParam().family;
}

INSTANTIATE_TEST_SUITE_P(
    Families, FontFamilyStyle,
    testing::Values(FamilyStyleCase{"Segoe UI", false}, FamilyStyleCase{"Noto Sans Hebrew", false},
                    FamilyStyleCase{"Microsoft Sans Serif", false}, FamilyStyleCase{"Noto Serif", true},
                    FamilyStyleCase{"Noto Sans Mono CJK JP", true}, FamilyStyleCase{"Cascadia Code", true},
                    FamilyStyleCase{"DejaVu Sans-Condensed", true}, FamilyStyleCase{"Noto Kufi Arabic", true},
                    FamilyStyleCase{"MONOTYPE CORSIVA", false}, FamilyStyleCase{"", false}));

// A collection: each of its faces, by its number in the file.
TEST(FontIndexFaces, ReadsEveryFaceOfACollection) {
    // readFontFaces takes a FreeType library handle, so one is made just for this read.
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    const fs::path collection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    // Reads every face of the collection, one entry for each.
    const auto faces = readFontFaces(lib, collection);
    // The library is released right after the read, before any assertion could end the test early.
    FT_Done_FreeType(lib);
    // A collection with only one face would not show that later faces are read.
    ASSERT_GT(faces.size(), 1u);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Each face's index is its position, starting at 0.
        EXPECT_EQ(faces[i].faceIndex, static_cast<long>(i));
        // Every face must cover U+3042 in its own ranges, and the engine must map it when opening
        // the same file at that face index.
        EXPECT_TRUE(mapsChar(faces[i], U'\u3042'));
        EXPECT_TRUE(engineMaps({collection, faces[i].faceIndex}, U'\u3042'));
    }
}

}  // namespace
