// The attached object's set-up: its part, its offsets, angles and further halves from the parameter entry of its type
// and attachment mode, a block of fixed values, and by type its arrival keys, attachment mode 3 or a companion.
#include "overlays/stage-e/attached-strip-object/attached_object.h"

namespace stage_e::attached_object {
namespace {

/// Eleven halves for each attachment mode, one table per type; mode 3 uses the first.
struct Parameters : Record {
    // The mode picks an entry by multiples of this size. set_up also reads a neighbouring entry
    // through the bare offsets +34 and -10, which depend on it too.
    static constexpr u32 size = 22;
    NESTED(ShortVector, offset, 0)
    NESTED(ShortVector, angles, 6)
    FIELD(u16, size_value, 12)  // for the part's size value
    FIELD(u16, half_14, 14)     // +14 to +20 for the extents, +0x80 to +0x86
    FIELD(u16, half_16, 16)
    FIELD(u16, half_18, 18)
    FIELD(u16, half_20, 20)
};

constexpr Table<Ptr<Parameters>> parameters{0x80137924};
constexpr Table<u32> type_blocks{0x80109CC4};
constexpr u32 type_count = 18;

constexpr u8 byte_0B_value = 2, state_3 = 3;
// Index 1 is only a placeholder: the loop in write_strip_tail starts at 2, and set_up stores that
// half itself.
constexpr s16 strip_values[] = {15, 0, -7168, -7152, -3072, -3056, 80};  // +0x62 is set apart by type
constexpr u16 strip_62_other_types = 0x3FBF, strip_62_types_7_and_8 = 0x3F7F;
constexpr u16 fixed_flash_value = 320;
// The motion step doubles its speed up to this value, then adds it on each call, and brakes by
// half of it.
constexpr s16 initial_speed_step = 512;
constexpr s32 key_base = 4;  // type block 9 keys its first arrival to the type + 4

// Covers the fields that do not depend on type or mode, ending with the first strip half. The
// second strip half depends on the type, so it is stored between this and write_strip_tail.
void write_fixed_values(Ref<AttachedObject> self) {
    self->byte_0B() = byte_0B_value;
    self->byte_09() = 1;
    self->kind_active_byte() = 1;
    self->rider_flag() = 0;
    self->trigger_flag() = 0;
    self->motion_request() = 0;
    self->call_flag() = 0;
    self->strip(0) = strip_values[0];
}

void write_strip_tail(Ref<AttachedObject> self) {
    for (int i = 2; i < 7; ++i) self->strip(i) = strip_values[i];
    self->strip(7) = 0;
    // Phase and amplitude start at 0, so the object hangs still until a ride, trigger or flash
    // gives it an amplitude.
    self->phase() = 0;
    self->amplitude() = 0;
    self->flash_counter() = 0;
    self->half_40() = 0;
    self->half_42() = 0;
    self->half_0E() = 0;
}

/// Each store reads the part anew from the object.
void clear_part(Ref<AttachedObject> self) {
    self->part_record()->half_06() = -1;
    self->part_record()->half_00() = 0;
    self->part_record()->half_04() = 0;
    self->part_record()->half_08() = 0;
    self->part_record()->half_0A() = 0;
    self->part_record()->half_0C() = 0;
    self->part_record()->word_40() = 0;
}

// Needs the part to be stored in the object already, since the size value goes into the part and
// not into the object.
void copy_parameters(Ref<AttachedObject> self, Ptr<Parameters> entry) {
    self->offset()->x() = entry->offset()->x();
    self->offset()->y() = entry->offset()->y();
    self->offset()->z() = entry->offset()->z();
    self->angle_x() = entry->angles()->x();
    self->heading() = entry->angles()->y();
    self->angle_z() = entry->angles()->z();
    self->part_record()->size_value() = entry->size_value();
    self->extents(0) = entry->half_14();
    self->extents(1) = entry->half_16();
    self->extents(2) = entry->half_18();
    self->extents(3) = entry->half_20();
}

// Callers in modes 0 and 1 of the same type pass the same two keys in opposite order.
void set_keys(Ref<AttachedObject> self, s16 first, s16 second) {
    self->first_key() = first;
    self->arrival_enabled() = 1;
    self->second_key() = second;
}

// Reads the size back from the part, so it must follow copy_parameters. The subtraction is in 16
// bits.
void subtract_size_from_y(Ref<AttachedObject> self) { self->y() = u16(self->y()) - self->part_record()->size_value(); }

// Works in a fixed order: fixed values, choice of the parameter entry, the part, the copied
// parameters, then the values by mode and the block of the type. Apart from the early exit, all
// paths meet at the end, where the flash base is saved and the transform is built from the
// finished fields.
Answer set_up() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<AttachedObject> self{s0};
    constexpr Ref<Parameters> entry{s1};
    // one shares s1 with entry, and mode, type and companion share v1. Whatever is needed after
    // one of them is assigned has to be read again from the object.
    constexpr Int one{s1}, mode{v1}, type{v1};
    constexpr Ref<Actor> companion{v1};

