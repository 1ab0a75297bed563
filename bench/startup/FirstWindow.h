#pragma once

#include <optional>
#include <string>

// Starts the command (a program and its arguments, separated by spaces) and gives the
// seconds from its start until its first window shows, then ends it and gives the screen a
// moment to settle before the next start; none when it ends or shows nothing within ten
// seconds. Each system has its own (x11/, win32/).
std::optional<double> SecondsToFirstWindow(const std::string& command);
