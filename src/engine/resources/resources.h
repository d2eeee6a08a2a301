#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/sprite.h"
#include "engine/scene/object.h"

// What is packaged with the game, found by path without regard to case. What is missing is logged and counted.
namespace engine::Resources {

bool HasSprite(std::string_view path);
// Every sprite under a folder, in the order of their paths.
std::vector<Sprite> SpritesUnder(std::string_view folder);

// Object templates are code, so the scenes register them. A missing one builds an empty object.
void RegisterTemplate(std::string_view path, Template build);
Template LoadTemplate(std::string_view path);

// The file of an asset such as "audio/coin.ogg" or "rigs/chef.json".
std::optional<std::string> FindFile(std::string_view path);

// Only the engine calls these.
void ReadIndex(const std::string& assetFolder);
// Queues the art of a coming scene; each drawn frame then reads a little of it.
void ReadAhead(const std::vector<std::string>& folders);
void ReadSomeAhead();
void ReleaseTexturesOutside(const std::vector<std::string>& folders);

}  // namespace engine::Resources

namespace engine {

// A named set of sprites and templates: those under "packages/<name>/".
class ContentPackage {
public:
    // Nothing when the game has no such package.
    static std::optional<ContentPackage> Open(std::string_view name);

    Sprite LoadSprite(std::string_view name) const { return folder_ + std::string(name); }
    Template LoadTemplate(std::string_view name) const { return Resources::LoadTemplate(folder_ + std::string(name)); }

private:
    explicit ContentPackage(std::string folder) : folder_(std::move(folder)) {}
    std::string folder_;
};

}  // namespace engine
