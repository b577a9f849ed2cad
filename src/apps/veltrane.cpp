/*
 * Runs the game's program in a window and returns that run's result.
 */
#include "game/launch.h"

int main(int argc, char** argv) { return vt::RunInWindow(vt::GameProgram(), argc, argv); }
