/*
 * Starts the panel with a null third argument, returning panelMain's exit status.
 */
#include "app/Panel.h"

int main(int argc, char** argv) { return pym::panel::panelMain(argc, argv, nullptr); }
