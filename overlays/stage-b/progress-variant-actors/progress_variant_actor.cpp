// The progress-variant actor, which sets bit 0x80 of byte P when variant 0 ends its table.
#include "overlays/stage-b/progress-variant-actors/progress_variant_actors.h"

namespace stage_b::progress_variant {
namespace {

// Slots 41 and 42 index resource_ptr_table. The second actor takes 43 and 44, so the two actors
// use separate entries.
constexpr SetUpValues values{.call_800519E0_a1 = 10,
                             .set_up_word_slot = 41,
                             .resource_slot = 42,
                             .block = 0x8013FEAC,
                             .state_table = 0x80146098};
// The first and last addresses are those of state_0_worker and state_2_worker below. run_frame
// calls through them, so they must agree with the BODY lines at the end.
constexpr Workers workers{.state_0{0x80139FF0}, .state_1{0x8013A0D8}, .state_2{0x8013A138}};
constexpr Table<u32> state_table_list{0x80142454};

Answer progress_variant_behaviour() {
    constexpr Int life{s0};

    ROUTINE(0x80139D8C, 12) {
        behaviour_frame.open();
        actor = a0;
        s2 = 1;
        SELECT(life = actor->lifecycle_byte())
        WHEN(Life::set_up) {
            BLOCK(0x80139DE4, 8);
            RUN(0x80139E04, 0x80139E28, set_up(values));
            // On a failed set-up this leaves before start_running, so the lifecycle byte is not
            // advanced and the next call tries the set-up again.
            if (!passed()) goto finish;
            SELECT(actor->variant_byte())
            WHEN(variant_5) {
                CALL(call_80041718_by_variant(), 0x80139E60, 3);
                actor->heading() = 3 * quarter_turn;
            }
            WHEN(variant_0) {
                CALL(call_80041718_by_variant(), 0x80139EF4, 2);
                actor->heading() = half_turn;
            }
            else CALL(call_80041718_by_variant(), 0x80139EDC, 2);
            JOIN(0x80139EFC, 17);
            start_running(244, lifecycle_read_first);
        }
        WHEN(Life::running) RUN(0x80139F40, 0x80139FC8, run_frame(workers));
        WHEN(Life::state_3) {
            BLOCK(0x80139FD0, 2);
            CALL(resident_8007A624(actor), 0x80139FD8);
        }
    finish:
        BLOCK(0x80139FD8, 6);
        return behaviour_frame.ret();
    }
}

constexpr Ref<ProgressVariantActor> self{s0};

// The variant byte is the index, so variant 2 installs entry 2. The entry is looked up at the
// moment of the call, and a later advance of the variant does not change the table already handed
// over.
Call install_variant_table() { return resident_80040D68(self, state_table_list[self->variant_byte()]); }

// Waits for one of two starts. On event 3 an even variant installs its own table and signals the
// second actor through the trigger byte, while an odd one installs the resident table and goes to
// state_1. Without the event, the trigger value written by the second actor starts the variant's
// table for odd and even variants alike, and the trigger byte stays as it is.
Answer state_0_worker() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x80139FF0, 9) {
        frame.open();
        self = a0;
        if (has_event_3(self)) {
            BLOCK(0x8013A014, 3);
            CALL(resident_80042354(1, 1), 0x8013A020, 8);
            if (is_even_variant(self)) {
                BLOCK(0x8013A050, 7);
                CALL(install_variant_table(), 0x8013A06C, 7);
                self->run_state() = variant_table;
                stage_b_trigger_byte = starts_second_actor;
            } else {
                CALL(resident_80040D68(self, resident_800A3D70), 0x8013A040, 4);
                self->run_state() = state_1;
            }
            mark_table_installed(self);
        } else {
            BLOCK(0x8013A088, 5);
            if (stage_b_trigger_byte == starts_progress_variant_actor) {
                BLOCK(0x8013A09C, 7);
                CALL(install_variant_table(), 0x8013A0B8, 3);
                mark_table_installed(self);
                self->run_state() = variant_table;
            }
        }
        JOIN(0x8013A0C4, 5);
        return frame.ret();
    }
}

void end_state_2() {
    // A copy taken before the increment, so that all tests see the variant that ended. Variant 0
    // turns a byte of 0x00 into 0x80; with 0x800BFB48 and 0x800BFB49 both 0, variant_from_byte_939
    // then answers variant 1 at the next set-up, the same one the increment reaches here.
    const u8 variant = self->variant_byte();
    if (variant == variant_0) progress_800BF939 |= variant_0_ended;
    if (variant == variant_0 || variant == variant_2 || variant == variant_4) ++self->variant_byte();
    self->run_state() = waiting;
}

Answer state_2_worker() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr int facing_sub_state = 1;  // in which variant 4 turns toward ref_position

    ROUTINE(0x8013A138, 8) {
        frame.open();
        self = a0;
        if (end_mark_set(self)) {
            BLOCK(0x8013A158, 16);
            end_state_2();
        } else {
            BLOCK(0x8013A1BC, 8);
            if (self->variant_byte() == variant_4 && self->sub_state() == facing_sub_state) {
                BLOCK(0x8013A1DC, 9);
                {
                    // The z difference first, each in the order it is written.
                    const s32 own_z = self->z();
                    const s32 ref_z = ref_position->z();
                    // The two differences run in opposite directions: own minus reference for z,
                    // reference minus own for x. With the actor at x 100, z 500 and the reference
                    // at x 300, z 200, the call gets 300 and 200.
                    a0 = own_z - ref_z;
                    const s32 ref_x = ref_position->x();
                    const s32 own_x = self->x();
                    a1 = ref_x - own_x;
                }
                CALL(resident_atan2(a0, a1), 0x8013A200, 2);
                // v0 is the answer of resident_atan2. The mask brings a negative angle back into
                // the heading's range.
                self->heading() = v0 & angle_mask;
            }
        }
        JOIN(0x8013A208, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::progress_variant

BODY(stage_b, func_80139D8C, progress_variant::progress_variant_behaviour());
BODY(stage_b, func_80139FF0, progress_variant::state_0_worker());
BODY(stage_b, func_8013A138, progress_variant::state_2_worker());
