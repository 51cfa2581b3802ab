// The league's server itself: signing in and why not, sending a match once whatever is retried,
// one player per name whatever the boards do at once, a newer server only read, and rows no
// board writes refused whole.
#include <QSqlDatabase>
#include <QSqlQuery>

#include <latch>
#include <thread>

#include "league/league_server.h"
#include "league_fixture.h"
#include "made_up_matches.h"

using quendel::LeagueAccess;
using quendel::LeagueServer;

using LeagueServerTest = LeagueTest;

TEST_F(LeagueServerTest, SaysWhyItCannotBeUsedInWordsAPlayerCanActOn) {
    struct Case {
        const char* name;
        std::function<void(quendel::LeagueSettings&)> change;
        const char* why;
    };
    const Case cases[] = {
        {"wrong password", [](quendel::LeagueSettings& s) { s.password = "not-the-password"; }, "password refused"},
        {"nobody listening", [](quendel::LeagueSettings& s) { s.port = 1; }, "server unreachable"},
        {"no such host", [](quendel::LeagueSettings& s) { s.host = "league.invalid"; }, "server unreachable"},
        {"TLS asked, not offered", [](quendel::LeagueSettings& s) { s.tls_required = true; },
         "the server does not offer TLS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quendel::LeagueSettings settings = league();
        c.change(settings);
        LeagueServer server;
        QString message;
        EXPECT_EQ(server.open(settings, &message), LeagueAccess::Closed);
        EXPECT_EQ(message, c.why);
    }
    LeagueServer server;
    QString message;
    EXPECT_EQ(server.open(league(), &message), LeagueAccess::ReadWrite) << message.toStdString();
}

TEST_F(LeagueServerTest, AMatchSentAgainIsStillOneMatchWithEveryDart) {
    LeagueServer server;
    ASSERT_EQ(server.open(league()), LeagueAccess::ReadWrite);
    const quendel::MatchKey key = quendel::MatchKey::make_new();
    const quendel::MatchRecord match = made_up::random_501_match(rng_, "Anna", "Ben", 3);
    bool added = false;
    QString error;
    ASSERT_TRUE(server.upload(key, match, &added, &error)) << error.toStdString();
    EXPECT_TRUE(added);
    ASSERT_TRUE(server.upload(key, match, &added, &error)) << error.toStdString();
    EXPECT_FALSE(added);
    EXPECT_EQ(server_count("SELECT count(*) FROM matches"), 1);
    EXPECT_EQ(server_count("SELECT count(*) FROM players"), 2);

    const auto ids = server.match_ids();
    ASSERT_TRUE(ids && ids->size() == 1);
    const auto fetched = server.fetch({ids->front().first}, &error);
    ASSERT_TRUE(fetched) << error.toStdString();
    ASSERT_EQ(fetched->matches.size(), 1u);
    EXPECT_TRUE(fetched->refused.empty());
    EXPECT_EQ(fetched->matches.front().key, key);
    EXPECT_EQ(fetched->matches.front().match, match);
}

TEST_F(LeagueServerTest, TwoBoardsSendingTheSameNewNameAtOnceMakeOnePlayer) {
    const quendel::LeagueSettings settings = league();
    {
        LeagueServer maker;  // the tables, made before the race
        ASSERT_EQ(maker.open(settings), LeagueAccess::ReadWrite);
    }
    constexpr int kNames = 20;
    std::latch ready(2);
    std::vector<std::string> errors(2);
    auto board = [&](int number) {
        std::mt19937 rng{unsigned(number)};
        LeagueServer server;
        QString error;
        if (server.open(settings, &error) != LeagueAccess::ReadWrite) errors[std::size_t(number)] = error.toStdString();
        ready.arrive_and_wait();
        for (int n = 0; n < kNames; ++n) {
            const std::string newcomer = "Newcomer " + std::to_string(n);
            const std::string regular = "Board " + std::to_string(number) + " regular";
            if (!server.upload(quendel::MatchKey::make_new(), made_up::random_501_match(rng, newcomer, regular, 1),
                               nullptr, &error))
                errors[std::size_t(number)] = error.toStdString();
        }
    };
    std::thread one(board, 0), two(board, 1);
    one.join();
    two.join();
    EXPECT_EQ(errors, std::vector<std::string>(2));
    EXPECT_EQ(server_count("SELECT count(*) FROM matches"), 2 * kNames);
    EXPECT_EQ(server_count("SELECT count(*) FROM players WHERE name LIKE 'Newcomer %'"), kNames);
    EXPECT_EQ(server_count("SELECT count(DISTINCT player_id) FROM match_teams"), kNames + 2);
}

TEST_F(LeagueServerTest, AServerOfANewerVersionIsReadButNotWritten) {
    const quendel::LeagueSettings settings = league();
    {
        LeagueServer server;
        ASSERT_EQ(server.open(settings), LeagueAccess::ReadWrite);
        ASSERT_TRUE(server.upload(quendel::MatchKey::make_new(), made_up::random_501_match(rng_, "Anna", "Ben")));
    }
    cluster().psql(database_, "UPDATE league_schema SET version = 99");
    LeagueServer server;
    QString message;
    EXPECT_EQ(server.open(settings, &message), LeagueAccess::ReadOnly);
    EXPECT_TRUE(message.contains("newer version of Quendel")) << message.toStdString();
    EXPECT_FALSE(server.upload(quendel::MatchKey::make_new(), made_up::random_501_match(rng_, "Cleo", "Dan")));
    const auto ids = server.match_ids();
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->size(), 1u);
    EXPECT_EQ(server_count("SELECT version FROM league_schema"), 99);
}

