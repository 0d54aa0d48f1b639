// The ranged handles: five points in the overlay's data, each feeding a handle with a level, its base level less its
// shifted distance from ref_position, a handle that is restarted periodically while the main actor's +0x2A is 18 to 26,
// and one overall level that the points lower.
#include "game/game.h"

namespace stage_d::ranged_handles {
namespace {

/// A point of the table in the overlay's data.
struct RangedPoint : Record {
    // Keeps a set of handles fed with levels from the place of ref_position. The set-up marks all
    // five points as to be started and runs straight on into the first pass. A pass first serves
    // the periodic handle, then goes through the points: it works out a level, packs it with the
    // angle into two halves, and either starts the point's handle or feeds it. The levels also
    // come off one running total, which is handed on after the loop. The state of the handles
    // lives in the overlay's data, not in the actor, so it is shared by whatever runs this code.
    static constexpr u32 size = 24;
    FIELD(s16, x, 0x00)
    FIELD(s16, y, 0x02)
    FIELD(s16, z, 0x04)
    FIELD(s16, range, 0x06)           // it counts while the distance is below this
    FIELD(s16, distance_shift, 0x08)  // the distance, shifted right by this, is taken from the base level
    FIELD(s16, base_level, 0x0A)
    FIELD(s16, weight, 0x0C)  // of its level in the overall level
    FIELD(u8, handle_state, 0x0E)
    FIELD(u8, byte_0F, 0x0F)
    FIELD(u32, handle, 0x10)
    FIELD(u8, lowest_2A, 0x14)  // the lowest and highest main actor +0x2A for which it counts
    FIELD(u8, highest_2A, 0x15)
};

/// The actor's state byte +4 once it is set up.
struct HandleTableState {
    enum : u8 { per_frame_pass = 1 };
};

// A point goes from to_start to running when its start is attempted, and back when feeding its
// handle returns 0. A point with another value is left alone.
enum HandleState : u8 { to_start, running };

constexpr Array<RangedPoint> points{0x80148074};
// Five records of 24 bytes fill 0x80148074 up to 0x801480EC, where periodic_countdown lies, so the
// table can't grow in place.
constexpr u32 point_count = 5;
constexpr Cell<s32> periodic_countdown{0x801480EC};
constexpr Cell<u32> periodic_handle{0x801480F0};
constexpr Table<Address> start_cases{0x801096D8};

// Of the progress byte 0x800BF9E0: from here on point 4 takes level 0 and starts nothing.
constexpr u8 last_point_zero_from = 16;

constexpr u8 periodic_first_value = 18, periodic_values = 9;
constexpr s32 periodic_id = 157, rand_limit = 9, short_countdown = 150, long_countdown = 151;
constexpr s32 level_offset = 7000, top_level = 127, start_a2 = -127;
constexpr s32 points_0_to_2_id = 134, point_3_id = 128, point_4_id = 147;
// Shifted right by 2 at the end, this gives 8191, the overall level when no point lowers it.
constexpr s32 overall_start = 0x7FFC;

/// The halves of a packed value, each halved.
constexpr u32 halved(u32 packed) { return (packed >> 1) & 0x7FFF7FFF; }

// State 1 runs the pass, the set-up state prepares the points and then does the same, 2 and 3 hand
// over, and from 4 on nothing is done.
Answer run() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<RangedPoint> point{s1}, cleared{a0};
    constexpr Int state_byte{v1}, byte_2A{fp}, overall{s5}, base_800BF870{s6}, one{s7}, index{s3}, dx{s4}, dz{s2};
    constexpr Int level{s0}, base{s0}, packed{a2}, new_countdown{v1}, handle_state{v1}, count{v1};

