#pragma once
// The panel program from its command line to its exit status.

namespace pym::panel {

// 0 done; 1 a script command could not be carried out or the sample archive could not be written;
// 2 a bad option, setting or script line (nothing has been applied then).
int panelMain(int argc, char** argv);

}  // namespace pym::panel
