#pragma once

#include <QString>

#include <optional>

namespace quendel {

// Where the league's server is and how to sign in. Without a host, there is no league.
struct LeagueSettings {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;            // never logged; kept in the settings only when remember is set
    bool remember = false;
    bool tls_required = false;   // then the server's certificate is checked against ca_file
    QString ca_file;             // the league's CA certificate; empty: libpq's default (~/.postgresql/root.crt)
    int connect_timeout_s = 5;

    bool is_set() const { return !host.trimmed().isEmpty(); }
    // "postgresql://USER@HOST:PORT/DATABASE", without the password.
    QString url() const;
    // The connection options the PostgreSQL driver takes (sslmode and its certificate, the timeout).
    QString connect_options() const;
    bool operator==(const LeagueSettings&) const = default;
};

// Reads "postgresql://USER@HOST:PORT/DATABASE" (the port may be left out: 5432). A password in
// it is refused: a command line is seen by every user of the machine. *error says what is wrong.
std::optional<LeagueSettings> parse_league_url(const QString& text, QString* error = nullptr);

// The settings kept in the INI file at path (the program's own settings file), and writing them
// back: the password only when remember is set, and the file made readable by its owner alone.
LeagueSettings load_league_settings(const QString& path);
bool save_league_settings(const QString& path, const LeagueSettings& settings);

// The environment variable a board left running takes the password from.
inline constexpr const char* kLeaguePasswordVariable = "QUENDEL_LEAGUE_PASSWORD";

}  // namespace quendel
