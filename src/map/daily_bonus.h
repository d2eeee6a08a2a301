#pragma once

#include <array>
#include <optional>

#include "core/keys.h"
#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

// Seven cards for seven days in a row. It turns over the day's card, and pays it once: plain, or doubled by a video.
class DailyBonus : public engine::Component {
public:
    static constexpr int kDays = keys::kDailyBonusCards;

    static inline Ref<DailyBonus> Instance;

    int CurDay = 1;  // the card being given, from 1

    std::array<Ref<engine::Image>, kDays> LstIcon;
    std::array<Ref<engine::Text>, kDays> LstTxtReward;
    std::array<Ref<Object>, kDays> LstToday;
    engine::Sprite SprCoins, SprGems;
    Ref<Object> imgBG, imgBlack, BoxGroup, groupReward, groupCoin, groupGem;
    Ref<engine::Text> coinNum, gemNum;
    Ref<Object> btnOK, _btnClaimX2;

    // The card that today brings, if any. A run that is broken or complete is cleared from the save.
    static std::optional<int> TakeDueCard();

    void ShowDailyBonus();
    void Close() { Claim(1); }
    void showVideoX2();
    void CloseX2() { Claim(2); }

protected:
    void OnEnable() override;

private:
    void DrawCards();
    engine::Routine TurnCard();
    void ShowReward(int multiplier);
    void Claim(int multiplier);
    void Pay(int multiplier);

    std::size_t Card() const { return static_cast<std::size_t>(CurDay - 1); }

    bool claimed_ = false;
};

}  // namespace dunelark
