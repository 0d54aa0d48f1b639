// Sets the nine kinds of the nine-kind actor up and runs them. The kinds with states of their own are in
// kind_routines.cpp and progress_sequences.cpp.
#include "overlays/stage-b/nine-kind-actor/nine_kind_actor.h"

#include "game/compare_tree.h"
#include "game/stage-b/routines.h"

namespace stage_b_nine_kind_actor {
namespace {

// Sets up and runs an actor whose kind byte picks one entry in each of two jump tables.
// nine_kind_behaviour_body() reads the main state: pending goes to set_up_kind(), running to
// run_kind(), and 3 or above to a resident routine, while the resting state does nothing. Set-up
// and running never share a run, as the state is read once before the branch. The routines after
// the behaviour repeat single cases under addresses of their own, and the finish functions and
// sections hold the stores that both share. Sections used twice count their addresses from 0, and
// each caller gives the real range.
constexpr int kind_count = 9, kind_7 = 7;
constexpr int member_4 = 4, member_5 = 5, member_7 = 7;
constexpr int set_up_id_0 = 0, set_up_id_18 = 18, set_up_id_19 = 19, set_up_id_21 = 21, set_up_id_25 = 25;
constexpr int value_0B_7 = 7;
// The spread is used as a bit mask, so it has to be one less than a power of two.
constexpr int emitter_effect = 20, first_emitter_delay = 100, least_emitter_delay = 120, emitter_delay_spread = 63;
constexpr int follower_effect = 0x506;

// Both are indexed by the kind byte, so each jump needs the test against kind_count ahead of it.
constexpr Table<u32> set_up_table{0x80109E00}, per_frame_table{0x80109E28};

constexpr Routine turn_first_angle{0x8011A3C0}, turn_parts_opposite_ways{0x8011A554}, turn_part_1_down{0x8011A6C4},
    short_progress_sequence{0x8011A8A0}, set_default_strip{0x8013DE84};

// A view of v0, so it holds the answer only until something else writes that register. Test it
// straight after the call.
constexpr Int answer_80051B70{v0};

// ---- setting up ----

void finish_member_4(Ptr<NineKindActor> self) {
    self->flags_0D() = 1;
    self->half_5C() = 0;
    self->byte_0B() = set_up_16;
    self->half_5A() = 0;
    self->byte_47() = 0;
    self->byte_08() = 0;
}

void finish_member_5(Ptr<NineKindActor> self) {
    self->flags_0D() = 1;
    self->byte_0B() = set_up_16;
    clear_set_up_fields(self);
    self->byte_08() = -16;
}

void finish_member_7(Ptr<NineKindActor> self) {
    self->flags_0D() = 1;
    self->byte_0B() = set_up_17;
    self->byte_08() = -32;
    clear_set_up_fields(self);
    set_halves_7A(self, fixed_one);
}

// The timer set here is the one emit_when_due() counts down, so the first effect comes on the
// 100th run.
void finish_angle_step_19(Ptr<NineKindActor> self) {
    self->angle_54() = quarter_turn;
    self->heading() = half_turn;
    self->angle_58() = -256;
    self->timer() = first_emitter_delay;
}

void mark_actor_and_part(Ptr<NineKindActor> self) {
    clear_rotation(self);
    self->flags_0D() |= bit_0x04;
    self->part(0)->byte_3F() = value_48;
    self->byte_46() = 0;
}

void finish_second_form(Ptr<NineKindActor> self) { self->heading() = -250; }

/// Links the part that has just been allocated as part 1, with -1 in its +0x06.
void link_part_1(Ptr<NineKindActor> self, s32 half_00, s32 half_02, s32 half_0c) {
    constexpr Ref<Part> fresh{v0};

    // The new part is still in v0 from the allocator, so nothing that writes v0 may come between
    // that call and this store.
    self->part(1) = fresh;
    fresh->half_06() = -1;
    self->part(1)->half_00() = half_00;
    self->part(1)->half_02() = half_02;
    self->part(1)->half_04() = 0;
    self->part(1)->half_08() = 0;
    self->part(1)->half_0A() = 0;
    self->part(1)->half_0C() = half_0c;
}

void set_bytes_08_and_09(Ptr<NineKindActor> self) {
    self->byte_08() = 2;
    self->byte_09() = 2;
}

/// Needs object_stack_count at 2 or more. Its last call returns to the caller's block at 0xCC.
Answer build_two_parts(Ref<NineKindActor> self) {
    // It has to outlast the calls, so it sits in a saved register. A caller must therefore save s0
    // and keep its actor elsewhere; both callers save it and use s1.
    constexpr Int turn_base{s0};  // keeps 1800

    // Offsets from the start of the section. The caller at 0x8011AB18 gives 0x8011ABDC for the
    // block at 0xC4, and the one at 0x8011B14C gives 0x8011B210.
    SECTION(0) {
        BLOCK(0x00, 4);
        CALL(resident_80051B70(self, set_up_argument, set_up_id_0), 0x10, 12);
        self->byte_0B() = value_0B_7;
        self->part(0)->half_02() = -64;
        self->part(0)->half_0C() = -1792;
        // Both parts start at the same base, which turn_parts_opposite_ways() measures its range
        // from.
        self->part(0)->half_3A() = turn_base = part_turn_base;
        CALL(resident_8007AAE8(), 0x40, 33);
        link_part_1(self, 0, 96, -1536);
        self->part(1)->half_3A() = turn_base;
        self->heading() = 3 * quarter_turn;
        self->angle_54() = 0;
        self->angle_58() = 0;
        set_bytes_08_and_09(self);
        self->parts_turning_speed() = 0;
        CALL(resident_800517F8(self), 0xC4, 2);
        // Nothing can follow in this section: control comes back in the caller's next block,
        // 0x8011ABE4 or 0x8011B218.
        return leave_to_callee(set_default_strip(self), 0xCC);
    }
}

/// Needs object_stack_count above 0. Its last call returns to the caller's block at 0x90.
Answer add_part_1(Ref<NineKindActor> self) {
    constexpr s32 value_6000 = 6000;

    SECTION(0) {
        BLOCK(0x00, 3);
        set_bytes_08_and_09(self);
        // Leaves the new part in v0 for link_part_1(), which takes it from there.
        CALL(resident_8007AAE8(), 0x0C, 33);
        link_part_1(self, 50, 0, 0);
        self->part(1)->half_38() = value_6000;
        // This is the half that turn_down() lowers by 256 a run.
        self->part(1)->half_3A() = fixed_one;
        self->part(1)->half_3C() = value_6000;
        return leave_to_callee(resident_80051B04(self->part(1), set_up_argument_18, 0), 0x90);
    }
}

// ---- running ----

/// Each coordinate is part 0's translation half plus the first element of that matrix row shifted right by 5.
void find_emitter_point(Ptr<NineKindActor> self, Ptr<Position> point) {
    // The index steps by two halves, so it takes the low half of each four-byte coordinate. An
    // element of 4096 shifted by 5 adds 128, so the point lies up to 128 units out along the
    // part's first axis.
    const auto along_axis = [](Ptr<Part> part, int axis) {
        const s32 place = Table<s16>{part->x().address}[2 * axis];  // before the axis
        return place + (part->matrix()->element(axis, 0) >> 5);
    };
    point->x() = along_axis(self->part(0), 0);
    point->y() = along_axis(self->part(0), 1);
    point->z() = along_axis(self->part(0), 2);
}

/// Answers whether the emitter has requested its effect.
Answer emit_when_due(Ref<NineKindActor> self) {
    // Uses stack bytes 16 to 31 of whichever routine runs the section. Both callers have frames
    // whose saves start at 32, and a new caller needs the same gap.
    constexpr LocalRecord<Position> point{16};
    constexpr Ref<Actor> effect{v1};
    constexpr Int random{v0};

    SECTION(0) {
        BLOCK(0x00, 7);
        // Counted down before the test, so a delay of n requests the effect on the nth run.
        if (--self->timer() > 0) return done(false);
        BLOCK(0x1C, 25);
        find_emitter_point(self, point);
        CALL(resident_8003116C(emitter_effect, word(point), common_8003116C_a2), 0x80, 3);
        effect = v0;
        // Without an effect there is nothing to mark, but the timer is still loaded again and the
        // answer is still true.
        if (effect) {
            BLOCK(0x8C, 4);
            raise_byte_28_top_bit(effect);
        }
        JOIN(0x9C, 2);
        CALL(resident_rand(), 0xA4, 3);
        // The next delay is 120 to 183 runs: a random value of 200 keeps 200 & 63 = 8 and gives
        // 128.
        self->timer() = least_emitter_delay + (random & emitter_delay_spread);
        return done(true);
    }
}

/// The follower copies the main actor's position halves, its +0x140 into the heading and its +0x58, and once the main
/// actor's flag byte +0x29 is set calls resident_8003116C with 1286 and goes to main state 3. Answers whether
/// resident_8007778C answered nonzero.
Answer follow_main_actor(Ref<NineKindActor> self) {
    constexpr Int test_answer{v0};

    SECTION(0) {
        // Comes before the effect request below, which passes this position on.
        copy_position(self, main_actor);
        self->heading() = main_actor->half_140();
        self->angle_58() = main_actor->angle_58();
        if (main_actor->flag_29()) {
            BLOCK(0x00, 3);
            CALL(resident_8003116C(follower_effect, self->position(), common_8003116C_a2), 0x0C, 2);
            // Takes effect on the next run. This one still goes on to the call below, and its
            // answer counts as usual.
            self->main_state() = MainState::handed_over;
        }
        JOIN(0x14, 2);
        CALL(resident_8007778C(self), 0x1C, 2);
        return done(test_answer != 0);
    }
}

// ---- the behaviour ----

/// It runs once: a set-up whose resident_80051B70 call answers nonzero is not asked for again.
Answer set_up_kind(Ref<NineKindActor> self) {
    constexpr Int kind{v1}, set_up_id{a2};

    SECTION(0x8011AA30) {
        BLOCK(0x8011AA30, 5);
        kind = self->kind_03();
        // Stored before the kind is looked at. Only the branch to state 3 below changes it again,
        // so a kind out of range is left running and run_kind() ignores it too.
        self->main_state() = MainState::running;
        if (kind >= kind_count) return done();
        BLOCK(0x8011AA44, 8);
        JUMP_OUT(set_up_table[kind])
        CASE(0x8011AA64, 8) {
            CALL(call_80077B38_with_table(self, member_4), 0x8011AA84, 9);
            finish_member_4(self);
        }
        CASE(0x8011AAA8, 8) {
            CALL(call_80077B38_with_table(self, member_5), 0x8011AAC8, 10);
            finish_member_5(self);
        }
        CASE(0x8011AAF0, 4) {
            // Two cases differ only in the set-up id. This one loads its id and jumps into the
            // tail of the other.
            set_up_id = set_up_id_21;
            goto call_80051B70;
        }
        CASE(0x8011AB00, 6) {
            // build_two_parts() does not test for a shortage itself, so the count is checked
            // before anything is built.
            if (object_stack_count < 2) goto to_state_3;
            RUN(0x8011AB18, 0x8011ABDC, build_two_parts(self));
            BLOCK(0x8011ABE4, 2);
        }
        CASE(0x8011ABEC, 4) {
            CALL(resident_80051B70(self, set_up_argument_1, set_up_id_19), 0x8011ABFC, 2);
            // A nonzero answer leaves out the stores of the finish function, while the main state
            // stays at running.
            if (answer_80051B70) return done();
            BLOCK(0x8011AC04, 8);
            finish_angle_step_19(self);
        }
        CASE(0x8011AC24, 4) {
            CALL(resident_80051B70(self, set_up_argument, set_up_id_25), 0x8011AC34, 2);
            if (answer_80051B70) return done();
            BLOCK(0x8011AC3C, 4);
            // Tested after the first set-up call, since add_part_1() needs one more object. On a
            // shortage the actor keeps what that call did and goes to state 3.
            if (object_stack_count <= 0) {
                BLOCK(0x8011AC4C, 1);
                goto to_state_3;
            }
            RUN(0x8011AC58, 0x8011AC64, add_part_1(self));
            BLOCK(0x8011ACE8, 3);
            // Has to wait until add_part_1() has returned, as that section ends in its own last
            // call.
            finish_second_form(self);
        }
        CASE(0x8011ACF4, 8) {
            CALL(call_80077B38_with_table(self, member_7), 0x8011AD14, 14);
            finish_member_7(self);
        }
        CASE(0x8011AD4C, 4) {
            set_up_id = set_up_id_80141AB7;
        call_80051B70:
            JOIN(0x8011AD5C, 2);
            CALL(resident_80051B70(self, set_up_argument, set_up_id), 0x8011AD64, 2);
            if (answer_80051B70) return done();
            BLOCK(0x8011AD6C, 4);
            clear_rotation(self);
        }
        CASE(0x8011AD7C, 4) {
            CALL(resident_80051B70(self, set_up_argument, set_up_id_18), 0x8011AD8C, 2);
            if (answer_80051B70) return done();
            BLOCK(0x8011AD94, 11);
            mark_actor_and_part(self);
        }
        END_JUMP
        return done();

    to_state_3:
        // Its address lies inside the case that tests for count 0 or less. The two-part case jumps
        // to the same stores.
        JOIN(0x8011AC50, 2);
        self->main_state() = MainState::handed_over;
        return done();
    }
}

Answer run_kind(Ref<NineKindActor> self) {
    constexpr Int kind{v1};

    SECTION(0x8011ADC0) {
        BLOCK(0x8011ADC0, 5);
        kind = self->kind_03();
        // Guards the table below, as in the set-up.
        if (kind >= kind_count) return done();
        BLOCK(0x8011ADD4, 7);
        JUMP(per_frame_table[kind])
        CASE(0x8011ADF0, 4) {
            self->byte_01() = true;
            CALL(resident_80077B5C(self), 0x8011AE00, 2);
        }
        CASE(0x8011AE08, 2) CALL(turn_first_angle(self), 0x8011AE10, 2);
        CASE(0x8011AE18, 2) CALL(turn_parts_opposite_ways(self), 0x8011AE20, 2);
        CASE(0x8011AE28, 6) {
            // From progress_3 on the emitter stops. This last run still sets byte_01 and makes the
            // final call, and later runs find the resting state.
            if (progress_800BFA00 >= progress_3) {
                BLOCK(0x8011AE40, 2);
                self->main_state() = MainState::resting;
            } else {
                RUN(0x8011AE48, 0x8011AEEC, emit_when_due(self));
                // The answer only decides whether the one-instruction block at 0x8011AEF8 is
                // passed through. Both ways lead to the same stores.
                if (!passed()) goto set_byte_01;
            }
            JOIN(0x8011AEF8, 1);
        set_byte_01:
            JOIN(0x8011AEFC, 2);
            self->byte_01() = true;
            goto call_800517F8;
        }
        CASE(0x8011AF04, 2) CALL(turn_part_1_down(self), 0x8011AF0C, 2);
        CASE(0x8011AF14, 2) CALL(resident_8007778C(self), 0x8011AF1C, 2);
        CASE(0x8011AF24, 21) {
            RUN(0x8011AF78, 0x8011AF94, follow_main_actor(self));
            // An answer of zero skips resident_800517F8 for this run, though the position has
            // already been copied.
            if (!passed()) return done();
        // Shared by two cases: the emitter jumps in here and the follower falls through.
        call_800517F8:
            BLOCK(0x8011AF9C, 2);
            CALL(resident_800517F8(self), 0x8011AFA4, 2);
        }
        CASE(0x8011AFAC, 2) CALL(short_progress_sequence(self), 0x8011AFB4, 2);
        END_JUMP_WITH_WORD
        return done();
    }
}

Answer nine_kind_behaviour_body() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr Ref<NineKindActor> self{s1};
    constexpr Int main_state{v1};

