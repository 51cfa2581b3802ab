#pragma once

#include <QObject>

#include <memory>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class Caller;
class MatchSession;
namespace quendel {
class Speaker;
}

// The caller's commands in the main window's View menu: "&Caller" turns it on and off
// (remembered between runs, off on the first start), "Call Score &Left" (R) calls the score of
// the team at the board, and "Caller &Voice" chooses the volume and the voice. Without a voice
// or a sound output the menu item says why and is greyed out, and the caller stays silent.
class CallerControls : public QObject {
    Q_OBJECT
public:
    CallerControls(QMainWindow* window, MatchSession& session, Caller& caller, quendel::Speaker& speaker);
    ~CallerControls() override;

    QAction* caller_action() const { return caller_; }
    QAction* score_left_action() const { return score_left_; }
    QMenu* voice_menu() const { return voice_menu_; }

private:
    // The speaker found out whether it can speak: the menu says so (on this, the window's thread).
    void show_availability();
    void show_score_left();
    void fill_voices();
    // The caller speaks the windows' language when the speech data has a voice for it, else
    // English; the voice menu offers the voices of the language spoken.
    void choose_language();

    MatchSession& session_;
    Caller& caller_object_;
    quendel::Speaker& speaker_;
    QAction* caller_ = nullptr;
    QAction* score_left_ = nullptr;
    QMenu* voice_menu_ = nullptr;
    QActionGroup* voices_ = nullptr;
    std::string language_;  // of the calls, once the voices are known
    // Lets the speaker's thread reach this object only while it lives.
    struct Relay;
    std::shared_ptr<Relay> relay_;
};
