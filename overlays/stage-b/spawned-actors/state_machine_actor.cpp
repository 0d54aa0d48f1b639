// The state-machine actor, whose spawner stores 18 in its byte +0x02: once set up, it hands its vector at +0x88 to the
// resident program on every run while the main actor's byte +0x6E is 0, until the progress byte reaches 2.
#include "game/stage-b/assets.h"

namespace {

struct StateMachineActor : Actor {
    NESTED(ShortVector, vector_88, 0x88)
};

/// Main states 2 and 3 of byte +4: both only run resident_8007A624. The progress byte's reaching 2 sets 3; 2 comes
/// from elsewhere.
struct StateMachineState {
    enum : u8 { stepped_2 = 2, stepped_3 = 3 };
};

constexpr int value_02 = 18, value_47 = 47;
constexpr int ends_state_1 = 2;  // in progress_800BFA00

void set_up(Ptr<StateMachineActor> actor) {
    actor->vector_88()->x() = -90;
    actor->vector_88()->y() = 75;
    actor->half_80() = 60;
    actor->half_82() = 120;
    actor->half_84() = 150;
    actor->vector_88()->z() = 0;
    actor->half_86() = 100;
    actor->flag_29() = 0;
    actor->angle_58() = 0;
    actor->heading() = 0;
    actor->angle_54() = 0;
}

Answer state_machine_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StateMachineActor> actor{s0};
    constexpr Int state{v1}, not_ready{v0};

    ROUTINE(0x8011B674, 8) {
        frame.open();
        actor = a0;
        state = actor->main_state();
        PASS(0x8011B694, 2, state != Life::running);
        PASS(0x8011B69C, 2, state < Life::running);
        PASS(0x8011B6A4, 2, state < Life::set_up);
        PASS(0x8011B6AC, 3, state > Life::running);
        PASS(0x8011B6B8, 2, state > StateMachineState::stepped_3);
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8011B6C0, 3);
            CALL(resident_80051B70(actor, stage_b_assets::set_up_argument, value_47), 0x8011B6CC, 2);
            if (not_ready) {
                v0 = -90;  // the vector's x, which the game loads whatever the answer
                goto finish;
            }
            BLOCK(0x8011B6D4, 18);
            set_up(actor);
            CALL(resident_800517F8(actor), 0x8011B71C, 5);
            ++actor->main_state();
        }
        WHEN(Life::running) {
            BLOCK(0x8011B730, 5);
            if (progress_800BFA00 == ends_state_1) {
                BLOCK(0x8011B744, 3);
                actor->main_state() = StateMachineState::stepped_3;
                goto finish;
            }
            BLOCK(0x8011B750, 5);
            a1 = actor->vector_88();  // readied for the call, and left there while main_actor's +0x6E is set
            if (main_actor->byte_6E()) goto finish;
            BLOCK(0x8011B764, 6);
            actor->byte_01() = main_actor->byte_01();
            CALL(resident_80051614(actor, actor->vector_88(), 0, 0), 0x8011B77C, 2);
        }
        WHEN(StateMachineState::stepped_2, StateMachineState::stepped_3) {
            BLOCK(0x8011B784, 2);
            CALL(resident_8007A624(actor), 0x8011B78C);
        }
    finish:
        BLOCK(0x8011B78C, 4);
        return frame.ret();
    }
}

/// The spawner of the state-machine actor: its record gets +0x02 = 18, +0x03 = 0, the behaviour routine and bit 0x80
/// of +0x28. Returns the new actor, or 0.
Answer spawn_state_machine_actor(Routine behaviour) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> spawned{v0};

    ROUTINE(0x8011B79C, 6) {
        frame.open();
        CALL(resident_actor_alloc_alt(1, 3, 1), 0x8011B7B4, 2);
        if (spawned) {
            BLOCK(0x8011B7BC, 9);
            spawned->byte_02() = value_02;
            spawned->variant() = 0;
            spawned->behaviour() = behaviour;
            stage_b_assets::raise_byte_28_top_bit(spawned);
        } else {
            BLOCK(0x8011B7E0, 1);
        }
        JOIN(0x8011B7E4, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8011B674, state_machine_actor());
BODY(stage_b, func_8011B79C, spawn_state_machine_actor({0x8011B674}));
BODY(stage_f, func_801178E4, spawn_state_machine_actor({0x80117680}));  // stage F: its behaviour routine 0x80117680
