#pragma once

#include <initializer_list>
#include <set>

#include "driver/tour/tour.h"
#include "engine/scene/scenes.h"

namespace driver::tour {

// What the legs of the tour get about with.
class Guide {
public:
    static constexpr double kSettleSeconds = 1.3;

    Guide(GameDriver& driver, const ScreenVisitor& visit) : game(driver), visit_(visit) {}

    GameDriver& game;

    // Presents what is on the screen after a while, unless a screen of this name has been.
    void Show(const std::string& screen, double afterSeconds = kSettleSeconds);
    // Taps each as soon as it can be tapped.
    void Tap(std::initializer_list<std::string_view> names);
    void TapAndShow(std::string_view name, const std::string& screen, double afterSeconds = kSettleSeconds);
    void Await(const std::function<bool()>& done, std::string_view what, double timeoutSeconds = 60);
    // Activates the screen that carries a T, as nothing in play does.
    template <class T>
    T& Reveal() {
        T& screen = *engine::Scenes::Root().GetAll<T>().at(0);
        screen.SetActive(true);
        return screen;
    }

    // Makes the save that of a well-off player at this level, who is past every lesson.
    static void Reach(int level);
    // A fresh map, on until its zoom is over. It may greet the player with a popup.
    void LoadMap();
    // The same at this level, with nothing in front of it.
    void GoToMap(int level);
    // On until the kitchen is open.
    void StartLevel(int level);

private:
    const ScreenVisitor& visit_;
    std::set<std::string> shown_;
};

// The legs. Each but the first starts from anywhere.
void Title(Guide& guide);
void Map(Guide& guide);
void PreLevel(Guide& guide);
void Rewards(Guide& guide);
void Upgrades(Guide& guide);
void Shop(Guide& guide);
void Services(Guide& guide);
void Kitchens(Guide& guide);
void Level(Guide& guide);
void Hints(Guide& guide);

}  // namespace driver::tour
