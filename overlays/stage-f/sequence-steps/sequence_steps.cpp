// Routines of stage F that handler tables in overlay data reach: a choice of a table address and a resource word by
// bit 15 of +0x72, whose low 15 bits go to resident_80041718, a sequence of five steps with a companion, a call of
// resident_8004BEC4 with a fresh spawn, a two-call wait on the linked record's byte +0x05, a store of the record's
// address in the partner word 0x800BF860, and a write of 3 into the linked record's main state.
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-f/sub_kind_actor.h"
#include "game/stage-f/support.h"

namespace stage_f_sequence_steps {
namespace {

using namespace stage_f;

/// The record that these routines take in a0.
struct StepActor : Actor {
    // what the two-call wait and the state 3 write act on; the five steps keep their companion in the same word
    // (Actor::companion)
    FIELD(Ptr<Actor>, linked_record, 0x14)
    FIELD(s16, half_72, 0x72)        // bit 15 picks the table and resource; its low 15 bits go on
    FIELD(u32, table_address, 0x7C)  // the table address that bit 15 of +0x72 picks
};

// ---- the table and resource chosen by bit 15 of +0x72 ----

/// Bit 15 of +0x72 picks the pair; the set-up of the four-routine actor uses the pair of a clear bit.
constexpr Address set_bit_table = state_table_80017FE8, clear_bit_table = stage_f_state_table;
constexpr Cell<u32> set_bit_resource = resource_ptr_table[4], clear_bit_resource = resource_ptr_table[14];
constexpr u16 low_15_bits = 0x7FFF;

/// Passes the low 15 bits of +0x72 to resident_80041718, after storing the table address and the resource word that bit
/// 15 of it picks.
Answer select_table_by_bit_15() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<StepActor> self{a0};
    constexpr Int table{v0}, resource{v1};

    ROUTINE(0x80128DA0, 6) {
        frame.open();
        a2 = 0;
        if (self->half_72() < 0) goto bit_set;
        BLOCK(0x80128DB8, 6);
        table = clear_bit_table;
        resource = clear_bit_resource;
        goto store;

    bit_set:
        BLOCK(0x80128DD0, 4);
        table = set_bit_table;
        resource = set_bit_resource;
    store:
        JOIN(0x80128DE0, 5);
        self->table_address() = table;
        self->resource() = resource;
        CALL(resident_80041718(self, u16(self->half_72()) & low_15_bits, 0), 0x80128DF4, 4);
        return frame.ret(1);
    }
}

// ---- the sequence of five steps ----

constexpr Table<u32> five_steps{0x80109A7C};
constexpr u8 step_count = 5, companion_5E = 1, companion_5E_at_step_2 = 2, value_52 = 52, byte_79_value = 1;
constexpr s32 step_0_a1 = 207, step_0_a2 = 2, step_2_a1 = 2, step_2_a2 = 4;
constexpr s32 step_1_a1 = 18, step_3_a1 = 36, resident_80041718_a2 = 4, resident_8004D650_a1 = 1,
              resident_8004ED0C_a1 = 4;

/// (): stage B's spawner of the state-machine actor, which in this stage asks for a new actor and installs the
/// behaviour routine 0x80117680 in it; it takes no argument, and its answer is not read.
constexpr Routine spawn_state_machine_actor{0x801178E4};

/// One call of the sequence: its first step spawns the companion, three waits follow, and the last step answers 1 once
/// bit 0 of progress byte 0x800BF822 is clear. Only the last step keeps its place.
Answer run_five_steps() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StepActor> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x80129360, 9) {
        frame.open();
        self = a0;
        step = self->step_byte();
        v0 = 0;
        if (u32(step) >= step_count) goto not_done;
        BLOCK(0x80129384, 7);
        JUMP(five_steps[step])
        CASE(0x801293A0, 5) {
            CALL(resident_800440E4(main_actor, step_0_a1, step_0_a2), 0x801293B4, 3);
            // stage F's sequence steps: "creates a companion actor"
            CALL(stage_f_sub_kind::spawn_variant_follower(self, companion_5E), 0x801293C0, 5);
            self->companion() = v0;
            self->step_byte() = self->step_byte() + 1;
            goto not_done;
        }
        CASE(0x801293D4, 5) {
            a1 = step_1_a1;
            if (progress_800BF80E == 0) goto not_done;
            BLOCK(0x801293E8, 2);
            goto call_80041718;
        }
        CASE(0x801293F0, 6) {
            a0 = value_52;
            if (self->record_38()->byte_04() == 0) goto not_done;
            BLOCK(0x80129408, 2);
            CALL(resident_8004D650(value_52, resident_8004D650_a1), 0x80129410, 3);
            CALL(resident_8004ED0C(value_52, resident_8004ED0C_a1), 0x8012941C, 8);
            {
                // The companion is missing when its spawn found no record: then there is none to write.
                const Ptr<Actor> companion = self->companion();
                if (companion != 0) companion->byte_5E() = companion_5E_at_step_2;
            }
            CALL(resident_800440E4(main_actor, step_2_a1, step_2_a2), 0x8012943C, 2);
            goto advance;
        }
        CASE(0x80129444, 4) {
            a1 = step_3_a1;
            if (self->byte_79() != byte_79_value) goto not_done;
        call_80041718:
            BLOCK(0x80129454, 4);
            CALL(resident_80041718(self, word(a1), resident_80041718_a2), 0x80129464);
        advance:
            BLOCK(0x80129464, 5);
            self->step_byte() = self->step_byte() + 1;
            goto not_done;
        }
        CASE(0x80129478, 6) {
            v0 = (progress_800BF822 & 1) ^ 1;
            goto finish;
        }
        END_JUMP
    not_done:
        BLOCK(0x80129490, 1);
        v0 = 0;
    finish:
        JOIN(0x80129494, 4);
        return frame.ret();
    }
}

