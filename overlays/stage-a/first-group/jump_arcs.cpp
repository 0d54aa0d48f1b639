// The jump arc step routines: each moves its record between fixed points of the stage and throws it along a jump arc,
// and answers whether its whole sequence is over.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "overlays/stage-a/first-group/first_group.h"

using namespace first_group;

namespace {

// The acceleration lives in the record because the throw and the flight happen in different calls:
// aim writes it once, and fly_toward adds it to the vertical speed in each flight call.
struct ArcObject : Actor {
    FIELD(s16, vertical_acceleration, 0x50)
};

enum Argument { argument_0 = 0, argument_1 = 1, argument_11 = 11 };  // resident_80041718's a1, with a2 = argument_a2

constexpr int argument_a2 = 8, arc_acceleration = 416, speed_factor = 3072, vertical_speed_cap = 14336;
constexpr int y_step = 16, wait_calls = 30, aim_start_x = 13745, aim_start_z = 5708;
constexpr int linked_object = 2326, value_2314 = 2314, landing_offset = 70;
constexpr Spot landing_point{spot_13106.x, rise_start_y, spot_13106.z};

constexpr Ref<ArcObject> record{s0};
constexpr Int phase{v1}, finished{v0};

Call call_80074590() { return resident_80074590(7, 2, 0); }

/// Starts with a call: RUN(first, first + 0x24, ...). `last_count` is the length of its last block.
Answer aim(Spot target, int initial_vertical_speed, u32 last_count) {
    // All three names stand for v0, the register in which a call leaves its result, so each value
    // has to be used up before the next CALL replaces it.
    constexpr Int angle{v0}, cosine{v0}, sine{v0};

    // Positions in here count from the first address of the caller's RUN, which lets both routines
    // share the section. last_count reaches on into the caller: 0x8013180C plus 14 instructions of
    // 4 bytes is 0x80131844, where the next block of arc_after_wait starts.
    SECTION(0) {
        // The z difference goes first, then x. Both wrap to 16 bits, so a target more than 32767
        // units away on an axis would turn the direction round.
        a0 = s16(target.z - record->z());
        a1 = s16(target.x - record->x());
        CALL(resident_atan2(a0, a1), 0x00, 5);
        // The heading is the negated angle. Its cosine is unchanged, but its sine has the opposite
        // sign, which is why motion_z below negates the sine again to point at the target.
        record->heading() = -angle;
        CALL(resident_cos(s16(-angle)), 0x14, 4);
        record->motion_x() = cosine >> 4;
        CALL(resident_sin(record->heading()), 0x24, last_count);
        // The minus applies before the shift, and the shift rounds down: a sine of 5 gives -5 >> 4
        // = -1, whereas -(5 >> 4) would give 0.
        record->motion_z() = -sine >> 4;
        record->vertical_speed() = initial_vertical_speed;
        record->vertical_acceleration() = arc_acceleration;
        record->speed() = speed_factor;
        return done();
    }
}

/// Moves by the direction times the speed, puts x and z on the target once x is the target's or less, and adds the
/// acceleration to the vertical speed. Each step reads its direction before the speed. RUN(first, first + 0x38, ...)
Answer fly_toward(Spot target) {
    SECTION(0) {
        {
            const s32 along_x = record->motion_x();
            record->fine_x() += mul(along_x, record->speed());
            const s32 along_z = record->motion_z();
            record->fine_z() += mul(along_z, record->speed());
        }
        // Only x decides, so the throw has to start at a greater x than the target's; otherwise
        // the record would jump onto the target in the first flight call. The horizontal motion
        // goes on after that, and this puts it back in each call until the fall ends.
        if (record->x() <= target.x) {
            BLOCK(0x00, 4);
            record->x() = target.x;
            record->z() = target.z;
        }
        JOIN(0x10, 10);
        // The speed is raised first and then limited. From -10240 it is 14304 after 59 calls; the
        // 60th makes it 14720, which is cut to 14336.
        if ((record->vertical_speed() += record->vertical_acceleration()) >= vertical_speed_cap) {
            BLOCK(0x38, 1);
            record->vertical_speed() = vertical_speed_cap;
        }
        return done();
    }
}

// Runs after fly_toward, so it uses the speed already raised in this call: the first flight step
// after a throw at -10240 uses -9824. A negative speed lowers y, which is upward here.
void vertical_motion() { record->fine_y() += record->vertical_speed() * 256; }

/// Spawns a linked object, moves along y to -8452, waits 30 calls, is placed at x 13745, z 5708, rises to -8652, and is
/// thrown along an arc that ends at arc_end_spot.
Answer arc_after_wait() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Table<u32> phase_table{0x8010A178};
    constexpr int phase_count = 5, initial_vertical_speed = -10240;
    constexpr Ref<Actor> linked{v0};

