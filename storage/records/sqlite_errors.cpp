#include "records/sqlite_errors.h"

#include <QCoreApplication>

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(SqliteErrors)
};
}  // namespace

namespace quendel {

namespace {
// SQLite's primary result codes (the low byte of an extended code).
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;
}  // namespace

SqliteTrouble classify(const QSqlError& error) {
    if (!error.isValid()) return SqliteTrouble::None;
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (ok && (code == kSqliteCorrupt || code == kSqliteNotADatabase)) return SqliteTrouble::Broken;
    return SqliteTrouble::Passing;
}

QString describe(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? Tr::tr("unknown error") : text;
}

}  // namespace quendel
