// Each benchmark prints its own figures; main() runs them in turn.
#pragma once

void measureStartup(int runs);
void measureIdle(int runs, int milliseconds);
void measureCurtain(int runs);
void measureLongInput(int runs);
void measureCardKeeping(int runs);
void measureHandover(int runs);

// A child process that shows one window and reports its first painted frame.
int runFirstPaintChild(int argc, char *argv[]);
