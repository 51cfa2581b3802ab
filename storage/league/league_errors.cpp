#include "league/league_errors.h"

#include <QCoreApplication>

#include <utility>

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LeagueErrors)
};
}  // namespace

namespace quendel {

QString league_trouble(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    // libpq's messages, as it words them (English; the server's own are in its language), and
    // the few words a player is shown for each, in the player's language.
    static const std::pair<const char*, const char*> known[] = {
        {"password authentication failed", QT_TRANSLATE_NOOP("LeagueErrors", "password refused")},
        {"no password supplied", QT_TRANSLATE_NOOP("LeagueErrors", "password refused")},
        {"fe_sendauth", QT_TRANSLATE_NOOP("LeagueErrors", "password refused")},
        {"server does not support SSL", QT_TRANSLATE_NOOP("LeagueErrors", "the server does not offer TLS")},
        {"root certificate file", QT_TRANSLATE_NOOP("LeagueErrors", "the league's CA certificate is missing")},
        {"certificate verify failed", QT_TRANSLATE_NOOP("LeagueErrors", "the server's certificate is not trusted")},
        {"does not match host name", QT_TRANSLATE_NOOP("LeagueErrors", "the server's certificate is for another host")},
        {"SSL", QT_TRANSLATE_NOOP("LeagueErrors", "the TLS connection failed")},
        {"does not exist", QT_TRANSLATE_NOOP("LeagueErrors", "no such database or user on the server")},
        {"permission denied", QT_TRANSLATE_NOOP("LeagueErrors", "this user may not do that on the league server")},
        {"Connection refused", QT_TRANSLATE_NOOP("LeagueErrors", "server unreachable")},
        {"could not connect", QT_TRANSLATE_NOOP("LeagueErrors", "server unreachable")},
        {"could not translate host name", QT_TRANSLATE_NOOP("LeagueErrors", "server unreachable")},
        {"timeout expired", QT_TRANSLATE_NOOP("LeagueErrors", "server unreachable")},
        {"Network is unreachable", QT_TRANSLATE_NOOP("LeagueErrors", "server unreachable")},
        {"server closed the connection", QT_TRANSLATE_NOOP("LeagueErrors", "server unreachable")},
        {"no connection to the server", QT_TRANSLATE_NOOP("LeagueErrors", "server unreachable")},
        {"terminating connection", QT_TRANSLATE_NOOP("LeagueErrors", "server unreachable")},
    };
    for (const auto& [words, trouble] : known)
        if (text.contains(QLatin1String(words), Qt::CaseInsensitive)) return Tr::tr(trouble);
    const QString first_line = text.section('\n', 0, 0).trimmed();
    // A connection found gone gives no words at all.
    return first_line.isEmpty() ? Tr::tr("server unreachable") : first_line.left(200);
}

}  // namespace quendel
