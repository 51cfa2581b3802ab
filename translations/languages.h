#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

// The languages the program speaks and how one is chosen: the one set in View > Language, or
// else the first of the system's languages (LANG, LANGUAGE) the program has, or else English.
namespace languages {

// "en", "de", "nl": the program's languages, English first (it needs no translation).
const QStringList& offered();

// The setting of View > Language: empty follows the system.
QString setting();
void set_setting(const QString& code);

// The language shown for a setting and the system's languages in order of preference
// ("de-DE", "en-GB"...): a language the program has, else English.
QString chosen(const QString& setting, const QStringList& system_languages);
// The language chosen on this computer now.
QString chosen();

// Puts the program's texts and Qt's own (message box buttons, the file dialog) in the language,
// in place of the ones installed before. False when the program has no such translation.
bool install(const QString& code);
// The language installed last ("en" before any).
QString installed();
// The program's translation of that language (null before any), for the caller's phrases.
const QTranslator* translator();

// How figures and dates are written for the players: in English as they always were ("57.33",
// "2026-05-01 20:15"), in another language as its locale writes them ("57,33").
QLocale figures_locale();

}  // namespace languages
