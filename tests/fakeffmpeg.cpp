// A stand-in for ffmpeg that the tests start in its place. It behaves as the environment tells
// it (the tests set the variables before a build starts them), and runs wherever the tests run:
// plain C++ without Qt, so that a copy of it works from any folder on Windows too.
//
//   LUMARIN_FAKE_CAPTURE  folder: write "args" (the path of this program as it runs, then each
//                         argument, one per line) and "cwd" (the folder it runs in), and copy the
//                         -i list to "frames.txt" and the PNG files beside it to "frames/"
//   LUMARIN_FAKE_PIDFILE  file: write the process id into it, so that a test can kill it
//   LUMARIN_FAKE_STDOUT   text written to standard output
//   LUMARIN_FAKE_STDERR   text written to standard error
//   LUMARIN_FAKE_STDERR_BYTES  this many bytes of warning lines written to standard error after it
//   LUMARIN_FAKE_STDOUT_BYTES  this many bytes without a line end written to standard output, then
//                         one line end
//   LUMARIN_FAKE_IGNORE_TERM  "1": ignore the request to terminate (SIGTERM), so that only a kill
//                         ends it; a console program on Windows ignores it anyway
//   LUMARIN_FAKE_OUTPUT   "none": write no output file; "partial": write a few bytes of it (to the
//                         last argument) before the delay and the rest after it; by default it
//                         is written whole at the end
//   LUMARIN_FAKE_DELAY_MS milliseconds to wait before finishing
//   LUMARIN_FAKE_PROGRESS_STEPS  in this many even steps, reporting the frames written so far
//   LUMARIN_FAKE_WAIT_FOR file: before the delay, wait until it exists (a test creates it once
//                         it has seen what it waits for while ffmpeg runs)
//   LUMARIN_FAKE_END      "crash": crash after the delay; "kill": die as if killed; "term": die
//                         as if ended by SIGTERM (Unix)
//   LUMARIN_FAKE_FRAMES   frames reported as written on the -progress channel; by default the
//                         -t seconds times the -r rate, that is every frame; "none": no report
//   LUMARIN_FAKE_EXEC     a real ffmpeg to run with the same arguments after the delay; its exit
//                         code is this program's
//   LUMARIN_FAKE_CUT      "1": with EXEC, cut the file the real ffmpeg wrote to half its size
//   LUMARIN_FAKE_READ     every listed frame that is a named pipe is read to its end, in list
//                         order, before the delay (and copied to "frames/" with CAPTURE), unless
//                         this says "none" (read none of them) or a number (read that many)
//   LUMARIN_FAKE_READ_DELAY_MS  milliseconds to wait before each pipe is opened: a slow reader
//   LUMARIN_FAKE_READ_HOLD  "1": with a number READ, open the next pipe and read nothing of it;
//                         "close": open it and close it at once, unread, and go on
//   LUMARIN_FAKE_MARK     file: written once the pipes to be read are read and the next one is
//                         held or closed, so that a test knows ffmpeg is in that state
//   LUMARIN_FAKE_LAG      "HOLD:ENCODE_MS": encode as x264 does, behind its input: the listed
//                         frames are taken in (pipes read, each after READ_DELAY_MS) while at
//                         most HOLD photos wait unencoded, and each photo then takes ENCODE_MS;
//                         each encoded photo's second goes into the output file (50,000 bytes)
//                         and is reported as out_time and total_size while frames still come;
//                         the HOLD photos left once they end are encoded without a report, as
//                         ffmpeg flushes its encoder, before the last report
//   LUMARIN_FAKE_EXIT     exit code (0 by default)
//   LUMARIN_FAKE_VERSION  what "-version" prints (by default a line as ffmpeg's first), and
//   LUMARIN_FAKE_VERSION_EXIT its exit code, and LUMARIN_FAKE_VERSION_DELAY_MS its delay;
//   LUMARIN_FAKE_VERSION_ENDLESS "1": after that answer, standard output without end;
//   LUMARIN_FAKE_VERSION_PIDFILE file: the process id of the -version run
//
//   LUMARIN_FAKE_STARTS   folder: each start but -version and the count takes the next number,
//                         marked there by a folder "start-N" (made atomically, so that
//                         programs started at once each take their own)
//   LUMARIN_FAKE_START_ONLY  N: with STARTS, only the Nth start follows the variables above; the
//                         others run LUMARIN_FAKE_OTHERS_EXEC (a real ffmpeg) with the same
//                         arguments, or behave as the plain stand-in
//
// A join (its arguments copy with -c copy and name no -t) reports the frames that the runs which
// wrote the listed segments reported, as they noted them beside the segments' names.
//
// Run as the count of a written video's frames (its arguments end in "-f null -"), it follows
// only these, and otherwise reports the frames it said it wrote when it made the file (noted in
// "fake-frames" in the folder it runs in), or fails as ffmpeg does when the file is missing:
//   LUMARIN_FAKE_CHECK_FRAMES    frames reported instead
//   LUMARIN_FAKE_CHECK_DELAY_MS  milliseconds to wait before it
//   LUMARIN_FAKE_EXEC, LUMARIN_FAKE_OTHERS_EXEC, LUMARIN_FAKE_CAPTURE (its arguments go to
//                         "check-args" there)

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// The variables that every start follows, also those that START_ONLY passes over.
bool plainStart = false;

