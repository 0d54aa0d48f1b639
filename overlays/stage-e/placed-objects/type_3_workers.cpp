// The two workers of placed objects of type 3. The first waits for its range trigger on ref_position x and
// starts the tables that P4 (progress byte 0x800BF9FA) and P7 (0x800BFADF) call for, then hands the object over; the
// second moves the y of its companion's anchor point by 30 a call until it reaches -7052, shakes it, turns it a
// quarter turn with a growing speed and shakes it again, then publishes it in a progress word and ends the object.
#include "game/game.h"
#include "overlays/stage-e/placed-objects/placed_objects.h"

namespace stage_e::placed_objects {
namespace {

// Drives a placed object of type 3 and, in its second worker, moves the companion that the
// driver's set-up stored in it. The first worker runs state tables one after another until P7 lets
// it hand over. The second nests two counters: state selects the phase, and within state 2
// inner_state selects the step of the motion. The steps work on the companion's anchor point and
// angle, and common code after them derives its x and y. The object ends once the motion is over
// and the table started beside it has finished.
constexpr Table<Address> state_steps{0x80109A98}, inner_steps{0x80109AB0};

constexpr Address state_table_80136B58{0x80136B58}, state_table_80136BA8{0x80136BA8}, state_table_80136BF8{0x80136BF8},
    state_table_80136C08{0x80136C08};
constexpr Address state_table_80136CE0{0x80136CE0}, state_table_80136DA0{0x80136DA0};
// 19300 itself is in range: the trigger needs x at or above it, and state 3 lets go when x is
// below it.
constexpr s16 x_limit_19300 = 19300;  // the limit on ref_position x of the range trigger and of state 3
constexpr u8 p4_before_rewrite = 21, p4_rewritten = 22, p4_table_start = 25;  // of progress_800BF9FA (P4)

constexpr s16 own_x_limit = 18551;  // the object's own x below which inner step 0 sets the anchor point
constexpr s16 anchor_y_end = -7052, anchor_y_step = 30;
// Keep this a multiple of 8. The speed shares its field with the call counter, and inner step 4
// counts on from the last speed, testing the low three bits.
constexpr u16 speed_step = 32;
constexpr s16 swing_radius = 192;
constexpr s32 a0_80074810 = 152, a1_800440E4 = 32948, a2_800440E4 = 4;

constexpr Ref<PlacedObject> object{s0};

/// Values of Actor::state in the first worker.
enum FirstWorkerState : u8 { state_0, state_1, state_2, state_3, state_4 };
/// Values of Actor::state in the second worker.
enum SecondWorkerState : u8 { second_state_0, second_state_1, long_state, end_state };
/// Values of PlacedObject::inner_state in state 2: its inner steps.
enum InnerStep : u8 { inner_step_0, inner_step_1, inner_step_2, inner_step_3, inner_step_4 };

// Each state waits for its table, then picks the next table and state. With P4 at 21 and P7 at 0,
// one trigger runs states 0, 1, 2, 3 and back to 0, leaving P4 at 22. A later trigger with P7 at 1
// runs 0, 1, 4 and hands over to swing_stage.
Answer type_3_first_stage() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int S{v1}, N{v1};

