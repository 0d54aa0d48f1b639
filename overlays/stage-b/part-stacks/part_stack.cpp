// The part-stack actors: each links up to four parts, one after the other, lets the newest grow, and later hands
// them back from the newest down, making pieces at each one's place. One routine follows the main actor, the other its
// parent record.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_b_assets;

struct PartStack : Actor {
    FIELD(s16, pause_counter, 0x40)
    FIELD(s16, build_counter, 0x42)
    FIELD(u8, parts_held, 0x46)
};

struct PartParameters : Record {
    static constexpr u32 size = 14;
    FIELD(s16, value_0, 0)  // into the part's +0x06
    FIELD(s16, value_1, 2)  // and the next three into its +0x00, +0x02 and +0x04
    FIELD(s16, value_2, 4)
    FIELD(s16, value_3, 6)
};

/// The main states in +0x04.
struct StackState {
    enum : u8 { set_up, build, release, done };
};
/// The sub-states in +0x05 of the build and of the release.
enum BuildState { adding_parts, finishing_newest };
enum ReleaseState { releasing, pausing };
enum BuildVerdict { nothing_new, stack_is_full, newest_is_due };

/// How a routine builds its stack.
struct Pace {
    s32 growth, count_per_part;
    s16 (*pace_count)();
};

/// Where a routine keeps the numbers of the release.
struct ReleaseRegisters {
    Int piece_count, slot;
};

constexpr int full_stack = 4, most_pieces = 6, pause_count = 3;
constexpr int link_argument = 133, release_argument = 45;        // for resident_80074590
constexpr int pace_offset = 90, least_main_actor_sub_state = 2;  // of main_actor +0x42 and of its +0x06

constexpr Array<PartParameters> part_parameters{0x8014128C};
constexpr Routine part_step{0x801195AC}, spawned_stack{0x80119B34};

constexpr Ref<PartStack> self{s2};
constexpr Ref<MainActor> followed{s3};

constexpr Pace main_actor_pace{819, 5, [] { return s16(followed->half_42() - pace_offset); }};
constexpr Pace spawned_pace{2048, 2, [] { return ++self->build_counter(); }};

/// Takes the stack and the slot's number. When it gets no part the stack ends.
Answer part_step_body() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<PartStack> stack{s1};
    constexpr Int slot{s0};
    constexpr Ref<Part> fresh{v0};

    ROUTINE(0x801195AC, 7) {
        frame.open();
        stack = a0;
        slot = a1;
        CALL(resident_8007AAE8(), 0x801195C8, 5);
        stack->part(slot) = fresh;
        if (fresh) {
            BLOCK(0x801195DC, 42);
            stack->part(slot)->half_06() = part_parameters[slot]->value_0();
            stack->part(slot)->half_00() = part_parameters[slot]->value_1();
            stack->part(slot)->half_02() = part_parameters[slot]->value_2();
            stack->part(slot)->half_04() = part_parameters[slot]->value_3();
            stack->part(slot)->half_08() = 0;
            stack->part(slot)->half_0A() = 0;
            stack->part(slot)->half_0C() = 0;
            stack->part(slot)->half_38() = fixed_one;
            stack->part(slot)->factor_3A() = 0;
            stack->part(slot)->half_3C() = fixed_one;
            ++slot;
            CALL(resident_80051B04(stack->part(slot - 1), set_up_argument_18, slot), 0x80119684, 4);
            stack->second_part_count() = slot;
            stack->part_count() = slot;
            if (stack->kind_byte_03()) {  // nonzero: linking a part calls resident_80074590 with 133
                BLOCK(0x80119694, 4);
                CALL(resident_80074590(link_argument, 0, 0), 0x801196A4, 2);
            }
        } else {
            BLOCK(0x801196AC, 2);
            stack->main_state() = StackState::done;
        }
        JOIN(0x801196B4, 5);
        return frame.ret();
    }
}

// ---- what the two routines share ----

Call begin_stack() {
    self->main_state() = StackState::build;
    self->byte_0B() = 0;
    self->byte_0D() = 0;
    return part_step(self, 0);
}

void count_first_part() {
    self->parts_held() = 1;
    self->half_BC() = fixed_one;
    self->half_BA() = fixed_one;
    self->half_B8() = fixed_one;
}

Cell<s16> newest_factor() { return self->part(self->parts_held() - 1)->factor_3A(); }

/// Answers whether the newest part's factor has reached 4096, or gone beyond.
bool grow_newest(Pace pace) {
    newest_factor() += pace.growth;
    return u16(newest_factor()) >= fixed_one;
}

