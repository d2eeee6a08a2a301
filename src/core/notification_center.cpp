/*
 * Keeps a list of observers for each message name and calls their handlers, in the order of
 * registration, before a post returns. Posting also clears out observers whose component is gone,
 * so a component that never calls RemoveObserver does not pile up under a name that is still
 * posted.
 */
#include "core/notification_center.h"

#include <algorithm>

namespace dunelark {

namespace Log = engine::Log;

void NotificationCenter::AddObserver(Ref<engine::Component> observer, const std::string& name, Handler handler) {
    if (name.empty()) return Log::Debug("Null name specified for notification in AddObserver.");
    std::vector<Observer>& observers = notifications_[name];
    // A second registration under the same name is dropped, and the first handler stays.
    if (std::ranges::any_of(observers, [&](const Observer& each) { return each.component == observer; })) return;
    observers.push_back({std::move(observer), std::move(handler)});
}

void NotificationCenter::RemoveObserver(const Ref<engine::Component>& observer, const std::string& name) {
    const auto entry = notifications_.find(name);
    if (entry == notifications_.end()) return;
    std::erase_if(entry->second, [&](const Observer& each) { return each.component == observer; });
    if (entry->second.empty()) notifications_.erase(entry);
}

void NotificationCenter::PostNotification(const Notification& notification) {
    if (notification.name.empty()) return Log::Debug("Null name sent to PostNotification.");
    const auto entry = notifications_.find(notification.name);
    if (entry == notifications_.end()) {
        return Log::Debug("Notify list not found in PostNotification: {}", notification.name);
    }

    std::erase_if(entry->second, [](const Observer& each) { return !each.component; });
    // Goes through a copy, since a handler may add or remove observers, and removing the last one
    // erases the list itself.
    for (const Observer& each : std::vector(entry->second)) {
        // The component is tested again because an earlier handler may have destroyed it.
        if (each.component && each.handler) engine::Faults::Guard([&] { each.handler(notification); });
    }
}

void NotificationCenter::PostNotification(Ref<engine::Component> sender, std::string name, Data data) {
    PostNotification(Notification{std::move(sender), std::move(name), std::move(data)});
}

}  // namespace dunelark
