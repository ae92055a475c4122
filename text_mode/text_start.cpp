#include "text_start.h"

#include "data_folder.h"
#include "name_cache.h"
#include "name_fonts.h"

std::unique_ptr<TextWorker> startTextWorker(const std::filesystem::path& dataFolder) {
    // Asked on the worker only: the first question starts fontconfig or reads the index.
    auto system = std::make_shared<SystemFonts>(systemFontIndexFile(dataFolder));
    auto open = [dataFolder, system](FontsReport& report) {
        return openNameFonts(dataFolder, system, report);
    };
    return std::make_unique<TextWorker>(std::move(open), cacheFolder(dataFolder));
}
