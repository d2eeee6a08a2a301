#pragma once

#include <string>

#include "core/user_data_utils.h"

namespace dunelark {

enum class AchievementType { Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10, Type11, Type12, Type13, Type14, Type15, Type16, Type17, Type18, Type19, Type20, Type21, Type22, Type23, Type24, Type25 };

// "Type7"
inline std::string NameOf(AchievementType type) {
    return "Type" + std::to_string(int(type) + 1);
}

// The achievements' counters. TODO(map)
class AchievementControl {
public:
    static int GetScoreAchiment(AchievementType type) { return engine::Prefs::GetInt(keys::AchievementScore(NameOf(type))); }
    static void AddScoreAchiment(AchievementType type, int number = 1) {
        UserDataUtils::SetInt(keys::AchievementScore(NameOf(type)), GetScoreAchiment(type) + number);
    }
};

}  // namespace dunelark