    ROUTINE(0x8011A9E4, 9) {
        frame.open();
        self = a0;
        // Held in a register for the tests below, so a kind set up in this run is first run in the
        // next one.
        main_state = self->main_state();
        RUN(0x8011AA08, 0x8011AA28, section::pass_short_tree_of_three(main_state));
        if (main_state == MainState::set_up_pending) {
            RUN(0x8011AA30, 0x8011AD94, set_up_kind(self));
        } else if (main_state == MainState::running) {
            RUN(0x8011ADC0, 0x8011AFB4, run_kind(self));
        } else if (main_state >= MainState::handed_over) {
            BLOCK(0x8011AFBC, 2);
            CALL(resident_8007A624(self), 0x8011AFC4);
        }
        BLOCK(0x8011AFC4, 5);
        return frame.ret();
    }
}

// ---- its steps as routines of their own ----

constexpr Frame step_frame{24, 16, s0, ra}, small_frame{24, 16, ra};

/// `count` is that of the last block, which holds the stores of `finish`.
Answer model_set_up_step(s32 member, void (*finish)(Ptr<NineKindActor>), u32 count) {
    // Three routines share this body, and the addresses are those of the first. The last block
    // differs in length with its finish function, 12, 13 or 17 instructions, so the count is
    // passed in.
    constexpr Ref<NineKindActor> self{s0};

    constexpr Int resource_word{v0};

    ROUTINE(0x8011AFD8, 11) {
        step_frame.open(1);
        self = a0;
        resource_word = resource_800ECF80;  // read between the two saves
        // open(1) saved only the first register, and this saves the rest. The load stands between
        // the two to keep the order of memory accesses.
        step_frame.save_from(1);
        self->resource() = resource_word;
        CALL(resident_80077B38(self, table_80144360, member), 0x8011B004, count);
        finish(self);
        return step_frame.ret();
    }
}

// The same two steps as the first case of run_kind(). Two routines of the game have this body.
Answer flag_step() {
    constexpr Ref<NineKindActor> self{a0};

    ROUTINE(0x8011B034, 5) {
        small_frame.open();
        self->byte_01() = true;
        CALL(resident_80077B5C(self), 0x8011B048, 4);
        return small_frame.ret();
    }
}

// The set-up step alone. Unlike set_up_kind(), it neither reads the kind nor sets the main state
// to running.
Answer angle_step_21() {
    constexpr Ref<NineKindActor> self{s0};

    ROUTINE(0x8011B0DC, 7) {
        step_frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, set_up_id_21), 0x8011B0F8, 2);
        if (!answer_80051B70) {
            BLOCK(0x8011B100, 3);
            clear_rotation(self);
        }
        JOIN(0x8011B10C, 4);
        return step_frame.ret();
    }
}