TEST_F(LeagueServerTest, HostileRowsAreRefusedWithWhyAndTheRestIsRead) {
    LeagueServer server;
    ASSERT_EQ(server.open(league()), LeagueAccess::ReadWrite);
    for (const char* name : {"Good", "Huge", "Negative", "Wild"})
        ASSERT_TRUE(server.upload({QString(name).toLower(), QDateTime::currentDateTimeUtc()},
                                  made_up::random_501_match(rng_, name, std::string(name) + " rival")));
    // A server not set up by Quendel: nothing stops a name of 10 MB there.
    cluster().psql(database_, "ALTER TABLE players DROP CONSTRAINT players_name_key");
    cluster().psql(database_, "UPDATE players SET name = repeat('x', 10 * 1024 * 1024) WHERE name = 'Huge'");
    ASSERT_TRUE(cluster().last_psql_error().isEmpty()) << cluster().last_psql_error().toStdString();
    cluster().psql(database_, "UPDATE legs SET darts = -9 WHERE match_id = (SELECT id FROM matches WHERE uid = 'negative')");
    cluster().psql(database_, "UPDATE darts SET segment = 77 WHERE leg_id IN (SELECT l.id FROM legs l JOIN matches m"
                             " ON m.id = l.match_id WHERE m.uid = 'wild')");
    ASSERT_TRUE(cluster().last_psql_error().isEmpty()) << cluster().last_psql_error().toStdString();
    std::vector<qint64> ids;
    const auto on_server = server.match_ids();
    ASSERT_TRUE(on_server);
    for (const auto& [id, uid] : *on_server) ids.push_back(id);
    QString error;
    const auto fetched = server.fetch(ids, &error);
    ASSERT_TRUE(fetched) << error.toStdString();
    std::map<QString, QString> refused(fetched->refused.begin(), fetched->refused.end());
    EXPECT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused["huge"], "a player's name is empty or too long");
    EXPECT_EQ(refused["negative"], "a leg is out of order or has a negative count");
    EXPECT_EQ(refused["wild"], "a dart is not one of the board's");
    ASSERT_EQ(fetched->matches.size(), 1u);
    EXPECT_EQ(fetched->matches.front().key.id, "good");
}

TEST_F(LeagueServerTest, ABoardSigningInWithTheLeastPrivilegeRoleSendsAndReads) {
    {
        LeagueServer organizer;  // the tables, made by the organizer's board
        ASSERT_EQ(organizer.open(league()), LeagueAccess::ReadWrite);
    }
    // The README's role, word for word but its name and password.
    const QString role = database_.left(40) + "_board";
    for (const QString& sql :
         {QString("CREATE ROLE %1 LOGIN PASSWORD 'board-secret'").arg(role),
          QString("GRANT CONNECT ON DATABASE %1 TO %2").arg(database_, role),
          QString("GRANT USAGE ON SCHEMA public TO %1").arg(role),
          QString("GRANT SELECT, INSERT ON players, matches, match_teams, legs, visits, darts TO %1").arg(role),
          QString("GRANT SELECT ON league_schema, league_changes TO %1").arg(role),
          QString("GRANT USAGE ON SEQUENCE players_id_seq, matches_id_seq, legs_id_seq TO %1").arg(role)}) {
        cluster().psql(database_, sql);
        ASSERT_TRUE(cluster().last_psql_error().isEmpty()) << cluster().last_psql_error().toStdString();
    }
    quendel::LeagueSettings board = league();
    board.user = role;
    board.password = "board-secret";
    LeagueServer server;
    QString message;
    ASSERT_EQ(server.open(board, &message), LeagueAccess::ReadWrite) << message.toStdString();
    const quendel::MatchKey key = quendel::MatchKey::make_new();
    ASSERT_TRUE(server.upload(key, made_up::random_501_match(rng_, "Anna", "Ben"), nullptr, &message))
        << message.toStdString();
    ASSERT_TRUE(server.upload(key, made_up::random_501_match(rng_, "Anna", "Ben"), nullptr, &message))
        << message.toStdString();
    const auto ids = server.match_ids();
    ASSERT_TRUE(ids && ids->size() == 1u);
    const auto fetched = server.fetch({ids->front().first}, &message);
    ASSERT_TRUE(fetched) << message.toStdString();
    EXPECT_EQ(fetched->matches.size(), 1u);
    // Nothing else: the league's changes are the organizer's.
    EXPECT_FALSE(server.rename_player("Anna", "Annie", &message));
    EXPECT_EQ(message, "this user may not do that on the league server");
}
