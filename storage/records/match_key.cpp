/*
 * Makes a match key from a random UUID without braces and the current UTC time, cut to whole
 * milliseconds.
 */
#include "records/match_key.h"

#include <QUuid>

namespace quendel {

MatchKey MatchKey::make_new() {
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch(), Qt::UTC);
    return {QUuid::createUuid().toString(QUuid::WithoutBraces), now};
}

}  // namespace quendel
