/*
 * Turns a line of text into a call on the GameDriver, and what comes of it into a line of JSON.
 * Execute hands the line to Run, which splits it, finds the command by its first word, checks the
 * number of words and calls its function with a Call. That function reads its words through
 * Arguments and adds its results to the answer. Bad input is reported by throwing, and Execute
 * turns the exception into an answer with ok false. The words are views into the line, so the line
 * must stay alive until the command returns.
 */
#include "driver/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "driver/ledger.h"
#include "driver/tour/tour.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"

namespace driver {
namespace {

using Json = nlohmann::ordered_json;

// The carriage return is a blank too, so a line that ends in one does not pass it on in its last
// word.
constexpr std::string_view kBlanks = " \t\r";

template <class T>
std::optional<T> ParseNumber(std::string_view word) {
    T number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so 12x is refused, and so is 1.5 when T is int. from_chars
    // also reads inf and nan for real numbers, which the last test keeps out.
    if (error != std::errc{} || end != word.end() || !std::isfinite(double(number))) return std::nullopt;
    return number;
}

// The words after a command.
class Arguments {
public:
    // The words must all be views into one line, because Rest spans from the start of one to the
    // end of the last. Nothing here checks an index: Command::Takes has already made sure of the
    // count.
    explicit Arguments(std::vector<std::string_view> words) : words_(std::move(words)) {}

    std::size_t Count() const { return words_.size(); }
    std::string_view Word(std::size_t index) const { return words_[index]; }
    // From this word to the last, with the blanks between them.
    std::string Rest(std::size_t index) const { return {words_[index].begin(), words_.back().end()}; }

