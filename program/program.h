#pragma once

// Does what the command line asks: answers, saves a card, or opens the
// window. Returns the program's exit status.
[[nodiscard]] int runProgram(int argc, char *argv[]);
