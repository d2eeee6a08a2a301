/*
 * Gives tests scratch folders, altered databases and forked children. TempFolder removes its
 * folder and FullDisk puts the file size limit back when destroyed. AlteredDatabase starts from a
 * fresh copy of the fixture, so changes from earlier calls do not add up. InChildProcess reports
 * the body's result to the parent through the exit status.
 */
#include "support/harness.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace support {

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "dunelark-test-XXXXXX";
    // mkdtemp writes the real name over the X's in this buffer, so path_ is taken from it
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

FullDisk::FullDisk() {
    // By default this signal kills the process; ignored, a write past the limit fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit drops. An unprivileged process could not raise a lowered hard limit
    // again in the destructor.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

fs::path SourceFolder() {
    return SOURCE_FOLDER;
}

fs::path BuildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string FixtureDatabase() {
    return BuildFolder() / "fixtures/Dunelark.db";
}

std::string ShippedDatabase() {
    return platform::DescribeInstallation().databaseFile;
}

std::string AlteredDatabase(const std::string& file, const std::string& changes) {
    fs::copy_file(FixtureDatabase(), file, fs::copy_options::overwrite_existing);
    SQLite::Database(file, SQLite::OPEN_READWRITE).exec(changes);
    return file;
}

std::string Loosen(const std::string& table) {
    // Strict is gone at the end, so statements for several tables can follow one another.
    return "alter table " + table + " rename to Strict; create table " + table +
           " as select * from Strict; drop table Strict; ";
}

std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

void InChildProcess(const std::function<void()>& body) {
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        // _exit skips static destructors and exit handlers. A failure recorded before the fork
        // counts here too.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the child process failed";
}

void ExpectNoFaults() {
    for (const std::string& error : engine::Faults::Errors()) ADD_FAILURE() << "error: " << error;
    for (const std::string& name : engine::Faults::Missing()) ADD_FAILURE() << "missing: " << name;
    engine::Faults::Clear();
}

}  // namespace support
