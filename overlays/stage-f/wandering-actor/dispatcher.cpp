// The behaviour routine of a wandering actor: it sets the actor up as its spawn entry says, or, without bit 0x80 of
// its spawn parameter, turns it into another behaviour, and then runs its variant's state body once a frame.
#include "game/compare_tree.h"
#include "overlays/stage-f/wandering-actor/wandering_actor.h"

namespace stage_f::wandering {
namespace {

constexpr Table<u32> conversions{0x80133B20};  // the conversion table: a behaviour routine by byte +3 & 0x1F, or 0
constexpr Routine standing_body{0x8011F6A4}, wandering_body{0x8011F7F4};

Answer wandering_behaviour_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<WanderingActor> self{s0};
    constexpr Int main_state{v1}, mark{v1};

    ROUTINE(0x8011FA0C, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        v0 = 1;
        if (main_state == Life::active) goto run;
        v0 = s32(main_state) < 2;
        RUN(0x8011FA2C, 0x8011FA58, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8011FA60, 11);
            // These values and the clears below come before the test of the spawn parameter, so a
            // converted actor gets them as well as a fully set-up one.
            RUN(0x8011FA8C, 0x8011FAB8, give_starting_values(self));
            JOIN(0x8011FAE0, 6);
            v0 = self->spawn_parameter_03();
            self->event() = 0;
            self->ground_memo() = 0;
            self->registration_mark() = 0;
            if (v0 & SpawnParameter::full) goto full_set_up;
            BLOCK(0x8011FAF8, 2);
            CALL(register_actor(self), 0x8011FB00, 9);
            // The low five bits pick the entry: parameter 0x03 takes entry 3, while 0x83 has the
            // full bit and does not come here. The entry is stored even when it is 0, and in that
            // case the actor goes to resident_8007A624 instead of being converted.
            self->behaviour() = v0 = conversions[self->spawn_parameter_03() & SpawnParameter::conversion_mask];
            if (v0 != 0) goto converted;
            BLOCK(0x8011FB24, 2);
            goto call_8007A624;
        converted:
            BLOCK(0x8011FB2C, 2);
            self->heading() = 0;
            goto leave;
        full_set_up:
            BLOCK(0x8011FB34, 5);
            CALL(resident_object_set_state_table(self, stage_f_state_table, self->spawn_entry()->sequence_table()),
                 0x8011FB48, 4);
            CALL(resident_80041718(self, self->set_up_code(), 0), 0x8011FB58, 4);
            // The state body first runs on the next call, because this path leaves straight after
            // the advance.
            self->main_state() = self->main_state() + 1;
            goto leave;
        }
        WHEN(Life::state_3) {
            goto call_8007A624;
        }
        goto leave;

    run:
        BLOCK(0x8011FB68, 5);
        a0 = self;
        if (self->byte_5F() & Byte5F::variant_mask) goto wanders;
        BLOCK(0x8011FB7C, 3);
        CALL(standing_body(self), 0x8011FB88, 2);
        goto upkeep;
    wanders:
        BLOCK(0x8011FB90, 2);
        CALL(wandering_body(self), 0x8011FB98);
    upkeep:
        BLOCK(0x8011FB98, 4);
        // The mark remembers across frames whether the actor is registered, so that each change of
        // request_byte acts once. For a request of 0, 1, 1, 0 the actor registers on the second
        // frame and calls resident_8007ADDC on the fourth.
        mark = self->registration_mark();
        v0 = 1;
        if (mark != 0) goto registered;
        BLOCK(0x8011FBA8, 4);
        if (self->request_byte() == 0) goto request;
        BLOCK(0x8011FBB8, 6);
        CALL(register_actor(self), 0x8011FBD0, 2);
        // When register_actor answers 0 the mark stays 0, so the registration is tried again on
        // the next frame that still has the request.
        if (v0 == 0) goto request;
        BLOCK(0x8011FBD8, 2);
        self->registration_mark() = v0 = 1;
        goto request;
    registered:
        BLOCK(0x8011FBE0, 2);
        if (mark != 1) goto request;
        BLOCK(0x8011FBE8, 2);
        if (self->request_byte() != 0) goto request;
        BLOCK(0x8011FBF0, 2);
        CALL(resident_8007ADDC(self), 0x8011FBF8, 1);
        self->registration_mark() = 0;
    request:
        JOIN(0x8011FBFC, 4);
        // This call depends on the request alone: it is made each frame the request stands, even
        // if registration has just failed.
        if (self->request_byte() == 0) goto frame_end;
        BLOCK(0x8011FC0C, 2);
        CALL(resident_800518FC(self), 0x8011FC14);
    frame_end:
        BLOCK(0x8011FC14, 7);
        // Both are cleared only after the state body has run, so an event that arrives between two
        // frames is still there for the next body.
        self->ground_memo() = 0;
        self->event() = 0;
        v0 = Life::state_3;
        // The change to state_3 takes effect on the next call, which then does nothing but call
        // resident_8007A624.
        if (recreation_countdown != countdown_2) goto leave;
        BLOCK(0x8011FC30, 2);
        self->main_state() = v0;
        goto leave;

    call_8007A624:
        BLOCK(0x8011FC38, 2);
        CALL(resident_8007A624(self), 0x8011FC40);
    leave:
        BLOCK(0x8011FC40, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::wandering

BODY(stage_f, func_8011FA0C, stage_f::wandering::wandering_behaviour_body());
