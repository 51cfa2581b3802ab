/*
 * Watches a completer popup and, on a mouse press outside it, hides the popup and passes the click
 * on to the enabled button or focusable widget under it in the window.
 */
#include "match_settings/popup_click_through.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QWidget>

// The filter is a child of the popup, so it is destroyed together with the popup.
PopupClickThrough::PopupClickThrough(QWidget* popup, QWidget* window) : QObject(popup), popup_(popup), window_(window) {
    // Filters installed later see events first: this one comes before the completer's own.
    popup->installEventFilter(this);
}

bool PopupClickThrough::eventFilter(QObject* watched, QEvent* event) {
    if (watched != popup_ || event->type() != QEvent::MouseButtonPress) return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    const QPoint at = press->globalPosition().toPoint();
    if (popup_->rect().contains(popup_->mapFromGlobal(at))) return false;  // a choice in the list
    popup_->hide();
    // childAt returns the deepest child at that point, or null over empty space in the window.
    QWidget* under = window_->childAt(window_->mapFromGlobal(at));
    if (auto* button = qobject_cast<QAbstractButton*>(under)) {
        if (button->isEnabled()) button->click();
    } else if (under && under->focusPolicy() & Qt::ClickFocus) {
        under->setFocus(Qt::MouseFocusReason);
    }
    // The press is consumed, so the popup's own handling never sees it.
    return true;
}
