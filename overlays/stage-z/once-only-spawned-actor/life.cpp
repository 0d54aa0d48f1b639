// The once-only spawned actor's spawner and its handler: set-up, the active behaviour by mode, and the closing table
// whose finish step sets the once-only gate.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-z/once-only-spawned-actor/spawned_actor.h"

namespace stage_z::once_only_actor {
namespace {

// Spawns the actor and runs it through four main states: one set-up pass, active, a closing
// sequence driven by a jump table, and a final state that calls resident_8007A624. While active,
// mode 0 waits, follows its parent, drops and lands; landing switches the actor to mode 1, which
// hops. The bob, the hop and the closing steps all count in sub_state_05, so the mode-0
// transitions here clear it for the next user. Two further routines give outside callers the
// mode-0 step and the finish step on their own.
constexpr Table<Address> closing_table{0x80109C40};
constexpr int set_up_value = 5, resource_word = 10, closing_steps = 7, finish_8004D4C4_a0 = 59;
constexpr int landing_effect = 8, landing_effect_value = -10, drop_step = 16;
constexpr s16 fixed_x = 0x3A80, fixed_y = s16(0xD3AA), fixed_z = 0x2936;
constexpr u8 set_up_0B = 0x10;
constexpr Int answer{v0};

/// Answers the new actor, or 0 when the once-only gate is set or the allocation fails.
Answer spawn_once_only_actor_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int mode{s0};
    constexpr Ref<SpawnedActor> made{v1};

    ROUTINE(0x80127168, 8) {
        v0 = progress_800BFA49;
        frame.open();
        // Held in s0 because a1 need not survive the allocation call; the frame has to be open
        // first, since it saves the caller's s0.
        mode = a1;
        // The gate is set by the finish step and not here, so a second call made before an actor
        // has finished still allocates another one.
        if (v0 & once_only_gate) {
            BLOCK(0x80127188, 2);
            answer = 0;
            goto epilogue;
        }
        BLOCK(0x80127190, 4);
        CALL(resident_actor_alloc(a0, 0, 2, 80), 0x801271A0, 3);
        made = answer;
        // A failed allocation leaves made at 0, which skips the two stores and is itself the
        // answer.
        if (made) {
            BLOCK(0x801271AC, 3);
            made->behaviour() = handler;
            made->mode() = mode;
        }
        JOIN(0x801271B8, 1);
        answer = made;
    epilogue:
        JOIN(0x801271BC, 4);
        return frame.ret();
    }
}

// The helpers below take no actor argument and work on whatever s0 holds, so a routine must open
// its frame and set self from a0 before it calls them.
constexpr Ref<SpawnedActor> self{s0};

// Probes at the distance +0x86 less +0x84 from the actor; the callers take a nonzero answer as
// having reached the ground.
Call ground_test() { return resident_80049250(self, 0, s16(stage_objects::half_86_less_84(self))); }

/// On its parent: its y offset is minus half the parent's halfword +0x84.
void place_on_parent(Ptr<Springy> parent) {
    self->parent_offset()->x() = 0;
    const s16 h = parent->half_84();
    self->parent_offset()->z() = 0;
    // The division truncates toward zero before the sign is turned, so a height of 5 gives -2 and
    // not -3.
    self->parent_offset()->y() = -(h / 2);
    self->x() = u16(parent->x());
    const u16 parent_y = parent->y();
    // The sum wraps in 16 bits, which makes a negative offset work: parent y 100 with offset -20
    // is 100 + 65516 = 65616, stored as 80.
    self->y() = parent_y + u16(self->parent_offset()->y());
    self->z() = u16(parent->z());
}

// Sets kind_active_byte at once, whereas an actor placed on its parent gets it when it starts to
// drop. The fixed y reads as -11350 once signed.
void place_on_stage() {
    self->x() = fixed_x;
    self->y() = fixed_y;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->z() = fixed_z;
}

// Only switches state: the first downward step comes on the next pass, when sub_mode is found to
// be dropping. The argument is the register that holds 1.
void start_drop(Int one) {
    self->sub_mode() = dropping;
    self->sub_state_05() = 0;
    self->byte_06() = 0;
    self->kind_active_byte() = one;
}

// Turns a mode-0 actor into a hopping one, as mode 1 is hopping. The caller must clear
// sub_state_05 afterwards so that the hop begins at its first step.
void land(Int one) {
    self->mode() = one;
    self->kind_active_byte() = one;
    self->sub_mode() = waiting;
}

Answer handler_body() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int main_state{s1}, one{s2}, mode{v1}, sub_state{v1}, sub_mode{v1};
    constexpr Ref<Springy> parent{a1};
    constexpr Address tail = 0x8012709C;

