/*
 * Hands the command line to app::RunDarivo and returns its exit code.
 */
#include "app/Program.h"

int main(int argc, char** argv) { return app::RunDarivo(argc, argv); }
