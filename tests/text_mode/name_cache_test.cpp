// The cache of name images: names that stay the same everywhere, images stored without
// overwriting, and a folder kept within its bound, oldest first.

#include "name_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "debian_fonts.h"
#include "output_file.h"
#include "png_reader.h"
#include "scratch_folder.h"
#include "text_fonts.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;
using std::chrono::minutes;

struct FileNameCase {
    const char* label;
    std::string name;
    std::string identity;
    int height;
    int maxWidth;
    const char* fileName;

    friend void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.label; }
};

std::string testName(const testing::TestParamInfo<FileNameCase>& info) { return info.param.label; }

// Worked out apart from this code: a change of compiler, platform or standard library that
// moved them would lose every cache.
class StableFileName : public testing::TestWithParam<FileNameCase> {};

// Each expected file name is a literal, so any change in how cacheFileName hashes or formats its
// four inputs fails here instead of quietly missing every file already cached.
TEST_P(StableFileName, IsTheSameEverywhere) {
    const auto& c = GetParam();
    EXPECT_EQ(cacheFileName(c.name, c.identity, c.height, c.maxWidth), c.fileName);
}

// The all_empty case shows that empty text and zero sizes still give a full name. The Arabic case
// feeds multi-byte UTF-8 and a two-font identity, so the bytes are hashed as they stand, not as
// characters.
INSTANTIATE_TEST_SUITE_P(
    NameCache, StableFileName,
    testing::Values(FileNameCase{"latin", "Alice", "0:757076:1d4bc0e5:00020025;", 24, 300,
                                 "859edd37a6377636.png"},
                    FileNameCase{"all_empty", "", "", 0, 0, "28551ea5c52bced0.png"},
                    FileNameCase{"arabic_and_emoji", "\xD8\xA3\xD8\xAD\xD9\x85\xD8\xAF \xF0\x9F\x98\x80",
                                 "0:19262624:44a0d3b6:00020000;0:757076:1d4bc0e5:00020025;", 32, 512,
                                 "182dd8dc29a301f6.png"}),
    testName);

// Each of the last four calls differs from the first in exactly one field, by one character or one
// unit. The set keeps only distinct names, so a size of five means no two of them collide.
TEST(NameCache, EachFieldChangesTheFileName) {
    const std::set<std::string> names = {
        cacheFileName("Alice", "0:1;", 24, 300), cacheFileName("Alicf", "0:1;", 24, 300),
        cacheFileName("Alice", "0:2;", 24, 300), cacheFileName("Alice", "0:1;", 25, 300),
        cacheFileName("Alice", "0:1;", 24, 301),
    };
    EXPECT_EQ(names.size(), 5u);
}

// The same bytes split differently between two neighbouring fields.
TEST(NameCache, FieldsDoNotRunIntoEachOther) {
    // If fields were joined as bare text, each pair would give the same bytes. "x1" then 23 and
    // "x12" then 3 both read x123, and 1 then 23 and 12 then 3 both read 123. The third pair
    // shifts a 2 between the name and the width.
    EXPECT_NE(cacheFileName("a", "x1", 23, 100), cacheFileName("a", "x12", 3, 100));
    EXPECT_NE(cacheFileName("a", "x", 1, 23), cacheFileName("a", "x", 12, 3));
    EXPECT_NE(cacheFileName("2a", "x", 24, 1), cacheFileName("a", "x", 24, 12));
}

// Cached images live two levels below the data folder that is passed in.
TEST(NameCache, IsInVeltronasFolder) {
    EXPECT_EQ(cacheFolder("data"), fs::path("data") / "veltrona" / "cache");
}

// TextFonts opens every font in the chain, and throws TextError if one cannot be used, before
// fontsIdentity describes them.
std::string identityOf(const std::vector<FontSource>& chain) { return fontsIdentity(TextFonts(chain)); }

