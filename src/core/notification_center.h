#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"

namespace dunelark {

// The game's messages.
namespace notifications {
inline constexpr const char* kResetedLevelStarPassed = "ResetedLevelStarPassed";
inline constexpr const char* kOnChoiceAProgress = "OnChoiceAProgress";
inline constexpr const char* kDetectInfoAfterLogin = "DetectInfoAfterLogin";
inline constexpr const char* kFacebookLoginSuccess = "FacebookLoginSuccess";
inline constexpr const char* kHasAnotherDeviceLogined = "HasAnotherDeviceLogined";
}  // namespace notifications

// Delivers a message, posted by name, to the components that registered for that name.
class NotificationCenter : public Singleton<NotificationCenter> {
public:
    using Data = std::map<std::string, std::string>;
    struct Notification {
        Ref<engine::Component> sender;
        std::string name;
        Data data{};
    };
    using Handler = std::function<void(const Notification&)>;

    // An observer is listed once for each name. Without a handler it hears the message and does nothing.
    void AddObserver(Ref<engine::Component> observer, const std::string& name, Handler handler = {});
    void RemoveObserver(const Ref<engine::Component>& observer, const std::string& name);

    // Every handler has run on return. Registering or leaving meanwhile counts from the next post.
    void PostNotification(const Notification& notification);
    void PostNotification(Ref<engine::Component> sender, std::string name, Data data = {});

private:
    struct Observer {
        Ref<engine::Component> component;
        Handler handler;
    };

    std::map<std::string, std::vector<Observer>> notifications_;
};

}  // namespace dunelark
