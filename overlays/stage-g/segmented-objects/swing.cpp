// The swing machine of a segmented object's moving segment: it waits for the stage's event phases and for nonzero
// answers of resident routines, and swings the segment a quarter turn out from its rest angle and back.
#include "game/stage_objects.h"
#include "overlays/stage-g/segmented-objects/segmented_object.h"

namespace stage_g::segmented_objects {
namespace {

// Advances one object's swing state by at most one case a run, jumping through a table in memory.
// Some cases wait for a value of the shared event phase, some for a nonzero answer of a resident
// routine, and two move the segment by a fixed speed, out and back. The state, offset, direction
// and rest angle are kept in the object, and the segment receives the resulting angle. Both ways
// of closing put the state back to 3, from which phase 7 or 9 can start another movement.
enum Phase : u8 { phase_2 = 2, phase_3 = 3, phase_7 = 7, phase_8 = 8, phase_9 = 9, phase_10 = 10 };
enum SwingState : u8 { state_3 = 3, state_6 = 6, state_9 = 9 };

constexpr Table<u32> state_table{0x80109434};
constexpr u32 swing_state_count = 12;
constexpr s16 swing_speed = 64;
constexpr u16 half_40_at_limit = 12;
constexpr s32 movement_start = 23, movement_end = 24;

constexpr Ref<SegmentedObject> self{s0};
// The segment stays in a1, which a call may overwrite, so no case uses it after a call; self is in
// s0 and is kept.
constexpr Ref<SegmentRecord> segment{a1};
// State, phase and direction are one register, and so are wanted and answer: setting one of them
// ends the use of the others.
constexpr Int state{v1}, phase{v1}, wanted{v0}, answer{v0}, direction{v1}, reached{a2};

Answer swing_step_body() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x801138F0, 8) {
        frame.open();
        self = a0;
        state = self->swing_state();
        // The unsigned test keeps the index within the table's 12 entries, 0 to 11; a larger state
        // does nothing.
        if (u32(state) >= swing_state_count) goto epilogue;
        BLOCK(0x80113910, 8);
        // The cases bear addresses, so the table decides which state leads to which case, not
        // their order here.
        JUMP(state_table[state])
        CASE(0x80113930, 7) {
            ++self->swing_state();
            // Saved before the resident routine is given the segment. The swing cases below count
            // from the object's rest angle, not from this copy.
            segment->saved_angle() = segment->angle();
            CALL(resident_80072FE0(self, segment), 0x8011394C, 2);
            goto epilogue;
        }
        CASE(0x80113954, 4) {
            phase = event_phase;
            wanted = phase_2;
            // The shared test needs both phase and wanted set before the jump.
            goto compare_phase;
        }
        CASE(0x80113964, 2) {
            CALL(resident_80073194(self, segment), 0x8011396C, 2);
            // An answer of 0 leaves the state alone, so the same routine is asked again on the
            // next run.
            if (answer != 0) goto advance;
            BLOCK(0x80113974, 2);
            goto epilogue;
        }
        CASE(0x8011397C, 5) {
            phase = event_phase;
            if (phase == phase_3) goto advance;
            BLOCK(0x80113990, 3);
            // Loaded ahead of the test for 7, so that test_swing_phase finds 9 ready to compare.
            wanted = phase_9;
            if (phase != phase_7) goto test_swing_phase;
            BLOCK(0x8011399C, 7);
            // Clearing the phase uses it up, so the 7 that started this movement cannot start
            // another. Phase 3 above advances without clearing it.
            event_phase = 0;
            self->swing_state() = state_6;
            CALL(resident_80074590(movement_start, 0, 0), 0x801139B8, 2);
            goto epilogue;
        test_swing_phase:
            BLOCK(0x801139C0, 2);
            if (phase != wanted) goto epilogue;
            BLOCK(0x801139C8, 5);
            event_phase = 0;
            self->swing_state() = state_9;
            CALL(resident_80074590(movement_start, 0, 0), 0x801139DC, 2);
            goto epilogue;
        }
        CASE(0x801139E4, 2) {
            CALL(resident_8007302C(self, segment), 0x801139EC, 2);
            if (answer == 0) goto epilogue;
            BLOCK(0x801139F4, 2);
            goto advance;
        }
        CASE(0x801139FC, 2) {
            CALL(resident_8007302C(self, segment), 0x80113A04, 2);
            if (answer == 0) goto epilogue;
            BLOCK(0x80113A0C, 2);
            goto advance;
        }
        CASE(0x80113A14, 4) {
            phase = event_phase;
            wanted = phase_8;
            goto compare_phase;
        }
        CASE(0x80113A24, 2) {
            CALL(resident_800730C8(self, segment), 0x80113A2C, 2);
            if (answer == 0) goto epilogue;
            BLOCK(0x80113A34, 2);
            goto close;
        }
        CASE(0x80113A3C, 4) {
            direction = self->swing_direction();
            reached = false;
            // Direction 0 makes the offset grow and direction 1 makes it fall. With any other
            // value the offset stays, reached stays false and the state does not advance.
            if (direction != 0) goto swing_out_direction_1;
            BLOCK(0x80113A4C, 10);
            self->swing_offset() = self->swing_offset() + swing_speed;
            // Landing exactly on the limit does not end the swing: with a rest angle of 0, the run
            // that brings the offset to quarter_turn goes on, and the next one passes it by 64, is
            // set back and ends it.
            if (self->rest_angle() + quarter_turn >= self->swing_offset()) goto set_angle_out;
            BLOCK(0x80113A74, 4);
            self->swing_offset() = quarter_turn;
            reached = true;
            goto set_angle_out;
        swing_out_direction_1:
            BLOCK(0x80113A84, 3);
            if (direction != 1) goto set_angle_out;
            BLOCK(0x80113A90, 9);
            self->swing_offset() = self->swing_offset() - swing_speed;
            if (self->swing_offset() >= self->rest_angle() - quarter_turn) goto set_angle_out;
            BLOCK(0x80113AB4, 3);
            self->swing_offset() = -quarter_turn;
            reached = true;
        set_angle_out:
            // The limit test counts from the rest angle, the offset stored at the limit does not.
            JOIN(0x80113AC0, 6);
            // The offset is subtracted, so direction 0 lowers the angle: a rest angle of 100 and
            // an offset of 64 give 36.
            segment->angle() = self->rest_angle() - self->swing_offset();
            if (!reached) goto epilogue;
            BLOCK(0x80113AD8, 4);
            self->half_40() = half_40_at_limit;
            goto advance;
        }
        CASE(0x80113AE8, 3) {
            phase = event_phase;
            wanted = phase_10;
        compare_phase:
            JOIN(0x80113AF4, 2);
            // Any other phase leaves the state as it is, and the test is made again on the next
            // run. A matching phase is not cleared.
            if (phase != wanted) goto epilogue;
        advance:
            BLOCK(0x80113AFC, 5);
            ++self->swing_state();
            goto epilogue;
        }
        CASE(0x80113B10, 4) {
            direction = self->swing_direction();
            reached = false;
            if (direction != 0) goto swing_back_direction_1;
            BLOCK(0x80113B20, 6);
            self->swing_offset() = self->swing_offset() - swing_speed;
            // An offset of exactly 0 is not yet the end: from 64, one run gives 0 and the next
            // gives -64, which is set to 0 and closes the swing.
            if (self->swing_offset() >= 0) goto set_angle_back;
            BLOCK(0x80113B38, 3);
            self->swing_offset() = 0;
            reached = true;
            goto set_angle_back;
        swing_back_direction_1:
            BLOCK(0x80113B44, 3);
            if (direction != 1) goto set_angle_back;
            BLOCK(0x80113B50, 8);
            self->swing_offset() = self->swing_offset() + swing_speed;
            if (self->swing_offset() <= 0) goto set_angle_back;
            BLOCK(0x80113B70, 2);
            self->swing_offset() = 0;
            reached = true;
        set_angle_back:
            JOIN(0x80113B78, 7);
            segment->angle() = self->rest_angle() - self->swing_offset();
            if (!reached) goto epilogue;
        close:
            // Reached from the swing back and from the case that waits on resident_800730C8. The
            // state falls below 6, which lets the four-state routines hide their segments in the
            // same run.
            BLOCK(0x80113B94, 6);
            self->swing_state() = state_3;
            CALL(resident_80074590(movement_end, 0, 0), 0x80113BAC, 2);
            // Cleared so that no old phase is left to start a movement from state 3.
            event_phase = 0;
        }
        // This is the epilogue's address, so a state whose table entry holds it does nothing in
        // that run.
        ALSO(0x80113BB4);
        END_JUMP
    epilogue:
        JOIN(0x80113BB4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::segmented_objects

BODY(stage_g, func_801138F0, stage_g::segmented_objects::swing_step_body());
