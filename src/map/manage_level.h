#pragma once

#include <array>
#include <vector>

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

class DragSelectLevel;
class UICongratulationHandle;

// Brings the map up to date with the player's progress, zooms in, and then opens whatever is due.
class ManageLevel : public engine::Component {
public:
    // The levels whose first win brings a gift of gems.
    static constexpr std::array kGemLevels{15, 20, 25,  30,  40,  45,  50,  55,  60,  65,  70,  80, 85,
                                           90, 95, 100, 105, 110, 120, 125, 130, 135, 140, 145, 150};

    static inline Ref<ManageLevel> Instance;

    std::vector<Ref<DragSelectLevel>> Drag_Level;  // by level - 1
    std::vector<Ref<Object>> LstPlusGems;          // in the order of kGemLevels
    std::vector<Ref<Object>> LstNewRes;            // the "new" badges, from the BBQ on
    Ref<Object> avatar;
    Ref<engine::Rig> ObjSkeletonAvata;
    Ref<Object> objMap;     // what zooms
    Ref<Object> imgOvelay;  // swallows taps meanwhile
    Ref<engine::ScrollView> scrollMap;
    // Adds the popup to the scene, hidden.
    std::function<UICongratulationHandle&()> congratulationPopup;
    // Brings a level's button into view, and keeps the current level's in view if it is near; the scene lets the
    // map rest where its buttons hide no level.
    std::function<void(const Object& level, const Object& current)> restOn;

    void ReUpdateUI();
    void CheckPlusGems();
    void OnInitCongratulation(int idRes, int level);
    // As a tap on that level's button would.
    void OpenLevelScreen(int idLevel);

    void OnScrollToTarget();
    void moveAvatar();
    // Opens the entrance that the player has just reached, if any, and then moves the avatar.
    void playUnlockRes(bool isshowcusads);

    static void ResetGameplay();
    void ResetedLevelStarPassed();

    DragSelectLevel& ButtonOf(int level) const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Celebrate();
    void ShowBbqEntrance();
    void ShowStars();
    void AfterZoom();
    bool IsNextLevelDue() const;
    void MoveAvatarAfter(float seconds);

    int newLevelUnlock = 0;  // the highest level reached, uncapped; 0 before the first is won
    bool isShowCongratulation = false, isShowCusAds = false;
    Ref<UICongratulationHandle> congratulation_;
    engine::Tween zoom_;
};

}  // namespace dunelark