// A copy under another folder and file name gives the same identity, both alone and as the first
// font of a chain. So the identity comes from the font's contents, not its path.
TEST(FontsIdentity, IsTheFontsNotWhereTheyLie) {
    ScratchFolder scratch;
    const auto copy = scratch.path() / "elsewhere" / "renamed.ttf";
    fs::create_directories(copy.parent_path());
    fs::copy_file(kDejaVuSans, copy);
    EXPECT_EQ(identityOf({{kDejaVuSans, 0}}), identityOf({{copy, 0}}));
    EXPECT_EQ(identityOf({{copy, 0}, {kDejaVuSansBold, 0}}),
              identityOf({{kDejaVuSans, 0}, {kDejaVuSansBold, 0}}));
}

// The six chains differ only in file, face number or order. Six distinct strings show that each of
// these reaches the identity; face 0 and face 1 of the same collection already count as different.
TEST(FontsIdentity, TellsFontsFacesAndOrderApart) {
    const std::set<std::string> identities = {
        identityOf({{kDejaVuSans, 0}}),
        identityOf({{kDejaVuSansBold, 0}}),
        identityOf({{kNotoSansCjk, 0}}),
        identityOf({{kNotoSansCjk, 1}}),
        identityOf({{kDejaVuSans, 0}, {kDejaVuSansBold, 0}}),
        identityOf({{kDejaVuSansBold, 0}, {kDejaVuSans, 0}}),
    };
    EXPECT_EQ(identities.size(), 6u);
}

// A cache folder whose files are given their ages outright.
class CacheFolder : public testing::Test {
protected:
    // This writer is shared by the fixture's tests that store real images.
    pngfile::PngWriter writer{pngfile::PngPacking::sparse};

    // Writes `bytes` bytes of 'x' and then sets the write time to `now` minus `age`. For example,
    // put(kOldest, 100, minutes(40)) leaves 100 bytes dated 40 minutes before the fixture was
    // built, so pruning order rests on these times alone.
    fs::path put(const std::string& name, std::size_t bytes, minutes age) const {
        const auto path = folder() / name;
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
        fs::last_write_time(path, now - age);
        return path;
    }

    // Only the folder's direct entries are listed, not its subfolders. A set makes comparisons
    // ignore the order the directory lists them in.
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder()))
            found.insert(entry.path().filename().string());
        return found;
    }

    fs::path folder() const { return scratch.path() / "cache"; }

    ScratchFolder scratch;
    // Taken once when the fixture is built, so every age in a test counts back from the same
    // instant.
    fs::file_time_type now = fs::file_time_type::clock::now();
};

// Sixteen lowercase hex digits plus .png is the form that pruning treats as the cache's own; the
// names' order matches their ages in Prune.
constexpr char kOldest[] = "000000000000000a.png";
constexpr char kOlder[] = "000000000000000b.png";
constexpr char kNewer[] = "000000000000000c.png";
constexpr char kNewest[] = "000000000000000d.png";

// The bound is {most files, most bytes}, as the cases show. `left` and `bytesLeft` are what must
// remain afterwards.
struct BoundCase {
    const char* label;
    CacheBound bound;
    std::set<std::string> left;
    std::uintmax_t bytesLeft;

    friend void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.label; }
};

class Prune : public CacheFolder, public testing::WithParamInterface<BoundCase> {};

TEST_P(Prune, RemovesTheOldestUntilWithinTheBound) {
    fs::create_directories(folder());
    // Written out of order: the times decide, not the names or the order of writing.
    put(kNewer, 300, minutes(20));
    put(kOldest, 100, minutes(40));
    put(kNewest, 400, minutes(10));
    put(kOlder, 200, minutes(30));
    // The usage returned describes what is left after pruning, not what was removed.
    const auto usage = pruneCache(folder(), GetParam().bound);
    EXPECT_EQ(names(), GetParam().left);
    EXPECT_EQ(usage.files, GetParam().left.size());
    EXPECT_EQ(usage.bytes, GetParam().bytesLeft);
}

