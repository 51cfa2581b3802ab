#pragma once

#include <QSet>
#include <QString>

#include <vector>

#include "league/league_server.h"
#include "records/records_database.h"

namespace quendel {

// The board's copy of the league's matches ("league.sqlite" beside the records): the same tables
// as the board's own records, so the statistics window reads it as it reads them, and offline
// it shows what was last brought down. Beside them it keeps which of the board's matches were
// sent, the matches refused, and what the server looked like at the last sync.
class LeagueCache {
public:
    // "league.sqlite" in the folder of the records.
    static QString path_beside(const QString& records_path);

    bool open(const QString& path, QString* message = nullptr);
    RecordsDatabase& records() { return db_; }

    QSet<QString> sent() const;          // uids of this board's matches the server has
    bool mark_sent(const QString& uid);
    QSet<QString> held() const;          // uids of the league's matches kept here
    QSet<QString> refused() const;       // uids of the server's matches refused, not asked again
    bool refuse(const QString& uid, const QString& why);

    LeagueServer::Fingerprint last_seen() const;
    bool set_last_seen(const LeagueServer::Fingerprint& fingerprint);

    // Each match's players as the server names them (after a rename or a merge there).
    bool take_names(const std::vector<LeagueServer::TeamName>& names, QString* error = nullptr);

private:
    QSet<QString> column(const QString& sql) const;
    RecordsDatabase db_;
};

}  // namespace quendel