bool followedByEveryStart(const char *name)
{
    const std::string variable(name);
    return variable == "LUMARIN_FAKE_STARTS" || variable == "LUMARIN_FAKE_START_ONLY"
        || variable == "LUMARIN_FAKE_OTHERS_EXEC";
}

#ifdef _WIN32
std::string toUtf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}

std::optional<std::string> environment(const char *name)
{
    if (plainStart && !followedByEveryStart(name))
        return std::nullopt;
    const std::wstring wide(name, name + std::char_traits<char>::length(name));
    const wchar_t *value = _wgetenv(wide.c_str());
    if (!value)
        return std::nullopt;
    return toUtf8(value);
}
#else
std::optional<std::string> environment(const char *name)
{
    if (plainStart && !followedByEveryStart(name))
        return std::nullopt;
    const char *value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return std::string(value);
}
#endif

fs::path pathFromUtf8(const std::string &text)
{
    return fs::u8path(text);
}

std::string argumentAfter(const std::vector<std::string> &arguments, const std::string &option)
{
    for (size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == option)
            return arguments[i + 1];
    }
    return {};
}

void writeFile(const fs::path &path, const std::string &content, bool append = false)
{
    std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    out << content;
}

// Where this program itself lies, resolved the way the system started it.
std::string ownPath(const std::string &argumentZero)
{
#ifdef _WIN32
    (void)argumentZero;
    wchar_t buffer[32768];
    const DWORD size = GetModuleFileNameW(nullptr, buffer, 32768);
    return toUtf8(std::wstring(buffer, size).c_str());
#else
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? argumentZero : self.string();
#endif
}

void captureArguments(const fs::path &file, const std::vector<std::string> &arguments)
{
    std::string lines = ownPath(arguments.front()) + '\n';
    for (size_t i = 1; i < arguments.size(); ++i)
        lines += arguments[i] + '\n';
    writeFile(file, lines);
}

void capture(const fs::path &folder, const std::vector<std::string> &arguments)
{
    captureArguments(folder / "args", arguments);
    std::error_code error;
    writeFile(folder / "cwd", fs::current_path(error).u8string() + '\n');

    const std::string list = argumentAfter(arguments, "-i");
    if (list.empty())
        return;
    const fs::path listPath = pathFromUtf8(list);
    fs::copy_file(listPath, folder / "frames.txt", fs::copy_options::overwrite_existing, error);
    const fs::path frames = folder / "frames";
    fs::create_directories(frames, error);
    const fs::path listFolder = listPath.has_parent_path() ? listPath.parent_path() : fs::path(".");
    for (const fs::directory_entry &entry : fs::directory_iterator(listFolder, error)) {
        std::error_code kind;
        if (entry.path().extension() == ".png" && entry.is_regular_file(kind))
            fs::copy_file(entry.path(), frames / entry.path().filename(),
                fs::copy_options::overwrite_existing, error);
    }
}

