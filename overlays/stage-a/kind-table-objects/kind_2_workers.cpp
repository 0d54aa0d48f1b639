// The workers of kind 2: the first variant's handshake by claims with its shake-and-burst, and the second variant's
// handshake by own starts. Each start sets the word 0x800BF850 to 1; an object that finds it nonzero takes the follow
// path, a step on without acting.
#include "game/compare_tree.h"
#include "overlays/stage-a/kind-table-objects/kind_table_object.h"

using namespace kind_table_objects;

namespace {

constexpr int last_step = 6;

constexpr Int step{v1}, extent_b_step{v0}, answered{v0}, finished{v0}, handshake{v1};

void start_own_half(Ptr<KindTableObject> object) {
    start_marker = true;
    object->own_half() = true;
}

/// The sequence parameter is read after the step is stored, and stored after own_half.
void flip(Ptr<KindTableObject> object) {
    end_half(object);
    const u8 parameter = object->sequence_parameter();
    object->own_half() = false;
    object->sequence_parameter() = 1 - parameter;
}

/// The follow path: while the word 0x800BF850 is nonzero, one step on without acting, and the word cleared. RUN(first,
/// first + 0x14, ...).
Answer take_follow_path(Ref<KindTableObject> self) {
    SECTION(0) {
        BLOCK(0x00, 5);
        v1 = progress_flags;  // the word 0x800BF850 is addressed from it
        if (!start_marker) return done(false);
        BLOCK(0x14, 6);
        ++self->handshake_step();
        start_marker = false;
        return done(true);
    }
}

enum SecondAnswer { not_yet, cleared_here, zero_accepted };

/// Takes the handshake byte at 4 while 0x800BF80F is 0, and clears it; accepts 0 as well. RUN(first, first + 0x28,
/// ...).
Answer await_second_answer(Ref<KindTableObject> self) {
    constexpr Int handshake{v1};

    SECTION(0) {
        a0 = progress_flags;  // the bytes are addressed from it
        handshake = handshake_byte;
        if (handshake != Handshake::second_answer) {
            BLOCK(0x28, 2);
            return done(handshake == Handshake::none ? zero_accepted : not_yet);
        }
        BLOCK(0x00, 4);
        if (progress_800BF80F) return done(not_yet);
        BLOCK(0x10, 6);
        ++self->handshake_step();
        handshake_byte = Handshake::none;
        return done(cleared_here);
    }
}

/// Step 2 of both variants: the handshake byte at first_answer while 0x800BF80F is 0. Its first test ends the
/// caller's block: RUN(first, first + 0x10, ...), then `passed()`.
Answer first_answer_test() {
    SECTION(0) {
        a0 = progress_flags, handshake = handshake_byte;  // both stay
        IF (handshake != Handshake::first_answer, OR(0x00, 4, progress_800BF80F)) return done(false);
        BLOCK(0x10, 15);
        return done(true);
    }
}

/// The flip of both variants, and the move of extent b by extent_b_step, whose store begins the block at `first`:
/// RUN(first, first, ...).
Answer flip_and_move_extent_b(Ref<KindTableObject> self) {
    SECTION(0) {
        flip(self);
        read_extent_b(self, extent_b_step, v0, v1);
        JOIN(0x00, 3);
        store_extent_b(self, v0, v1);
        return done();
    }
}

// ---- the first variant: claims ----

Answer claim_first_half(Ref<KindTableObject> self) {
    SECTION(0x8011D7F8) {
        IF (AT(0x8011D7F8, 4, !main_actor->flag_181()), OR(0x8011D808, 4, main_actor->byte_61())) return done(false);
        BLOCK(0x8011D818, 6);
        s1 = gate_value;
        begin_half(self);
        CALL(resident_80054198(main_actor), 0x8011D830, 14);
        // The flags' and the scratchpad's bases, the gate byte and the start's 1 stay in a1, a2, v1 and a0.
        a1 = progress_flags, a0 = 1, a2 = scratchpad;
        v1 = announce_claim_and_read_gate(self, Handshake::first_claim);
        if (!v1) {
            BLOCK(0x8011D868, 1);
            set_object_gate();
        }
        JOIN(0x8011D86C, 3);
        start_own_half(self);
        return done(true);
    }
}

Answer claim_second_half(Ref<KindTableObject> self) {
    SECTION(0x8011D94C) {
        BLOCK(0x8011D94C, 5);
        s1 = progress_flags;
        if (progress_800BF80F) return done(false);
        BLOCK(0x8011D960, 6);
        s2 = gate_value;
        begin_half(self);
        CALL(resident_80054198(main_actor), 0x8011D978, 5);
        a0 = scratchpad;  // the gate byte's base; the gate byte stays in v1
        v1 = announce_second_claim_and_read_gate();
        if (!v1) {
            BLOCK(0x8011D98C, 1);
            set_object_gate();
        }
        JOIN(0x8011D990, 4);
        start_own_half(self);
        return done(true);
    }
}

/// Answers whether the step byte has just been reset to 0.
Answer first_variant_handshake() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Table<u32> steps{0x80109BBC};
    constexpr Ref<KindTableObject> self{s0};

