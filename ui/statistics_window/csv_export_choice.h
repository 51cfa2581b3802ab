#pragma once

#include "records/csv_export.h"

// How the players last chose to export the records to CSV, kept in the program's settings so that
// File > Export Statistics and the statistics window export alike. Off by default: the files stay
// as they always were.
quendel::CsvOptions chosen_csv_options();
void choose_csv_byte_order_mark(bool on);
