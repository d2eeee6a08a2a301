/*
 * Tells the player whether a video can be watched for a heart, or how long the wait still is. The
 * wait is worked out from a saved time, so it goes on while the popup is closed. Opening refreshes
 * the label at once and, during a wait, every second until it ends. The saved time is set only
 * once a video has been rewarded.
 */
#include "map/popup_heart.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/countdown.h"
#include "map/top_bar_map.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {

using engine::DateTime;

namespace {

constexpr double kCooldown = 30 * DateTime::kMinute;
constexpr Vec2 kLabelBesideIcon{-30.49f, 6}, kLabelAlone{0, 6};

int SecondsUntilNextVideo() {
    const std::optional<DateTime> earned = engine::Prefs::GetDate(keys::kTimeHeartVideo);
    // No saved time means no wait. The cast drops fractions, so a last half second already counts
    // as 0, and a wait long over gives a negative number.
    return earned ? static_cast<int>(*earned + kCooldown - DateTime::Now()) : 0;
}

void GiveVideoHeart(bool rewarded) {
    if (!rewarded) return;
    GameTestConstan::AddHeart(1);
    TopBarMap::Instance->PlusHeart();
    UserDataUtils::SetDate(keys::kTimeHeartVideo, DateTime::Now());
}

}  // namespace

void PopupHeart::Awake() {
    labelOutline_ = txtTime->style.outlineWidth;
    btnClose->onClick.Connect(*this, &PopupHeart::OnClickCloseButton);
}

void PopupHeart::OnEnable() {
    Get<Popup>()->Open();
    const bool waiting = SecondsUntilNextVideo() > 0;
    video->SetActive(!waiting);
    // Ends the ticking left from an earlier opening, which would otherwise run beside the new one.
    CancelInvoke();
    CountDownTime();
    if (waiting) InvokeRepeating("CountDownTime", 1, 1, [this] { CountDownTime(); });
}

void PopupHeart::CountDownTime() {
    const int left = SecondsUntilNextVideo();
    const bool waiting = left > 0;
    // With full hearts the button stays off even when no wait is left.
    OfferVideo(!waiting && GameTestConstan::GetHeart() < GameTestConstan::maxHeart);
    txtTime->object().SetLocalPosition(waiting ? kLabelAlone : kLabelBesideIcon);
    txtTime->style.outlineWidth = waiting ? 0 : labelOutline_;
    if (waiting) return txtTime->SetText(CountdownText(left));

    txtTime->SetTerm("WatchAds");
    // Once the wait is over its time is of no more use, and the ticking can stop.
    if (engine::Prefs::HasKey(keys::kTimeHeartVideo)) UserDataUtils::DeleteKey(keys::kTimeHeartVideo);
    CancelInvoke();
}

void PopupHeart::OfferVideo(bool offered) {
    imgbtnWatch->sprite = offered ? SprActive : SprDeActive;
    btnWatch->interactable = offered;
}

void PopupHeart::OnClickCloseButton() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close();
}

void PopupHeart::WatchAdsHeart() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close([this] { UpLtvController::Instance()->showRewardVideo(this, GiveVideoHeart, "PopupHeart"); });
}

}  // namespace dunelark
