#pragma once

// Whether the About window opens as a splash when the program starts: its "Show at start" box,
// remembered between runs; on until the players turn it off.
bool about_shown_at_start();
void set_about_shown_at_start(bool shown);
