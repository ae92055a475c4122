/*
 * Starts a text worker whose font opener and cache folder both come from the data folder.
 */
#include "text_start.h"

#include "name_cache.h"
#include "name_fonts.h"

std::unique_ptr<TextWorker> startTextWorker(const std::filesystem::path& dataFolder) {
    return std::make_unique<TextWorker>(nameFontsOpener(dataFolder), cacheFolder(dataFolder));
}