// The sizes are 100, 200, 300 and 400 bytes, 1000 in all. With 650 allowed, dropping the oldest
// gives 900, then 700, then 400, which fits. With exactly 700 allowed, pruning stops at 700, so
// the bound is inclusive. {0, 0} empties the folder.
INSTANTIATE_TEST_SUITE_P(
    NameCache, Prune,
    testing::Values(BoundCase{"within", {4, 1000}, {kOldest, kOlder, kNewer, kNewest}, 1000},
                    BoundCase{"files", {2, 1000}, {kNewer, kNewest}, 700},
                    BoundCase{"bytes", {10, 650}, {kNewest}, 400},
                    BoundCase{"bytes_exactly", {10, 700}, {kNewer, kNewest}, 700},
                    BoundCase{"nothing", {0, 0}, {}, 0}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.label); });

// Each foreign entry is off the pattern in one way: a folder, uppercase hex, a .bak suffix,
// fifteen digits, or another name. All are ten hours old, and even a bound of {0, 0} must leave
// them.
TEST_F(CacheFolder, PruningLeavesWhatIsNotOurs) {
    fs::create_directories(folder() / "00000000000000ff.png");
    put("notes.txt", 10, minutes(600));
    put("ABCDEF0123456789.png", 10, minutes(600));
    put("0123456789abcdef.png.bak", 10, minutes(600));
    put("0123456789abcde.png", 10, minutes(600));
    put("left-by-someone.tmp", 10, minutes(600));
    std::set<std::string> foreign = {"00000000000000ff.png", "notes.txt",
                                     "ABCDEF0123456789.png", "0123456789abcdef.png.bak",
                                     "0123456789abcde.png",  "left-by-someone.tmp"};
    // A link named as an image of ours, to a file outside: neither is removed.
    const auto outside = put("../outside.png", 10, minutes(600));
    // The error_code overload reports a failed link instead of throwing. Where no link could be
    // made, none is expected in the listing.
    std::error_code noLinks;
    fs::create_symlink(outside, folder() / "00000000000000ee.png", noLinks);
    if (!noLinks) foreign.insert("00000000000000ee.png");
    // Zero files reported: foreign entries are not counted in the usage either.
    EXPECT_EQ(pruneCache(folder(), {0, 0}).files, 0u);
    EXPECT_EQ(names(), foreign);
    // The link's target outside the folder survives, so the link was not followed to remove what
    // it points at.
    EXPECT_TRUE(fs::exists(outside));
}

// A cache folder linked to a folder of files named like ours (5,000 of them, in the case that
// was found): nothing there is removed, nothing written.
TEST_F(CacheFolder, ALinkedFolderIsNeitherPrunedNorUsed) {
    // Files named like cache images sit in another folder, and folder() then becomes a directory
    // link to it.
    const auto elsewhere = folder().parent_path() / "elsewhere";
    fs::create_directories(elsewhere);
    for (const char* name : {kOldest, kOlder, kNewer}) std::ofstream(elsewhere / name) << "not ours";
    std::error_code noLinks;
    fs::create_directory_symlink(elsewhere, folder(), noLinks);
    if (noLinks) GTEST_SKIP() << "this system makes no links here: " << noLinks.message();
    EXPECT_TRUE(cacheFolderIsLinked(folder()));
    EXPECT_EQ(pruneCache(folder(), {0, 0}).files, 0u);
    // All three files remain behind the link; the count is taken through the real folder, not
    // through the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 3);
}

TEST_F(CacheFolder, PruningStopsAtOnceWhenAsked) {
    fs::create_directories(folder());
    put(kOldest, 10, minutes(40));
    put(kNewer, 10, minutes(20));
    // Stop is already set, so a call that would otherwise empty the folder under {0, 0} removes
    // nothing.
    const std::atomic<bool> stop{true};
    pruneCache(folder(), {0, 0}, &stop);
    EXPECT_EQ(names(), (std::set<std::string>{kOldest, kNewer}));
    // The cache folder here is a real directory, the case opposite to the linked one above.
    EXPECT_FALSE(cacheFolderIsLinked(folder()));
}

