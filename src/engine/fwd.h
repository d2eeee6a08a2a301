#pragma once

#include "engine/scene/component.h"

// All that a component's header needs: its base class, and the names of the things it holds Refs to.
namespace engine {

class Animator;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasScaler;
class EventTrigger;
class Graphic;
class Image;
class ParticleSystem;
class Rig;
class ScrollView;
class Text;
class TextField;

}  // namespace engine

// The game's own code, all of it in this namespace, says these so often that it drops their prefix.
namespace dunelark {

using engine::Color;
using engine::Object;
using engine::Ref;
using engine::Vec2;

}  // namespace dunelark