    ROUTINE(0x8013169C, 10) {
        frame.open();
        record = a0;
        phase = record->phase_byte();
        // Keeps the table index within 0 to 4. A greater phase byte changes nothing and answers
        // false.
        if (phase >= phase_count) goto unfinished;
        BLOCK(0x801316C4, 7);
        JUMP(phase_table[phase])
        CASE(0x801316E0, 4) {  // spawns the linked object
            CALL(resident_80031220(linked_object, 0, -30), 0x801316F0, 2);
            // A spawn that returns zero is not tried again: the phase still advances and the
            // sequence goes on without a linked object.
            if (linked) {
                BLOCK(0x801316F8, 2);
                linked->parent() = record;
            }
        }
        CASE(0x80131700, 9) {  // moves y to -8452
            // y grows by 16 a call, and a step that goes too far is cut back: from -8460 it
            // reaches -8444 and is then set to -8452. The call counter is cleared at that moment
            // so that the wait starts from zero.
            if ((record->y() += y_step) < rise_start_y) goto unfinished;
            BLOCK(0x80131724, 7);
            record->y() = rise_start_y;
            record->call_counter() = 0;
            ++record->phase_byte();
            goto unfinished;
        }
        CASE(0x80131740, 9) {  // waits
            // The counter is raised before the test, so 29 calls end here and the 30th goes on to
            // place the record at the launch point.
            if (++record->call_counter() < wait_calls) goto unfinished;
            BLOCK(0x80131764, 6);
            record->x() = aim_start_x;
            record->z() = aim_start_z;
            goto advance;
        }
        CASE(0x8013177C, 9) {  // rises and aims
            s1 = rise_end_y;
            RUN(0x801317A0, 0x801317A8, rise(record));
            if (!passed()) goto unfinished;
            BLOCK(0x801317C0, 10);
            RUN(0x801317E8, 0x8013180C, aim(arc_end_spot, initial_vertical_speed, 14));
            // Fixes the launch height exactly, whatever y the rise ended on. aim reads only x and
            // z, so it can run before this.
            record->y() = rise_end_y;
            CALL(call_80074590(), 0x80131844, 4);
            CALL(resident_80041718(record, argument_11, argument_a2), 0x80131854);
        }
        CASE(0x80131868, 19) {  // flight
            RUN(0x801318B4, 0x801318EC, fly_toward(arc_end_spot));
            JOIN(0x801318F0, 7);
            vertical_motion();
            // Landing needs a speed that is no longer negative as well as enough y; by y alone, a
            // throw from at or below the target's height could end while still going up. From
            // -10240 the speed first turns positive, at 160, in the 25th flight call.
            IF (record->vertical_speed() < 0, OR(0x8013190C, 5, record->y() < arc_end_spot.y)) goto unfinished;
            BLOCK(0x80131920, 9);
            place(record, arc_end_spot);
            CALL(resident_80041718(record, argument_1, argument_a2), 0x80131944, 2);
            // The phase byte stays at the flight phase, so the end of the sequence shows only in
            // this answer.
            finished = true;
            goto finish;
        }
        END_JUMP
        BLOCK(0x80131854, 1);
    advance:
        JOIN(0x80131858, 4);
        ++record->phase_byte();
        finished = false;
        goto finish;
    unfinished:
        BLOCK(0x8013194C, 1);
        finished = false;
    finish:
        JOIN(0x80131950, 5);
        return frame.ret();
    }
}

// Throws the record from where it stands to landing_point, then lifts it to rise_end_y. The phase
// byte picks one stage per call; the answer is true only in the call that ends the rise, and a
// phase above 2 does nothing and answers false.
Answer arc_then_rise() {
    enum Phase { aiming, in_flight, rising };
    constexpr Frame frame{24, 16, s0, ra};
    constexpr int initial_vertical_speed = -6144;

    ROUTINE(0x80131964, 8) {
        frame.open();
        record = a0;
        phase = record->phase_byte();
        RUN(0x80131984, 0x801319A4, section::pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(aiming) {
            BLOCK(0x801319AC, 11);
            RUN(0x801319D8, 0x801319FC, aim(landing_point, initial_vertical_speed, 13));
            CALL(resident_80041718(record, argument_11, argument_a2), 0x80131A30, 5);
            ++record->phase_byte();
        }
        WHEN(in_flight) {
            BLOCK(0x80131A44, 19);
            RUN(0x80131A90, 0x80131AC8, fly_toward(landing_point));
            JOIN(0x80131ACC, 10);
            vertical_motion();
            // There is no speed test here, so the throw has to start far enough above the landing
            // height: if the first step leaves y at -8452 or more, the flight ends at once.
            if (record->y() >= landing_point.y) {
                BLOCK(0x80131AF4, 10);
                place(record, landing_point);
                CALL(resident_80041718(record, argument_0, argument_a2), 0x80131B1C, 4);
                CALL(call_80074590(), 0x80131B2C, 7);
                // The call below is given the record's own position, so y is shifted by 70 just
                // for that call and then put back: -8452, -8382, -8452.
                record->y() += landing_offset;
                CALL(resident_800312D4(value_2314, record->position(), -10), 0x80131B48, 7);
                record->y() -= landing_offset;
                ++record->phase_byte();
            }
        }
        WHEN(rising) {
            BLOCK(0x80131B64, 9);
            RUN(0x80131B88, 0x80131B90, rise(record));
            if (passed()) {
                BLOCK(0x80131BA8, 2);
                record->y() = rise_end_y;
                finished = true;
                goto finish;
            }
        }
        BLOCK(0x80131BB0, 1);
        finished = false;
    finish:
        JOIN(0x80131BB4, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013169C, arc_after_wait());
BODY(stage_a, func_80131964, arc_then_rise());
