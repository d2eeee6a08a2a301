/*
 * Runs the chosen tests one by one in fresh processes of this same program. The listener acts at
 * the start event, before any test has run, starts a child for each test and ends the parent with
 * the combined result. A child has a single test to run, so its own listener steps aside and
 * GoogleTest carries on as usual.
 */
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace {

bool PassesAlone(const std::string& test) {
    std::string program = "/proc/self/exe", filter = "--gtest_filter=" + test, brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    std::cout << "[ RUN      ] " << test << std::endl;
    pid_t child = 0;
    int status = -1;
    // When the spawn fails, status stays -1 and the test counts as failed.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
    return status == 0;
}

// The game's state is static, so when several tests are asked for, each is run in a process of its own.
class ProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        // This also ends the recursion, as a child's filter names one test.
        if (all.test_to_run_count() < 2) return;
        std::string failures;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                const std::string name = std::string(suite.name()) + "." + test.name();
                if (test.should_run() && !PassesAlone(name)) failures += "[  FAILED  ] " + name + "\n";
            }
        }
        std::cout << "\n" << all.test_to_run_count() << " tests ran.\n";
        std::cout << (failures.empty() ? "All passed.\n" : failures) << std::flush;
        // Leaving here keeps RUN_ALL_TESTS from running the tests again in the parent. _Exit need
        // not flush streams, hence the flush above.
        std::_Exit(failures.empty() ? 0 : 1);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);
    return RUN_ALL_TESTS();
}
