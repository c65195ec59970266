/*
 * Owns the league screens and swaps the open league held by the menu manager. Opening and closing
 * both go through closeOpenLeague() first, while the old league still exists, because the settings
 * screen may point into it.
 */
#include "menus/league/LeagueScreens.h"

#include "data/league/Championship.h"
#include "menus/framework/MenuManager.h"
#include "menus/league/FixturesScreen.h"
#include "menus/league/LeagueHubScreen.h"
#include "menus/league/LeagueOverScreen.h"
#include "menus/league/LeagueSettingsScreen.h"
#include "menus/league/LeagueTableScreen.h"
#include "menus/league/SaveSlotScreen.h"
#include "menus/league/WaitScreen.h"

namespace tv {

LeagueScreens::LeagueScreens(MenuManager& manager)
    : manager_(manager),
      wait_(std::make_unique<WaitScreen>(manager)),
      hub_(std::make_unique<LeagueHubScreen>(manager)),
      table_(std::make_unique<LeagueTableScreen>(manager)),
      fixtures_(std::make_unique<FixturesScreen>(manager)),
      settings_(std::make_unique<LeagueSettingsScreen>(manager)),
      over_(std::make_unique<LeagueOverScreen>(manager)),
      saveSlots_(std::make_unique<SaveSlotScreen>(manager)) {}

LeagueScreens::~LeagueScreens() { dispose(); }

void LeagueScreens::openLeague(std::unique_ptr<Championship> league) {
    // A null league changes nothing: the one already open stays open.
    if (!league) return;
    closeOpenLeague();
    // The old fixture list goes before its league is replaced; the new one is built from the
    // league the manager now holds.
    fixtures_->reset();
    manager_.setChampionship(std::move(league));
    fixtures_->build(*manager_.championship());
    manager_.show(hub_.get());
}

void LeagueScreens::closeLeague() {
    closeOpenLeague();
    fixtures_->reset();
    manager_.setChampionship(nullptr);
    manager_.showMainMenu();
}

void LeagueScreens::closeOpenLeague() {
    Championship* open = manager_.championship();
    if (!open) return;
    // Settings of a league still being created are not the open league's, so they stay set.
    if (settings_->editsOpenLeague()) settings_->clearSettings();
    open->close();
}

void LeagueScreens::dispose() {
    if (wait_) wait_->dispose();
}

}  // namespace tv
