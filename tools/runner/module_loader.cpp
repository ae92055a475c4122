/*
 * Wraps a loaded shared library in a handle, using LoadLibraryW and GetProcAddress on Windows and
 * dlopen and dlsym elsewhere. open first closes any module already held, close releases the
 * library and clears the handle, and the destructor closes it, so each Module holds at most one
 * library. moduleFileName adds the platform's library suffix, and executableDir returns the
 * program folder.
 */
#include "module_loader.h"

#include <utility>

#include "program_folder.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace hostrun {

// The moved-from module's handle becomes null, so its destructor releases nothing.
Module::Module(Module&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Module& Module::operator=(Module&& other) noexcept {
    if (this != &other) {
        // Moving a module onto itself does nothing; otherwise this module's library is released
        // before it takes the other's.
        close();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Module::~Module() { close(); }

#if defined(_WIN32)

bool Module::open(const std::filesystem::path& path, std::string& error) {
    close();
    handle_ = reinterpret_cast<void*>(LoadLibraryW(path.wstring().c_str()));
    if (handle_ == nullptr)
        error = "cannot load module (Windows error " + std::to_string(GetLastError()) + ")";
    return handle_ != nullptr;
}

void Module::close() {
    if (handle_ == nullptr) return;
    FreeLibrary(reinterpret_cast<HMODULE>(handle_));
    handle_ = nullptr;
}

void* Module::symbol(const char* name) const {
    // A closed module gives null for any symbol.
    if (handle_ == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(handle_), name));
}

std::string moduleFileName(const std::string& stem) { return stem + ".dll"; }

#else

bool Module::open(const std::filesystem::path& path, std::string& error) {
    close();
    // RTLD_NOW resolves every symbol at load, so a missing one fails here rather than at its first
    // call. RTLD_LOCAL keeps the library's symbols out of the lookup for libraries loaded later.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? why : "cannot load module";
    }
    return handle_ != nullptr;
}

void Module::close() {
    if (handle_ == nullptr) return;
    dlclose(handle_);
    handle_ = nullptr;
}

void* Module::symbol(const char* name) const {
    // A closed module gives null for any symbol.
    if (handle_ == nullptr) return nullptr;
    return dlsym(handle_, name);
}

std::string moduleFileName(const std::string& stem) { return stem + ".so"; }

#endif

std::filesystem::path executableDir() { return programFolder(); }

}  // namespace hostrun