    ROUTINE(0x8011F2A4, 8) {
        frame.open();
        object = a0;
        // Bounds the index of the five-entry jump table; a larger state skips to the tail.
        if (u32(S = object->state()) >= 5) goto tail;
        BLOCK(0x8011F2C4, 7);
        JUMP(state_steps[S])
        ALSO(0x8011F2E0);
        ALSO(0x8011F34C);
        ALSO(0x8011F3B4);
        ALSO(0x8011F40C);
        ALSO(0x8011F448);
        END_JUMP_WITH_WORD

        BLOCK(0x8011F2E0, 5);
        if (scratch_1F800207 != type_3_trigger_value) goto tail;
        BLOCK(0x8011F2F4, 4);
        if (ref_position->x() < x_limit_19300) goto tail;
        BLOCK(0x8011F304, 4);
        CALL(resident_8005308C(), 0x8011F314, 2);
        if (v0 == 0) goto tail;
        BLOCK(0x8011F31C, 2);
        CALL(resident_80042354(1, 1), 0x8011F324, 4);
        CALL(resident_80040D68(object, state_table_80136B58), 0x8011F334, 6);
        object->status_byte_70() = sequence_status_2;
        object->state() = object->state() + 1;
        goto tail;

        BLOCK(0x8011F34C, 4);
        if (object->status_byte_70() != SequenceStatus::finished) goto tail;
        BLOCK(0x8011F35C, 5);
        if (progress_800BF9FA != p4_before_rewrite) goto p7_test;
        BLOCK(0x8011F370, 5);
        // Rewriting 21 to 22 makes this branch run once: the next pass through state 1 fails the
        // test above and goes to P7.
        progress_800BF9FA = p4_rewritten;  // in the call's delay slot
        CALL(resident_80040D68(object, state_table_80136BA8), 0x8011F384, 2);
        // Set after the call because N is v1, which a call may overwrite.
        N = state_2;
        goto set_state;
    p7_test:
        BLOCK(0x8011F38C, 4);
        // P7 decides whether the chain goes on. Nonzero leads to state 4 and the handover; 0 leads
        // to state 3 and back to the trigger.
        if (progress_800BFADF != 0) goto p7_nonzero;
        BLOCK(0x8011F39C, 4);
        CALL(resident_80040D68(object, state_table_80136BF8), 0x8011F3AC, 2);
        N = state_3;
        goto set_state;

        BLOCK(0x8011F3B4, 4);
        if (object->status_byte_70() != SequenceStatus::finished) goto tail;
        BLOCK(0x8011F3C4, 4);
        // P7 is read afresh here, so a change made while the table ran counts.
        if (progress_800BFADF != 0) goto p7_nonzero;
        BLOCK(0x8011F3D4, 3);
        CALL(resident_80040D68(object, resident_800A3E38), 0x8011F3E0, 2);
        N = state_3;
        goto set_state;
    p7_nonzero:
        BLOCK(0x8011F3E8, 3);
        CALL(resident_80040D68(object, state_table_80136C08), 0x8011F3F4, 2);
        N = state_4;
    set_state:
        JOIN(0x8011F3FC, 4);
        object->state() = N;
        object->status_byte_70() = sequence_status_2;
        goto tail;

        BLOCK(0x8011F40C, 4);
        if (object->status_byte_70() != SequenceStatus::finished) goto tail;
        BLOCK(0x8011F41C, 5);
        // Once the table has finished, state 3 holds until the trigger value or the x range is
        // lost. Without this wait, state 0 would find its range conditions still met and could
        // start the tables over at once.
        if (scratch_1F800207 != type_3_trigger_value) goto back_to_state_0;
        BLOCK(0x8011F430, 4);
        if (ref_position->x() >= x_limit_19300) goto tail;
    back_to_state_0:
        BLOCK(0x8011F440, 2);
        object->state() = state_0;
        goto tail;

        BLOCK(0x8011F448, 4);
        if (object->status_byte_70() != SequenceStatus::finished) goto tail;
        BLOCK(0x8011F458, 2);
        // swing_stage starts by testing for state 0, so the state is reset along with the
        // selector.
        object->state() = state_0;
        object->worker_selector() = 1;
    tail:
        JOIN(0x8011F460, 3);
        // The state is read again, as the steps above may have changed it. A call that has just
        // gone back to 0 takes the resident_8007778C path, and one that has just left 0 takes the
        // other.
        if (object->state() != state_0) goto call_80077E7C;
        BLOCK(0x8011F46C, 2);
        CALL(resident_8007778C(object), 0x8011F474, 2);
        goto at_0x8011F488;
    call_80077E7C:
        BLOCK(0x8011F47C, 3);
        object->byte_01() = 1;
        CALL(resident_80077E7C(object), 0x8011F488, 4);
        // Tested after either call; at 0 the two closing calls are skipped, which the workers of
        // type 0 make regardless.
        if (object->byte_01() == 0) goto at_0x8011F4A8;
        BLOCK(0x8011F498, 2);
        CALL(resident_80041098(object), 0x8011F4A0, 2);
        CALL(resident_8004190C(object), 0x8011F4A8, 4);
        return frame.ret();
    }
}

// State 0 waits for P4 to reach 25, state 1 for the first table, state 2 moves the companion
// through five inner steps, and state 3 waits for the second table before it ends the object.
Answer swing_stage() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    // Hides the file's object, which is s0: here s0 holds the companion, and both must survive the
    // calls below.
    constexpr Ref<PlacedObject> object{s1};
    constexpr Ref<SwungCompanion> companion{s0};
    constexpr Int S{v1}, I{v1}, anchor_y{v0}, c{v0}, v{v1}, a{v0};

