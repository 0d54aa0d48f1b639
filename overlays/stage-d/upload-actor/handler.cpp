// The upload actor's behaviour routine: it makes its two sub-records when object_stack_count is at least 2, then,
// unless progress_800BF8B8 is 255 when its run begins, runs the upload worker until the worker finishes, turning a
// value of its second sub-record on every run in which resident_800778E4 answers nonzero.
#include "game/services.h"
#include "game/stage_objects.h"
#include "overlays/stage-d/upload-actor/upload_actor.h"

namespace stage_d::upload_actor {
namespace {

// Dispatches on main_state: set-up makes and links the sub-records, the running state calls the
// worker and turns the second sub-record, and state_3 passes the record to resident_8007A624.
// Within running, run_sub_state is a second level, chosen in a run that does not yet call the
// worker. The turning tail serves all the sub-states, so the value can turn even when the worker
// is skipped. Set-up must have filled the links at +0xC0 first, because the tail writes through
// the second one.
constexpr Routine worker{0x80131840};
constexpr s32 set_up_a1 = 12, first_sub_record_a2 = 2, second_sub_record_a2 = 3, two_sub_records = 2,
              least_stack_count = 2;
constexpr u8 byte_09_value = 2;
constexpr s16 second_sub_record_half_0 = 6, second_sub_record_half_2 = -1400;
constexpr s32 turn_step = 32;

/// Writes 0xFFFF to the new sub-record's +0x6 and clears its other fields.
void set_up_sub_record(Cell<Ptr<SubRecord>> link) {
    link->half_06() = -1;
    link->word_00() = 0;
    link->half_04() = 0;
    link->word_08() = 0;
    link->word_0C() = 0;
}

// Gives the worker's counters their starting values. The three cycle counters begin at 0, 1 and 3
// for variants 3, 2 and 1, while the entry countdown and index begin at 0.
void fill_record_fields(Ptr<UploadActor> self) {
    set_halves_80_to_86(self, 50, 100, 1328, 1328);
    self->variant_2_counter() = 1;
    self->entry_countdown() = 0;
    self->entry_index() = 0;
    self->variant_3_counter() = 0;
    self->variant_1_counter() = 3;
}

Answer behave() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<UploadActor> self{s1};
    constexpr Int state{v1}, pass{s0};

    ROUTINE(0x80131D08, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::running) goto run;
        BLOCK(0x80131D34, 2);
        if (s32(state) >= 2) goto later_states;
        BLOCK(0x80131D3C, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80131D44, 2);
        goto back;
    later_states:
        BLOCK(0x80131D4C, 3);
        if (state == Life::state_2) goto back;
        BLOCK(0x80131D58, 2);
        if (state == Life::state_3) goto state_3;
        BLOCK(0x80131D60, 2);
        goto back;

    set_up:
        BLOCK(0x80131D68, 5);
        // Tested before anything is made: with a count of 1 the record goes to state_3 with no
        // sub-record linked, and resident_8007A624 is called on the next run.
        if (object_stack_count < least_stack_count) {
            BLOCK(0x80131D7C, 2);
            self->main_state() = Life::state_3;
            goto back;
        }
        BLOCK(0x80131D84, 12);
        state = self->main_state();
        self->sub_record_number() = two_sub_records;
        self->byte_09() = byte_09_value;
        self->kind_active_byte() = 1;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        // state was read again above because the dispatch shares its register; raising it by one
        // makes the next run take the running path.
        self->main_state() = state + 1;
        pass = 0;
        do {
            JOIN(0x80131DB4, 2);
            CALL(resident_8007AAE8(), 0x80131DBC, 17);
            // Pass 0 fills +0xC0 and pass 1 fills +0xC4, the same cells that first_sub_record and
            // second_sub_record name. The link is stored before set_up_sub_record writes through
            // it.
            self->sub_records(pass) = v0;
            set_up_sub_record(self->sub_records(pass));
            pass = pass + 1;
        } while (s32(pass) < two_sub_records);
        BLOCK(0x80131E00, 4);
        CALL(resident_80051B04(self->first_sub_record(), set_up_a1, first_sub_record_a2), 0x80131E10, 4);
        CALL(resident_80051B04(self->second_sub_record(), set_up_a1, second_sub_record_a2), 0x80131E20, 21);
        self->second_sub_record()->half_00() = second_sub_record_half_0;
        self->second_sub_record()->half_02() = second_sub_record_half_2;
        fill_record_fields(self);
        goto back;

    run:
        BLOCK(0x80131E74, 4);
        state = self->run_sub_state();
        if (state == running_worker) goto run_worker;
        BLOCK(0x80131E84, 2);
        if (s32(state) >= 2) goto common_tail;
        BLOCK(0x80131E8C, 2);
        if (state != choosing) goto common_tail;
        BLOCK(0x80131E94, 5);
        // Read once only: a later change of the progress byte does not alter the sub-state from
        // here. At 255 the worker is never started by this routine.
        if (progress_800BF8B8 == progress_255) {
            BLOCK(0x80131EA8, 2);
            self->run_sub_state() = tail_only;
        } else {
            BLOCK(0x80131EB0, 2);
            self->run_sub_state() = running_worker;
        }
        goto after_worker;
    run_worker:
        BLOCK(0x80131EB8, 2);
        CALL(worker(self), 0x80131EC0);
    after_worker:
        BLOCK(0x80131EC0, 1);
    common_tail:
        JOIN(0x80131EC4, 7);
        // The y difference is narrowed to 16 bits before the call. A zero answer skips both the
        // turn and resident_800517F8 for this run.
        CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x80131EE0, 2);
        if (v0 == 0) goto back;
        BLOCK(0x80131EE8, 8);
        {
            // a 12-bit value, in the range of the 4096-unit angles
            const Ptr<SubRecord> turned = self->second_sub_record();
            // The mask wraps the value below zero: 16 minus 32 becomes 4080. At 32 units a turn,
            // 128 turns make a full circle of 4096.
            turned->half_0A() = (u16(turned->half_0A()) - turn_step) & angle_mask;
        }
        CALL(resident_800517F8(self), 0x80131F08, 2);
        goto back;

    state_3:
        BLOCK(0x80131F10, 2);
        CALL(resident_8007A624(self), 0x80131F18);
    back:
        BLOCK(0x80131F18, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::upload_actor

BODY(stage_d, func_80131D08, stage_d::upload_actor::behave());
