/*
 * Lets each input device choose a side and keeps the choices in a map from device to side, where a
 * missing entry means no side. Showing the screen empties that map and builds one row per
 * connected device; each update then drops unplugged devices, reads sticks and buttons, and
 * refreshes the footer. Row changes go through setSide or dropUnplugged, which keep the visible
 * symbol in step with the map.
 */
#include "menus/screens/ControllerAssignmentScreen.h"

#include <algorithm>

#include "core/control/InputDevice.h"
#include "core/support/GameConfig.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuStage.h"
#include "platform/window/Application.h"
#include "ui/actions/Actions.h"
#include "ui/skin/Skin.h"

namespace tv {

namespace {

// Any side other than HOME or AWAY falls to the middle cell.
constexpr int cellOf(TeamSide side) {
    switch (side) {
        case TeamSide::HOME: return 0;
        case TeamSide::AWAY: return 2;
        default: return 1;
    }
}

}  // namespace

AssignmentRow::AssignmentRow(const ui::Skin& skin, Color colour) {
    for (int i = 0; i < 3; ++i) {
        cells_[i] = std::make_unique<ui::Label>(i == 1 ? kMiddleSymbol : kSymbol, skin, "default");
        cells_[i]->setAlignment(ui::Align::center);
        // Only the middle cell starts opaque, which matches the initial side of NONE.
        cells_[i]->setColor(colour.r, colour.g, colour.b, i == 1 ? 1.f : 0.f);
    }
}

void AssignmentRow::setSide(TeamSide side) {
    side_ = side;
    const int shown = cellOf(side);
    for (int i = 0; i < 3; ++i) {
        // Drops a fade that is still running, so that an old and a new alpha action do not compete
        // for the same label.
        cells_[i]->clearActions();
        cells_[i]->addAction(ui::actions::alpha(i == shown ? 1.f : 0.f, kFadeTime));
    }
}

void AssignmentRow::addTo(ui::Table& table, float cellWidth) {
    table.row();
    for (auto& cell : cells_) table.add(*cell).width(cellWidth);
}

ControllerAssignmentScreen::ControllerAssignmentScreen(MenuManager& manager)
    : MenuScreen(manager),
      homeHeader_("HOME", manager.getResources().skin(), "default"),
      middleHeader_(" ", manager.getResources().skin(), "default"),
      awayHeader_("AWAY", manager.getResources().skin(), "default") {
    setBackgroundColor(Color{0.75f, 0.75f, 0.75f, 1.f});
    for (ui::Label* header : {&homeHeader_, &middleHeader_, &awayHeader_}) header->setAlignment(ui::Align::center);
}

ControllerAssignmentScreen::~ControllerAssignmentScreen() = default;

void ControllerAssignmentScreen::show(MenuStage& stage, const std::any&) {
    stage_ = &stage;
    // Choices from an earlier visit are forgotten: every device starts again without a side.
    sides_.clear();
    rows_.clear();
    table_.clear();
    // Three columns of a quarter each leave a quarter of the width free: at 1280 wide, each is 320
    // and together they take 960.
    const float cellWidth = static_cast<float>(manager().app().application().width()) / 4.f;
    table_.add(homeHeader_).width(cellWidth);
    table_.add(middleHeader_).width(cellWidth);
    table_.add(awayHeader_).width(cellWidth);
    ui::Skin& skin = manager().getResources().skin();
    for (InputDevice* d : manager().app().controllers().getDevices()) {
        const auto& colours = GameConfig::deviceColors;
        // The index wraps around, so more devices than colours is allowed; with four colours,
        // index 5 would take colour 1.
        const Color colour = ColorUtil::toColor(colours[static_cast<std::size_t>(d->index()) % colours.size()]);
        auto row = std::make_unique<AssignmentRow>(skin, colour);
        row->addTo(table_, cellWidth);
        rows_[d] = std::move(row);
    }
    setTitle("CONTROLLER ASSIGNMENT");
    setHelpText(usesOnlyVirtualPad() ? kVirtualPadHelp : kHelp);
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setContentWidget(&table_);
    stage.setFocusables(nullptr);
    stage.setPadAction(PadButton::A, &okAction());
    stage.setPadAction(PadButton::B, &cancelAction());
    updateFooter();
}

bool ControllerAssignmentScreen::setSide(TeamSide side, InputDevice& device) {
    AssignmentRow* shown = row(device);
    if (side == TeamSide::NONE) {
        if (shown) shown->setSide(TeamSide::NONE);
        // The number of erased entries tells whether the device had a side. The update relies on
        // this to tell a first SHOOT, which clears, from a second, which goes back.
        return sides_.erase(&device) > 0;
    }
    // An existing entry is left alone here, so it still holds the old side for the comparison.
    // With the stick held left, a device already on HOME gives no change, and its fade is not
    // restarted every frame.
    auto [entry, added] = sides_.try_emplace(&device, side);
    const bool changed = added || entry->second != side;
    entry->second = side;
    if (changed && shown) shown->setSide(side);
    return false;
}

TeamSide ControllerAssignmentScreen::sideOf(const InputDevice& device) const {
    const auto found = sides_.find(&device);
    return found == sides_.end() ? TeamSide::NONE : found->second;
}

AssignmentRow* ControllerAssignmentScreen::row(const InputDevice& device) {
    const auto found = rows_.find(&device);
    return found == rows_.end() ? nullptr : found->second.get();
}

// Compares by address with the connected devices, without using the stored pointer to reach the
// device.
void ControllerAssignmentScreen::dropUnplugged() {
    const std::vector<InputDevice*>& devices = manager().app().controllers().getDevices();
    for (auto it = sides_.begin(); it != sides_.end();) {
        if (std::find(devices.begin(), devices.end(), it->first) != devices.end()) {
            ++it;
            continue;
        }
        if (const auto shown = rows_.find(it->first); shown != rows_.end()) shown->second->setSide(TeamSide::NONE);
        // Erasing yields the next entry, which is why only the other branch advances the iterator.
        it = sides_.erase(it);
    }
}

void ControllerAssignmentScreen::update(float) {
    // Must come first, so that the side of a device just unplugged cannot let PASS go on.
    dropUnplugged();
    Vec3 direction;
    for (InputDevice* d : manager().app().controllers().getDevices()) {
        d->getDirection(direction);
        if (direction.x < -kStickThreshold) {
            setSide(TeamSide::HOME, *d);
        } else if (direction.x > kStickThreshold) {
            setSide(TeamSide::AWAY, *d);
        }
        if (d->wasPressed(PadAction::SHOOT)) {
            // Used up here, so its release does not press the footer's CANCEL as well.
            d->consume(PadAction::SHOOT);
            if (!setSide(TeamSide::NONE, *d)) {
                manager().cancel();
                // Stops after leaving, so that another device's press in the same frame cannot
                // trigger a second move.
                return;
            }
        }
        if (d->wasPressed(PadAction::PASS)) {
            d->consume(PadAction::PASS);
            // Any device may go on once any side is chosen, even if it has none itself. Without a
            // side the press is still used up but has no effect.
            if (!sides_.empty()) {
                manager().confirm();
                return;
            }
        }
    }
    updateFooter();
}

bool ControllerAssignmentScreen::onConfirm() {
    // The footer can act between updates, so the choices are brought up to date before they are
    // judged.
    dropUnplugged();
    return !sides_.empty();
}

bool ControllerAssignmentScreen::onCancel() {
    dropUnplugged();
    return sides_.empty();
}

void ControllerAssignmentScreen::updateFooter() {
    // There is no stage until the screen has been shown for the first time.
    if (!stage_) return;
    stage_->setPadEnabled(PadButton::A, !sides_.empty());
    stage_->setPadEnabled(PadButton::B, sides_.empty());
}

}  // namespace tv
