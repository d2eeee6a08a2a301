#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/fwd.h"
#include "engine/scene/scenes.h"

namespace dunelark {

// A type's name as the source spells it, without its namespace.
std::string TypeName(const std::type_info& type);

// The base of a component that is reached through its type. One that a scene holds goes with that scene; one that
// Instance had to create stays for good. Twins name the class they share: Singleton<GamePlay, LevelController>.
template <class T, class Base = engine::Component>
class Singleton : public Base {
public:
    // Creates one when there is none. Empty only once the program is ending.
    static Ref<T> Instance() {
        if (shuttingDown_) {
            engine::Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", TypeName(typeid(T)));
            return {};
        }
        if (!Existing()) {
            const auto build = [](Object& holder) { instance_ = holder.Add<T>(); };
            engine::Instantiate(build, engine::Scenes::World(), TypeName(typeid(T)) + " (Singleton)")
                .KeepAcrossScenes();
        }
        return instance_;
    }

    // Never creates one.
    static Ref<T> Existing() {
        if (shuttingDown_) return {};
        if (instance_) return instance_;
        std::erase_if(candidates_, [](const Ref<Singleton>& each) { return !each; });
        for (const Ref<Singleton>& each : candidates_) {
            if (each->IsActive()) return instance_ = static_cast<T&>(*each);
        }
        return {};
    }

protected:
    template <class... Args>
    explicit Singleton(Args&&... args) : Base(std::forward<Args>(args)...) {
        candidates_.emplace_back(this);
    }

    void OnApplicationQuit() override {
        Base::OnApplicationQuit();
        shuttingDown_ = true;
    }

private:
    static inline Ref<T> instance_;
    static inline std::vector<Ref<Singleton>> candidates_;  // spares a search of the scene in every frame
    static inline bool shuttingDown_ = false;
};

}  // namespace dunelark
