#pragma once

#include <QSqlError>
#include <QString>

namespace quendel {

// What an SQLite error means for the records: the file is damaged or not a database (move it
// aside), or something that passes (busy, locked, full, read-only: try again later).
enum class SqliteTrouble { None, Broken, Passing };

SqliteTrouble classify(const QSqlError& error);

// The error as a person can read it: SQLite's own words.
QString describe(const QSqlError& error);

}  // namespace quendel