/// Gives a BuildVerdict; the last part's growth is the caller's.
Answer build(Pace pace) {
    constexpr Int sub_state{v1};

    SECTION(0) {
        BLOCK(0x00, 4);
        sub_state = self->sub_state_05();
        PASS(0x10, 2, sub_state != adding_parts);
        PASS(0x18, 2, sub_state > finishing_newest);
        if (sub_state != adding_parts) return done(sub_state == finishing_newest ? newest_is_due : nothing_new);

        BLOCK(0x20, 23);
        if (grow_newest(pace)) {
            BLOCK(0x7C, 1);
            newest_factor() = fixed_one;
        }
        JOIN(0x80, 10);
        if (pace.pace_count() < pace.count_per_part * self->parts_held()) return done(nothing_new);
        BLOCK(0xA8, 8);
        newest_factor() = fixed_one;
        CALL(part_step(self, self->parts_held()), 0xC8, 8);
        return done(++self->parts_held() >= full_stack ? stack_is_full : nothing_new);
    }
}

void give_back(Cell<Ptr<Part>> part) {
    ++object_stack_count;
    const Address top = object_stack_ptr -= 4;
    at<u32>(top) = part;
}

/// Answers how many are left.
u8 take_off_part() {
    const u8 linked = self->second_part_count(), held = self->parts_held();  // both read before either is stored
    const u8 left = held - 1;
    self->parts_held() = left;
    self->second_part_count() = linked - 1;
    return left;
}

/// Makes pieces at the newest part's place and gives the part back, then pauses before the next.
Answer release_newest(ReleaseRegisters kept) {
    constexpr Int sub_state{v1}, next_sub_state{v0}, piece_index{s0};
    constexpr Ref<Piece> piece{a0};

    SECTION(0) {
        BLOCK(0x00, 4);
        sub_state = self->sub_state_05();
        PASS(0x10, 2, sub_state != releasing);
        PASS(0x18, 2, sub_state > pausing);
        SELECT(sub_state)
        WHEN(releasing) {
            BLOCK(0x20, 3);
            CALL(resident_80074590(release_argument, 11, -50), 0x2C, 10);
            kept.slot = self->parts_held() - 1;
            s1 = word(self) + 4 * kept.slot;
            piece_index = 0;
            CALL(resident_800270F8(self->part(kept.slot)->word_40()), 0x54, 2);
            kept.piece_count = v0;
            do {
                JOIN(0x5C, 2);
                if (piece_index >= kept.piece_count) goto give_part_back;
                BLOCK(0x64, 2);
                CALL(resident_8007B26C(), 0x6C, 3);
                piece = v0;
                if (piece) {
                    BLOCK(0x78, 23);
                    piece->byte_01() = 1;
                    piece->half_0C() = 0x800;
                    piece->piece_index() = piece_index;
                    piece->position()->x() = self->part(kept.slot)->x();
                    piece->position()->y() = self->part(kept.slot)->y();
                    piece->position()->z() = self->part(kept.slot)->z();
                    CALL(resident_80027058(piece, self->part(kept.slot)->word_40(), piece_index), 0xD4);
                }
                BLOCK(0xD4, 4);
            } while (++piece_index < most_pieces);
            BLOCK(0xE4, 1);
        give_part_back:
            JOIN(0xE8, 19);
            give_back(self->part(kept.slot));
            if (!take_off_part()) {
                BLOCK(0x134, 3);
                self->main_state() = StackState::done;
                return done();
            }
            BLOCK(0x140, 5);
            self->pause_counter() = pause_count;
            next_sub_state = self->sub_state_05() + 1;
        }
        WHEN(pausing) {
            BLOCK(0x154, 7);
            if (--self->pause_counter() != 0) return done();
            BLOCK(0x170, 3);
            next_sub_state = self->sub_state_05() - 1;
        }
        else return done();
        JOIN(0x17C, 1);
        self->sub_state_05() = next_sub_state;
        return done();
    }
}

// ---- following the main actor ----

/// Builds on for as long as the main actor keeps to its state.
Answer build_on_main_actor() {
    SECTION(0x80119798) {
        RUN(0x80119798, 0x80119860, build(main_actor_pace));
        SELECT(verdict())
        WHEN(stack_is_full) BLOCK(0x80119880, 3);
        WHEN(newest_is_due) {
            BLOCK(0x8011988C, 23);
            if (!grow_newest(main_actor_pace)) goto release_gate;
            BLOCK(0x801198E8, 4);
            newest_factor() = fixed_one;
            self->byte_06() = 0;
        }
        else goto release_gate;
        JOIN(0x801198F8, 1);
        ++self->sub_state_05();

    release_gate:
        JOIN(0x801198FC, 4);
        IF (followed->state() != 0, OR(0x8011990C, 5, followed->sub_state() < least_main_actor_sub_state)) {
            BLOCK(0x80119920, 3);
            // A stack that has just been refused a part must not be released: it would give a null part back.
            if (self->main_state() == StackState::done) return done();
            self->main_state() = StackState::release;
            self->sub_state_05() = releasing;
        }
        return done();
    }
}

