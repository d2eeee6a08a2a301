/*
 * Decides which SQLite data file the game reads, checks it at launch, and copies rows from it into
 * shared static fields. Each Select opens the database anew through Connect, so the choice of file
 * is made again for each query. That choice falls on the installed file, unless the save names a
 * replacement that passes the same checks. On Android the installed file is a copy, made when it
 * is missing and renewed by CheckUsable when it differs from the packaged one.
 */
#include "core/connect_db.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "core/database_check.h"
#include "core/database_reads.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/kitchen_values.h"
#include "core/menu.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs/prefs.h"

namespace dunelark {
namespace {

namespace fs = std::filesystem;
using G = GameTestSetting;

// The copy gets its name only once it is whole, so a failed one is made again at the next attempt.
void CopyWhole(const fs::path& from, const fs::path& to) {
    // Lies beside the target, so that the rename stays in one folder. A leftover from an
    // interrupted copy is simply overwritten.
    const fs::path unfinished = to.string() + ".part";
    try {
        fs::create_directories(to.parent_path());
        fs::copy_file(from, unfinished, fs::copy_options::overwrite_existing);
        fs::rename(unfinished, to);
    } catch (const fs::filesystem_error&) {
        // Taking an error code keeps the clean-up from throwing, so the caller gets the error that
        // made the copy fail.
        std::error_code ignored;
        fs::remove(unfinished, ignored);
        throw;
    }
}

// A file that cannot be opened gives an empty string and no error. CheckUsable then finds such a
// copy different from the packaged file and makes it again.
std::string ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// On Android the packaged file cannot be opened where it lies.
bool NeedsCopy(const platform::System& system) {
    return system.kind == platform::Kind::Android;
}

fs::path CopyPath(const platform::System& system) {
    return fs::path(system.saveFolder) / GameTestConstan::dataName;
}

std::string InstalledFile(const platform::System& system) {
    if (!NeedsCopy(system)) return system.databaseFile;
    // Only the copy's presence is tested here, as this runs for each query; comparing its contents
    // is left to CheckUsable.
    if (!fs::exists(CopyPath(system))) CopyWhole(system.databaseFile, CopyPath(system));
    return CopyPath(system);
}

// Why the file is not one that SQLite can open and be done with, or nothing when it is. A pipe or a device would
// hold the launch in its open for good, so only a plain file is opened at all.
std::optional<std::string> NotPlainFile(const std::string& file) {
    std::error_code unreadable;
    if (file.empty()) return "it names no file";
    if (fs::is_regular_file(file, unreadable)) return std::nullopt;
    return fs::exists(file, unreadable) ? "it is not a plain file" : "there is no such file";
}

// Throws when the file cannot be played; tells the log of each design rule that it breaks.
void CheckContents(const std::string& file) {
    if (const std::optional<std::string> why = NotPlainFile(file)) throw std::runtime_error(*why);
    const Database database(file);
    database.CheckIntegrity();
    // Broken design rules come back as a list and are only logged. A broken rule of play leaves as
    // a Breach, which callers tell apart from damage.
    for (const std::string& broken : DatabaseCheck::Check(database)) {
        engine::Log::Warning("The data file {} breaks a rule of our own content, and plays: {}", file, broken);
    }
}

// Why the file cannot stand in for the game's own, or nothing when it can.
std::optional<std::string> Unfit(const std::string& file) {
    // Asked ahead of CheckContents, which would throw the same reason and have it reported as
    // damage.
    if (std::optional<std::string> why = NotPlainFile(file)) return why;
    // A Breach is also a std::exception, so its handler must come first, or a broken rule of play
    // would be called damage.
    try {
        CheckContents(file);
    } catch (const DatabaseCheck::Breach& breach) {
        return fmt::format("it breaks a rule of play: {}", breach.what());
    } catch (const std::exception& error) {
        return fmt::format("it is damaged: {}", error.what());
    }
    return std::nullopt;
}

// The save's key is judged once for each change to it or to its file, as it may name another at any time.
struct Verdict {
    std::string file;
    fs::file_time_type changed;
    bool sound = false;
};

bool IsSound(const std::string& file) {
    static std::optional<Verdict> last;
    std::error_code unreadable;
    // When the time cannot be read, the call yields a fixed lowest value. A missing file therefore
    // keeps its verdict until it appears, and its time then differs.
    const fs::file_time_type changed = fs::last_write_time(file, unreadable);
    if (last && file == last->file && changed == last->changed) return last->sound;
    // Reached only when the name or the time has changed, so the full check and its warning are
    // not repeated for each query. Just one verdict is kept, so going back to an earlier file
    // judges it again.
    const std::optional<std::string> unfit = Unfit(file);
    last = {file, changed, !unfit};
    if (unfit) {
        engine::Log::Warning("The save names \"{}\" as the game's data, but {}; the game's own is read", file, *unfit);
    }
    return last->sound;
}

std::runtime_error Reinstall(const std::string& file, const std::exception& error) {
    return std::runtime_error(fmt::format(
        "The game's data file {} is missing or damaged ({}). Please install Dunelark again; your progress is safe.",
        file, error.what()));
}

void CopyUnlockLevels(const Row& row, int restaurant) {
    TableReadOf("FOOD").Copy(row, restaurant, Menu::Foods(restaurant));
}

}  // namespace

Database ConnectDB::Connect() {
    const platform::System& system = engine::Application::System();
    const std::string installed = InstalledFile(system);
    // The version is part of the key, so a replacement stored under 1.2 is not seen by 1.3, which
    // reads its installed file.
    const std::string key = keys::kPathDatabase + system.version;
    if (!engine::Prefs::HasKey(key)) return Database(installed);
    const std::string replacement = engine::Prefs::GetString(key);
    return Database(IsSound(replacement) ? replacement : installed);
}

std::vector<Row> ConnectDB::Select(std::string_view table, std::initializer_list<Database::Key> keys) {
    // The connection closes when this statement ends, so the rows are used after their database is
    // gone.
    return Connect().Select(table, keys);
}

void ConnectDB::CheckUsable() {
    const platform::System& system = engine::Application::System();
    const std::string& file = system.databaseFile;
    try {
        // The packaged file is checked before it is compared or copied, so a damaged one stops the
        // launch here and does not replace a good copy.
        CheckContents(file);
        // A copy that an older version made, or that was damaged since, gives way to the packaged file.
        if (NeedsCopy(system) && (NotPlainFile(CopyPath(system)) || ReadBytes(CopyPath(system)) != ReadBytes(file))) {
            CopyWhole(file, CopyPath(system));
        }
    } catch (const DatabaseCheck::Breach& breach) {
        // Installing again is advised only when databaseNamed is not set. Otherwise the message
        // just gives the file and the reason.
        if (!system.databaseNamed) throw Reinstall(file, breach);
        throw std::runtime_error(fmt::format("The data file {} breaks a rule of play ({}).", file, breach.what()));
    } catch (const std::exception& error) {
        if (!system.databaseNamed) throw Reinstall(file, error);
        throw std::runtime_error(fmt::format("The data file {} is missing or damaged ({}).", file, error.what()));
    }
}

std::string ConnectDB::LevelTable(int restaurant) {
    return fmt::format("Gameplay{}", restaurant);
}

std::string ConnectDB::OrderTable(int restaurant) {
    return fmt::format("Cus_Order{}", restaurant);
}

std::string ConnectDB::UpgradeTable(int restaurant) {
    switch (restaurant) {
        case kBurgerRestaurant: return "Upgrade_Burger";
        case kBbqRestaurant: return "Upgrade_BBQ";
        case kSeafoodRestaurant: return "Upgrade_Seafood";
        case kSteakHouseRestaurant: return "Upgrade_Stekhouse";
        // Callers take an empty name to mean that there is nothing to query.
        default: return {};
    }
}

void ConnectDB::LoadInfoGameplay(std::string_view table, int idLevels) {
    namespace column = level_column;
    // With no row for the level, the fields keep what the previous level left in them; with
    // several rows, the last one stands.
    for (const Row& row : Select(table, {{"LEVELS", idLevels}})) {
        row.CopyInts(column::kBudget, {G::CUS_NUM, G::STAR1, G::STAR2, G::STAR3});
        G::TIME_CUS = row.Real(column::kPatience);
        G::Type_Level = row.Int(column::kType);
        G::Time_Combo = row.Real(column::kComboSeconds);
        G::Bonus3Star = row.Int(column::kGems);
        G::Recommend_Boost = row.Int(column::kBooster);
    }
}

void ConnectDB::LoadCusNum(std::string_view table, int idLevel) {
    G::Max_Cus = 0;  // stays when the query fails
    // Each order row stands for one customer, so 12 rows for the level give a Max_Cus of 12.
    G::Max_Cus = static_cast<int>(Select(table, {{"ID_Level", idLevel}}).size());
}

void ConnectDB::LoadTimeInitCus(int idLevel) {
    for (const Row& row : Select("TimeInitCus", {{"LEVELS", idLevel}})) {
        row.CopyInts(interval_column::kShortest, {G::TimeInitCusMin, G::TimeInitCusMax});
    }
}

void ConnectDB::LoadUnlockFood(int restaurant) {
    for (const Row& row : Select("FOOD", {{"IDRestaurant", restaurant}})) CopyUnlockLevels(row, restaurant);
}

const std::array<float, 2>& ConnectDB::GetCookingTime(int id, int rank) {
    // The result is a reference to the shared _cookingTime, which the next call may overwrite, so
    // copy it before asking about another product. A restaurant without a table, or a product and
    // rank without a row, gives the previous answer again.
    if (const std::string table = UpgradeTable(G::IDRestaurant); !table.empty()) LoadCookingTime(id, rank, table);
    return _cookingTime;
}

int ConnectDB::GetPriceFood(int id, int rank) {
    if (const std::string table = UpgradeTable(G::IDRestaurant); !table.empty()) LoadPriceFood(id, rank, table);
    return _price;
}

void ConnectDB::LoadCookingTime(int id, int rank, std::string_view tableName) {
    for (const Row& row : Select(tableName, {{"IdProduct", id}, {"Rank", rank}})) {
        _cookingTime = {row.Real(upgrade_column::kValue), row.Real(upgrade_column::kBurnTime)};
    }
}

void ConnectDB::LoadPriceFood(int id, int rank, std::string_view tableName) {
    for (const Row& row : Select(tableName, {{"IdProduct", id}, {"Rank", rank}})) {
        // LoadCookingTime reads this same column as a time, so the caller must know which of the
        // two the product has.
        _price = row.Int(upgrade_column::kValue);
    }
}

void ConnectDB::LoadPriceFood() {
    KitchenValues::LoadFirstLevel();
}

void ConnectDB::InitStar() {
    // The list gets its full length first, because LoadStarLevel only fills entries that exist and
    // would do nothing with an empty list.
    G::LstStar.assign(GameTestData::TOTAL_LEVEL_RESTAURANT, 0);
    LoadStarLevel();
}

void ConnectDB::LoadStarLevel() {
    const int reached = GameTestData::OnTestGetLevel();
    int level = 0;
    // Entry 0 belongs to level 1. With level 3 reached, entries 0 to 2 are read from the
    // preferences, and the rest become 0 even if stars are stored for them.
    for (int& stars : G::LstStar) stars = ++level <= reached ? engine::Prefs::GetInt(keys::Stars(level)) : 0;
}

}  // namespace dunelark
