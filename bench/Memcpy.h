#pragma once
// Callgrind counts each byte a `rep movsb` moves as an instruction, which the C library's memcpy
// uses for large blocks on most machines: the copy of a window would count ten times what its
// vector loop does. Programs run under callgrind get this in their environment, which keeps
// memcpy in that loop.

namespace pym::bench {

inline constexpr const char* kMemcpyInSchleifen =
    "GLIBC_TUNABLES=glibc.cpu.x86_rep_movsb_threshold=4294967295";

}  // namespace pym::bench
