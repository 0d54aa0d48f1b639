// The carried prop: a child that either rests at the rest point, plays its keyframe run and waits to be released,
// or rides between its parent's two linked records until the parent lets go, then flies in an arc to the rest point,
// lands there and turns into the resting variant.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-f/support.h"
#include "game/stage_objects.h"

namespace stage_f_carried_prop {
namespace {

using namespace stage_f;

/// A record linked from the parent: its words at +0x2C hold a point in whole units.
struct LinkedPoint : Record {
    TABLE(s32, point, 0x2C)  // x, y, z
};

/// The parent that carries the prop between its two linked records.
struct PropParent : Actor {
    FIELD(Ptr<LinkedPoint>, link_D0, 0xD0)
    FIELD(Ptr<LinkedPoint>, link_DC, 0xDC)
};

/// The linked record whose three halfwords from +0x38 receive the keyframe values.
struct LinkedRecord : Record {
    TABLE(u16, keyframe_value, 0x38)
};

struct CarriedProp : Actor {
    FIELD(u8, variant_step, 0x05)  // its step of the variant routine: a RestStep or a CarryStep
    FIELD(s16, keyframe_counter, 0x0E)
    FIELD(Ptr<PropParent>, prop_parent, 0x10)
    FIELD(s16, flight_speed, 0x44)
    FIELD(s16, direction_x, 0x48)
    FIELD(s16, direction_y, 0x4A)
    FIELD(s16, direction_z, 0x4C)
    FIELD(s16, half_52, 0x52)                // 96 at the throw; nothing in the kind reads it
    FIELD(u8, variant_5E, 0x5E)              // the variant
    FIELD(s16, flight_vertical_speed, 0x60)  // added to the y word shifted left by 8, each flight frame
    FIELD(s16, vertical_acceleration, 0x62)
    FIELD(u8, probe_control, 0xBF)  // written by other routines: 0 probe, 2 go on
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)
};

struct PropVariant {
    enum : u8 { rest, carry };
};

struct RestStep {
    enum : u8 { place, probe, sound, keyframes, gate, release };
};

struct CarryStep {
    enum : u8 { ride, throw_it, flight };
};

constexpr Routine dispatcher{0x8012C60C}, rest_routine{0x8012C16C}, carry_routine{0x8012C340};

constexpr s32 rest_x = 9150, rest_y = -2550, rest_z = 11412;

constexpr Table<u32> rest_steps{0x80109B00};
constexpr u32 rest_step_count = 6;
/// Thirteen entries of three halfwords.
constexpr Address keyframe_table = 0x801361F8;
constexpr s16 keyframe_count = 13;

constexpr s32 set_up_a1 = 12, set_up_a2 = 40;
constexpr s32 landing_y = rest_y, vertical_speed_cap = 10240;
constexpr s32 rest_step_2_sound = 137, throw_sound = 15, throw_sound_a1 = 10, landing_sound = 49,
              landing_sound_a1 = -20;

/// The spawner: a1 is the variant. The answer is the new record, or 0 when the allocation failed.
Answer spawn_carried_prop() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<PropParent> parent{s1};
    constexpr Int variant{s0};
    constexpr Ref<CarriedProp> prop{v0};
    constexpr Int value_28{a0};

    ROUTINE(0x8012C770, 10) {
        frame.open();
        parent = a0;
        variant = a1;
        a2 = 5;
        a3 = a2;
        CALL(resident_actor_alloc(a0, 1, a2, a3), 0x8012C798, 2);
        v1 = 1;
        if (prop == 0) goto none;
        BLOCK(0x8012C7A0, 10);
        prop->byte_03() = v1;
        value_28 = prop->byte_28();
        prop->variant_5E() = variant;
        prop->behaviour() = dispatcher;
        prop->prop_parent() = parent;
        prop->byte_28() = value_28 | 0x80;
        goto finish;

    none:
        BLOCK(0x8012C7C8, 1);
        v0 = 0;
    finish:
        JOIN(0x8012C7CC, 5);
        return frame.ret();
    }
}

/// Sets the kind's fields once resident_80051B70 has answered 0.
void set_up_fields(Ptr<CarriedProp> self, Int state) {
    state = self->main_state();
    self->probe_distance() = 100;
    self->half_82() = 200;
    self->keyframe_counter() = 0;
    self->kind_active_byte() = 1;
    self->half_84() = 140;  // the probe height is +0x86 less +0x84
    self->half_86() = 140;
    self->half_58() = 0;
    self->heading() = 0;
    self->half_54() = 0;
    self->keyframe_counter() = 0;
    self->main_state() = state + 1;
}

