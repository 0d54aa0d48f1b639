// The two workers of placed objects of type 3. The first waits for its range trigger on ref_position x and
// plays the tables that P4 (progress byte 0x800BF9FA) and P7 (0x800BFADF) call for, then hands the object over; the
// second moves its companion's anchor point to y -7052, shakes it, swings it a quarter turn with a growing speed and
// shakes it again, then publishes it in a progress word and ends the object.
#include "game/game.h"
#include "overlays/stage-e/placed-objects/placed_objects.h"

namespace stage_e::placed_objects {
namespace {

constexpr Table<Address> state_steps{0x80109A98}, inner_steps{0x80109AB0};

constexpr Address state_table_80136B58{0x80136B58}, state_table_80136BA8{0x80136BA8}, state_table_80136BF8{0x80136BF8},
    state_table_80136C08{0x80136C08};
constexpr Address state_table_80136CE0{0x80136CE0}, state_table_80136DA0{0x80136DA0};
constexpr s16 x_bound = 19300;  // the bound on ref_position x of the range trigger and of state 3
constexpr u8 p4_consumed = 21, p4_rewritten = 22, p4_table_start = 25;  // of progress_800BF9FA (P4)

constexpr s16 swing_start_x = 18551;  // the object's own x below which inner step 0 sets the anchor point
constexpr s16 anchor_y_end = -7052, anchor_y_step = 30;
constexpr u16 turn_acceleration = 32;
constexpr s16 swing_radius = 192;
constexpr s32 a0_80074810 = 152, a1_800440E4 = 32948, a2_800440E4 = 4;

constexpr Ref<PlacedObject> self{s0};

/// Values of Actor::state in the first worker.
enum FirstWorkerState : u8 { range_trigger, status_wait, state_2, state_3, handing_over };
/// Values of Actor::state in the second worker.
enum SecondWorkerState : u8 { p4_wait, table_wait, swinging, end_state };
/// Values of PlacedObject::inner_state while it swings: its inner steps.
enum InnerStep : u8 { anchor_setting, moving_anchor, shake_before_turn, turning, shake_after_turn };

Answer type_3_first_stage() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, next{v1};

