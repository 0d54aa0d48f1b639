// The rise and fall of the lookup record: it is thrown up and falls back spinning, trailing effects, lands at a fixed
// height with a mark and a sound, and the sequence ends once the event that it waits on has come to its second state.
// A sequence routine: one step a call, and 1 on the call that finishes.
#include "overlays/stage-e/lookup-object/lookup_object.h"

namespace stage_e::lookup_object {
namespace {

/// The mark that is left where the record lands: a span from one point to another.
struct LandingMark : Record {
    FIELD(u8, spawn_flags, 0x28)
    FIELD(u16, from_x, 0x50)
    FIELD(u16, from_y, 0x52)
    FIELD(u16, from_z, 0x54)
    FIELD(u16, to_x, 0x58)
    FIELD(u16, to_y, 0x5A)
    FIELD(u16, to_z, 0x5C)
};

constexpr Table<Address> rise_steps{0x80109AC4};

constexpr s16 thrown_speed = s16(0xC000), falling_speed = 0x4000, ground_y = -6000;
constexpr u16 speed_step = 1024, spin_step = 392;
constexpr s32 trail_kind = 8, trail_bias = -10, trail_rise = 48;
constexpr s32 event_kind = 6, mark_kind = 32, landing_sound = 7;
constexpr s16 mark_rise = 48, mark_height = 100, mark_length = 400, settle_calls = 20;
constexpr u8 event_reached = 2, event_answered = 3;

Answer rise_and_fall() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<LookupObject> self{s2};
    constexpr Ref<Actor> thrown{s1};
    constexpr Ref<EffectActor> trail{s0};
    constexpr Ref<LandingMark> mark{s0};
    constexpr Ref<EventRecord> event{v1};
    constexpr Int step{v1}, value{v0};

    ROUTINE(0x8011FEF8, 12) {
        frame.open();
        self = a0;
        step = self->script_step();
        thrown = handled_object_ptr;
        if (u32(step) >= 5) goto leave_with_zero;
        BLOCK(0x8011FF28, 7);
        JUMP(rise_steps[step])
        ALSO(0x8011FF44);
        ALSO(0x8011FF80);
        ALSO(0x8011FFB8);
        ALSO(0x80120178);
        ALSO(0x801201B0);
        END_JUMP_WITH_WORD

        // The throw: an event to wait on, and the speed upward.
        BLOCK(0x8011FF44, 6);
        self->code_byte() = 1;
        CALL(request_record(event_kind, 1, 0), 0x8011FF5C, 9);
        self->event_record() = v0;
        self->vertical_speed() = thrown_speed;
        self->rise_acceleration() = speed_step;
        self->jitter() = 255;
        goto advance;

        // The speed grows until the record falls at its full speed.
        BLOCK(0x8011FF80, 10);
        value = u16(self->vertical_speed() + self->rise_acceleration());
        self->vertical_speed() = value;
        if (s16(value) < falling_speed) goto at_0x8011FFB8;
        BLOCK(0x8011FFA8, 4);
        self->vertical_speed() = falling_speed;
        self->script_step() = self->script_step() + 1;

        // The flight: it moves by the speed and spins, trailing an effect on every other count.
        JOIN(0x8011FFB8, 2);
        if (s1 == 0) goto leave_with_zero;
        BLOCK(0x8011FFC0, 12);
        {
            const s32 rise = s32(self->vertical_speed()) << 8;
            thrown->fine_y() = thrown->fine_y() + rise;
        }
        thrown->rotation_x() = thrown->rotation_x() + spin_step;
        if ((frame_tick & 1) == 0) goto at_0x80120070;
        BLOCK(0x8011FFF0, 4);
        CALL(spawn_effect_at(trail_kind, thrown->position(), trail_bias), 0x80120000, 2);
        trail = v0;
        if (v0 == 0) goto at_0x80120070;
        BLOCK(0x80120008, 10);
        trail->spawn_flags() |= 0x80;
        trail->y() = trail->y() + trail_rise;
        CALL(resident_cos(thrown->rotation_x()), 0x80120030, 10);
        trail->y() = trail->y() - angle_term(v0);
        CALL(resident_sin(thrown->rotation_x()), 0x80120058, 6);
        trail->z() = trail->z() - angle_term(v0);

        // The landing.
        JOIN(0x80120070, 4);
        if (thrown->y() < ground_y) goto leave_with_zero;
        BLOCK(0x80120080, 7);
        thrown->y() = ground_y;
        CALL(spawn_effect(mark_kind, 0), 0x8012009C, 2);
        mark = v0;
        if (v0 == 0) goto at_0x8012015C;
        BLOCK(0x801200A4, 18);
        mark->spawn_flags() |= 0x80;
        mark->from_x() = thrown->x();
        mark->to_x() = thrown->x();
        mark->from_y() = thrown->y() + mark_rise;
        CALL(resident_cos(thrown->rotation_x()), 0x801200EC, 15);
        value = u16(mark->from_y() - angle_term(v0));
        mark->from_y() = value;
        mark->to_y() = value + mark_height;
        mark->from_z() = thrown->z();
        CALL(resident_sin(thrown->rotation_x()), 0x80120128, 13);
        value = u16(mark->from_z() - angle_term(v0));
        mark->from_z() = value;
        mark->to_z() = value - mark_length;  // in the call's delay slot
        CALL(play_sound(landing_sound, 0, 0), 0x8012015C, 4);
        CALL(set_part_id(thrown->part(0), 1, 0), 0x8012016C, 3);
        self->timer() = 0;
        goto advance;

        // It lies still for a while, and the companion's effects stop.
        BLOCK(0x80120178, 8);
        value = u16(self->timer() + 1);
        self->timer() = value;
        if (s16(value) < settle_calls) goto leave_with_zero;
        BLOCK(0x80120198, 1);
        self->companion() = nullptr;
    advance:
        JOIN(0x8012019C, 5);
        self->script_step() = self->script_step() + 1;
        goto leave_with_zero;

        // The end: the event is answered once it has come to its second state.
        BLOCK(0x801201B0, 4);
        event = self->event_record();
        if (v1 == 0) goto leave_with_zero;
        BLOCK(0x801201C0, 4);
        if (event->state() != event_reached) goto leave_with_zero;
        BLOCK(0x801201D0, 4);
        event->state() = event_answered;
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
