// The behaviour routine of the slotted actors: their set-up, a handler for each variant, and their finish.
#include "overlays/stage-d/slotted-actors/slotted_actor.h"

namespace stage_d::slotted_actors {
namespace {

// Drives one record by its main state: set-up on the first call, then a handler picked by the
// variant on each call, then the finishing calls, and at last resident_8007A624. Handlers keep
// their own progress in the phase byte or the mode, and two of them share the call to the pacing
// worker. The finish marks the record's slot in a shared byte for variants 0, 1 and 5. Many of the
// names below stand for the same machine register, so the order of reads and writes is part of the
// logic.
constexpr Table<u32> variant_handlers{0x80109B88};
constexpr u32 variant_count = 7;
constexpr u8 progress_for_mode = 15;

constexpr Routine parent_attached_worker{0x801241BC}, pacing_worker{0x801244E8}, hop_worker_801246B4{0x801246B4},
    hop_worker_801249D4{0x801249D4}, hop_worker_80124C6C{0x80124C6C};

// record_copy holds the record only after the placing handler has assigned it, so set_up_placing
// can be called from there alone.
constexpr Ref<SlottedActor> self{s2}, record_copy{s3};  // s3: a second copy of the record
constexpr Ref<PlacingParent> parent{s0};
// state, variant, phase and mode are all v1, and reading one overwrites the others. In the same
// way one shares s0 with parent and scratch_vector.
constexpr Int state{v1}, variant{v1}, phase{v1}, mode{v1}, one{s0}, scratchpad_base{s1};
constexpr Ref<ShortVector> scratch_vector{s0};  // once the parent is no longer needed

// Moves the record to the running state, so the next call goes to a handler. The phase byte and
// the mode are not written here; handlers start from what the record already holds, and phase 0 is
// what selects their first run.
void set_up() {
    self->main_state() = Life::running;
    v0 = resource_800ECF80;  // loaded here, stored last
    self->set_up_byte() = 18;
    self->parameter_set(0) = 30;
    self->parameter_set(1) = 40;
    self->parameter_set(2) = 16;
    self->half_5C() = 0;
    self->direction_byte_46() = 0;
    self->direction_byte_47() = 0;
    self->half_54() = 0;
    self->heading() = 0;
    self->half_58() = 0;
    self->parameter_set(3) = 32;
    self->flag_29() = 0;
    self->half_6C() = 0;
    self->resource() = v0;
}

// The halves +0x88 to +0x8C, here 24, 80 and 0, form the vector that the placing handler passes on
// with the parent, so they have to be written before its first placement.
void set_up_placing() {
    record_copy->set_up_byte() = 16;
    record_copy->half_5A() = 2560;
    record_copy->link_word_count() = 252;
    record_copy->half_88() = 24;
    record_copy->direction_byte_47() = 0;
    record_copy->half_8A() = 80;
    record_copy->half_8C() = 0;
}

/// Sets the slot's bit in the byte. Only the slot's low five bits count, so slots 8 to 31 write the byte back
/// unchanged.
void mark_slot(Cell<u8> slots) {
    v0 = self->slot();
    a0 = slots;
    // The other slots' bits are kept: slot 2 turns 0x09 into 0x0D, and slot 34 counts as slot 2.
    slots = u8(a0 | (1 << (v0 & 31)));
}

Answer behaviour_dispatcher() {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};

    ROUTINE(0x80124E74, 11) {
        frame.open();
        self = a0;
        one = 1;
        state = self->main_state();
        if (state == one) goto run;
        RUN(0x80124EA0, 0x80124EC8, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x80124ED0, 22);
            set_up();
            goto out;
        }
        WHEN(Life::finishing_2) {
            BLOCK(0x801251F0, 2);
            goto finish;
        }
        WHEN(Life::finished) {
            BLOCK(0x8012529C, 2);
            CALL(resident_8007A624(self), 0x801252A4);
            goto out;
        }
        else goto out;

