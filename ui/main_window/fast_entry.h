#pragma once

#include <functional>

#include "dart.h"

class BoardArea;
class EntryStrip;
class MatchSession;
class Notifier;
class QWidget;

// Where a dart entered by the fast ways goes: the window's one entry point for darts. False when
// the match does not take it.
using DartEntryPoint = std::function<bool(const quendel::Dart&)>;

// Joins the faster ways of entering darts to the match: clicks on the drawn board and darts
// typed into the strip under it both go to `enter`, a Cricket number that is not in play as a
// miss. After every action of the players the strip shows the turn's darts and a newly entered
// dart flashes on the board.
EntryStrip* attach_fast_entry(MatchSession& session, DartEntryPoint enter, BoardArea& board, const QWidget& setup_panel,
                              Notifier& notifier);
