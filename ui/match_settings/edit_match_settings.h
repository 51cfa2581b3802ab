#pragma once

#include <optional>

#include "match_rules.h"

class MatchSettingsStore;
class QWidget;

// Opens "Match Settings" on the stored settings and pace, and on OK stores the new ones (and their names
// among the names used before) and returns them; nothing is stored on Cancel.
std::optional<quendel::MatchSettings> edit_match_settings(QWidget* parent, MatchSettingsStore& store);
