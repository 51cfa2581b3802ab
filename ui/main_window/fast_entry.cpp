#include "main_window/fast_entry.h"

#include <memory>

#include "dart_entry.h"
#include "main_window/board_area.h"
#include "main_window/entry_strip.h"
#include "main_window/varnel.h"

EntryStrip* attach_fast_entry(Varnel& window, BoardArea& board, const QWidget& setup_panel, Notifier& notifier) {
    const auto enter = [&window](const quendel::Dart& dart) {
        return window.enter_dart(quendel::as_played(window.match(), dart));
    };
    auto* strip = new EntryStrip(&board, notifier, &setup_panel, enter);
    QObject::connect(&board, &BoardArea::dart_clicked, strip, enter);

    // A dart flashes when it is added to the history: entered or redone, not when undo bares it.
    auto steps_seen = std::make_shared<std::size_t>(0);
    QObject::connect(&window, &Varnel::match_changed, strip, [&window, &board, strip, steps_seen] {
        const quendel::Match& match = window.match();
        const auto& history = match.history();
        if (history.size() > *steps_seen && history.back().action.kind == quendel::Action::Kind::Dart) {
            board.flash(history.back().action.dart);
        }
        *steps_seen = history.size();
        strip->show_turn(match);
    });
    return strip;
}
