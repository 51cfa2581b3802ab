#include "player_change_window.h"

#include <QAccessible>
#include <QLabel>

#include "artwork.h"
#include "common/accessible_pane.h"
#include "common/units.h"

namespace {

// A picture area in a top corner showing the dart icon at its natural 32 x 32 size.
QLabel* make_icon_picture(QWidget* parent, const QString& name, const QRect& rect) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setGeometry(rect);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(dart_icon().pixmap(QSize(32, 32)));
    picture->setAccessibleName(PlayerChangeWindow::tr("Dart"));
    return picture;
}

}  // namespace

PlayerChangeWindow::PlayerChangeWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint) {
    setObjectName("PChange");
    setWindowTitle("Player Change");
    // Darts are entered in the main window while this is on view: it must never take the focus,
    // and a click on it goes through to the board beneath. The input shape Qt gives it is empty,
    // but a window manager would put it in a frame of its own that takes the clicks (openbox
    // does, even without decorations): it bypasses the window manager, so there is no frame.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Shown without the focus, it is told to a screen reader as an alert is.
    accessible_pane::give_role(this, QAccessible::AlertMessage);

    make_icon_picture(this, "Picture1_0", twips_rect(240, 120, 495, 495));
    make_icon_picture(this, "Picture1_1", twips_rect(3720, 120, 495, 495));

    auto* request = new QLabel("Please Remove Your Darts", this);
    request->setObjectName("Play_change_label");
    // Two lines of 18 pt serif need 55 pixels: the label is a little taller than 735 twips so the
    // second line is not cut off; the space below it is empty anyway.
    request->setGeometry(twips_rect(1080, 120, 2415, 825));
    request->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    request->setWordWrap(true);
    request->setFont(ui_font(Face::TimesNewRoman, 18));

    lblplay_no_ = new QLabel(this);
    lblplay_no_->setObjectName("lblplay_no");
    lblplay_no_->setGeometry(twips_rect(240, 1320, 3975, 735));
    lblplay_no_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblplay_no_->setFont(ui_font(Face::TimesNewRoman, 26.25));
    lblplay_no_->setFrameShape(QFrame::Box);
    lblplay_no_->setLineWidth(1);
}

void PlayerChangeWindow::open_for_team(int team) { open_for(QString("Team #%1").arg(team)); }

void PlayerChangeWindow::open_for(const QString& next) {
    // Placed before every opening, so it stands at the same spot wherever the main window is.
    setGeometry(twips_rect(915, 1815, 4620, 2715));
    show();
    raise();
    lblplay_no_->setText(next + " is next");
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