    ROUTINE(0x8011F2A4, 8) {
        frame.open();
        self = a0;
        if (u32(state = self->state()) >= 5) goto tail;
        BLOCK(0x8011F2C4, 7);
        JUMP(state_steps[state])
        ALSO(0x8011F2E0);
        ALSO(0x8011F34C);
        ALSO(0x8011F3B4);
        ALSO(0x8011F40C);
        ALSO(0x8011F448);
        END_JUMP_WITH_WORD

        BLOCK(0x8011F2E0, 5);
        if (scratch_1F800207 != type_3_trigger_value) goto tail;
        BLOCK(0x8011F2F4, 4);
        if (ref_position->x() < x_bound) goto tail;
        BLOCK(0x8011F304, 4);
        CALL(resident_8005308C(), 0x8011F314, 2);
        if (v0 == 0) goto tail;
        BLOCK(0x8011F31C, 2);
        CALL(resident_80042354(1, 1), 0x8011F324, 4);
        CALL(start_sequence_table(self, state_table_80136B58), 0x8011F334, 6);
        self->state_table_status() = sequence_status_2;
        self->state() = self->state() + 1;
        goto tail;

        BLOCK(0x8011F34C, 4);
        if (self->state_table_status() != SequenceStatus::finished) goto tail;
        BLOCK(0x8011F35C, 5);
        if (progress_800BF9FA != p4_consumed) goto by_p7_alone;
        BLOCK(0x8011F370, 5);
        progress_800BF9FA = p4_rewritten;  // in the call's delay slot
        CALL(start_sequence_table(self, state_table_80136BA8), 0x8011F384, 2);
        next = state_2;
        goto set_state;
    by_p7_alone:
        BLOCK(0x8011F38C, 4);
        if (progress_800BFADF != 0) goto by_p7;
        BLOCK(0x8011F39C, 4);
        CALL(start_sequence_table(self, state_table_80136BF8), 0x8011F3AC, 2);
        next = state_3;
        goto set_state;

        BLOCK(0x8011F3B4, 4);
        if (self->state_table_status() != SequenceStatus::finished) goto tail;
        BLOCK(0x8011F3C4, 4);
        if (progress_800BFADF != 0) goto by_p7;
        BLOCK(0x8011F3D4, 3);
        CALL(start_sequence_table(self, common_table_800A3E38), 0x8011F3E0, 2);
        next = state_3;
        goto set_state;
    by_p7:
        BLOCK(0x8011F3E8, 3);
        CALL(start_sequence_table(self, state_table_80136C08), 0x8011F3F4, 2);
        next = handing_over;
    set_state:
        JOIN(0x8011F3FC, 4);
        self->state() = next;
        self->state_table_status() = sequence_status_2;
        goto tail;

        BLOCK(0x8011F40C, 4);
        if (self->state_table_status() != SequenceStatus::finished) goto tail;
        BLOCK(0x8011F41C, 5);
        if (scratch_1F800207 != type_3_trigger_value) goto back_to_waiting;
        BLOCK(0x8011F430, 4);
        if (ref_position->x() >= x_bound) goto tail;
    back_to_waiting:
        BLOCK(0x8011F440, 2);
        self->state() = range_trigger;
        goto tail;

        BLOCK(0x8011F448, 4);
        if (self->state_table_status() != SequenceStatus::finished) goto tail;
        BLOCK(0x8011F458, 2);
        self->state() = range_trigger;
        self->worker() = 1;
    tail:
        JOIN(0x8011F460, 3);
        if (self->state() != range_trigger) goto call_80077E7C;
        BLOCK(0x8011F46C, 2);
        CALL(resident_8007778C(self), 0x8011F474, 2);
        goto at_0x8011F488;
    call_80077E7C:
        BLOCK(0x8011F47C, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8011F488, 4);
        if (self->byte_01() == 0) goto at_0x8011F4A8;
        BLOCK(0x8011F498, 2);
        CALL(resident_80041098(self), 0x8011F4A0, 2);
        CALL(resident_8004190C(self), 0x8011F4A8, 4);
        return frame.ret();
    }
}

Answer swing_stage() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<PlacedObject> self{s1};
    constexpr Ref<SwungCompanion> companion{s0};
    constexpr Int state{v1}, inner_state{v1}, count{v0}, speed{v1}, angle{v0};

