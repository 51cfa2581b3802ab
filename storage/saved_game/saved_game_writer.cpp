#include "saved_game/saved_game_writer.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

const QEvent::Type kHandOver = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

SavedGameWriter::SavedGameWriter(SavedGameFile file) : file_(std::move(file)) {
    thread_.setObjectName("saved game writer");
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start(QThread::LowPriority);
}

SavedGameWriter::~SavedGameWriter() {
    flush();  // the thread's loop would end without the writes still waiting
    thread_.quit();
    thread_.wait();
}

void SavedGameWriter::write(std::string text) {
    const unsigned generation = ++newest_;
    ask([this, generation, text = std::move(text)] {
        if (generation != newest_.load()) return;  // a newer game state is on its way
        QString error;
        const bool ok = file_.write(text, &error);
        whole_ = ok;
        emit written(ok, true, error);
    });
}

void SavedGameWriter::append(std::string line) {
    const unsigned follows = newest_.load();
    ask([this, follows, line = std::move(line)] {
        if (follows != newest_.load() || !whole_) return;  // a whole text holds it, or is due
        QString error;
        const bool ok = file_.append(line, &error);
        whole_ = ok;
        emit written(ok, false, error);
    });
}

void SavedGameWriter::flush() {
    hand_over();
    QMetaObject::invokeMethod(worker_, [] {}, Qt::BlockingQueuedConnection);
}

void SavedGameWriter::ask(std::function<void()> task) {
    asked_.push_back(std::move(task));
    if (hand_over_posted_) return;
    hand_over_posted_ = true;
    // At the priority of a window's repaint, and after it: Qt posts the repaint of what the
    // action changed at its first update, before the action is saved.
    QCoreApplication::postEvent(this, new QEvent(kHandOver), Qt::LowEventPriority);
}

void SavedGameWriter::customEvent(QEvent* event) {
    if (event->type() == kHandOver) hand_over();
}

void SavedGameWriter::hand_over() {
    hand_over_posted_ = false;
    if (asked_.empty()) return;
    QMetaObject::invokeMethod(worker_, [tasks = std::move(asked_)] {
        for (const auto& task : tasks) task();
    });
    asked_.clear();
}