    run:
        BLOCK(0x80124F28, 5);
        variant = self->variant();
        // A variant of 7 or more has no table entry; such a record only gets its flag +0x29
        // cleared.
        if (u32(variant) >= variant_count) goto clear_flag_29;
        BLOCK(0x80124F3C, 7);
        JUMP(variant_handlers[variant])
        CASE(0x80124F58, 2) {
            CALL(parent_attached_worker(self), 0x80124F60, 2);
            goto ran;
        }
        CASE(0x80124F68, 6) {
            // From progress 15 on, the mode is set again on each call, which switches this handler
            // from pacing to hopping.
            if (progress_800BF9DD >= progress_for_mode) {
                BLOCK(0x80124F80, 1);
                self->mode() = one;
            }
            JOIN(0x80124F84, 4);
            mode = self->mode();
            a0 = self;  // in the delay slot: the branch goes past the move of the shared call
            // Jumps into another handler's block to share its call, which takes the record from
            // a0; a0 must therefore be loaded before this branch.
            if (mode == 0) goto pacing_by_anchor;
            BLOCK(0x80124F94, 2);
            if (mode != one) goto after_hop_worker_801246B4;
            BLOCK(0x80124F9C, 2);
            CALL(hop_worker_801246B4(self), 0x80124FA4);
        after_hop_worker_801246B4:
            BLOCK(0x80124FA4, 2);
            goto ran;
        }
        CASE(0x80124FAC, 4) {
            // This overwrites s0, and with it the 1 kept in one, which is why this handler
            // compares and stores a literal 1.
            parent = self->parent();
            phase = self->phase_06();
            record_copy = self;
            if (phase == 0) goto placing_first_run;
            BLOCK(0x80124FBC, 3);
            if (phase == 1) goto placing_phase_1;
            BLOCK(0x80124FC8, 2);
            goto ran;
        placing_first_run:
            BLOCK(0x80124FD0, 7);
            self->phase_06() = 1;
            CALL(resident_80077B38(self, overlay_data_8014C808, 4), 0x80124FEC, 12);
            // Runs on into phase 1, so the record can be placed in the same call that sets it up.
            set_up_placing();
        placing_phase_1:
            JOIN(0x8012501C, 4);
            // While the parent's byte +0x3F is 0, the record keeps its last position and the calls
            // below are skipped.
            if (parent->byte_3F() == 0) goto placing_done;
            BLOCK(0x8012502C, 3);
            record_copy->byte_01() = 1;
            CALL(resident_80077E7C(record_copy), 0x80125038, 6);
            // The parent has to move to a0 first, because scratch_vector takes over its register
            // two lines below.
            a0 = parent;
            scratchpad_base = scratchpad;
            scratch_vector = scratch_1F8000C0;
            CALL(resident_80051D90(a0, word(record_copy->vector_88()), scratch_vector), 0x80125050, 10);
            record_copy->x() = scratch_vector->x();
            record_copy->y() = scratch_vector->y();
            record_copy->z() = scratch_vector->z();
            CALL(resident_80077B5C(record_copy), 0x80125078);
        placing_done:
            BLOCK(0x80125078, 2);
            goto ran;
        }
        CASE(0x80125080, 4) {
            phase = self->phase_06();
            if (phase == 0) goto first_run;
            BLOCK(0x80125090, 2);
            if (phase == one) goto call_8004DAEC;
        handler_done:
            BLOCK(0x80125098, 2);
            goto ran;
        first_run:
            BLOCK(0x801250A0, 6);
            self->phase_06() = one;
            CALL(resident_80077B38(self, overlay_data_8014C808, 4), 0x801250B8, 2);
            goto ran;
        call_8004DAEC:
            BLOCK(0x801250C0, 2);
            CALL(resident_8004DAEC(self), 0x801250C8, 2);
            if (v0 == 0) goto handler_done;
            BLOCK(0x801250D0, 2);
            // Goes to finished directly, past the finishing calls, so no slot bit is marked on
            // this path.
            self->main_state() = Life::finished;
            goto handler_done;
        }
        CASE(0x801250D8, 6) {
            v0 = 2;
            // From progress 15 on, mode 2 replaces either earlier mode. Modes 0 and 2 both use the
            // pacing worker, with second argument 0 and 1; mode 1 hops, and a higher mode does
            // nothing.
            if (progress_800BF9DD >= progress_for_mode) {
                BLOCK(0x801250F0, 1);
                self->mode() = v0;
            }
            JOIN(0x801250F4, 4);
            mode = self->mode();
            if (mode == one) goto call_hop_worker_801249D4;
            BLOCK(0x80125104, 2);
            if (mode >= 2) goto from_2;
            BLOCK(0x8012510C, 2);
            if (mode == 0) goto mode_0;
            BLOCK(0x80125114, 2);
            goto ran;
        from_2:
            BLOCK(0x8012511C, 3);
            a0 = self;
            if (mode == 2) goto mode_2;
            BLOCK(0x80125128, 2);
            goto ran;
        mode_0:
            BLOCK(0x80125130, 1);
            a0 = self;
        pacing_by_anchor:
            JOIN(0x80125134, 2);
            CALL(pacing_worker(a0, 0), 0x8012513C, 2);
            goto ran;
        call_hop_worker_801249D4:
            BLOCK(0x80125144, 2);
            CALL(hop_worker_801249D4(self), 0x8012514C, 2);
            goto ran;
        mode_2:
            BLOCK(0x80125154, 2);
            CALL(pacing_worker(a0, 1), 0x8012515C, 2);
            goto ran;
        }
        CASE(0x80125164, 2) {
            CALL(hop_worker_80124C6C(self), 0x8012516C, 2);
            goto ran;
        }
        CASE(0x80125174, 4) {
            phase = self->phase_06();
            if (phase == 0) goto waiting;
            BLOCK(0x80125184, 2);
            if (phase == one) goto swinging;
            BLOCK(0x8012518C, 2);
            goto ran;
        waiting:
            BLOCK(0x80125194, 5);
            if (progress_800BF8BC != 255) goto clear_flag_29;  // the waiting variant goes on once it reads 255
            BLOCK(0x801251A8, 5);
            v0 = self->x();
            self->phase_06() = one;
            self->kind_active_byte() = one;
            // Keeps the rest position. The swing is added to this value and not to the current x,
            // so the offsets do not pile up from call to call.
            self->saved_x() = v0;
            goto clear_flag_29;
        swinging:
            BLOCK(0x801251BC, 2);
            CALL(resident_8007778C(self), 0x801251C4, 2);
            if (v0 == 0) goto clear_flag_29;
            BLOCK(0x801251CC, 2);
            CALL(swing(self), 0x801251D4, 5);
            // The sum wraps at 16 bits, which lets a negative offset work as unsigned: 1000 with
            // -20, held as 65516, gives 66516 and is stored as 980.
            self->x() = u16(self->saved_x()
                            + u16(self->offset_vector()->x()));  // x of the offset: what the swing routine keeps
        clear_flag_29:
            JOIN(0x801251E8, 2);
            goto ran;
        }
        END_JUMP

