#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quendel {

// One field as RFC 4180 writes it: in double quotes, its quotes doubled, when it holds a comma,
// a quote or a line break (or starts or ends with a space, which spreadsheets would drop);
// as it is otherwise. UTF-8.
QByteArray csv_field(const QString& value);

// One record: its fields joined by commas, ended by CRLF.
QByteArray csv_row(const QStringList& fields);

}  // namespace quendel
