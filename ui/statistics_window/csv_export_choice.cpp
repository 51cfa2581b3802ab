/*
 * Reads and stores the CSV byte-order-mark choice in QSettings under one key, so it outlasts the
 * program; never set, it reads as false.
 */
#include "csv_export_choice.h"

#include <QSettings>

namespace {
const QString kByteOrderMarkKey = QStringLiteral("statistics/csv_byte_order_mark");
}

quendel::CsvOptions chosen_csv_options() {
    quendel::CsvOptions options;
    options.byte_order_mark = QSettings().value(kByteOrderMarkKey, false).toBool();
    return options;
}

void choose_csv_byte_order_mark(bool on) { QSettings().setValue(kByteOrderMarkKey, on); }
