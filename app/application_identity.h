#pragma once

// Tells Qt, and through it the desktop, which program this is: its name, version, domain and
// desktop entry. The name with no organisation name makes the program's data folder
// ~/.local/share/quendel. Callable before the application object exists.
void set_application_identity();
