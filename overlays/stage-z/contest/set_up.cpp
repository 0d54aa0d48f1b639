// The set-up step of the contest's three objects: each asks resident_800519E0 to prepare its record, then writes the
// record's initial field values.
#include "overlays/stage-z/contest/contest.h"

namespace stage_z::contest {
namespace {

struct Variant {
    u32 a2_word_index;  // in resource_ptr_table
    Address table;
    s16 half_86;
};

/// (actor): 1 once it is set up, 0 while resident_800519E0 answers nonzero; then nothing is written.
Answer set_up_object(Variant variant) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ContestObject> self{s0};
    constexpr Int refused{v0}, resource_table_base{s1};

    ROUTINE(0x80117404, 12) {
        frame.open();
        self = a0;
        resource_table_base = resource_ptr_table.address;
        CALL(resident_800519E0(self, set_up_a1, resource_ptr_table[variant.a2_word_index], variant.table), 0x80117434,
             2);
        if (refused) {
            v0 = 0;
        } else {
            BLOCK(0x8011743C, 23);
            write_initial_fields(self, variant.half_86);
            v0 = 1;
        }
        JOIN(0x80117498, 5);
        return frame.ret();
    }
}

Answer set_up_first() { return set_up_object({20, 0x8013B24C, 0x100}); }
Answer set_up_second() { return set_up_object({21, 0x8013B2C4, 0xE0}); }
Answer set_up_third() { return set_up_object({22, 0x8013B33C, 0xD0}); }

}  // namespace
}  // namespace stage_z::contest

BODY(stage_z, func_80117404, stage_z::contest::set_up_first());
BODY(stage_z, func_801177EC, stage_z::contest::set_up_second());
BODY(stage_z, func_80117CC4, stage_z::contest::set_up_third());
