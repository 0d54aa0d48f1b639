// The linked-part motion of the kind-2 composite actor: in step with the sequence byte it places its inner
// sub-records at 3000, lets them fall one after another up to their limits, where each lands and then swings in two
// phases, with calls of resident_8003116C at five points on an arc, and raises the main actor's signal byte while
// sub-records are moving.
#include "overlays/stage-d/composite-kinds/composite_kinds.h"

namespace stage_d::composite_kinds {
namespace {

// Values 0 to 6 have a block, and that of 6 is the epilogue itself, where a finished motion stays.
// The test before the jump keeps a larger value from reading past the table.
constexpr u32 block_count = 7;
constexpr Table<u32> sequence_table{0x80109D00};
constexpr Table<u8> fall_order{0x80149F84};  // by position from 2: the sub-record that moves there in the first fall

/// The limit of each sub-record of the row, and the angle triple that it takes once the second fall begins.
struct FallEntry : Record {
    // Entries are 16 bytes apart and indexed by the sub-record's own number, not by its position
    // in the order of falling.
    static constexpr u32 size = 16;
    FIELD(s16, limit, 0x4)
    FIELD(u16, angle_08, 0x8)
    FIELD(u16, angle_0A, 0xA)
    FIELD(u16, angle_0C, 0xC)
};
constexpr Array<FallEntry> fall_entries{0x80149F90};

/// Fields of the actor as this motion names them.
struct LinkedParts : CompositeActor {
    // Landings and swings set this mark. A sub-record still on its first way down does not, so the
    // signal starts with a landing.
    FIELD(u8, motion_mark, 0x2B)   // a sub-record moved in this call
    FIELD(s16, signal_flag, 0x60)  // 1 while this motion holds the main actor's signal byte raised
    FIELD(u16, pace_mask, 0x62)
};

/// Fields of a sub-record that this motion gives a meaning; it drives the sub-record's +2 (offset_y).
struct FallingPart : ActorSubrecord {
    // The arming loops set these four before a fall reads them. Speed and acceleration stay in use
    // after the landing, for the rebound.
    FIELD(s16, acceleration, 0x10)
    FIELD(s16, speed, 0x12)
    FIELD(s16, swing_speed, 0x14)
    FIELD(s16, phase, 0x16)  // 0 before the first landing, 1 and 2 swinging, 3 and above done
};

// Values of the sequence byte that the motion waits for and writes.
constexpr u8 arming_value = 17, falling_value = 18, second_falling_value = 19, swings_done = 20, motion_done = 21;
// The signal that the motion gives in the main actor's signal byte: 1 while sub-records move, 3 once they have stopped.
constexpr u8 moving_signal = 1, stopped_signal = 3;
constexpr s16 start_offset = 3000, armed_offset = -3000, second_offset = -2400, landing_speed = -12;
// The points lie at angles 1024, 1433, 1842, 2251 and 2660.
constexpr s16 arc_start = 1024, arc_step = 409, arc_x = 200, arc_z = 300, arc_y = 90;
constexpr int arc_points = 5, last_arc_index = 5;

// The actor, the index, the sub-record and the arc's values are all in saved registers, so they
// outlast the resident calls made inside the loops. v0 and v1 do not.
constexpr Ref<LinkedParts> self{s0};
constexpr Int index{s1}, angle{s3}, point_count{s4}, dx{s5};
constexpr Ref<FallingPart> sub_record{s2};
constexpr Ref<Actor> made{v0};
constexpr LocalRecord<Position> point{16};

Ptr<FallingPart> sub_record_at(s32 i) { return self->sub_record(i).as<FallingPart>(); }
/// Byte +8 is read afresh for each test.
bool inside_row(s32 i) { return i < s32(self->number_of_sub_records()) - 2; }
void advance() { ++self->sequence_value(); }

/// Calls resident_8003116C at five points on an arc about the sub-record, from angle 1024 on. The motion holds two
/// copies.
Answer arc() {
    SECTION(0x8012C308) {
        BLOCK(0x8012C308, 1);
        angle = arc_start;
        point_count = 0;
    next_point:
        JOIN(0x8012C30C, 5);
        CALL(resident_cos(s16(angle)), 0x8012C320, 8);
        // The shift by 12 takes out the scale of the cosine, so 4096 gives the full 200. dx has to
        // be worked out before the sine call, which overwrites v0.
        dx = (arc_x * s32(v0)) >> 12;
        CALL(resident_sin(s16(angle)), 0x8012C340, 20);
        angle = angle + arc_step;
        point->x() = sub_record->x() + dx;
        point->y() = sub_record->y() + arc_y;
        point->z() = sub_record->z() - ((arc_z * s32(v0)) >> 12);
        CALL(resident_8003116C(0, point.get(), value_minus_100), 0x8012C390, 6);
        made->byte_28() = made->byte_28() | 0x80;  // the answered record is used without a test
        point_count = point_count + 1;
        if (s32(point_count) < arc_points) goto next_point;
        return done();
    }
}

Answer linked_part_motion() {
    constexpr Frame frame{72, 32, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x8012BF34, 20) {
        frame.open();
        self = a0;
        v1 = self->sequence_value();
        if (u32(v1) >= block_count) goto epilogue;
        BLOCK(0x8012BF84, 5);
        JUMP(sequence_table[v1])
        CASE(0x8012BF98, 5) {
            // An actor that starts when the byte already reads 21 or more goes straight to value 6
            // and moves nothing.
            if (sequence_progress >= motion_done) goto finished;
            BLOCK(0x8012BFAC, 9);
            advance();
            index = 2;
            if (!inside_row(index)) goto epilogue;
        place:
            BLOCK(0x8012BFD0, 10);
            sub_record_at(index)->offset_y() = start_offset;
            index = index + 1;
            if (inside_row(index)) goto place;
            BLOCK(0x8012BFF8, 2);
            goto epilogue;
        finished:
            BLOCK(0x8012C000, 3);
            self->sequence_value() = 6;
            goto epilogue;
        }
        CASE(0x8012C00C, 5) {
            // Only 17 itself arms the sub-records; the kind-4 sequence holds it for the 60 calls
            // of its phase 18.
            if (sequence_progress != arming_value) goto epilogue;
            BLOCK(0x8012C020, 8);
            advance();
            index = 2;
            if (!inside_row(index)) goto armed;
        arm:
            BLOCK(0x8012C040, 14);
            sub_record = sub_record_at(index);
            sub_record->offset_y() = armed_offset;
            sub_record->speed() = 0;
            sub_record->acceleration() = 1;
            sub_record->phase() = 0;
            sub_record->swing_speed() = 64;
            index = index + 1;
            if (inside_row(index)) goto arm;
        armed:
            BLOCK(0x8012C078, 8);
            // fall_reach is the last position that takes part, so 2 lets only the first sub-record
            // of the row go.
            self->fall_reach() = 2;
            self->fall_counter() = 0;
            self->motion_mark() = 0;
            self->signal_flag() = 0;
            goto epilogue;
        }
        CASE(0x8012C098, 5) {
            if (sequence_progress < falling_value) goto epilogue;
            BLOCK(0x8012C0AC, 5);
            if (self->fall_reach() < 2) goto first_pace;
            BLOCK(0x8012C0C0, 4);
            index = 2;
        first_fall_test:
            JOIN(0x8012C0D0, 5);
            // The loop ends at fall_reach or at the end of the row, whichever comes first, since
            // fall_reach can grow past the row.
            if (!inside_row(index)) goto first_pace;
            BLOCK(0x8012C0E4, 26);
            {
                // The position is first turned into a sub-record number, and the limit is looked
                // up by that number. The offset takes the old speed: from -3000 it reads -3000,
                // -2999 and -2997 after three passes. The angle goes on turning when the offset is
                // held at its limit.
                const s32 j = fall_order[index];
                sub_record = sub_record_at(j);
                const s16 offset = sub_record->offset_y(), speed = sub_record->speed();
                sub_record->offset_y() = offset + speed;
                sub_record->speed() = speed + sub_record->acceleration();
                sub_record->angle_0C() = sub_record->angle_0C() + 64;
                v1 = fall_entries[j]->limit();
            }
            if (s16(v1) >= sub_record->offset_y()) goto first_next;
            BLOCK(0x8012C14C, 1);
            sub_record->offset_y() = v1;
        first_next:
            JOIN(0x8012C150, 5);
            index = index + 1;
            if (s32(index) <= self->fall_reach()) goto first_fall_test;
        first_pace:
            BLOCK(0x8012C164, 9);
            // Every fourth call lets one more sub-record go. It first moves in the next call, as
            // the loop above has already run.
            if ((++self->fall_counter() & 3) != 0) goto first_wait;
            BLOCK(0x8012C188, 3);
            ++self->fall_reach();
        first_wait:
            JOIN(0x8012C194, 5);
            // The second fall starts as soon as 19 is read, whether or not the first one has
            // reached all its limits.
            if (sequence_progress != second_falling_value) goto epilogue;
            BLOCK(0x8012C1A8, 8);
            advance();
            index = 2;
            if (!inside_row(index)) goto second_armed;
        second_arm:
            BLOCK(0x8012C1C8, 27);
            sub_record = sub_record_at(index);
            sub_record->offset_y() = second_offset;
            sub_record->speed() = 16;
            sub_record->acceleration() = 2;
            sub_record->phase() = 0;
            sub_record->swing_speed() = 64;
            sub_record->angle_08() = fall_entries[index]->angle_08();
            sub_record->angle_0A() = fall_entries[index]->angle_0A();
            sub_record->angle_0C() = fall_entries[index]->angle_0C();
            index = index + 1;
            if (inside_row(index)) goto second_arm;
        second_armed:
            BLOCK(0x8012C234, 10);
            self->fall_reach() = 2;
            self->fall_counter() = 0;
            self->motion_mark() = 0;
            self->signal_flag() = 0;
            self->pace_mask() = 31;
            goto epilogue;
        }
        CASE(0x8012C25C, 6) {
            self->motion_mark() = 0;
            if (self->fall_reach() < 2) goto pace;
            BLOCK(0x8012C274, 2);
            index = 2;
        fall_test:
            JOIN(0x8012C27C, 5);
            if (!inside_row(index)) goto swings;
            BLOCK(0x8012C290, 20);
            sub_record = sub_record_at(index);
            {
                const s16 offset = sub_record->offset_y(), speed = sub_record->speed();
                sub_record->offset_y() = offset + speed;
                sub_record->speed() = speed + sub_record->acceleration();
            }
            v1 = fall_entries[index]->limit();  // read once, for the test and the landing
            // Reaching the limit exactly is not yet a landing; the offset has to pass it and is
            // then put back.
            if (s16(v1) >= sub_record->offset_y()) goto next_fall;
            BLOCK(0x8012C2E0, 3);
            sub_record->offset_y() = v1;
            // The offset is held at its limit in every phase, but the sound, the arc and the
            // rebound belong to the first landing alone.
            if (sub_record->phase() != 0) goto next_fall;
            BLOCK(0x8012C2EC, 4);
            CALL(resident_80074590(133, -10, 27), 0x8012C2FC, 3);
            // Only indices 2 to 5 get an arc; sub-records further along the row land without one.
            if (s32(index) >= last_arc_index + 1) goto landed;
            RUN(0x8012C308, 0x8012C390, arc());
        landed:
            BLOCK(0x8012C3A8, 15);
            // With acceleration 4 the rebound moves by -12, -8, -4, 0, 4, 8 and 12, so the offset
            // goes 24 below the limit and is back on it after seven passes.
            sub_record->speed() = landing_speed;
            sub_record->acceleration() = 4;
            // The swing loop below runs in the same call and so already finds phase 1 for this
            // sub-record.
            ++sub_record->phase();
            self->motion_mark() = 1;
            CALL(resident_80054DAC(main_actor, 180, 0), 0x8012C3E4);
        next_fall:
            BLOCK(0x8012C3E4, 5);
            index = index + 1;
            if (s32(index) <= self->fall_reach()) goto fall_test;
        swings:
            BLOCK(0x8012C3F8, 4);
            if (self->fall_reach() < 2) goto pace;
            BLOCK(0x8012C408, 1);
            index = 2;
        swing_test:
            JOIN(0x8012C40C, 5);
            if (!inside_row(index)) goto pace;
            BLOCK(0x8012C420, 5);
            sub_record = sub_record_at(index);
            v1 = sub_record->phase();
            if (s16(v1) == 1) goto swing_phase_1;
            BLOCK(0x8012C434, 2);
            if (s16(v1) == 2) goto swing_phase_2;
            BLOCK(0x8012C43C, 2);
            if (s16(v1) == 0) goto next_swing;
            BLOCK(0x8012C444, 5);
            // The last sub-record of the row is the last to be let go, so its third phase ends the
            // whole block. The test matches one index only, which keeps advance() from running
            // twice in a call.
            if (s32(index) != s32(self->number_of_sub_records()) - 3) goto next_swing;
            BLOCK(0x8012C458, 5);
            advance();
            sequence_progress = swings_done;
            goto next_swing;
        swing_phase_1:
            BLOCK(0x8012C46C, 8);
            {
                // The swing adds 64, 0 and -64 to the angle, which brings it back to where it
                // began. The third pass leaves a speed of -128, below -64, and so starts the
                // smaller swing at 32.
                const s16 swing = sub_record->swing_speed();
                sub_record->angle_0C() = sub_record->angle_0C() + swing;
                sub_record->swing_speed() = swing - 64;
            }
            if (sub_record->swing_speed() >= -64) goto swing_phase_1_marked;
            BLOCK(0x8012C48C, 4);
            sub_record->swing_speed() = 32;
            ++sub_record->phase();
        swing_phase_1_marked:
            JOIN(0x8012C49C, 3);
            self->motion_mark() = 1;
            goto next_swing;
        swing_phase_2:
            BLOCK(0x8012C4A8, 7);
            {
                // Here the steps are 32, 0 and -32, again adding up to 0, and the third pass ends
                // the swing with a speed of -64.
                const s16 swing = sub_record->swing_speed();
                sub_record->angle_0C() = sub_record->angle_0C() + swing;
                sub_record->swing_speed() = swing - 32;
            }
            if (sub_record->swing_speed() >= -32) goto swing_phase_2_marked;
            BLOCK(0x8012C4C4, 3);
            if (s32(index) >= last_arc_index + 1) goto swing_ended;
            RUN(0x8012C4D0, 0x8012C558, arc());
        swing_ended:
            BLOCK(0x8012C570, 4);
            ++sub_record->phase();
        swing_phase_2_marked:
            JOIN(0x8012C580, 3);
            self->motion_mark() = 1;
        next_swing:
            JOIN(0x8012C58C, 5);
            index = index + 1;
            if (s32(index) <= self->fall_reach()) goto swing_test;
        pace:
            BLOCK(0x8012C5A0, 8);
            // With mask 31 the reach grows at counts 32, 64 and 96. It is then 5 and the mask
            // becomes 15, so it grows at 112, 128 and 144; now 8, it sets the mask to 7 and grows
            // every 8 calls.
            v0 = u16(self->fall_counter() + 1);
            self->fall_counter() = v0;
            if ((v0 & self->pace_mask()) != 0) goto signal;  // the count is stored before the mask is read
            BLOCK(0x8012C5C0, 7);
            v1 = ++self->fall_reach();
            if (s16(v1) >= 8) goto fast_pace;
            BLOCK(0x8012C5DC, 2);
            if (s16(v1) < 5) goto signal;
            BLOCK(0x8012C5E4, 3);
            self->pace_mask() = 15;
            goto signal;
        fast_pace:
            BLOCK(0x8012C5F0, 4);
            self->pace_mask() = 7;
        signal:
            JOIN(0x8012C600, 4);
            if (self->motion_mark() == 0) goto quiet;
            BLOCK(0x8012C610, 3);
            // The signal is written once for each stretch of movement. If another routine changes
            // the byte meanwhile, it is not raised again until a quiet call has cleared the flag.
            if (self->signal_flag() != 0) goto signalled;
            BLOCK(0x8012C61C, 6);
            record_800E8008->signal() = moving_signal;
            self->signal_flag() = 1;
        signalled:
            JOIN(0x8012C634, 3);
            self->motion_mark() = 0;
            goto epilogue;
        quiet:
            BLOCK(0x8012C640, 4);
            // A byte of 0 is left alone, so 3 is written only over a signal that still stands.
            if (record_800E8008->signal() == 0) goto unsignalled;
            BLOCK(0x8012C650, 2);
            record_800E8008->signal() = stopped_signal;
        unsignalled:
            JOIN(0x8012C658, 2);
            self->signal_flag() = 0;
            goto epilogue;
        }
        CASE(0x8012C660, 6) {
            self->countdown() = 20;
            advance();
            goto epilogue;
        }
        CASE(0x8012C678, 7) {
            // The block before stored 20, so the 20th call here writes 21 and moves on to value 6.
            if (--self->countdown() != 0) goto epilogue;
            BLOCK(0x8012C694, 6);
            advance();
            sequence_progress = motion_done;
        }
        // Value 6 shares the address of the epilogue: the finished motion is still called but
        // changes nothing.
        ALSO(0x8012C6AC);
        END_JUMP
    epilogue:
        JOIN(0x8012C6AC, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::composite_kinds

BODY(stage_d, func_8012BF34, stage_d::composite_kinds::linked_part_motion());
