// What the tests of behaviour set A share.
#pragma once

#include "tests/support/machine.h"

namespace test::set_a {

// Numbers 0 to 3 are shared by the set, and the test files number their own records from 4. A new
// shared record here would need those moved up.
inline constexpr Record self = record(0), parent = record(1), record_at_d0 = record(2), record_at_dc = record(3);
inline constexpr Address set_a_behaviour = 0x801156A4, resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8,
                         resident_8007A624 = 0x8007A624, resident_8007778C = 0x8007778C, resident_rand = 0x8009A450,
                         resident_80074590 = 0x80074590, resident_80051B04 = 0x80051B04, resident_8007AAE8 = 0x8007AAE8,
                         resident_8006CBA8 = 0x8006CBA8;
// Places in the object itself, except main_z and selector, which are at fixed addresses.
inline constexpr Place main_state = self.u8(4), type = self.u8(3), state = self.u8(5), sub_state = self.u8(6),
                       byte_01 = self.u8(1), main_z = mem.s16(0x800E7EB6), selector = mem.u8(0x800BF9FB);

/// The two tables of the dispatcher, as the overlay's image holds them.
inline Values handler_tables() {
    // Ten words each, back to back: 0x801097BC + 40 = 0x801097E4. Entries 1 and 2 share a handler
    // in both tables.
    return {{mem.u32(0x801097BC),
             {0x80115728, 0x80115738, 0x80115738, 0x80115748, 0x80115768, 0x80115778, 0x80115844, 0x80115878,
              0x80115888, 0x801158A8}},
            {mem.u32(0x801097E4),
             {0x80115958, 0x80115984, 0x80115984, 0x80115994, 0x801159A8, 0x801159B8, 0x801159C8, 0x80115A44,
              0x80115A54, 0x80115AE8}}};
}

}  // namespace test::set_a
