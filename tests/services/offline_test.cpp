// As the game ships, with no settings file, it never goes on the network.
#include "core/keys.h"
#include "driver/tour/tour.h"
#include "engine/ui/text_field.h"
#include "services/data_ananlytics.h"
#include "services/save_gg.h"
#include "services/ui_gift_code_handle.h"
#include "services_fixture.h"

using namespace dunelark;
namespace Prefs = engine::Prefs;

namespace {

using Offline = ServicesTest;

TEST_F(Offline, EveryScreenAndEveryServiceStaysOffTheNetwork) {
    UseShippedDatabase();
    Launch();
    std::vector<std::string> screens;
    driver::TakeTour(
        *this, [&](const std::string& screen) { screens.push_back(screen); }, "all");
    // Guards the count at the end: a tour that missed the sync screen would make no requests there
    // and prove nothing about it.
    EXPECT_THAT(screens, testing::Contains("sync"));
    engine::Scenes::Load(Player::id_map);
    WaitForScene(Player::id_map);
    Wait(2.2);
    for (const char* name : {"map/settings", "settings/feedback"}) WaitAndTap(name);
    UIGiftCodeHandle& gift = Reveal<UIGiftCodeHandle>();
    gift.inputField->SetText("SUNNYDAY");
    WaitAndTap("gift/claim");
    // Called directly, so that these two requests are tried whatever the screens above have led
    // to.
    DataAnanlytics::OnSaveUserData({"cook@example.org", 12, 5, 3, "pc", "KM", ""}, true);
    DataAnanlytics::OnCheckGiftCode("headless-device", true);
    Wait(2);
    EXPECT_FALSE(Shows("gift/waiting")) << "a request that cannot be made fails at once";

    Prefs::SetString(keys::kUserId, "42");
    engine::Scenes::Load(Player::id_scene_SyncData);
    WaitForScene(Player::id_scene_SyncData);
    Reveal<SaveGG>();
    Tap("save/local/choose");
    Wait(1);
    // Checked once, at the very end, because the count covers the whole test: the tour, the
    // feedback and gift buttons, the direct calls and the choice of a progress.
    EXPECT_EQ(device.http().RequestsAskedFor(), 0);
}

}  // namespace