Answer main_actor_stack() {
    constexpr Frame frame{48, 16, s2, s3, ra, s6, s5, s4, s1, s0};
    constexpr Int main_state{v1};

    ROUTINE(0x801196C8, 15) {
        frame.open();
        self = a0;
        followed = main_actor;
        s0 = s6 = 1;
        main_state = self->main_state();
        RUN(0x80119704, 0x80119734, section::pass_long_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(StackState::set_up) {
            IF (AT(0x8011973C, 4, followed->state() == 0),
                AND(0x8011974C, 5, followed->sub_state() >= least_main_actor_sub_state)) {
                BLOCK(0x80119760, 6);
                CALL(begin_stack(), 0x80119778, 6);
                count_first_part();
            } else {
                BLOCK(0x80119790, 2);
                self->main_state() = StackState::done;
            }
        }
        WHEN(StackState::build) {
            RUN(0x80119798, 0x80119920, build_on_main_actor());
            goto follow;
        }
        WHEN(StackState::release) {
            RUN(0x8011992C, 0x80119AA8, release_newest({.piece_count = s4, .slot = s5}));
        follow:
            JOIN(0x80119AAC, 19);
            copy_position(self, followed);
            self->angle_54() = followed->angle_54();
            self->heading() = followed->heading();
            self->angle_58() = followed->angle_58();
            CALL(resident_80051844(self), 0x80119AF8, 3);
            self->byte_01() = followed->byte_01();
        }
        WHEN(StackState::done) {
            BLOCK(0x80119B04, 2);
            CALL(resident_8007A624(self), 0x80119B0C);
        }
        BLOCK(0x80119B0C, 10);
        return frame.ret();
    }
}

// ---- following its parent record; what starts its release lies outside these routines ----

/// Answers the parent's +1, which the stack takes as its own.
Answer build_on_parent() {
    SECTION(0x80119BD8) {
        RUN(0x80119BD8, 0x80119CA0, build(spawned_pace));
        SELECT(verdict())
        WHEN(stack_is_full) BLOCK(0x80119CC0, 2);
        WHEN(newest_is_due) {
            BLOCK(0x80119CC8, 23);
            if (!grow_newest(spawned_pace)) goto copy_parents_byte_01;
            BLOCK(0x80119D24, 1);
            newest_factor() = fixed_one;
        }
        else goto copy_parents_byte_01;
        JOIN(0x80119D28, 4);
        ++self->sub_state_05();

    copy_parents_byte_01:
        JOIN(0x80119D38, 8);
        if ((self->byte_01() = self->parent()->byte_01())) return done(true);
        BLOCK(0x80119D58, 2);
        return done(false);
    }
}

Answer spawned_stack_body() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80119B34, 13) {
        frame.open();
        self = a0;
        s0 = s5 = 1;
        main_state = self->main_state();
        RUN(0x80119B68, 0x80119B94, section::choose_tree<section::tree_of_four>(main_state, StackState::build));
        SELECT(verdict())
        WHEN(StackState::set_up) {
            BLOCK(0x80119B9C, 5);
            CALL(begin_stack(), 0x80119BB0, 10);
            count_first_part();
            self->build_counter() = 0;
            clear_rotation(self);
        }
        WHEN(StackState::build) {
            RUN(0x80119BD8, 0x80119D58, build_on_parent());
            if (passed()) goto call_80051844;
        }
        WHEN(StackState::release) {
            RUN(0x80119D60, 0x80119EDC, release_newest({.piece_count = s3, .slot = s4}));
            JOIN(0x80119EE0, 1);
            JOIN(0x80119EE4, 1);
            self->byte_01() = true;
        call_80051844:
            JOIN(0x80119EE8, 2);
            CALL(resident_80051844(self), 0x80119EF0, 2);
        }
        WHEN(StackState::done) {
            BLOCK(0x80119EF8, 2);
            CALL(resident_8007A624(self), 0x80119F00);
        }
        BLOCK(0x80119F00, 9);
        return frame.ret();
    }
}

/// Takes the caller record and the value for the stack's +0x03, which makes linking a part call resident_80074590 with
/// 133. The two then hold each other in their words +0x10.
Answer spawn_stack() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> caller{s0};
    constexpr Ref<PartStack> stack{v1};
    constexpr Int kind_byte{s1};

    ROUTINE(0x80119F24, 10) {
        frame.open();
        caller = a0;
        kind_byte = a1;
        CALL(resident_actor_alloc_alt(2, 3, 1), 0x80119F4C, 3);
        stack = v0;
        // The game builds the behaviour's address from 0x80120000 less 0x64CC, and leaves the former in v0.
        v0 = (spawned_stack.address + 0x8000) & 0xFFFF0000;
        if (stack) {
            BLOCK(0x80119F58, 15);
            stack->behaviour() = spawned_stack;
            stack->byte_02() = 0;
            stack->kind_byte_03() = kind_byte;
            caller->word_10() = stack;
            stack->parent() = caller;
            stack->x() = caller->x();
            stack->y() = caller->y();
            stack->z() = v0 = caller->z();
        }
        JOIN(0x80119F94, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_801195AC, part_step_body());
BODY(stage_b, func_801196C8, main_actor_stack());
BODY(stage_b, func_80119B34, spawned_stack_body());
BODY(stage_b, func_80119F24, spawn_stack());