    STORES(0x8011D79C, 0x8011D7A8, 0x8011D7AC, 0x8011D7B0, 0x8011D820, 0x8011D82C, 0x8011D844, 0x8011D850, 0x8011D864,
           0x8011D868, 0x8011D86C, 0x8011D874, 0x8011D8E8, 0x8011D8F0, 0x8011D8FC, 0x8011D904, 0x8011D968, 0x8011D974,
           0x8011D988, 0x8011D98C, 0x8011D994, 0x8011D99C, 0x8011D9C0, 0x8011D9C8, 0x8011DA00, 0x8011DA08, 0x8011DA24,
           0x8011DA30, 0x8011DA38, 0x8011DA44, 0x8011DA4C, 0x8011DA60, 0x8011DA68, 0x8011DA84);
    ROUTINE(0x8011D798, 12) {
        frame.open();
        self = a0;
        step = self->handshake_step();
        a0 = main_actor;  // for every case
        v0 = case_tables_page;
        if (step > last_step) goto return_0;
        BLOCK(0x8011D7C8, 7);
        v1 = steps[step].address;  // the word's address stays in v1
        JUMP(Cell<u32>{u32(v1)}, v0)
        CASE(0x8011D7E4, 5) {
            if (!main_actor_in_zone_kept(self)) goto follow;
            RUN(0x8011D7F8, 0x8011D86C, claim_first_half(self));
            if (!passed()) goto epilogue_0;
        }
        CASE(0x8011D878, 4) {  // both values of own_half lead to the same effect
            if (self->own_half()) {
                IF (AT(0x8011D888, 4, !kind_selection_flag)) goto epilogue_0;
                BLOCK(0x8011D898, 2);
            } else {
                IF (AT(0x8011D8A0, 4, !kind_selection_flag)) goto epilogue_0;
                BLOCK(0x8011D8B0, 2);
            }
            goto advance;
        }
        CASE(0x8011D8B8, 6) {
            RUN(0x8011D8D0, 0x8011D8E0, first_answer_test());
            if (!passed()) goto epilogue_0;
            extent_b_step = extent_b_shift;
            goto flipping;
        }
        CASE(0x8011D91C, 4) {
            IF (!self->contact(), OR(0x8011D92C, 4, main_actor->byte_17B())) {
            follow:
                RUN(0x8011D9A0, 0x8011D9B4, take_follow_path(self));
            } else {
                IF (AT(0x8011D93C, 4, !main_actor->flag_181())) goto return_0;
                RUN(0x8011D94C, 0x8011D990, claim_second_half(self));
            }
            if (!passed()) goto epilogue_0;
        }
        CASE(0x8011D9CC, 6) {
            RUN(0x8011D9E4, 0x8011DA0C, await_second_answer(self));
            if (verdict() == not_yet) goto epilogue_0;
            if (verdict() == cleared_here) goto return_0;
        advance:
            BLOCK(0x8011DA14, 5);
            ++self->handshake_step();
        }
        CASE(0x8011DA28, 14) {
            extent_b_step = -extent_b_shift;
        flipping:
            RUN(0x8011DA60, 0x8011DA60, flip_and_move_extent_b(self));
        }
        CASE(0x8011DA6C, 5) {
            if (main_actor_in_zone_kept(self)) goto return_0;
            BLOCK(0x8011DA80, 2);
            self->handshake_step() = 0;
            finished = true;
            goto finish;
        }
        END_JUMP_WITH_WORD
    return_0:
        BLOCK(0x8011DA88, 1);
    epilogue_0:
        finished = false;
    finish:
        JOIN(0x8011DA8C, 6);
        return frame.ret();
    }
}

