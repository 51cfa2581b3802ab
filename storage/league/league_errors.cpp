#include "league/league_errors.h"

#include <utility>

namespace quendel {

QString league_trouble(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    // libpq's messages, as it words them (English; the server's own are in its language).
    static const std::pair<const char*, const char*> known[] = {
        {"password authentication failed", "password refused"},
        {"no password supplied", "password refused"},
        {"fe_sendauth", "password refused"},
        {"server does not support SSL", "the server does not offer TLS"},
        {"root certificate file", "the league's CA certificate is missing"},
        {"certificate verify failed", "the server's certificate is not trusted"},
        {"does not match host name", "the server's certificate is for another host"},
        {"SSL", "the TLS connection failed"},
        {"does not exist", "no such database or user on the server"},
        {"permission denied", "this user may not do that on the league server"},
        {"Connection refused", "server unreachable"},
        {"could not connect", "server unreachable"},
        {"could not translate host name", "server unreachable"},
        {"timeout expired", "server unreachable"},
        {"Network is unreachable", "server unreachable"},
        {"server closed the connection", "server unreachable"},
        {"no connection to the server", "server unreachable"},
        {"terminating connection", "server unreachable"},
    };
    for (const auto& [words, trouble] : known)
        if (text.contains(QLatin1String(words), Qt::CaseInsensitive)) return trouble;
    const QString first_line = text.section('\n', 0, 0).trimmed();
    // A connection found gone gives no words at all.
    return first_line.isEmpty() ? QString("server unreachable") : first_line.left(200);
}

}  // namespace quendel
