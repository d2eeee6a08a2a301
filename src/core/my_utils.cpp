/*
 * Keeps pictures and texts as files in two folders under the save folder, and holds a few helpers
 * besides. Both kinds of file take the same path: the name is checked and joined to its folder by
 * PathIn, then Write or Read handles the bytes. A picture is encoded before it is written and
 * decoded after it is read, and its address becomes a file name through Md5Sum. A missing file
 * reads as no value, while a failed write throws.
 */
#include "core/my_utils.h"

#include <md5.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/system_language.h"
#include "engine/application.h"

namespace dunelark {

namespace Application = engine::Application;
namespace Log = engine::Log;

namespace {

// Without a slash, ".." is the one name that climbs out of the folder: "a/b" throws, while "..a"
// is an ordinary name. An empty name passes and gives the folder itself, which Read answers with
// no value and Write fails to open.
std::string PathIn(const std::string& folder, const std::string& fileName) {
    if (fileName.find('/') != fileName.npos || fileName == "..")
        throw std::invalid_argument("not a file name: " + fileName);
    return folder + fileName;
}

std::string CachePath(const std::string& fileName) {
    return PathIn(Application::System().saveFolder + "/CachedImages/", fileName);
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush comes before the test because a short text may still sit in the buffer, and an
    // error met in the destructor would go unnoticed. A file that did not open fails the same
    // test.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

std::optional<std::string> Read(const std::string& path) {
    // A folder counts as missing here too. An empty file does not: it gives an empty string.
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

void MyUtils::CacheImage(const platform::Bitmap& texture, const std::string& url) {
    // The digest is made of hex digits alone, so an address full of slashes still passes PathIn.
    // The same address gives the same name, so a newer picture replaces the older one.
    const std::string path = SaveTextureToFile(texture, Md5Sum(url));
    Log::Debug("Cache image from: {} To file: {}", url, path);
}

std::optional<platform::Bitmap> MyUtils::LoadImageCache(const std::string& url) {
    Log::Debug("Load image cache: {} from file: {}", url, CachePath(Md5Sum(url)));
    return GetTextureFromFile(Md5Sum(url));
}

std::string MyUtils::SaveTextureToFile(const platform::Bitmap& texture, const std::string& fileName) {
    std::string path = CachePath(fileName);
    Write(path, Application::Platform().renderer().EncodePng(texture));
    Log::Debug("Save image to file: {}", path);
    return path;
}

std::optional<platform::Bitmap> MyUtils::GetTextureFromFile(const std::string& fileName) {
    const std::string path = CachePath(fileName);
    if (const auto bytes = Read(path)) return Application::Platform().renderer().Decode(*bytes);
    Log::Debug("Get image from file: {}", path);
    return std::nullopt;
}

std::string MyUtils::Md5Sum(std::string_view text) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    // The returned pointer leads into digest, and the string copies the text before that array is
    // gone.
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digest);
}

std::string MyUtils::GetWriteableDirectory() {
    return Application::System().saveFolder + "/Data/";
}

std::string MyUtils::GetFilePath(const std::string& fileName) {
    return PathIn(GetWriteableDirectory(), fileName);
}

bool MyUtils::IsFileExist(const std::string& fileName) {
    // True for a folder as well, though reading one gives no value.
    return std::filesystem::exists(GetFilePath(fileName));
}

void MyUtils::SaveStringToFile(std::string_view data, const std::string& fileName) {
    const std::string path = GetFilePath(fileName);
    Log::Debug("Save string to file: {}", path);
    Log::Debug("Data: {}", data);
    Write(path, data);
}

std::optional<std::string> MyUtils::ReadStringFromFile(const std::string& fileName) {
    const std::string path = GetFilePath(fileName);
    Log::Debug("Read string from file: {}", path);
    std::optional<std::string> text = Read(path);
    Log::Debug("Data: {}", text.value_or(""));
    return text;
}

void MyUtils::RemoveAllChildrenObject(Object& parent) {
    for (const Ref<Object>& child : parent.Children()) {
        if (child->IsActive()) child->Destroy();
    }
}

std::string MyUtils::GetLanguageCode() {
    static const std::set<std::string> known = {"af", "ar", "bg", "ca", "cs", "da", "de", "el", "en", "es",
                                                "et", "eu", "fi", "fo", "fr", "hu", "is", "it", "ja", "ko",
                                                "lt", "lv", "nl", "no", "pl", "pt", "ro", "ru", "sh", "sk",
                                                "sl", "sv", "th", "tr", "uk", "vi", "zh"};
    static const std::map<std::string, std::string> renamed = {{"be", "by"}, {"he", "iw"}, {"id", "in"}, {"nb", "no"},
                                                               {"nn", "no"}, {"bs", "sh"}, {"hr", "sh"}, {"sr", "sh"}};

    const SystemLanguage language = SystemLanguage::Current();
    // The renamed codes come first because most of them are not in known: "he" gives "iw",
    // whatever its script. A known code counts only when no script is stated, so "zh" with a
    // script gives "en".
    if (renamed.contains(language.code)) return renamed.at(language.code);
    return known.contains(language.code) && language.script == SystemLanguage::Script::Unstated ? language.code : "en";
}

}  // namespace dunelark