// Three temporary-file forms that are 61 minutes old are removed: two name patterns and the name
// files::temporaryBeside gives. One that is 59 minutes old stays, so the age cut lies between the
// two. A kept temporary file is not counted: usage is kNewest alone, one file of 10 bytes.
TEST_F(CacheFolder, PruningRemovesTheTemporaryFilesACrashLeft) {
    fs::create_directories(folder());
    put(kNewest, 10, minutes(1));
    put(std::string(kOldest) + ".1f2e3d4c5b6a7980.tmp", 10, minutes(61));
    put(std::string(".") + kOldest + ".1f2e3d4c5b6a7980.0123456789abcdef.tmp", 10, minutes(61));
    put(files::temporaryBeside(folder() / kOlder).filename().string(), 10, minutes(61));
    const auto writing = std::string(kOlder) + ".1f2e3d4c5b6a7980.tmp";
    put(writing, 10, minutes(59));
    const auto usage = pruneCache(folder(), kCacheBound);
    EXPECT_EQ(names(), (std::set<std::string>{kNewest, writing}));
    EXPECT_EQ(usage.files, 1u);
    EXPECT_EQ(usage.bytes, 10u);
}

// A folder that does not exist gives zero usage instead of an error.
TEST_F(CacheFolder, AMissingFolderIsEmpty) {
    const auto usage = pruneCache(folder(), {0, 0});
    EXPECT_EQ(usage.files, 0u);
    EXPECT_EQ(usage.bytes, 0u);
}

// A row 57 high, names at most 900 wide, an em of 40: ink reaches 20 past them.
const NameImageBounds kBounds = nameImageBounds({57, 40, 900});

// 3 by 2 pixels at 4 bytes each is 24 bytes valued 0, 10, ..., 230. Every byte is distinct and
// within uint8_t.
pngfile::RgbaImage smallImage() {
    pngfile::RgbaImage image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>(i * 10);
    return image;
}

// The stored kOldest is dated 40 minutes back after storing, since storing dates it now. Reading
// it through useCachedImage makes it count as newer than kNewer. Pruning to two files then drops
// kOlder, at 30 minutes, and keeps kOldest.
TEST_F(CacheFolder, AFileUsedOutlivesNewerOnes) {
    fs::create_directories(folder());
    storeNameImage(writer, folder(), kOldest, smallImage(), {});
    fs::last_write_time(folder() / kOldest, now - minutes(40));
    put(kOlder, 10, minutes(30));
    put(kNewer, 10, minutes(20));
    EXPECT_TRUE(useCachedImage(folder() / kOldest, kBounds).offset);
    pruneCache(folder(), {2, 1000});
    EXPECT_EQ(names(), (std::set<std::string>{kOldest, kNewer}));
    // A name with no file gives no offset rather than throwing.
    EXPECT_FALSE(useCachedImage(folder() / kNewest, kBounds).offset);
}

// The folder is not created first, so storing must create it. The returned count must equal the
// file's size on disk, and the offset {-3, -7} must come back unchanged.
TEST_F(CacheFolder, StoresAnImageThatReadsBackWithItsOffset) {
    const auto image = smallImage();
    const pngfile::ImageOffset offset{-3, -7};
    const auto bytes = storeNameImage(writer, folder(), kOldest, image, offset);
    EXPECT_EQ(names(), (std::set<std::string>{kOldest}));
    EXPECT_EQ(bytes, fs::file_size(folder() / kOldest));
    const auto read = pngfile::readPng(folder() / kOldest, {.maxSide = 16, .maxBytes = 4096});
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_EQ(read.image->width, 3);
    EXPECT_EQ(read.image->rgba, image.rgba);
    EXPECT_EQ(useCachedImage(folder() / kOldest, kBounds).offset, offset);
}

