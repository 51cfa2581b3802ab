/*
 * Builds the caller's items in the View menu and keeps them in step with the caller, the speaker
 * and the remembered settings. The constructor applies the saved volume, voice and on state, then
 * wires the menu actions to the speaker and caller. The speaker reports availability from its own
 * thread through a shared Relay, which queues show_availability onto this object's thread. The
 * voice list is filled lazily, once the speaker has voices to offer.
 */
#include "caller_controls.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <mutex>

#include "caller.h"
#include "main_window/menus.h"
#include "match_session.h"
#include "speaker.h"

namespace {

const QString kOnKey = "caller/on";
const QString kVolumeKey = "caller/volume";
const QString kVoiceKey = "caller/voice";
const QString kCallerText = "&Caller";
// Menu order, loudest first; an item starts checked only when it equals the speaker's volume.
const QList<int> kVolumes{100, 75, 50, 25};

// "No sound output: connection refused" is shown as "no sound output".
QString short_reason(const std::string& reason) {
    // The text before the first colon, trimmed; with no colon the whole reason is kept, and an
    // empty reason stays empty.
    QString text = QString::fromStdString(reason).section(':', 0, 0).trimmed();
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

}  // namespace

// Shared between this object and the speaker's callback; the mutex keeps the destructor's clearing
// of `controls` and the callback's reading of it from overlapping.
struct CallerControls::Relay {
    std::mutex mutex;
    CallerControls* controls = nullptr;
};

CallerControls::CallerControls(QMainWindow* window, MatchSession& session, Caller& caller, quendel::Speaker& speaker)
    : session_(session), caller_object_(caller), speaker_(speaker), relay_(std::make_shared<Relay>()) {
    // The menu bar must already hold a menu whose object name is View_Menu.
    QMenu* view = window->menuBar()->findChild<QMenu*>("View_Menu");
    view->addSeparator();
    view->setToolTipsVisible(true);

    caller_ = view->addAction(kCallerText);
    caller_->setObjectName("Caller");
    caller_->setCheckable(true);
    caller_->setToolTip("Speaks each visit, what a team requires and each game shot; R calls the score left");
    // Added to the window as well, so their shortcuts work while the window has focus, not only
    // while the menu is open.
    window->addAction(caller_);

    score_left_ = view->addAction("Call Score &Left");
    score_left_->setObjectName("Call_Score_Left");
    score_left_->setShortcut(QKeySequence(Qt::Key_R));
    window->addAction(score_left_);

    voice_menu_ = view->addMenu("Caller &Voice");
    name_by_title(voice_menu_);
    voice_menu_->setObjectName("Caller_Voice");
    auto* volumes = new QActionGroup(voice_menu_);
    const QSettings settings;
    // Applied before the volume items are built, so each item's check is compared with this value.
    speaker_.set_volume(settings.value(kVolumeKey, 100).toInt());
    for (const int percent : kVolumes) {
        QAction* volume = voice_menu_->addAction(QString("Volume %1%").arg(percent));
        volume->setObjectName(QString("Volume_%1").arg(percent));
        volume->setCheckable(true);
        volume->setChecked(percent == speaker_.volume());
        volumes->addAction(volume);
        connect(volume, &QAction::triggered, this, [this, percent] {
            speaker_.set_volume(percent);
            QSettings().setValue(kVolumeKey, percent);
        });
    }
    voice_menu_->addSeparator();
    voices_ = new QActionGroup(voice_menu_);
    if (const QString voice = settings.value(kVoiceKey).toString(); !voice.isEmpty()) {
        // Set before fill_voices so that the remembered voice's item is the one checked.
        speaker_.set_voice(voice.toStdString());
    }
    fill_voices();

    caller_->setChecked(settings.value(kOnKey, false).toBool());
    // Taken from the saved choice alone; show_availability at the end of the constructor turns it
    // off again if the speaker cannot speak.
    caller_object_.set_on(caller_->isChecked());
    connect(caller_, &QAction::toggled, this, [this](bool on) {
        QSettings().setValue(kOnKey, on);
        // The saved choice follows the check, but the caller speaks only while the speaker is
        // available.
        caller_object_.set_on(on && speaker_.available());
        show_score_left();
    });
    connect(score_left_, &QAction::triggered, &caller_object_, &Caller::call_score_left);
    connect(&session_, &MatchSession::acted, this, &CallerControls::show_score_left);

    // The speaker tells from its own thread; the menu changes on the window's.
    relay_->controls = this;
    // The lambda holds its own copy of the shared Relay, so the Relay outlives this object; the
    // queued call runs show_availability on this object's thread.
    speaker_.on_availability_changed([relay = relay_] {
        std::lock_guard lock(relay->mutex);
        if (relay->controls) {
            QMetaObject::invokeMethod(relay->controls, &CallerControls::show_availability, Qt::QueuedConnection);
        }
    });
    show_availability();
}

CallerControls::~CallerControls() {
    std::lock_guard lock(relay_->mutex);
    // From here the speaker's callback posts nothing more; calls already queued are discarded by
    // Qt along with the object.
    relay_->controls = nullptr;
}

void CallerControls::show_availability() {
    const bool available = speaker_.available();
    caller_->setEnabled(available);
    caller_->setText(available ? kCallerText : kCallerText + " (" + short_reason(speaker_.unavailable_reason()) + ")");
    // Without sound the program plays on silently, and the choice stays as it was for next time.
    caller_object_.set_on(available && caller_->isChecked());
    voice_menu_->setEnabled(available);
    // Called again on every availability change, because the voices may only be known once the
    // speaker becomes ready.
    fill_voices();
    show_score_left();
}

void CallerControls::show_score_left() {
    score_left_->setEnabled(caller_object_.on() && caller_object_.game_in_progress());
}

// The voices come once the speaker is ready; the menu is filled when they do.
void CallerControls::fill_voices() {
    // Fills the list only once; while the speaker still has no voices, nothing is added and a
    // later call tries again.
    if (!voices_->actions().isEmpty()) return;
    for (const quendel::Voice& voice : speaker_.voices()) {
        const QString id = QString::fromStdString(voice.id);
        QAction* action = voice_menu_->addAction(QString::fromStdString(voice.name));
        action->setCheckable(true);
        action->setChecked(voice.id == speaker_.voice());
        voices_->addAction(action);
        connect(action, &QAction::triggered, this, [this, id] {
            speaker_.set_voice(id.toStdString());
            QSettings().setValue(kVoiceKey, id);
        });
    }
}
