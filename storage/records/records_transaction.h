#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace quendel {

// Runs the statements of one write transaction, keeping the first error; rolled back unless
// committed. BEGIN IMMEDIATE takes the write lock first, so a busy database is found before
// anything is done.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db) : db_(db) { run("BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (own_ && !committed_) QSqlQuery(db_).exec("ROLLBACK");
    }
    // The statements of a transaction the caller has begun and ends (a step of the upgrade):
    // commit() only says whether they all went through.
    static Transaction within(QSqlDatabase db) { return Transaction(db, false); }

    QSqlDatabase database() const { return db_; }
    bool ok() const { return ok_; }
    const QSqlError& error() const { return error_; }

    bool run(const QString& sql) {
        QSqlQuery query(db_);
        return check(query, query.exec(sql));
    }
    QSqlQuery prepare(const QString& sql) {
        QSqlQuery query(db_);
        check(query, query.prepare(sql));
        return query;
    }
    bool exec(QSqlQuery& query) { return ok_ && check(query, query.exec()); }
    // Work done outside run/exec that failed: the transaction fails with its error.
    bool fail(const QSqlError& error) {
        if (ok_) {
            ok_ = false;
            error_ = error;
        }
        return false;
    }
    bool commit() {
        if (!own_) return ok_;
        if (!ok_ || !run("COMMIT")) return false;
        committed_ = true;
        return true;
    }

private:
    Transaction(QSqlDatabase db, bool own) : db_(db), own_(own) {}

    bool check(const QSqlQuery& query, bool done) {
        if (!done && ok_) {
            ok_ = false;
            error_ = query.lastError();
        }
        return done;
    }

    QSqlDatabase db_;
    bool own_ = true;
    bool ok_ = true;
    bool committed_ = false;
    QSqlError error_;
};

}  // namespace quendel