    finish:
        CALL(resident_8007778C(self), 0x801251F8, 4);
        // Cases 2 and 3 finish it; the compiled switch tests for 2, below 2, then 3.
        v1 = self->state();
        if (v1 == 2) goto finish_calls;
        BLOCK(0x80125208, 2);
        if (v1 < 2) goto out;
        BLOCK(0x80125210, 2);
        if (v1 != 3) goto out;
    finish_calls:
        BLOCK(0x80125218, 3);
        CALL(resident_8004D4C4(119, 1), 0x80125224, 2);
        CALL(resident_8004B0D8(self), 0x8012522C, 4);
        CALL(resident_80074590(17, 0, 0), 0x8012523C, 4);
        // The next call then takes the finished branch, so these calls and the slot mark are not
        // repeated.
        self->main_state() = Life::finished;
        // Read again because v1 held the state until here.
        variant = self->variant();
        if (variant != 0) goto variants_after_0;
        BLOCK(0x8012524C, 8);
        mark_slot(variant_0_bits);
        goto out;
    variants_after_0:
        BLOCK(0x8012526C, 2);
        if (variant == one) goto mark_variant_1_5;
        BLOCK(0x80125274, 2);
        if (variant != 5) goto out;
    mark_variant_1_5:
        BLOCK(0x8012527C, 8);
        mark_slot(variant_1_5_bits);
        goto out;

    ran:
        // Every handler path ends here, while set-up, finishing and finished jump past it.
        self->flag_29() = 0;
    out:
        BLOCK(0x801252A4, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::slotted_actors

BODY(stage_d, func_80124E74, stage_d::slotted_actors::behaviour_dispatcher());