// ---- the second variant: own starts ----

Answer own_start_first_half(Ref<KindTableObject> self) {
    SECTION(0x8011DB04) {
        IF (AT(0x8011DB04, 4, !main_actor_state_0())) return done(false);
        BLOCK(0x8011DB14, 19);
        // The values pass through v0 and v1: the call finds the kind byte in v0 and the handshake's 5 in v1.
        v1 = scratchpad, s0 = progress_flags, s1 = 1;
        v0 = self->handshake_step() + 1;
        self->handshake_step() = v0;
        v0 = gate_value;
        object_gate_byte = v0;
        v0 = self->sequence_parameter();
        v1 = Handshake::own_start;
        handshake_byte = v1;
        v0 = (s1 - v0) << 4;
        published_sequence_parameter = v0;
        v0 = self->kind_byte();
        selected_kind = v0;
        CALL(resident_800732C0(self), 0x8011DB60, 5);
        start_own_half(self);
        self->contact() = true;
        return done(true);
    }
}

/// Whether the object runs a half it started itself. The flags' page is readied in v0 behind the test, and the
/// resident call finds it there.
bool runs_own_half_then_ready_page(Ptr<KindTableObject> object) {
    const bool is_own = object->own_half();
    v0 = progress_page;
    return is_own;
}

/// Whether the resident routine has answered. A 1 is readied in v0 behind the test, which the next call finds.
bool is_answered_then_ready_one() {
    const bool is_answered = answered;
    v0 = true;
    return is_answered;
}

/// Answers whether the resident answer has come and the first answer step has been taken. A follower only gets
/// half_50 = 1024.
Answer await_resident_answer(Ref<KindTableObject> self) {
    constexpr Int next_step{v0};  // read in either arm, before a follower's half_50 is stored

    SECTION(0x8011DB84) {
        if (runs_own_half_then_ready_page(self)) {
            BLOCK(0x8011DB84, 2);
            CALL(resident_80072E60(self), 0x8011DB8C, 2);
            if (!answered) return done(false);
            BLOCK(0x8011DB94, 4);
            a0 = self;  // readied in the delay slot
            if (!kind_selection_flag) return done(false);
            BLOCK(0x8011DBA4, 3);
            next_step = self->handshake_step() + 1;
        } else {
            BLOCK(0x8011DBB0, 4);
            a0 = self;
            if (!kind_selection_flag) return done(false);
            BLOCK(0x8011DBC0, 4);
            next_step = self->handshake_step() + 1;
            v1 = value_1024;  // the call finds it
            self->half_50() = v1;
        }
        JOIN(0x8011DBD0, 2);
        self->handshake_step() = next_step;
        CALL(resident_80072EFC(self), 0x8011DBD8, 2);
        return done(true);
    }
}

Answer own_start_second_half(Ref<KindTableObject> self) {
    SECTION(0x8011DC74) {
        BLOCK(0x8011DC74, 5);
        s0 = progress_flags;
        if (progress_800BF80F) return done(false);
        BLOCK(0x8011DC88, 5);
        v0 = self->handshake_step() + 1;  // the call finds it
        self->handshake_step() = v0;
        CALL(resident_80073300(self), 0x8011DC9C, 5);
        v1 = scratchpad;  // the gate byte's base
        if (!object_gate_byte) {
            BLOCK(0x8011DCB0, 3);
            set_object_gate();
        }
        JOIN(0x8011DCBC, 3);
        start_own_half(self);
        return done(true);
    }
}

