#include "main_window/quick_banner.h"

#include <QAccessible>

#include "common/accessible_pane.h"
#include "common/units.h"

namespace {

// Across the board's middle, clear of the status boxes at its corners.
constexpr TwipsRect kPlace{480, 2640, 5400, 840};

}  // namespace

QuickBanner::QuickBanner(QWidget* board) : QLabel(board) {
    setObjectName("quick_message");
    setGeometry(twips_rect(kPlace));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setFont(ui_font(Face::Arial, 14, true));
    setStyleSheet("QLabel { background: rgba(0, 0, 0, 200); color: white; border-radius: 6px; }");
    setFocusPolicy(Qt::NoFocus);
    // What a message box would have said: a screen reader tells it as it tells an alert.
    accessible_pane::give_role(this, QAccessible::AlertMessage);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // a click goes to the target under it
    hide();
    timer_.setSingleShot(true);
    timer_.setInterval(kShownMs);
    connect(&timer_, &QTimer::timeout, this, &QLabel::hide);
}

void QuickBanner::tell(const QString& text) {
    const bool same_step = isVisible() && since_told_.isValid() && since_told_.elapsed() < kSameStepMs;
    setText(same_step ? this->text() + "\n" + text : text);
    setAccessibleName(this->text());
    since_told_.start();
    raise();
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    timer_.start();
}
