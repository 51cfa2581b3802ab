/*
 * Runs one transaction on the league server's connection: BEGIN when it is built, then every
 * statement through prepare and exec. After the first failure, prepare, exec and commit do nothing
 * and return a failure, and error() keeps that first error. The destructor sends ROLLBACK unless
 * commit succeeded or rollback was called, so a caller that returns early undoes everything.
 */
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <vector>

namespace quendel {

// The statements of one transaction on the league's server, keeping the first error; rolled
// back unless committed.
class ServerTransaction {
public:
    explicit ServerTransaction(QSqlDatabase db) : db_(db) { ok_ = QSqlQuery(db_).exec("BEGIN"); }
    ~ServerTransaction() {
        if (!done_) QSqlQuery(db_).exec("ROLLBACK");
    }
    bool ok() const { return ok_; }
    const QSqlError& error() const { return error_; }
    QSqlQuery prepare(const QString& sql) {
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        if (ok_ && !q.prepare(sql)) fail(q);
        return q;
    }
    bool exec(QSqlQuery& q, const std::vector<QVariant>& values) {
        if (!ok_) return false;
        // Values bind by position, in the order of the statement's ? marks.
        for (int i = 0; i < int(values.size()); ++i) q.bindValue(i, values[std::size_t(i)]);
        if (!q.exec()) return fail(q);
        return true;
    }
    bool commit() {
        if (!ok_) return false;
        QSqlQuery q(db_);
        if (!q.exec("COMMIT")) return fail(q);
        // Set only after COMMIT succeeds; a failed commit is still rolled back by the destructor.
        done_ = true;
        return true;
    }
    void rollback() {
        QSqlQuery(db_).exec("ROLLBACK");
        done_ = true;
    }

private:
    bool fail(const QSqlQuery& q) {
        if (ok_) error_ = q.lastError();
        ok_ = false;
        return false;
    }
    QSqlDatabase db_;
    bool ok_ = false;
    bool done_ = false;
    QSqlError error_;
};

}  // namespace quendel
