#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match_record.h"
#include "match_statistics.h"
#include "records/match_key.h"

namespace quendel {

// A recorded match as read back: its key, the players behind its teams and the account of its
// darts. Team slots beyond settings.teams come back with their default names.
struct StoredMatch {
    MatchKey key;
    std::array<std::int64_t, kMaxTeams> players{};  // player id of team slot 1..4 (index 0..3); 0 if unused
    MatchRecord match;

    // The team slot (1..4) the player threw for, 0 if none.
    int team_of(std::int64_t player) const;
    bool operator==(const StoredMatch&) const = default;
};

// A recorded match with every team's figures in it, as kept when it was recorded (no darts):
// what the statistics window lists and adds up.
struct MatchFiguresRow {
    MatchKey key;
    MatchSettings settings;                         // the names are the players' names now
    std::array<std::int64_t, kMaxTeams> players{};  // player id of team slot 1..4; 0 if unused
    MatchFigures figures;                           // of team slot 1..4
    int winner = 0;                                 // 0 while the match is unfinished
    int legs_played = 0;                            // legs finished
    std::array<int, kMaxTeams> sets_won{};          // of team slot 1..4; counted in a match of sets

    // The team slot (1..4) the player threw for, 0 if none.
    int team_of(std::int64_t player) const;
    bool operator==(const MatchFiguresRow&) const = default;
};

struct PlayerSummary {
    std::int64_t id = 0;
    std::string name;
    int matches = 0;

    bool operator==(const PlayerSummary&) const = default;
};

// Why two players who played in `matches` matches together are not merged.
QString players_met_text(int matches);

enum class RecordsAccess {
    Closed,     // not open: missing (read side), or it could not be opened now; try later
    ReadWrite,  // open for recording
    ReadOnly,   // open for reading only: asked so, or the file is a newer program's
};

// One connection to the records database, used on the thread that opened it. The recorder
// keeps one on its own thread; the statistics window may open another to read.
class RecordsDatabase {
public:
    enum class Mode {
        ReadWrite,  // checks the file, moves a broken or foreign one aside, creates and upgrades
        ReadOnly,   // opens an existing database as it is; never creates, moves or changes a file
    };
    // How much of the file a read-write open reads before it trusts it. Reading it whole takes
    // seconds for a league's years, so it is done when there is a reason to doubt the file.
    enum class Check {
        Quick,  // the header and the tables' layout are read (a damaged header or layout shows)
        Whole,  // every page and index is read and checked (PRAGMA integrity_check)
    };
    struct Options {
        int busy_timeout_ms = 2000;  // how long a statement waits for another connection's lock
        // For the records' one long-lived writer, the recorder: a read-write open checks the file
        // whole unless close_cleanly() closed it after the last such open, and removes the mark
        // it left (clean_close_mark), so that a crash or a power cut from then on leaves none.
        bool keeps_clean_close_mark = false;
    };

    RecordsDatabase();
    explicit RecordsDatabase(Options options);
    ~RecordsDatabase();
    RecordsDatabase(const RecordsDatabase&) = delete;
    RecordsDatabase& operator=(const RecordsDatabase&) = delete;

    // Opens the database at path (its folder is made if missing). Returns how it is open; *message
    // (if given) receives what the user should be told, or is emptied when there is nothing to say:
    // a file moved aside (and a new one started), a newer program's file opened read-only, or why
    // it could not be opened.
    RecordsAccess open(const QString& path, Mode mode = Mode::ReadWrite, QString* message = nullptr,
                       Check check = Check::Quick);
    void close();
    // Closes the file; open for writing with keeps_clean_close_mark, it leaves the mark that it
    // was closed cleanly, so that the next open reads only its header and layout.
    void close_cleanly();
    // Whether the last open read the whole file.
    bool checked_whole() const { return checked_whole_; }
    // The empty file beside the records that says they were closed cleanly.
    static QString clean_close_mark(const QString& path);
    RecordsAccess access() const { return access_; }
    const QString& path() const { return path_; }

    // Records the match in one transaction; a match already recorded under the same key id is
    // replaced (players, result, legs and darts), so recording it again never makes a second one.
    // On failure nothing is changed; *broken tells whether the file turned out to be damaged.
    bool write_match(const MatchKey& key, const MatchRecord& match, QString* error = nullptr, bool* broken = nullptr);

    // Every player, by name, with the number of matches played.
    std::vector<PlayerSummary> players(QString* error = nullptr) const;
    std::optional<PlayerSummary> find_player(const std::string& name) const;
    // The player's matches, newest first, with every leg, visit and dart.
    std::vector<StoredMatch> player_matches(std::int64_t player, QString* error = nullptr) const;
    // The matches both players took part in, newest first.
    std::vector<StoredMatch> head_to_head(std::int64_t player, std::int64_t opponent, QString* error = nullptr) const;
    std::optional<StoredMatch> match(const QString& id, QString* error = nullptr) const;
    // The player's matches, newest first, with each team's figures as recorded (no darts).
    std::vector<MatchFiguresRow> player_figures(std::int64_t player, QString* error = nullptr) const;
    int match_count() const;

    // Gives a player another name; fails when another player has that name (merge them instead).
    bool rename_player(std::int64_t player, const std::string& name, QString* error = nullptr);
    // The matches both players played in, on different sides.
    int matches_together(std::int64_t player, std::int64_t other) const;
    // Moves all of `from`'s matches to `into` and removes `from`, in one transaction. Refused
    // (nothing changed) when the two played in the same match: one player cannot be on two sides.
    bool merge_players(std::int64_t from, std::int64_t into, QString* error = nullptr);
    // Removes the match with that key id (its legs, darts and figures with it), and the players
    // left without a match, in one transaction. Fails when there is no such match.
    bool delete_match(const QString& id, QString* error = nullptr);

    // The connection itself, for the export and the tests.
    QSqlDatabase connection() const;

private:
    RecordsAccess open_read_write(QString* message, bool after_move, Check check);
    RecordsAccess open_read_only(QString* message, bool newer);
    bool connect(bool read_only, QString* error);
    RecordsAccess set_aside(const QString& why, QString* message, bool after_move, Check check);
    QString move_aside();
    std::vector<StoredMatch> load_matches(const QString& filter, const std::vector<QVariant>& values,
                                          QString* error) const;

    Options options_;
    QString connection_name_;
    QString path_;
    RecordsAccess access_ = RecordsAccess::Closed;
    bool checked_whole_ = false;
};

}  // namespace quendel