// A file emptied or cut short (a power cut after the rename) is not an image: it goes, and
// the name is set again.
TEST_F(CacheFolder, ADamagedFileIsNotUsedAndGoes) {
    // This first store only measures a whole file. Inside the loop, the store at an existing name
    // keeps what is there, and each truncated file is removed by the failed read before the next
    // pass stores again.
    storeNameImage(writer, folder(), kOldest, smallImage(), {});
    const auto whole = fs::file_size(folder() / kOldest);
    // The sizes cover an empty file, a 20-byte stub and a file one byte short of whole.
    for (const std::uintmax_t size : {std::uintmax_t{0}, std::uintmax_t{20}, whole - 1}) {
        storeNameImage(writer, folder(), kOldest, smallImage(), {});
        fs::resize_file(folder() / kOldest, size);
        EXPECT_FALSE(useCachedImage(folder() / kOldest, kBounds).offset) << size << " bytes";
        EXPECT_FALSE(fs::exists(folder() / kOldest)) << size << " bytes";
    }
}

// Whatever stands at the image's name is kept as it is, and nothing else is left beside it.
struct TakenCase {
    const char* label;
    void (*make)(const fs::path& at);

    friend void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.label; }
};

class StoringWhereTaken : public CacheFolder, public testing::WithParamInterface<TakenCase> {};

// Whatever stands at the name is made first: a file, a folder or a dangling link. Storing must
// then report 0 bytes and leave the entry's type, size and lone presence as they were.
TEST_P(StoringWhereTaken, KeepsWhatIsThere) {
    fs::create_directories(folder());
    const auto target = folder() / kOldest;
    GetParam().make(target);
    const auto type = fs::symlink_status(target).type();
    std::error_code noSize;
    // With an error_code, file_size yields the same error value for a folder or dangling link both
    // before and after, so the comparison still holds for them.
    const auto bytes = fs::file_size(target, noSize);
    EXPECT_EQ(storeNameImage(writer, folder(), kOldest, smallImage(), {}), 0u);
    EXPECT_EQ(fs::symlink_status(target).type(), type);
    EXPECT_EQ(fs::file_size(target, noSize), bytes);
    EXPECT_EQ(names(), (std::set<std::string>{kOldest}));
}

// The link's target, the same name plus .elsewhere, is never created, so the link dangles.
std::vector<TakenCase> takenCases() {
    std::vector<TakenCase> cases = {
        {"image", [](const fs::path& at) { std::ofstream(at, std::ios::binary) << "12345"; }},
        {"folder", [](const fs::path& at) { fs::create_directory(at); }},
    };
    // Wine cannot make links.
#if !defined(_WIN32)
    cases.push_back({"link", [](const fs::path& at) { fs::create_symlink(at.string() + ".elsewhere", at); }});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(NameCache, StoringWhereTaken, testing::ValuesIn(takenCases()),
                         [](const testing::TestParamInfo<TakenCase>& info) { return info.param.label; });

// folderUnderAFile puts the cache folder's path through a regular file so the folder cannot be
// made. The empty image is one libpng refuses to encode.
struct FailedStoreCase {
    const char* label;
    bool folderUnderAFile;
    pngfile::RgbaImage image;

    friend void PrintTo(const FailedStoreCase& c, std::ostream* os) { *os << c.label; }
};

class FailedStore : public testing::TestWithParam<FailedStoreCase> {};

// Both failures must throw an error naming the image's file and leave nothing else behind. Without
// the file in the way, only the empty cache folder remains.
TEST_P(FailedStore, NamesTheFileAndLeavesNoTemporaryFile) {
    ScratchFolder scratch;
    pngfile::PngWriter writer;
    auto folder = scratch.path() / "cache";
    if (GetParam().folderUnderAFile) {
        std::ofstream(scratch.path() / "file") << "x";
        folder = scratch.path() / "file" / "cache";
    }
    try {
        storeNameImage(writer, folder, kOldest, GetParam().image, {});
        ADD_FAILURE() << "stored in " << folder;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(kOldest), std::string::npos) << e.what();
    }
    std::vector<fs::path> left;
    for (const auto& entry : fs::recursive_directory_iterator(scratch.path())) left.push_back(entry.path());
    const auto expected =
        GetParam().folderUnderAFile ? std::vector{scratch.path() / "file"} : std::vector{folder};
    EXPECT_EQ(left, expected);
}

