// The set-up of the objects of behaviour set E: resident_800519E0 with a part count and a set-up word that two bits
// of the type byte choose, the defaults, and the behaviour routine of the object's type.
#include "game/game.h"
#include "game/services.h"

namespace stage_e::set_e {
namespace {

constexpr Cell<u32> resource_word = resource_ptr_table[14], first_set_up_word = resource_ptr_table[24],
                    second_set_up_word = resource_ptr_table[25];
constexpr Address part_table = 0x80135724;
constexpr u8 type_bits = 0x1F, more_parts = 0x20, second_word_bit = 0x40;
constexpr s32 fewer_part_count = 15, more_part_count = 16;
enum Type : u8 { table_switched = 0, variant_object = 6, two_step = 10 };
constexpr Address table_switched_routine = 0x8011E324, variant_routine = 0x8011E404, two_step_routine = 0x8011EB00;

Answer set_up_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int bits{v1}, part_count{a1}, set_up_word{a2}, routine{v0};

    ROUTINE(0x8011E0C0, 12) {
        frame.open();
        self = a0;
        self->resource() = resource_word;
        bits = self->variant();
        part_count = fewer_part_count;
        if (!(bits & more_parts)) goto part_count_chosen;
        BLOCK(0x8011E0F0, 1);
        part_count = more_part_count;
    part_count_chosen:
        JOIN(0x8011E0F4, 3);
        set_up_word = first_set_up_word;
        if (!(bits & second_word_bit)) goto word_chosen;
        BLOCK(0x8011E100, 2);
        set_up_word = second_set_up_word;
    word_chosen:
        JOIN(0x8011E108, 5);
        CALL(resident_800519E0(self, part_count, set_up_word, part_table), 0x8011E11C, 2);
        if (v0 != 0) goto install;
        BLOCK(0x8011E124, 16);
        self->flags_0B() = 0x40;
        self->flags() = 9;
        self->half_80() = 170;
        self->half_82() = 340;
        self->half_84() = 192;
        self->half_58() = 0;
        self->rotation_x() = 0;
        self->half_86() = 352;
        self->trigger_byte() = 0;
        self->flag_29() = 0;
    install:
        JOIN(0x8011E164, 7);
        self->heading() = 0;
        bits = self->variant() & type_bits;
        if (bits == variant_object) goto variant;
        BLOCK(0x8011E180, 2);
        if (s32(bits) >= 7) goto two_step_test;
        BLOCK(0x8011E188, 2);
        if (bits == table_switched) goto table_switch;
    two_step_test:
        BLOCK(0x8011E190, 3);
        if (bits != two_step) goto done;
        BLOCK(0x8011E19C, 2);
        routine = two_step_routine;
        goto store;
    table_switch:
        BLOCK(0x8011E1A4, 3);
        routine = table_switched_routine;
        goto store;
    variant:
        BLOCK(0x8011E1B0, 2);
        routine = variant_routine;
    store:
        JOIN(0x8011E1B8, 1);
        self->behaviour() = Routine{u32(routine)};
    done:
        JOIN(0x8011E1BC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_e

BODY(stage_e, func_8011E0C0, stage_e::set_e::set_up_object());
