#include "match_settings/edit_match_settings.h"

#include "match_settings/match_settings_dialog.h"
#include "match_settings_store.h"

std::optional<quendel::MatchSettings> edit_match_settings(QWidget* parent, MatchSettingsStore& store) {
    auto chosen = MatchSettingsDialog::ask(parent, store.load(), store.used_names());
    if (chosen) store.save(*chosen);
    return chosen;
}
