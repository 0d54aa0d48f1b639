// The flag-selected table sequence: the pair of state tables of the variant that four flag bytes pick, then one of
// two closing tables that another flag byte picks.
#include "game/camera.h"
#include "game/stage_objects.h"
#include "overlays/stage-z/three-mode-object/three_mode_object.h"

namespace three_mode_object {
namespace {

// Plays state tables in a loop for as long as one of four variant flags is set, one step per call,
// with the step kept in the record's sub_state. Step 0 waits for the release byte, step 1 installs
// the first table of the chosen variant, step 2 its second table, step 3 a closing table, and step
// 4 decides between another pass and the end. Steps 2 to 4 each advance the running table through
// resident_80041098 and go on only when sequence_status reads awaited. The answer stays 0 until
// the loop ends, which is what the mode routines wait for.
enum Step { step_0, step_1, step_2, step_3, step_4, step_count };

constexpr Table<u32> step_cases{0x80109840};
// Paired by index with second_tables: variant flag 3 gives index 2, so step 1 installs 0x8013CBC8
// and step 2 installs 0x8013CC00.
constexpr Address first_tables[] = {0x8013CB18, 0x8013CB70, 0x8013CBC8, 0x8013CC20};
constexpr Address second_tables[] = {0x8013CB50, 0x8013CBA8, 0x8013CC00, 0x8013CC58};
constexpr Address closing_8013CCA4 = 0x8013CCA4, closing_8013CC78 = 0x8013CC78;
constexpr u8 value_8 = 8;

constexpr Ref<ThreeModeObject> self{s0};

/// Answers 1 once a pass ends with no variant flag set.
Answer run_flag_selected_sequence() {
    // s0 is saved because it holds the record here, while the mode routines that call this keep
    // their own sub-state in it.
    constexpr Frame frame{24, 16, s0, ra};
    // step and index share v1, so step is gone once an index is written; the steps therefore raise
    // the sub_state byte itself.
    constexpr Int step{v1}, answer{v0}, index{v1};

    ROUTINE(0x801149A8, 9) {
        frame.open();
        self = a0;
        // Keeps the jump table index within 0 to 4; a larger sub_state does nothing and answers 0.
        if ((step = self->sub_state()) >= step_count) goto nothing;
        BLOCK(0x801149CC, 7);
        JUMP(step_cases[step])
        CASE(0x801149E8, 4) {
            if (self->release_byte() != awaited_value) goto nothing;
            BLOCK(0x801149F8, 6);
            ++self->sub_state();
            CALL(resident_80042354(1, 1), 0x80114A10, 2);
            goto nothing;
        }
        CASE(0x80114A18, 9) {
            ++self->sub_state();
            // The lowest set flag wins: with flags 2 and 4 set, index 1 is taken. The flags are
            // tested from the first again on each pass, and this routine clears none of them.
            if (variant_flag_1) {
                BLOCK(0x80114A3C, 6);
                CALL(install(self, first_tables[0]), 0x80114A54, 2);
                index = 0;
            } else {
                BLOCK(0x80114A5C, 3);
                if (variant_flag_2) {
                    BLOCK(0x80114A68, 5);
                    CALL(install(self, first_tables[1]), 0x80114A7C, 2);
                    index = 1;
                } else {
                    BLOCK(0x80114A84, 3);
                    if (variant_flag_3) {
                        BLOCK(0x80114A90, 6);
                        CALL(install(self, first_tables[2]), 0x80114AA8, 2);
                        index = 2;
                    } else {
                        BLOCK(0x80114AB0, 3);
                        // With no flag set, no table is installed and variant_index keeps its old
                        // value, yet the step has already moved on and the status is still set to
                        // 1.
                        if (!variant_flag_4) goto started;
                        BLOCK(0x80114ABC, 5);
                        CALL(install(self, first_tables[3]), 0x80114AD0, 1);
                        index = 3;
                    }
                }
            }
            JOIN(0x80114AD4, 1);
            // Step 2 comes on a later call, when the flags may have changed, so the choice is kept
            // in the record.
            self->variant_index() = index;
        started:
            BLOCK(0x80114AD8, 3);
            self->sequence_status() = 1;
            goto nothing;
        }
        CASE(0x80114AE4, 2) {
            CALL(resident_80041098(self), 0x80114AEC, 4);
            if (self->sequence_status() != SequenceStatus::awaited) goto nothing;
            BLOCK(0x80114AFC, 4);
            index = self->variant_index();
            // Index 1 passes no compare block, index 0 passes two and index 3 passes 0x80114B0C,
            // 0x80114B24 and 0x80114B30. From 4 on no second table is installed.
            PASS(0x80114B0C, 2, index != 1);
            PASS(0x80114B14, 2, index == 0);
            PASS(0x80114B24, 3, index >= 2);
            PASS(0x80114B30, 2, index >= 3);
            PASS(0x80114B38, 2, index >= 4);
            SELECT(index)
            WHEN(0) {
                BLOCK(0x80114B40, 3);
                a2 = second_tables[0];
            }
            WHEN(1) {
                BLOCK(0x80114B4C, 3);
                a2 = second_tables[1];
            }
            WHEN(2) {
                BLOCK(0x80114B58, 3);
                a2 = second_tables[2];
            }
            WHEN(3) {
                BLOCK(0x80114B64, 2);
                a2 = second_tables[3];
            }
            else goto step_2_continued;
            BLOCK(0x80114B6C, 7);
            CALL(install(self, a2), 0x80114B88);
        step_2_continued:
            BLOCK(0x80114B88, 10);
            // Both are loaded ahead of ENTRY because the block after it reads v0, a0 and s0, so an
            // entry from elsewhere has to bring all three. With v0 = 2 the record goes on to step
            // 3.
            v0 = self->sub_state();
            a0 = word(self) + 0x2C;
            // The game flow controller enters here: s0 is taken as the record, v0 as the sub-state.
            ENTRY(0x80114B90, 8);
            self->sequence_status() = 1;
            self->sub_state() = v0 + 1;
            record_800E8008->byte_64() = value_8;  // main_actor byte +0x1EC
            CALL(resident_8006CBA8(Ptr<Position>{u32(a0)}), 0x80114BB0, 2);
            answer = 0;
            goto finish;
        }
        CASE(0x80114BB8, 2) {
            CALL(resident_80041098(self), 0x80114BC0, 4);
            if (self->sequence_status() != SequenceStatus::awaited) {
                BLOCK(0x80114C20, 3);
                // Made with the current position on each call of step 3 until the second table
                // ends.
                CALL(resident_8006CBA8(self->position()), 0x80114C2C, 2);
                goto nothing;
            }
            BLOCK(0x80114BD0, 6);
            // All four low bits have to be set: 0x1F passes, 0x17 leaves 7 and takes the other
            // table.
            if ((progress_800BF9C0 & 15) == 15) {
                BLOCK(0x80114BE8, 2);
                a2 = closing_8013CCA4;
            } else {
                BLOCK(0x80114BF0, 1);
                a2 = closing_8013CC78;
            }
            JOIN(0x80114BF4, 7);
            CALL(install(self, a2), 0x80114C10, 4);
            self->sequence_status() = 1;
            ++self->sub_state();
            goto nothing;
        }
        CASE(0x80114C34, 2) {
            CALL(resident_80041098(self), 0x80114C3C, 4);
            if (self->sequence_status() != SequenceStatus::awaited) goto nothing;
            BLOCK(0x80114C4C, 3);
            // One flag is enough for another pass. It restarts at step 1, so it neither waits for
            // a release nor repeats step 0's resident_80042354 call.
            if (variant_flag_1) goto again;
            BLOCK(0x80114C58, 3);
            if (variant_flag_2) goto again;
            BLOCK(0x80114C64, 3);
            if (variant_flag_3) goto again;
            BLOCK(0x80114C70, 3);
            if (!variant_flag_4) {
                BLOCK(0x80114C88, 7);
                // Made only when the loop ends, not between passes; step_0 then makes the next use
                // wait for a release again.
                CALL(resident_80042310(), 0x80114CA4, 4);
                self->sub_state() = step_0;
                answer = 1;
                goto finish;
            }
        again:
            BLOCK(0x80114C7C, 3);
            self->sub_state() = step_1;
            goto nothing;
        }
        END_JUMP

    nothing:
        BLOCK(0x80114CB4, 1);
        answer = 0;
    finish:
        BLOCK(0x80114CB8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace three_mode_object

BODY(stage_z, func_801149A8, three_mode_object::run_flag_selected_sequence());