/// A follower's step 5: calls resident_80072F14 again and again, without returning, until it answers nonzero, and
/// flips back.
Answer poll_in_a_loop_then_flip_back(Ref<KindTableObject> self) {
    SECTION(0x8011DDB0) {
        BLOCK(0x8011DDB0, 1);
        self->claim_call() = false;
        do {
            JOIN(0x8011DDB4, 2);
            CALL(resident_80072F14(self), 0x8011DDBC, 2);
        } while (!is_answered_then_ready_one());
        BLOCK(0x8011DDC4, 15);
        // The sequence parameter is read before +0xBF is set.
        a0 = self->sequence_parameter();
        self->claim_call() = true;
        second_flip_from_a0(self);
        return done();
    }
}

/// Answers whether the step byte has just been reset to 0.
Answer second_variant_handshake() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Table<u32> steps{0x80109BDC};
    constexpr Ref<KindTableObject> self{s2};

    STORES(0x8011DAA8, 0x8011DAB4, 0x8011DAB8, 0x8011DABC, 0x8011DB2C, 0x8011DB34, 0x8011DB40, 0x8011DB4C, 0x8011DB5C,
           0x8011DB64, 0x8011DB68, 0x8011DB70, 0x8011DBC8, 0x8011DBD4, 0x8011DC10, 0x8011DC18, 0x8011DC24, 0x8011DC2C,
           0x8011DC98, 0x8011DCB4, 0x8011DCBC, 0x8011DCC4, 0x8011DCE8, 0x8011DCF0, 0x8011DD28, 0x8011DD30, 0x8011DD4C,
           0x8011DD74, 0x8011DD7C, 0x8011DD88, 0x8011DD90, 0x8011DDA4, 0x8011DDAC, 0x8011DDB0, 0x8011DDCC, 0x8011DDD0,
           0x8011DDD8, 0x8011DDE0, 0x8011DDF4, 0x8011DDFC, 0x8011DE18);
    ROUTINE(0x8011DAA4, 12) {
        frame.open();
        self = a0;
        step = self->handshake_step();
        a0 = main_actor;  // for every case
        v0 = case_tables_page;
        if (step > last_step) goto return_0;
        BLOCK(0x8011DAD4, 7);
        v1 = steps[step].address;  // the word's address stays in v1
        JUMP(Cell<u32>{u32(v1)}, v0)
        CASE(0x8011DAF0, 5) {
            if (!main_actor_in_zone_kept(self)) goto follow;
            RUN(0x8011DB04, 0x8011DB60, own_start_first_half(self));
            if (!passed()) goto epilogue_0;
        }
        CASE(0x8011DB74, 4) {
            RUN(0x8011DB84, 0x8011DBD8, await_resident_answer(self));
            if (passed()) goto epilogue_0;
        }
        CASE(0x8011DBE0, 6) {
            RUN(0x8011DBF8, 0x8011DC08, first_answer_test());
            if (!passed()) goto epilogue_0;
            extent_b_step = extent_b_shift;
            goto flipping;
        }
        CASE(0x8011DC44, 4) {
            IF (!self->contact(), OR(0x8011DC54, 4, main_actor->byte_17B())) {
            follow:
                RUN(0x8011DCC8, 0x8011DCDC, take_follow_path(self));
            } else {
                IF (AT(0x8011DC64, 4, !main_actor->contact())) goto return_0;
                RUN(0x8011DC74, 0x8011DCBC, own_start_second_half(self));
            }
            if (!passed()) goto epilogue_0;
        }
        CASE(0x8011DCF4, 6) {
            RUN(0x8011DD0C, 0x8011DD34, await_second_answer(self));
            if (verdict() == not_yet) goto epilogue_0;
            if (verdict() == cleared_here) goto return_0;
            BLOCK(0x8011DD3C, 5);
            ++self->handshake_step();
        }
        CASE(0x8011DD50, 4) {
            v0 = self->own_half();  // the resident call finds it
            if (!v0) {
                RUN(0x8011DDB0, 0x8011DDC4, poll_in_a_loop_then_flip_back(self));
                finished = true;
                goto finish;
            }
            BLOCK(0x8011DD60, 2);
            CALL(resident_80072F14(self), 0x8011DD68, 2);
            if (!answered) goto return_0;
            BLOCK(0x8011DD70, 13);
            extent_b_step = -extent_b_shift;
        flipping:
            RUN(0x8011DDA4, 0x8011DDA4, flip_and_move_extent_b(self));
        }
        CASE(0x8011DE00, 5) {
            if (main_actor_in_zone_kept(self)) goto return_0;
            BLOCK(0x8011DE14, 2);
            self->handshake_step() = 0;
            finished = true;
            goto finish;
        }
        END_JUMP_WITH_WORD
    return_0:
        BLOCK(0x8011DE1C, 1);
    epilogue_0:
        finished = false;
    finish:
        JOIN(0x8011DE20, 6);
        return frame.ret();
    }
}

