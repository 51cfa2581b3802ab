#include "common/notifier.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <algorithm>

namespace {

constexpr const char* kCaption = "QUENDEL";

// A window manager draws the caption in its own title font beside its buttons; a box as narrow
// as "BUST!!!!" leaves it no room and "QUENDEL" shows as "Q...L". The box is kept at least as
// wide as the caption in a large title font with room for three title buttons on either side.
int caption_room(const QWidget& box) {
    QFont title = box.font();
    title.setBold(true);
    title.setPointSizeF(std::max(title.pointSizeF(), 12.0) * 1.25);
    return QFontMetrics(title).horizontalAdvance(kCaption) + 2 * 3 * 32;
}

// A box with no icon, at least as wide as its caption needs.
QMessageBox* make_box(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                      QMessageBox::StandardButton default_button) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, kCaption, text, buttons, parent);
    // The message box sizes itself to its layout, so the floor goes into the layout.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(caption_room(*box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box->setDefaultButton(default_button);
    box->setEscapeButton(buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok);
    return box;
}

// Opens the box modal to its parent's window, to be deleted once closed; `on_answer` gets the
// button that closed it.
void open_box(QMessageBox* box, std::function<void(int)> on_answer) {
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, std::move(on_answer));
    box->open();
}

}  // namespace

void DesktopNotifier::inform(QWidget* parent, const QString& text, std::function<void()> closed) {
    open_box(make_box(parent, text, QMessageBox::Ok, QMessageBox::Ok), [closed = std::move(closed)](int) {
        if (closed) closed();
    });
}

void DesktopNotifier::notice(QWidget* parent, const QString& text) {
    QMessageBox* box = make_box(parent, text, QMessageBox::Ok, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_ShowWithoutActivating);  // the darts typed go on to the board
    box->show();
}

void DesktopNotifier::confirm(QWidget* parent, const QString& text, std::function<void()> on_ok) {
    QMessageBox* box = make_box(parent, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    open_box(box, [on_ok = std::move(on_ok)](int answer) {
        if (answer == QMessageBox::Ok) on_ok();
    });
}

void DesktopNotifier::beep() { QApplication::beep(); }