    ROUTINE(0x8011F4B8, 9) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == table_wait) goto wait_status;
        BLOCK(0x8011F4DC, 2);
        if (u32(state) >= swinging) goto state_2_or_above;
        BLOCK(0x8011F4E4, 2);
        if (state == p4_wait) goto wait;
        BLOCK(0x8011F4EC, 2);
        goto call_80077E7C;
    state_2_or_above:
        BLOCK(0x8011F4F4, 3);
        if (state == swinging) goto swing;
        BLOCK(0x8011F500, 3);
        if (state == end_state) goto finish;
        BLOCK(0x8011F50C, 2);
        goto call_80077E7C;

    wait:
        BLOCK(0x8011F514, 4);
        if (progress_800BF9FA != p4_table_start) goto call_80077E7C;
        BLOCK(0x8011F524, 3);
        CALL(start_sequence_table(self, state_table_80136CE0), 0x8011F530, 6);
        self->state_table_status() = sequence_status_2;
        self->state() = self->state() + 1;
        goto call_80077E7C;

    wait_status:
        BLOCK(0x8011F548, 4);
        if (self->state_table_status() != SequenceStatus::finished) goto call_80077E7C;
        BLOCK(0x8011F558, 3);
        CALL(start_sequence_table(self, state_table_80136DA0), 0x8011F564, 7);
        {
            const u8 state_now = self->state();
            self->state_table_status() = sequence_status_2;
            self->inner_state() = anchor_setting;
            self->state() = state_now + 1;
        }
        goto call_80077E7C;

    swing:
        BLOCK(0x8011F584, 4);
        companion = self->companion();
        if (s0 == 0) goto call_80077E7C;
        BLOCK(0x8011F594, 4);
        if (u32(inner_state = self->inner_state()) >= 5) goto at_0x8011F720;
        BLOCK(0x8011F5A4, 6);
        JUMP(inner_steps[inner_state])
        CASE(0x8011F5BC, 4) {
            if (self->x() >= swing_start_x) goto at_0x8011F720;
            BLOCK(0x8011F5CC, 11);
            const s16 x = companion->x(), y = companion->y();
            companion->half_60() = 0;
            companion->state() = 1;
            companion->anchor_x() = x;
            companion->anchor_y() = y;
            self->inner_state() = self->inner_state() + 1;
            goto at_0x8011F720;
        }
        CASE(0x8011F5F8, 7) {
            count = u16(companion->anchor_y() + anchor_y_step);
            companion->anchor_y() = count;
            if (s16(count) < anchor_y_end) goto at_0x8011F720;
            BLOCK(0x8011F614, 5);
            companion->anchor_y() = anchor_y_end;
            companion->swing_count() = 0;  // in the call's delay slot
            CALL(resident_80074810(a0_80074810, 0), 0x8011F628, 4);
            self->inner_state() = self->inner_state() + 1;
            goto at_0x8011F720;
        }
        CASE(0x8011F638, 6) {
            count = u16(companion->swing_count() + 1);
            companion->anchor_y() = anchor_y_end;
            companion->swing_count() = count;
            if ((count & 7) != 0) goto at_0x8011F700;
            BLOCK(0x8011F650, 5);
            companion->swing_count() = 0;
            self->inner_state() = self->inner_state() + 1;
            goto at_0x8011F720;
        }
        CASE(0x8011F664, 7) {
            speed = u16(companion->swing_count() + turn_acceleration);
            angle = u16(companion->angle() + speed);
            companion->angle() = angle;
            companion->swing_count() = speed;
            if (s16(angle) < quarter_turn) goto at_0x8011F720;
            BLOCK(0x8011F680, 3);
            CALL(resident_80074810(a0_80074810, 0), 0x8011F68C, 5);
            CALL(resident_800440E4(main_actor, a1_800440E4, a2_800440E4), 0x8011F6A0, 5);
            CALL(resident_80041768(scratch_1F800214.get(), 4, 4), 0x8011F6B4, 6);
            companion->angle() = quarter_turn;
            self->inner_state() = self->inner_state() + 1;
            goto at_0x8011F720;
        }
        CASE(0x8011F6CC, 6) {
            count = u16(companion->swing_count() + 1);
            companion->anchor_y() = anchor_y_end;
            companion->swing_count() = count;
            if ((count & 7) != 0) goto at_0x8011F700;
            BLOCK(0x8011F6E4, 7);
            progress_800BF844 = companion;
            self->state() = self->state() + 1;
            goto at_0x8011F720;
        }
        END_JUMP_WITH_WORD

        BLOCK(0x8011F700, 4);
        CALL(resident_rand(), 0x8011F710, 4);
        companion->anchor_y() = companion->anchor_y() - (v0 & 7);
        JOIN(0x8011F720, 3);
        CALL(resident_sin(companion->angle()), 0x8011F72C, 9);
        v1 = companion->anchor_x() + ((swing_radius * v0) >> 12);
        a0 = companion->angle();  // the cosine's angle is read before the x is stored in that call's delay slot
        companion->x() = v1;
        CALL(resident_cos(a0), 0x8011F750, 8);
        companion->y() = companion->anchor_y() - (((swing_radius * v0) >> 12) - swing_radius);
        goto call_80077E7C;

    finish:
        BLOCK(0x8011F770, 4);
        if (self->state_table_status() != SequenceStatus::finished) goto call_80077E7C;
        BLOCK(0x8011F780, 2);
        self->main_state() = Life::ending;
    call_80077E7C:
        JOIN(0x8011F788, 4);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8011F798, 4);
        if (self->byte_01() == 0) goto at_0x8011F7B8;
        BLOCK(0x8011F7A8, 2);
        CALL(resident_80041098(self), 0x8011F7B0, 2);
        CALL(resident_8004190C(self), 0x8011F7B8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::placed_objects

BODY(stage_e, func_8011F2A4, stage_e::placed_objects::type_3_first_stage());
BODY(stage_e, func_8011F4B8, stage_e::placed_objects::swing_stage());
