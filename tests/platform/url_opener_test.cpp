/*
 * Checks which links SystemUrlOpener hands to xdg-open, by reading the log of a script that stands
 * in for it. The refused links are tried first, and the log must then hold just the two accepted
 * ones, in order.
 */
#include <cstdlib>
#include <filesystem>

#include "platform/sdl/desktop.h"
#include "support/process.h"

namespace {

// The desktop's opener, with an xdg-open of our own first on the path, which notes each argument that it was given.
class UrlOpener : public testing::Test {
protected:
    UrlOpener() {
        // Since $0 is the script's own path, the log lands beside it as xdg-open.log. Each
        // argument gets a line, so a link split into several would show.
        support::WriteFile(folder / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n");
        std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
        const std::string path = folder.Path().string() + ":" + std::getenv("PATH");
        setenv("PATH", path.c_str(), 1);
    }

    std::string Opened() const {
        const std::filesystem::path log = folder / "xdg-open.log";
        return std::filesystem::exists(log) ? support::ReadFile(log) : "";
    }

    const support::TempFolder folder;
};

TEST_F(UrlOpener, HandsAWebOrMailLinkOverWholeAndNothingElse) {
    const std::string proof = folder / "proof";
    // Holds three ways to make a shell run touch; had one interpreted the link, the file proof
    // would exist.
    const std::string trap = "https://example.org/?q=$(touch " + proof + ")&r=`touch " + proof + "`;touch " + proof;
    const std::string mail = "mailto:kitchen@example.org?subject=Dunelark%20FeedBack&body=%5BUser%3A%5D'KM'";
    platform::SystemUrlOpener opener;
    for (const std::string& refused : {std::string("file:///etc/passwd"), std::string("market://details?id=a.one"),
                                       std::string("javascript:x"), std::string(" https://example.org"), std::string()})
        opener.Open(refused);
    opener.Open(trap);
    opener.Open(mail);

    ASSERT_TRUE(support::Eventually([&] { return Opened() == trap + "\n" + mail + "\n"; })) << Opened();
    EXPECT_FALSE(std::filesystem::exists(proof)) << "a shell read the link";
}

}  // namespace
