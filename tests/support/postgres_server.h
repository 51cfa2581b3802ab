#pragma once

// A throwaway PostgreSQL cluster for the league's tests and benchmark: initdb and pg_ctl in a
// scratch folder, on a free port on 127.0.0.1, passwords required; run as the postgres user
// when the tests run as root (the server refuses to run as root). Stopped and removed at the end.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <unistd.h>

#include "league/league_settings.h"

class PostgresServer {
public:
    static constexpr const char* kBinaries = "/usr/lib/postgresql/15/bin";
    static constexpr const char* kSuperuser = "postgres";
    static constexpr const char* kSuperPassword = "league-admin-secret";

    PostgresServer() {
        if (!QFile::exists(QString(kBinaries) + "/initdb")) {
            error_ = "PostgreSQL 15 is not installed";
            return;
        }
        dir_ = QString("/tmp/quendel-pg-%1-%2").arg(::getpid()).arg(reinterpret_cast<quintptr>(this));
        QDir(dir_).removeRecursively();
        QDir().mkpath(dir_);
        QFile pw(dir_ + "/pw");
        pw.open(QIODevice::WriteOnly);
        pw.write(kSuperPassword);
        pw.close();
        if (::geteuid() == 0 && !run_plain("chown", {"-R", "postgres:postgres", dir_})) return;
        if (!as_postgres("initdb", {"-D", dir_ + "/data", "-U", kSuperuser, "--auth=scram-sha-256",
                                    "--pwfile=" + dir_ + "/pw", "-E", "UTF8", "--no-sync"}))
            return;
        start();
    }
    ~PostgresServer() {
        stop();
        QDir(dir_).removeRecursively();
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    int port() const { return port_; }

    // Starts it again on the same port (after stop()).
    bool start() {
        if (port_ == 0) port_ = free_port();
        const QString options = QString("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200")
                                    .arg(port_)
                                    .arg(dir_);
        if (!as_postgres("pg_ctl", {"-D", dir_ + "/data", "-l", dir_ + "/log", "-w", "-t", "60", "-o", options,
                                    "start"}))
            return false;
        running_ = true;
        return true;
    }
    bool stop() {
        if (!running_) return true;
        running_ = false;
        return as_postgres("pg_ctl", {"-D", dir_ + "/data", "-w", "-t", "60", "-m", "fast", "stop"});
    }

    // The settings of a board signing in as the superuser to the database `name` (made if new).
    quendel::LeagueSettings league(const QString& name = "league") {
        if (!databases_.contains(name)) {
            psql("postgres", QString("CREATE DATABASE \"%1\"").arg(name));
            databases_ << name;
        }
        quendel::LeagueSettings settings;
        settings.host = "127.0.0.1";
        settings.port = port_;
        settings.database = name;
        settings.user = kSuperuser;
        settings.password = kSuperPassword;
        return settings;
    }

    // Runs SQL as the superuser; its output (unaligned, tuples only), or an empty string and
    // last_psql_error() on failure.
    QString psql(const QString& database, const QString& sql) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PGPASSWORD", kSuperPassword);
        p.setProcessEnvironment(env);
        p.start(QString(kBinaries) + "/psql", {"-h", "127.0.0.1", "-p", QString::number(port_), "-U", kSuperuser,
                                               "-d", database, "-v", "ON_ERROR_STOP=1", "-At", "-c", sql});
        p.waitForFinished(120000);
        psql_error_ = p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    const QString& last_psql_error() const { return psql_error_; }

private:
    static int free_port() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
    bool run_plain(const QString& program, const QStringList& arguments) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            error_ = program + " failed: " + QString::fromUtf8(p.readAll());
            return false;
        }
        return true;
    }
    bool as_postgres(const QString& tool, QStringList arguments) {
        const QString program = QString(kBinaries) + "/" + tool;
        if (::geteuid() != 0) return run_plain(program, arguments);
        arguments.prepend(program);
        arguments = QStringList{"-u", "postgres", "--"} + arguments;
        return run_plain("runuser", arguments);
    }

    QString dir_;
    QString error_;
    QString psql_error_;
    QStringList databases_;
    int port_ = 0;
    bool running_ = false;
};
