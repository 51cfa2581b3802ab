// The league server's settings: the address given on the command line, and what is kept in the
// settings file (the password only when asked, in a file its owner alone reads).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "league/league_settings.h"

using quendel::LeagueSettings;

TEST(LeagueAddress, IsReadFromAPostgresqlUrlAndRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* host;
        int port;
        const char* user;
        const char* database;
        const char* refused;  // words of the reason, or null
    };
    const Case cases[] = {
        {"postgresql://board@league.example:5433/season", "league.example", 5433, "board", "season", nullptr},
        {"postgresql://board@10.0.0.7/season", "10.0.0.7", 5432, "board", "season", nullptr},
        {"postgresql://board:secret@league.example/season", "", 0, "", "", "QUENDEL_LEAGUE_PASSWORD"},
        {"mysql://board@league.example/season", "", 0, "", "", "postgresql://USER@HOST:PORT/DATABASE"},
        {"postgresql://league.example/season", "", 0, "", "", "no user"},
        {"postgresql://board@league.example", "", 0, "", "", "no database"},
        {"league.example", "", 0, "", "", "postgresql://"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString error;
        const auto settings = quendel::parse_league_url(c.text, &error);
        if (c.refused) {
            EXPECT_FALSE(settings);
            EXPECT_TRUE(error.contains(c.refused)) << error.toStdString();
            continue;
        }
        ASSERT_TRUE(settings) << error.toStdString();
        EXPECT_EQ(settings->host, c.host);
        EXPECT_EQ(settings->port, c.port);
        EXPECT_EQ(settings->user, c.user);
        EXPECT_EQ(settings->database, c.database);
        EXPECT_TRUE(settings->password.isEmpty());
    }
}

TEST(LeagueAddress, TlsRequiredChecksTheCertificateAndTheHost) {
    LeagueSettings settings;
    settings.tls_required = true;
    settings.ca_file = "/etc/league/ca.crt";
    EXPECT_TRUE(settings.connect_options().contains("sslmode=verify-full"));
    EXPECT_TRUE(settings.connect_options().contains("sslrootcert=/etc/league/ca.crt"));
    settings.tls_required = false;
    EXPECT_FALSE(settings.connect_options().contains("verify"));
}

TEST(LeagueSettingsFile, KeepsThePasswordOnlyWhenRememberedAndOnlyForItsOwner) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("Quendel.ini");
    LeagueSettings settings;
    settings.host = "league.example";
    settings.port = 5433;
    settings.database = "season";
    settings.user = "board";
    settings.password = "s3cret-darts";
    settings.tls_required = true;

    ASSERT_TRUE(quendel::save_league_settings(path, settings));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret-darts"));
    file.close();
    LeagueSettings read = quendel::load_league_settings(path);
    EXPECT_TRUE(read.password.isEmpty());
    EXPECT_EQ(read.url(), "postgresql://board@league.example:5433/season");
    EXPECT_TRUE(read.tls_required);

    settings.remember = true;
    ASSERT_TRUE(quendel::save_league_settings(path, settings));
    EXPECT_EQ(quendel::load_league_settings(path), settings);
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    settings.remember = false;  // forgetting it takes it out of the file
    ASSERT_TRUE(quendel::save_league_settings(path, settings));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret-darts"));
}
