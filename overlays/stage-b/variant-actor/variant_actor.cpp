// The variant actor's driver, and what each of its five variants does in a frame. Each of those behaviours is also a
// routine of its own.
#include "overlays/stage-b/variant-actor/variant_actor.h"

#include "game/compare_tree.h"
#include "game/stage-b/assets.h"

namespace stage_b_variant_actor {
namespace {

using namespace stage_objects;

/// A variant's entry: its x and z, the halfword for +0x62, the byte that +0x5F takes and the halfwords for +0x82 and
/// +0x86.
struct VariantRecord : Record {
    // The distance between entries of variant_records: variant 3 has its record 36 bytes in, at
    // 0x801413A8.
    static constexpr u32 size = 12;
    FIELD(s16, x, 0)  // 0 leaves the x offset 0
    FIELD(s16, half_2, 2)
    FIELD(s16, z, 4)  // likewise for the z offset
    FIELD(u8, byte_6, 6)
    FIELD(s16, half_8, 8)
    FIELD(s16, half_10, 10)
};

// Second arguments for resident_800735F4, one for each behaviour that calls it. The phased
// behaviour passes its own in both turning phases but not in the waiting phase, and behaviour
// 8011E3F4 does not make the call.
enum CallArgument {
    behaviour_8011E264_argument = 86,
    behaviour_8011E2B0_argument = 89,
    behaviour_8011E2CC_argument = 103,
    phased_argument = 107
};

// variant_count guards both jump tables, which are indexed by the variant without any further
// check. Adding a variant means extending the two tables, the byte tables and the records along
// with it.
constexpr int variant_count = 5, byte_817_value = 1, y_added_while_816_set = 300, effect_number = 1296;
constexpr u16 code_2071 = 0x0817;  // the code that behaviour 8011E3F4 posts

constexpr Table<u8> variant_set_up_bytes{0x80141374}, variant_bytes_2A{0x8014137C};
constexpr Array<VariantRecord> variant_records{0x80141384};
constexpr Table<u32> set_up_table{0x80109EA0}, behaviour_table{0x80109EB8}, sub_state_cases{0x80109E80};
constexpr Routine sub_state_dispatch{0x8011D878}, sub_state_dispatch_end{0x8011DA04}, turn_phase_1{0x8011DA24},
    turn_phase_2{0x8011DCE4};

constexpr Frame frame{24, 16, s0, ra};
// The actor is kept in s0, which the frame saves, so it stays valid across the calls that the
// behaviours make.
constexpr Ref<VariantActor> self{s0};

// ---- the dispatch on the sub-state, which behaviour 8011E264 runs ----

/// The seven case routines are the host's to run, with sub_state_dispatch_end as their shared end; the code jumped to
/// returns straight to the caller.
Answer sub_state_dispatch_body() {
    constexpr Ref<VariantActor> actor{a0};
    constexpr Int case_index{v1}, target{v0};
    constexpr int case_count = 7;

    ROUTINE(0x8011D878, 6) {
        a1 = main_actor;
        case_index = actor->sub_state();
        // Sub-states 0 to 6 pick an entry of the table. From 7 on, the lookup is skipped in favour
        // of the shared end, which still clears the contact flag because 7 is above its threshold
        // of 4.
        if (case_index >= case_count) return leave(sub_state_dispatch_end.address);
        BLOCK(0x8011D890, 7);
        target = sub_state_cases[case_index];
        return leave(word(target));
    }
}

Answer sub_state_dispatch_end_body() {
    // The actor is read from a0 again, so a case routine that jumps to this end must still have it
    // there.
    constexpr Ref<VariantActor> actor{a0};
    constexpr int first_sub_state_clearing_contact = 4;

    ROUTINE(0x8011DA04, 5) {
        // Sub-states 0 to 3 leave the contact flag as it is. The driver clears it for them at the
        // end of its frame, but the behaviour's own routine has no such step.
        if (actor->sub_state() >= first_sub_state_clearing_contact) {
            BLOCK(0x8011DA18, 1);
            actor->contact() = 0;
        }
        JOIN(0x8011DA1C, 2);
        return ret(0);
    }
}

// ---- each behaviour's frame ----

/// +0x32 takes its base y, plus 300 while byte 0x800BF816 is set. The last block is the caller's too.
Answer work_behaviour_8011E264(u32 last_count) {
    SECTION(0x8011E278) {
        if (!progress_800BF816) {
            BLOCK(0x8011E278, 3);
            self->y() = self->base_y();
        } else {
            BLOCK(0x8011E284, 4);
            // Computed from base_y each time, so the 300 does not pile up from frame to frame: a
            // base of 100 gives 400 for as long as the byte is set, and 100 again afterwards.
            self->y() = self->base_y() + y_added_while_816_set;
        }
        JOIN(0x8011E294, 2);
        // The dispatch comes after the height is written, so the case routines already see this
        // frame's y.
        CALL(sub_state_dispatch(self), 0x8011E29C, 3);
        CALL(resident_800735F4(self, behaviour_8011E264_argument), 0x8011E2A8, last_count);
        return done();
    }
}

/// The last block is the caller's too.
Answer work_behaviour_8011E2B0(u32 last_count) {
    SECTION(0x8011E2B8) {
        CALL(resident_80073328(self), 0x8011E2B8, 3);
        CALL(resident_800735F4(self, behaviour_8011E2B0_argument), 0x8011E2C4, last_count);
        return done();
    }
}

bool byte_174_bit_04_set() { return main_actor->byte_174() & MainByte174::bit_04; }

/// The waiting phase: it clears +1, so the tail does not call resident_800517F8; the progress byte first brings a
/// one-time effect, then turning phase 1.
Answer wait_phase() {
    enum SubState { awaiting_effect, effect_made };
    constexpr Int sub_state{v1};

    SECTION(0x8011E338) {
        BLOCK(0x8011E338, 4);
        // sub_state_05 is shared with the two turning phases, which give the same numbers other
        // meanings. Whoever changes the phase must therefore reset it.
        sub_state = self->sub_state_05();
        PASS(0x8011E348, 2, sub_state != awaiting_effect);
        PASS(0x8011E350, 2, sub_state > effect_made);
        SELECT(sub_state)
        WHEN(awaiting_effect) {
            BLOCK(0x8011E358, 4);
            // The test is for equality, so any other value of the byte, higher ones included,
            // keeps this sub-state waiting.
            if (progress_800BF917 != effect_due) goto clear_tail_flag;
            BLOCK(0x8011E368, 5);
            // Recorded before the call so that the effect is made once. This path then goes on to
            // call_13 in the same frame, without the low_four_bits_clear test that later frames
            // must pass.
            self->sub_state_05() = effect_made;
            CALL(resident_800313A0(effect_number, self->position(), -32, self->rotation()), 0x8011E37C, 2);
        }
        WHEN(effect_made) {
            BLOCK(0x8011E384, 5);
            if (progress_800BF917 >= phase_1_due) {
                BLOCK(0x8011E398, 2);
                // Turning phase 1 takes over on the next frame, since the phase has already been
                // read for this one. The 0 below makes it start in its conditions_test sub-state.
                self->phase() = turning_phase_1;
                self->sub_state_05() = 0;
            }
            JOIN(0x8011E3A0, 5);
            if (!low_four_bits_clear()) goto clear_tail_flag;
        }
        else goto clear_tail_flag;
        BLOCK(0x8011E3B4, 3);
        CALL(call_13(), 0x8011E3C0);
    clear_tail_flag:
        BLOCK(0x8011E3C0, 2);
        // Must be cleared during the behaviour, because run reads the flag right after it to
        // decide on its tail call.
        self->tail_flag() = false;
        return done();
    }
}

/// Its last call returns to the caller's next block.
Answer work_turning_phase(Int phase) {
    SECTION(0x8011E3C8) {
        // Callers come here only with one of the two turning phases, so anything but
        // turning_phase_1 is taken as turning_phase_2. The phase is in v1, which the calls may
        // overwrite, so it is not read again after them.
        if (phase == turning_phase_1) {
            BLOCK(0x8011E3C8, 2);
            CALL(turn_phase_1(self), 0x8011E3D0, 2);
        } else {
            BLOCK(0x8011E3D8, 2);
            CALL(turn_phase_2(self), 0x8011E3E0, 1);
        }
        JOIN(0x8011E3E4, 2);
        return leave_to_callee(resident_800735F4(self, phased_argument), 0x8011E3EC);
    }
}

// The actor is a parameter because the driver has it in s0 while the behaviour's own routine
// leaves it in a0. A call need not preserve a0, so every use of the actor comes before the call.
Answer work_behaviour_8011E3F4(Ref<VariantActor> actor) {
    enum SubState { awaiting_contact, code_due, code_posted };
    constexpr Int sub_state{v1};

    SECTION(0x8011E404) {
        sub_state = actor->sub_state();
        PASS(0x8011E404, 2, sub_state != awaiting_contact);
        PASS(0x8011E40C, 2, sub_state > code_due);
        SELECT(sub_state)
        WHEN(awaiting_contact) {
            // Both conditions must hold in the same frame. The code is then posted on the next
            // run, from code_due, and in code_posted the behaviour does nothing more.
            IF (AT(0x8011E414, 4, actor->contact()), AND(0x8011E424, 5, !progress_800BF80D)) {
                BLOCK(0x8011E438, 10);
                actor->sub_state() = code_due;
                object_gate_byte = object_gate_2;
                progress_800BF841 = true;
                CALL(resident_8005082C(0, 0, 0), 0x8011E460, 2);
            }
        }
        WHEN(code_due) {
            BLOCK(0x8011E468, 11);
            actor->sub_state() = code_posted;
            scratch_1F800236 = 4;
            progress_839_writes(code_2071);
        }
        return done();
    }
}

// ---- the driver ----

Answer place_by_variant_record() {
    constexpr Ref<VariantRecord> variant_record{a0};
    constexpr Int value_2A{v1}, coordinate{v0};

    SECTION(0x8011DFA4) {
        value_2A = variant_bytes_2A[self->variant()];
        // A zero byte means the variant has no placement: the record is not read, and the offsets,
        // sizes and active byte stay as they were.
        if (!value_2A) return done();
        BLOCK(0x8011DFA4, 12);
        self->byte_2A() = value_2A;
        variant_record = variant_records[self->variant()];
        coordinate = variant_record->x();
        PASS(0x8011DFD4, 5, coordinate != 0);
        PASS(0x8011DFE8, 1, coordinate == 0);
        // The record gives a target coordinate, stored as a distance from the actor: a record x of
        // 500 with the actor at 420 gives 80. As 0 stands for no offset, a record cannot ask for
        // coordinate 0 itself.
        self->offset_x() = coordinate ? coordinate - self->x() : 0;
        JOIN(0x8011DFEC, 11);
        coordinate = variant_record->z();
        PASS(0x8011E018, 5, coordinate != 0);
        PASS(0x8011E02C, 1, coordinate == 0);
        self->offset_z() = coordinate ? coordinate - self->z() : 0;
        JOIN(0x8011E030, 45);
        self->half_62() = variant_record->half_2();
        self->byte_5F() = variant_record->byte_6();
        self->size_value_82() = variant_record->half_8();
        // Half of the value just stored at +0x82, rounded toward zero: 300 gives 150, and so does
        // 301. +0x84 is derived from +0x86 in the same way.
        self->size_value_80() = variant_record->half_8() / 2;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->size_value_86() = variant_record->half_10();
        self->size_value_84() = variant_record->half_10() / 2;
        return done();
    }
}

Answer set_up_by_variant() {
    constexpr Int variant{v1}, progress{v1};
    constexpr int sub_state_2 = 2;  // of set-up 8011E138

    SECTION(0x8011E104) {
        variant = self->variant();
        // A variant of 5 or more keeps the general set-up only; work_by_variant has the same
        // guard, so such an actor has no behaviour either.
        if (variant >= variant_count) return done();
        BLOCK(0x8011E104, 7);
        JUMP(set_up_table[variant])
        CASE(0x8011E120, 6) {
            self->byte_BF() = false;
            self->linked_record()->word_40() = 0;
            // Records the height that behaviour 8011E264 later measures from, since that behaviour
            // overwrites y itself.
            self->base_y() = self->y();
        }
        CASE(0x8011E138, 9) {  // which may start at sub-state 2
            self->byte_BF() = true;
            self->turning_direction() = 0;
            // Both bytes must agree for the early start; otherwise the case only sets its flag and
            // turning direction and leaves the states alone.
            IF (progress_800BF816, AND(0x8011E15C, 4, progress_800BF817 == byte_817_value)) {
                BLOCK(0x8011E16C, 5);
                self->main_state() = Life::running;
                self->sub_state_05() = 0;
                self->sub_state() = sub_state_2;
                CALL(resident_80072EFC(self), 0x8011E180, 2);
            }
        }
        CASE(0x8011E188, 8) {
            self->turning_direction() = 0;
            self->byte_BF() = true;
            // Adds half the record's size to the offset that place_by_variant_record has just
            // worked out, for example 80 + 150 = 230. This is why the placement has to run before
            // this routine.
            self->offset_z() += self->size_value_80();
        }
        CASE(0x8011E1A8, 8) {  // the phase of behaviour 8011E300
            // The turning phases read 1 as increase, so this case turns the opposite way to the
            // two above, which set 0, decrease.
            self->turning_direction() = 1;
            self->byte_BF() = true;
            progress = progress_800BF917;
            PASS(0x8011E1C8, 2, progress == progress_value_0);
            PASS(0x8011E1D0, 2, progress != progress_value_0);
            PASS(0x8011E1D8, 2, progress != progress_value_0 && progress < progress_value_3);
            PASS(0x8011E1E0, 2, progress >= progress_value_3);
            // An actor set up late joins at the phase that matches the progress so far instead of
            // replaying the earlier ones: a byte of 2 gives turning_phase_1, and 3 or more gives
            // turning_phase_2.
            self->phase() = progress == progress_value_0  ? waiting_phase
                            : progress < progress_value_3 ? turning_phase_1
                                                          : turning_phase_2;
        }
        CASE(0x8011E1E8, 2) {
            self->part_count() = 0;
        }
        END_JUMP
        return done();
    }
}

Answer set_up() {
    constexpr Int refused{v0};

    SECTION(0x8011DF48) {
        BLOCK(0x8011DF48, 7);
        CALL(resident_80051B70(self, stage_b_assets::set_up_argument, variant_set_up_bytes[self->variant()]),
             0x8011DF64, 2);
        // A nonzero answer leaves main_state untouched, so set-up is tried again on the next
        // frame. Everything below depends on the call having answered 0.
        if (refused) return done();
        BLOCK(0x8011DF6C, 14);
        ++self->main_state();
        stage_b_assets::raise_byte_28_top_bit(self);
        RUN(0x8011DFA4, 0x8011E030, place_by_variant_record());
        JOIN(0x8011E0E4, 8);
        self->turning_offset() = 0;
        self->contact() = 0;
        // Taken while the heading is still the actor's own, since the turning phases overwrite it
        // with base plus offset. With the offset at 0, the first heading they compute starts from
        // this one.
        self->base_heading() = self->heading();
        RUN(0x8011E104, 0x8011E1E8, set_up_by_variant());
        return done();
    }
}

Answer work_by_variant() {
    constexpr Int variant{v1}, phase{v1};

    SECTION(0x8011E248) {
        variant = self->variant();
        if (variant >= variant_count) return done();
        BLOCK(0x8011E248, 7);
        JUMP(behaviour_table[variant])
        CASE(0x8011E264, 5) RUN(0x8011E278, 0x8011E2A8, work_behaviour_8011E264(2));
        CASE(0x8011E2B0, 2) RUN(0x8011E2B8, 0x8011E2C4, work_behaviour_8011E2B0(2));
        CASE(0x8011E2CC, 6) {
            // The bit decides only whether resident_80073328 is called; resident_800735F4 follows
            // either way.
            if (byte_174_bit_04_set()) {
                BLOCK(0x8011E2E4, 2);
                CALL(resident_80073328(self), 0x8011E2EC, 1);
            }
            JOIN(0x8011E2F0, 2);
            CALL(resident_800735F4(self, behaviour_8011E2CC_argument), 0x8011E2F8, 2);
        }
        CASE(0x8011E300, 4) {
            phase = self->phase();
            RUN(0x8011E310, 0x8011E330, section::pass_short_tree_of_three(phase));
            SELECT(phase)
            WHEN(waiting_phase) RUN(0x8011E338, 0x8011E3C0, wait_phase());
            // Both turning phases share one path, and work_turning_phase tells them apart.
            WHEN(turning_phase_1, turning_phase_2) {
                RUN(0x8011E3C8, 0x8011E3E4, work_turning_phase(phase));
                BLOCK(0x8011E3EC, 2);
            }
        }
        CASE(0x8011E3F4, 4) RUN(0x8011E404, 0x8011E468, work_behaviour_8011E3F4(self));
        END_JUMP
        return done();
    }
}

/// While byte 0x800BF816 is set, only the actor whose variant index byte 0x800BF817 gives makes its pre-step call.
Answer run() {
    SECTION(0x8011E1F0) {
        BLOCK(0x8011E1F0, 6);
        if (!progress_800BF816) {
            BLOCK(0x8011E22C, 2);
            CALL(resident_8007778C(self), 0x8011E234);
        } else IF (AT(0x8011E208, 5, progress_800BF817 == self->variant())) {
            BLOCK(0x8011E21C, 2);
            CALL(resident_80077EBC(self), 0x8011E224, 2);
        }
        BLOCK(0x8011E234, 5);
        RUN(0x8011E248, 0x8011E468, work_by_variant());
        JOIN(0x8011E494, 4);
        // Read after the behaviour because wait_phase may have cleared it in this same frame.
        if (self->tail_flag()) {
            BLOCK(0x8011E4A4, 2);
            CALL(resident_800517F8(self), 0x8011E4AC);
        }
        BLOCK(0x8011E4AC, 2);
        // Has to stay last: the behaviours test the contact flag, and clearing it here means a
        // contact counts for one frame unless it is raised again.
        self->contact() = 0;
        return done();
    }
}

Answer variant_actor() {
    constexpr Int main_state{v1};

    ROUTINE(0x8011DEF4, 8) {
        frame.open();
        self = a0;
        // Read once per call, so the frame that completes set-up does not run a behaviour as well;
        // that begins on the next call. A state that matches none of the cases goes straight to
        // the exit.
        main_state = self->main_state();
        RUN(0x8011DF14, 0x8011DF40, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8011DF48, 0x8011E1E8, set_up());
        WHEN(Life::running) RUN(0x8011E1F0, 0x8011E4AC, run());
        WHEN(Life::final) {
            BLOCK(0x8011E4B4, 2);
            CALL(resident_8007A624(self), 0x8011E4BC);
        }
        BLOCK(0x8011E4BC, 4);
        return frame.ret();
    }
}

// ---- the same steps as routines ----

Answer behaviour_8011E264() {
    // Shares its work with the driver's case but has none of the driver's surroundings: no
    // pre-step call, no tail call and no clearing of the contact flag at the end. The same goes
    // for the four routines after it.
    ROUTINE(0x8011E4CC, 7) {
        frame.open();
        self = a0;
        RUN(0x8011E4E8, 0x8011E518, work_behaviour_8011E264(4));
        return frame.ret();
    }
}

Answer behaviour_8011E2B0() {
    ROUTINE(0x8011E528, 5) {
        frame.open();
        self = a0;
        RUN(0x8011E53C, 0x8011E548, work_behaviour_8011E2B0(4));
        return frame.ret();
    }
}

Answer behaviour_8011E2CC() {
    ROUTINE(0x8011E558, 8) {
        frame.open();
        self = a0;
        if (byte_174_bit_04_set()) {
            BLOCK(0x8011E578, 2);
            CALL(resident_80073328(self), 0x8011E580);
        }
        BLOCK(0x8011E580, 3);
        CALL(resident_800735F4(self, behaviour_8011E2CC_argument), 0x8011E58C, 4);
        return frame.ret();
    }
}

Answer phased_behaviour() {
    constexpr Int phase{v1};

    ROUTINE(0x8011E59C, 8) {
        frame.open();
        self = a0;
        phase = self->phase();
        RUN(0x8011E5BC, 0x8011E5E0, section::pass_tree_of_three(phase));
        SELECT(phase)
        WHEN(waiting_phase) RUN(0x8011E5E8, 0x8011E670, wait_phase());
        WHEN(turning_phase_1, turning_phase_2) RUN(0x8011E678, 0x8011E694, work_turning_phase(phase));
        BLOCK(0x8011E69C, 4);
        return frame.ret();
    }
}

Answer behaviour_8011E3F4() {
    // Saves only the return address, since the actor stays in a0 and s0 is left alone.
    constexpr Frame small_frame{24, 16, ra};

    ROUTINE(0x8011E6AC, 6) {
        small_frame.open();
        RUN(0x8011E6C4, 0x8011E728, work_behaviour_8011E3F4(Ref<VariantActor>{a0}));
        JOIN(0x8011E754, 4);
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_variant_actor

// The first two addresses must match sub_state_dispatch and sub_state_dispatch_end, through which
// behaviour 8011E264 and the dispatch reach them.
BODY(stage_b, func_8011D878, stage_b_variant_actor::sub_state_dispatch_body());
BODY(stage_b, func_8011DA04, stage_b_variant_actor::sub_state_dispatch_end_body());
BODY(stage_b, func_8011DEF4, stage_b_variant_actor::variant_actor());
BODY(stage_b, func_8011E4CC, stage_b_variant_actor::behaviour_8011E264());
BODY(stage_b, func_8011E528, stage_b_variant_actor::behaviour_8011E2B0());
BODY(stage_b, func_8011E558, stage_b_variant_actor::behaviour_8011E2CC());
BODY(stage_b, func_8011E59C, stage_b_variant_actor::phased_behaviour());
BODY(stage_b, func_8011E6AC, stage_b_variant_actor::behaviour_8011E3F4());