    ROUTINE(0x8011F4B8, 9) {
        frame.open();
        object = a0;
        S = object->state();
        if (S == second_state_1) goto wait_status;
        BLOCK(0x8011F4DC, 2);
        // With 1 already taken, this splits 0 from 2 and above. A state above 3 does no step and
        // goes on to the common calls.
        if (u32(S) >= long_state) goto state_2_or_above;
        BLOCK(0x8011F4E4, 2);
        if (S == second_state_0) goto p4_test;
        BLOCK(0x8011F4EC, 2);
        goto call_80077E7C;
    state_2_or_above:
        BLOCK(0x8011F4F4, 3);
        if (S == long_state) goto companion_steps;
        BLOCK(0x8011F500, 3);
        if (S == end_state) goto at_end_state;
        BLOCK(0x8011F50C, 2);
        goto call_80077E7C;

    p4_test:
        BLOCK(0x8011F514, 4);
        if (progress_800BF9FA != p4_table_start) goto call_80077E7C;
        BLOCK(0x8011F524, 3);
        CALL(resident_80040D68(object, state_table_80136CE0), 0x8011F530, 6);
        object->status_byte_70() = sequence_status_2;
        object->state() = object->state() + 1;
        goto call_80077E7C;

    wait_status:
        BLOCK(0x8011F548, 4);
        if (object->status_byte_70() != SequenceStatus::finished) goto call_80077E7C;
        BLOCK(0x8011F558, 3);
        CALL(resident_80040D68(object, state_table_80136DA0), 0x8011F564, 7);
        {
            const u8 state_now = object->state();
            object->status_byte_70() = sequence_status_2;
            // The inner step is reset before state 2 is first run, so the motion starts from its
            // first step. The table started above plays on meanwhile.
            object->inner_state() = inner_step_0;
            object->state() = state_now + 1;
        }
        goto call_80077E7C;

    companion_steps:
        BLOCK(0x8011F584, 4);
        companion = object->companion();
        // With no companion, the steps and the placing are skipped, and so is the advance to state
        // 3 that the last step makes.
        if (s0 == 0) goto call_80077E7C;
        BLOCK(0x8011F594, 4);
        if (u32(I = object->inner_state()) >= 5) goto at_0x8011F720;
        BLOCK(0x8011F5A4, 6);
        JUMP(inner_steps[I])
        CASE(0x8011F5BC, 4) {
            // The motion begins once the object's own x has fallen below 18551; 18551 itself still
            // waits.
            if (object->x() >= own_x_limit) goto at_0x8011F720;
            BLOCK(0x8011F5CC, 11);
            // The companion's present position becomes the anchor point, so at angle 0 the placing
            // code below puts it back where it stands.
            const s16 x = companion->x(), y = companion->y();
            companion->half_60() = 0;
            companion->state() = 1;
            companion->anchor_x() = x;
            companion->anchor_y() = y;
            object->inner_state() = object->inner_state() + 1;
            goto at_0x8011F720;
        }
        CASE(0x8011F5F8, 7) {
            // The sum is cut to 16 bits and compared as signed. From -7100 the anchor goes to
            // -7070, which is still below -7052, and then to -7040, which is pulled back to -7052.
            anchor_y = u16(companion->anchor_y() + anchor_y_step);
            companion->anchor_y() = anchor_y;
            if (s16(anchor_y) < anchor_y_end) goto at_0x8011F720;
            BLOCK(0x8011F614, 5);
            companion->anchor_y() = anchor_y_end;
            // Clears the counter for the shaking of inner step 2.
            companion->call_count() = 0;  // in the call's delay slot
            CALL(resident_80074810(a0_80074810, 0), 0x8011F628, 4);
            object->inner_state() = object->inner_state() + 1;
            goto at_0x8011F720;
        }
        CASE(0x8011F638, 6) {
            // Shakes for seven calls and moves on at the eighth, when the count's low three bits
            // are 0. The anchor is reset to -7052 each time, so the random offsets do not add up.
            c = u16(companion->call_count() + 1);
            companion->anchor_y() = anchor_y_end;
            companion->call_count() = c;
            if ((c & 7) != 0) goto at_0x8011F700;
            BLOCK(0x8011F650, 5);
            // The same field is the angular speed in the next step, so this also makes the turn
            // start from rest.
            companion->call_count() = 0;
            object->inner_state() = object->inner_state() + 1;
            goto at_0x8011F720;
        }
        CASE(0x8011F664, 7) {
            // The speed grows first and is then added to the angle: from angle 0 and speed 0, the
            // speeds 32, 64 and 96 give the angles 32, 96 and 192.
            v = u16(companion->angular_speed() + speed_step);
            a = u16(companion->angle() + v);
            companion->angle() = a;
            companion->angular_speed() = v;
            if (s16(a) < quarter_turn) goto at_0x8011F720;
            BLOCK(0x8011F680, 3);
            CALL(resident_80074810(a0_80074810, 0), 0x8011F68C, 5);
            CALL(resident_800440E4(main_actor, a1_800440E4, a2_800440E4), 0x8011F6A0, 5);
            CALL(resident_80041768(scratch_1F800214.get(), 4, 4), 0x8011F6B4, 6);
            // The last addition may overshoot, so the angle is set to exactly a quarter turn.
            companion->angle() = quarter_turn;
            object->inner_state() = object->inner_state() + 1;
            goto at_0x8011F720;
        }
        CASE(0x8011F6CC, 6) {
            // The counter goes on from the last speed instead of 0. As that speed is a multiple of
            // 32, this still takes eight calls: from 96 it runs 97 to 104, and 104 is the first
            // with its low three bits clear.
            c = u16(companion->call_count() + 1);
            companion->anchor_y() = anchor_y_end;
            companion->call_count() = c;
            if ((c & 7) != 0) goto at_0x8011F700;
            BLOCK(0x8011F6E4, 7);
            // The companion is published when the last shake is over; inner_state is left alone,
            // because state 3 no longer reads it.
            progress_800BF844 = companion;
            object->state() = object->state() + 1;
            goto at_0x8011F720;
        }
        END_JUMP_WITH_WORD

        BLOCK(0x8011F700, 4);
        CALL(resident_rand(), 0x8011F710, 4);
        // Takes 0 to 7 off the anchor, so after the reset to -7052 it lies between -7059 and
        // -7052.
        companion->anchor_y() = companion->anchor_y() - (v0 & 7);
        JOIN(0x8011F720, 3);
        CALL(resident_sin(companion->angle()), 0x8011F72C, 9);
        // Sine and cosine are scaled so that 4096 stands for 1, hence the shift by 12.
        v1 = companion->anchor_x() + ((swing_radius * v0) >> 12);
        a0 = companion->angle();  // the cosine's angle is read before the x is stored in that call's delay slot
        companion->x() = v1;
        CALL(resident_cos(a0), 0x8011F750, 8);
        // The companion moves on a circle of radius 192 about the point 192 above the anchor in y
        // value. At angle 0 the cosine is 4096 and the bracket is 192 - 192 = 0, which gives the
        // anchor itself; at a quarter turn, x and y are both 192 greater than the anchor's.
        companion->y() = companion->anchor_y() - (((swing_radius * v0) >> 12) - swing_radius);
        goto call_80077E7C;

    at_end_state:
        BLOCK(0x8011F770, 4);
        // The second table may outlast the motion, so the object is not ended until that table has
        // finished.
        if (object->status_byte_70() != SequenceStatus::finished) goto call_80077E7C;
        BLOCK(0x8011F780, 2);
        object->lifecycle_byte() = Life::ending;
    call_80077E7C:
        JOIN(0x8011F788, 4);
        object->byte_01() = 1;
        CALL(resident_80077E7C(object), 0x8011F798, 4);
        // The byte was set to 1 just before the call, so a 0 here comes from resident_80077E7C,
        // and the closing calls are then skipped.
        if (object->byte_01() == 0) goto at_0x8011F7B8;
        BLOCK(0x8011F7A8, 2);
        CALL(resident_80041098(object), 0x8011F7B0, 2);
        CALL(resident_8004190C(object), 0x8011F7B8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::placed_objects

BODY(stage_e, func_8011F2A4, stage_e::placed_objects::type_3_first_stage());
BODY(stage_e, func_8011F4B8, stage_e::placed_objects::swing_stage());
