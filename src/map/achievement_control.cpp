/*
 * Keeps the achievements' scores and claimed tiers in the preferences and shows them in a popup on
 * the map. AchievementData::Start loads the list and has BuildRows make a row for each entry;
 * opening the popup checks the rows again and sorts them. A claim stores the new tier, pays the
 * gems and, a second later, moves the row on to its next goal. The scores can be changed without
 * the popup, since their methods are static. CountClaimable depends on isClaimActive, so CheckData
 * has to run on the rows first.
 */
#include "map/achievement_control.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/counts.h"
#include "core/database_reads.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "map/ui_map_handle.h"

namespace dunelark {

namespace {

constexpr float kTabletScale = 0.9f;
constexpr engine::Color kClaimableOutline = engine::Color::Hex(0x4D812E, 210 / 255.0f);
constexpr engine::Color kLockedOutline = engine::Color::Hex(0x4E5947, 210 / 255.0f);

// The enum counts from 0 and the names from 1, so value 2 gives "Type3". These names are part of
// the stored keys: another format would lose touch with saved progress.
std::string NameOf(AchievementType type) {
    return fmt::format("Type{}", static_cast<int>(type) + 1);
}

AchievementObj LoadAchievement(int number) {
    AchievementObj achievement{.archivnetType = static_cast<AchievementType>(number - 1)};
    const TableRead& read = TableReadOf("Achivement");
    // The bindings below name exactly three tiers, so a change of kTiers must be carried through
    // here.
    static_assert(AchievementObj::kTiers == 3);
    auto& [goal1, goal2, goal3] = achievement.goals;
    auto& [gems1, gems2, gems3] = achievement.rewards;
    for (const Row& row : ConnectDB::Select(read.table, {{read.keys.front(), number}})) {
        // The order of the targets must match that of the table's value columns: the three goals
        // first, then the three rewards.
        read.Copy(row, number, {goal1, goal2, goal3, gems1, gems2, gems3});
    }
    achievement.scoreCurrent = AchievementControl::GetScoreAchiment(achievement.archivnetType);
    // A negative stored value becomes 0, so that no tier counts as claimed.
    achievement.levelDone = std::max(AchievementControl::GetLevelDoneAchiment(achievement.archivnetType), 0);
    return achievement;
}

// Claimable rows go to the top and complete ones to the bottom, just under those that are far from a prize.
std::optional<std::ptrdiff_t> NewPlace(const AchievementItem& row, std::ptrdiff_t count) {
    // Places count in the list after the row has been taken out. With 10 rows, 9 remain, so 9 is
    // the very end, 7 leaves two rows below and 6 leaves three. The list needs at least four rows,
    // or count - 4 would be negative.
    if (row.data.IsComplete()) return count - 1;
    if (row.data.scoreCurrent <= 0) return count - 3;
    if (row.isClaimActive) return 0;
    if (row.data.scoreCurrent >= row.data.goals[0]) return count - 4;
    // In progress towards the first goal: the row is not moved itself, though others may shift it.
    return std::nullopt;
}

}  // namespace

void AchievementControl::AddScoreAchiment(AchievementType type, int number) {
    SetScoreAchiment(type, AddCount(GetScoreAchiment(type), number));
}

int AchievementControl::GetScoreAchiment(AchievementType type) {
    return engine::Prefs::GetInt(keys::AchievementScore(NameOf(type)));
}

void AchievementControl::SetScoreAchiment(AchievementType type, int score) {
    // Written through UserDataUtils but read through Prefs, so both must use the same key.
    UserDataUtils::SetInt(keys::AchievementScore(NameOf(type)), score);
}

int AchievementControl::GetLevelDoneAchiment(AchievementType type) {
    return engine::Prefs::GetInt(keys::AchievementTiers(NameOf(type)));
}

void AchievementControl::SetLevelDoneAchiment(AchievementType type, int tiers) {
    UserDataUtils::SetInt(keys::AchievementTiers(NameOf(type)), tiers);
}

void AchievementControl::BuildRows() {
    intance = this;
    for (const AchievementObj& achievement : listAchi) {
        AchievementItem& row = addRow(*gridView, achievement.Number());
        // The row gets its data before CheckData, which works out the texts, the bar and the claim
        // button from it.
        row.data = achievement;
        row.CheckData();
        listAchievementItem.emplace_back(row);
    }
    Invoke("CountClaimable", 0.2f, [this] { CountClaimable(); });
}

void AchievementControl::Open() {
    SetActive(true);
    frame->Scaled(GameTestSetting::isSceneIPAD ? kTabletScale : 1);
    Get<Popup>()->Open(Popup::Opening::SquashAndStretch);
    for (const Ref<AchievementItem>& row : listAchievementItem) row->CheckData();
    OrderRows();
}

void AchievementControl::OrderRows() {
    UserDataUtils::SetInt(keys::kNumberClaimAchi, 0);
    std::vector<Ref<Object>> order = gridView->Children();
    for (const Ref<AchievementItem>& row : listAchievementItem) {
        // The size is taken before the row is erased, as NewPlace expects. Claimable rows all go
        // in at 0, so a later one lands above an earlier one: if rows 2 and 5 can be claimed, 5
        // comes first.
        const std::optional<std::ptrdiff_t> place = NewPlace(*row, std::ssize(order));
        if (!place) continue;
        std::erase(order, Ref<Object>(row->object()));
        order.insert(order.begin() + *place, row->object());
    }
    // Positions are measured from the middle of the grid. With a height of 1000 and rows of 100,
    // the first row sits at 450, the next at 350.
    float y = (gridView->size.y - rowHeight) / 2;
    for (const Ref<Object>& row : order) row->At({0, std::exchange(y, y - rowHeight)}).MoveToFront();
    scrollAchievement->SetNormalizedPosition({0, 1});
}

void AchievementControl::ClosedPopup() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close({.seconds = 2 * GameSupportTestUI::timeClose15, .ease = engine::Ease::InBack});
}