INSTANTIATE_TEST_SUITE_P(NameCache, FailedStore,
                         testing::Values(FailedStoreCase{"folder_under_a_file", true, smallImage()},
                                         FailedStoreCase{"image_libpng_refuses", false, {}}),
                         [](const testing::TestParamInfo<FailedStoreCase>& info) {
                             return std::string(info.param.label);
                         });

// This is the reflected CRC-32 that PNG chunks carry. `0u - (crc & 1u)` is all ones when the low
// bit is set and zero otherwise, so the polynomial is XORed in only then. The all-ones start and
// the final inversion complete it.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes `value` most significant byte first at `at`. The caller must leave four bytes of room
// there.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The inverse of putBigEndian: four bytes read most significant first.
std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A chunk's data changed as `change` says, its CRC made right again, so that only what the
// data says is wrong.
std::string withChunk(std::string png, std::string_view type, void (*change)(std::string& data)) {
    // A PNG opens with an 8-byte signature. Each chunk is a 4-byte length, a 4-byte type, the data
    // and a 4-byte CRC, so the next chunk starts 12 + length further on; IHDR at 8 with length 13
    // puts the next chunk at 33.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const auto length = bigEndianAt(png, at);
        if (png.compare(at + 4, 4, type) == 0) {
            auto data = png.substr(at + 8, length);
            change(data);
            // The length field is not rewritten, so `change` must keep the data's size, as both
            // changes below do. The CRC is then taken over the type and the data.
            png.replace(at + 8, length, data);
            putBigEndian(png, at + 8 + length, crc32(std::string_view(png).substr(at + 4, 4 + length)));
            return png;
        }
        at += 12 + length;
    }
    // If no chunk of that type is found, the failure is recorded and the bytes come back
    // unchanged.
    ADD_FAILURE() << "no " << type << " chunk";
    return png;
}

pngfile::RgbaImage inkedImage(int width, int height) {
    // The multiplication is done in size_t so that large sizes such as the bounds' maximum cannot
    // overflow int.
    pngfile::RgbaImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    // Byte i is i * 37 mod 256, a varied pattern rather than blank pixels.
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>(i * 37);
    return image;
}

