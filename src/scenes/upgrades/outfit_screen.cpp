/*
 * Builds the screen where outfits are bought and worn: a fitting room with a large preview on the
 * left and a scrolling row of cards on the right. A card carries a CharacterBurger that knows its
 * outfit's id and the shared UIDecorateHandle, and the screen keeps the cards in a list in return.
 * The code here creates the parts and connects their buttons; prices, descriptions and lock texts
 * start out empty.
 */
#include "effects/button_feedback.h"
#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/upgrades/upgrade_screens.h"
#include "upgrades/character_burger.h"
#include "upgrades/ui_decorate_handle.h"

namespace dunelark {
namespace {

// Both ends count, hence the 1: ids 4 to 6 would make 3 outfits.
constexpr int kOutfits = ModelCharacter::kLast - ModelCharacter::kFirst + 1;
// Outfits with a lower id get the fixed no-bonus line on their card.
constexpr int kFirstWithBonus = 15;
constexpr Vec2 kCard{212, 476};
// Card width plus a gap: 220 - 212 leaves 8 between neighbours.
constexpr float kCardStep = 220;

void AddSale(Object& card, CharacterBurger& outfit) {
    const PriceTag price = AddPriceTag(card, {0, -126}, 36);
    outfit.imgCoin = price.coins;
    outfit.imgGem = price.gems;
    outfit.txtCoin = price.coinAmount;
    outfit.txtGem = price.gemAmount;

    const std::string name = fmt::format("outfit/buy/{}", outfit.model.id);
    outfit.btnBuy = kit::TextButton(card, name, "outfit.buy", {0, -184}, kit::Tone::Gold, {176, 72}).button;
    outfit.btnBuy->onClick.Connect(outfit, &CharacterBurger::OnClickBuyButton);
}

// A mark has the size of the buy button and sits just 6 above it, so they cover each other when
// shown together. Nothing here hides either one; the card's CharacterBurger holds references to
// them all.
Object& AddMark(Object& card, std::string name, engine::Sprite icon, std::string term) {
    Object& mark = kit::Group(card, std::move(name), {0, -178});
    kit::Box(mark, "ui/well", {0, 0}, {176, 72});
    kit::Icon(mark, std::move(icon), {-56, 0}, 42);
    kit::Label(mark, std::move(term), {24, 0}, {108, 56}, kit::kBody.Sized(21));
    return mark;
}

CharacterBurger& AddCard(Object& list, UIDecorateHandle& screen, int id) {
    // Counts card places from the middle of the list, in halves when the number of outfits is
    // even. With 5 outfits the places run from -2 to 2, so the first card is centred at -440. Its
    // left side is at -546, which leaves 4 to the edge of a content 1100 wide.
    const float place = float(id - ModelCharacter::kFirst) - (kOutfits - 1) / 2.0f;
    Object& card = kit::Group(list, fmt::format("outfit/card/{}", id), {place * kCardStep, 0}).Sized(kCard);
    CharacterBurger& outfit = card.Add<CharacterBurger>();
    outfit.model.id = id;
    outfit.screen = screen;
    card.Add<engine::Button>().onClick.Connect(outfit, &CharacterBurger::OnClickShowFashion);

    card.Add<UIButtonHandle>();
    kit::Box(card, "ui/card", {0, 0}, kCard);
    outfit.imgLight = kit::Box(card, "ui/card-selected", {0, 0}, kCard).object();
    kit::Label(card, fmt::format("outfit.{}", id), {0, 202}, {180, 34}, kit::kLabel.Sized(23));
    // Niche pictures are numbered from 1, whereas the outfit's name and clothes go by the id
    // itself.
    kit::Picture(card, fmt::format("upgrades/niche-{}", id - ModelCharacter::kFirst + 1), {0, 70});
    ModelCharacter::Dress(kit::Figure(card, "chef", "idle", {0, -28}, 0.82f), id);
    outfit.imgItem = kit::Icon(card, "icons/lock", {0, -140}, 56).object();
    outfit.txtLock = kit::Label(card, "", {0, -192}, {176, 52}, kit::kBody.Sized(18).Filled(kit::kSoftBrown));

    // The description ends up at (-64 + 64, -32 - 44) = (0, -76), which is also where the no-bonus
    // line goes. On a card with that line it has to stay empty, or the two would overlap.
    Object& words = kit::Group(card, "bonus", {-64, -32});
    outfit.txtDescription = kit::Label(words, "", {64, -44}, {186, 56}, kit::kBody.Sized(19).Filled(kit::kTeal));
    if (id < kFirstWithBonus)
        kit::Label(card, "outfit.no-bonus", {0, -76}, {176, 56}, kit::kBody.Sized(19).Filled(kit::kSoftBrown));
    AddSale(card, outfit);

    outfit.imgOwned = AddMark(card, "outfit/owned", "icons/outfit", "outfit.owned");
    outfit.imgUse = AddMark(card, "outfit/worn", "level/mark-kept", "outfit.worn");
    return outfit;
}

void AddFittingRoom(Object& panel, UIDecorateHandle& screen) {
    Object& room = kit::Picture(panel, "upgrades/fitting-room", {-396, -14}).object();
    screen.preview = kit::Figure(room, "chef", "wave", {0, -156}, 1.42f);
    kit::Sparkles(room, {0, 20}, {260, 320});
    screen.burst = kit::StarBurst(room, {0, 40});
    // Otherwise the stars would burst each time the room is shown, and not when the screen asks
    // for them.
    screen.burst->settings.playOnEnable = false;

    // The button's offset undoes the shelf's: 70 - 70 = 0 keeps it in the middle of the room, at a
    // height of 104 - 296 = -192.
    Object& shelf = kit::Group(room, "shelf", {70, 104});
    screen.btnSelect =
        kit::TextButton(shelf, "outfit/select", "outfit.wear", {-70, -296}, kit::Tone::Green, {230, 76}).button;
    screen.btnSelect->onClick.Connect(screen, &UIDecorateHandle::OnClickUseButton);
}

}  // namespace

// The caller chooses which method of the screen's own handle the close button runs.
Object& AddOutfitScreen(Object& popups, void (UIDecorateHandle::*close)()) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(popups, "outfits", {1200, 600});
    UIDecorateHandle& screen = root.Add<UIDecorateHandle>();
    panel.At({0, -52});

    AddFittingRoom(panel, screen);
    // The list has to exist before the loop, since the cards are put into its content. Its window
    // of 768 shows about three and a half cards.
    screen.scrollDecorate =
        kit::ScrollList(panel, "outfit/list", {178, -14}, {768, kCard.y + 8}, {kOutfits * kCardStep, kCard.y + 8});
    kit::SinkList(*screen.scrollDecorate);
    for (int id = ModelCharacter::kFirst; id <= ModelCharacter::kLast; ++id) {
        screen.listCharacterBurger.emplace_back(AddCard(*screen.scrollDecorate->content, screen, id));
    }
    kit::Ribbon(panel, "outfit.title");
    kit::CloseButton(panel, "outfit/close").onClick.Connect(screen, close);
    return root;
}

}  // namespace dunelark
