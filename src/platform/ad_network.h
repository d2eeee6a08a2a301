#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct AdEvent {
    enum class Kind { Loaded, FailedToLoad, Presented, FailedToPresent, Impression, Paid, RewardEarned, Closed };

    Kind kind;
    std::string text{};  // why it failed, or the currency paid in
    std::int64_t value = 0;
};

// One full-screen ad, good for one showing. Letting go of it ends its events, also from within one.
class Ad {
public:
    enum class Format { Interstitial, Rewarded, AppOpen };

    virtual ~Ad() = default;

    virtual bool IsLoaded() const = 0;
    // Followed by exactly one Closed or FailedToPresent.
    virtual void Show() = 0;
};

// Serves ads in landscape. Events arrive on the main thread, and never from within Load or Show.
class AdNetwork {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdNetwork() = default;

    virtual void Initialize() = 0;
    virtual std::shared_ptr<Ad> Load(Ad::Format format, const std::string& unitId, Listener listener) = 0;
    virtual void SetVolume(float volume) = 0;
};

// The desktop's network: its ads never load.
class NoAdNetwork : public AdNetwork {
public:
    void Initialize() override {}
    std::shared_ptr<Ad> Load(Ad::Format, const std::string&, Listener) override { return std::make_shared<NoAd>(); }
    void SetVolume(float) override {}

private:
    struct NoAd : Ad {
        bool IsLoaded() const override { return false; }
        void Show() override {}
    };
};

}  // namespace platform
