#pragma once

#include <QtGlobal>

// Has the next application draw its windows into memory, so that many can run side by side.
inline void UseNoScreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // It warns of all that it cannot do.
}