    ROUTINE(0x80129394, 11) {
        frame.open();
        self = a0;
        self->byte_08() = 1;
        // With a count of 0 or less the set-up ends early: byte_08 is already 1 and the main state
        // becomes 3, but no part, parameters or keys are written.
        if (object_stack_count > 0) goto stack_count_positive;
        BLOCK(0x801293C0, 3);
        self->main_state() = state_3;
        goto leave;
    stack_count_positive:
        BLOCK(0x801293CC, 15);
        write_fixed_values(self);
        // One unsigned comparison picks out types 7 and 8: a smaller type such as 3 wraps to a
        // huge value and fails like the larger ones.
        if (u32(self->type() - 7) >= 2) goto other_types_62;
        BLOCK(0x80129408, 3);
        self->strip(1) = strip_62_types_7_and_8;
        goto strip_tail;
    other_types_62:
        BLOCK(0x80129414, 1);
        self->strip(1) = strip_62_other_types;
    strip_tail:
        JOIN(0x80129418, 26);
        write_strip_tail(self);
        entry = parameters[self->type()];
        mode = self->mode();
        if (mode == stand_alone) goto take_part;
        BLOCK(0x80129480, 5);
        // Mode 0 stays on the first entry, mode 1 moves 22 bytes on and mode 2 moves 44. Mode 3
        // skips this and keeps the first.
        entry = word(entry) + Parameters::size * u32(mode);
    take_part:
        JOIN(0x80129494, 3);
        CALL(resident_8007AAE8(), 0x801294A0, 40);
        // The part has to be stored before the two helpers below, which reach it through the
        // object.
        self->part_record() = v0;
        clear_part(self);
        copy_parameters(self, entry);
        mode = self->mode();
        if (mode == mode_2) goto mode_2_flash_value;
        BLOCK(0x80129540, 3);
        if (mode == mode_0) goto mode_0_flash_value;
        BLOCK(0x8012954C, 2);
        if (mode == mode_1) goto mode_1_flash_value;
        BLOCK(0x80129554, 4);
        self->part_record()->flash_value() = fixed_flash_value;
        goto common;
    mode_2_flash_value:
        BLOCK(0x80129564, 9);
        // In mode 2 the flash value is half the size value, rounded down: a size of 101 gives 50.
        // The other modes use 320.
        self->part_record()->flash_value() = u16(self->part_record()->size_value()) >> 1;
        if (self->extents(1) != 0) goto common;
        BLOCK(0x80129588, 3);
        self->kind_active_byte() = 2;
        goto common;
    mode_0_flash_value:
        BLOCK(0x80129594, 10);
        self->part_record()->flash_value() = fixed_flash_value;
        // Offset 34 is one entry of 22 bytes plus 12, the size value of mode 1's entry. The total
        // is therefore the sizes of modes 0 and 1 together.
        self->mirror_total() = u16(self->part_record()->size_value()) + at<u16>(word(entry) + 34);
        goto common;
    mode_1_flash_value:
        BLOCK(0x801295BC, 10);
        self->part_record()->flash_value() = fixed_flash_value;
        // Offset -10 is one entry back plus 12, the size value of mode 0's entry, so both modes
        // arrive at the same total.
        self->mirror_total() = u16(self->part_record()->size_value()) + at<u16>(word(entry) - 10);
    common:
        JOIN(0x801295E4, 34);
        self->travel_speed() = 0;
        self->speed_step() = initial_speed_step;
        self->part_record()->scroll_base() = self->part_record()->size_value();
        self->part_record()->scroll_offset() = 0;
        // A type of 18 or more has no block and goes straight to the end, with the arrival fields
        // left as they were.
        if (u32(type = self->type()) >= type_count) goto finish;
        JUMP(type_blocks[type])
        CASE(0x8012966C, 4) {  // a companion in mode 0
            if (self->mode() != mode_0) goto at_0x801298F4;
            BLOCK(0x8012967C, 3);
            // Borrows the spawn code of the next block. The mode is still 0 there, so the test
            // after the spawn leads on to the block without arrival.
            goto spawn_companion;
        }
        CASE(0x80129688, 3) {  // keys 11 and 9; a companion in mode 1
            // This overwrites the entry pointer in s1, so everything wanted from the parameters
            // must have been copied by now.
            one = 1;
            mode = self->mode();
            if (mode == mode_0) goto block_2_mode_0;
            BLOCK(0x80129694, 2);
            if (mode != one) goto at_0x801298F4;
        spawn_companion:
            BLOCK(0x8012969C, 2);
            CALL(allocate_companion(), 0x801296A4, 2);
            companion = v0;
            // A failed allocation only skips the filling; the object still gets its keys.
            if (!companion) goto block_2_spawned;
            BLOCK(0x801296AC, 9);
            fill_companion(companion, self);
        block_2_spawned:
            JOIN(0x801296D0, 2);
            // The mode is read again because companion took over v1, and because two type blocks
            // share this code: mode 1 sets keys, mode 0 does not.
            if (self->mode() != mode_1) goto at_0x801298F4;
            BLOCK(0x801296D8, 5);
            set_keys(self, 9, 11);
            goto finish;
        block_2_mode_0:
            BLOCK(0x801296EC, 5);
            set_keys(self, 11, 9);
            goto finish;
        }
        CASE(0x80129700, 4) {  // keys 8 and 10; a companion in mode 0
            mode = self->mode();
            if (mode != mode_0) goto block_3_not_mode_0;
            BLOCK(0x80129710, 4);
            CALL(allocate_companion(), 0x80129720, 2);
            companion = v0;
            if (!companion) goto block_3_keys;
            BLOCK(0x80129728, 9);
            fill_companion(companion, self);
        block_3_keys:
            JOIN(0x8012974C, 6);
            self->arrival_enabled() = 1;
            self->first_key() = 8;
            self->second_key() = 10;
            goto finish;
        block_3_not_mode_0:
            BLOCK(0x80129764, 3);
            // Mode 1 takes the keys in reverse and spawns nothing, so only the mode 0 object makes
            // the companion. Modes 2 and 3 get no arrival.
            if (mode != mode_1) goto at_0x801298F4;
            BLOCK(0x80129770, 5);
            set_keys(self, 10, 8);
            goto finish;
        }
        CASE(0x80129784, 4) {  // a key that never matches and 7; a companion in mode 0
            mode = self->mode();
            if (mode != mode_0) goto block_4_not_mode_0;
            BLOCK(0x80129794, 4);
            CALL(allocate_companion(), 0x801297A4, 2);
            companion = v0;
            if (!companion) goto block_4_keys;
            BLOCK(0x801297AC, 9);
            fill_companion(companion, self);
        block_4_keys:
            JOIN(0x801297D0, 6);
            self->arrival_enabled() = 1;
            self->first_key() = -1;
            self->second_key() = 7;
            goto finish;
        block_4_not_mode_0:
            BLOCK(0x801297E8, 3);
            if (mode != mode_1) goto at_0x801298F4;
            BLOCK(0x801297F4, 7);
            set_keys(self, 7, -1);
            goto finish;
        }
        CASE(0x80129810, 3) {  // keys 13 and 12; a companion in mode 1
            one = 1;
            mode = self->mode();
            if (mode == mode_0) goto block_5_mode_0;
            BLOCK(0x8012981C, 2);
            // In this block the companion belongs to mode 1, and mode 0 only sets its keys.
            if (mode != one) goto at_0x801298F4;
            BLOCK(0x80129824, 2);
            CALL(allocate_companion(), 0x8012982C, 2);
            companion = v0;
            if (!companion) goto block_5_keys;
            BLOCK(0x80129834, 9);
            fill_companion(companion, self);
        block_5_keys:
            JOIN(0x80129858, 6);
            set_keys(self, 12, 13);
            goto finish;
        block_5_mode_0:
            BLOCK(0x80129870, 8);
            set_keys(self, 13, 12);
            goto finish;
        }
        CASE(0x80129890, 12) {  // mode 3, its y less its size value, with a companion
            // The mode changes only after the entry, flash value and mirror total were chosen by
            // the old one. From here the object counts as mode 3, whose placement does not copy a
            // placed position over the lowered y.
            self->mode() = stand_alone;
            subtract_size_from_y(self);
            CALL(allocate_companion(), 0x801298C0, 2);
            companion = v0;
            if (!companion) goto at_0x801298F4;
            BLOCK(0x801298C8, 9);
            fill_companion(companion, self);
            goto at_0x801298F4;
        }
        CASE(0x801298F4, 2) {  // no arrival
            // Also the landing place for modes that their type's block does not handle.
            self->arrival_enabled() = 0;
            goto finish;
        }
        CASE(0x801298FC, 9) {  // mode 3, its y less its size value
            self->mode() = stand_alone;
            self->arrival_enabled() = 0;
            subtract_size_from_y(self);
            goto finish;
        }
        CASE(0x80129920, 11) {  // mode 3, its y less its size value, arriving by its type's key
            self->mode() = stand_alone;
            self->arrival_enabled() = 1;
            // A type of 12, for instance, would get key 16. Only the first key is written in this
            // block.
            self->first_key() = self->type() + key_base;
            subtract_size_from_y(self);
            goto finish;
        }
        // The address is that of finish, so a table entry can lead there directly and leave the
        // arrival fields untouched.
        ALSO(0x8012994C);
        END_JUMP
    finish:
        JOIN(0x8012994C, 7);
        // Taken after the mode has settled the flash value; the motion step adds its flash offset
        // to this base and later restores the part from it.
        self->flash_base() = self->part_record()->flash_value();
        // Comes last because the placement depends on the mode, angles and offset, and some type
        // blocks change the mode and y.
        CALL(transform_update(self), 0x80129968);
    leave:
        BLOCK(0x80129968, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::attached_object

BODY(stage_e, func_80129394, stage_e::attached_object::set_up());
