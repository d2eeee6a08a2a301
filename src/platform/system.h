#pragma once

#include <string>

namespace platform {

enum class Kind { Desktop, Android, Ios };

// Facts about the device and this installation of the game.
struct System {
    Kind kind = Kind::Desktop;
    std::string locale = "en_US";
    std::string deviceId, deviceName, deviceModel, operatingSystem;
    std::string version;       // the game's
    std::string assetFolder;   // what is packaged with the game
    std::string databaseFile;  // the packaged configuration database, or the one named at the start
    std::string saveFolder;    // writable
    // The database was named at the start (the driver's --database): it is not the player's installation.
    bool databaseNamed = false;

    bool IsPhone() const { return kind != Kind::Desktop; }
};

// A desktop with the game's version and its packaged files, which lie beside the program or where it was installed.
System DescribeInstallation();

}  // namespace platform
