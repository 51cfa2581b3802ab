#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#include "match_record.h"
#include "records/match_key.h"
#include "records/match_recorder.h"
#include "records/records_database.h"

// Matches played out dart by dart, with names that test every corner of the files.
inline const std::string kComma = "Smith, John";
inline const std::string kQuotes = "Anna \"The Arrow\" Berg";
inline const std::string kLineBreak = "Line\nBreak";
quendel::MatchRecord scripted_501_match();      // kComma against kQuotes, three legs, a bust, won by kComma
quendel::MatchRecord scripted_cricket_match();  // kComma, kQuotes and kLineBreak, cut-throat, one leg
quendel::MatchKey key_at(const char* id, const char* iso_utc);

// A scratch data folder for each test.
class RecordsTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath("quendel.sqlite"); }
    QByteArray file_bytes(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// What a recorder has said, as the window would hear it.
// Its signals arrive on this thread, when events are processed.
struct Heard {
    explicit Heard(quendel::MatchRecorder& recorder) {
        QObject::connect(&recorder, &quendel::MatchRecorder::problem, [this](const QString& m) { problems << m; });
        QObject::connect(&recorder, &quendel::MatchRecorder::recorded, [this](const QString& id) { recorded << id; });
        QObject::connect(&recorder, &quendel::MatchRecorder::caught_up, [this](const QString& m) { caught_up << m; });
    }
    QStringList problems;
    QStringList caught_up;
    QStringList recorded;
};

// Lets the recorder's thread finish what it was asked and its signals arrive.
inline void settle(quendel::MatchRecorder& recorder) {
    recorder.flush();
    QCoreApplication::processEvents();
}

// Waits (events running) until the condition holds, at most a few seconds.
inline bool wait_until(const std::function<bool()>& condition, int ms = 10000) {
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A raw connection of the test's own, as another program would hold one.
class RawConnection {
public:
    explicit RawConnection(const QString& path, const QString& name = "test raw") : name_(name) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawConnection() {
        db().close();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    bool exec(const QString& sql) {
        QSqlQuery q(db());
        const bool ok = q.exec(sql);
        if (!ok) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return ok;
    }
    QVariant value(const QString& sql) {
        QSqlQuery q(db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

private:
    QString name_;
};

// Takes away what versions 4 and 5 added (the players' kept numbers of matches; the visits'
// totals), for the tests that make a database of an earlier version out of one of this version.
inline void back_to_version_3(RawConnection& raw) {
    for (const char* column : {"total", "at_double"}) raw.exec(QString("ALTER TABLE visits DROP COLUMN %1").arg(column));
    for (const char* trigger : {"player_joins_match", "player_leaves_match", "player_moves_match"})
        raw.exec(QString("DROP TRIGGER %1").arg(trigger));
    raw.exec("ALTER TABLE players DROP COLUMN matches");
}
