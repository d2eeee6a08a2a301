/*
 * Runs helper programs with their three standard streams tied to files in a temporary folder, so
 * output can be read while the program runs or after it ends. VirtualDisplay builds on this: it
 * starts Xvfb, polls its output with Eventually and then points the environment at the new
 * display.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace support {

Process::Process(const std::vector<std::string>& command, std::string_view input) {
    WriteFile(folder_ / "input", input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Counts up through 0, 1 and 2, so the order of the names decides which stream each file
    // becomes.
    int descriptor = STDIN_FILENO;
    for (const char* name : {"input", "output", "errors"}) {
        posix_spawn_file_actions_addopen(&files, descriptor++, (folder_ / name).c_str(), O_RDWR | O_CREAT, 0600);
    }
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const int failure = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    Stop();
}

int Process::Finish() {
    int status = 0;
    // Clearing id_ as it is waited for means that a later Stop, or the destructor, sends no signal
    // to a process number that may since belong to another program. A repeated call gives -1.
    if (id_ == 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Stop() {
    if (id_ != 0) kill(id_, SIGTERM);
    return Finish();
}

VirtualDisplay::VirtualDisplay() : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24"}) {
    // Xvfb writes its display number and a newline once it is ready; waiting for the newline
    // avoids reading half a number.
    if (!Eventually([&] { return server_.Output().ends_with('\n'); })) throw std::runtime_error(server_.Errors());
    // stoi drops the newline, so an output of "99\n" becomes ":99".
    setenv("DISPLAY", (":" + std::to_string(std::stoi(server_.Output()))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // The condition is asked before the clock is looked at, so it gets at least one try.
    for (const auto end = std::chrono::steady_clock::now() + 60s; !condition(); std::this_thread::sleep_for(10ms)) {
        if (std::chrono::steady_clock::now() > end) return false;
    }
    return true;
}

}  // namespace support
