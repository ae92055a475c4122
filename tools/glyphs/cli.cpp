/*
 * Parses the veltrona-glyphs command line with CLI11 into exactly one of four subcommands (build,
 * check, install or text), each filling its own struct of raw argument strings. Those strings are
 * then turned into the command's options, with paths read as UTF-8, and the command runs. Without
 * --font, build and text take the default font chain, or the machine's own font when none of it is
 * installed, and say on the error stream which fonts draw. Results go to out; choices, warnings
 * and build and install progress go to err. Each failure becomes one error line and an exit
 * status: usage or refused input and output give kExitUsage, other failures kExitFailed.
 */
#include "cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "build_command.h"
#include "char_sets.h"
#include "check_command.h"
#include "default_fonts.h"
#include "default_set.h"
#include "escaped_quote.h"
#include "install_command.h"
#include "more_fonts.h"
#include "path_text.h"
#include "player_commands.h"
#include "png_error.h"
#include "printable.h"
#include "program_folder.h"
#include "system_fallbacks.h"
#include "system_fonts.h"
#include "text_command.h"
#include "tool_error.h"

namespace {

constexpr char kProgram[] = "veltrona-glyphs";
// Caps both --jobs and the default thread count taken from the machine.
constexpr unsigned kMaxThreads = 64;
// The package's data folder, beside the program: Veltrona\data\assets\png.
constexpr char kPackageDataFolder[] = "data";

// Pads each set name to 16 columns with at least one space: "ascii" gets 11 spaces, and a name of
// 15 or more characters gets just 1.
std::string setList() {
    std::string text = "Character sets:\n";
    for (const auto& set : characterSets()) {
        text += "  " + std::string(set.name) +
                std::string(16 - std::min<std::size_t>(set.name.size(), 15), ' ') +
                std::string(set.description) + "\n";
    }
    return text;
}

// The only values --set accepts.
std::vector<std::string> setNames() {
    std::vector<std::string> names;
    for (const auto& set : characterSets()) names.emplace_back(set.name);
    return names;
}

// "a, b and c", for messages.
std::string listed(const std::vector<std::string>& items) {
    // For example, {"a"} gives "a", {"a", "b"} gives "a and b", and an empty list gives "".
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

// CLI11's own path checks read a path in the ANSI code page on Windows, which cannot name
// every folder (C:\Users\太郎); these read it as UTF-8, as the commands do.
CLI::Validator existingFolder() {
    // In CLI11 an empty return means the value passes; any other string is the error shown.
    return {[](std::string& text) -> std::string {
                std::error_code error;
                const auto type = std::filesystem::status(pathFromUtf8(text), error).type();
                if (type == std::filesystem::file_type::directory) return {};
                // An escaped-quote problem is reported ahead of "does not exist", since such a
                // text cannot name the intended folder.
                if (auto quote = escapedQuoteProblem(text); !quote.empty()) return quote;
                // A status error, such as a denied permission, is reported as a folder that does
                // not exist.
                if (type == std::filesystem::file_type::not_found || error)
                    return "Directory does not exist: " + text;
                return "Directory is actually a file: " + text;
            },
            "DIR"};
}

// A file or folder still to be written: only the escaped quote is told before it is tried.
CLI::Validator outputPath() {
    // Whether the path can be written is left for the command to find out.
    return {[](std::string& text) { return escapedQuoteProblem(text); }, "PATH"};
}

CLI::Validator existingFile() {
    return {[](std::string& text) -> std::string {
                std::error_code error;
                const auto type = std::filesystem::status(pathFromUtf8(text), error).type();
                if (type == std::filesystem::file_type::regular) return {};
                if (auto quote = escapedQuoteProblem(text); !quote.empty()) return quote;
                if (type == std::filesystem::file_type::not_found || error)
                    return "File does not exist: " + text;
                if (type == std::filesystem::file_type::directory)
                    return "File is actually a directory: " + text;
                // Other file types, such as a device or a pipe, pass; whatever opens them decides.
                return {};
            },
            "FILE"};
}

// Computed when the options are registered, so the help lists this machine's default chain and
// folder.
std::string defaultFontsHelp() {
    const auto chain = defaultFontChain();
    std::vector<std::string> files;
    for (const auto& font : chain.fonts) files.emplace_back(font.file);
    return "Without --font, the first of these in " + displayText(chain.folder) + " draws and the others " +
           "fall back: " + listed(files);
}

// Runs the same parseCodeRange the build uses and returns its ToolError text as CLI11's message;
// the parsed range is discarded.
std::string validateRange(const std::string& text) {
    try {
        parseCodeRange(text);
        return {};
    } catch (const ToolError& e) {
        return e.what();
    }
}

struct BuildArguments {
    std::string dataFolder;
    std::string fontPath;
    // Set in runCli from whether --font appeared, after parsing.
    bool fontGiven = false;
    long faceIndex = 0;
    std::vector<std::string> fallbacks;
    std::vector<std::string> sets;
    std::vector<std::string> ranges;
    std::string namesFile;
    bool onlyMissing = false;
    // hardware_concurrency may report 0; the clamp turns that into 1 and caps large machines at
    // kMaxThreads.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
};

struct TextArguments {
    std::vector<std::string> names;
    std::string namesFile;
    std::string output;
    std::string fontPath;
    long faceIndex = 0;
    std::vector<std::string> fallbacks;
    int size = kDefaultTextSize;
};

struct InstallArguments {
    std::string dataFolder;
    std::string from;
};

struct CheckArguments {
    std::string dataFolder;
    std::string namesFile;
    std::vector<std::string> names;
    // Stays unset unless --at-least is given, and then check fails on any missing file.
    std::optional<double> atLeast;
};

// Returns the subcommand so that runCli can count --font on it after parsing.
CLI::App* addBuild(CLI::App& app, BuildArguments& args) {
    auto* build = app.add_subcommand("build", "Render glyph images from a font into DATA/assets/png.");
    build->add_option("-d,--data", args.dataFolder, "The host's data folder; images go to DATA/assets/png")
        ->required()
        ->check(existingFolder());
    build->add_option("-f,--font", args.fontPath, "Font file: TTF, OTF or TTC. " + defaultFontsHelp());
    build->add_option("--face", args.faceIndex, "Face of a TTC collection, from 0, of the main font")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    build
        ->add_option("--fallback", args.fallbacks,
                     "Fonts for the characters the main font lacks, tried in order; drawn at the main "
                     "font's size and baseline. Emoji come from the first colour font that has them")
        ->check(existingFile());
    build->add_option("-s,--set", args.sets, "Character sets, combinable: --set ascii,latin")
        ->delimiter(',')
        ->check(CLI::IsMember(setNames()));
    build->add_option("-c,--chars", args.ranges, "Code points and ranges: --chars U+3042,U+30A0-U+30FF")
        ->delimiter(',')
        ->check(CLI::Validator(validateRange, "U+HEX[-U+HEX]"));
    build
        ->add_option("-n,--names", args.namesFile,
                     "UTF-8 names file, one name a line: draws exactly the characters of those names")
        ->check(existingFile());
    build->add_flag("--missing", args.onlyMissing,
                    "Draw only the characters whose files are not there yet; the others stay as they are");
    // The default shown in help is the machine-derived value already in args.threads.
    build->add_option("-j,--jobs", args.threads, "Threads to draw with")
        ->capture_default_str()
        ->check(CLI::Range(1u, kMaxThreads));
    build->footer(setList() + "Without --set, --chars or --names the default set is drawn: " +
                  std::string(kDefaultSetDescription) + ".");
    return build;
}

// Returns the subcommand so that runCli can count --font on it.
CLI::App* addText(CLI::App& app, TextArguments& args) {
    auto* text =
        app.add_subcommand("text", "Set names as text, each as one image, to see how they will look.");
    text->add_option("names", args.names, "Names to set (UTF-8)");
    text->add_option("-n,--names", args.namesFile, "Names file, one name a line")->check(existingFile());
    text->add_option("-o,--output", args.output,
                     "The PNG file for one name; a folder for several, which takes one numbered file a name")
        ->required()
        ->check(outputPath());
    text->add_option("--size", args.size, "Height of the images in pixels (the 1080p layout's row height)")
        ->capture_default_str()
        ->check(CLI::Range(8, 1024));
    text->add_option("-f,--font", args.fontPath, "Font file: TTF, OTF or TTC. " + defaultFontsHelp());
    text->add_option("--face", args.faceIndex, "Face of a TTC collection, from 0, of the main font")
        ->check(CLI::NonNegativeNumber);
    text->add_option("--fallback", args.fallbacks, "Fonts for what the main font lacks, tried in order")
        ->check(existingFile());
    return text;
}

void addCheck(CLI::App& app, CheckArguments& args) {
    auto* check = app.add_subcommand(
        "check",
        "List the glyph files the plugin will load for each name and which are missing, and end with the "
        "build command that draws them. Exit 1 if any is missing, or if the glyph folder (DATA/assets/png) "
        "is not there or holds no PNG file.");
    check->add_option("-d,--data", args.dataFolder, "The host's data folder")
        ->required()
        ->check(existingFolder());
    check->add_option("-n,--names", args.namesFile, "Names file, one name a line")->check(existingFile());
    check->add_option("names", args.names, "Names to check");
    check
        ->add_option("--at-least", args.atLeast,
                     "Succeed when at least PERCENT % of the names are drawn whole, even with files missing")
        ->check(CLI::Range(0.0, 100.0));
}

void addInstall(CLI::App& app, InstallArguments& args) {
    auto* install = app.add_subcommand(
        "install",
        "Put the package's glyph set in place: write every image of its data folder into DATA/assets/png, "
        "the same files a copy gives, replacing those there; images of other characters stay.");
    install->add_option("-d,--data", args.dataFolder, "The host's data folder")
        ->required()
        ->check(existingFolder());
    // Left empty, runCli takes the data folder beside the program.
    install
        ->add_option("--from", args.from,
                     "The unpacked package's data folder, whose assets/png is written (default: the data "
                     "folder beside this program)")
        ->check(existingFolder());
}

// Without --font, the system's default chain: its first font present draws, and the others
// present fall back unless --fallback names fallbacks of its own. `lacking` says what becomes
// of the characters only a missing font has. With none of the chain installed (Wine, Proton,
// a stripped system), the machine's own main font draws instead, as in the plugin. Returns
// whether the whole chain is installed.
bool useDefaultFonts(FontSource& font, std::vector<FontSource>& fallbacks, bool fallbacksGiven,
                     const char* command, const char* lacking, SystemFonts& system, std::ostream& err) {
    const auto chain = defaultFontChain();
    auto choice = findDefaultFonts(chain);
    // With no chain font installed, the system's main font replaces font entirely, including its
    // face index, and the fallbacks are left as they were.
    if (choice.installed.empty()) {
        if (auto main = system.mainFont()) {
            err << kProgram << " " << command << ": none of the default fonts is in " << quoted(chain.folder)
                << "; drawing with the system's font " << quoted(main->path) << "\n";
            font = *main;
            return false;
        }
        std::vector<std::string> files;
        for (const auto& font : chain.fonts) files.emplace_back(font.file);
        // BadInput makes reportingFailures exit with kExitUsage.
        throw BadInput("none of the default fonts is in " + quoted(chain.folder) + " (" + listed(files) +
                       "), and the system has no other font; name a font file with --font");
    }
    std::vector<std::string> used;
    for (const auto& font : choice.installed) used.push_back(displayText(font.path.filename()));
    err << kProgram << " " << command << ": drawing with the default fonts in " << displayText(chain.folder)
        << ": " << listed(used) << "\n";
    for (const auto& missing : choice.missing) {
        err << kProgram << " " << command << ": the default font "
            << quoted(chain.folder / pathFromUtf8(missing.file)) << " is not installed (" << missing.name
            << "); " << lacking << "\n";
    }
    // The first installed chain font draws, keeping the face index already in font from --face.
    font = {choice.installed.front().path, font.faceIndex};
    // Fallbacks named with --fallback stay untouched; otherwise the rest of the installed chain,
    // in order, falls back.
    if (!fallbacksGiven) fallbacks.assign(choice.installed.begin() + 1, choice.installed.end());
    // True only when no font of the chain is missing.
    return choice.missing.empty();
}

// The default set is every character the fonts draw: the machine's other fonts of the
// chain's kind draw, after the chain, what it lacks.
void addMoreDefaultFonts(std::vector<FontSource>& fallbacks, const FontSource& font, std::ostream& err) {
    std::vector<FontSource> chain{font};
    chain.insert(chain.end(), fallbacks.begin(), fallbacks.end());
    // The main font and every fallback are passed, so that moreDefaultFonts can see the chain it
    // is to follow.
    const auto more = moreDefaultFonts(chain);
    if (more.empty()) return;
    // Only the folder of the first extra font is named.
    err << kProgram << " build: and for the characters they lack, " << more.size() << " more fonts in "
        << displayText(more.front().path.parent_path()) << "\n";
    // Appended last, so they are tried after the chain.
    fallbacks.insert(fallbacks.end(), more.begin(), more.end());
}

// Characters asked for that the fonts lack come from the machine's other fonts, as the
// plugin finds them; each is named with its path.
void addSystemFallbacks(std::vector<FontSource>& fallbacks, const FontSource& font,
                        const CharacterRequest& request, SystemFonts& system, std::ostream& err) {
    std::vector<FontSource> chain{font};
    chain.insert(chain.end(), fallbacks.begin(), fallbacks.end());
    // Problems the system font lookup collected are printed even when no font is found.
    const auto more = systemFallbacks(request, chain, system);
    for (const auto& line : system.takeProblems())
        err << kProgram << " build: " << escapeControls(line) << "\n";
    if (more.empty()) return;
    std::vector<std::string> paths;
    for (const auto& found : more) paths.push_back(quoted(found.path));
    err << kProgram << " build: and for the characters they lack, the system's "
        << (more.size() == 1 ? "font " : "fonts ") << listed(paths) << "\n";
    fallbacks.insert(fallbacks.end(), more.begin(), more.end());
}

// Without --font: the default chain. Where some of it is missing, the machine's other fonts
// draw what the rest lacks, as in the plugin; the default set takes them all.
void chooseBuildFonts(BuildOptions& options, bool fallbacksGiven, std::ostream& err) {
    // One SystemFonts serves both useDefaultFonts and addSystemFallbacks.
    SystemFonts system;
    const char* lacking = fallbacksGiven ? "the characters only it has are listed as missing"
                                         : "the system's other fonts draw the characters only it has";
    const bool wholeChain =
        useDefaultFonts(options.font, options.fallbacks, fallbacksGiven, "build", lacking, system, err);
    // With --fallback given, no font beyond the ones named is added.
    if (fallbacksGiven) return;
    // Asking for no set, range or names file means the default set, which takes all the extra
    // default fonts. A specific request gets system fonts only when part of the chain is missing.
    if (asksForNothing(options.characters)) {
        addMoreDefaultFonts(options.fallbacks, options.font, err);
    } else if (!wholeChain) {
        addSystemFallbacks(options.fallbacks, options.font, options.characters, system, err);
    }
}

BuildOptions buildOptions(const BuildArguments& args, bool progressBar, std::ostream& err) {
    BuildOptions options;
    options.dataFolder = pathFromUtf8(args.dataFolder);
    // fontPath is empty when --font is absent; chooseBuildFonts then replaces this font.
    options.font = {pathFromUtf8(args.fontPath), args.faceIndex};
    // Fallback fonts always use face 0; --face applies only to the main font.
    for (const auto& fallback : args.fallbacks) options.fallbacks.push_back({pathFromUtf8(fallback), 0});
    options.characters.sets = args.sets;
    options.characters.ranges = args.ranges;
    if (!args.namesFile.empty()) options.characters.namesFile = pathFromUtf8(args.namesFile);
    options.threads = args.threads;
    options.progressBar = progressBar;
    options.onlyMissing = args.onlyMissing;
    // Whether fallbacks were given is judged by the list being non-empty.
    if (!args.fontGiven) chooseBuildFonts(options, !args.fallbacks.empty(), err);
    return options;
}

TextOptions textOptions(const TextArguments& args, bool fontGiven, std::ostream& err) {
    TextOptions options;
    FontSource font{pathFromUtf8(args.fontPath), args.faceIndex};
    std::vector<FontSource> fallbacks;
    for (const auto& fallback : args.fallbacks) fallbacks.push_back({pathFromUtf8(fallback), 0});
    // As in the plugin, the machine's other fonts draw what the chain lacks.
    if (!fontGiven) {
        SystemFonts system;
        // The chain-complete result is not used here, and no system fallbacks are added at this
        // point.
        useDefaultFonts(font, fallbacks, !args.fallbacks.empty(), "text",
                        "the system's other fonts draw the characters only it has", system, err);
    }
    // The main font comes first, then the fallbacks in order.
    options.fonts.push_back(font);
    options.fonts.insert(options.fonts.end(), fallbacks.begin(), fallbacks.end());
    options.size = args.size;
    options.names = args.names;
    if (!args.namesFile.empty()) options.namesFile = pathFromUtf8(args.namesFile);
    options.output = pathFromUtf8(args.output);
    return options;
}

CheckOptions checkOptions(const CheckArguments& args) {
    CheckOptions options;
    // openFonts is left unset, so runCheck finds fonts as the plugin does.
    options.dataFolder = pathFromUtf8(args.dataFolder);
    options.names = args.names;
    if (!args.namesFile.empty()) options.namesFile = pathFromUtf8(args.namesFile);
    options.atLeastPercent = args.atLeast;
    return options;
}

// Runs a command that writes files: one line for whatever stops it, exit status 2 for
// refused input or output, 1 for any other failure.
template <class Work>
int reportingFailures(const char* command, std::ostream& err, Work work) {
    // Handlers are tried in order, so the two usage errors above std::exception get kExitUsage
    // rather than kExitFailed.
    try {
        work();
        return kExitOk;
    } catch (const files::OutputRefused& e) {
        err << kProgram << " " << command << ": " << e.what() << "\n";
        return kExitUsage;
    } catch (const BadInput& e) {
        err << kProgram << " " << command << ": " << e.what() << "\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        err << kProgram << " " << command << ": " << e.what() << "\n";
        return kExitFailed;
    }
}

}  // namespace

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool progressBar) {
    CLI::App app("Glyph images for the Veltrona scoreboard overlay.", kProgram);
    // Exactly one subcommand must be given, so each command below runs alone and build can be the
    // fall-through case.
    app.require_subcommand(1);
    BuildArguments buildArgs;
    CheckArguments checkArgs;
    InstallArguments installArgs;
    TextArguments textArgs;
    auto* build = addBuild(app, buildArgs);
    addCheck(app, checkArgs);
    addInstall(app, installArgs);
    auto* text = addText(app, textArgs);
    // Started without a command, as a double-click starts it: what a player can type.
    if (argc <= 1) {
        printPlayerUsage(err);
        return kExitUsage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints help or the error. Help gives 0, mapped to kExitOk; any other status
        // becomes kExitUsage.
        int status = app.exit(e, out, err);
        return status == 0 ? kExitOk : kExitUsage;
    }

    if (app.got_subcommand("check")) {
        // Names are not required by CLI11, so having at least one source is checked here.
        if (checkArgs.names.empty() && checkArgs.namesFile.empty()) {
            err << kProgram << " check: give names as arguments or in a file with --names\n";
            return kExitUsage;
        }
        try {
            // A 1 from runCheck means missing files or a share below the bar, giving kExitFailed.
            // Exceptions, such as a refused names file, give kExitUsage.
            return runCheck(checkOptions(checkArgs), out) == 0 ? kExitOk : kExitFailed;
        } catch (const std::exception& e) {
            err << kProgram << " check: " << e.what() << "\n";
            return kExitUsage;
        }
    }

    if (app.got_subcommand("install")) {
        return reportingFailures("install", err, [&] {
            InstallOptions options;
            options.dataFolder = pathFromUtf8(installArgs.dataFolder);
            // Without --from, the package's data folder beside this executable is used.
            options.from = installArgs.from.empty() ? programFolder() / kPackageDataFolder
                                                    : pathFromUtf8(installArgs.from);
            options.progressBar = progressBar;
            // Progress goes to err and the summary to out, only if installing returns without
            // throwing.
            printInstallSummary(installGlyphSet(options, err), out);
        });
    }

    if (app.got_subcommand("text")) {
        if (textArgs.names.empty() && textArgs.namesFile.empty()) {
            err << kProgram << " text: give names as arguments or in a file with --names\n";
            return kExitUsage;
        }
        TextRun run;
        const int status = reportingFailures("text", err, [&] {
            // Warnings are printed only when runText returns, since a throw skips them.
            run = runText(textOptions(textArgs, text->count("--font") > 0, err), out);
            for (const auto& line : run.warnings)
                err << kProgram << " text: " << escapeControls(line) << "\n";
        });
        // Names drawn with boxes turn a success into kExitBoxes after the advice line; a failure
        // keeps its own status.
        if (status != kExitOk || run.boxedNames == 0) return status;
        err << kProgram << " text: " << run.boxedNames << (run.boxedNames == 1 ? " name has" : " names have")
            << " characters no font has, drawn as boxes; name a font that has them with --fallback\n";
        return kExitBoxes;
    }

    // Counted rather than judged by an empty path, so an explicit --font always skips the default
    // chain.
    buildArgs.fontGiven = build->count("--font") > 0;
    return reportingFailures("build", err, [&] {
        // The summary is printed only when the build returns without throwing.
        printBuildSummary(buildGlyphSet(buildOptions(buildArgs, progressBar, err), err), out);
    });
}
