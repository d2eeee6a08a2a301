#pragma once

#include "engine/fwd.h"
#include "engine/text/text_style.h"

// The game's colours and type.
namespace dunelark::kit {

inline constexpr Color kWhite{};
inline constexpr Color kBrown = Color::Hex(0x4A2616);
inline constexpr Color kSoftBrown = Color::Hex(0x8A5A36);
inline constexpr Color kCream = Color::Hex(0xFFF6E0);
inline constexpr Color kTeal = Color::Hex(0x1E8F8E);
inline constexpr Color kGold = Color::Hex(0xFFC933);
inline constexpr Color kGreen = Color::Hex(0x6CCB3C);
inline constexpr Color kRed = Color::Hex(0xF2604C);
inline constexpr Color kBlue = Color::Hex(0x3FA9F0);
inline constexpr Color kPink = Color::Hex(0xFF9DBB);
inline constexpr Color kDusk = Color::Hex(0x1C0B2B);  // what lies behind a popup

// White with a brown outline: on buttons, ribbons and anything coloured. Other sizes: kLabel.Sized(22).
inline constexpr engine::TextStyle kLabel{.size = 30, .fill = kWhite, .outline = kBrown, .outlineWidth = 3.5f};
inline constexpr engine::TextStyle kTitle = kLabel.Sized(42);
inline constexpr engine::TextStyle kAmount = kLabel.Sized(40).Filled(kGold);
// Plain brown sentences on a cream panel.
inline constexpr engine::TextStyle kBody{.size = 25, .fill = kBrown, .wrap = true};

}  // namespace dunelark::kit
