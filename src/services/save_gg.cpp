/*
 * Compares the cloud's copy of the progress with the current one and moves values either way. One
 * table drives both directions: each row ties a spreadsheet column to the key of its copy in the
 * save, a getter and a setter. LoadServer goes from the copies to the game, SaveCurrent from the
 * game to the sheet.
 */
#include "services/save_gg.h"

#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/text_utils.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "services/spreadsheet_link.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
using Game = GameTestSetting;
using Player = GameTestConstan;

namespace {

constexpr const char* kSheet = "PlayerData";
// These three keys serve both the labels in Start and the table below, so the player sees the same
// values that LoadServer takes over.
constexpr const char* kLevelCopy = "Num_LevelTemp";
constexpr const char* kCoinsCopy = "coinsTemp";
constexpr const char* kGemsCopy = "gemsTemp";

struct CloudField {
    const char* column;
    const char* copyKey;  // where the save holds the cloud's value, as text
    std::function<int()> current;
    std::function<void(int)> load;
};

// Both lambdas capture the level by value, because they run long after this parameter is gone.
CloudField Item(const char* column, const char* copyKey, ItemLevel level) {
    return {column, copyKey, [level] { return level.Get(); }, [level](int value) { level.Set(value); }};
}

// The first four are loaded into the running game only; the wallet in the save stays as it is.
std::vector<CloudField> CloudFields() {
    return {
        {"Level", kLevelCopy, [] { return Game::Num_Levels; }, [](int value) { Game::Num_Levels = value; }},
        {"Coins", kCoinsCopy, Player::GetCoin, [](int value) { Game::PlayerCoins = value; }},
        {"Gems", kGemsCopy, Player::GetGem, [](int value) { Game::PlayerGems = value; }},
        {"Heart", "heartTemp", Player::GetHeart, [](int value) { Game::Current_Likes = value; }},
        Item("PanBurger", "panBurgerTemp", Game::Pan_Burger_Up),
        Item("PanHotdog", "panHotdogTemp", Game::Pan_Hotdog_Up),
        Item("MachineCoffee", "machineCoffeeTemp", Game::Machine_Soda_Up),
        Item("MachinePotato", "machinePotatoTemp", Game::Machine_Fried_Up),
        Item("BunBurger", "bunBurgerTemp", Game::Bun_Burger_Up),
        Item("Meat", "meatTemp", Game::Meat_Up),
        Item("Lectuce", "lectuceTemp", Game::Lectuce_Up),
        Item("Tomato", "tomatoTemp", Game::Tomato_Up),
        Item("BunHotdog", "bunHotdogTemp", Game::Bun_Hotdog_Up),
        Item("Sausage", "sausageTemp", Game::Sausage_Up),
        Item("Ketchup", "kectchupTemp", Game::Chetkup_Up),
        Item("Potato", "potatoTemp", Game::Fried_Up),
        Item("Cupcake", "cupcakeTemp", Game::Cupcake_Up),
        Item("Snack", "snackTemp", Game::Snack_Up),
        Item("Coffee", "coffeeTemp", Game::Coffee_Up),
    };
}

}  // namespace

void SaveGG::Start() {
    engine::Log::Debug("SaveGG Start");
    numLevel1->SetTerm("result.level", {Prefs::GetString(kLevelCopy)});
    numCoin1->SetText(Prefs::GetString(kCoinsCopy));
    numGem1->SetText(Prefs::GetString(kGemsCopy));
    numLevel2->SetNumber(Game::Num_Levels);
    numCoin2->SetNumber(Player::GetCoin());
    numGem2->SetNumber(Player::GetGem());
}

void SaveGG::LoadServer() {
    engine::Log::Debug("SaveGG LoadServer");
    const std::vector<CloudField> fields = CloudFields();
    // Everything is parsed before anything is loaded. If the tenth copy cannot be read, the nine
    // before it have changed nothing yet.
    std::vector<int> values;
    for (const CloudField& field : fields) {
        try {
            values.push_back(ParseInt32(Prefs::GetString(field.copyKey)));
        } catch (const std::exception& error) {
            return engine::Log::Error("The cloud copy is not loaded, because of {}: {}", field.copyKey, error.what());
        }
    }
    // The indexes match because the loop above adds exactly one value for each field or leaves the
    // function.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].load(values[i]);
    Loading->SetActive(true);
}

void SaveGG::SaveCurrent() {
    if (const std::string user = Prefs::GetString(keys::kUserId); !user.empty()) {
        // Each column is a request of its own, nineteen for one save, and all name the same fbID.
        // A new row in the table is sent and loaded without further changes here.
        for (const CloudField& field : CloudFields())
            SpreadsheetLink::Sheets().UpdateRows(kSheet, {"fbID", user},
                                                 {field.column, std::to_string(field.current())});
    }
    // The screen closes without waiting for the replies; failed ones are logged by
    // SpreadsheetLink.
    SetActive(false);
}

}  // namespace dunelark
