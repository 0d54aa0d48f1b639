// The rise and fall of the lookup record: it moves by a vertical speed that starts at -0x4000 and grows to 0x4000,
// spinning its angle and emitting effects, is pinned at y -6000 with a placed record and a resident_80074590 call, and
// the sequence ends once the event record's state reads 2. A sequence routine: one step a call, and
// 1 on the call that finishes.
#include "overlays/stage-e/lookup-object/lookup_object.h"

namespace stage_e::lookup_object {
namespace {

/// The record from resident_800310F4 that is placed at the lookup record when it is pinned.
struct PlacedRecord : Record {
    FIELD(u8, byte_28, 0x28)
    FIELD(u16, half_50, 0x50)
    FIELD(u16, half_52, 0x52)
    FIELD(u16, half_54, 0x54)
    FIELD(u16, half_58, 0x58)
    FIELD(u16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
};

constexpr Table<Address> step_table{0x80109AC4};

constexpr s16 start_speed = s16(0xC000), held_speed = 0x4000, pin_y = -6000;
constexpr u16 speed_step = 1024, spin_step = 392;
constexpr s32 effect_kind = 8, value_minus_10 = -10, effect_offset = 48;
constexpr s32 resident_8007DEF8_a0 = 6, placed_a0 = 32, resident_80074590_a0 = 7;
constexpr s16 placed_52_offset = 48, placed_5A_offset = 100, placed_5C_offset = 400, wait_calls = 20;
constexpr u8 event_state_2 = 2, event_state_3 = 3;

Answer rise_and_fall() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<LookupObject> self{s2};
    constexpr Ref<LookupRecord> record{s1};
    constexpr Ref<EffectActor> effect{s0};
    constexpr Ref<PlacedRecord> placed{s0};
    constexpr Ref<EventRecord> event{v1};
    constexpr Int step{v1}, value{v0};

    ROUTINE(0x8011FEF8, 12) {
        frame.open();
        self = a0;
        step = self->step_byte();
        record = lookup_record_ptr;
        if (u32(step) >= 5) goto leave_with_zero;
        BLOCK(0x8011FF28, 7);
        JUMP(step_table[step])
        ALSO(0x8011FF44);
        ALSO(0x8011FF80);
        ALSO(0x8011FFB8);
        ALSO(0x80120178);
        ALSO(0x801201B0);
        END_JUMP_WITH_WORD

        // Step 0: the event record, and the speed at -0x4000.
        BLOCK(0x8011FF44, 6);
        self->byte_7A() = 1;
        CALL(resident_8007DEF8(resident_8007DEF8_a0, 1, 0), 0x8011FF5C, 9);
        self->event_record() = v0;
        self->vertical_speed() = start_speed;
        self->speed_increment() = speed_step;
        self->jitter_bounds() = 255;
        goto advance;

        // Step 1: the speed grows by the increment until it reaches 0x4000.
        BLOCK(0x8011FF80, 10);
        value = u16(self->vertical_speed() + self->speed_increment());
        self->vertical_speed() = value;
        if (s16(value) < held_speed) goto at_0x8011FFB8;
        BLOCK(0x8011FFA8, 4);
        self->vertical_speed() = held_speed;
        self->step_byte() = self->step_byte() + 1;

        // Steps 1 and 2: it moves by the speed and spins, and makes effect 8 while bit 0 of frame_tick is 1.
        JOIN(0x8011FFB8, 2);
        if (s1 == 0) goto leave_with_zero;
        BLOCK(0x8011FFC0, 12);
        {
            const s32 y_move = s32(self->vertical_speed()) << 8;
            record->fine_y() = record->fine_y() + y_move;
        }
        record->angle() = record->angle() + spin_step;
        if ((frame_tick & 1) == 0) goto at_0x80120070;
        BLOCK(0x8011FFF0, 4);
        CALL(resident_8003116C(effect_kind, record->position(), value_minus_10), 0x80120000, 2);
        effect = v0;
        if (v0 == 0) goto at_0x80120070;
        BLOCK(0x80120008, 10);
        effect->byte_28() |= 0x80;
        effect->half_2E() = effect->half_2E() + effect_offset;
        CALL(resident_cos(record->angle()), 0x80120030, 10);
        effect->half_2E() = effect->half_2E() - angle_term(v0);
        CALL(resident_sin(record->angle()), 0x80120058, 6);
        effect->half_30() = effect->half_30() - angle_term(v0);

        // At y -6000 or more: pinned at -6000.
        JOIN(0x80120070, 4);
        if (record->y() < pin_y) goto leave_with_zero;
        BLOCK(0x80120080, 7);
        record->y() = pin_y;
        CALL(resident_800310F4(placed_a0, 0), 0x8012009C, 2);
        placed = v0;
        if (v0 == 0) goto at_0x8012015C;
        BLOCK(0x801200A4, 18);
        placed->byte_28() |= 0x80;
        placed->half_50() = record->x();
        placed->half_58() = record->x();
        placed->half_52() = record->y() + placed_52_offset;
        CALL(resident_cos(record->angle()), 0x801200EC, 15);
        value = u16(placed->half_52() - angle_term(v0));
        placed->half_52() = value;
        placed->half_5A() = value + placed_5A_offset;
        placed->half_54() = record->z();
        CALL(resident_sin(record->angle()), 0x80120128, 13);
        value = u16(placed->half_54() - angle_term(v0));
        placed->half_54() = value;
        placed->half_5C() = value - placed_5C_offset;  // in the call's delay slot
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x8012015C, 4);
        CALL(resident_80051B04(record->linked_record_C0(0), 1, 0), 0x8012016C, 3);
        self->call_counter() = 0;
        goto advance;

        // Step 3: 20 calls, then the companion record is cleared.
        BLOCK(0x80120178, 8);
        value = u16(self->call_counter() + 1);
        self->call_counter() = value;
        if (s16(value) < wait_calls) goto leave_with_zero;
        BLOCK(0x80120198, 1);
        self->companion() = nullptr;
    advance:
        JOIN(0x8012019C, 5);
        self->step_byte() = self->step_byte() + 1;
        goto leave_with_zero;

        // Step 4: once the event record's state reads 2, it is set to 3.
        BLOCK(0x801201B0, 4);
        event = self->event_record();
        if (v1 == 0) goto leave_with_zero;
        BLOCK(0x801201C0, 4);
        if (event->state() != event_state_2) goto leave_with_zero;
        BLOCK(0x801201D0, 4);
        event->state() = event_state_3;
        self->event_record() = nullptr;
        v0 = 1;
        goto leave;
    leave_with_zero:
        v0 = 0;
    leave:
        JOIN(0x801201E0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::lookup_object

BODY(stage_e, func_8011FEF8, stage_e::lookup_object::rise_and_fall());
