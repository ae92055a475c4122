/*
 * Runs a program as a child process with its standard output and standard error sent to two files
 * in a scratch folder, waits for it to end, and returns its exit status together with what both
 * files hold. On Windows, each argument is quoted for the C runtime's parser and a start that
 * fails is retried a few times. Elsewhere, posix_spawn opens the two files as descriptors 1 and 2
 * in the child. Each call overwrites stdout.txt and stderr.txt in the folder it is given.
 */
#include "run_program.h"

#include <fstream>
#include <sstream>
#include <string>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <fcntl.h>
#  include <spawn.h>
#  include <sys/wait.h>
#  include <unistd.h>
#endif

namespace {

// A file that cannot be opened reads as an empty string, because inserting its buffer copies no
// characters.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

#if defined(_WIN32)

// The bytes are taken as UTF-8, so non-ASCII arguments reach the child as the same characters.
std::filesystem::path fromUtf8(const std::string& text) { return std::u8string(text.begin(), text.end()); }

// One argument as the C runtime's command-line parser reads it back.
std::wstring quoted(const std::wstring& argument) {
    // An argument with no space, tab or quote passes as it is; an empty one is still quoted so
    // that it stays an argument.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
    std::wstring result = L"\"";
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        while (i < argument.size() && argument[i] == L'\\') {
            ++i;
            ++backslashes;
        }
        // Backslashes just before the closing quote are doubled so they stay literal: `a b\`
        // becomes `"a b\\"`.
        if (i == argument.size()) {
            result.append(backslashes * 2, L'\\');
            break;
        }
        if (argument[i] == L'"') {
            // Backslashes before a quote are doubled and one more escapes the quote: `say "hi"`
            // becomes `"say \"hi\""`.
            result.append(backslashes * 2 + 1, L'\\');
        } else {
            // Backslashes not followed by a quote are read literally, so they are kept as they
            // are.
            result.append(backslashes, L'\\');
        }
        result.push_back(argument[i]);
    }
    result.push_back(L'"');
    return result;
}

constexpr int kStartAttempts = 3;
constexpr DWORD kStartRetryMilliseconds = 200;

HANDLE inheritableFile(const std::filesystem::path& file) {
    // Inheritable handles, so the child, started with inheritance on, can write to these files.
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &security, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

int spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments,
          const std::filesystem::path& out, const std::filesystem::path& err) {
    std::wstring line = quoted(program.wstring());
    for (const auto& argument : arguments) line += L" " + quoted(fromUtf8(argument).wstring());
    HANDLE outFile = inheritableFile(out);
    HANDLE errFile = inheritableFile(err);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outFile;
    startup.hStdError = errFile;
    PROCESS_INFORMATION process{};
    // Stays as -1 when no start succeeds, which is then the returned status.
    DWORD status = static_cast<DWORD>(-1);
    // Wine now and then refuses to start a process while the other core is busy starting its
    // own (seen once in CI, the runner never started): a start is tried a few times, and a
    // refusal that lasts is said on the child's standard error, where the test shows it.
    bool started = false;
    DWORD startError = 0;
    for (int attempt = 0; attempt < kStartAttempts && !started; ++attempt) {
        if (attempt > 0) Sleep(kStartRetryMilliseconds);
        started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                 &startup, &process) != 0;
        if (!started) startError = GetLastError();
    }
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        const std::string why = "CreateProcessW failed with error " + std::to_string(startError) + "\n";
        DWORD written = 0;
        WriteFile(errFile, why.data(), static_cast<DWORD>(why.size()), &written, nullptr);
    }
    CloseHandle(outFile);
    CloseHandle(errFile);
    return static_cast<int>(status);
}

#else

int spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments,
          const std::filesystem::path& out, const std::filesystem::path& err) {
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into `words`, so `words` must outlive the spawn; argv[0] is the program's path.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens and truncates each file itself before the program runs.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child killed by a signal reports 128 plus the signal's number, as shells do: SIGKILL (9)
    // gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

#endif

}  // namespace

ProcessResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& scratch) {
    auto out = scratch / "stdout.txt";
    auto err = scratch / "stderr.txt";
    ProcessResult result;
    // The files are read only after the child has exited and its output is complete.
    result.status = spawn(program, arguments, out, err);
    result.out = contents(out);
    result.err = contents(err);
    return result;
}