std::string encoded(const pngfile::RgbaImage& image, pngfile::ImageOffset offset) {
    pngfile::PngWriter writer;
    const auto bytes = writer.encode(image, offset);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A file at an image's name that the engine could not have made for the room: a picture
// the size of the screen, placed over the game, or damaged where only decoding shows it.
struct ForgedCase {
    // `make` gives the file's bytes; `used` says whether the cache must accept them.
    const char* label;
    std::string (*make)();
    bool used;
};

class CachedImageCheck : public CacheFolder, public testing::WithParamInterface<ForgedCase> {};

TEST_P(CachedImageCheck, UsesOnlyWhatTheEngineCouldMake) {
    fs::create_directories(folder());
    std::ofstream(folder() / kOldest, std::ios::binary) << GetParam().make();
    const auto cached = useCachedImage(folder() / kOldest, kBounds);
    EXPECT_EQ(cached.offset.has_value(), GetParam().used);
    // What is not used goes, so that the name is set again.
    EXPECT_EQ(fs::exists(folder() / kOldest), GetParam().used);
}

// The bounds allow ink 20 past the row on each side: {-20, -20} at full size is accepted, while
// {0, -21} and one pixel wider or higher are not. The last two cases look like valid PNGs until
// their header or pixel data is read.
INSTANTIATE_TEST_SUITE_P(
    NameCache, CachedImageCheck,
    testing::Values(
        ForgedCase{"largest_the_engine_makes",
                   [] { return encoded(inkedImage(kBounds.maxWidth, kBounds.maxHeight), {-20, -20}); }, true},
        ForgedCase{"one_wider", [] { return encoded(inkedImage(kBounds.maxWidth + 1, 2), {}); }, false},
        ForgedCase{"one_higher", [] { return encoded(inkedImage(2, kBounds.maxHeight + 1), {}); }, false},
        ForgedCase{"offset_past_the_int_range", [] { return encoded(inkedImage(3, 2), {0x7fffffff, 0}); }, false},
        ForgedCase{"over_the_game", [] { return encoded(inkedImage(3, 2), {-1400, -300}); }, false},
        ForgedCase{"one_further_up", [] { return encoded(inkedImage(3, 2), {0, -21}); }, false},
        ForgedCase{"header_says_60000_square",
                   [] {
                       // IHDR's data starts with the width and then the height, each four bytes
                       // big-endian.
                       return withChunk(encoded(inkedImage(3, 2), {}), "IHDR", [](std::string& data) {
                           putBigEndian(data, 0, 60000);
                           putBigEndian(data, 4, 60000);
                       });
                   },
                   false},
        ForgedCase{"pixels_zeroed",
                   [] {
                       return withChunk(encoded(inkedImage(40, 20), {}), "IDAT",
                                        [](std::string& data) { std::fill(data.begin(), data.end(), '\0'); });
                   },
                   false}),
    [](const testing::TestParamInfo<ForgedCase>& info) { return std::string(info.param.label); });

// Something the cache did not make stands at an image's name: it is left as it is, never read
// through, and the name cannot be kept there, which the worker tells.
struct ForeignCase {
    // `cause` is the exact text expected in the CacheProblem thrown.
    const char* label;
    void (*make)(const fs::path& at);
    const char* cause;
};

class ForeignAtTheName : public CacheFolder, public testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignAtTheName, IsRefusedAndLeft) {
    fs::create_directories(folder());
    const auto at = folder() / kOldest;
    GetParam().make(at);
    const auto type = fs::symlink_status(at).type();
    try {
        // Reading must throw CacheProblem instead of returning an empty result.
        useCachedImage(at, kBounds);
        ADD_FAILURE() << "used";
    } catch (const CacheProblem& problem) {
        EXPECT_EQ(problem.cause, GetParam().cause);
        EXPECT_NE(std::string(problem.what()).find(kOldest), std::string::npos) << problem.what();
    }
    // The entry keeps its type, so it was neither removed nor replaced.
    EXPECT_EQ(fs::symlink_status(at).type(), type);
}

std::vector<ForeignCase> foreignCases() {
    std::vector<ForeignCase> cases = {
        {"folder", [](const fs::path& at) { fs::create_directory(at); },
         "a name image: a folder, not a regular file; it is left as it is"},
    };
#if !defined(_WIN32)
    // Even a link to a valid picture is refused, since links are not followed.
    cases.push_back({"link_to_a_picture",
                     [](const fs::path& at) {
                         std::ofstream(at.string() + ".theirs", std::ios::binary) << encoded(inkedImage(3, 2), {});
                         fs::create_symlink(at.string() + ".theirs", at);
                     },
                     "a name image: a symbolic link, which is not followed; it is left as it is"});
    cases.push_back({"link_to_dev_zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
                     "a name image: a symbolic link, which is not followed; it is left as it is"});
    // Opening a named pipe to read blocks until something writes to it, so it is refused without
    // being opened.
    cases.push_back({"named_pipe", [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); },
                     "a name image: a named pipe, not a regular file; it is left as it is"});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(NameCache, ForeignAtTheName, testing::ValuesIn(foreignCases()),
                         [](const testing::TestParamInfo<ForeignCase>& info) { return std::string(info.param.label); });

}  // namespace
