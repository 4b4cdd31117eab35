// Every call from Qt into the programs goes through here, because exceptions must not cross Qt.
#pragma once

#include <exception>

// Shows the message in a box captioned with the application's title.
void ShowException(const std::exception& error);

template <typename Handler, typename... Arguments>
void RunHandler(const Handler& handler, Arguments&&... arguments) {
    try {
        if (handler)
            handler(arguments...);
    } catch (const std::exception& error) {
        ShowException(error);
    }
}
