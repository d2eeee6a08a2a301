#pragma once

#include <string_view>

#include "engine/fwd.h"

// What the start scene does, once in each launch, before the player can press Play.
namespace dunelark {

class ProcessLoading;

// Chooses the language and works out the screen's shape. Whatever reads the shape must start after it.
class BootSetup : public engine::Component {
public:
    // The player's choice, or else the device's language.
    static void SetLanguage();
    static void OnSetDefaultLanguage(std::string_view lang);
    static void OnCheckIPADDevice();
    // Whether a screen of this size is laid out as a tablet's: no more than 1.7 times as long as it is wide.
    static bool IsTabletShape(Vec2 screen);

protected:
    void OnEnable() override { SetLanguage(); }
    void Start() override { OnCheckIPADDevice(); }
};

// Sets the frame rate.
class GameInitSetting : public engine::Component {
protected:
    void Start() override;
};

// Notes the device's model and loads the combo packs.
class SetData : public engine::Component {
public:
    Ref<ProcessLoading> _loading;

    // Straight to the map, even for a player who has never played.
    void StartGame();

protected:
    void Start() override;
};

// Picks up today's counts of watched videos, or begins a new day's.
class LoadData : public engine::Component {
public:
    static void CheckDayVideoAds();

protected:
    void OnEnable() override;
    void Start() override { CheckDayVideoAds(); }
};

}  // namespace dunelark