Answer set_up_two_part_actor() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<NineKindActor> self{s1};

    ROUTINE(0x8011B11C, 9) {
        // Read before the frame is opened, so the test below works on the count as it was on
        // entry.
        v0 = object_stack_count;
        frame.open();
        self = a0;
        if (v0 < 2) {
            BLOCK(0x8011B140, 3);
            // As in set_up_kind(), a shortage is settled before anything is built, and the actor
            // goes to state 3.
            self->main_state() = main_state_3;
        } else {
            RUN(0x8011B14C, 0x8011B210, build_two_parts(self));
        }
        BLOCK(0x8011B218, 5);
        return frame.ret();
    }
}

Answer angle_step_19() {
    constexpr Ref<NineKindActor> self{s0};

    ROUTINE(0x8011B22C, 7) {
        step_frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument_1, set_up_id_19), 0x8011B248, 2);
        // A nonzero answer skips the stores, but the routine still leaves quarter_turn in v0
        // below.
        if (!answer_80051B70) {
            BLOCK(0x8011B250, 7);
            finish_angle_step_19(self);
        }
        JOIN(0x8011B26C, 4);
        v0 = quarter_turn;  // the value of +0x54, set on both paths
        return step_frame.ret();
    }
}

Answer countdown_step() {
    // The gap between 16 and 32 holds the point that emit_when_due() builds, so the saves cannot
    // move down.
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<NineKindActor> self{s0};

    ROUTINE(0x8011B27C, 8) {
        v0 = progress_800BFA00;
        frame.open();
        self = a0;
        if (v0 >= progress_3) {
            BLOCK(0x8011B29C, 3);
            // The value 2 puts the actor to rest. The tail below is still run once more.
            self->main_state() = main_state_2;
        } else {
            RUN(0x8011B2A8, 0x8011B34C, emit_when_due(self));
            if (!passed()) goto set_byte_01;
        }
        JOIN(0x8011B358, 1);
    set_byte_01:
        JOIN(0x8011B35C, 3);
        self->byte_01() = true;
        CALL(resident_800517F8(self), 0x8011B368, 4);
        return frame.ret();
    }
}

