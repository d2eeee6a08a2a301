#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

// What the hints of the levels and of the map are made of.
namespace dunelark::hint {

// Hidden, named "hint/<step>". It fills the screen and swallows taps.
Object& Panel(Object& parent, int step);

// One of a panel's several faces, hidden.
Object& Page(Object& panel, std::string name);

// The lark and its speech bubble. Returns the sentence.
engine::Text& Speech(Object& parent, std::string term, Vec2 at);

// The chef beside a card with a picture and a sentence. Returns its button, "hint/ok", with the hand on it.
engine::Button& Card(Object& parent, std::string titleTerm, engine::Sprite picture, std::string term,
                     std::string buttonTerm);

// What a hint is about. It is looked at when the hint shows, so that every shape of screen finds it in its place.
struct Subject {
    Ref<Object> object;
    Vec2 size{0};             // of what is lit, when that is not just the object
    Vec2 offset{0};           // of the light from the object's centre
    float settleSeconds = 0;  // for one that is still moving into place
};

// Both return the stage: what shows once the subject has settled, and where the speech belongs.

// A circle of light that stands still: something to watch.
Object& Watch(Object& parent, const Subject& subject);

// A circle that closes in, and the hand on a button, "hint/target", that lies over the subject.
struct Pointer {
    Object& stage;
    engine::Button& button;
};
Pointer PointAt(Object& parent, const Subject& subject);

}  // namespace dunelark::hint
