// The kind-4 composite actor's sequence: it moves its first sub-record's +2 with a rising speed, the main actor's
// point +0x1C6 following and the block at main_actor +0x188 driven through three resident routines, then turns its
// first sub-record with a turn speed that grows, is held and runs on, the main actor carried around the pivot actor,
// sinks it, and ends once the sequence byte reads 23 or more. Other actors move the same sequence byte.
#include "game/stage-d/routines.h"
#include "overlays/stage-d/composite-kinds/composite_kinds.h"

namespace stage_d::composite_kinds {
namespace {

// The bound for the jump below: phases 0 to 21 each have a block, and a phase of 22 or more makes
// the call do nothing. A new phase needs its table word and this count changed together.
constexpr u32 phase_count = 22;
constexpr Table<u32> phase_blocks{0x80109CA8};
constexpr Address phase_1_record = 0x8014A1D4, phase_4_record = 0x8014A1EC, phase_4_second_record = 0x8014A1F8,
                  phase_7_record = 0x8014A204, phase_12_record = 0x8014A210, phase_18_record = 0x8014A21C,
                  phase_20_record = 0x8014A234, phase_2_record = parameter_record_8014A1E0;
constexpr Cell<s16> restart_offset_y{0x8014A134};   // the first sub-record's +2 after the restart of phase 2
constexpr Cell<s16> restart_1C6_limit{0x8014A1E8};  // the upper limit of main_actor +0x1C6 after the restart
constexpr Cell<s16> burst_effect = table_8014A240[0], phase_9_effect = table_8014A240[2],
                    phase_12_effect = table_8014A240[3];
/// (record, 1 or 0): effects at the record's position; with 0, paced by the scratch half 0x1F80017C.
constexpr Routine emit{0x8012A54C};

// Values of the sequence byte that this actor waits for and writes.
constexpr u8 sequence_7 = 7, sequence_9 = 9, sequence_10 = 10, sequence_11 = 11, sequence_12 = 12, sequence_13 = 13,
             sequence_14 = 14, sequence_15 = 15, sequence_16 = 16, sequence_17 = 17, sequence_18 = 18, sequence_19 = 19,
             sequence_23 = 23;

// Sub-records 1 to 4 start at -896 and gain 8 a call in phase 6, so they reach 0 after 896 / 8 =
// 112 raising calls.
constexpr s16 initial_angle_08 = -896, angle_08_step = 8;
// These bounds are compared with +2 of the first sub-record. From -999 on the first stretch ends
// and the offset jumps to the restart value; after that, from -899 on, main_actor +0x1C6 stops
// following; beyond -320 the phase ends.
constexpr s16 phase_2_speed_limit = 32, restart_from = -999, restarted_below = -899, phase_2_end_offset = -320;
// The turn speed starts phase 12 at 0 and gains 1 a call, so phase 12 lasts 49 calls and phase 13
// another 192 (241 - 49). Phase 14 holds 241 for 30 calls, and phase 15 takes 144 more until the
// speed passes 384 and is set back to it.
constexpr s16 phase_12_end_speed = 49, phase_13_end_speed = 241, top_turn_speed = 384, sinking_step = 16,
              phase_20_step = 16, phase_16_end_offset = -1299, lowest_offset = -2432, y_offset_300 = 300;
constexpr u8 burst_size = 8;

constexpr Ref<CompositeActor> self{s2};
// block_188 shares s1 with effect_parent below, so the burst at the end of phase 2 overwrites the
// block's address. This works because the burst leaves for the epilogue and the next call loads
// block_188 again; a use of it after the burst would get a sub-record instead.
constexpr Int block_188{s1}, i{s0};
// An answer in v0 lasts only until the next call, so it has to be tested and filled in before
// anything else is called.
constexpr Ref<Actor> made{v0};
constexpr Ref<ActorSubrecord> effect_parent{s1};      // the burst's: read again before each effect
constexpr Ref<ActorSubrecord> linked_sub_record{s3};  // the single effects': read just before the effect
constexpr LocalRecord<Position> point{16};

Ptr<TurningSubRecord> sub_record_0() { return turning_sub_record(self, 0); }
// The index comes from the count that the driver stored, which must be at least 1: a count of 0
// would give index -1.
Ptr<ActorSubrecord> last_sub_record() { return self->sub_record(self->number_of_sub_records() - 1); }
Call change_main_state(s32 state, s32 argument) { return resident_object_change_state(main_actor, state, argument); }
// Only the stored phase changes. The running block goes on to its end, and the new phase's block
// runs from the next call on, except after phase 11, which jumps straight into the block of phase
// 12.
void advance() { ++self->phase(); }
/// Counts the countdown down; true once the stored half is 0.
bool ran_out() { return u16(--self->countdown()) == 0; }

/// The offset point: the actor's position with its first sub-record's +2 added to y, where its effects go off.
void place_offset_point() {
    point->x() = self->x();
    point->y() = self->y() + sub_record_0()->offset_y();
    point->z() = self->z();
}

/// The height of the point (main_actor +0x1C6) that follows the first sub-record.
void follow_sub_record_0() { record_800E8008->point_38()->y() = self->y() + sub_record_0()->offset_y(); }

/// Makes the first sub-record, as read before the effect, the parent of an effect that went off at the offset point.
void link_effect() {
    // The caller must have tested made for 0 and set linked_sub_record before the effect call. It
    // is kept in s3, a saved register, so it outlasts that call.
    made->parent() = linked_sub_record;
    made->byte_28() = made->byte_28() | 0x80;
}

// The angle takes the speed as it stands before accelerate() raises it: in phase 12 the first call
// turns by 0, the second by 1 and the third by 2.
void spin() { sub_record_0()->angle_0A() = sub_record_0()->angle_0A() + sub_record_0()->turn_speed(); }
void accelerate() { sub_record_0()->turn_speed() = sub_record_0()->turn_speed() + sub_record_0()->turn_acceleration(); }
void sink() {
    // The last sub-record's +0x3A takes the opposite step, and its angle is the negated angle of
    // the first. spin() has to come before sink(), or the last sub-record would get the previous
    // call's angle.
    sub_record_0()->offset_y() = sub_record_0()->offset_y() - sinking_step;
    last_sub_record()->half_3A() = last_sub_record()->half_3A() + sinking_step;
    last_sub_record()->angle_0A() = -sub_record_0()->angle_0A();
}

/// The main actor's heading toward the pivot actor: a0 and a1 for resident_atan2.
Call face_pivot() {
    // dz for the first argument, then dx for the second, each reading the pivot's half before the main actor's.
    const u16 pivot_z = pivot_actor_ptr->z();
    // The difference is cut to a signed half, so it stays right across a wrap of the 16-bit values
    // as long as the distance itself fits: 5 minus 65530 gives 11.
    const s16 dz = s16(pivot_z - u16(main_actor->z()));
    const u16 pivot_x = pivot_actor_ptr->x();
    const s16 dx = s16(pivot_x - u16(main_actor->x()));
    return resident_atan2(-dz, dx);
}

/// The tick: it calls resident_80074590 when the countdown +0x5F has run down, and the countdown starts again from the
/// tick interval that sub-record 0's turn speed picks. Each turning phase holds its own copy.
Answer tick() {
    SECTION(0x8012B588) {
        // An interval of n gives one call of the routine in n + 1 ticks: that tick stores n, the
        // next n ticks count it down, and the one after them finds 0. A change of the turn speed
        // therefore shows only when the running interval is over.
        v0 = self->tick_countdown();
        if (v0 != 0) goto count_down;
        BLOCK(0x8012B588, 4);
        // The index for the next interval is the turn speed divided by 64 and kept within 0 to 7:
        // speed 49 picks entry 0, 241 picks entry 3 and the top speed of 384 picks entry 6.
        CALL(resident_80074590(6, 4, 30), 0x8012B598, 9);
        // the tick interval that bits 6 to 8 of the turn speed pick
        self->tick_countdown() = table_8014A258[(u16(sub_record_0()->turn_speed()) >> 6) & 7];
        return done();
    count_down:
        BLOCK(0x8012B5BC, 2);
        self->tick_countdown() = v0 - 1;
        return done();
    }
}

Answer kind_4_sequence() {
    // The saved registers start at 32 in this 56-byte frame and the local point lies at 16, so
    // local data must end before 32.
    constexpr Frame frame{56, 32, s0, s1, s2, s3, ra};

    ROUTINE(0x8012AE84, 15) {
        frame.open();
        self = a0;
        block_188 = record_800E8008;
        v1 = self->phase();
        if (u32(v1) >= phase_count) goto epilogue;
        BLOCK(0x8012AEC0, 5);
        JUMP(phase_blocks[v1])
        CASE(0x8012AED4, 4) {
            // Phase 0 has two steps, kept in sub_phase: one call sets up the sub-records, and the
            // following calls wait for the sequence byte to read 7.
            v1 = self->sub_phase();
            if (v1 == 0) goto place_sub_records;
            BLOCK(0x8012AEE4, 2);
            if (v1 == 1) goto spawn_companion;
            BLOCK(0x8012AEEC, 2);
            goto epilogue;
        place_sub_records:
            BLOCK(0x8012AEF4, 23);
            self->tick_countdown() = 0;
            ++self->sub_phase();
            // The last sub-record's +0x3A starts as the negated +2 of the first, so -1500 gives
            // 1500. Phases 2, 16 and 17 then move the two by opposite steps, which relies on this
            // start.
            last_sub_record()->half_3A() = -sub_record_0()->offset_y();
            for (int k = 1; k <= 4; ++k) self->sub_record(k)->angle_08() = initial_angle_08;
            sub_record_0()->phase_2_speed() = 0;
            goto epilogue;
        spawn_companion:
            BLOCK(0x8012AF50, 5);
            if (sequence_progress != sequence_7) goto epilogue;
            BLOCK(0x8012AF64, 5);
            CALL(resident_actor_alloc(sub_record_0(), 130, 3, 7), 0x8012AF78, 2);
            // A failed allocation only leaves the companion out. The actor goes on to phase 1
            // either way, so later phases must not count on the companion.
            if (made == 0) goto companion_done;
            BLOCK(0x8012AF80, 6);
            made->behaviour() = child_list_actor_driver;
            made->variant() = 3;
            made->half_54() = 0;
            made->heading() = 0;
            made->half_58() = 0;
        companion_done:
            JOIN(0x8012AF98, 5);
            self->sub_phase() = 0;
            advance();
            goto epilogue;
        }
        CASE(0x8012AFAC, 8) {
            self->restarted() = 0;
            advance();
            CALL(resident_8006CBD0(block_188, phase_1_record), 0x8012AFCC, 7);
            follow_sub_record_0();
            goto epilogue;
        }
        CASE(0x8012AFE8, 5) {
            // Nothing moves while the byte still reads 7. Another actor has to change it, as this
            // one writes it next at the end of the phase.
            if (sequence_progress == sequence_7) goto epilogue;
            BLOCK(0x8012AFFC, 9);
            // The speed is raised before it is used: from 0 the first moves are 1, 2 and 3, and 32
            // calls add 528 in all. A speed of 33 is written back to 32, so from then on each call
            // moves by 32.
            sub_record_0()->phase_2_speed() = sub_record_0()->phase_2_speed() + 1;
            if (sub_record_0()->phase_2_speed() < phase_2_speed_limit + 1) goto move_offset;
            BLOCK(0x8012B020, 1);
            sub_record_0()->phase_2_speed() = phase_2_speed_limit;
        move_offset:
            JOIN(0x8012B024, 14);
            sub_record_0()->offset_y() = sub_record_0()->offset_y() + sub_record_0()->phase_2_speed();
            last_sub_record()->half_3A() = last_sub_record()->half_3A() - sub_record_0()->phase_2_speed();
            if (self->restarted() == 0) goto before_restart;
            BLOCK(0x8012B05C, 5);
            // After the restart the point follows only while the offset is below -899. From there
            // on it is merely capped: a value above restart_1C6_limit is cut to it, and a lower
            // one stays.
            if (sub_record_0()->offset_y() < restarted_below) goto follow;
            BLOCK(0x8012B070, 7);
            if (restart_1C6_limit >= record_800E8008->point_38()->y()) goto end_test;
            BLOCK(0x8012B08C, 2);
            record_800E8008->point_38()->y() = restart_1C6_limit;
            goto end_test;
        before_restart:
            BLOCK(0x8012B094, 4);
            if (sub_record_0()->offset_y() < restart_from) goto follow;
            BLOCK(0x8012B0A4, 4);
            // The restart happens once, because the flag set here is cleared only in phase 1. As
            // the offset jumps, +0x3A is made anew from it instead of being stepped. The speed of
            // 8 becomes 9 before the next move.
            CALL(resident_8006CBD0(block_188, phase_2_record), 0x8012B0B4, 14);
            sub_record_0()->offset_y() = restart_offset_y;
            last_sub_record()->half_3A() = -sub_record_0()->offset_y();
            sub_record_0()->phase_2_speed() = 8;
            self->restarted() = 1;
        follow:
            JOIN(0x8012B0EC, 6);
            follow_sub_record_0();
        end_test:
            JOIN(0x8012B104, 5);
            // An offset of exactly -320 still goes on for another call. An overshoot, such as -330
            // plus 32 giving -298, is put back to -320, and +0x3A is set to 320 to match.
            if (sub_record_0()->offset_y() < phase_2_end_offset + 1) goto phase_2_goes_on;
            BLOCK(0x8012B188, 23);
            sub_record_0()->offset_y() = phase_2_end_offset;
            last_sub_record()->half_3A() = -phase_2_end_offset;
            advance();
            // byte_76 stays raised through phase 3 and is cleared when its 20 calls are over. The
            // end of phase 17 raises it again for the 60 calls of phase 18.
            record_800E8008->byte_76() = 1;
            self->countdown() = 20;
            sequence_progress = sequence_9;
            CALL(resident_80074590(142, 0, 24), 0x8012B1E4, 11);
            place_offset_point();
            i = 0;
        burst:
            JOIN(0x8012B210, 6);
            // All eight effects use the same point. One that is not made is passed over together
            // with its number, so the values 0 to 7 in byte_07 can have gaps.
            effect_parent = sub_record_0();
            CALL(resident_8003116C(burst_effect, point.get(), value_minus_100), 0x8012B228, 2);
            if (made == 0) goto next_effect;
            BLOCK(0x8012B230, 6);
            made->parent() = effect_parent;
            made->byte_28() = made->byte_28() | 0x80;
            made->byte_07() = i;
        next_effect:
            JOIN(0x8012B248, 4);
            i = i + 1;
            if (s32(i) < burst_size) goto burst;
            BLOCK(0x8012B258, 2);
            goto epilogue;
        phase_2_goes_on:
            BLOCK(0x8012B268, 6);
            // The routine is called only when the low three bits of the scratch half are 0, which
            // is one value in eight.
            if (scratch_1F80017C & 7) goto epilogue;
            BLOCK(0x8012B280, 4);
            CALL(resident_80074590(154, 0, 0), 0x8012B290, 2);
            goto epilogue;
        }
        CASE(0x8012B298, 7) {
            // The phase before stored 20, so the 20th call gets true. A countdown entered at 0
            // would wrap to 65535 first, so every phase that tests ran_out() relies on the phase
            // before it to store a count above 0.
            if (!ran_out()) goto epilogue;
            BLOCK(0x8012B2B4, 6);
            advance();
            record_800E8008->byte_76() = 0;
            goto epilogue;
        }
        CASE(0x8012B2CC, 10) {
            self->countdown() = 30;
            advance();
            CALL(resident_8006CBD0(block_188, phase_4_record), 0x8012B2F4, 4);
            CALL(resident_8006CC1C(block_188, phase_4_second_record, 64), 0x8012B304, 2);
            goto epilogue;
        }
        CASE(0x8012B30C, 7) {
            if (!ran_out()) goto epilogue;
            BLOCK(0x8012B328, 3);
            self->countdown() = 30;
            advance();
            goto epilogue;
        }
        CASE(0x8012B334, 4) {
            // The 30 from phase 5 is counted down here without ran_out(), because the countdown
            // has to stay at 0 during the raising calls that follow. Waiting and raising calls
            // both end at the shared call in the block of phase 8.
            if (self->countdown() != 0) goto phase_6_countdown;
            BLOCK(0x8012B344, 4);
            CALL(resident_80074590(26, 10, 0), 0x8012B354, 3);
            sequence_progress = sequence_10;
            i = 1;
        raise_sub_record:
            JOIN(0x8012B360, 7);
            self->sub_record(i)->angle_08() = self->sub_record(i)->angle_08() + angle_08_step;
            if (self->sub_record(i)->angle_08() < 0) goto next_sub_record;
            BLOCK(0x8012B37C, 1);
            self->sub_record(i)->angle_08() = 0;
        next_sub_record:
            JOIN(0x8012B380, 3);
            i = i + 1;
            if (s32(i) < 5) goto raise_sub_record;
            BLOCK(0x8012B38C, 4);
            // Sub-records 1 to 4 began at the same angle and take the same step, so sub-record 1
            // stands for all four.
            if (self->sub_record(1)->angle_08() < 0) goto call_8006CDCC;
            BLOCK(0x8012B39C, 4);
            advance();
            goto call_8006CDCC;
        phase_6_countdown:
            BLOCK(0x8012B3AC, 3);
            --self->countdown();
            goto call_8006CDCC;
        }
        CASE(0x8012B3E0, 8) {
            advance();
            CALL(resident_8006CC1C(block_188, phase_7_record, 128), 0x8012B400, 6);
            sub_record_0()->half_10() = 0;
            self->countdown() = 20;
            goto epilogue;
        }
        CASE(0x8012B418, 7) {
            // The waiting calls also go through resident_8006CDCC; only the call that ends the
            // countdown emits and writes 11.
            if (!ran_out()) goto call_8006CDCC;
            BLOCK(0x8012B434, 3);
            CALL(resident_80074590(144, -2, 40), 0x8012B440, 6);
            advance();
            CALL(emit(self, 1), 0x8012B458, 3);
            sequence_progress = sequence_11;
        call_8006CDCC:
            JOIN(0x8012B464, 2);
            CALL(resident_8006CDCC(block_188), 0x8012B46C, 2);
            goto epilogue;
        }
        CASE(0x8012B474, 2) {
            CALL(resident_8006CDCC(block_188), 0x8012B47C, 2);
            // An answer of 0 keeps the phase for another call. Any other answer ends it, even if
            // the effect is then not made, and every path still reaches the paced emit in the
            // block of phase 10.
            if (v0 == 0) goto call_8012A54C;
            BLOCK(0x8012B484, 20);
            self->countdown() = 60;
            advance();
            place_offset_point();
            linked_sub_record = sub_record_0();
            CALL(resident_8003116C(phase_9_effect, point.get(), value_minus_100), 0x8012B4D4, 2);
            if (made == 0) goto call_8012A54C;
            BLOCK(0x8012B4DC, 6);
            link_effect();
            goto call_8012A54C;
        }
        CASE(0x8012B4F4, 7) {
            if (!ran_out()) goto call_8012A54C;
            BLOCK(0x8012B510, 4);
            advance();
        call_8012A54C:
            JOIN(0x8012B520, 3);
            CALL(emit(self, 0), 0x8012B52C, 2);
            goto epilogue;
        }
        CASE(0x8012B534, 17) {
            main_actor->state() = 34;
            main_actor->sub_state() = 0;
            sequence_progress = sequence_12;
            advance();
            // Phase 12 counts on these three values: a start from rest, a gain of 1 a call, and a
            // countdown of 0, which makes its first tick call the routine at once. That happens
            // within this same call.
            sub_record_0()->turn_speed() = 0;
            sub_record_0()->turn_acceleration() = 1;
            self->tick_countdown() = 0;
            goto at_0x8012B578;
        }
        CASE(0x8012B578, 4) {
            RUN(0x8012B588, 0x8012B5BC, tick());
            JOIN(0x8012B5C4, 3);
            CALL(emit(self, 0), 0x8012B5D0, 16);
            spin();
            accelerate();
            // The main actor is carried before it is turned, because face_pivot() reads its
            // position; in the other order the heading would belong to the place it has just left.
            CALL(carry_position(main_actor->position(), 1, 2), 0x8012B610, 14);
            CALL(face_pivot(), 0x8012B648, 7);
            main_actor->heading() = v0;
            if (sub_record_0()->turn_speed() < phase_12_end_speed) goto epilogue;
            BLOCK(0x8012B664, 10);
            advance();
            sequence_progress = sequence_13;
            CALL(change_main_state(113, 0), 0x8012B68C, 4);
            CALL(resident_8006CBD0(block_188, phase_12_record), 0x8012B69C, 16);
            place_offset_point();
            linked_sub_record = sub_record_0();
            CALL(resident_8003116C(phase_12_effect, point.get(), value_minus_100), 0x8012B6DC, 2);
            if (made == 0) goto epilogue;
            BLOCK(0x8012B6E4, 6);
            link_effect();
            goto epilogue;
        }
        CASE(0x8012B6FC, 4) {
            RUN(0x8012B70C, 0x8012B740, tick());
            JOIN(0x8012B748, 16);
            spin();
            accelerate();
            CALL(carry_position(main_actor->position(), 1, 2), 0x8012B788, 14);
            CALL(face_pivot(), 0x8012B7C0, 7);
            main_actor->heading() = v0;
            if (sub_record_0()->turn_speed() < phase_13_end_speed) goto epilogue;
            BLOCK(0x8012B7DC, 6);
            sequence_progress = sequence_14;
            self->countdown() = 30;
            advance();
            goto epilogue;
        }
        CASE(0x8012B7F4, 4) {
            RUN(0x8012B804, 0x8012B838, tick());
            JOIN(0x8012B840, 11);
            // Without accelerate() the turn speed stays where phase 13 left it. At 241 a call, the
            // 30 calls of this phase add 7230 to the angle.
            spin();
            CALL(carry_position(main_actor->position(), 1, 2), 0x8012B86C, 14);
            CALL(face_pivot(), 0x8012B8A4, 8);
            main_actor->heading() = v0;
            if (!ran_out()) goto epilogue;
            BLOCK(0x8012B8C4, 3);
            advance();
            goto epilogue;
        }
        CASE(0x8012B8D0, 4) {
            RUN(0x8012B8E0, 0x8012B914, tick());
            JOIN(0x8012B91C, 14);
            spin();
            accelerate();
            // Both outcomes go on to carry in the block of phase 16, so the main actor is moved on
            // the call that changes the phase too.
            if (sub_record_0()->turn_speed() < top_turn_speed + 1) goto carry;
            BLOCK(0x8012B954, 13);
            sequence_progress = sequence_15;
            sub_record_0()->turn_speed() = top_turn_speed;
            self->countdown() = 140;
            advance();
            goto carry;
        }
        CASE(0x8012B9B0, 4) {
            RUN(0x8012B9C0, 0x8012B9F4, tick());
            JOIN(0x8012B9FC, 22);
            spin();
            sink();
            // From -320 the offset loses 16 a call: after 61 calls it is -1296, which goes on, and
            // the 62nd gives -1312 and ends the phase. That last call no longer carries the main
            // actor.
            if (sub_record_0()->offset_y() < phase_16_end_offset) goto phase_16_end;
            BLOCK(0x8012BA54, 23);
            follow_sub_record_0();
        carry:
            JOIN(0x8012BAB0, 5);
            CALL(carry_position(main_actor->position(), 1, 2), 0x8012BAC4, 14);
            CALL(face_pivot(), 0x8012BAFC, 3);
            main_actor->heading() = v0;
            goto epilogue;
        phase_16_end:
            BLOCK(0x8012BB08, 7);
            sequence_progress = sequence_16;
            CALL(change_main_state(86, 0), 0x8012BB24, 8);
            scratch_1F800184 = 0;
            // From here the point takes its height from the main actor, as y minus 300, and phase
            // 17 renews it on each call. The first sub-record sets it again only at the end of
            // phase 18.
            record_800E8008->point_38()->y() = main_actor->y() - y_offset_300;
            advance();
            goto epilogue;
        }
        CASE(0x8012BB44, 4) {
            RUN(0x8012BB54, 0x8012BB88, tick());
            JOIN(0x8012BB90, 4);
            if (main_actor->flag_29() == 0) goto sinking;
            BLOCK(0x8012BBA0, 5);
            CALL(change_main_state(23, 4), 0x8012BBB4);
        sinking:
            BLOCK(0x8012BBB4, 27);
            record_800E8008->point_38()->y() = main_actor->y() - y_offset_300;
            spin();
            sink();
            // From -1312, 70 calls give exactly -2432, which still goes on; the 71st gives -2448,
            // and the offset is put back to -2432.
            if (sub_record_0()->offset_y() >= lowest_offset) goto epilogue;
            BLOCK(0x8012BC20, 32);
            sub_record_0()->offset_y() = lowest_offset;
            advance();
            record_800E8008->byte_76() = 1;
            self->countdown() = 60;
            // The linked-part motion arms on exactly this value. Phase 18 keeps it for 60 calls
            // before 18 replaces it, which leaves that motion time to see it.
            sequence_progress = sequence_17;
            CALL(change_main_state(185, 2), 0x8012BCA0, 2);
            goto epilogue;
        }
        CASE(0x8012BCA8, 5) {
            if (scratch_1F80017C & 3) goto phase_18_tick;
            BLOCK(0x8012BCBC, 4);
            CALL(resident_80074590(47, -8, 0), 0x8012BCCC);
        phase_18_tick:
            BLOCK(0x8012BCCC, 4);
            // The tick keeps its pace from the stored turn speed, although this phase does not
            // turn the first sub-record.
            RUN(0x8012BCDC, 0x8012BD10, tick());
            JOIN(0x8012BD18, 7);
            if (!ran_out()) goto epilogue;
            BLOCK(0x8012BD34, 9);
            advance();
            record_800E8008->byte_76() = 0;
            self->countdown() = 60;
            CALL(resident_8006CBD0(block_188, phase_18_record), 0x8012BD58, 17);
            record_800E8008->point_38()->x() = self->x();
            record_800E8008->point_38()->z() = self->z();
            sequence_progress = sequence_18;
            follow_sub_record_0();
            CALL(change_main_state(2, 2), 0x8012BD9C, 2);
            goto epilogue;
        }
        CASE(0x8012BDA4, 4) {
            RUN(0x8012BDB4, 0x8012BDE8, tick());
            JOIN(0x8012BDF0, 12);
            spin();
            if (!ran_out()) goto epilogue;
            BLOCK(0x8012BE20, 5);
            self->countdown() = 32;
            advance();
            goto epilogue;
        }
        CASE(0x8012BE3C, 4) {
            RUN(0x8012BE4C, 0x8012BE80, tick());
            JOIN(0x8012BE88, 16);
            spin();
            // Over the 32 calls stored by phase 19 the point gains 32 * 16 = 512.
            record_800E8008->point_38()->y() = record_800E8008->point_38()->y() + phase_20_step;
            if (!ran_out()) goto epilogue;
            BLOCK(0x8012BEC8, 11);
            advance();
            // This value starts the second fall of the linked-part motion. Its first fall has had
            // the 60 calls of phase 19 and the 32 of this phase.
            sequence_progress = sequence_19;
            CALL(resident_8006CBD0(block_188, phase_20_record), 0x8012BEF4, 2);
            goto epilogue;
        }
        CASE(0x8012BEFC, 5) {
            // The linked-part motion takes the byte to 20 and 21, and another actor has to bring
            // it to 23. A higher value ends the wait as well.
            if (sequence_progress < sequence_23) goto epilogue;
            BLOCK(0x8012BF10, 1);
            // The driver still finishes its running block for this frame; it reads the new state
            // on its next call and then takes its final block.
            self->lifecycle_byte() = Life::final;
        }
        END_JUMP
    epilogue:
        JOIN(0x8012BF14, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::composite_kinds

BODY(stage_d, func_8012AE84, stage_d::composite_kinds::kind_4_sequence());