Answer add_part_1_second_form() {
    constexpr Ref<NineKindActor> self{s0};

    ROUTINE(0x8011B378, 7) {
        step_frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, set_up_id_25), 0x8011B394, 2);
        if (!answer_80051B70) {
            BLOCK(0x8011B39C, 4);
            // Checked only once the first set-up call has answered zero, in the same order as the
            // matching case of set_up_kind().
            if (object_stack_count <= 0) {
                BLOCK(0x8011B3AC, 3);
                self->main_state() = main_state_3;
            } else {
                RUN(0x8011B3B8, 0x8011B3C4, add_part_1(self));
                BLOCK(0x8011B448, 2);
                finish_second_form(self);
            }
        }
        JOIN(0x8011B450, 4);
        return step_frame.ret();
    }
}

Answer forwarding_step() {
    ROUTINE(0x8011B4D0, 4) {
        small_frame.open();
        // The actor stays in a0 from entry to call, so no other register has to be saved.
        CALL(resident_8007778C(a0.as<NineKindActor>()), 0x8011B4E0, 4);
        return small_frame.ret();
    }
}

/// Takes the caller's record, which the allocator hands on, and returns the new actor or 0.
Answer spawn_nine_kind_actor() {
    constexpr Ref<NineKindActor> spawned{v0};

    ROUTINE(0x8011B4F0, 6) {
        small_frame.open();
        CALL(resident_actor_alloc(a0, 1, 3, 16), 0x8011B508, 2);
        // The allocator's answer stays in v0 to the return, so a failed request hands 0 to the
        // caller with no field touched.
        if (spawned) {
            BLOCK(0x8011B510, 5);
            // Only the behaviour and the kind are stored here. The set-up itself is left to the
            // behaviour's own run.
            spawned->behaviour() = nine_kind_behaviour;
            spawned->kind_03() = kind_7;
        } else {
            BLOCK(0x8011B524, 1);
        }
        JOIN(0x8011B528, 4);
        return small_frame.ret();
    }
}

