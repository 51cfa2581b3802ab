/*
 * Shows the Match Settings dialog on the store's settings, used names and computer pace, and saves
 * settings and pace only on OK.
 */
#include "match_settings/edit_match_settings.h"

#include "match_settings/match_settings_dialog.h"
#include "match_settings_store.h"

std::optional<quendel::MatchSettings> edit_match_settings(QWidget* parent, MatchSettingsStore& store) {
    int pace_ms = store.load_computer_pace();
    auto chosen = MatchSettingsDialog::ask(parent, store.load(), store.used_names(), &pace_ms);
    if (!chosen) return chosen;
    store.save(*chosen);
    store.save_computer_pace(pace_ms);
    return chosen;
}
