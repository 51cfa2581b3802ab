#pragma once

class BoardArea;
class EntryStrip;
class Notifier;
class QWidget;
class Varnel;

// Joins the faster ways of entering darts to the main window: clicks on the drawn board and
// darts typed into the strip under it both go through the window's enter_dart, a Cricket
// number that is not in play as a miss. After every action of the players the strip shows the
// turn's darts and a newly entered dart flashes on the board.
EntryStrip* attach_fast_entry(Varnel& window, BoardArea& board, const QWidget& setup_panel, Notifier& notifier);