Answer angle_step() {
    constexpr Ref<NineKindActor> self{s0};

    ROUTINE(0x8011B538, 8) {
        step_frame.open(1);
        self = a0;
        // Loaded between the two saves, as in model_set_up_step(), so the order of memory accesses
        // is kept.
        a2 = set_up_id_80141AB7;
        step_frame.save_from(1);
        CALL(resident_80051B70(self, set_up_argument, a2), 0x8011B558, 2);
        if (!answer_80051B70) {
            BLOCK(0x8011B560, 3);
            clear_rotation(self);
        }
        JOIN(0x8011B56C, 4);
        return step_frame.ret();
    }
}

Answer follow_step() {
    constexpr Frame step_frame{24, 16, ra, s0};  // the shared frame, saved in another order
    constexpr Ref<NineKindActor> self{s0};

    ROUTINE(0x8011B57C, 24) {
        step_frame.open();
        self = a0;
        RUN(0x8011B5DC, 0x8011B5F8, follow_main_actor(self));
        // The same rule as in run_kind(): only a nonzero answer leads to resident_800517F8.
        if (passed()) {
            BLOCK(0x8011B600, 2);
            CALL(resident_800517F8(self), 0x8011B608);
        }
        BLOCK(0x8011B608, 4);
        return step_frame.ret();
    }
}

