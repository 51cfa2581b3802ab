/*
 * Stores the About splash's at-start choice in QSettings; it reads as shown until set.
 */
#include "common/about_at_start.h"

#include <QSettings>

namespace {

const char* const kKey = "about/show_at_start";

}  // namespace

bool about_shown_at_start() { return QSettings().value(kKey, true).toBool(); }

void set_about_shown_at_start(bool shown) { QSettings().setValue(kKey, shown); }
