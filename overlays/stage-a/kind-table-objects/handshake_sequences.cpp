// The handshake sequences: an object claims the main actor, or starts a half on its own, and waits for the answers.
// The steps count in the step byte: first start, resident answer, first flip, second start, second answer, second flip.
#include "overlays/stage-a/kind-table-objects/kind_table_object.h"

using namespace kind_table_objects;

namespace {

constexpr Ref<KindTableObject> self{s0};

// ---- own start or claim ----

/// The claim, with a call of resident_80074590 where claim_call is set. RUN(first, first + 0x10, ...); it returns to
/// first + 0x18.
Answer claim_main_actor() {
    constexpr Int claim_call_set{v1};

    SECTION(0) {
        // claim_call is read with the step, before the stores; the calls find the next step in v0.
        v0 = self->handshake_step();
        claim_call_set = self->claim_call();
        self->activity() = ActorFlag::flag_0x02;
        v0 = v0 + 1;
        self->handshake_step() = v0;
        if (claim_call_set) {
            BLOCK(0x00, 4);
            CALL(resident_80074590(23, 0, 15), 0x10);
        }
        BLOCK(0x10, 2);
        return leave_to_callee(resident_80054198(main_actor), 0x18);
    }
}

/// What came of a start's tests: blocked, neither start, or which start.
enum StartOutcome { blocked, neither_start, by_own_start, by_claim };

Answer first_start() {
    SECTION(0x8011D4B8) {
        IF (!self->contact(), OR(0x8011D4B8, 4, main_actor->byte_17B())) return done(blocked);
        BLOCK(0x8011D4C8, 4);
        a0 = self;
        if (main_actor->contact()) {
            BLOCK(0x8011D4D8, 5);
            v0 = self->handshake_step() + 1;  // the call finds it
            self->handshake_step() = v0;
            CALL(resident_800732C0(self), 0x8011D4EC, 2);
            v1 = scratchpad;  // the gate byte is addressed from it
            return done(by_own_start);
        }
        BLOCK(0x8011D4F4, 4);
        s2 = gate_value;
        if (!main_actor->flag_181()) return done(neither_start);
        BLOCK(0x8011D504, 6);
        RUN(0x8011D51C, 0x8011D52C, claim_main_actor());
        BLOCK(0x8011D534, 10);
        // The progress flags' base, the scratchpad's and the gate byte stay in v1, a1 and a0.
        v1 = progress_flags, a1 = scratchpad;
        handshake_byte = Handshake::first_claim;
        a0 = select_kind_and_read_gate(self);
        if (!a0) {
            BLOCK(0x8011D55C, 2);
            set_object_gate();
        }
        return done(by_claim);
    }
}

Answer claim_second_half() {
    SECTION(0x8011D67C) {
        BLOCK(0x8011D67C, 4);
        if (!main_actor->flag_181()) return done(neither_start);
        BLOCK(0x8011D68C, 5);
        s3 = progress_flags;
        if (progress_800BF80F) return done(blocked);
        BLOCK(0x8011D6A0, 7);
        s2 = gate_value;
        RUN(0x8011D6BC, 0x8011D6CC, claim_main_actor());
        BLOCK(0x8011D6D4, 5);
        // The scratchpad's base and the gate byte stay in a0 and v1.
        a0 = scratchpad;
        v1 = announce_second_claim_and_read_gate();
        if (!v1) {
            BLOCK(0x8011D6E8, 2);
            set_object_gate();
        }
        return done(by_claim);
    }
}

/// Answers whether the call completed the second flip.
Answer handshake_sequence() {
    constexpr Frame frame{40, 16, s0, ra, s3, s2, s1};
    constexpr int last_step = 5;
    constexpr Table<u32> steps{0x80109BA4};
    constexpr Int step{v1}, answered{v0}, finished{v0}, handshake{v1};

    STORES(0x8011D45C, 0x8011D468, 0x8011D46C, 0x8011D470, 0x8011D474, 0x8011D4E8, 0x8011D50C, 0x8011D518, 0x8011D544,
           0x8011D558, 0x8011D560, 0x8011D594, 0x8011D5D0, 0x8011D5DC, 0x8011D5E8, 0x8011D5FC, 0x8011D604, 0x8011D658,
           0x8011D678, 0x8011D6AC, 0x8011D6B8, 0x8011D6E4, 0x8011D6EC, 0x8011D724, 0x8011D72C, 0x8011D748, 0x8011D750,
           0x8011D758, 0x8011D76C, 0x8011D774);
    ROUTINE(0x8011D458, 13) {
        frame.open();
        self = a0, s1 = main_actor;
        step = self->handshake_step();
        if (step > last_step) goto return_0;
        BLOCK(0x8011D48C, 7);
        v1 = steps[step].address;  // the word's address stays in v1
        JUMP(Cell<u32>{u32(v1)}, v0)
        CASE(0x8011D4A8, 4) {
            RUN(0x8011D4B8, 0x8011D55C, first_start());
            if (verdict() == blocked) goto epilogue_0;
            if (verdict() == by_own_start) goto own_started;
        }
        CASE(0x8011D564, 2) {
            CALL(resident_80072E60(self), 0x8011D56C, 2);
            if (!answered) goto return_0;
            BLOCK(0x8011D574, 4);
            a0 = self;
            if (!kind_selection_flag) goto return_0;
            BLOCK(0x8011D584, 5);
            v0 = self->handshake_step() + 1;  // the call finds it
            self->handshake_step() = v0;
            CALL(resident_80072EFC(self), 0x8011D598, 2);
            goto epilogue_0;
        }
        CASE(0x8011D5A0, 6) {
            // The progress flags' base and the handshake byte stay in a0 and v1.
            a0 = progress_flags, handshake = handshake_byte;
            IF (handshake != Handshake::first_answer, OR(0x8011D5B8, 4, progress_800BF80F)) goto epilogue_0;
            BLOCK(0x8011D5C8, 16);
            end_half_with_flip(self);
            read_extent_b(self, extent_b_shift, v0, v1);
            store_extent_b(self, v0, v1);
        }
        CASE(0x8011D608, 4) {
            IF (!self->contact(), OR(0x8011D618, 4, main_actor->byte_17B())) goto epilogue_0;
            BLOCK(0x8011D628, 4);
            if (!main_actor->contact()) {
                RUN(0x8011D67C, 0x8011D6E8, claim_second_half());
                if (verdict() == blocked) goto epilogue_0;
                goto return_0;
            }
            BLOCK(0x8011D638, 4);
            if (progress_800BF80F) goto epilogue_0;
            BLOCK(0x8011D648, 5);
            v0 = self->handshake_step() + 1;  // the call finds it
            self->handshake_step() = v0;
            CALL(resident_80073300(self), 0x8011D65C, 1);
            v1 = scratchpad;
        own_started:
            JOIN(0x8011D660, 4);
            if (object_gate_byte) goto epilogue_0;
            BLOCK(0x8011D670, 3);
            set_object_gate();
        }
        CASE(0x8011D6F0, 6) {
            a0 = progress_flags, handshake = handshake_byte;
            IF (handshake != Handshake::second_answer, OR(0x8011D708, 4, progress_800BF80F)) goto epilogue_0;
            BLOCK(0x8011D718, 6);
            ++self->handshake_step();
            handshake_byte = Handshake::none;
        }
        CASE(0x8011D730, 2) {
            CALL(resident_80072F14(self), 0x8011D738, 2);
            if (!answered) goto return_0;
            BLOCK(0x8011D740, 14);
            // The sequence parameter, and then the lowered extent-B pair, stay in a0 and v1.
            a0 = self->sequence_parameter();
            second_flip_from_a0(self);
            finished = true;
            goto finish;
        }
        END_JUMP_WITH_WORD
    return_0:
        BLOCK(0x8011D778, 1);
    epilogue_0:
        finished = false;
    finish:
        JOIN(0x8011D77C, 7);
        return frame.ret();
    }
}

// ---- the claim-only form ----

Answer claim_in_zone() {
    SECTION(0x8011E21C) {
        // Each test leaves its byte in v0.
        if (!main_actor_in_zone_both_kept(self)) return done();
        BLOCK(0x8011E21C, 4);
        v0 = main_actor->flag_181();
        if (!v0) return done();
        BLOCK(0x8011E22C, 4);
        v0 = main_actor->byte_61();
        s1 = gate_value;
        if (v0) return done();
        BLOCK(0x8011E23C, 5);
        begin_half(self);
        CALL(resident_80054198(main_actor), 0x8011E250, 14);
        // The flags' and the scratchpad's bases stay in v1 and a1, the kind in v0 and the gate byte in a0.
        v1 = progress_flags, a1 = scratchpad;
        publish_claim(self, Handshake::first_claim);
        a0 = select_kind_and_read_gate(self);
        if (!a0) {
            BLOCK(0x8011E288, 2);
            set_object_gate();
        }
        return done();
    }
}

Answer claim_on_contact() {
    SECTION(0x8011E324) {
        // Each test leaves its byte in v0, but for the third, whose delay slot readies the flags' page.
        v0 = self->contact();
        if (!v0) return done();
        BLOCK(0x8011E324, 4);
        v0 = main_actor->byte_17B();
        if (v0) return done();
        BLOCK(0x8011E334, 4);
        {
            const bool may_claim = main_actor->flag_181();
            v0 = progress_page;
            if (!may_claim) return done();
        }
        BLOCK(0x8011E344, 5);
        s2 = progress_flags, v0 = progress_800BF80F, s1 = gate_value;
        if (v0) return done();
        BLOCK(0x8011E358, 5);
        begin_half(self);
        CALL(resident_80054198(main_actor), 0x8011E36C, 5);
        a0 = scratchpad;  // the gate byte's base; the gate byte stays in v1
        v1 = announce_second_claim_and_read_gate();
        if (!v1) {
            BLOCK(0x8011E380, 2);
            set_object_gate();
        }
        return done();
    }
}

/// Step 6 waits until the main actor has left the zone.
Answer claim_handshake() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr int last_step = 6;
    constexpr Table<u32> steps{0x80109C1C};
    constexpr Int step{v1}, extent_b_step{v0}, handshake{v1};

