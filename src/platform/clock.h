#pragma once

namespace platform {

// The clock on the wall.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since 1970-01-01 00:00:00 in the player's own time zone.
    virtual double LocalSeconds() const = 0;
};

}  // namespace platform
