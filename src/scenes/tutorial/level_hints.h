#pragma once

#include <span>
#include <string>

#include "scenes/tutorial/hint_pieces.h"
#include "tutorial/tutorial_click.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {

// Adds hint panels to a level's tutorial.
class LevelHints {
public:
    using Handler = void (TutorialClick::*)();

    // Over the bar's far end, where it hides neither the first customers nor a station.
    static constexpr Vec2 kSpeechAt{196, 150};

    // A panel that asks for a tap on a station.
    struct Tap {
        int step;
        int station;
        TypeClick kind;
        TypeTextTus text;
    };

    // A panel that waits for a pan.
    struct Wait {
        int step;
        int station;
        const char* term;
    };

    LevelHints(Object& canvas, TutorialHC& tutorial) : canvas_(canvas), tutorial_(tutorial) {}

    TutorialHC& tutorial() const { return *tutorial_; }

    // Something of the level's scene, by the end of its path; a station; a customer with the order bubble.
    hint::Subject Named(std::string_view pathEnd) const;
    hint::Subject StationNumber(int number) const;
    hint::Subject CustomerAt(int barStation) const;

    Object& Panel(int step) const;
    void Add(std::span<const Tap> taps, Handler handler) const;
    void Add(std::span<const Wait> waits) const;
    static void AddTarget(Object& page, const hint::Subject& subject, Handler handler, TypeTextTus text,
                          TypeClick kind = {}, Vec2 speechAt = kSpeechAt);

    // A panel that first presents a new dish on a card. Returns the page that follows.
    Object& AddNewDish(int step, engine::Sprite dish, std::string term) const;

private:
    Ref<Object> canvas_;
    Ref<TutorialHC> tutorial_;
};

void AddBurgerHints(const LevelHints& hints);
void AddBbqHints(const LevelHints& hints);
void AddSeafoodHints(const LevelHints& hints);
void AddSteakHouseHints(const LevelHints& hints);
void AddRecipeBar(Object& canvas);

}  // namespace dunelark
