#include <regex>

#include "support/harness.h"

namespace {

// Several sounds are heard only at rare moments, which no scenario may reach.
TEST(Sounds, EveryNamedSoundIsShipped) {
    const std::string header = support::ReadFile(support::SourceFolder() / "src/core/sounds.h");
    const std::regex path("\"(\\w+/\\w+)\"");
    int named = 0;
    for (std::sregex_iterator each(header.begin(), header.end(), path), end; each != end; ++each, ++named) {
        const auto file = support::BuildFolder() / "assets/audio" / (each->str(1) + ".ogg");
        EXPECT_THAT(support::ReadFile(file), testing::StartsWith("OggS")) << file;
    }
    EXPECT_GT(named, 0);
}

}  // namespace
