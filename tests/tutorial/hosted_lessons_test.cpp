// The lessons of the Seafood restaurant and of the SteakHouse that need a customer. Nothing in play takes one to the
// bar there, so the test does, and shows the first hint before and after.
#include "hint_fixture.h"
#include "support/placed_customer.h"

namespace dunelark {
namespace {

struct HostedLesson {
    int level;
    Steps cooking;
};

const HostedLesson kLessons[] = {
    {71, {2, 4, 7}},        {72, {8, 10, 7}},          {73, {2, 4, 5, 7}},        {74, {8, 10, 11, 7}},
    {77, {2, 4, 5, 6, 7}},  {78, {8, 10, 11, 12, 7}},  {111, {2, 4, 5, 8}},       {112, {9, 11, 12, 8}},
    {113, {2, 4, 5, 6, 8}}, {114, {9, 11, 12, 13, 8}}, {117, {2, 4, 5, 6, 7, 8}}, {118, {9, 11, 12, 13, 14, 8}},
};

class HostedLessons : public HintTest, public testing::WithParamInterface<HostedLesson> {};

TEST_P(HostedLessons, LeadFromTheGreetingToTheDishThatWasOrdered) {
    const auto& [level, cooking] = GetParam();
    UseShippedDatabase();
    SeatPupil(level % 2 == 0 ? Pupil::Calm : Pupil::Returning);
    SkipTutorials();
    Prefs::DeleteKey(keys::Tutorial(level));
    LoadLevel(level);
    WaitForPlay();
    CustomerObject& customer = *GameManage::Existing()->ObjCustomerCurrentSelect;
    WaitUntil([&] { return !customer.IsMoving; });

    TutorialHC::Instance->SetStep(0);
    EXPECT_EQ(Follow(2), (Steps{0, 1}));
    EXPECT_EQ(customer.MoveTarget, Target::GOTOBAR);
    WaitUntil([&] { return !customer.IsMoving; });

    StandAtBar(customer, 0, 1);
    TutorialHC::Instance->SetStep(cooking.front());
    EXPECT_EQ(Follow(), cooking);
    EXPECT_THAT(customer.ProductID, testing::IsEmpty());
    EXPECT_EQ(Prefs::GetString(keys::Tutorial(level)), "Ok");
    EXPECT_TRUE(keys::TypeOf(keys::Tutorial(level))) << "the save's repair does not know the mark";
}

INSTANTIATE_TEST_SUITE_P(All, HostedLessons, testing::ValuesIn(kLessons),
                         [](const auto& each) { return std::to_string(each.param.level); });

}  // namespace
}  // namespace dunelark
