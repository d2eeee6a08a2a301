#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "platform/renderer.h"

namespace dunelark {

// The game's own files beside the save. A file name that would lead out of its folder throws, as does a failed write.
struct MyUtils {
    // Downloaded pictures, each kept as a PNG under the digest of its address.
    static void CacheImage(const platform::Bitmap& texture, const std::string& url);
    static std::optional<platform::Bitmap> LoadImageCache(const std::string& url);
    static std::string SaveTextureToFile(const platform::Bitmap& texture, const std::string& fileName);  // its path
    static std::optional<platform::Bitmap> GetTextureFromFile(const std::string& fileName);
    static std::string Md5Sum(std::string_view text);

    // Texts.
    static std::string GetWriteableDirectory();
    static std::string GetFilePath(const std::string& fileName);
    static bool IsFileExist(const std::string& fileName);
    static void SaveStringToFile(std::string_view data, const std::string& fileName);
    static std::optional<std::string> ReadStringFromFile(const std::string& fileName);

    // Destroys the active descendants: all of them, or those that carry a T.
    static void RemoveAllChildrenObject(Object& parent);
    template <class T>
    static void RemoveAllChildrenObject(Object& parent) {
        for (const Ref<T>& each : parent.GetAll<T>()) {
            if (each->IsActive() && &each->object() != &parent) each->object().Destroy();
        }
    }

    // The device's language in two letters, "en" when it is not among the known ones.
    static std::string GetLanguageCode();
};

// Error lines that can be switched off.
struct LogGame {
    static inline bool isLog = true;

    static void LogErrorDebug(std::string_view content) {
        if (isLog) engine::Log::Error("{}", content);
    }
};

}  // namespace dunelark
