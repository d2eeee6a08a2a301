#pragma once

#include <span>
#include <vector>

#include "engine/fwd.h"
#include "kitchen/vocabulary.h"
#include "level/level_type.h"

#include "customers/bar_pos_object.h"

namespace dunelark {

class CharacterObject;
class CustomerObject;
class PlayYummy;
class Station;
class UIEffectItem;
enum class Target;

// Runs one level: lets customers in, counts the budget down, watches the goal condition and decides the result.
// The kitchen starts it, after the goal banner. GamePlay and GameManage add what differs between restaurants.
class LevelController : public engine::Component {
public:
    // Whichever controller the running level has; empty outside a level.
    static Ref<LevelController> Current() { return current_; }

    // Bound by the kitchen's scene.
    Ref<CharacterObject> ObjCharacter;
    std::vector<engine::Template> customerTemplates;  // taken in turn; each adds a CustomerObject to its object
    Ref<Object> LstCustomer;                          // the parent of the customers
    Ref<Object> bg;
    Ref<Object> Tutorial;
    std::vector<Ref<UIEffectItem>> LstEffectItem;
    std::vector<Ref<Object>> LstUpgradeEffect;
    std::vector<Ref<PlayYummy>> LstYummy;
    // Bound by AddLevelInterface.
    Ref<Object> LockClick;
    Ref<Object> starWin;

    std::vector<BarPosObject> barPosObjects;
    float time = 0;                // since the last release
    float TimeCreateCustomer = 0;  // until the next
    int CusNum_Level = 0;          // customers still to come
    int CountCusTus = 0;           // the order number of the last one
    int CountCoinsTip = 0;         // tips waiting on the bar
    Ref<CustomerObject> ObjCustomerCurrentSelect;
    bool IsSelectedCustomer = false;
    bool IsHaveCustomer = false;

    // Customers
    void CreateCustomer();
    bool CheckTimesInitCus() const;  // true when the budget is customers
    int CheckTypeLevel() const;      // what is left of the budget
    void SetCusnumTopbar();

    // Taps. The queue is appended and removed together, through TapQueue.
    std::vector<int> ListId;
    std::vector<TapKind> ListTypePos;
    TapKind TypePos{};  // of the last tap

    void MoveCharacter(int index, Target MoveTarget);
    void SelectCustomer(CustomerObject& customer);
    void MoveCustomer(int index, Target MoveTarget);
    void CloseGame() { LockBarStations(true); }
    void OpenGame() { LockBarStations(false); }

    // Stations, by the numbers of the kitchen's rows. A holding counter has an entry of its own only in the burger
    // restaurant; elsewhere it is a station like the others.
    virtual Station& StationAt(int number) const = 0;
    virtual Station& CounterAt(int entry) const = 0;

    // The count-down
    void CountTime();
    void StopCountTimes();
    void CountDownTimer();

    // The end. From a broken condition, time-up or EndGame until play resumes, the level is being decided, and the
    // pause, booster and shop buttons do nothing.
    static bool IsDeciding() { return current_ && current_->deciding_; }
    void EndGame();
    void OnShowGameWin();
    void InitGameLose();
    void PlayParticle();  // shows the win stars
    // The words "you" and "win", for a scene whose animation calls for them.
    Ref<Object> you, win;
    void PlayAnim();
    void EndAnim();
    // For testers: straight to a result.
    static constexpr int kTestWin = 1, kTestLoss = 2;
    void TestButton(int ID);  // the win has three stars
    void GameWinTest() { Celebrate(); }
    void GameLostTest() { StartRoutine(OnShowGameLost()); }
    // Stops the level for good, so that it cannot touch the next one's counters while that loads.
    void Abandon();

    // Play goes on after an offer was taken.
    void ResumeWithCustomers(int customers);
    void ResumeWithSeconds(int seconds);
    void ResumeAfterSecondChance();
    // Forgets that the level has ended, but leaves it frozen.
    void ResetEnding();

protected:
    // An item bought since the last level: its flag, and its entries in LstEffectItem and LstUpgradeEffect.
    struct UpgradeFeedback {
        static constexpr int kNoBounce = -1;
        bool* flag;
        int bounce, effect;
    };

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    virtual float BarHeight() const = 0;
    virtual int FirstTemplate() const;
    virtual void LoadItem() = 0;  // upgrade feedback and station pictures

    void ShowUpgradeFeedback(std::span<const UpgradeFeedback> items);
    // A customer is spawned, told who it is, and then admitted.
    CustomerObject& SpawnCustomer();
    void Admit(CustomerObject& customer);

    int IndexCustomerWait = 0;  // customers released so far

private:
    static inline Ref<LevelController> current_;

    void LockBarStations(bool locked);
    void ReleaseCustomers(float seconds);
    void ResetMeasures();

    void TickTimeLevel(const LevelRules& rules);
    void TickCustomerLevel(const LevelRules& rules);
    void BreakCondition(LEVEL_TYPE condition);
    void TimeUp();
    void SendCustomersOff();
    void Celebrate();
    void Resume();
    void ReopenBar();
    engine::Routine OnShowChancePopup(LEVEL_TYPE condition);
    engine::Routine OnShowGameLost();
    engine::Routine EndgameLevelTime();
    engine::Routine WinSequence();

    int Cus_Index = 0;  // the next template
    float countSeconds = 0;
    bool _endGame = false;
    bool deciding_ = false;
};

}  // namespace dunelark
