// The end of a child: unless progress_800BF80D blocks it, its bit is marked in child_spawn_flags, and once children 0
// and 1, and then children 0 to 2, are marked it writes a progress byte and makes two more resident calls.
#include "game/stage_objects.h"
#include "overlays/stage-d/variant-children/child.h"

namespace stage_d::variant_children {
namespace {

constexpr int a0_base = 38, value_42 = 42;
constexpr int both_marked_value = 7, all_marked_call = 7, all_marked_second_call = 8;

constexpr Ref<Child> self{s1};
constexpr Int base{s0}, f{v0};

/// The marked children among children 0 to 2, counted before this one is added.
s32 marked_children(u32 bits) { return (bits & 1) + (bits >> 1 & 1) + (bits >> 2 & 1); }

Answer complete_child_body() {
    constexpr Frame frame{32, 16, s1, ra, s0};

    ROUTINE(0x8011C090, 8) {
        v0 = progress_800BF80D;
        frame.open();
        self = a0;
        if (v0) goto end;
        BLOCK(0x8011C0B0, 14);
        base = area_number.address;
        v1 = child_spawn_flags;
        CALL(resident_8004ED94(a0_base + marked_children(v1), 66), 0x8011C0E8, 2);
        CALL(resident_8004B0D8(self), 0x8011C0F0, 3);
        CALL(resident_8004D4F4(value_42, 1), 0x8011C0FC, 9);
        f = child_spawn_flags;
        f = f | 1u << (self->variant() & 31);
        child_spawn_flags = f;
        if ((f & 3) == 3) {
            BLOCK(0x8011C120, 2);
            progress_800BF9E5 = both_marked_value;
        }
        JOIN(0x8011C128, 4);
        if ((f & 7) == 7) {
            BLOCK(0x8011C138, 2);
            CALL(resident_80040C00(all_marked_call), 0x8011C140, 2);
            CALL(resident_80040B48(all_marked_second_call), 0x8011C148);
        }
    end:
        BLOCK(0x8011C148, 7);
        self->lifecycle_byte() = Life::final;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_children

BODY(stage_d, func_8011C090, stage_d::variant_children::complete_child_body());