Answer dispatcher_body() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<CarriedProp> self{s0};
    constexpr Int one{s1}, state{v1}, variant{v0}, answer{v0};

    ROUTINE(0x8012C60C, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        RUN(0x8012C630, 0x8012C65C, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8012C664, 3);
            CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x8012C670, 2);
            {
                const bool answered_0 = answer == 0;
                v0 = 100;
                if (!answered_0) goto finish;
            }
            BLOCK(0x8012C678, 16);
            set_up_fields(self, state);
            goto finish;
        }
        WHEN(Life::running) {
            BLOCK(0x8012C6B8, 5);
            if (progress_800BF816 != 0) goto released_or_reset;
            BLOCK(0x8012C6CC, 3);
            variant = self->variant_5E();
            if (variant == PropVariant::rest) goto rest;
            BLOCK(0x8012C6D8, 2);
            if (word(variant) == word(state)) goto carry;
            BLOCK(0x8012C6E0, 2);
            goto after_variant;

        released_or_reset:
            BLOCK(0x8012C6E8, 3);
            if (self->variant_5E() != PropVariant::rest) goto finish;
            BLOCK(0x8012C6F4, 5);
            if (variant_0_release != progress_255) goto start_over;  // 255: the release
            BLOCK(0x8012C708, 2);
            self->main_state() = Life::release;
            goto finish;

        start_over:
            BLOCK(0x8012C710, 2);
            self->variant_step() = RestStep::place;
            goto finish;

        rest:
            BLOCK(0x8012C718, 3);
            CALL(rest_routine(self), 0x8012C724, 2);
            goto after_variant;

        carry:
            BLOCK(0x8012C72C, 2);
            CALL(carry_routine(self), 0x8012C734);
        after_variant:
            BLOCK(0x8012C734, 2);
            CALL(resident_8007778C(self), 0x8012C73C, 2);
            if (answer != 0) {
                BLOCK(0x8012C744, 2);
                CALL(resident_80051844(self), 0x8012C74C);
            }
            BLOCK(0x8012C74C, 2);
            self->byte_2B() = 0;
            goto finish;
        }
        WHEN(Life::release) {
            BLOCK(0x8012C754, 2);
            CALL(resident_8007A624(self), 0x8012C75C);
        }
    finish:
        BLOCK(0x8012C75C, 5);
        return frame.ret();
    }
}

/// Stores entry `index` of the keyframe table into the linked record's three halfwords from +0x38, re-reading the link
/// for each halfword.
void apply_keyframe(Ptr<CarriedProp> self, s32 index) {
    const Table<u16> entry{keyframe_table + 6 * index};
    for (s32 k = 0; k < 3; ++k) self->linked_record()->keyframe_value(k) = entry[k];
}

/// Variant 0: placed at the rest point, it probes, sounds, plays its keyframes, waits for the gate and is released.
Answer rest() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<CarriedProp> self{s0};
    constexpr Int step{v1}, control{v0}, two{v1}, count{v0};

    ROUTINE(0x8012C16C, 9) {
        frame.open();
        self = a0;
        if (u32(step = self->variant_step()) >= rest_step_count) goto finish;
        BLOCK(0x8012C190, 7);
        JUMP(rest_steps[step])
        CASE(0x8012C1AC, 9) {
            self->x() = rest_x;
            self->y() = rest_y;
            self->z() = rest_z;
            self->variant_step() = self->variant_step() + 1;
            goto probe;
        }
        ALSO(0x8012C1D0);
        CASE(0x8012C20C, 4) {
            CALL(resident_80074590(rest_step_2_sound, 0, 0), 0x8012C21C, 4);
            self->variant_step() = self->variant_step() + 1;
            goto keyframe_step;
        }
        ALSO(0x8012C22C);
        CASE(0x8012C2EC, 5) {
            if (object_gate_byte != 0) goto finish;
            BLOCK(0x8012C300, 6);
            step = self->variant_step();
            self->kind_active_byte() = 1;
            self->probe_control() = 0;
            self->variant_step() = step + 1;
            goto finish;
        }
        CASE(0x8012C318, 5) {
            if (progress_800BF816 == 0) goto finish;
            BLOCK(0x8012C32C, 1);
            self->main_state() = Life::release;
            goto finish;
        }
        END_JUMP

    probe:
        JOIN(0x8012C1D0, 4);
        control = self->probe_control();
        two = 2;
        if (control != 0) goto not_probing;
        BLOCK(0x8012C1E0, 2);
        CALL(stage_f::probe_ahead(self), 0x8012C1E8, 2);
        goto finish;

    not_probing:
        BLOCK(0x8012C1F0, 2);
        if (control != two) goto finish;
        BLOCK(0x8012C1F8, 5);
        self->variant_step() = self->variant_step() + 1;
        goto finish;

    keyframe_step:
        JOIN(0x8012C22C, 6);
        if ((scratch_1F80017C & 3) != 0) goto finish;
        BLOCK(0x8012C244, 9);
        count = s16(self->keyframe_counter() + 1);
        self->keyframe_counter() = count;
        if (count < keyframe_count) goto apply;
        BLOCK(0x8012C268, 3);
        self->keyframe_counter() = 0;
        self->variant_step() = RestStep::gate;
    apply:
        JOIN(0x8012C274, 30);
        apply_keyframe(self, self->keyframe_counter());
        goto finish;

    finish:
        JOIN(0x8012C330, 4);
        return frame.ret();
    }
}

