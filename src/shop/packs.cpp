/*
 * Holds the table of packs and builds a Pack from it on request, at normal or sale amounts. Of,
 * OnSale and Extra find their row through RowOf, which takes the enum value as the index, so the
 * rows must stay in step with PACK_IAP. Boosters are not in the table; Of adds them per pack.
 * StartSale is separate and keeps the end time of a timed sale in the preferences.
 */
#include "shop/packs.h"

#include "core/user_data_utils.h"

namespace dunelark {
namespace {

using G = GameTestSetting;
using enum StockedBooster;

// A named object and not a plain 0, because the reference members below need something lasting to
// bind to.
constexpr int kNone = 0;

// References, not copies, so a setting that changes after start-up shows in the next Pack built.
// Without a sale amount, onSale refers to the same setting as normal: {G::CoinsPack1} gives
// CoinsPack1 for both.
struct Amount {
    const int& normal = kNone;
    const int& onSale = normal;
};

struct PackRow {
    const char* product;
    Amount coins, gems;
    const int& extra = kNone;
};

// In the order of PACK_IAP. The smallest packs are never on sale.
constexpr PackRow kPacks[] = {
    {"com.vortanix.coinspack1", {G::CoinsPack1}, {}},
    {"com.vortanix.coinspack2", {G::CoinsPack2, G::CoinsPack2Sales}, {}, G::CoinsPack2SalesOff},
    {"com.vortanix.coinspack3", {G::CoinsPack3, G::CoinsPack3Sales}, {}, G::CoinsPack3SalesOff},
    {"com.vortanix.coinspack4", {G::CoinsPack4, G::CoinsPack4Sales}, {}, G::CoinsPack4SalesOff},
    {"com.vortanix.coinspack5", {G::CoinsPack5, G::CoinsPack5Sales}, {}, G::CoinsPack5SalesOff},
    {"com.vortanix.coinspack6", {G::CoinsPack6, G::CoinsPack6Sales}, {}, G::CoinsPack6SalesOff},
    {"com.vortanix.gemspack1", {}, {G::GemsPack1}},
    {"com.vortanix.gemspack2", {}, {G::GemsPack2, G::GemsPack2Sales}, G::GemsPack2SalesOff},
    {"com.vortanix.gemspack3", {}, {G::GemsPack3, G::GemsPack3Sales}, G::GemsPack3SalesOff},
    {"com.vortanix.gemspack4", {}, {G::GemsPack4, G::GemsPack4Sales}, G::GemsPack4SalesOff},
    {"com.vortanix.gemspack5", {}, {G::GemsPack5, G::GemsPack5Sales}, G::GemsPack5SalesOff},
    {"com.vortanix.gemspack6", {}, {G::GemsPack6, G::GemsPack6Sales}, G::GemsPack6SalesOff},
    {"com.vortanix.starterpack", {G::CoinStarterPack}, {G::GemStarterPack}},
    {"com.vortanix.special", {G::CoinSpecialOffer}, {G::GemSpecialOffer}},
    {"com.vortanix.combopack1", {G::CoinsPack7, G::CoinsPack7Sales}, {G::GemsPack7, G::GemsPack7Sales}},
    {"com.vortanix.combopack2", {G::CoinsPack8, G::CoinsPack8Sales}, {G::GemsPack8, G::GemsPack8Sales}},
    {"com.vortanix.combo3", {G::CoinsPack9, G::CoinsPack9Sales}, {G::GemsPack9, G::GemsPack9Sales}},
    {"com.vortanix.combo4", {G::CoinsPack10, G::CoinsPack10Sales}, {G::GemsPack10, G::GemsPack10Sales}},
};

const PackRow& RowOf(PACK_IAP pack) {
    static constexpr PackRow kEmpty{"", {}, {}};
    // A negative value becomes a huge index here, so the one comparison below covers both ends of
    // the range.
    const auto index = static_cast<std::size_t>(pack);
    return index < std::size(kPacks) ? kPacks[index] : kEmpty;
}

// Adds the boosters from first to last, both included, so what a pack holds depends on the order
// of StockedBooster. The count applies to each of them.
Pack With(Pack pack, StockedBooster first, StockedBooster last, int count) {
    for (int each = int(first); each <= int(last); ++each) pack.boosters.push_back(StockedBooster(each));
    pack.boosterCount = count;
    return pack;
}

}  // namespace

Pack Pack::Of(PACK_IAP pack) {
    const PackRow& row = RowOf(pack);
    Pack money{row.product, row.coins.normal, row.gems.normal};
    switch (pack) {
        case PACK_IAP::STARTERPACK: return With(money, NoFire, Chance, 1);
        case PACK_IAP::COMBO_PACK1: return With(money, Customers, Chance, G::Cb1_BoostX);
        case PACK_IAP::COMBO_PACK2: return With(money, NoFire, FastCook, G::Cb2_BoostX);
        case PACK_IAP::COMBO_PACK3: return With(money, NoFire, Seconds, G::Cb3_BoostX);
        case PACK_IAP::COMBO_PACK4: return With(money, NoFire, Chance, G::Cb4_BoostX);
        // Coin and gem packs, the special offer and unknown values carry no boosters.
        default: return money;
    }
}

// Starts from the normal pack, so product and boosters stay the same and only the money changes. A
// pack with no sale amount comes out equal to Of.
Pack Pack::OnSale(PACK_IAP pack) {
    Pack sale = Of(pack);
    sale.coins = RowOf(pack).coins.onSale;
    sale.gems = RowOf(pack).gems.onSale;
    return sale;
}

int Pack::Extra(PACK_IAP pack) {
    return RowOf(pack).extra;
}

// Returns when the sale under this key ends. The first call stores now plus 75 hours, so one made
// on Monday at noon ends on Thursday at 15:00. Later calls return the stored date, even once it
// has passed, and do not restart the sale.
engine::DateTime StartSale(const char* key) {
    constexpr double kSaleLength = 75 * engine::DateTime::kHour;
    if (!engine::Prefs::GetDate(key)) UserDataUtils::SetDate(key, engine::DateTime::Now() + kSaleLength);
    return *engine::Prefs::GetDate(key);
}

}  // namespace dunelark