// The files the -i list names, in order, each once.
std::vector<fs::path> listedFiles(const std::vector<std::string> &arguments)
{
    const fs::path listPath = pathFromUtf8(argumentAfter(arguments, "-i"));
    const fs::path listFolder = listPath.has_parent_path() ? listPath.parent_path() : fs::path(".");
    std::ifstream list(listPath);
    std::vector<fs::path> files;
    std::string line;
    while (std::getline(list, line)) {
        if (line.rfind("file '", 0) != 0)
            continue;
        std::string name = line.substr(6, line.rfind('\'') - 6);
        for (size_t at; (at = name.find("'\\''")) != std::string::npos;)
            name.replace(at, 4, "'");
        const fs::path file = listFolder / pathFromUtf8(name);
        if (files.empty() || files.back() != file)
            files.push_back(file);
    }
    return files;
}

// A FIFO on Unix; on Windows a name in the pipe namespace.
bool isPipe(const fs::path &file)
{
#ifdef _WIN32
    return file.native().rfind(L"\\\\.\\pipe\\", 0) == 0;
#else
    std::error_code error;
    return fs::is_fifo(file, error);
#endif
}

// A frame's own name: on Windows a pipe's name starts with its build folder's and a dash.
fs::path frameName(const fs::path &pipe)
{
    const std::string name = pipe.filename().string();
    return name.substr(name.rfind('-') + 1);
}

