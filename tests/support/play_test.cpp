#include "support/play_test.h"

#include "core/settings.h"

void PlayTest::TearDown() {
    Quit();
    support::ExpectNoFaults();
}

void PlayTest::WriteSettings(std::string_view text) {
    support::WriteFile(saveFolder / dunelark::Settings::kFileName, text);
}

void PlayTest::EarlierLaunch(const std::function<void()>& play) {
    EarlierLaunchKilled([&] {
        play();
        Quit();
    });
}

void PlayTest::EarlierLaunchKilled(const std::function<void()>& play) {
    const support::TempFolder handOver;
    support::InChildProcess([&] {
        Launch();
        play();
        support::ExpectNoFaults();
        support::WriteFile(handOver / "clock", engine::DateTime(device.clock().seconds).ToString());
    });
    SetClock(support::ReadFile(handOver / "clock"));

    // The keys set so far went into the child's save. Forget them, and read what became of them.
    engine::Prefs::Close();
    engine::Prefs::Open(saveFolder.Path());
    engine::Prefs::Close();
}
