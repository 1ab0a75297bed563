#pragma once

// The program's start-up: there is no main window.
namespace modMain {

// Refuses to run beside another copy of the program, shows the window the command line
// asks for ("InitData": the custom-field data window; anything else: the start
// instructions) modally, and ends the program when it has gone.
void Main();

}  // namespace modMain
