// Taking one match out of the records: a match typed in by mistake, or a practice match.
#include <QCoreApplication>
#include <QSqlQuery>

#include "records/records_database.h"
#include "records/records_transaction.h"
#include "records/sqlite_errors.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(MatchDeleting)
};
}  // namespace

namespace quendel {

bool RecordsDatabase::delete_match(const QString& id, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (access_ != RecordsAccess::ReadWrite) return fail(Tr::tr("the records cannot be changed"));
    Transaction t(connection());
    // Its teams, legs, visits, darts and figures go with it (ON DELETE CASCADE).
    QSqlQuery remove = t.prepare("DELETE FROM matches WHERE uid = ?");
    remove.addBindValue(id);
    if (!t.exec(remove)) return fail(describe(t.error()));
    if (remove.numRowsAffected() == 0) return fail(Tr::tr("no such match"));
    // A name with no match left has nothing to show.
    t.run("DELETE FROM players WHERE matches = 0");
    if (t.commit()) return true;
    return fail(describe(t.error()));
}

}  // namespace quendel
