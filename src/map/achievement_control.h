#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/keys.h"
#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

class AchievementItem;

// clang-format off
enum class AchievementType {
    Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10, Type11, Type12, Type13, Type14,
    Type15, Type16, Type17, Type18, Type19, Type20, Type21, Type22, Type23, Type24, Type25,  // not in use
};
// clang-format on

// One achievement: its row of the database, and how far the player had come when the map opened.
struct AchievementObj {
    static constexpr int kTiers = 3;

    AchievementType archivnetType{};
    std::array<int, kTiers> goals{}, rewards{};
    int scoreCurrent = 0;
    int levelDone = 0;  // tiers claimed

    int Number() const { return static_cast<int>(archivnetType) + 1; }
    bool IsComplete() const { return levelDone >= kTiers; }
    // The tier being worked on; the last one once all are claimed.
    std::size_t Tier() const { return static_cast<std::size_t>(IsComplete() ? kTiers - 1 : levelDone); }
};

// The achievements' counters, which play adds to from anywhere, and the popup that lists them.
class AchievementControl : public engine::Component {
public:
    static constexpr int kCount = keys::kAchievements;

    static void AddScoreAchiment(AchievementType type, int number = 1);
    static int GetScoreAchiment(AchievementType type);
    static void SetScoreAchiment(AchievementType type, int score);
    static int GetLevelDoneAchiment(AchievementType type);
    static void SetLevelDoneAchiment(AchievementType type, int tiers);

    static inline Ref<AchievementControl> intance;
    static inline std::vector<AchievementObj> listAchi;

    // Adds an empty row for an achievement.
    std::function<AchievementItem&(Object& parent, int number)> addRow;
    Ref<Object> frame;     // holds the panel
    Ref<Object> gridView;  // its children stand one under another, in their order
    float rowHeight = 0;
    Ref<engine::ScrollView> scrollAchievement;

    void BuildRows();
    void Open();
    void ClosedPopup();
    // For the badge on the map's button.
    void CountClaimable();

private:
    void OrderRows();

    std::vector<Ref<AchievementItem>> listAchievementItem;
};

// A row of the list.
class AchievementItem : public engine::Component {
public:
    AchievementObj data;
    bool isClaimActive = false;

    Ref<engine::Text> txtName, txtContent, txtReward, txtProcess, txtClaim;
    Ref<engine::Image> process;
    std::vector<Ref<Object>> star;
    Ref<engine::Button> btnClaim;
    engine::Sprite btnClaimEnable, btnClaimDisable;
    Ref<Object> imglaze;
    engine::Template gemIcon;  // carries a RewardGemAchi

    void CheckData();
    void ClickBtnClaim();

private:
    void ShowReward(bool shown);
};

// The gems that rise from a row when it is claimed.
class RewardGemAchi : public engine::Component {
public:
    Ref<engine::Text> label;

    void Rise(int gems);
};

// The map's achievements button.
class AchievementData : public engine::Component {
public:
    static inline Ref<AchievementData> intance;

    Ref<AchievementControl> achievementPopup;
    Ref<Object> numClaim;
    Ref<engine::Text> txtAchie;

    void ClickButton();

protected:
    void Start() override;
};

// A button for a platform's own achievements; the game has none to show.
class GGAchievement : public engine::Component {
public:
    void onClickGGPlayAchievement();
};

}  // namespace dunelark