    ROUTINE(0x80126E4C, 10) {
        frame.open();
        self = a0, main_state = self->main_state(), one = 1;
        if (main_state == MainState::active) goto active;
        RUN(0x80126E74, 0x80126EA0, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) {
            BLOCK(0x80126EA8, 8);
            // Moves on to active right away, so set-up runs once; this pass ends at the epilogue
            // without the common tail.
            self->main_state() = one;
            self->resource() = resource_ptr_table[resource_word];
            CALL(resident_80077B38(self, table_80140E40, set_up_value), 0x80126EC8, 9);
            mode = self->mode();
            self->byte_0D() = 0;
            self->half_5C() = 0;
            self->byte_0B() = set_up_0B;
            self->half_5A() = 0;
            self->byte_47() = 0;
            self->byte_08() = 0;
            if (mode == on_parent) {
                BLOCK(0x80126EEC, 21);
                place_on_parent(self->parent().as<Springy>());
            } else {
                BLOCK(0x80126F40, 7);
                place_on_stage();
            }
            JOIN(0x80126F5C, 8);
            set_halves_80_to_86(self, 32, 64, 64, 128);
            goto epilogue;
        }
        WHEN(MainState::closing) {
            BLOCK(0x801270B4, 2);
            CALL(resident_8007778C(self), 0x801270BC, 2);
            // Here the second call depends on the first one's answer, unlike the common tail,
            // which makes both regardless.
            if (answer) {
                BLOCK(0x801270C4, 2);
                CALL(resident_80077B5C(self), 0x801270CC);
            }
            BLOCK(0x801270CC, 5);
            // Keeps the index inside the seven-entry table: 6 still jumps, 7 or more leaves the
            // step untouched.
            if ((sub_state = self->sub_state_05()) >= closing_steps) goto epilogue;
            BLOCK(0x801270E0, 7);
            JUMP(closing_table[sub_state])
            CASE(0x80127110, 3) {
                CALL(resident_8004D4C4(finish_8004D4C4_a0, 1), 0x8012711C, 2);
                CALL(resident_8004B0D8(self), 0x80127124, 9);
                self->main_state() = MainState::final;
                // The OR leaves the other progress bits as they are. From here on the spawner
                // answers 0.
                progress_800BFA49 |= once_only_gate;
            }
            // Entries with this address go straight to the epilogue, so the step holds until
            // something else changes sub_state_05.
            ALSO(0x80127150);
            CASE(0x801270FC, 5) ++self->sub_state_05();
            END_JUMP_WITH_WORD
            goto epilogue;
        }
        WHEN(MainState::final) {
            BLOCK(0x80127148, 2);
            CALL(resident_8007A624(self), 0x80127150);
        }
        goto epilogue;

    active:
        BLOCK(0x80126F7C, 4);
        // Modes other than on_parent and hopping get the common tail alone.
        if ((mode = self->mode()) == on_parent) {
            BLOCK(0x80126F9C, 4);
            sub_mode = self->sub_mode(), parent = self->parent();
            if (sub_mode == following) {
                BLOCK(0x80127024, 2);
                CALL(follow_with_bob(self, parent), 0x8012702C, 2);
                goto common_tail;
            }
            RUN(0x80126FAC, 0x80126FCC, section::pass_short_tree_of_three(sub_mode));
            if (sub_mode == waiting) {
                BLOCK(0x80126FD4, 5);
                // Tested before the parent's bytes, so a drop wins over the start of following
                // when both conditions hold.
                if (progress_800BF9CC & companion_drop_bit) {
                    BLOCK(0x80126FE8, 5);
                    start_drop(one);
                    goto common_tail;
                }
                BLOCK(0x80126FFC, 4);
                // Both parent bytes must be nonzero in the same pass. Until then the actor is not
                // moved along with its parent.
                if (!parent->byte_5F()) goto common_tail;
                BLOCK(0x8012700C, 4);
                if (!parent->variant_flag()) goto common_tail;
                BLOCK(0x8012701C, 2);
                self->sub_mode() = following;
                goto clear_sub_state;
            }
            if (sub_mode == dropping) {
                BLOCK(0x80127034, 5);
                // Larger y is lower, so this falls 16 units a pass at constant speed: -100 becomes
                // -84.
                self->y() = u16(self->y()) + drop_step;
                CALL(resident_8004766C(self, parent), 0x80127048, 8);
                CALL(ground_test(), 0x80127068, 2);
                // Not down yet: sub_mode stays dropping and the next pass falls another step.
                if (!answer) goto common_tail;
                BLOCK(0x80127070, 3);
                CALL(resident_8003116C(landing_effect, self->position(), landing_effect_value), 0x8012707C, 3);
                land(one);
            clear_sub_state:
                JOIN(0x80127088, 3);
                // Zero is the first step of both the bob and the hop, so this one block serves the
                // start of following as well as the landing.
                self->sub_state_05() = 0;
                self->byte_06() = 0;
            }
            goto common_tail;
        }
        BLOCK(0x80126F8C, 2);
        if (mode == hopping) {
            BLOCK(0x80127094, 2);
            CALL(hop(self), tail);
        } else {
            BLOCK(0x80126F94, 2);
        common_tail:
            BLOCK(tail, 2);
        }
        // Reached from every active path, after any movement of this pass has been done.
        CALL(resident_8007778C(self), 0x801270A4, 2);
        CALL(resident_80077B5C(self), 0x801270AC, 2);

    epilogue:
        BLOCK(0x80127150, 6);
        return frame.ret();
    }
}

