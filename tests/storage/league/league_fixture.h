#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <random>
#include <string>

#include "league/league_settings.h"
#include "league/league_sync.h"
#include "postgres_server.h"
#include "records/match_key.h"
#include "records/records_database.h"

// The tests' PostgreSQL cluster, started by the first test that needs it and stopped as the
// program ends; each test its own database on it.
class LeagueTest : public ::testing::Test {
protected:
    static PostgresServer& cluster();
    void SetUp() override;
    // A database of this test's own on the cluster.
    quendel::LeagueSettings league();

    // A board's data folder: its records, and the league's copy beside them.
    struct Board {
        QTemporaryDir folder;
        QString records() const { return folder.filePath("quendel.sqlite"); }
    };
    // Records a finished match of the two players on the board, as the board records it.
    static quendel::MatchKey record(const Board& board, const std::string& one, const std::string& two);
    static int matches_in(const QString& sqlite_path);
    // A sync that turns every 200 ms, and retries every 100 to 400 ms.
    static quendel::LeagueSync::Options quick_sync();
    // How many rows the query finds in this test's database.
    int server_count(const QString& sql);

    std::mt19937 rng_{35};
    QString database_;
};
