// One object of the third list, the subject, paired with objects of the first two lists, each pair that the rules
// select handed to one of two resident pair routines: the objects of the second list whose kinds the overlay's table
// names, the first list's objects whose byte +0x0C is 9, and its objects of kind 8. The subject is not left out where
// it is listed itself.
#include "overlays/stage-g/object-passes/listed_objects.h"

namespace stage_g::object_passes {
namespace {

constexpr Table<u32> kind_table{0x80109324};
constexpr int tabled_kinds_from = 14, tabled_kinds = 26;
constexpr int kind_8 = 8;
constexpr u32 calls_first_pair_routine = 0x801121D8;

/// a0: the subject.
Answer pair_with_first_lists() {
    constexpr Frame frame{40, 16, s2, s0, ra, s3, s1};
    constexpr Ref<Actor> subject{s2};
    constexpr Entry slot{s0};
    constexpr Ref<Actor> entry{a1};
    constexpr Int index{v1};

    ROUTINE(0x80112140, 15) {
        frame.open();
        subject = a0;
        if (!begin_list_a(slot, lists_1)) goto second_walk;
        BLOCK(0x8011217C, 3);
        s1 = scratchpad, s3 = kind_table.address;
        do {
            JOIN(0x80112188, 9);
            if (!take_active(slot, entry)) goto next_in_first_walk;
            BLOCK(0x801121AC, 6);
            if (u32(index = entry->kind() - tabled_kinds_from) >= u32(tabled_kinds)) goto next_in_first_walk;
            BLOCK(0x801121C4, 5);
            JUMP(kind_table[index])
            CASE(calls_first_pair_routine, 2) {
                CALL(resident_800241FC(subject, entry), 0x801121E0);
            }
            ALSO(0x801121E0);
            END_JUMP
        next_in_first_walk:
            BLOCK(0x801121E0, 4);
        } while (object_pass_cursor != 0);
    second_walk:
        BLOCK(0x801121F0, 9);
        if (!begin_list_a(slot, lists_0)) goto finish;
        BLOCK(0x80112214, 1);
        s1 = scratchpad;
        do {
            JOIN(0x80112218, 9);
            if (!take_active(slot, entry)) goto next_in_second_walk;
            BLOCK(0x8011223C, 4);
            if (entry->byte_0C() != byte_0C_value_9) goto by_kind;
            BLOCK(0x8011224C, 2);
            CALL(resident_800241FC(subject, entry), 0x80112254, 2);
            goto next_in_second_walk;
        by_kind:
            BLOCK(0x8011225C, 4);
            if (entry->kind() != kind_8) goto next_in_second_walk;
            BLOCK(0x8011226C, 2);
            CALL(resident_8002423C(subject, entry), 0x80112274);
        next_in_second_walk:
            BLOCK(0x80112274, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x80112284, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::object_passes

BODY(stage_g, func_80112140, stage_g::object_passes::pair_with_first_lists());
