#include <new>
#include <system_error>

#include "ImageWrapper.h"
#include "input_file.h"
#include "world.h"

namespace {
// What the host's texture loader takes: a regular file, opened without waiting on it (a FIFO
// would block the game thread) and looked at on the open handle, so that nothing swapped in
// after a look is read; a device such as /dev/zero is no image.
constexpr std::uintmax_t kMaxImageBytes = 256ull << 20;

bool readableFile(const std::filesystem::path& path) { return files::checkInputFile(path, kMaxImageBytes).ok(); }
}  // namespace

// The stand-in keeps only the path and whether the file could be opened; the host runner
// reads the pixels itself when it paints a screenshot.
ImageWrapper::ImageWrapper(std::filesystem::path path, bool, bool) : handle_(-1), host_(0) {
    auto* w = sim::World::current();
    if (w == nullptr) return;
    if (w->imagesBeforeFailure == 0) throw std::bad_alloc();
    if (w->imagesBeforeFailure > 0) --w->imagesBeforeFailure;
    bool readable = readableFile(path);
    handle_ = w->nextImageHandle++;
    host_ = w->address();
    sim::Call c;
    c.op = sim::Op::ImageWrapper;
    c.text = sim::utf8(path);
    c.value = handle_;
    w->calls.push_back(std::move(c));
    w->images.emplace(handle_, sim::Image{std::move(path), readable});
}

ImageWrapper::~ImageWrapper() {
    // An image made by a world that is gone, or by another one, is not this world's to free.
    auto* w = sim::World::current();
    if (w == nullptr || handle_ < 0 || w->address() != host_) return;
    w->releasedImages.push_back(handle_);
}
