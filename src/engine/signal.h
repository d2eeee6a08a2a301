#pragma once

#include <functional>
#include <vector>

#include "engine/log.h"
#include "engine/ref.h"

namespace engine {

// Tells whoever has joined it. A listener goes with its owner, and one that throws does not stop the others.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    void Connect(Owner owner, Callback callback) {
        listeners_.push_back({std::move(owner), true, std::move(callback)});
    }
    // button.onClick.Connect(popup, &Popup::Close)
    template <class T, class Result, std::derived_from<T> U>
    void Connect(U& target, Result (T::*method)(Args...)) {
        Connect(target, [&target, method](Args... args) { (target.*method)(args...); });
    }
    // For a listener that lives as long as the program.
    void ConnectForever(Callback callback) { listeners_.push_back({{}, false, std::move(callback)}); }
    void Disconnect(const Owner& owner) {
        std::erase_if(listeners_, [&](const Listener& each) { return each.owned && each.owner == owner; });
    }
    void Clear() { listeners_.clear(); }
    bool HasListeners() const { return !listeners_.empty(); }

    // Calls the listeners that had joined when it began.
    void operator()(Args... args) {
        std::erase_if(listeners_, [](const Listener& each) { return each.IsGone(); });
        for (const Listener& each : std::vector(listeners_)) {
            if (!each.IsGone()) Faults::Guard([&] { each.callback(args...); });
        }
    }

private:
    struct Listener {
        Owner owner;
        bool owned;
        Callback callback;

        bool IsGone() const { return owned && !owner; }
    };
    std::vector<Listener> listeners_;
};

}  // namespace engine
