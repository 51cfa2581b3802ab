#include "main_window/saved_game_writer.h"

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
    QMetaObject::invokeMethod(worker_, [this, generation, text = std::move(text)] {
        if (generation != newest_.load()) return;  // a newer game state is on its way
        QString error;
        const bool ok = file_.write(text, &error);
        whole_ = ok;
        emit written(ok, true, error);
    });
}

void SavedGameWriter::append(std::string line) {
    const unsigned follows = newest_.load();
    QMetaObject::invokeMethod(worker_, [this, follows, line = std::move(line)] {
        if (follows != newest_.load() || !whole_) return;  // a whole text holds it, or is due
        QString error;
        const bool ok = file_.append(line, &error);
        whole_ = ok;
        emit written(ok, false, error);
    });
}

void SavedGameWriter::flush() { QMetaObject::invokeMethod(worker_, [] {}, Qt::BlockingQueuedConnection); }
