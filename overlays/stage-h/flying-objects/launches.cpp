// The launches of the two flying kinds: once per flight, the pitch from the flag byte, the speed by variant, the
// counters, and a point given by an offset from the current actor's coordinate record.
#include "overlays/stage-h/flying-objects/flying_object.h"

namespace stage_h::flying {
namespace {

/// Values of pitch_choice.
enum PitchChoice : u8 { choice_0, choice_1, choice_2, choice_3 };
// Pitches just short of a full turn of 4096: 3648 is 448 below it, about 39 degrees, while 3088
// and 3104 are 1008 and 992 below it, about 89 and 87 degrees.
constexpr u16 choice_2_pitch = 3648, returning_choice_3_pitch = 3088, spinning_choice_3_pitch = 3104;
constexpr s16 spinning_offset = -200;
// The returning launch stores this in one counter, the spinning launch in both.
constexpr s16 counter_at_launch = 2;

// Both launches save the same registers, so they share this frame; self and current sit in saved
// registers and stay valid across the resident calls.
constexpr Frame frame{40, 16, s3, ra, s2, s1, s0};
constexpr Ref<FlyingObject> self{s3};
constexpr Ref<CurrentActor> current{s2};

// Sets pitch, speed and counter first, then the position, and calls resident_80031558 last, when
// the record is filled in.
Answer launch_returning_object() {
    // Several names share a register: choice, speed and variant are all v1, pitch and offset both
    // v0. Each value has to be used or stored before the next one is loaded.
    constexpr Int choice{v1}, pitch{v0}, speed{v1}, variant{v1}, offset{v0};

    STORES(0x8010C19C, 0x8010C1A4, 0x8010C1A8, 0x8010C1AC, 0x8010C1B0, 0x8010C1F8, 0x8010C200, 0x8010C210, 0x8010C21C,
           0x8010C238, 0x8010C240, 0x8010C260, 0x8010C268, 0x8010C278, 0x8010C2A0, 0x8010C2B8, 0x8010C2D4);
    ROUTINE(0x8010C198, 14) {
        frame.open();
        self = a0;
        // Flag byte 6 gives choice 3, 4 gives choice 2, and 0 or 2 gives choice 0 or 1, which both
        // launch at pitch 0.
        choice = pitch_choice(self->flag_bits());
        a0 = a0 + 0x60;
        if (choice == choice_2) goto choice_2_set;
        BLOCK(0x8010C1D0, 3);
        pitch = choice_3;
        if (choice < choice_3) goto below_3;
        BLOCK(0x8010C1DC, 2);
        pitch = returning_choice_3_pitch;
        if (choice == choice_3) goto store_pitch;
        BLOCK(0x8010C1E4, 2);
        goto pitch_done;
    below_3:
        BLOCK(0x8010C1EC, 2);
        if (choice < 0) goto pitch_done;
        BLOCK(0x8010C1F4, 2);
        self->launch_pitch() = 0;
        goto pitch_done;
    choice_2_set:
        BLOCK(0x8010C1FC, 1);
        pitch = choice_2_pitch;
    store_pitch:
        JOIN(0x8010C200, 1);
        self->launch_pitch() = pitch;
    pitch_done:
        JOIN(0x8010C204, 20);
        // Drops bits 3-7 but keeps the pitch choice readable: 0xFE becomes 6, still choice 3.
        self->flag_bits() = self->flag_bits() & kept_flag_bits;
        // Has to follow the pitch choice above, since it reads the stored field back.
        self->half_58() = self->launch_pitch();  // a copy of the launch pitch
        speed = variant_half44_table[self->variant()];
        self->counter_40() = counter_at_launch;
        // Stored before the variant is read again, because that load overwrites the speed in v1.
        self->speed() = speed;
        variant = self->variant();
        current = current_actor_ptr;
        if (variant != 0) goto other_variant;
        BLOCK(0x8010C254, 2);
        offset = placement_offset_variant_0;
        goto place;
    other_variant:
        BLOCK(0x8010C25C, 1);
        offset = placement_offset_other_variants;
    place:
        JOIN(0x8010C260, 11);
        scratch_offset_vector->y() = offset;
        // With x and z at 0 the offset lies along the record's own y axis, so its direction after
        // the call depends on the matrix alone.
        scratch_offset_vector->x() = 0;
        scratch_offset_vector->z() = 0;
        CALL(resident_800844C0(current->coordinates()->matrix(), scratch_offset_vector, scratch_rotated_vector),
             0x8010C28C, 19);
        // The rotated offset is relative to the coordinate record, so each axis still needs that
        // record's translation to become a position.
        self->x() = placed_axis(current->coordinates()->translation_x(), scratch_rotated_vector->x());
        self->y() = placed_axis(current->coordinates()->translation_y(), scratch_rotated_vector->y());
        a1 = self->variant();
        self->z() = placed_axis(current->coordinates()->translation_z(), scratch_rotated_vector->z());
        CALL(resident_80031558(self, a1), 0x8010C2D8, 7);
        return frame.ret();
    }
}

// Chooses the pitch as the returning launch does, apart from the value for choice 3. It differs in
// calling resident_80031558 before the position is set, in filling the heading and the second
// counter, and in using one offset for all variants.
Answer launch_spinning_object() {
    constexpr Int choice{v1}, pitch{v0}, flags{v0}, speed{v0}, heading{v0}, point_z{v0}, two{s0};

    STORES(0x8010CA40, 0x8010CA48, 0x8010CA4C, 0x8010CA50, 0x8010CA54, 0x8010CA9C, 0x8010CAA4, 0x8010CAC0, 0x8010CAD8,
           0x8010CAE0, 0x8010CAF0, 0x8010CAF8, 0x8010CB00, 0x8010CB10, 0x8010CB14, 0x8010CB3C, 0x8010CB54, 0x8010CB6C);
    ROUTINE(0x8010CA3C, 14) {
        frame.open();
        self = a0;
        choice = pitch_choice(self->flag_bits());
        s1 = a0 + 0x60;
        if (choice == choice_2) goto choice_2_set;
        BLOCK(0x8010CA74, 3);
        pitch = choice_3;
        if (choice < choice_3) goto below_3;
        BLOCK(0x8010CA80, 2);
        pitch = spinning_choice_3_pitch;
        if (choice == choice_3) goto store_pitch;
        BLOCK(0x8010CA88, 2);
        a0 = self;
        goto speed_set;
    below_3:
        BLOCK(0x8010CA90, 2);
        if (choice < 0) goto pitch_done;
        BLOCK(0x8010CA98, 2);
        self->launch_pitch() = 0;
        goto pitch_done;
    choice_2_set:
        BLOCK(0x8010CAA0, 1);
        pitch = choice_2_pitch;
    store_pitch:
        JOIN(0x8010CAA4, 1);
        self->launch_pitch() = pitch;
    pitch_done:
        JOIN(0x8010CAA8, 1);
        a0 = self;
    speed_set:
        JOIN(0x8010CAAC, 14);
        flags = self->flag_bits();
        a1 = self->variant();
        // Written back before the speed is loaded, as flags and speed share v0.
        self->flag_bits() = flags & kept_flag_bits;
        speed = variant_half44_table[a1];
        // Kept in s0 so that the same 2 is still there after the call, for the second counter.
        two = counter_at_launch;
        self->counter_40() = two;
        self->speed() = speed;
        CALL(resident_80031558(a0, a1), 0x8010CAE4, 17);
        // Read after the call because v0 does not survive it; the heading saved in the record
        // becomes the heading of this flight.
        heading = self->heading_copy();
        self->second_counter() = two;
        self->heading() = heading;
        scratch_offset_vector->x() = 0;
        current = current_actor_ptr;
        scratch_offset_vector->y() = spinning_offset;
        scratch_offset_vector->z() = 0;
        CALL(resident_800844C0(current->coordinates()->matrix(), scratch_offset_vector, scratch_rotated_vector),
             0x8010CB28, 25);
        self->x() = placed_axis(current->coordinates()->translation_x(), scratch_rotated_vector->x());
        self->y() = placed_axis(current->coordinates()->translation_y(), scratch_rotated_vector->y());
        point_z = placed_axis(current->coordinates()->translation_z(), scratch_rotated_vector->z());
        self->z() = point_z;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::flying

BODY(stage_h, func_8010C198, stage_h::flying::launch_returning_object());
BODY(stage_h, func_8010CA3C, stage_h::flying::launch_spinning_object());