// Reads the listed named pipes as ffmpeg does, one after the other to its end, so that their
// writer can go on; with a capture folder they are kept in its "frames/".
void readPipes(const std::vector<std::string> &arguments)
{
    const std::string limit = environment("LUMARIN_FAKE_READ").value_or("");
    if (limit == "none")
        return;
    long left = limit.empty() ? -1 : std::atol(limit.c_str());
    const long delay = std::atol(environment("LUMARIN_FAKE_READ_DELAY_MS").value_or("0").c_str());
    const auto folder = environment("LUMARIN_FAKE_CAPTURE");
    for (const fs::path &file : listedFiles(arguments)) {
        std::error_code error;
        if (!isPipe(file))
            continue;
        if (left == 0) {
            // Held open until the program ends, so that its writer waits.
            static std::ifstream held;
            const std::string hold = environment("LUMARIN_FAKE_READ_HOLD").value_or("");
            if (hold == "1" || hold == "close")
                held.open(file, std::ios::binary);
            if (hold == "close")
                held.close();
            return;
        }
        --left;
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        std::ifstream in(file, std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (folder) {
            fs::create_directories(pathFromUtf8(*folder) / "frames", error);
            writeFile(pathFromUtf8(*folder) / "frames" / frameName(file), content);
        }
    }
}

void writeText(FILE *stream, const std::optional<std::string> &text)
{
    if (text) {
        std::fwrite(text->data(), 1, text->size(), stream);
        std::fflush(stream);
    }
}

[[noreturn]] void die(const std::string &how)
{
#ifdef _WIN32
    // What Windows reports for a crash (an access violation) and what Qt's kill() leaves.
    TerminateProcess(GetCurrentProcess(), how == "crash" ? 0xC0000005 : 0xF291);
#else
    std::signal(SIGTERM, SIG_DFL);
    std::raise(how == "crash" ? SIGSEGV : how == "term" ? SIGTERM : SIGKILL);
#endif
    std::abort();
}

#ifdef _WIN32
// One argument quoted as the C runtime splits a command line again.
std::wstring quoted(const std::wstring &argument)
{
    std::wstring result = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        result.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    result.append(backslashes * 2, L'\\');
    return result + L"\"";
}

std::wstring toWide(const std::string &text)
{
    return pathFromUtf8(text).wstring();
}
#endif

int runProgram(const std::string &program, const std::vector<std::string> &arguments, bool wait)
{
    std::fflush(stdout);
    std::fflush(stderr);
#ifdef _WIN32
    (void)wait; // the program runs as a child, waited for, anyway
    std::wstring commandLine = quoted(toWide(program));
    for (size_t i = 1; i < arguments.size(); ++i)
        commandLine += L' ' + quoted(toWide(arguments[i]));
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(toWide(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
            nullptr, nullptr, &startup, &process))
        return 127;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(code);
#else
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (size_t i = 1; i < arguments.size(); ++i)
        argv.push_back(const_cast<char *>(arguments[i].c_str()));
    argv.push_back(nullptr);
    if (!wait) {
        execv(program.c_str(), argv.data());
        return 127;
    }
    const pid_t child = fork();
    if (child == 0) {
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 127;
    return WEXITSTATUS(status);
#endif
}

unsigned long processId()
{
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(getpid());
#endif
}

bool isFrameCount(const std::vector<std::string> &arguments)
{
    const size_t n = arguments.size();
    return n >= 4 && arguments[n - 3] == "-f" && arguments[n - 2] == "null"
        && arguments[n - 1] == "-";
}

const char *memoName = "fake-frames";

// The frames a run reports for its output, noted also beside the output's name (in the folder it
// runs in, where the build's segments are written) for a join of segments to add up.
void noteFrames(const fs::path &output, const std::string &count)
{
    writeFile(memoName, count);
    if (output.empty())
        return;
    fs::path noted = output.filename();
    noted += ".frames";
    writeFile(noted, count);
}

// A join copies the listed segments (-c copy) and has no -t of its own.
bool isJoin(const std::vector<std::string> &arguments)
{
    return argumentAfter(arguments, "-c") == "copy" && argumentAfter(arguments, "-t").empty();
}

// The frames of the segments a join lists, as their runs noted them.
long joinedFrames(const std::vector<std::string> &arguments);

int countFrames(const std::vector<std::string> &arguments)
{
    if (const auto folder = environment("LUMARIN_FAKE_CAPTURE"))
        captureArguments(pathFromUtf8(*folder) / "check-args", arguments);
    if (const auto delay = environment("LUMARIN_FAKE_CHECK_DELAY_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(delay->c_str())));
    if (const auto program = environment("LUMARIN_FAKE_EXEC"))
        return runProgram(*program, arguments, false);
    if (const auto program = environment("LUMARIN_FAKE_OTHERS_EXEC"))
        return runProgram(*program, arguments, false);
    const std::string input = argumentAfter(arguments, "-i");
    std::error_code error;
    if (!fs::is_regular_file(pathFromUtf8(input), error)) {
        writeText(stderr, input + ": No such file or directory\n");
        return 1;
    }
    std::string frames = environment("LUMARIN_FAKE_CHECK_FRAMES").value_or("");
    if (frames.empty()) {
        std::ifstream memo(memoName);
        if (!(memo >> frames))
            frames = "0";
    }
    writeText(stdout, "frame=" + frames + "\nfps=0.0\nprogress=end\n");
    return 0;
}

// This start's number among those counted in `folder`, from 1.
long takeStartNumber(const fs::path &folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    for (long number = 1;; ++number) {
        if (fs::create_directory(folder / ("start-" + std::to_string(number)), error))
            return number;
        if (error)
            return 0;
    }
}

// One block of the -progress report: `photos` seconds of video written in `bytes`, of `frames`
// handed to the encoder.
std::string progressBlock(long frames, long photos, long long bytes, const char *state)
{
    const long long us = photos * 1000000LL;
    char time[64];
    std::snprintf(time, sizeof time, "%02lld:%02lld:%02lld.000000", us / 3600000000LL,
        us / 60000000LL % 60, us / 1000000LL % 60);
    return "frame=" + std::to_string(frames) + "\nout_time_us=" + std::to_string(us)
        + "\nout_time_ms=" + std::to_string(us) + "\nout_time=" + time
        + "\ntotal_size=" + std::to_string(bytes) + "\nprogress=" + state + '\n';
}

// LUMARIN_FAKE_LAG: an encoder that trails its input, and says nothing of its last stretch.
int encodeLagging(const std::vector<std::string> &arguments, const std::string &lag)
{
    const long hold = std::atol(lag.c_str());
    const long encodeMs = std::atol(lag.substr(lag.find(':') + 1).c_str());
    const long readDelay
        = std::atol(environment("LUMARIN_FAKE_READ_DELAY_MS").value_or("0").c_str());
    const long fps = std::max(1L, std::atol(argumentAfter(arguments, "-r").c_str()));
    const fs::path output = pathFromUtf8(arguments.back());
    const long long photoBytes = 50000;
    const std::string chunk(static_cast<size_t>(photoBytes), 'v');
    writeFile(output, std::string());
    const std::vector<fs::path> files = listedFiles(arguments);
    // The list names the last frame once more; the video holds -t seconds, one a photo.
    const long count = std::atol(argumentAfter(arguments, "-t").c_str());
    long taken = 0;
    long encoded = 0;
    const auto encodeOne = [&](bool reporting) {
        std::this_thread::sleep_for(std::chrono::milliseconds(encodeMs));
        ++encoded;
        writeFile(output, chunk, true);
        if (reporting)
            writeText(
                stdout, progressBlock(taken * fps, encoded, encoded * photoBytes, "continue"));
    };
    for (const fs::path &file : files) {
        while (taken - encoded >= hold && encoded < count)
            encodeOne(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(readDelay));
        if (isPipe(file)) {
            std::ifstream in(file, std::ios::binary);
            std::string content(
                (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
        ++taken;
    }
    while (encoded < count)
        encodeOne(false);
    writeText(stdout, progressBlock(count * fps, count, count * photoBytes, "end"));
    noteFrames(output, std::to_string(count * fps));
    return 0;
}

long joinedFrames(const std::vector<std::string> &arguments)
{
    long frames = 0;
    for (const fs::path &segment : listedFiles(arguments)) {
        fs::path noted = segment;
        noted += ".frames";
        std::ifstream memo(noted);
        long count = 0;
        if (memo >> count)
            frames += count;
    }
    return frames;
}

int run(const std::vector<std::string> &arguments)
{
    if (isFrameCount(arguments))
        return countFrames(arguments);
    // The check a build makes before its first frame answers as ffmpeg does, unless told what
    // to answer instead.
    if (arguments.size() == 2 && arguments[1] == "-version") {
        if (const auto pidFile = environment("LUMARIN_FAKE_VERSION_PIDFILE"))
            writeFile(pathFromUtf8(*pidFile), std::to_string(processId()) + '\n');
        if (const auto delay = environment("LUMARIN_FAKE_VERSION_DELAY_MS"))
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(delay->c_str())));
        writeText(stdout,
            environment("LUMARIN_FAKE_VERSION")
                .value_or("ffmpeg version 0.0-stand-in Copyright (c) the Lumarin tests\n"));
        if (environment("LUMARIN_FAKE_VERSION_ENDLESS").value_or("") == "1") {
            const std::string block(1024 * 1024, 'v');
            while (std::fwrite(block.data(), 1, block.size(), stdout) == block.size()) { }
        }
        return std::atoi(environment("LUMARIN_FAKE_VERSION_EXIT").value_or("0").c_str());
    }
    if (const auto starts = environment("LUMARIN_FAKE_STARTS")) {
        const long number = takeStartNumber(pathFromUtf8(*starts));
        const auto only = environment("LUMARIN_FAKE_START_ONLY");
        if (only && std::atol(only->c_str()) != number) {
            if (const auto program = environment("LUMARIN_FAKE_OTHERS_EXEC"))
                return runProgram(*program, arguments, false);
            plainStart = true;
        }
    }
    if (const auto folder = environment("LUMARIN_FAKE_CAPTURE"))
        capture(pathFromUtf8(*folder), arguments);
    if (const auto pidFile = environment("LUMARIN_FAKE_PIDFILE"))
        writeFile(pathFromUtf8(*pidFile), std::to_string(processId()) + '\n');
#ifndef _WIN32
    if (environment("LUMARIN_FAKE_IGNORE_TERM").value_or("") == "1")
        std::signal(SIGTERM, SIG_IGN);
#endif
    writeText(stdout, environment("LUMARIN_FAKE_STDOUT"));
    writeText(stderr, environment("LUMARIN_FAKE_STDERR"));
    if (const auto bytes = environment("LUMARIN_FAKE_STDERR_BYTES")) {
        std::string block;
        for (int i = 0; block.size() < 64 * 1024; ++i)
            block += "[mp4 @ 0x55d0] Non-monotonous DTS in output stream 0:0; previous: "
                + std::to_string(i) + '\n';
        const long long blockSize = static_cast<long long>(block.size());
        for (long long left = std::atoll(bytes->c_str()); left > 0; left -= blockSize)
            std::fwrite(block.data(), 1, size_t(std::min(left, blockSize)), stderr);
        std::fflush(stderr);
    }
    if (const auto bytes = environment("LUMARIN_FAKE_STDOUT_BYTES")) {
        const std::string block(1024 * 1024, 'x');
        const long long blockSize = static_cast<long long>(block.size());
        for (long long left = std::atoll(bytes->c_str()); left > 0; left -= blockSize)
            std::fwrite(block.data(), 1, size_t(std::min(left, blockSize)), stdout);
        writeText(stdout, std::string("\n"));
    }

    const auto lag = environment("LUMARIN_FAKE_LAG");
    if (lag && !isJoin(arguments))
        return encodeLagging(arguments, *lag);
    if (!environment("LUMARIN_FAKE_EXEC"))
        readPipes(arguments);
    if (const auto mark = environment("LUMARIN_FAKE_MARK"))
        writeFile(pathFromUtf8(*mark), "read\n");

    const std::string outputMode = environment("LUMARIN_FAKE_OUTPUT").value_or("");
    const fs::path output = arguments.size() > 1 ? pathFromUtf8(arguments.back()) : fs::path();
    if (outputMode == "partial" && !output.empty())
        writeFile(output, "fake video, ");

    if (const auto release = environment("LUMARIN_FAKE_WAIT_FOR")) {
        std::error_code error;
        while (!fs::exists(pathFromUtf8(*release), error))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const long allFrames = isJoin(arguments) ? joinedFrames(arguments)
                                             : std::atol(argumentAfter(arguments, "-t").c_str())
            * std::atol(argumentAfter(arguments, "-r").c_str());
    if (const auto delay = environment("LUMARIN_FAKE_DELAY_MS")) {
        const long total = std::atol(delay->c_str());
        const long steps
            = std::atol(environment("LUMARIN_FAKE_PROGRESS_STEPS").value_or("1").c_str());
        // Reports how far it is at even steps through the delay, as ffmpeg does twice a second.
        for (long step = 1; step <= std::max(1L, steps); ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(total / std::max(1L, steps)));
            if (steps > 1 && step < steps)
                writeText(stdout,
                    "frame=" + std::to_string(allFrames * step / steps) + "\nprogress=continue\n");
        }
    }
    if (const auto end = environment("LUMARIN_FAKE_END"))
        die(*end);
    if (const auto program = environment("LUMARIN_FAKE_EXEC")) {
        const bool cut = environment("LUMARIN_FAKE_CUT").value_or("") == "1";
        const int code = runProgram(*program, arguments, cut);
        std::error_code error;
        if (cut && !output.empty())
            fs::resize_file(output, fs::file_size(output, error) / 2, error);
        return code;
    }

    const std::string frames = environment("LUMARIN_FAKE_FRAMES").value_or("");
    if (frames != "none" && argumentAfter(arguments, "-progress") == "pipe:1") {
        const std::string count = frames.empty() ? std::to_string(allFrames) : frames;
        writeText(stdout, "frame=" + count + "\nfps=0.0\nprogress=end\n");
        noteFrames(output, count);
    }
    if (outputMode == "partial" && !output.empty())
        writeFile(output, "complete\n", true);
    else if (outputMode != "none" && !output.empty())
        writeFile(output, "fake video\n");

    return std::atoi(environment("LUMARIN_FAKE_EXIT").value_or("0").c_str());
}

} // namespace

#ifdef _WIN32
// Built with -municode, so that the arguments arrive as the wide strings they were given as.
int wmain(int argc, wchar_t **argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(toUtf8(argv[i]));
    return run(arguments);
}
#else
int main(int argc, char **argv)
{
    return run(std::vector<std::string>(argv, argv + argc));
}
#endif
