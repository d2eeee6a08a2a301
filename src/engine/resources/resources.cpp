/*
 * Holds the tables that turn paths into pictures, templates and asset files, and loads a picture's
 * texture when it is first asked for. ReadIndex fills the sprite and file tables, and a Sprite
 * made from a path then shares the table's SpriteData, so a texture loaded through one handle
 * serves the others. A failed lookup is reported to Faults and yields an empty result, whereas a
 * damaged art index throws. ReadAhead queues a scene's sprites, ReadSomeAhead loads them in short
 * slices, and ReleaseTexturesOutside drops textures that Sprite::Texture can load again.
 */
#include "engine/resources/resources.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "platform/renderer.h"

namespace engine {

struct SpriteData {
    std::string path;
    Vec2 size{0};
    Sprite::Border slices;
    std::string file;         // for packaged art
    platform::Bitmap bitmap;  // for a picture made at run time
    // When there are any, Sprite::Texture returns null and the picture is shown through these.
    std::vector<Sprite::Tile> tiles;
    std::shared_ptr<platform::Texture> texture;
    // Set by a failed load, so that it is reported once and not tried again at each call.
    bool unreadable = false;
};

namespace {

namespace fs = std::filesystem;

// All by lower-case path.
std::map<std::string, std::shared_ptr<SpriteData>> sprites;
std::map<std::string, Template> templates;
std::map<std::string, std::string> files;

// Identical pictures share a file, and so a texture.
std::map<std::string, std::weak_ptr<platform::Texture>> texturesByFile;
std::vector<Sprite> readAhead;

// Changes ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters stay
// whole.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// The closing slash stops "map" from matching "maple/leaf" when keys are compared by prefix.
std::string FolderPrefix(std::string_view folder) {
    return folder.ends_with('/') ? Lower(folder) : Lower(folder) + '/';
}

template <class Map>
bool HasKeyUnder(const Map& map, const std::string& prefix) {
    // The keys are sorted, so if the first one not below the prefix does not start with it, none
    // does.
    const auto first = map.lower_bound(prefix);
    return first != map.end() && first->first.starts_with(prefix);
}

// Packaged art is drawn for screens finer than most, so a picture is read at the size at which the screen shows it,
// which is as sharp there and takes less memory. The edges of a nine-slice picture are all shown at once, and its
// middle stretched, so it is read in full.
std::shared_ptr<platform::Texture> MakeTexture(const SpriteData& sprite) {
    platform::Renderer& renderer = Application::Platform().renderer();
    if (sprite.file.empty()) return renderer.CreateTexture(sprite.bitmap);
    // The table holds textures weakly, so it never keeps one loaded by itself. A new or expired
    // entry locks to null and is loaded below.
    std::shared_ptr<platform::Texture> texture = texturesByFile[sprite.file].lock();
    const Vec2 shownSize = sprite.slices == Sprite::Border{} ? sprite.size * Screen::PixelsPerUnit() : Vec2{0};
    if (!texture) texturesByFile[sprite.file] = texture = renderer.LoadTexture(sprite.file, shownSize);
    return texture;
}

// A short or mistyped array throws a JSON exception here, which ReadArtIndex turns into an error
// that names the entry.
Rect ToRect(const nlohmann::json& edges) {
    return {{edges.at(0).get<float>(), edges.at(1).get<float>()}, {edges.at(2).get<float>(), edges.at(3).get<float>()}};
}

// The key is lower-case but the data keeps the path as written. The reference stays valid while
// more sprites are added, which ReadArtEntry relies on as it reads tiles.
SpriteData& AddSprite(const std::string& path) {
    return *(sprites[Lower(path)] = std::make_shared<SpriteData>(SpriteData{.path = path}));
}

// A tile is a sprite too, in a folder that no scene reads ahead. Its size is that of its whole picture.
Sprite::Tile ReadTile(const std::string& folder, const nlohmann::json& entry, Vec2 backdropSize) {
    const std::string file = entry.at("file"), path = "tiles/" + file;
    const Rect place = ToRect(entry.at("place")), uv = ToRect(entry.at("uv"));
    // Backdrops may share a tile; the first to name it registers it and settles its size.
    if (!Resources::HasSprite(path)) {
        SpriteData& tile = AddSprite(path);
        tile.file = folder + file;
        // A backdrop 1000 wide with a place 0.25 wide that shows a uv 0.5 wide gives 1000 * 0.25 /
        // 0.5 = 500. An empty uv would divide by zero, so the size then stays zero.
        if (!uv.IsEmpty()) tile.size = backdropSize * place.Size() / uv.Size();
    }
    return {path, place, uv};
}

void ReadArtEntry(const std::string& folder, const std::string& path, const nlohmann::json& entry) {
    SpriteData& sprite = AddSprite(path);
    // Must come before the tiles, whose sizes are worked out from it.
    sprite.size = {entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()};
    if (const auto slice = entry.find("slice"); slice != entry.end() && slice->is_array()) {
        sprite.slices = {slice->at(0), slice->at(1), slice->at(2), slice->at(3)};
    }
    if (entry.contains("tiles")) {
        for (const nlohmann::json& tile : entry.at("tiles")) {
            sprite.tiles.push_back(ReadTile(folder, tile, sprite.size));
        }
    } else {
        sprite.file = folder + entry.at("file").get<std::string>();
    }
}

// What the parser found, without the parser's own code for it.
std::string_view ReasonOf(const nlohmann::json::exception& error) {
    // "[json.exception.type_error.302] type must be string" becomes "type must be string". The
    // view points into the exception's own text, so it must be used while the exception lives.
    const std::string_view what = error.what();
    const std::size_t code = what.find("] ");
    return code == std::string_view::npos ? what : what.substr(code + 2);
}

// Without its art the game cannot start, so a damaged index stops it with the name of the file and the entry.
void ReadArtIndex(const std::string& folder) {
    const std::string file = folder + "index.json";
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("The game's art is missing from {}.", folder));
    // Declared outside the try so that the handler can name the entry being read; still empty when
    // the parse itself fails.
    std::string path;
    try {
        const nlohmann::json index = nlohmann::json::parse(in);
        for (const auto& [name, entry] : index.items()) {
            path = name;
            ReadArtEntry(folder, path, entry);
        }
    } catch (const nlohmann::json::exception& error) {
        const std::string where = path.empty() ? "" : fmt::format(" at \"{}\"", path);
        throw std::runtime_error(
            fmt::format("The game's art index {} cannot be read{}: {}", file, where, ReasonOf(error)));
    }
}

void ListFiles(const fs::path& assetFolder, const std::string& kind) {
    const fs::path folder = assetFolder / kind;
    // A kind without a folder is passed over quietly; FindFile reports whatever is later missed.
    if (!fs::is_directory(folder)) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // "Ui/Click.ogg" under audio gets the key "audio/ui/click.ogg", while the value keeps the
        // true case that opening the file may need.
        files[Lower(kind + '/' + entry.path().lexically_relative(folder).string())] = entry.path();
    }
}

}  // namespace

