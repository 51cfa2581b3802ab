#pragma once

#include <functional>

class QWidget;

// Runs `work` once, right after `window` has painted its first frame: for work that the first
// frame on the screen need not wait for. Call it before the window is shown.
void after_first_paint(QWidget* window, std::function<void()> work);
