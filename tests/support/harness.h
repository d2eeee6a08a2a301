#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>

#include "driver/driver.h"
#include "engine/fwd.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"

namespace support {

// An empty folder that goes, with all in it, when this does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// While it lives, no file of this process can grow.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before_{};
};

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();
std::string FixtureDatabase();
std::string ShippedDatabase();
// A copy of the fixture database at `file`, with the SQL `changes` made to it.
std::string AlteredDatabase(const std::string& file, const std::string& changes);
// SQL that takes a table's types and constraints away, so that `changes` may put anything in it.
std::string Loosen(const std::string& table);

std::string ReadFile(const std::string& file);
void WriteFile(const std::string& file, std::string_view bytes);

// Runs `body` in a copy of this process, which then dies without tidying up. Its failures fail the test.
void InChildProcess(const std::function<void()>& body);

// Fails the test for every counted error and missing name, and forgets them. A test that provokes one on purpose
// checks it and calls engine::Faults::Clear.
void ExpectNoFaults();

// What both fixtures add to their driver: a save folder, the fixture database, and waits that end the test when
// they time out.
template <class Driver>
class Harness : public testing::Test, public Driver {
protected:
    Harness() {
        this->device.facts.saveFolder = saveFolder.Path();
        this->device.facts.databaseFile = FixtureDatabase();
    }

    void WaitUntil(const std::function<bool()>& done, double timeoutSeconds = 30) {
        if (!this->RunUntil(done, timeoutSeconds)) throw driver::Refusal("waited in vain");
    }
    void WaitAndTap(std::string_view name) {
        this->WaitFor(name);
        this->Tap(name);
    }
    void WaitForScene(int buildIndex) {
        WaitUntil([&] { return engine::Scenes::ActiveIndex() == buildIndex; });
    }

    TempFolder saveFolder;
};

}  // namespace support
