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

// The buttons, the default one and room for the caption of a box with no icon.
void prepare(QMessageBox& box, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton default_button) {
    box.setStandardButtons(buttons);
    // The message box sizes itself to its layout, so the floor goes into the layout.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(caption_room(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    box.setDefaultButton(default_button);
    box.setEscapeButton(buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok);
}

// Runs a modal box with no icon and returns the button that closed it.
QMessageBox::StandardButton ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton default_button) {
    QMessageBox box(QMessageBox::NoIcon, kCaption, text, QMessageBox::NoButton, parent);
    prepare(box, buttons, default_button);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void DesktopNotifier::inform(QWidget* parent, const QString& text) {
    ask(parent, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool DesktopNotifier::confirm(QWidget* parent, const QString& text) {
    return ask(parent, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

void DesktopNotifier::beep() { QApplication::beep(); }

QMessageBox* open_confirmation(QWidget* parent, const QString& text, std::function<void()> on_ok) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, kCaption, text, QMessageBox::NoButton, parent);
    prepare(*box, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [on_ok = std::move(on_ok)](int answer) {
        if (answer == QMessageBox::Ok) on_ok();
    });
    box->open();
    return box;
}
