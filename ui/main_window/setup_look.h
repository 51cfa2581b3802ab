#pragma once

class QFrame;

// The look the boxes of the setup share (the panels, the match's box, the resume line): a thin
// plain frame on the window's own ground, so that each reads as one of them and hides what lies
// behind it. Each box takes it from here, none from another.
void give_setup_look(QFrame* box);
