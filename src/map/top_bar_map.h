#pragma once

#include "engine/fwd.h"
#include "engine/resources/sprite.h"
#include "engine/time/date_time.h"
#include "engine/tween/tween.h"

namespace dunelark {

class PopupHeart;
class SettingControler;

// The coins, gems and hearts along the top of the map. It also gives hearts back, one every half hour.
class TopBarMap : public engine::Component {
public:
    static constexpr int kHeartPrice = 5;  // in gems

    static inline Ref<TopBarMap> Instance;  // while it is enabled

    Ref<engine::Image> imgCoins, imgGems;
    Ref<engine::Text> txtCoins, txtGems;  // always plain integers
    Ref<engine::Canvas> _canvasCoins, _canvasGems;

    Ref<engine::Text> txtHeart, txtTimeHeart, txtCommentHeart;
    Ref<engine::Image> iconHeart;
    engine::Sprite sprHeart, sprHeartInfinity;
    Ref<engine::Button> btnHeart, btnAddHeart, btnBuy, btnWatchHeart;
    Ref<PopupHeart> popupHeart;

    Ref<Object> popupVideo, popupVideoFree, noadBtn, popupNoAds, ObjMoregame, moreBtn, btnCupCakeNav;
    Ref<SettingControler> _setting;

    // The wallet: at once, or counting from what is shown.
    void updateCoinGem();
    void UpdateCoinsGemEffect();

    // Hearts
    void updateHeart();        // catches up with the wall clock
    void PlusHeart();          // after a heart was given
    void TimeImmortalHeart();  // after infinite hearts were won
    void BuyHeart();
    void BuyHeartForGems();

    // The ways into the shop
    void BuyCoins();
    void BuyGems();
    void BuyBosster();
    void BuyCoinsUpgrade();
    void BuyGemsUpgrade();
    void BuyGemsOnSelect();
    void BuyBossterOnLevel();

    void ShowVideoAds();
    void ShowPopupVideo();
    void ShowPopupFree();
    void ShowSetting();
    void ShowMorgame();
    void RemoveNoAdsBtn();

    void HideTopBar();
    void ShowTopBar();
    // Lifts the coins and gems above the popups, and lets them down again.
    void ShowTopbarIAP();
    void HideTopbarIAP();
    static void DisableButton(engine::Button& button);
    static void EnableButton(engine::Button& button);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowOpeningWallet();
    engine::Routine CountUpSoon();
    void Slide(float y);
    void PlaceTruckButton();

    void ShowImmortalHearts(double elapsed);
    void StopRefilling();
    void GiveHearts(int count);
    void CatchUpHearts();
    engine::Routine CountToNextHeart();
    engine::Routine CountImmortalHearts();

    int countTime = 0;          // seconds to the next heart
    int countTimeHeart = 0;     // seconds of infinite hearts left
    engine::DateTime _timeLog;  // when the wait for the next heart began
    engine::RoutineHandle _countTimeHeart, _countTimeHeartInfinity;
    engine::Tween slide_, coinCount_, gemCount_;
    Vec2 truckPlace_{0};  // where the scene built the truck's shortcut
};

}  // namespace dunelark
