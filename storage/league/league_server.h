#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "league/league_settings.h"
#include "match_record.h"
#include "records/match_key.h"
#include "records/records_database.h"

namespace quendel {

enum class LeagueAccess {
    Closed,     // not connected: *message says why
    ReadWrite,  // matches are shared
    ReadOnly,   // the server is a newer program's: its matches are read, none are sent
};

// One connection to the league's server, used on the thread that opened it. Every statement is
// prepared, its values bound.
class LeagueServer {
public:
    LeagueServer();
    ~LeagueServer();
    LeagueServer(const LeagueServer&) = delete;
    LeagueServer& operator=(const LeagueServer&) = delete;

    // Connects, makes or brings up the league's tables (one board at a time), and says how the
    // server can be used; *message: why not, or that it is read-only.
    LeagueAccess open(const LeagueSettings& settings, QString* message = nullptr);
    void close();
    LeagueAccess access() const { return access_; }
    QSqlDatabase connection() const;

    // Sends one match in one transaction. A match whose uid the server has already is left as it
    // is (added stays false): sending it again, after whatever broke, never makes a second one.
    // A new name becomes a new player; a name the league has is that player.
    bool upload(const MatchKey& key, const MatchRecord& match, bool* added = nullptr, QString* error = nullptr);

    // What changes when anything on the server does: its matches (count, highest id) and the
    // last rename, merge or delete.
    struct Fingerprint {
        qint64 matches = 0;
        qint64 highest = 0;
        qint64 changes = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    std::optional<Fingerprint> fingerprint(QString* error = nullptr) const;
    // Every match on the server: its id there and its uid.
    std::optional<std::vector<std::pair<qint64, QString>>> match_ids(QString* error = nullptr) const;
    // The matches of those server ids, every dart, read as one snapshot. A match with a row no
    // board writes (a name too long, a negative count, a rule unknown, ...) is refused, with why.
    struct Fetched {
        std::vector<StoredMatch> matches;
        std::vector<std::pair<QString, QString>> refused;  // uid, why
    };
    std::optional<Fetched> fetch(const std::vector<qint64>& ids, QString* error = nullptr) const;
    // Which player threw for each team of every match: uid, team, name.
    struct TeamName {
        QString uid;
        int team = 0;
        QString name;
    };
    std::optional<std::vector<TeamName>> team_names(QString* error = nullptr) const;

    // The league's changes to players and matches, each in one transaction, noted in league_changes.
    bool rename_player(const QString& name, const QString& new_name, QString* error = nullptr);
    bool merge_players(const QString& from, const QString& into, QString* error = nullptr);
    bool delete_match(const QString& uid, QString* error = nullptr);

private:
    bool prepare_tables(QString* error);

    QString connection_name_;
    LeagueAccess access_ = LeagueAccess::Closed;
};

}  // namespace quendel
