// A controller that keeps three channels alive, one handle each, and on every call hands the resident program a pair
// of levels for each, worked out from the reference position: a height band while byte 0x800BF816 is set, and
// otherwise a band along x for channel 0 and the nearest of ten source points for channels 1 and 2.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

namespace stage_e_level_controller {
namespace {

// A channel becomes running as it is started, and goes back to to_start when resident_8007496C
// returns 0, so the next call starts it again.
enum ChannelState : u8 { to_start, running };

constexpr int channel_count = 3;
// Source point k from 2 on waits for bit k - 2 of point_enable_bits.
constexpr int point_count = 10, always_considered = 2;
constexpr int zero_from_80D = 2;
constexpr int zero_from_871 = 15;
// Read differently by each path: it zeroes the height band outright, zeroes channel 0's x band
// only once progress_800BF871 reaches zero_from_871, and has no effect on the nearest-point path.
constexpr int zero_levels_bit = 0x02;  // in progress_800BFE56
constexpr int set_up_argument = 3;
constexpr int start_argument = -127;
constexpr s32 local_word_start = 0x7FFC;

// The height band, while byte 0x800BF816 is set.
constexpr int band_from = 3500, band_level = 534, band_shift = 4, band_most = 127;
// Channel 0's band along x.
constexpr int high_from = 20000, high_level = 96, high_shift = 4;
constexpr int low_from = 19000, low_level = 64, low_shift = 3, x_band_most = 60;
// The source points.
constexpr s32 reach = 1025, vertical_reach = 65, vertical_shift = 5;
// The base level starts from 40 and loses the sine of the distance shifted by 6, plus half the
// vertical term.
constexpr int base_level = 40, falloff_shift = 6, scaled_most = 127;
constexpr s32 even_from = 897, turn = 4096;
// With even_from this covers directions 897 to 1151, where both levels stay equal.
constexpr u32 even_span = 255;

// One channel's record, kept in a fixed table between calls, so the handle from one call is there
// for the next.
struct LevelChannel : Record {
    static constexpr u32 size = 8;
    FIELD(u8, state, 0)
    FIELD(u8, byte_01, 1)
    FIELD(u32, handle, 4)
};

struct SourcePoint : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

constexpr Array<LevelChannel> level_channel_table{0x80138FE0};
constexpr Address level_source_points = 0x80135318;

/// The level pair: the first level in the high half, the second in the low.
u32 pair_of(s32 high, s32 low) { return u32(high) << 16 | u32(low); }

// Besides the upper limit, this keeps levels from going negative: pair_of ORs the low half in, so
// a negative one would fill the high half with ones.
s32 clamped(s32 level, s32 most) { return level < 0 ? 0 : level > most ? most : level; }

constexpr Ref<Actor> self{s0};
constexpr Cursor<LevelChannel> channel{s5};
constexpr Var<s16> index{s6};
constexpr Int base{s7}, one{fp}, pair{v1}, level{a1};

// Each pass of the loop settles one channel's pair first, then either starts the channel or passes
// the pair on. Zero levels do not stop a channel; it is still started and then handed 0.
Answer control_levels() {
    constexpr Frame frame{64, 24, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Local<s32> local_word{16};
    constexpr Cursor<SourcePoint> point{s1};
    constexpr Ref<SourcePoint> best{s3};
    // Several names share a register: distance aside, vertical_term replaces k, direction replaces
    // point and base_level_s replaces best. Finish every read of the old name before the first
    // write to the new one.
    constexpr Int distance{s2}, k{s4}, vertical_term{s4}, direction{s1}, base_level_s{s3}, state{v1};

    ROUTINE(0x80111620, 16) {
        frame.open();
        self = a0;
        local_word = local_word_start;
        state = self->main_state();
        RUN(0x80111660, 0x8011168C, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x80111694, 2);
            CALL(resident_800752B4(set_up_argument), 0x8011169C, 13);
            // The handles must be cleared before the first start, since a nonzero one is passed to
            // resident_80074AF0 as an earlier handle.
            for (int i = 0; i < channel_count; ++i) {
                level_channel_table[i]->state() = to_start;
                level_channel_table[i]->byte_01() = 0;
                level_channel_table[i]->handle() = 0;
            }
            self->main_state() = Life::running;
            // Set-up goes straight on, so the channels are started in this same call.
            goto run;
        }
        WHEN(Life::running) goto run;
        WHEN(Life::state_2, Life::state_3) goto call_8007ADD0;
        else goto finish;

    run:
        JOIN(0x801116D0, 4);
        base = area_number.address, one = 1;
        index = 0;
        do {
            JOIN(0x801116E0, 7);
            channel = level_channel_table[index];
            // These two tests come before the choice of path and so silence all three channels.
            if (progress_800BF873 != 0) goto levels_zero;
            BLOCK(0x801116FC, 4);
            if (progress_800BF80D >= zero_from_80D) goto levels_zero;
            BLOCK(0x8011170C, 3);
            if (progress_800BF816) goto height_band;
            BLOCK(0x80111718, 2);
            if (index != 0) goto nearest_point;
            BLOCK(0x80111720, 5);
            if (progress_800BFE56 & zero_levels_bit) {
                BLOCK(0x80111734, 4);
                if (progress_800BF871 >= zero_from_871) goto levels_zero;
            }
            BLOCK(0x80111744, 22);
            // At x 19000 this is 96 - (1000 >> 4) = 34. The level is 0 up to x 18464 and reaches
            // its limit of 60 from x 19409.
            level = clamped(high_level - ((high_from - ref_position->x()) >> high_shift), x_band_most);
            JOIN(0x8011179C, 26);
            // The low level rises over a shorter stretch: 0 up to x 18488 and 60 from x 18961.
            pair = pair_of(level, clamped(low_level - ((low_from - ref_position->x()) >> low_shift), x_band_most));
            goto levels_set;

        levels_zero:
            BLOCK(0x80111804, 2);
            pair = 0;
            goto levels_set;

        height_band:
            BLOCK(0x8011180C, 5);
            if (progress_800BFE56 & zero_levels_bit) goto levels_zero;
            BLOCK(0x80111820, 10);
            // At y -4000 this is 534 - (7500 >> 4) = 66. All three channels get this level in both
            // halves.
            level = band_level - ((band_from - ref_position->y()) >> band_shift);
            if (level < 0) goto band_floor;
            BLOCK(0x80111848, 5);
            if (level < band_most + 1) goto band_pair;
            BLOCK(0x8011185C, 1);
            level = band_most;
        band_pair:
            JOIN(0x80111860, 3);
            pair = pair_of(level, level);
            goto levels_set;
        band_floor:
            BLOCK(0x8011186C, 2);
            level = 0;
            goto band_pair;

        nearest_point:
            BLOCK(0x80111874, 10);
            // Channels 1 and 2 run the same search. Point 0 is measured without a comparison, to
            // give the loop a first distance and best to beat.
            point = level_source_points;
            a2 = ref_position->x(), a3 = 0x80130000;
            a0 = a2 - point->x();
            a1 = ref_position->z();
            a1 = a1 - point->z();
            CALL(resident_800781E0(a0, a1, a2, a3), 0x8011189C, 6);
            distance = v0;
            best = point;
            k = 1;
            ++point;
            do {
                JOIN(0x801118B4, 3);
                if (k < always_considered) goto measure;
                BLOCK(0x801118C0, 5);
                // Points 2 to 9 use bits 0 to 7; a point whose bit is clear is passed over
                // unmeasured.
                if (!(point_enable_bits >> ((k - always_considered) & 31) & 1)) goto next_point;
            measure:
                BLOCK(0x801118D4, 8);
                a2 = ref_position->x(), a3 = level_source_points;
                a0 = a2 - point->x();
                a1 = ref_position->z();
                a1 = a1 - point->z();
                CALL(resident_800781E0(a0, a1, a2, a3), 0x801118F4, 3);
                // On a tie the earlier point is kept.
                if (s32(v0) >= distance) goto next_point;
                BLOCK(0x80111900, 3);
                distance = v0;
                best = point;
            next_point:
                JOIN(0x8011190C, 5);
                ++point;
            } while (++k < point_count);

            BLOCK(0x80111920, 10);
            vertical_term = ref_position->y();
            // The shift rounds down before the sign is dropped, so a difference of 33 gives 1 but
            // -33 gives 2.
            vertical_term = (vertical_term - best->y()) >> vertical_shift;
            if (vertical_term < 0) vertical_term = -vertical_term;
            // Past this test the distance is at most 1024, a quarter of the 4096-unit turn, so it
            // can serve as an angle for resident_sin below.
            if (distance >= reach) goto levels_zero;
            BLOCK(0x80111948, 6);
            if (vertical_term >= vertical_reach) goto levels_zero;
            BLOCK(0x80111960, 5);
            a0 = best->z();
            a0 = a0 - direction_origin->z();
            a1 = best->x();
            a1 = a1 - direction_origin->x();
            CALL(resident_atan2(a0, a1), 0x80111974, 4);
            // The mask wraps the difference into 0 to 4095, even when the subtraction goes
            // negative.
            direction = (v0 - subtracted_heading) & (turn - 1);
            CALL(resident_sin(distance), 0x80111984, 12);
            // A sine of 1280 and a vertical term of 10 give 40 - 20 - 5 = 15.
            base_level_s = s32(base_level - (s32(v0) >> falloff_shift) - (vertical_term >> 1));
            if (base_level_s < 0) base_level_s = 0;
            // Folds the two sides of the turn together, so 3584 becomes 512 and the sine taken
            // below is not negative.
            if (direction > half_turn) direction = turn - direction;
            // The unsigned compare tests both ends at once: a direction below 897 wraps to a huge
            // number and fails.
            if (u32(direction - even_from) < even_span) goto even;
            BLOCK(0x801119B4, 3);
            if (direction >= quarter_turn) goto low_scaled;
            BLOCK(0x801119C0, 9);
            CALL(resident_sin(direction), 0x801119E4, 13);
            // Below a quarter turn only the high level is scaled. With a base of 40 and a sine of
            // 2896 the pair is 28 and 40.
            pair = pair_of(clamped(mul(base_level_s, v0) >> 12, scaled_most), base_level_s);
            goto levels_set;
        low_scaled:
            BLOCK(0x80111A18, 4);
            CALL(resident_sin(direction), 0x80111A28, 13);
            // From a quarter turn on the roles swap, and the low level is the one scaled.
            pair = pair_of(base_level_s, clamped(mul(base_level_s, v0) >> 12, scaled_most));
            goto levels_set;
        even:
            BLOCK(0x80111A5C, 3);
            pair = pair_of(base_level_s, base_level_s);

        levels_set:
            JOIN(0x80111A68, 9);
            // Halves both levels in one shift. The mask clears bit 15, where the high level's
            // lowest bit would land: 35 and 40 become 17 and 20.
            if (object_gate_byte == 1) pair = (u32(pair) >> 1) & 0x7FFF7FFF;
            if (channel->state() == to_start) goto start_channel;
            BLOCK(0x80111A8C, 3);
            if (channel->state() == running) goto call_8007496C;
            BLOCK(0x80111A98, 2);
            goto next_channel;

        start_channel:
            BLOCK(0x80111AA0, 10);
            channel->state() = running;
            // After a restart the old handle is still stored, and is handed to resident_80074AF0
            // before the new one overwrites it.
            if (channel->handle() == 0) goto call_80074590;
            BLOCK(0x80111AC8, 3);
            CALL(resident_80074AF0(channel->handle()), 0x80111AD4);
        call_80074590:
            JOIN(0x80111AD4, 22);
            a0 = index == 0 ? 134 : index == 1 ? 135 : 133;
            CALL(resident_80074590(a0, 0, start_argument), 0x80111B2C, 2);
            channel->handle() = v0;
            // The pair is not used on a starting call; the channel gets its first levels on the
            // next one.
            goto next_channel;

        call_8007496C:
            BLOCK(0x80111B34, 4);
            CALL(resident_8007496C(channel->handle(), u32(pair) >> 16, pair & 0xFFFF), 0x80111B44, 3);
            if (v0 == 0) goto restart_channel;
            BLOCK(0x80111B50, 4);
            CALL(resident_80074A38(channel->handle()), 0x80111B60, 2);
            goto next_channel;
        restart_channel:
            BLOCK(0x80111B68, 1);
            // The handle is left in place, as the next call's start needs it.
            channel->state() = to_start;

        next_channel:
            JOIN(0x80111B6C, 5);
        } while (++index < channel_count);

        BLOCK(0x80111B80, 8);
        // 0x7FFC shifted by 2 passes 8191.
        local_word = local_word >> 2 < 0 ? 0 : local_word >> 2;
        CALL(resident_80075D24(local_word), 0x80111BA0, 2);
        goto finish;

    call_8007ADD0:
        BLOCK(0x80111BA8, 2);
        CALL(resident_8007ADD0(self), 0x80111BB0);

    finish:
        BLOCK(0x80111BB0, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_level_controller

BODY(stage_e, func_80111620, stage_e_level_controller::control_levels());
