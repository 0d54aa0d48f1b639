// The set-up of the objects of behaviour set E: resident_800519E0 with the set-up arguments that bits 0x20 and 0x40 of
// the type byte choose, the defaults, and the behaviour routine of the object's type.
#include "game/game.h"
#include "game/services.h"

namespace stage_e::set_e {
namespace {

constexpr Cell<u32> resource_word_14 = resource_ptr_table[14], resource_word_24 = resource_ptr_table[24],
                    resource_word_25 = resource_ptr_table[25];
constexpr Address table_80135724 = 0x80135724;
constexpr u8 type_bits = 0x1F, bit_0x20 = 0x20, bit_0x40 = 0x40;
constexpr s32 a1_without_bit = 15, a1_with_bit = 16;
enum Type : u8 { table_switch_object = 0, variant_object = 6, two_step_object = 10 };
constexpr Address table_switch_object_routine = 0x8011E324, variant_object_routine = 0x8011E404,
                  two_step_object_routine = 0x8011EB00;

// The type byte holds three choices at once. For 0x66, bit 0x20 gives the argument 16, bit 0x40
// gives resource entry 25, and the low five bits give 6, the variant object.
Answer set_up_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int bits{v1}, argument_1{a1}, argument_2{a2}, routine{v0};

    ROUTINE(0x8011E0C0, 12) {
        frame.open();
        self = a0;
        self->resource() = resource_word_14;
        bits = self->object_type();
        argument_1 = a1_without_bit;
        if (!(bits & bit_0x20)) goto argument_1_chosen;
        BLOCK(0x8011E0F0, 1);
        argument_1 = a1_with_bit;
    argument_1_chosen:
        JOIN(0x8011E0F4, 3);
        argument_2 = resource_word_24;
        if (!(bits & bit_0x40)) goto argument_2_chosen;
        BLOCK(0x8011E100, 2);
        argument_2 = resource_word_25;
    argument_2_chosen:
        JOIN(0x8011E108, 5);
        CALL(resident_800519E0(self, argument_1, argument_2, table_80135724), 0x8011E11C, 2);
        // A nonzero answer skips only the defaults. The heading and the behaviour routine are
        // still set, so the object leaves its set-up either way.
        if (v0 != 0) goto install;
        BLOCK(0x8011E124, 16);
        self->byte_0B() = 0x40;
        self->kind_active_byte() = 9;
        self->half_80() = 170;
        self->half_82() = 340;
        self->half_84() = 192;
        self->half_58() = 0;
        self->half_54() = 0;
        self->half_86() = 352;
        self->flag_byte() = 0;
        self->flag_29() = 0;
    install:
        JOIN(0x8011E164, 7);
        self->heading() = 0;
        // The type byte is read again because bits sits in v1, which the call may have
        // overwritten, and this time the two option bits are masked off.
        bits = self->object_type() & type_bits;
        if (bits == variant_object) goto variant;
        BLOCK(0x8011E180, 2);
        // Types 1 to 5 also fall through to the test for 10 and fail it. Type 3, for instance, is
        // not 6, is below 7, is not 0 and is not 10, so it ends at done.
        if (s32(bits) >= 7) goto two_step_test;
        BLOCK(0x8011E188, 2);
        if (bits == table_switch_object) goto table_switch;
    two_step_test:
        BLOCK(0x8011E190, 3);
        if (bits != two_step_object) goto done;
        BLOCK(0x8011E19C, 2);
        routine = two_step_object_routine;
        goto store;
    table_switch:
        BLOCK(0x8011E1A4, 3);
        routine = table_switch_object_routine;
        goto store;
    variant:
        BLOCK(0x8011E1B0, 2);
        routine = variant_object_routine;
    store:
        JOIN(0x8011E1B8, 1);
        // Only types 0, 6 and 10 get here; for the others the behaviour field is not written.
        self->behaviour() = Routine{u32(routine)};
    done:
        JOIN(0x8011E1BC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_e

BODY(stage_e, func_8011E0C0, stage_e::set_e::set_up_object());
