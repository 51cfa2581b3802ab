/*
 * Routes board clicks and typed darts into one function that passes each dart through as_played
 * against the session state before entering it. After every session action it updates the strip's
 * totals mode and turn, and flashes a newly logged dart.
 */
#include "main_window/fast_entry.h"

#include <memory>

#include "dart_entry.h"
#include "main_window/board_area.h"
#include "main_window/entry_strip.h"
#include "match_session.h"

EntryStrip* attach_fast_entry(MatchSession& session, DartEntryPoint enter_dart, BoardArea& board,
                              const QWidget& setup_panel, Notifier& notifier) {
    const auto enter = [enter_dart = std::move(enter_dart), &session](const quendel::Dart& dart) {
        return enter_dart(quendel::as_played(session.state(), dart));
    };
    auto* strip = new EntryStrip(&board, notifier, &setup_panel, enter);
    QObject::connect(&board, &BoardArea::dart_clicked, strip, enter);

    // A dart flashes when it is added to the log: entered or redone, not when undo bares it.
    auto steps_seen = std::make_shared<std::size_t>(0);
    QObject::connect(&session, &MatchSession::acted, strip, [&session, &board, strip, steps_seen] {
        const quendel::MatchPlay* match = session.play();
        const std::size_t done = match ? match->done_count() : 0;
        strip->set_totals_first(match && match->settings().totals_first);
        // A done count that grew, by an entry or a redo, flashes the newest step if it is a dart;
        // after an undo it shrinks and nothing flashes.
        if (done > *steps_seen && match->log()[done - 1].kind == quendel::Action::Kind::Dart) {
            board.flash(match->log()[done - 1].dart);
        }
        *steps_seen = done;
        strip->show_turn(match);
    });
    return strip;
}
