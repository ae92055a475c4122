#include "name_code_points.h"

#include "name_layout.h"
#include "utf8.h"

namespace {
// UTF-8 takes at most four bytes a code point: a longer name is cut before it is decoded.
constexpr std::size_t kMaxNameBytes = kMaxNameCodePoints * 4;
}  // namespace

std::vector<char32_t> nameCodePoints(std::string_view name, bool& cut) {
    cut = name.size() > kMaxNameBytes;
    const auto valid = utf8::replaceInvalid(name.substr(0, kMaxNameBytes));
    std::size_t error = 0;
    auto decoded = utf8::decode(valid, error).value_or(std::vector<char32_t>{});
    if (decoded.size() > kMaxNameCodePoints) {
        decoded.resize(kMaxNameCodePoints);
        cut = true;
    }
    return decoded;
}