// ---- the shake-and-burst ----

/// Shakes until its countdown from 16 reaches -1, and bursts, once.
Answer shake_and_burst() {
    enum State { waiting, shaking, burst };
    constexpr int countdown_start = 16, shake_unit = 6, call_12 = 12;
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<KindTableObject> self{s1};
    constexpr Ref<Position> position{s0};
    constexpr Int state{v1}, random{v0}, offset{v1};
    constexpr Ref<Part> first_part{v0};

    STORES(0x8011DE3C, 0x8011DE44, 0x8011DE48, 0x8011DE9C, 0x8011DEA4, 0x8011DEB4, 0x8011DED4, 0x8011DEFC, 0x8011DF18,
           0x8011DF20, 0x8011DF7C, 0x8011DF84, 0x8011DF8C);
    ROUTINE(0x8011DE38, 9) {
        frame.open();
        self = a0;
        state = self->state();
        a0 = shaking;  // the first value compared, left for every way out
        RUN(0x8011DE5C, 0x8011DE80, section::pass_tree_of_three(state));
        if (state >= burst) v0 = burst;  // from the tree's last delay slot
        SELECT(state)
        WHEN(waiting) {
            // The test readies the shake's length in v0, which a waiting call returns with.
            IF (AT(0x8011DE88, 5, (v0 = countdown_start, progress_800BFA3A >= shake_start_value))) {
                BLOCK(0x8011DE9C, 3);
                self->state() = shaking;
                self->countdown_42() = countdown_start;
            }
        }
        WHEN(shaking) {
            IF (AT(0x8011DEA8, 8, --self->countdown_42() == -1)) {
                BLOCK(0x8011DEC8, 5);
                ++self->state();
            }
            JOIN(0x8011DEDC, 9);
            // The offset waits in v1 and the first part in v0, where the last of them stay.
            offset = (pacing_counter & 1) * shake_unit;
            first_part = self->part(0);
            first_part->offset_y() = offset;
            CALL(resident_rand(), 0x8011DF00, 9);
            offset = ((random & 3) - 2) * shake_unit;
            first_part = self->part(0);
            first_part->offset_z() = offset;
            first_part->offset_x() = offset;
        }
        WHEN(burst) {
            position = self->position();
            BLOCK(0x8011DF24, 6);
            CALL(resident_80027144(self->part(0)->word_40(), position, 2560, 8), 0x8011DF3C, 4);
            CALL(resident_80074590(call_12, 0, 0), 0x8011DF4C, 6);
            CALL(resident_80027144(self->part(0)->word_40(), position, 2048, 24), 0x8011DF64, 4);
            CALL(resident_80074590(call_12, 0, 0), 0x8011DF74, 7);
            self->part(0)->word_40() = 0;
            v0 = self->state();  // the new state stays in v0
            self->claim_call() = false;
            v0 = v0 + 1;
            self->state() = v0;
        }
        JOIN(0x8011DF90, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011D798, first_variant_handshake());
BODY(stage_a, func_8011DAA4, second_variant_handshake());
BODY(stage_a, func_8011DE38, shake_and_burst());
