/*
 * Passes the arguments on; the result becomes the exit code.
 */
#include "app/ProgramMain.h"

int main(int argc, char** argv) { return pivoltaMain(argc, argv); }
