#pragma once

#include <QString>
#include <QStringList>

#include "match_rules.h"

// The match settings and the names used before, kept between runs in QSettings. What it reads
// is checked value by value: one out of range, of the wrong kind or missing falls back to its
// default and leaves the others as they were stored.
class MatchSettingsStore {
public:
    static constexpr int kMaxUsedNames = 50;

    // The program's own settings (QSettings()).
    MatchSettingsStore() = default;
    // An INI file of its own.
    explicit MatchSettingsStore(const QString& ini_file);

    // The settings last saved, every value checked; the defaults when none were. The keys that
    // were stored but held no valid value (and so fell back) are added to `fell_back`, for a
    // message; a key never stored is no fault.
    quendel::MatchSettings load(QStringList* fell_back = nullptr) const;
    // Keeps the settings and puts the names of the teams in play first among the names used
    // before (unless they are the default "Team N").
    void save(const quendel::MatchSettings& settings);

    // The time between the computer's darts in milliseconds, checked as the settings are; the default when none was stored.
    int load_computer_pace(QStringList* fell_back = nullptr) const;
    void save_computer_pace(int ms);

    // The names used before, most recent first, at most kMaxUsedNames, each one valid and none
    // twice (ignoring case), for the completions of the name fields.
    QStringList used_names() const;

private:
    QString ini_file_;  // empty: the program's own settings
};
