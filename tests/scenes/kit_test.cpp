/*
 * Puts the pieces of the kit on one canvas, waits two seconds and then measures what is there.
 * Three builders lay out a popup, the pieces around it and a row of icons, and the test runs all
 * three first, so the checks see them together. The checks find pieces by the names given in the
 * builders, so a piece renamed there must be renamed in the test's list too.
 */
#include "scenes/kit/kit.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

// Every piece of the kit on one screen. It leaves kit.png in the build folder, to be looked at.
class KitTest : public EngineTest {
protected:
    static constexpr const char* kWord = "Dunelark";

    void BuildPopup() {
        const kit::PopupParts popup = kit::PanelPopup(canvas(), "popup", {600, 480});
        popup.root.SetActive(true);
        popup.popup.Open();
        // The rays are added after the panel, so they have to be moved back or they would cover
        // it.
        kit::Rays(popup.root, {0, 0}, 900).MoveToBack();
        kit::Confetti(popup.root);
        kit::Ribbon(popup.panel, kWord);
        kit::CloseButton(popup.panel, "close");
        kit::Stars(popup.panel, {0, 110}, 110).front()->SetActive(true);
        kit::Sparkles(popup.panel, {0, 110}, {440, 140});
        kit::Amount(popup.panel, "icons/coins", {0, 0}).value.SetText("+240");
        kit::ProgressBar(popup.panel, {0, -70}, {400, 24}).fillAmount = 0.6f;
        kit::IconButton(popup.panel, "buy", "icons/gem", kWord, {-132, -146}, kit::Tone::Blue);
        kit::TextButton(popup.panel, "go", kWord, {132, -146});
        kit::PointingHand(popup.panel, {220, -160});
    }

    void BuildEdges() {
        kit::Counter(canvas(), "hearts", "icons/heart", {-520, 320}).value.SetNumber(1240);
        kit::Badge(kit::SideButton(canvas(), "shop", "icons/shop", kWord, {-570, 200}).object(), {30, 30});
        kit::RoundButton(canvas(), "settings", "icons/settings", {-460, 200});
        kit::Tab(canvas(), "tab", kWord, {-500, 80}).face.sprite = "ui/tab-selected";
        kit::Figure(canvas(), "chef", "cheer", {-480, -350}, 1.5f);
        kit::Field(canvas(), "field", kWord, {480, 310}, 280);
        Object& list = *kit::ScrollList(canvas(), "list", {480, 0}, {280, 420}, {280, 900}).content;
        // The cards are 150 high and their places 160 apart, which leaves a gap of 10 between
        // them.
        for (float y : {370.f, 210.f, 50.f})
            kit::Icon(kit::Box(list, "ui/card", {0, y}, {260, 150}).object(), "icons/lock", {0, 0}, 80);
        UIWarningHandle& toast = kit::Toast(canvas(), {0, -300});
        toast.SetActive(true);
        toast.OnSetText(kWord);
    }

    // The icons that the screens share: the wallet, the goals and the nine boosters.
    void BuildIcons() {
        constexpr const char* kIcons[] = {
            "coin",
            "gem",
            "heart",
            "like",
            "dish",
            "boost-no-fire",
            "boost-timer",
            "boost-price",
            "boost-speed",
            "boost-patience",
            "boost-fast-cook",
            "boost-customers",
            "boost-seconds",
            "boost-chance",
        };
        // Half the row's width to the left, at 52 a step: 14 icons start at -26 * 13 = -338 and
        // end at 338. The row stays centred when a name is added or removed.
        float x = -26.f * (std::size(kIcons) - 1);
        for (const char* icon : kIcons) {
            kit::Icon(canvas(), std::string("icons/") + icon, {x, 330}, 48);
            x += 52;
        }
    }
};

TEST_F(KitTest, EveryPieceHasItsArtFitsItsWordsAndIsLargeEnoughToTap) {
    BuildPopup();
    BuildEdges();
    BuildIcons();
    Wait(2);
    for (const driver::UiItem& item : Ui()) EXPECT_FALSE(item.overflow) << item.path;
    for (const char* name : {"close", "buy", "go", "shop", "settings", "tab", "field"}) {
        const Vec2 size = canvas().Find(name)->CanvasRect().Size();
        EXPECT_TRUE(CanTap(name)) << name;
        // The shorter side decides, so a piece of 200 by 60 fails however wide it is.
        EXPECT_GE(std::min(size.x, size.y), 72) << name;
    }
    // A failed EXPECT does not end the test, so the picture is also written when a check above has
    // failed.
    Shot(support::BuildFolder() / "kit.png");
}

}  // namespace
}  // namespace dunelark
