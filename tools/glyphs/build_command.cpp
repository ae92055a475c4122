/*
 * Builds a glyph set and reports it. buildGlyphSet stacks the main font and its fallbacks and
 * plans one job per character to draw. With onlyMissing it drops the characters whose files
 * already exist, and it refuses the whole build if any target path is not a regular file. It then
 * renders the jobs on worker threads behind a progress bar. The BuildResult carries per-font
 * counts, the characters lacking or needing no file and the elapsed time, and printBuildSummary
 * turns it into lines for the user.
 */
#include "build_command.h"

#include <chrono>
#include <iomanip>
#include <system_error>

#include "build_plan.h"
#include "font_stack.h"
#include "glyph_files.h"
#include "glyph_workers.h"
#include "output_file.h"
#include "path_text.h"
#include "png_error.h"
#include "progress_bar.h"
#include "tool_error.h"

namespace {

// Looked at before anything is drawn, so that a refused build changes nothing.
void refuseUnreplaceableOutputs(const std::vector<GlyphJob>& jobs, const std::filesystem::path& folder) {
    std::string first;
    std::size_t count = 0;
    for (const auto& job : jobs) {
        auto path = folder / (job.stem + ".png");
        auto kind = files::unreplaceableKind(path);
        if (!kind) continue;
        // Only the first offender gets a full message; the rest are only counted. For example,
        // three offenders give the first's message plus " (2 more glyph files are not regular
        // files either)".
        if (count++ == 0) first = files::refusalMessage(path, *kind);
    }
    if (count == 0) return;
    if (count == 2) first += " (1 more glyph file is not a regular file either)";
    if (count > 2) {
        first += " (";
        first += std::to_string(count - 1);
        first += " more glyph files are not regular files either)";
    }
    first += "; nothing was written";
    throw files::OutputRefused(first);
}

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Leaves out what is there already: the characters drawn before, and those a font lacks
// whose files came from elsewhere. Returns how many files were there.
std::size_t keepOnlyMissing(GlyphPlan& plan, const std::filesystem::path& folder) {
    // Any filesystem error counts as "not there" rather than throwing, so such a character is
    // drawn again.
    const auto there = [&](const std::string& stem) { return isRegularFile(folder / (stem + ".png")); };
    const auto jobs = plan.jobs.size();
    const auto lacking = plan.missing.size();
    std::erase_if(plan.jobs, [&](const GlyphJob& job) { return there(job.stem); });
    std::erase_if(plan.missing, [&](CodePoint cp) { return there(glyphJobStem(cp)); });
    // Each erase only shrinks its list, so neither difference underflows. For example, 10 jobs cut
    // to 7 and 3 lacking cut to 1 give 3 + 2 = 5 files there.
    return jobs - plan.jobs.size() + lacking - plan.missing.size();
}

}  // namespace

BuildResult buildGlyphSet(const BuildOptions& options, std::ostream& progressOut) {
    const auto start = std::chrono::steady_clock::now();
    BuildResult result;
    result.folder = glyphFolder(options.dataFolder);

    // The main font goes first, so stack index 0 is the main font, as in fonts.main(), fontNames
    // and writtenPerFont.
    std::vector<FontSource> sources{options.font};
    sources.insert(sources.end(), options.fallbacks.begin(), options.fallbacks.end());
    FontStack fonts(sources);
    // Metrics come from the main face only, whichever fonts end up drawing.
    result.metrics = rasterMetrics(fonts.main().face());
    result.writtenPerFont.assign(fonts.size(), 0);
    for (std::size_t i = 0; i < fonts.size(); ++i) result.fontNames.push_back(fonts.at(i).name());

    auto plan = planBuild(options.characters, fonts);
    // Filtering comes before counting, so written and writtenPerFont count only the files this run
    // draws.
    if (options.onlyMissing) result.alreadyThere = keepOnlyMissing(plan, result.folder);
    for (const auto& job : plan.jobs) ++result.writtenPerFont[job.font];
    std::vector<FontSource> drawing;
    // drawing takes, in the order keepFontsInUse gives them, the sources at the stack indexes it
    // returns.
    for (auto font : keepFontsInUse(plan.jobs, fonts.size())) drawing.push_back(sources[font]);

    std::error_code error;
    // An existing folder is not an error here; any real failure becomes a ToolError naming the
    // folder.
    std::filesystem::create_directories(result.folder, error);
    if (error) throw ToolError("cannot create '" + result.folder.string() + "': " + error.message());

    // Only the jobs left after the onlyMissing filter are checked.
    refuseUnreplaceableOutputs(plan.jobs, result.folder);

    ProgressBar progress(progressOut, plan.jobs.size(), options.progressBar);
    // renderGlyphs reports how many glyphs had to be moved or scaled, which the summary prints.
    result.fitted = renderGlyphs(plan.jobs, drawing, result.folder, options.threads, progress);

    result.written = plan.jobs.size();
    result.missing = std::move(plan.missing);
    result.noFileNeeded = std::move(plan.noFileNeeded);
    // The time spans font loading, planning and drawing, measured on the steady clock so that
    // wall-clock changes do not skew it.
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

void printBuildSummary(const BuildResult& result, std::ostream& out) {
    // fontNames.front() always exists, since the stack holds at least options.font.
    out << "Wrote " << result.written << " glyph images to " << displayText(result.folder) << " in "
        << std::fixed << std::setprecision(1) << result.seconds << " s (" << result.fontNames.front() << ", "
        << result.metrics.pixelsPerEm << " pixels per em).\n";
    if (result.alreadyThere > 0) {
        out << "  " << result.alreadyThere << (result.alreadyThere == 1 ? " file was" : " files were")
            << " there already and left as " << (result.alreadyThere == 1 ? "it was" : "they were") << ".\n";
    }
    // Index 0 is the main font, already named in the first line.
    for (std::size_t i = 1; i < result.fontNames.size(); ++i) {
        // The default set offers every Noto font, and many draw nothing the chain lacks.
        if (result.writtenPerFont[i] == 0) continue;
        out << "  " << result.writtenPerFont[i] << " of them from the fallback " << result.fontNames[i]
            << ".\n";
    }
    if (result.fitted > 0) {
        out << result.fitted << (result.fitted == 1 ? " glyph" : " glyphs") << " moved or scaled to fit "
            << (result.fitted == 1 ? "its cell" : "their cells") << ", so that no ink is cut.\n";
    }
    if (!result.missing.empty()) {
        // "fonts" is plural whenever the stack holds more than one font.
        out << "Missing from the font" << (result.fontNames.size() > 1 ? "s" : "") << ", so not written ("
            << result.missing.size() << "): " << formatCodePointRuns(result.missing) << "\n";
    }
    if (!result.noFileNeeded.empty()) {
        out << "No image needed, as names are drawn without them (joiners, variation selectors): "
            << formatCodePointRuns(result.noFileNeeded) << "\n";
    }
}
