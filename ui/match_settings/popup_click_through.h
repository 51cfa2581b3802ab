#pragma once

#include <QObject>

class QWidget;

// A completer's popup closes at a click outside it and swallows that click, so OK needed two.
// Watching the popup, this lets the click that closes it also do its work in `window`: a button
// under it is clicked, any other field under it takes the focus.
class PopupClickThrough : public QObject {
    Q_OBJECT
public:
    PopupClickThrough(QWidget* popup, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* popup_;
    QWidget* window_;
};
