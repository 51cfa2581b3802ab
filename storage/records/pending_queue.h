#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "records/pending_match_text.h"

namespace quendel {

// The matches that wait to be recorded, kept in a folder beside the records, one file a match:
// writing one never rewrites another, and a damaged file costs no other match. Each file is
// written whole or not at all (QSaveFile), and removed once its match is in the records.
class PendingQueue {
public:
    explicit PendingQueue(QString folder) : folder_(std::move(folder)) {}

    // "pending-matches" in the folder of the records.
    static QString folder_beside(const QString& database_path);
    // Whether any match waits there (cheap: the folder's listing only).
    static bool has_matches(const QString& folder);

    const QString& folder() const { return folder_; }

    // Writes the match's file (its folder made if missing), replacing an older one of the same match.
    bool keep(const PendingMatch& pending, QString* error = nullptr);
    // Removes the match's file, if there is one.
    void forget(const QString& match_id);

    struct Loaded {
        std::vector<PendingMatch> matches;  // oldest first
        QStringList messages;               // one for each damaged file, moved aside
    };
    // Every waiting match. A file that cannot be read as one is renamed with ".damaged" added
    // (never removed), and said.
    Loaded load();

private:
    QString file_of(const QString& match_id) const;

    QString folder_;
};

}  // namespace quendel