/// The midpoint of the parent's two links on one axis (0 x, 1 y, 2 z), the links read afresh.
s16 midpoint_of_links(Ptr<PropParent> parent, s32 axis) {
    const Ptr<LinkedPoint> at_D0 = parent->link_D0();
    const Ptr<LinkedPoint> at_DC = parent->link_DC();
    const u32 point_D0 = at_D0->point(axis);
    const s32 sum = s32(point_D0 + u32(at_DC->point(axis)));
    return s16((sum + s32(u32(sum) >> 31)) >> 1);
}

/// Puts the prop at the midpoint of the parent's two links, axis by axis.
void ride_between_links(Ptr<CarriedProp> self, Ptr<PropParent> parent) {
    self->x() = midpoint_of_links(parent, 0);
    self->y() = midpoint_of_links(parent, 1);
    self->z() = midpoint_of_links(parent, 2);
}

/// Variant 1: rides at the midpoint of the parent's links, is thrown toward the rest point and lands there.
Answer carry() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<CarriedProp> self{s2};
    constexpr Ref<PropParent> parent{a0};
    constexpr Int step{v1}, dz{s1}, dx{s0}, answer{v0}, new_speed{a1};

    ROUTINE(0x8012C340, 11) {
        frame.open();
        self = a0;
        step = self->variant_step();
        parent = self->prop_parent();
        RUN(0x8012C36C, 0x8012C38C, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(CarryStep::ride) {
            BLOCK(0x8012C394, 32);
            ride_between_links(self, parent);
        }
        WHEN(CarryStep::throw_it) {
            BLOCK(0x8012C414, 4);
            CALL(resident_80074590(throw_sound, throw_sound_a1, 0), 0x8012C424, 13);
            dz = s16(rest_z - u16(self->z()));
            dx = s16(rest_x - u16(self->x()));
            CALL(resident_atan2(dz, dx), 0x8012C458, 5);
            self->heading() = -answer;
            CALL(resident_cos(s16(-answer)), 0x8012C46C, 4);
            self->direction_x() = answer >> 4;
            CALL(resident_sin(self->heading()), 0x8012C47C, 11);
            self->direction_z() = (-answer) >> 4;
            CALL(resident_isqrt(sum_of_squares(dz, dx)), 0x8012C4A8, 8);
            CALL(resident_atan2(s16(rest_y - u16(self->y())), s16(answer)), 0x8012C4C8, 2);
            CALL(resident_sin(-answer), 0x8012C4D0, 16);
            self->direction_y() = (-answer) >> 4;
            self->flight_vertical_speed() = -9216;
            self->vertical_acceleration() = 480;
            self->half_52() = 96;
            self->flight_speed() = 5760;
            self->variant_step() = self->variant_step() + 1;
        }
        WHEN(CarryStep::flight) {
            BLOCK(0x8012C510, 18);
            {
                const s32 speed = self->flight_speed();
                self->fine_z() += mul(speed, self->direction_z());
            }
            {
                const s32 speed = self->flight_speed();
                self->fine_x() += mul(speed, self->direction_x());
            }
            if (self->z() > rest_z) goto update_vertical_speed;
            BLOCK(0x8012C558, 4);
            self->x() = rest_x;
            self->z() = rest_z;
        update_vertical_speed:
            JOIN(0x8012C568, 15);
            {
                const s32 vertical = self->flight_vertical_speed();
                new_speed = s16(vertical + self->vertical_acceleration());
            }
            self->flight_vertical_speed() = new_speed;
            {
                const s32 speed = self->flight_speed();
                self->fine_y() += mul(speed, self->direction_y());
            }
            if (s16(new_speed) <= vertical_speed_cap) goto add_vertical_speed;
            BLOCK(0x8012C5A4, 2);
            self->flight_vertical_speed() = vertical_speed_cap;
        add_vertical_speed:
            JOIN(0x8012C5AC, 10);
            self->fine_y() += self->flight_vertical_speed() << 8;
            if (self->y() < landing_y) goto finish;
            BLOCK(0x8012C5D4, 4);
            CALL(resident_80074590(landing_sound, landing_sound_a1, 0), 0x8012C5E4, 4);
            self->y() = landing_y;
            self->variant_5E() = PropVariant::rest;
            self->variant_step() = RestStep::place;  // the rest routine starts from its first step
        }
    finish:
        JOIN(0x8012C5F4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_carried_prop

BODY(stage_f, func_8012C770, stage_f_carried_prop::spawn_carried_prop());
BODY(stage_f, func_8012C60C, stage_f_carried_prop::dispatcher_body());
BODY(stage_f, func_8012C16C, stage_f_carried_prop::rest());
BODY(stage_f, func_8012C340, stage_f_carried_prop::carry());