// An empty path is a deliberate "no picture" and goes unreported; an unknown one is reported and
// leaves the sprite just as empty.
Sprite::Sprite(std::string_view path) {
    if (path.empty()) return;
    const auto found = sprites.find(Lower(path));
    if (found != sprites.end()) {
        data_ = found->second;
    } else {
        Faults::ReportMissing(fmt::format("sprite {}", path));
    }
}

// Such a picture never enters the table, so no path finds it and ReleaseTexturesOutside passes it
// by.
Sprite::Sprite(std::string name, platform::Bitmap bitmap) : data_(std::make_shared<SpriteData>()) {
    data_->path = std::move(name);
    // Read before the bitmap is moved from.
    data_->size = {bitmap.width, bitmap.height};
    data_->bitmap = std::move(bitmap);
}

Sprite Sprite::Solid() {
    static const auto solid = std::make_shared<SpriteData>(SpriteData{.path = "solid", .size = Vec2{1}});
    Sprite sprite;
    sprite.data_ = solid;
    return sprite;
}

const std::string& Sprite::Path() const {
    static const std::string kNone;
    return data_ ? data_->path : kNone;
}

std::string Sprite::Name() const {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return Path().substr(Path().rfind('/') + 1);
}

Vec2 Sprite::Size() const {
    return data_ ? data_->size : Vec2{0};
}

