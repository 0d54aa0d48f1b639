// How the phased worker's scene walks the main actor: once the view has come far enough, along its path until it has
// passed the worker, then back against it until the main actor turns, and then not at all.
#include "overlays/stage-e/phased-worker/phased_worker.h"

namespace stage_e::phased_worker {
namespace {

enum Steering : u8 { walking_in, walking_past, walking_back, standing };

constexpr s16 scene_view_x = 6584;  // ref_position x from which the scene steers
constexpr s16 worker_x = 7245;      // the main actor's x that counts as past the worker

/// One frame of the scene's steering. It leaves every register but v0, v1 and a1 as it found them.
Answer steer_main_actor() {
    constexpr Ref<PhasedActor> self{a0};
    constexpr Var<u8> steering{v1};
    constexpr Var<s16> main_x{a1};
    constexpr Var<u16> bits{v0};

    ROUTINE(0x80124164, 7) {
        if (ref_position->x() < scene_view_x) goto leave;
        BLOCK(0x80124180, 4);
        steering = self->steering();
        main_x = main_actor->x();
        if (steering == walking_past) goto walk_past;
        BLOCK(0x80124190, 2);
        if (steering >= 2) goto later_steps;
        BLOCK(0x80124198, 2);
        if (steering == walking_in) goto walk_in;
    leave:
        BLOCK(0x801241A0, 2);
        return ret();
    later_steps:
        BLOCK(0x801241A8, 3);
        if (steering == walking_back) goto walk_back;
        BLOCK(0x801241B4, 2);
        return ret();

    walk_in:
        BLOCK(0x801241BC, 5);
        if (main_x >= worker_x) goto leave;
        BLOCK(0x801241D0, 2);
        bits = input_mask_a;
    steer_and_advance:
        JOIN(0x801241D8, 1);
    store_and_advance:
        JOIN(0x801241DC, 5);
        substitute_input_bits = bits;
        self->steering() = u8(self->steering() + 1);
        goto leave;

    walk_past:
        BLOCK(0x801241F0, 5);
        if (main_x >= worker_x) goto turn_back;
        BLOCK(0x80124204, 3);
        bits = input_mask_a;
        goto steer;
    turn_back:
        BLOCK(0x80124210, 4);
        bits = input_mask_b;
        goto steer_and_advance;

    walk_back:
        BLOCK(0x80124220, 4);
        if (main_actor->side() == 0) goto keep_walking_back;
        BLOCK(0x80124230, 2);
        bits = 0;
        goto store_and_advance;
    keep_walking_back:
        BLOCK(0x80124238, 3);
        bits = input_mask_b;
    steer:
        JOIN(0x80124244, 3);
        substitute_input_bits = bits;
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::phased_worker

BODY(stage_e, func_80124164, phased_worker::steer_main_actor());
