/*
 * Draws a customer's order in the bubble and answers taps on it. ResetItem first clears both
 * plates and the ticks, then DrawDish fills one plate for each dish, with a sprite or an
 * instantiated template. Listeners of onOrderDrawn are told the number of dishes after the
 * clearing and before the dishes are drawn.
 */
#include "customers/status_object.h"

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "customers/bubble_dishes.h"
#include "customers/chef_call.h"
#include "customers/customer_object.h"
#include "customers/heart_time_lest.h"
#include "effects/state_popup_animation.h"
#include "engine/animation/rig.h"
#include "engine/ui/image.h"
#include "kitchen/disable_dish.h"

namespace dunelark {
void StatusObject::ResetBubble() {
    object().SetLocalPosition(restingPlace);
    BubbleOrder->SetActive(false);
    object().Children().front()->SetLocalPosition({0, 0});
    TimeLest->ResetTime();
}

void StatusObject::CheckMaxFood1(int idfood) {
    ResetItem(1);
    DrawDish(idfood, 0, 1);
}

void StatusObject::CheckMaxFood2(int idFood1, int idFood2) {
    ResetItem(2);
    DrawDish(idFood2, 1, 2);
    DrawDish(idFood1, 0, 2);
}

void StatusObject::ResetItem(int dishes) {
    BubbleOrder->SetActive(true);
    for (int index = 0; index < int(plates.size()); ++index) {
        const Plate& plate = plates[index];
        plate.animator->SetEnabled(false);
        // For one dish, index 0 is shown at singlePlateX and index 1 is hidden; for two, each disk
        // takes its own entry of plateX.
        plate.disk->SetLocalPosition({dishes == 1 ? singlePlateX : plateX.at(index), plateY});
        plate.disk->SetActive(index < dishes);
        DestroyFood(*plate.food);
        // Hides the picture and the marker until DrawDish finds a dish. If it finds none, the
        // plate stays empty.
        ShowDish(index, false);
        ShowPlatePicture(index, true);
    }
    for (const auto& tick : lstAnim) tick->SetActive(false);
    onOrderDrawn(dishes);
}

void StatusObject::DrawDish(int stored, int index, int dishes) {
    const auto dish = BubbleDish::Of(GameTestSetting::IDRestaurant, stored, index, dishes);
    if (!dish) return;
    const Plate& plate = plates.at(index);
    ShowPlatePicture(index, dish->onPlate);
    plate.marker->SetActive(true);

    // A template becomes a child of the plate's food object, while a sprite reuses the plate's own
    // picture. Scale, position and activation below apply to whichever was chosen.
    Object& shown = dish->food ? engine::Instantiate(dish->food, *plate.food, "food") : plate.picture->object();
    if (!dish->food) {
        plate.picture->sprite = dish->sprite;
        plate.picture->SetNativeSize();
    } else if (const auto ownPlate = shown.Get<DisableDish>()) {
        ownPlate->OnActiveDish(true);
    }
    shown.Scaled(dish->scale).SetLocalPosition(dish->at);
    shown.SetActive(true);
    // The markers copy the pictures' positions, so this has to come after a picture has been
    // moved.
    OnSetPosition();
}

void StatusObject::ActiveDoneOrder(int id) {
    // Id 0 ticks a single plate, 1 and 2 the plates of a pair; any other id makes at() throw.
    engine::Rig& tick = *lstAnim.at(id);
    tick.SetActive(true);
    tick.Reinitialize();
    tick.Play("animation", engine::Rig::Repeat::Once);
}

void StatusObject::SelectStatus() {
    AudioManage::PlayButtonClick();
    // A walking customer's bubble only clicks. One who stands somewhere other than the bar also
    // gets the bubble's animation, but no chef.
    if (ObjCustomer->IsMoving) return;
    BubbleEffect->BubbleEffect();
    if (ObjCustomer->IsAtBar()) CallChef(ObjCustomer->idClick, ObjCustomer->_typePos, ObjCustomer->_typeMovePos);
}

void StatusObject::ShowPlatePicture(int plate, bool shown) {
    plates.at(plate).disk->Get<engine::Image>()->SetEnabled(shown);
}

void StatusObject::ShowDish(int plate, bool shown) {
    plates.at(plate).picture->SetActive(shown);
    plates.at(plate).marker->SetActive(shown);
}

void StatusObject::OnSetPosition() {
    for (const Plate& plate : plates) plate.marker->SetLocalPosition(plate.picture->object().LocalPosition());
}

void StatusObject::DestroyFood(Object& target) {
    for (const auto& child : target.Children()) child->Destroy();
}

void StatusObject::InitObjFood(const engine::Template& food, Object& target) {
    const auto children = target.Children();
    // Starts at 1 to keep the first child: of A, B and C, only A stays, and the new food joins it.
    // DestroyFood, in contrast, goes through all the children.
    for (std::size_t index = 1; index < children.size(); ++index) children[index]->Destroy();
    engine::Instantiate(food, target, "food").Scaled(1).SetLocalPosition({0, 0});
}

}  // namespace dunelark
