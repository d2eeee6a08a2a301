#pragma once

#include <span>
#include <string>

#include "core/database_reads.h"
#include "core/item_levels.h"
#include "engine/resources/sprite.h"

namespace dunelark {

// What a restaurant sells. An item's id is its product in the upgrade table, and counts from 1.
struct Catalogue {
    enum class Kind { Machine, Pan, Ingredient };

    struct Item {
        const ItemLevel& level;
        const char* name;              // a term
        const char* picture;           // with "{0}" for the level
        bool* justUpgraded = nullptr;  // the kitchen celebrates the item at its next opening
        int mostSlots = 3;             // of a machine
    };

    int restaurant;
    std::span<const Item> items;
    const char* progressKey;
    std::string (*rewardKey)(int tier);

    // Throws for an unknown restaurant.
    static const Catalogue& Of(int restaurant);
    static Kind KindOf(int id);

    int Count() const { return int(items.size()); }
    const Item& operator[](int id) const { return items[std::size_t(id - 1)]; }
    engine::Sprite Picture(int id, int level) const;
    static engine::Sprite Stars(int level);

    int UpgradesBought() const;
    int UpgradesInAll() const;

    // Raises an item by one level and hands its new values to the kitchen. It takes no payment.
    void Raise(int id, int value, int burnTime) const;
};

}  // namespace dunelark
