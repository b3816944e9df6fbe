/*
 * Passes the process's arguments to KvRunMain unchanged and returns its result as the exit code.
 */
#include "app/kvrun.h"

int main(int argc, char** argv) { return KvRunMain(argc, argv); }
