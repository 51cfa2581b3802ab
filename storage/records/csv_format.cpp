/*
 * Turns strings into RFC 4180 CSV bytes: csv_row joins the fields that csv_field has quoted where
 * needed and ends the record with CRLF.
 */
#include "records/csv_format.h"

namespace quendel {

QByteArray csv_field(const QString& value) {
    const bool quote = value.contains(',') || value.contains('"') || value.contains('\n') || value.contains('\r') ||
                       value.startsWith(' ') || value.endsWith(' ');
    QByteArray bytes = value.toUtf8();
    if (!quote) return bytes;
    // A field a"b comes out as "a""b", quoted and with its quote doubled.
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

QByteArray csv_row(const QStringList& fields) {
    QByteArray row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) row += ',';
        row += csv_field(fields[i]);
    }
    return row + "\r\n";
}

}  // namespace quendel
