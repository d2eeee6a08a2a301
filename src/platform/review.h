#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The store's in-app review. An answer comes on the main thread, within the call or later.
class Review {
public:
    using Ticket = std::string;

    virtual ~Review() = default;

    // Asks whether a review may be shown; there is no ticket after an error.
    virtual void Request(std::function<void(std::optional<Ticket>)> done) = 0;
    virtual void Launch(const Ticket& ticket, std::function<void(bool succeeded)> done) = 0;
};

// The desktop has no store.
class NoReview final : public Review {
public:
    void Request(std::function<void(std::optional<Ticket>)> done) override { done(std::nullopt); }
    void Launch(const Ticket&, std::function<void(bool)> done) override { done(false); }
};

}  // namespace platform
