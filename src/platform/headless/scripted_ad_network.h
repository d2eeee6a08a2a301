/*
 * Load notes the request and hands the caller an ad, of which the network keeps only a weak
 * pointer. Send then plays the network's part: it finds the newest ad of a format that somebody
 * still holds and calls its listener at once, on the caller's stack. Showing an ad is noted in the
 * same network object.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "platform/ad_network.h"

namespace platform {

// An ad network that notes what it is asked for, and answers only as it is told to.
class ScriptedAdNetwork : public AdNetwork {
public:
    struct Request {
        Ad::Format format;
        std::string unitId;
    };

    std::vector<Request> requests;
    std::vector<Ad::Format> shown;
    int initializations = 0;
    float volume = 1;

    // Tells the newest ad of that format. False when the game holds none.
    bool Send(Ad::Format format, const AdEvent& event) {
        // Searched from the back, so with two live banners, say, the later one hears the event.
        const auto newest = std::find_if(ads_.rbegin(), ads_.rend(), [&](const std::weak_ptr<ScriptedAd>& each) {
            return !each.expired() && each.lock()->format == format;
        });
        if (newest == ads_.rend()) return false;
        // Owned for the length of the call, as the listener may let go of the game's last pointer
        // to the ad.
        const std::shared_ptr<ScriptedAd> ad = newest->lock();
        // Set before the listener runs, so that a listener which asks IsLoaded already hears yes.
        if (event.kind == AdEvent::Kind::Loaded) ad->loaded = true;
        ad->listener(event);
        return true;
    }
    bool Send(Ad::Format format, AdEvent::Kind kind) { return Send(format, AdEvent{kind}); }

    void Initialize() override { ++initializations; }
    std::shared_ptr<Ad> Load(Ad::Format format, const std::string& unitId, Listener listener) override {
        requests.push_back({format, unitId});
        auto ad = std::make_shared<ScriptedAd>(*this, format, std::move(listener));
        ads_.push_back(ad);
        return ad;
    }
    void SetVolume(float newVolume) override { volume = newVolume; }

private:
    struct ScriptedAd : Ad {
        ScriptedAd(ScriptedAdNetwork& from, Format adFormat, Listener adListener)
            : network(from), format(adFormat), listener(std::move(adListener)) {}

        bool IsLoaded() const override { return loaded; }
        void Show() override {
            // One loading is good for one showing; another Loaded event is needed to set this
            // again.
            loaded = false;
            network.shown.push_back(format);
        }

        // A plain reference, so the network must outlive the ads that are shown.
        ScriptedAdNetwork& network;
        Format format;
        Listener listener;
        bool loaded = false;
    };

    std::vector<std::weak_ptr<ScriptedAd>> ads_;
};

}  // namespace platform
