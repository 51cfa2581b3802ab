#pragma once

#include <QFontMetrics>
#include <QLabel>

// True when the label's whole text is on view inside its border: a label that wraps needs the
// height of its wrapped lines, one that does not needs the width of its longest line. A label
// that names a control shows its mnemonic ("&Out rule:") underlined, not as an ampersand.
inline bool text_fits(const QLabel& label) {
    const QRect room = label.contentsRect();
    const QFontMetrics metrics(label.font());
    // Measured from the top, as the label measures itself: centred in the tall rectangle the text
    // would round to a pixel more than it takes.
    const int flags = int(label.alignment() & ~(Qt::AlignVCenter | Qt::AlignBottom)) | (label.wordWrap() ? Qt::TextWordWrap : 0) |
                      (label.buddy() ? Qt::TextShowMnemonic : 0);
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}