    ROUTINE(0x80116328, 18) {
        frame.open();
        self = a0;
        state_byte = self->main_state();
        byte_2A = main_actor->byte_2A();
        overall = overall_start;
        if (state_byte == HandleTableState::per_frame_pass) goto pass;
        BLOCK(0x80116370, 3);
        if (state_byte < 2) {
            BLOCK(0x8011637C, 2);
            if (state_byte == Life::set_up) goto set_up;
            BLOCK(0x80116384, 2);
            goto out;
        }
        BLOCK(0x8011638C, 3);
        if (state_byte >= 4) goto out;
        BLOCK(0x80116398, 2);
        goto hand_over;

    set_up:
        BLOCK(0x801163A0, 2);
        CALL(resident_800752B4(6), 0x801163A8, 3);
        cleared = points[0];
        count = 0;
        do {
            JOIN(0x801163B4, 12);
            // The handle itself isn't cleared, so a non-zero one still in the record goes to
            // resident_80074AF0 before the first start.
            cleared->handle_state() = to_start;
            cleared->byte_0F() = 0;
            cleared = word(cleared) + RangedPoint::size;
            count = count + 1;
        } while (u32(count) < point_count);
        BLOCK(0x801163E4, 2);
        self->main_state() = HandleTableState::per_frame_pass;

    pass:
        JOIN(0x801163EC, 5);
        // base and level share s0 with self, so from here on the pass must not use self; the new
        // state is stored above for that reason.
        base = 0x80150000;
        if (u8(byte_2A - periodic_first_value) < periodic_values) {
            BLOCK(0x80116400, 6);
            // The countdown moves only while +0x2A is in range, and it restarts below zero, not at
            // it: a value of 150 gives a restart on the 151st such run, and 151 on the 152nd.
            if ((periodic_countdown = periodic_countdown - 1) < 0) {
                BLOCK(0x80116418, 5);
                if (periodic_handle != 0) {
                    BLOCK(0x8011642C, 2);
                    CALL(resident_80074AF0(periodic_handle), 0x80116434);
                }
                BLOCK(0x80116434, 2);
                CALL(resident_rand(), 0x8011643C, 3);
                new_countdown = short_countdown;
                // A random value below 9 picks the short countdown.
                if (!(v0 < rand_limit)) {
                    BLOCK(0x80116448, 1);
                    new_countdown = long_countdown;
                }
                JOIN(0x8011644C, 5);
                periodic_countdown = new_countdown;
                CALL(resident_80074590(periodic_id, 0, 0), 0x80116460, 1);
                periodic_handle = v0;
            }
            // The restart's store is a block of one instruction, so it runs on into this one.
            JOIN(0x80116464, 1);
        }
        JOIN(0x80116468, 6);
        // The height gives a level held within 0 to 127: y = 0 gives 7000 >> 6 = 109, y below
        // -7000 gives 0, and y from 1192 up gives 127.
        a1 = (ref_position->y() + level_offset) >> 6;
        if (a1 < 0) {
            BLOCK(0x80116480, 2);
            a1 = 0;
            goto feed_periodic;
        }
        BLOCK(0x80116488, 2);
        if (a1 > top_level) {
            BLOCK(0x80116490, 1);
            a1 = top_level;
        }
        JOIN(0x80116494, 1);
    feed_periodic:
        JOIN(0x80116498, 5);
        // This is outside the range test above, so the level is fed on each pass, whatever +0x2A
        // is.
        CALL(resident_8007496C(periodic_handle, a1, a1), 0x801164AC, 3);
        index = 0;
        point = points[0];
        base_800BF870 = area_number.address;
        one = 1;
        do {
            JOIN(0x801164B8, 12);
            // A point that fails a test below keeps this zero and still goes on to its handle,
            // which is started or fed with level 0; it just takes nothing off the overall level.
            packed = 0;
            if (byte_2A < point->lowest_2A()) goto unweighed;
            BLOCK(0x801164E8, 5);
            if (byte_2A > point->highest_2A()) goto unweighed;
            BLOCK(0x801164FC, 5);
            if (progress_800BF816 != 0) goto unweighed;
            BLOCK(0x80116510, 21);
            dx = s16(u16(point->x()) - u16(ref_position->x()));
            a1 = s16(u16(point->y()) - u16(ref_position->y()));
            dz = s16(u16(point->z()) - u16(ref_position->z()));
            CALL(resident_80078240(dx, a1, dz), 0x80116564, 5);
            if (!(u32(v0) < u32(s32(point->range())))) {
                // packed lives in a2, which a call needn't preserve, so it is zeroed again after
                // the distance call.
                packed = 0;
                goto unweighed;
            }
            BLOCK(0x80116578, 6);
            // With a base level of 100 and a shift of 5, a distance of 1600 gives 100 - 50 = 50.
            // Below zero the level becomes 0 and the angle calls are skipped; above 127 it is cut
            // to 127.
            level = point->base_level() - s32(u32(v0) >> (point->distance_shift() & 31));
            if (level >= 0) goto level_not_negative;
            BLOCK(0x80116590, 3);
            level = 0;
            packed = 0;
            goto rules;
        level_not_negative:
            BLOCK(0x8011659C, 2);
            if (level < top_level + 1) goto angle;
            // One instruction, which runs on into the angle's calls.
            BLOCK(0x801165A4, 1);
            level = top_level;
        angle:
            JOIN(0x801165A8, 2);
            CALL(resident_atan2(dz, dx), 0x801165B0, 3);
            CALL(resident_80074A60(level, v0), 0x801165BC, 1);
            packed = v0;
        rules:
            // Which points the progress sets to level 0: a compare tree on the index, then the test of each rule.
            JOIN(0x801165C0, 5);
            // Points 0 and 3 have no rule. Points 1 and 2 go to level 0 when progress_800BF8F7 is
            // set, and point 4 when progress_800BF9E0 is 16 or more.
            if (index >= 3) goto points_3_and_4;
            BLOCK(0x801165D4, 2);
            if (index < 1) goto weigh;
            BLOCK(0x801165DC, 2);
            goto points_1_and_2;
        points_3_and_4:
            BLOCK(0x801165E4, 2);
            if (index == 4) goto point_4;
            BLOCK(0x801165EC, 2);
            goto weigh;
        points_1_and_2:
            BLOCK(0x801165F4, 4);
            if (progress_800BF8F7 != 0) goto zero_level;
            BLOCK(0x80116604, 2);
            goto weigh;
        point_4:
            BLOCK(0x8011660C, 5);
            if (progress_800BF9E0 < last_point_zero_from) goto weigh;
        zero_level:
            BLOCK(0x80116620, 1);
            // Both values have to be cleared: level feeds the overall sum, and packed feeds the
            // handle.
            level = 0;
            JOIN(0x80116624, 1);
            packed = 0;
        weigh:
            JOIN(0x80116628, 7);
            // A level of 64 with a weight of 12800 takes off 6400; if no other point counts, the
            // final level is (32764 - 6400) >> 2 = 6591.
            overall = overall - (mul(level, point->weight()) >> 7);
            JOIN(0x80116644, 1);
        unweighed:
            JOIN(0x80116648, 1);
            JOIN(0x8011664C, 4);
            if (object_gate_byte == 1) {
                BLOCK(0x8011665C, 3);
                // The mask drops the bit that the shift carries from the upper half into the
                // lower: 0x00050003 becomes 0x00020001. The overall level isn't halved.
                packed = halved(packed);
            }
            JOIN(0x80116668, 4);
            handle_state = point->handle_state();
            if (handle_state == running) goto feed;
            BLOCK(0x80116678, 2);
            if (handle_state != to_start) {
                BLOCK(0x80116680, 2);
                goto next;
            }
            BLOCK(0x80116688, 4);
            a0 = point->handle();
            // The state is set before the start, so it also changes on the path where point 4
            // starts nothing.
            point->handle_state() = running;
            if (a0 != 0) {
                BLOCK(0x80116698, 2);
                CALL(resident_80074AF0(a0), 0x801166A0);
            }
            BLOCK(0x801166A0, 5);
            if (u32(index) >= point_count) goto next;
            BLOCK(0x801166B4, 7);
            // Each index needs its own entry in start_cases and a case here; a further point would
            // need both, as well as a larger point_count.
            JUMP(start_cases[index])
            CASE(0x801166D0, 2) {
                a0 = points_0_to_2_id;
                goto start;
            }
            CASE(0x801166D8, 2) {
                a0 = points_0_to_2_id;
                goto start;
            }
            CASE(0x801166E0, 2) {
                a0 = points_0_to_2_id;
                goto start;
            }
            CASE(0x801166E8, 2) {
                a0 = point_3_id;
                goto start;
            }
            CASE(0x801166F0, 5) {
                // The point is already marked running here, so the next pass feeds the handle it
                // still holds; a result of 0 puts it back to to_start.
                if (progress_800BF9E0 >= last_point_zero_from) goto next;
                a0 = point_4_id;
            }
            END_JUMP
        start:
            BLOCK(0x80116704, 3);
            // A handle started on this pass isn't fed until the next one, so the level worked out
            // above goes unused this time.
            CALL(resident_80074590(a0, 0, start_a2), 0x80116710, 2);
            point->handle() = v0;
            goto next;
        feed:
            BLOCK(0x80116718, 3);
            // The upper half is passed first and the lower second, matching the way halved treats
            // them as separate values.
            CALL(resident_8007496C(point->handle(), u32(packed) >> 16, packed & 0xFFFF), 0x80116724, 2);
            if (v0 == 0) {
                BLOCK(0x8011672C, 2);
                // A result of 0 makes the next pass start the point again.
                point->handle_state() = to_start;
                goto next;
            }
            BLOCK(0x80116734, 3);
            CALL(resident_80074A38(point->handle()), 0x80116740, 1);
        next:
            JOIN(0x80116744, 4);
            index = index + 1;
            point = word(point) + RangedPoint::size;
        } while (u16(index) < point_count);
        BLOCK(0x80116754, 3);
        overall = overall >> 2;
        // Several heavy points together can take off more than the start value, so a negative
        // total is raised to 0.
        if (overall < 0) {
            BLOCK(0x80116760, 1);
            overall = 0;
        }
        JOIN(0x80116764, 2);
        CALL(resident_80075D24(overall), 0x8011676C, 2);
        goto out;

    hand_over:
        BLOCK(0x80116774, 2);
        // This path doesn't go through the pass, so s0 still holds self.
        CALL(resident_8007ADD0(self), 0x8011677C);
    out:
        BLOCK(0x8011677C, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::ranged_handles

BODY(stage_d, func_80116328, ranged_handles::run());