Answer marking_angle_step() {
    constexpr Ref<NineKindActor> self{s0};

    ROUTINE(0x8011B618, 7) {
        step_frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, set_up_id_18), 0x8011B634, 2);
        if (!answer_80051B70) {
            BLOCK(0x8011B63C, 10);
            mark_actor_and_part(self);
            v0 = value_48;  // as its stores leave it
        }
        JOIN(0x8011B664, 4);
        return step_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_nine_kind_actor

using namespace stage_b_nine_kind_actor;

BODY(stage_b, func_8011A9E4, nine_kind_behaviour_body());
BODY(stage_b, func_8011AFD8, model_set_up_step(member_4, finish_member_4, 12));
BODY(stage_b, func_8011B034, flag_step());
BODY(stage_b, func_8011B058, model_set_up_step(member_5, finish_member_5, 13));
BODY(stage_b, func_8011B0B8, flag_step());
BODY(stage_b, func_8011B0DC, angle_step_21());
BODY(stage_b, func_8011B11C, set_up_two_part_actor());
BODY(stage_b, func_8011B22C, angle_step_19());
BODY(stage_b, func_8011B27C, countdown_step());
BODY(stage_b, func_8011B378, add_part_1_second_form());
BODY(stage_b, func_8011B460, model_set_up_step(member_7, finish_member_7, 17));
BODY(stage_b, func_8011B4D0, forwarding_step());
BODY(stage_b, func_8011B4F0, spawn_nine_kind_actor());
BODY(stage_b, func_8011B538, angle_step());
BODY(stage_b, func_8011B57C, follow_step());
BODY(stage_b, func_8011B618, marking_angle_step());
