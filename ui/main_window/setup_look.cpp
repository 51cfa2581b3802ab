/*
 * Gives a setup box a one-pixel plain box frame and a filled background.
 */
#include "main_window/setup_look.h"

#include <QFrame>

void give_setup_look(QFrame* box) {
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    box->setAutoFillBackground(true);
}
