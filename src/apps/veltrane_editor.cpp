/*
 * Runs the editor's program in a window and returns its result.
 */
#include "editor/launch.h"

int main(int argc, char** argv) { return vt::RunInWindow(vt::EditorProgram(), argc, argv); }
