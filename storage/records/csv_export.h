#pragma once

#include <QString>

#include <functional>

namespace quendel {

class RecordsDatabase;

// The files the export writes into the folder the user picks.
inline constexpr char kMatchesCsv[] = "matches.csv";  // one row per match
inline constexpr char kLegsCsv[] = "legs.csv";        // one row per leg
inline constexpr char kDartsCsv[] = "darts.csv";      // one row per dart, and one per visit passed
                                                      // before its first dart

struct CsvOptions {
    // Each file starts with the UTF-8 byte-order mark (EF BB BF): a spreadsheet that would read
    // the file in the desktop's own code page then reads accented names right.
    bool byte_order_mark = false;
};

// Told how far the export has come: `done` of `total` steps (each file counts every match once).
// Answering false stops the export.
using CsvProgress = std::function<bool(qint64 done, qint64 total)>;

// Writes every recorded match into the three files in folder (RFC 4180: a header row, quoted
// fields where needed, CRLF, UTF-8), oldest match first. A rule column that means nothing for
// the game is left empty: in and out for Cricket, the Cricket variant for 301 and 501. Each file
// is written beside its old one under a temporary name, and the three replace the old ones only
// once all are written: a failed or stopped export leaves the folder as it was. Runs on the
// thread that opened the database.
bool export_records_csv(const RecordsDatabase& database, const QString& folder, QString* error = nullptr,
                        const CsvOptions& options = {}, const CsvProgress& progress = {});

}  // namespace quendel
