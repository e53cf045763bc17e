#pragma once

// Ends the event loop once a window has been shown on the screen for the first time (with its contents
// painted as part of showing it).
void QuitWhenShown();
