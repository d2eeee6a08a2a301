/*
 * Finds the packaged files from the running program's own path, preferring an `assets` folder
 * beside it, and places the database inside the folder chosen.
 */
#include "platform/system.h"

#include <filesystem>

namespace platform {

System DescribeInstallation() {
    namespace fs = std::filesystem;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "assets";
    const fs::path assets = fs::exists(beside) ? beside : (programFolder / INSTALLED_ASSETS).lexically_normal();
    return {.version = GAME_VERSION, .assetFolder = assets, .databaseFile = assets / "Dunelark.db"};
}

}  // namespace platform
