#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "match_record.h"
#include "records/match_key.h"

namespace quendel {

// A match that waits to be recorded, as the text of its file in the pending folder: JSON with
// its key and the whole account, every leg, visit and dart.
struct PendingMatch {
    MatchKey key;
    MatchRecord match;

    bool operator==(const PendingMatch&) const = default;
};

QByteArray pending_match_text(const PendingMatch& pending);

// The match back from its text; nullopt for anything but a whole, sound file of this kind, with
// *why (if given) saying what is wrong.
std::optional<PendingMatch> pending_match_from_text(const QByteArray& text, QString* why = nullptr);

}  // namespace quendel
