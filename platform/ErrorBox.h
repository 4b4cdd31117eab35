#pragma once

#include <string>

// Shows one of the program's own messages in a box captioned "Error" and waits until it is closed.
// Exceptions need no call: the layer reports whatever leaves an event handler.
void ShowErrorBox(const std::string& text);
