/*
 * Keeps the shown language in one shared record. install loads the program's translation from
 * resources and, except for English, Qt's own from Qt's translations folder, swaps both in for the
 * ones installed before, and sets the default locale. chosen picks a code from the stored setting,
 * else the system's languages, else English. figures_locale writes numbers for the code install
 * last recorded, so figures follow install and not the setting.
 */
#include "languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace languages {

namespace {

const QString kSettingKey = QStringLiteral("view/language");

// Owns the installed translators; code starts as "en" so installed() has an answer before any
// install.
struct Installed {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed& current() {
    static Installed installed;
    return installed;
}

// The old translator is removed before the new one goes in, so each slot has at most one
// installed. A null next only empties the slot.
void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
    if (slot) QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot) QCoreApplication::installTranslator(slot.get());
}

}  // namespace

const QStringList& offered() {
    static const QStringList codes{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("nl")};
    return codes;
}

QString setting() { return QSettings().value(kSettingKey).toString(); }

void set_setting(const QString& code) {
    QSettings settings;
    if (code.isEmpty()) {
        settings.remove(kSettingKey);
    } else {
        settings.setValue(kSettingKey, code);
    }
}

// A setting that is not offered (empty or stale) falls through to the system list; e.g. an empty
// setting with ("nl-BE", "de") gives "nl".
QString chosen(const QString& setting, const QStringList& system_languages) {
    if (offered().contains(setting)) return setting;
    for (const QString& language : system_languages) {
        // "de-DE", "nl_BE", "de": the language is the part before the country.
        const QString code = language.section(QRegularExpression(QStringLiteral("[-_]")), 0, 0).toLower();
        if (offered().contains(code)) return code;
    }
    return QStringLiteral("en");
}

QString chosen() { return chosen(setting(), QLocale::system().uiLanguages()); }

bool install(const QString& code) {
    // Both early returns come before anything is replaced, so a failed install leaves the previous
    // language fully in place.
    if (!offered().contains(code)) return false;
    auto own = std::make_unique<QTranslator>();
    // English has a file too: its plural forms ("1 leg", "3 legs").
    if (!own->load(QStringLiteral(":/i18n/quendel_%1.qm").arg(code))) return false;
    auto qt = std::make_unique<QTranslator>();
    // A missing qtbase file is no failure: qt is dropped, and the replace below then removes the
    // previous language's Qt translator.
    if (code == QLatin1String("en") ||
        !qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qt.reset();
    }
    Installed& installed = current();
    replace(installed.own, std::move(own));
    replace(installed.qt, std::move(qt));
    installed.code = code;
    // Dates and numbers follow the language shown; English keeps the system's.
    QLocale::setDefault(code == QLatin1String("en") ? QLocale::system() : QLocale(code));
    return true;
}

QString installed() { return current().code; }

const QTranslator* translator() { return current().own.get(); }

QLocale figures_locale() {
    // English uses the C locale so figures read "57.33" whatever the system. Other languages use
    // the default locale set by install, without group separators, so 1234.5 reads "1234,50" and
    // not "1.234,50".
    if (installed() == QLatin1String("en")) return QLocale::c();
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace languages