/// The mode-0 step of state 1, on the parent that its caller gives, without the common tail.
Answer mode_0_step_for_caller() {
    // Repeats the handler's waiting, following and dropping transitions. It checks neither the
    // main state nor mode, so the caller decides when it applies, and it must pass the parent in
    // a1.
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int one{s1}, sub_mode{v1};
    constexpr Ref<Springy> parent{a1};

    ROUTINE(0x801271CC, 9) {
        frame.open();
        self = a0, one = 1, sub_mode = self->sub_mode();
        if (sub_mode == following) {
            BLOCK(0x8012726C, 2);
            // This can itself switch sub_mode to dropping or back to waiting, so sub_mode must be
            // read afresh on the next pass.
            CALL(follow_with_bob(self, parent), 0x80127274, 2);
            goto epilogue;
        }
        RUN(0x801271F0, 0x80127214, section::pass_tree_of_three(sub_mode));
        if (sub_mode == waiting) {
            BLOCK(0x8012721C, 5);
            if (progress_800BF9CC & companion_drop_bit) {
                BLOCK(0x80127230, 5);
                start_drop(one);
                goto epilogue;
            }
            BLOCK(0x80127244, 4);
            if (!parent->byte_5F()) goto epilogue;
            BLOCK(0x80127254, 4);
            if (!parent->variant_flag()) goto epilogue;
            BLOCK(0x80127264, 2);
            self->sub_mode() = following;
            goto clear_sub_state;
        }
        if (sub_mode == dropping) {
            BLOCK(0x8012727C, 5);
            self->y() = u16(self->y()) + drop_step;
            CALL(resident_8004766C(self, parent), 0x80127290, 8);
            CALL(ground_test(), 0x801272B0, 2);
            if (!answer) goto epilogue;
            BLOCK(0x801272B8, 3);
            CALL(resident_8003116C(landing_effect, self->position(), landing_effect_value), 0x801272C4, 3);
            // Also sets mode to hopping, which the handler acts on the next time it runs in the
            // active state.
            land(one);
        clear_sub_state:
            JOIN(0x801272D0, 2);
            self->sub_state_05() = 0;
            self->byte_06() = 0;
        }
    epilogue:
        JOIN(0x801272D8, 5);
        return frame.ret();
    }
}

/// The finish step of its closing table, for a caller.
Answer finish() {
    // Does the same work as the closing table's finish step, whatever step the actor is at; the
    // handler then finds the final state on its next run.
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x801272EC, 7) {
        frame.open();
        self = a0;
        CALL(resident_8004D4C4(finish_8004D4C4_a0, 1), 0x80127308, 2);
        CALL(resident_8004B0D8(self), 0x80127310, 12);
        self->main_state() = MainState::final;
        progress_800BFA49 |= once_only_gate;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::once_only_actor

// The first address is the one that the handler constant holds and the spawner stores as the
// actor's behaviour.
BODY(stage_z, func_80126E4C, stage_z::once_only_actor::handler_body());
BODY(stage_z, func_80127168, stage_z::once_only_actor::spawn_once_only_actor_body());
BODY(stage_z, func_801271CC, stage_z::once_only_actor::mode_0_step_for_caller());
BODY(stage_z, func_801272EC, stage_z::once_only_actor::finish());