// ---- the four small table-reached routines ----

constexpr u8 linked_set_value = 1, linked_awaited_value = 2, linked_main_state_3 = 3, half_40_value = 1;
constexpr s32 first_call_a1 = 46, first_call_a2 = 4;

/// Passes its arguments on to resident_8004BEC4, then spawns a new actor; answers 1 whatever either did.
Answer pass_on_and_spawn() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80129B38, 4) {
        frame.open();
        CALL(resident_8004BEC4(word(a0), word(a1), word(a2), word(a3)), 0x80129B48, 4);
        a0 = scratch_1F800214;
        CALL(spawn_state_machine_actor(), 0x80129B58, 4);
        return frame.ret(1);
    }
}

/// On the first call sets the linked record's +0x05 to 1; later calls answer 1 once it reads 2.
Answer wait_for_linked() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StepActor> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x80129B68, 8) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == 0) goto first_call;
        BLOCK(0x80129B88, 2);
        if (step == 1) goto later_call;
        BLOCK(0x80129B90, 2);
        goto not_done;

    first_call:
        BLOCK(0x80129B98, 4);
        CALL(resident_80041718(self, first_call_a1, first_call_a2), 0x80129BA8, 8);
        self->linked_record()->state() = linked_set_value;
        self->step_byte() = self->step_byte() + 1;
        goto not_done;

    later_call:
        BLOCK(0x80129BC8, 5);
        v0 = self->linked_record()->state() == linked_awaited_value;
        goto finish;

    not_done:
        BLOCK(0x80129BDC, 1);
        v0 = 0;
    finish:
        JOIN(0x80129BE0, 5);
        return frame.ret();
    }
}

/// Writes 1 into +0x40 and the record's address into the partner word.
Answer store_record_800BF860() {
    constexpr Ref<Actor> self{a0};

    ROUTINE(0x80129BF4, 6) {
        self->half_40() = half_40_value;
        partner_word = self;
        return ret(1);
    }
}

/// Writes 3 into the main state of the record that +0x14 links.
Answer write_linked_state_3() {
    constexpr Ref<StepActor> self{a0};

    ROUTINE(0x80129C0C, 5) {
        self->linked_record()->main_state() = linked_main_state_3;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_f_sequence_steps

BODY(stage_f, func_80128DA0, stage_f_sequence_steps::select_table_by_bit_15());
BODY(stage_f, func_80129360, stage_f_sequence_steps::run_five_steps());
BODY(stage_f, func_80129B38, stage_f_sequence_steps::pass_on_and_spawn());
BODY(stage_f, func_80129B68, stage_f_sequence_steps::wait_for_linked());
BODY(stage_f, func_80129BF4, stage_f_sequence_steps::store_record_800BF860());
BODY(stage_f, func_80129C0C, stage_f_sequence_steps::write_linked_state_3());