void AchievementControl::CountClaimable() {
    const auto count = static_cast<int>(
        std::ranges::count_if(listAchievementItem, [](const auto& row) { return row->isClaimActive; }));
    AchievementData::intance->numClaim->SetActive(count > 0);
    AchievementData::intance->txtAchie->SetNumber(count);
    UserDataUtils::SetInt(keys::kNumberClaimAchi, count);
}

void AchievementItem::CheckData() {
    // For a second after a claim the row is left as it is, so that opening the popup again does
    // not bring up the next tier early.
    if (IsInvoking("EndClaim")) return;
    // Other types keep the score they were loaded with. This one is read afresh at each check.
    if (data.archivnetType == AchievementType::Type9)
        data.scoreCurrent = AchievementControl::GetScoreAchiment(data.archivnetType);
    // Tier() is used as an index even for a complete row, so it must stay within the goals and
    // rewards then too.
    const int goal = data.goals[data.Tier()];
    isClaimActive = !data.IsComplete() && data.scoreCurrent >= goal;

    txtName->SetTerm(fmt::format("AchieName{}", data.Number()));
    txtContent->SetTerm(fmt::format("AchieContent{}", data.Number()), {std::to_string(goal)});
    txtReward->SetText(fmt::format("x{}", data.rewards[data.Tier()]));
    data.IsComplete() ? txtProcess->SetTerm("Gamewin1")
                      : txtProcess->SetText(fmt::format("{}/{}", data.scoreCurrent, goal));
    process->fillAmount =
        data.IsComplete() ? 1 : static_cast<float>(data.scoreCurrent) / static_cast<float>(std::max(goal, 1));
    // Lights the first levelDone stars: with 2 tiers claimed, stars 0 and 1 are on and the third
    // is off.
    for (int tier = 0; const Ref<Object>& each : star) each->SetActive(tier++ < data.levelDone);

    ShowReward(!data.IsComplete());
    btnClaim->SetActive(!data.IsComplete());
    btnClaim->interactable = isClaimActive;
    btnClaim->Get<engine::Image>()->sprite = isClaimActive ? btnClaimEnable : btnClaimDisable;
    txtClaim->style.outline = isClaimActive ? kClaimableOutline : kLockedOutline;
}

void AchievementItem::ClickBtnClaim() {
    // Clearing the flag at once makes a second tap do nothing, and takes the row out of the count
    // below.
    if (!std::exchange(isClaimActive, false)) return;
    // Read before levelDone goes up, so that the tier being claimed is the one that pays.
    const int gems = data.rewards[data.Tier()];
    AchievementControl::SetLevelDoneAchiment(data.archivnetType, ++data.levelDone);
    GameTestSetting::UpdateCoinGemEffect(0, gems);
    AudioManage::PlayButtonClick();
    AudioManage::AudioClick(sounds::kReward);
    engine::Instantiate(gemIcon, object(), "gems").At(txtReward->object().position).Get<RewardGemAchi>()->Rise(gems);

    ShowReward(false);
    btnClaim->interactable = false;
    AchievementControl::intance->CountClaimable();
    // The score may already reach the next goal. With goals of 10 and 20 and a score of 25, the
    // badge drops by one now and rises again when this check finds the second tier claimable.
    Invoke("EndClaim", 1, [this] {
        CheckData();
        AchievementControl::intance->CountClaimable();
    });
}

void AchievementItem::ShowReward(bool shown) {
    txtReward->SetActive(shown);
    imglaze->SetActive(shown);
}

void RewardGemAchi::Rise(int gems) {
    label->SetText(fmt::format("x{}", gems));
    // The label removes itself at the end of its rise, so the caller need not keep track of it.
    engine::tween::MoveLocalY(this, 150, 0.7f).OnComplete(this, [this] { object().Destroy(); });
}

void AchievementData::Start() {
    intance = this;
    // The list is static and outlives the scene. Without the clearing, each return to the map
    // would add the same achievements again.
    AchievementControl::listAchi.clear();
    for (int number = 1; number <= AchievementControl::kCount; ++number)
        AchievementControl::listAchi.push_back(LoadAchievement(number));
    // Comes last, because the rows are built from listAchi and the delayed count uses intance.
    achievementPopup->BuildRows();
}

void AchievementData::ClickButton() {
    AudioManage::PlayButtonClick();
    achievementPopup->Open();
}

void GGAchievement::onClickGGPlayAchievement() {
    AudioManage::PlayButtonClick();
    UIMapHandle::Instance->OnInitUINoInternet();
}

}  // namespace dunelark
