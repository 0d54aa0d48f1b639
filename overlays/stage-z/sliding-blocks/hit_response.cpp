// What a hit does to a breakable block: below a damage total of 2 it stands again; at 2 or more it ends, after a
// four-run countdown in which its offset +0x58 takes opposite signs.
#include "overlays/stage-z/sliding-blocks/blocks.h"

using namespace sliding_blocks;

namespace {

// The step picks what a run does: 0 scores the hit, 1 counts down, and another value changes
// nothing. A block that stands again keeps step 0, so its next hit is scored in the same way.
enum HitStep : u8 { first_run, counting_down };
/// The slide phases that a block that stands again takes, by its speed: 2 when it is nonzero, else 0.
enum : u8 { idle = 0, sliding = 2 };

constexpr s16 ending_total = 2;
constexpr int value_12 = 12, part_id = 37, kind_24_part_id = 35;
constexpr int stand_call = 130, end_call = 131;
constexpr int countdown_runs = 4, wide_offset = 60, narrow_offset = 30;
constexpr Routine spawn_kind_3_or_5{0x801327F8};

constexpr Ref<BlockRecord> record{s0};

Answer hit_response() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, d{v0}, t{v0}, m{v1};
    constexpr Ref<Actor> companion{v1};  // read once for the test and the two writes of its cue

    ROUTINE(0x8012AA64, 8) {
        frame.open();
        record = a0;
        step = record->step_06();
        if (step == first_run) {
            BLOCK(0x8012AA94, 10);
            // The total is kept between hits: two hits of damage 1 give 1, which stands, then 2,
            // which ends the block. The sum is narrowed to 16 signed bits before the test.
            d = s16(record->damage_total() = record->damage_total() + record->damage());
            if (d < ending_total) {
                BLOCK(0x8012AABC, 5);
                a0 = record->part(0);
                if ((record->kind_byte() & KindByte::kind_mask) == kind_24) {
                    BLOCK(0x8012AAD0, 3);
                    a1 = value_12, a2 = kind_24_part_id;
                    goto set_part;
                }
                BLOCK(0x8012AADC, 2);
                a1 = value_12, a2 = part_id;
            set_part:
                JOIN(0x8012AAE4, 2);
                CALL(resident_80051B04(), 0x8012AAEC, 4);
                record->main_state() = BlockMainState::active;
                // The slide routine reads this phase. With speed left, the block goes on sliding
                // without a new push delay; with none, it has to be pushed again.
                if (record->speed() != 0) {
                    BLOCK(0x8012AAFC, 3);
                    record->slide_phase() = sliding;
                } else {
                    BLOCK(0x8012AB08, 1);
                    record->slide_phase() = idle;
                }
                JOIN(0x8012AB0C, 4);
                CALL(resident_80074590(stand_call, 0, 0), 0x8012AB1C, 3);
                record->kind_active_byte() = ActorFlag::bit_0x01;
                goto exit;
            }
            BLOCK(0x8012AB28, 4);
            // A zero byte skips the three spawns and the call with 131, but not the countdown,
            // which starts either way.
            if (record->byte_01()) {
                BLOCK(0x8012AB38, 2);
                CALL(spawn_kind_3_or_5(record, 0), 0x8012AB40, 3);
                CALL(spawn_kind_3_or_5(record, 1), 0x8012AB4C, 3);
                CALL(spawn_kind_3_or_5(record, 2), 0x8012AB58, 4);
                CALL(resident_80074590(end_call, 0, 0), 0x8012AB68);
            }
            BLOCK(0x8012AB68, 6);
            record->countdown() = countdown_runs;
            ++record->step_06();
            goto exit;
        }
        JOIN(0x8012AA84, 2);
        // A step above 1 leaves the record untouched, so the countdown cannot start by accident.
        if (step != counting_down) {
            BLOCK(0x8012AA8C, 2);
            goto exit;
        }
        BLOCK(0x8012AB80, 8);
        t = record->countdown() = s16(record->countdown() - 1);
        if (t == 0) {
            BLOCK(0x8012ABA0, 4);
            // The companion is told only on the run that reaches 0. It may be null, and then both
            // writes are skipped.
            companion = record->companion_record();
            if (companion) {
                BLOCK(0x8012ABB0, 2);
                companion->byte_05() = 0;
                companion->main_state() = Life::state_2;
            }
            BLOCK(0x8012ABE4, 2);
            record->main_state() = BlockMainState::closing;
            goto exit;
        }
        BLOCK(0x8012ABB8, 3);
        // Counts 3, 2 and 1 reach this point and give offsets of -60, +60 and -30: the size falls
        // to 30 below a count of 2, and an odd count turns the sign. Count 0 has already left, so
        // the offset is still -30 when the closing state begins.
        if (t < 2) {
            BLOCK(0x8012ABC4, 2);
            m = narrow_offset;
        } else {
            BLOCK(0x8012ABCC, 1);
            m = wide_offset;
        }
        JOIN(0x8012ABD0, 5);
        record->shake_offset() = m;
        if (record->countdown() & 1) record->shake_offset() = -m;
    exit:
        BLOCK(0x8012ABEC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012AA64, hit_response());
