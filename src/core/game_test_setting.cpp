/*
 * Works on the static state that the screens share: booster charges, wallet effects, store prices,
 * content bundles and event reports. No object is needed, so a value that one screen sets is what
 * the next one reads. The Load methods fill the bundles and setIAPPriceText the price texts; until
 * then the matching lookups answer with an empty value.
 */
#include "core/game_test_setting.h"

#include "core/common.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/load_ads.h"
#include "engine/application.h"
#include "engine/prefs/prefs.h"
#include "platform/outside.h"

namespace dunelark {

using engine::DateTime;

void GameTestSetting::ResetCountUsingBoost() {
    Count_NMC = Count_NMT = Count_2nd = Count_Speed = Count_Pacitence = 0;
}

// The three flags stay set, so a second call in the same level would spend the boosters again.
void GameTestSetting::OnUseBoostLevelscreen() {
    if (isNofire) GameTestData::boostTestNoFire -= 1;
    if (isNoTimer) GameTestData::boostTestTimer -= 1;
    if (isNoPrice) GameTestData::boostTestPrice -= 1;
}

void GameTestSetting::UpdateCoinGemEffect(int coins, int gems) {
    GameTestConstan::AddCoin(coins, false);
    GameTestConstan::AddGem(gems, false);
    onCoinGemEffect(coins, gems);
}

bool GameTestSetting::CheckImmortalHeart() {
    const std::optional<DateTime> began = engine::Prefs::GetDate(keys::kImmortalHeart);
    if (!began) return false;
    const double elapsed = DateTime::Now() - *began;
    // The prize runs for SpinRewardPack8 minutes, both ends included. A start ahead of the clock
    // counts as no prize: begun at 12:00 and read at 11:50, the span is negative.
    return elapsed >= 0 && elapsed <= Common::SpinRewardPack8 * DateTime::kMinute;
}

void GameTestSetting::RemoveLoadAds() {
    if (popupLoadAds) popupLoadAds->SefDestroyLoad(0.1f);
}

std::string GameTestSetting::getIAPPriceText(const std::string& productId) {
    const auto price = localPriceDictionary.find(productId);
    // Searching with find, not operator[], keeps an unknown product from gaining an empty entry.
    return price == localPriceDictionary.end() ? "" : price->second;
}

float GameTestSetting::getIAPPriceInt(const std::string& productId) {
    const auto price = _priceDictionary.find(productId);
    return price == _priceDictionary.end() ? 0 : price->second;
}

void GameTestSetting::setIAPPriceText(const std::string& productId, const std::string& price) {
    engine::Log::Debug("iii={}", productId);
    engine::Log::Debug("ppp={}", price);
    localPriceDictionary[productId] = price;
}

void GameTestSetting::LoadBundleMap(std::string_view name) {
    myBundleMap = engine::ContentPackage::Open(name);
}

void GameTestSetting::LoadBundleSeafood(std::string_view name) {
    myBundleSeafood = engine::ContentPackage::Open(name);
}

void GameTestSetting::LoadBundleSteakhouse(std::string_view name) {
    myBundleSteakhouse = engine::ContentPackage::Open(name);
}

engine::Template GameTestSetting::Obj_FoodDone(const Bundle& bundle, std::string_view name) {
    return bundle ? bundle->LoadTemplate(name) : engine::Template{};
}

engine::Sprite GameTestSetting::Sprite_FoodDone(const Bundle& bundle, std::string_view name) {
    return bundle ? bundle->LoadSprite(name) : engine::Sprite{};
}

void GameTestSetting::OnLogEvent(const std::string& eventName, int /*data*/) {
    if (!engine::Application::System().IsPhone()) return;
    engine::Log::Debug("eventName={}", eventName);
    engine::Application::Platform().analytics().LogEvent(eventName);
}

std::string GameTestSetting::GetLevelTrackingFormat(int level) {
    // Pads to at least four digits and cuts nothing: 7 gives "0007", 12345 stays "12345". Text
    // order thus follows level order up to 9999.
    return fmt::format("{:04}", level);
}

}  // namespace dunelark
