#pragma once

#include <QSqlError>
#include <QString>

namespace quendel {

// Why the league's server could not be used, in a few words a player can act on: "password
// refused", "server unreachable", "the server does not offer TLS", ... The driver's own words
// otherwise (the password is never part of them).
QString league_trouble(const QSqlError& error);

}  // namespace quendel
