// What tests/fixtures/host_routines.cpp holds.
#pragma once

#include "tests/support/machine.h"

namespace test {

inline constexpr Address poll = 0x80110000, dispatch = 0x80110100, descend = 0x80110200, tail_call = 0x80110300,
                         project = 0x80110400, spin = 0x80110500, halve = 0x80110600, hang = 0x80110700;
// host-whole exports neither address, so the script or another module has to answer them.
inline constexpr Address probe = 0x80040000, notify = 0x80040100;
inline constexpr Record self = record(0);
// total is signed, so a stored 0xFFF8 reads as -8.
inline constexpr Place state = self.u8(4), total = self.s16(0x10), cases = mem.u32(0x80100000);

}  // namespace test
