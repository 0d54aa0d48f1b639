// The sliding block: from its first placement it slides and drops until y reaches -8100, from its second it
// slides until y reaches -6349 and takes its third, and at its fourth it calls resident_8004D4C4(136, 1) once progress
// byte 0x800BF9C5 reads 6. Each run of its state 1 ends with a colour-cycle step while byte +0x01 is nonzero.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-z/sliding-blocks/blocks.h"

using namespace sliding_blocks;

namespace {

struct SlidingBlockRecord : BlockRecord {
    FIELD(s16, colour_countdown, 0x0E)
    FIELD(s16, colour_index, 0x42)
    FIELD(u8, placement_sub_state, 0x5E)  // 0 to 4; 5 and above select nothing
    FIELD(u16, colour_value, 0x5C)
};

struct PlacementEntry : Record {
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    static constexpr u32 size = 6;
};

// The values index placement_cases, so their order has to match the cases. They are not entry
// numbers of places: set-up pairs sub-states 0, 2, 3 and 4 with entries 0 to 3, and sub-state 1 is
// entered from sub-state 0.
enum Placement : u8 {
    awaiting_slide,
    slide_and_drop,
    slide_from_placement_1,
    resting,
    awaiting_progress_6,
    placement_count
};

/// Main states of the block.
struct BlockState {
    // The slide's hard stop writes the re-arm value from outside this file, so the numbering
    // cannot be changed here alone.
    enum : u8 { set_up, running, re_arm, final_state };
};

/// From this value of progress byte 0x800BF9C5 on, the set-up takes placement 3.
constexpr u8 progress_4 = 4;
/// The value of progress byte 0x800BF9C5 that sub-state 4 waits for. The byte places the block at every later set-up: 0
/// before it was moved, 1 after it dropped from placement 0, 2 after it reached placement 2 from placement 1.
constexpr u8 awaited_progress = 6;

constexpr Table<u32> placement_cases{0x80109DA8};
// Four entries of 6 bytes fill the 24 bytes up to the colour rows, and twelve rows of 2 bytes fill
// the 24 bytes up to the durations. Neither table has room for another entry.
constexpr Array<PlacementEntry> places{0x8013F170};
constexpr Table<s16> colour_rows{0x8013F188};
constexpr Table<u16> colour_durations{0x8013F1A0};
constexpr int colour_count = 12, colour_base_row = 189, colour_column = 47;

constexpr int set_up_argument = 12, set_up_id = 58, progress_4_set_up_id = 49, progress_4_byte_02 = 31,
              linked_byte_3F_value = 50;
constexpr u16 progress_4_linked_half_0A = 0x0800;
constexpr u8 block_zone = 8, bit_0D_08 = 0x08, byte_0D_value = 4;
constexpr s16 drop_end_y = -8100, slide_end_y = -6349, byte_0D_below_z = 7400;
constexpr int call_50 = 50, call_50_a1 = -5, value_136 = 136;
constexpr u8 byte_1EC_8 = 8;  // into main_actor +0x1EC

constexpr Ref<SlidingBlockRecord> record{s1};
constexpr Int one{s0}, answer{v0}, B{v1};

void place_at(s32 entry, s32 extent_80, s32 extent_82, s32 extent_84, s32 extent_86) {
    const Ptr<PlacementEntry> place = places[entry];
    record->x() = place->x();
    record->y() = place->y();
    record->z() = place->z();
    set_extents(record, extent_80, extent_82, extent_84, extent_86);
}

/// Stores the colour value of the cycle's current entry in +0x5C, and answers the entry's duration.
u16 store_colour() {
    const s16 index = record->colour_index();
    // A row of 0 gives (189 << 6) | 47 = 12143 and a row of 1 gives 12207. The 47 fits in the low
    // six bits, so it does not disturb the row. The index has to be wrapped to 0 to 11 before this
    // call.
    record->colour_value() = ((colour_rows[index] + colour_base_row) << 6) | colour_column;
    return colour_durations[index];
}

// Runs in main state 0 and ends that state itself by raising it to 1. The resident_80051B70 call
// comes first because a nonzero answer returns with the state still 0, so the next run tries
// again.
Answer set_up() {
    SECTION(0x8012B268) {
        BLOCK(0x8012B268, 5);
        if (progress_800BF9C5 >= progress_4) {
            BLOCK(0x8012B27C, 3);
            CALL(resident_80051B70(record, set_up_argument, progress_4_set_up_id), 0x8012B288, 2);
            if (answer) return done();
            BLOCK(0x8012B290, 3);
            record->linked_record_C0(0)->half_0A() = progress_4_linked_half_0A;
            goto placed;
        }
        BLOCK(0x8012B29C, 3);
        CALL(resident_80051B70(record, set_up_argument, set_up_id), 0x8012B2A8, 2);
        if (answer) return done();
        BLOCK(0x8012B2B0, 4);
        record->byte_0D() = record->byte_0D() | bit_0D_08;
    placed:
        BLOCK(0x8012B2C0, 16);
        record->kind_active_byte() = ActorFlag::bit_0x01;
        record->zone() = block_zone;
        ++record->main_state();
        record->kind_byte() = record->kind_byte() | KindByte::no_ground_break;
        B = progress_800BF9C5;
        // The order of the tests matters: 0 and 1 are taken off first, so the later test against
        // progress_4 catches just 2 and 3.
        if (B == 0) {
            BLOCK(0x8012B300, 20);
            record->placement_sub_state() = awaiting_slide;
            record->byte_28() = record->byte_28() & 0x7F;
            place_at(0, 159, 318, 160, 320);
            goto common;
        }
        BLOCK(0x8012B350, 3);
        if (B == 1) {
            BLOCK(0x8012B35C, 18);
            record->placement_sub_state() = slide_from_placement_1;
            place_at(1, 159, 318, 160, 320);
            goto common;
        }
        BLOCK(0x8012B3A4, 5);
        if (B < progress_4) {
            BLOCK(0x8012B3B8, 18);
            record->placement_sub_state() = resting;
            place_at(2, 159, 318, 160, 320);
            goto common;
        }
        BLOCK(0x8012B400, 19);
        record->placement_sub_state() = awaiting_progress_6;
        record->byte_02() = progress_4_byte_02;
        place_at(3, 56, 112, 320, 320);
    common:
        BLOCK(0x8012B44C, 11);
        // The slide adds to the accumulator and ORs into the flags, so both need a zero start.
        // With colour index and countdown at 0, the first colour step moves straight to entry 1,
        // and entry 0 comes only after the wrap.
        record->fall_accumulator() = 0;
        record->slide_flags() = 0;
        record->landing() = 0;
        record->speed() = 0;
        record->phase_timer() = 0;
        record->colour_index() = 0;
        record->colour_countdown() = 0;
        CALL(resident_8004766C(record), 0x8012B478, 2);
        CALL(resident_80049760(record), 0x8012B480, 10);
        record->byte_BE() = 0;
        record->ground_reference() = scratch_1F8001A0;
        record->half_62() = scratch_1F8001A2;
        CALL(resident_8004130C(record, 0), 0x8012B4A8, 8);
        record->half_54() = 0;
        // The offset starts equal to half_62, the value that the slide later passes along with the
        // address of +0x58.
        record->half_58() = record->half_62();
        record->linked_record_C0(0)->byte_3F() = linked_byte_3F_value;
        CALL(resident_800517F8(record), 0x8012B4C8, 2);
        return done();
    }
}

Answer run_placement() {
    constexpr Int placement{v1};

    SECTION(0x8012B4D0) {
        BLOCK(0x8012B4D0, 5);
        placement = record->placement_sub_state();
        if (word(placement) >= placement_count) return done();
        BLOCK(0x8012B4E4, 7);
        JUMP(placement_cases[placement])
        CASE(0x8012B500, 2) {
            CALL(resident_8007778C(record), 0x8012B508, 2);
            CALL(push_if_in_current_zone(record), 0x8012B510, 2);
            // Outside the current zone the block stops here, so the slide is not run and its push
            // delay stands still.
            if (!answer) return done();
            BLOCK(0x8012B518, 2);
            CALL(slide(record), 0x8012B520, 4);
            // 2 is the sliding phase of the slide, reached once the push delay is over. The three
            // bytes set below stay set through the drop, and sub-state 1 puts them back to 0 at
            // its end.
            if (record->slide_phase() != 2) return done();
            BLOCK(0x8012B530, 9);
            object_gate_byte = object_gate_2;
            progress_800BF841 = 1;
            record_800E8008->byte_64() = byte_1EC_8;
            one = 1;
            CALL(resident_8006CBA8(record->position()), 0x8012B554, 2);
            record->placement_sub_state() = one;
        }
        CASE(0x8012B55C, 2) {
            CALL(resident_8007778C(record), 0x8012B564, 2);
            CALL(push_if_in_current_zone(record), 0x8012B56C, 2);
            // Unlike in sub-state 0, the answer of the push is not looked at, so a slide that has
            // begun goes on outside the current zone too.
            CALL(slide(record), 0x8012B574, 2);
            CALL(resident_8006CBA8(record->position()), 0x8012B57C, 5);
            // This replaces the whole byte, so the 0x08 bit from the set-up is gone once z is
            // below 7400.
            if (record->z() < byte_0D_below_z) {
                BLOCK(0x8012B590, 1);
                record->byte_0D() = byte_0D_value;
            }
            JOIN(0x8012B594, 5);
            // y grows as the block drops: -8200 goes on, -8100 ends it. The test follows the
            // slide, so final_state replaces the re-arm state that a hard stop may have written on
            // this run.
            if (record->y() >= drop_end_y) {
                BLOCK(0x8012B5A8, 9);
                progress_800BF9C5 = 1;
                object_gate_byte = 0;
                progress_800BF841 = 0;
                record_800E8008->byte_64() = 0;
                record->main_state() = BlockState::final_state;
            }
        }
        CASE(0x8012B5CC, 4) {
            // Set on each run here and in the two sub-states below, so that sliding_block goes on
            // to its colour step afterwards.
            record->byte_01() = 1;
            CALL(resident_80077EBC(record), 0x8012B5DC, 2);
            CALL(slide(record), 0x8012B5E4, 5);
            if (record->y() >= slide_end_y) {
                BLOCK(0x8012B5F8, 16);
                progress_800BF9C5 = 2;
                record->placement_sub_state() = resting;
                {
                    const Ptr<PlacementEntry> place = places[2];
                    // The slide may pass the end, for example at y -6340, so the block is put
                    // exactly on entry 2. Its extents can stay, because set-up gives entries 1 and
                    // 2 the same four.
                    record->x() = place->x();
                    record->y() = place->y();
                    record->z() = place->z();
                }
                CALL(resident_80074590(call_50, call_50_a1, 0), 0x8012B638, 2);
            }
        }
        CASE(0x8012B640, 4) {
            record->byte_01() = 1;
            CALL(resident_80077EBC(record), 0x8012B650, 2);
        }
        CASE(0x8012B658, 4) {
            record->byte_01() = 1;
            CALL(resident_80077EBC(record), 0x8012B668, 5);
            // Only exactly 6 ends the wait; 5 and 7 both leave the block as it is. The closing
            // call for final_state comes on the next run.
            if (progress_800BF9C5 == awaited_progress) {
                BLOCK(0x8012B67C, 3);
                CALL(resident_8004D4C4(value_136, 1), 0x8012B688, 2);
                CALL(resident_8004B0D8(record), 0x8012B690, 2);
                record->main_state() = BlockState::final_state;
            }
        }
        END_JUMP_WITH_WORD
        return done();
    }
}

Answer sliding_block() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1}, wait{v0}, index{v1};

    ROUTINE(0x8012B210, 9) {
        frame.open();
        record = a0;
        main_state = record->main_state();
        // The other states go to the exit past the clearing of the flags at the end, which is why
        // set-up and re-arm clear them themselves.
        if (main_state != BlockState::running) {
            RUN(0x8012B234, 0x8012B258, section::pass_tree_of_three(main_state));
            SELECT(main_state)
            WHEN(BlockState::set_up) RUN(0x8012B268, 0x8012B4C8, set_up());
            WHEN(BlockState::re_arm) {
                BLOCK(0x8012B73C, 6);
                record->kind_active_byte() = ActorFlag::bit_0x01;
                record->main_state() = BlockState::running;
                // The placement sub-state is left alone. With the phase idle and the speed 0, the
                // block needs a new push and the full delay before it slides again in the same
                // sub-state.
                record->slide_phase() = 0;
                record->byte_06() = 0;
                CALL(resident_8007778C(record), 0x8012B754, 2);
                CALL(push_if_in_current_zone(record), 0x8012B75C, 2);
                CALL(resident_800517F8(record), 0x8012B764, 6);
                record->slide_flags() = 0;
                record->landing() = 0;
                record->speed() = 0;
                // The colour cycle steps here whatever byte +0x01 holds, so it does not pause for
                // the run spent on the re-arm.
                if ((wait = record->colour_countdown()) != 0) {
                    wait = wait - 1;
                } else {
                    BLOCK(0x8012B77C, 9);
                    index = s16(record->colour_index() + 1);
                    record->colour_index() = index;
                    if (index >= colour_count) {
                        BLOCK(0x8012B7A0, 1);
                        record->colour_index() = 0;
                    }
                    JOIN(0x8012B7A4, 17);
                    wait = store_colour();
                }
                JOIN(0x8012B7E8, 2);
                record->colour_countdown() = wait;
                JOIN(0x8012B7F0, 4);
                CALL(resident_80074590(call_50, call_50_a1, 0), 0x8012B800, 2);
            }
            WHEN(BlockState::final_state) {
                BLOCK(0x8012B260, 2);
                BLOCK(0x8012B808, 2);
                CALL(resident_8007A624(record), 0x8012B810);
            }
            goto exit;
        }
        RUN(0x8012B4D0, 0x8012B690, run_placement());
        BLOCK(0x8012B698, 4);
        if (record->byte_01()) {
            BLOCK(0x8012B6A8, 2);
            CALL(resident_800517F8(record), 0x8012B6B0, 4);
            // The test comes before the decrement, so a duration of 3 holds an entry for 4 runs: 3
            // is stored, then 2, 1 and 0, and the run after that moves on.
            if ((wait = record->colour_countdown()) != 0) {
                wait = wait - 1;
            } else {
                BLOCK(0x8012B6C0, 9);
                index = s16(record->colour_index() + 1);
                record->colour_index() = index;
                // Index 11 steps to 12 and has to wrap to 0 before store_colour reads the tables.
                if (index >= colour_count) {
                    BLOCK(0x8012B6E4, 1);
                    record->colour_index() = 0;
                }
                JOIN(0x8012B6E8, 17);
                wait = store_colour();
            }
            JOIN(0x8012B72C, 1);
            record->colour_countdown() = wait;
        }
        JOIN(0x8012B730, 3);
        // Cleared only after the slide has used them, so a push, stop or blocked bit lasts for one
        // run and cannot end a later slide.
        record->slide_flags() = 0;
        record->landing() = 0;
    exit:
        BLOCK(0x8012B810, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012B210, sliding_block());
