#pragma once

#include <string_view>

// The sorting layers of every scene, from back to front.
namespace dunelark::layers {

inline constexpr std::string_view kScenery = "Default";
inline constexpr std::string_view kPassersBy = "Player1";
inline constexpr std::string_view kCustomers = "Player4";  // the bar lies here too, between bodies and arms
inline constexpr std::string_view kKitchen = "Kitchen";
inline constexpr std::string_view kChefAtBar = "CharInBar";
inline constexpr std::string_view kChef = "Player3";
inline constexpr std::string_view kEffects = "Effects";
inline constexpr std::string_view kTutorial = "Tutorial";
inline constexpr std::string_view kHud = "Hud";
inline constexpr std::string_view kPopups = "Popups";
inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::string_view kTop = "Top";

// Tells the engine about them, and about the render layers.
void Define();

}  // namespace dunelark::layers
