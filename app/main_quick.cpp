/*
 * Starts the same panelMain, but hands it the address of kQuickGesicht.
 */
#include "app/QuickGesicht.h"

int main(int argc, char** argv) {
  return pym::panel::panelMain(argc, argv, &pym::panel::kQuickGesicht);
}