Sprite::Border Sprite::Slices() const {
    return data_ ? data_->slices : Border{};
}

// The pointer is only lent: the sprite's data owns the texture, and ReleaseTexturesOutside may let
// it go.
platform::Texture* Sprite::Texture() const {
    if (!data_ || *this == Solid() || !data_->tiles.empty()) return nullptr;
    if (!data_->texture && !data_->unreadable) {
        data_->texture = MakeTexture(*data_);
        data_->unreadable = !data_->texture;
        if (data_->unreadable) Faults::ReportMissing("picture " + data_->path);
    }
    return data_->texture.get();
}

std::span<const Sprite::Tile> Sprite::Tiles() const {
    return data_ ? data_->tiles : std::span<const Tile>{};
}

namespace Resources {

bool HasSprite(std::string_view path) {
    return sprites.contains(Lower(path));
}

std::vector<Sprite> SpritesUnder(std::string_view folder) {
    const std::string prefix = FolderPrefix(folder);
    std::vector<Sprite> found;
    // Sorted keys put a folder's sprites, subfolders included, in one unbroken run.
    for (auto each = sprites.lower_bound(prefix); each != sprites.end() && each->first.starts_with(prefix); ++each) {
        found.emplace_back(each->first);
    }
    return found;
}

void RegisterTemplate(std::string_view path, Template build) {
    templates[Lower(path)] = std::move(build);
}

Template LoadTemplate(std::string_view path) {
    if (const auto found = templates.find(Lower(path)); found != templates.end()) return found->second;
    Faults::ReportMissing(fmt::format("template {}", path));
    // A builder that does nothing, so the caller can run the result without a check.
    return [](Object&) {};
}

std::optional<std::string> FindFile(std::string_view path) {
    if (const auto found = files.find(Lower(path)); found != files.end()) return found->second;
    Faults::ReportMissing(path);
    return std::nullopt;
}

void ReadIndex(const std::string& assetFolder) {
    // Comes first and throws when the art is unusable; the other kinds may be absent.
    ReadArtIndex(assetFolder + "/art/");
    ListFiles(assetFolder, "audio");
    ListFiles(assetFolder, "rigs");
    ListFiles(assetFolder, "map");
}

void ReadAhead(const std::vector<std::string>& folders) {
    // Whatever the previous call queued and did not load is dropped.
    readAhead.clear();
    for (const std::string& folder : folders) std::ranges::copy(SpritesUnder(folder), std::back_inserter(readAhead));
}

void ReadSomeAhead() {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(8);
    // The clock is checked between pictures, so one slow picture can overrun the 8 ms. Work goes
    // from the back, so the last folder's sprites load first.
    for (; !readAhead.empty() && Clock::now() < until; readAhead.pop_back()) readAhead.back().Texture();
}

void ReleaseTexturesOutside(const std::vector<std::string>& folders) {
    std::vector<std::string> kept;
    std::ranges::transform(folders, std::back_inserter(kept), FolderPrefix);
    for (const auto& entry : sprites) {
        const auto holds = [&](const std::string& prefix) { return entry.first.starts_with(prefix); };
        // With no folders given, every sprite in the table lets go. A texture that a kept sprite
        // shares through the same file stays loaded.
        if (std::ranges::none_of(kept, holds)) entry.second->texture.reset();
    }
    // Otherwise the allocator keeps the old scene's memory.
    malloc_trim(0);
}

}  // namespace Resources

std::optional<ContentPackage> ContentPackage::Open(std::string_view name) {
    std::string folder = "packages/" + FolderPrefix(name);
    // A package counts as present when at least one sprite or template lies under its prefix, such
    // as "packages/winter/" for "Winter".
    if (!HasKeyUnder(sprites, folder) && !HasKeyUnder(templates, folder)) return std::nullopt;
    return ContentPackage(std::move(folder));
}

}  // namespace engine
