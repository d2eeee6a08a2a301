#pragma once

#include <string>
#include <vector>

namespace dunelark {

// A row of the gift-code sheet. A code has one for each device that it is meant for.
struct ModelGiftCode {
    std::string code;
    int amountCoin = 0, amountGem = 0;
    int state = 0;  // 0 until it is claimed
    std::string deviceID;

    bool IsClaimed() const { return state != 0; }
    bool IsForThisDevice() const;
    bool CanBeClaimedHere() const { return !IsClaimed() && IsForThisDevice(); }

    // From a JSON array. A cell may be a number or a text, and an absent one is 0 or empty. If anything else is
    // wrong there are no rows.
    static std::vector<ModelGiftCode> ReadRows(const std::string& json);
};

}  // namespace dunelark
