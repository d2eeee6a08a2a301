/*
 * Slides a popup in at the centre and closes it again, unless the level was won, in which case the
 * top bar loads the map and the popup is not closed.
 */
#include "upgrades/upgrade_manage.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "effects/popup.h"
#include "level/top_bar.h"

namespace dunelark {

void UpgradeManage::ShowUpgrade() {
    AudioManage::PlaySoundSlide();
    object().At({0, 0});
    Get<Popup>()->Open();
}

void UpgradeManage::HideUpgrade() {
    if (!GameTestSetting::isGamewin) {
        AudioManage::PlaySoundSlide();
        Get<Popup>()->Close();
    } else if (TopBar::instance) {
        TopBar::instance->Loading(0, GameTestConstan::id_map);
    }
}

}  // namespace dunelark
