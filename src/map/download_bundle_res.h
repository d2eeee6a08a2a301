#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

// Whether a restaurant can be entered without the content step. The burger restaurant always can.
bool HasContentOf(int restaurant);
// Opens the restaurant's content package, unless it is open.
void LoadContentOf(int restaurant);

// The content step, before a restaurant's first level. The BBQ's is over at once and leads into its kitchen. The
// Seafood's and the SteakHouse's never is: the panel says that they are not open, and can be closed.
class DownloadBundleRes : public engine::Component {
public:
    static inline Ref<DownloadBundleRes> Instance;  // while it is enabled

    Ref<Object> UIDowload;
    Ref<engine::Text> txtProgress;
    Ref<engine::Image> processLoading;
    std::vector<Ref<Object>> pictures;  // of the restaurants, from the BBQ on
    Ref<Object> opening, notOpen;       // what the panel says; the second holds the close button

    void StartDownloadBundleBBQ();
    void StartDownloadBundleSeafood();
    void StartDownloadBundleSteakhouse();
    // Gives the player back the map and its sound.
    void Close();

    void OnProgress(float progress);
    void OnSavedToDisk();
    void OnLoadScene();
    // Ignored while a load is running.
    void StartLoading(int nextScene);
    // Breaks the step off for lack of a connection, unless it is nearly done.
    void CheckDisconnect();

protected:
    void OnEnable() override { Instance = this; }
    void OnDisable() override { Instance = {}; }

private:
    void Begin(int restaurant);
    engine::Routine LoadNewScene(int nextScene);

    int restaurant_ = 0;
    float percentage = 0;
    bool startDownload = false;
    engine::RoutineHandle loadingScene;
};

// Takes the pictures of the map's later pages from the map's content package, where there is one.
class LoadBundleMap : public engine::Component {
public:
    std::vector<Ref<engine::Image>> LstPageMap;  // from the fourth page on
    std::vector<Ref<engine::Image>> LstIconRes;  // the BBQ's first

protected:
    void OnEnable() override;
};

}  // namespace dunelark