    STORES(0x8011E1C0, 0x8011E1CC, 0x8011E1D0, 0x8011E1D4, 0x8011E240, 0x8011E24C, 0x8011E264, 0x8011E270, 0x8011E284,
           0x8011E28C, 0x8011E2B4, 0x8011E2E4, 0x8011E2F0, 0x8011E2FC, 0x8011E35C, 0x8011E368, 0x8011E37C, 0x8011E384,
           0x8011E3BC, 0x8011E3C4, 0x8011E3D0, 0x8011E3DC, 0x8011E3E8, 0x8011E3FC, 0x8011E404, 0x8011E41C);
    ROUTINE(0x8011E1BC, 12) {
        frame.open();
        self = a0;
        step = self->handshake_step();
        a0 = main_actor;  // for every case
        v0 = case_tables_page;
        if (step > last_step) goto finish;
        BLOCK(0x8011E1EC, 7);
        v1 = steps[step].address;  // the word's address stays in v1
        JUMP(Cell<u32>{u32(v1)}, v0)
        CASE(0x8011E208, 5) RUN(0x8011E21C, 0x8011E288, claim_in_zone());
        CASE(0x8011E290, 5) {
            v0 = kind_selection_flag;
            if (!v0) goto finish;
            BLOCK(0x8011E2A4, 5);
            v0 = self->handshake_step() + 1;
            self->handshake_step() = v0;
        }
        CASE(0x8011E2B8, 6) {
            // The flags' base, the handshake byte and the value it is held against stay in a0, v1 and v0.
            a0 = progress_flags, handshake = handshake_byte, v0 = Handshake::first_answer;
            if (handshake != v0) goto finish;
            BLOCK(0x8011E2D0, 4);
            v0 = progress_800BF80F, v1 = ActorFlag::bit_0x01;
            if (v0) goto finish;
            BLOCK(0x8011E2E0, 13);
            extent_b_step = extent_b_shift;
            goto flipping;
        }
        CASE(0x8011E314, 4) RUN(0x8011E324, 0x8011E380, claim_on_contact());
        CASE(0x8011E388, 6) {
            a0 = progress_flags, handshake = handshake_byte, v0 = Handshake::second_answer;
            if (handshake != v0) goto finish;
            BLOCK(0x8011E3A0, 4);
            v0 = progress_800BF80F;
            if (v0) goto finish;
            BLOCK(0x8011E3B0, 6);
            v0 = self->handshake_step() + 1;
            self->handshake_step() = v0;
            handshake_byte = Handshake::none;
        }
        CASE(0x8011E3C8, 13) {
            extent_b_step = -extent_b_shift;
        flipping:
            end_half_with_flip(self);
            read_extent_b(self, extent_b_step, v0, v1);
            JOIN(0x8011E3FC, 3);
            store_extent_b(self, v0, v1);
        }
        CASE(0x8011E408, 5) {
            if (main_actor_in_zone_both_kept(self)) goto finish;
            BLOCK(0x8011E41C, 1);
            self->handshake_step() = 0;
        }
        END_JUMP_WITH_WORD
    finish:
        JOIN(0x8011E420, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011D458, handshake_sequence());
BODY(stage_a, func_8011E1BC, claim_handshake());