    template <class T = float>
    T Number(std::size_t index) const {
        // T sets the range as well as the form, so a number too large for int is refused when an
        // int is wanted.
        if (const std::optional<T> number = ParseNumber<T>(Word(index))) return *number;
        throw Refusal(fmt::format("{} is not a number that fits here", Word(index)));
    }
    Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }
    double Seconds(std::size_t index) const {
        constexpr double kLongest = 1e9;
        const double seconds = Number<double>(index);
        if (seconds < 0 || seconds > kLongest) {
            throw Refusal(
                fmt::format("{} is not a length of time: it takes seconds from 0 to {}", Word(index), kLongest));
        }
        return seconds;
    }

private:
    std::vector<std::string_view> words_;
};

std::vector<std::string_view> SplitIntoWords(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t start = line.find_first_not_of(kBlanks); start != line.npos;) {
        // After the last word end is npos; substr then stops at the end of the line, and the next
        // search gives npos, which ends the loop. A line of blanks gives no words.
        const std::size_t end = line.find_first_of(kBlanks, start);
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

// 0.1f is written as 0.1.
double Shortest(float value) {
    // Widening 0.1f directly would show as 0.10000000149011612. fmt writes the fewest digits that
    // still read back as the same float, and stod turns those into the nearest double.
    return std::stod(fmt::format("{}", value));
}

Json ToJson(const UiItem& item) {
    const Vec2 corner = item.rect.min, size = item.rect.Size();
    Json json{{"path", item.path},
              {"rect", {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)}},
              {"tappable", item.tappable}};
    // These keys are present only when the item has such a part, so a reader must not count on
    // them.
    if (item.sprite) json["sprite"] = *item.sprite;
    if (item.text) json.update({{"text", *item.text}, {"overflow", item.overflow}});
    return json;
}

Json ToJson(const GameState& state) {
    // Keeps the key in the answer with a JSON null when there is no number.
    const auto orNull = [](std::optional<int> number) { return number ? Json(*number) : Json(); };
    Json customers = Json::array();
    for (const CustomerState& each : state.customers)
        customers.push_back(
            {{"slot", orNull(each.slot)}, {"wants", each.wants}, {"patience", Shortest(each.patience)}});
    return {{"scene", state.scene},
            {"level", state.level},
            {"playing", state.playing},
            {"paused", state.paused},
            {"tutorial", orNull(state.tutorial)},
            {"coins", state.coins},
            {"likes", state.likes},
            {"dishes", state.dishes},
            {"hands", state.hands},
            {"customers", customers},
            {"seconds", state.seconds},
            {"errors", state.errors},
            {"missing", state.missing}};
}

Json ToJson(const LevelRecord& record) {
    return {{"level", record.level},
            {"attempts", record.attempts},
            {"stars", record.stars},
            {"seconds", record.seconds},
            {"open", record.openSeconds}};
}

Skill ParseSkill(std::string_view word) {
    if (word == "expert") return Skill::Expert;
    if (word == "casual") return Skill::Casual;
    if (word == "idle") return Skill::Idle;
    throw Refusal(fmt::format("{} is not a skill: expert, casual or idle", word));
}

Json SavedValue(std::string_view key) {
    const std::optional<engine::Prefs::Value> value = engine::Prefs::Get(key);
    // A key that was never saved answers null rather than an error.
    if (!value) return nullptr;
    // A real that the game wrote is a float, and is shown as one.
    if (const double* number = std::get_if<double>(&*value))
        return float(*number) == *number ? Shortest(float(*number)) : *number;
    return std::visit([](const auto& content) { return Json(content); }, *value);
}

void SetSavedValue(std::string_view key, const std::string& text) {
    // The narrowest type that fits wins: 5 is saved as an int, 5.0 as a float and 5x as a string.
    // 3000000000 does not fit an int and becomes a float.
    if (const auto whole = ParseNumber<int>(text)) return engine::Prefs::SetInt(key, *whole);
    if (const auto number = ParseNumber<float>(text)) return engine::Prefs::SetFloat(key, *number);
    engine::Prefs::SetString(key, text);
}

// A command at work: what it acts on, what it was given, and the answer that it may add to.
struct Call {
    GameDriver& driver;
    Arguments in;
    Json& answer;
};

// The usage text is the name, the rule for the number of words and the help all at once, so
// changing its wording changes what the command accepts.
struct Command {
    std::string_view usage;  // a last word that ends in "..." takes the rest of the line
    void (*run)(Call&);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    bool Takes(std::size_t count) const {
        // Each blank in the usage stands for one word, so the usage needs single blanks. "hold
        // NAME SECONDS" takes exactly two words, and "tap NAME..." takes one or more.
        const auto wanted = std::size_t(std::ranges::count(usage, ' '));
        return count == wanted || (count > wanted && usage.ends_with("..."));
    }
};

void ListUi(Call& c) {
    // Set as an array first, so that a screen without items answers [] and not null. The reference
    // holds only while no other key is added to the answer, since an ordered object keeps its keys
    // in a vector.
    Json& items = c.answer["items"] = Json::array();
    for (const UiItem& item : c.driver.Ui()) items.push_back(ToJson(item));
}

void LoadScene(Call& c) {
    engine::Scenes::Load(c.in.Number<int>(0));
    c.driver.Frame();
}

// A name may hold blanks, so two words are a point only when the first is a number.
void Tap(Call& c) {
    // "tap 100 200" is a point and "tap Play again" a name. Once the first word is a number, the
    // second has to be one as well.
    if (c.in.Count() == 2 && ParseNumber<float>(c.in.Word(0))) return c.driver.Tap(c.in.Point(0));
    c.driver.Tap(c.in.Rest(0));
}

void Play(Call& c) {
    // The order must match the values of the outcome, which serves as the index. A value past the
    // end makes at() throw and so becomes an error answer.
    constexpr std::array kOutcomes{"won", "lost", "offer", "stuck"};
    const PlayResult result = c.driver.Play(ParseSkill(c.in.Word(0)));
    c.answer.update({{"result", kOutcomes.at(std::size_t(result.outcome))}, {"stars", result.stars}});
}

void PlayCampaign(Call& c) {
    Json levels = Json::array();
    for (const LevelRecord& each : c.driver.PlayCampaign(c.in.Number<int>(0), ParseSkill(c.in.Word(1))))
        levels.push_back(ToJson(each));
    // Added only after the whole run, so a Refusal on the way answers with the error and no
    // levels.
    c.answer["levels"] = levels;
}

void RunMonkey(Call& c) {
    c.driver.Monkey(c.in.Seconds(0));
    c.answer["taps"] = c.driver.MonkeyTaps();
}

void ReadLedger(Call& c) {
    const Ledger ledger = Ledger::Read();
    c.answer.update({{"level", ledger.level},
                     {"stars", ledger.stars},
                     {"upgrades", ledger.upgrades},
                     {"coins", ledger.coins},
                     {"gems", ledger.gems},
                     {"hearts", ledger.hearts},
                     {"stocks", ledger.stocks}});
}

void PhotographTour(Call& c) {
    const std::filesystem::path folder = c.in.Rest(1);
    std::filesystem::create_directories(folder);
    Json& screens = c.answer["screens"] = Json::array();
    // Each picture is written as the tour reaches its screen. If the tour throws, the files stay
    // in the folder but the list is lost with the answer.
    const auto photograph = [&](const std::string& screen) {
        c.driver.Shot(folder / (screen + ".png"));
        screens.push_back(screen);
    };
    TakeTour(c.driver, photograph, c.in.Word(0));
}

// Twelve pictures a second, taken while later commands let the time pass.
void StartFilming(Call& c) {
    constexpr long kFramesPerPicture = 5;
    // Both ends count in the driver's own running time. After 10 seconds of running, a delay of 2
    // and a length of 3 film from 12 to 15.
    const double from = c.driver.SecondsRun() + c.in.Seconds(0), until = from + c.in.Seconds(1);
    const std::filesystem::path folder = c.in.Rest(2);
    std::filesystem::create_directories(folder);
    // The hook outlives this call, so it keeps copies of everything but the driver. It also keeps
    // the hook that was there before and runs it first, so films and other hooks can be stacked.
    c.driver.afterFrame = [=, &driver = c.driver, earlier = c.driver.afterFrame, frame = 0L]() mutable {
        if (earlier) earlier();
        if (driver.SecondsRun() < from || driver.SecondsRun() >= until) return;
        // frame counts only frames inside the period, so numbering starts at 0000.png and the
        // sixth frame gives 0001.png.
        if (frame % kFramesPerPicture == 0) driver.Shot(folder / fmt::format("{:04}.png", frame / kFramesPerPicture));
        ++frame;
    };
}

// The indices that each function reads must fit its usage: "drag X1 Y1 X2 Y2" finds its second
// point at word 2.
const Command kCommands[] = {
    {"wait SECONDS", [](Call& c) { c.driver.Wait(c.in.Seconds(0)); }},
    {"tap NAME...", Tap},
    {"hold NAME SECONDS", [](Call& c) { c.driver.Hold(c.in.Word(0), c.in.Seconds(1)); }},
    {"drag X1 Y1 X2 Y2", [](Call& c) { c.driver.Drag(c.in.Point(0), c.in.Point(2)); }},
    {"wheel X Y NOTCHES", [](Call& c) { c.driver.Wheel(c.in.Point(0), c.in.Number(2)); }},
    {"type TEXT...", [](Call& c) { c.driver.Type(c.in.Rest(0)); }},
    {"key NAME", [](Call& c) { c.driver.Key(c.in.Word(0)); }},
    {"await NAME...", [](Call& c) { c.driver.WaitFor(c.in.Rest(0)); }},
    {"ui", ListUi},
    {"state", [](Call& c) { c.answer.update(ToJson(c.driver.State())); }},
    {"get KEY...", [](Call& c) { c.answer["value"] = SavedValue(c.in.Rest(0)); }},
    {"shot FILE...", [](Call& c) { c.driver.Shot(c.in.Rest(0)); }},
    {"film DELAY SECONDS FOLDER...", StartFilming},
    {"suspend", [](Call& c) { c.driver.Suspend(); }},
    {"resume", [](Call& c) { c.driver.Resume(); }},
    {"skip SECONDS", [](Call& c) { c.driver.Skip(c.in.Seconds(0)); }},
    {"screen WxH", [](Call& c) { c.driver.Resize(dunelark::ParseScreenSize(c.in.Word(0))); }},
    {"play SKILL", Play},
    {"campaign LEVEL SKILL", PlayCampaign},
    {"monkey SECONDS", RunMonkey},
    {"ledger", ReadLedger},
    {"attempt SKILL", [](Call& c) { c.answer.update(ToJson(c.driver.Attempt(ParseSkill(c.in.Word(0))))); }},
    // Shortcuts to a screen, which no player has.
    {"tour LEG FOLDER...", PhotographTour},
    {"dev-scene INDEX", LoadScene},
    {"dev-set KEY VALUE...", [](Call& c) { SetSavedValue(c.in.Word(0), c.in.Rest(1)); }},
};

Json Run(GameDriver& driver, std::string_view line) {
    const std::vector<std::string_view> words = SplitIntoWords(line);
    if (words.empty()) throw Refusal("no command");
    const auto* command = std::ranges::find(kCommands, words[0], &Command::Name);
    if (command == std::end(kCommands)) throw Refusal(fmt::format("unknown command {}", words[0]));
    // This must come before run, as the functions read their words without checking that they are
    // there.
    if (!command->Takes(words.size() - 1)) throw Refusal(fmt::format("usage: {}", command->usage));

    Json answer{{"ok", true}};
    Call call{driver, Arguments({words.begin() + 1, words.end()}), answer};
    command->run(call);
    return answer;
}

}  // namespace

std::string Execute(GameDriver& driver, std::string_view line) {
    Json answer;
    try {
        answer = Run(driver, line);
    } catch (const std::exception& error) {
        // Replaces the answer as a whole, so nothing that the command had added before it failed
        // is shown.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Without an indent the result has no line breaks. Bytes that are not valid UTF-8 are
    // replaced, because dump would otherwise throw here, outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace driver
