// Puts the main actor in state 36 as it goes into a room of the stage or comes out of one.
#include "game/stage_objects.h"

namespace stage_r::stage_library {
namespace {

using namespace stage_objects;

/// Values of MainActor::ground_mode.
enum GroundMode : u8 { on_open_ground = 0, on_room_floor = 8 };

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<MainActor> player{s0};

/// Halted first, then in the room: its facing is kept as the way that it went in.
Answer go_into_room() {
    constexpr Int facing{v1};

    STORES(0x8010A0C0, 0x8010A0CC, 0x8010A0E0, 0x8010A0EC, 0x8010A0F4, 0x8010A0FC, 0x8010A100, 0x8010A110);
    ROUTINE(0x8010A0BC, 7) {
        frame.open();
        player = main_actor;
        CALL(resident_80054198(player), 0x8010A0D8, 17);
        entry_flag = 1;
        facing = u16(player->facing());
        focus_object_ptr = 0;
        player->state() = main_actor_released;
        player->sub_state() = 0;
        player->ground_mode() = on_room_floor;
        frame.close();
        start_facing = facing;
        return ret();
    }
}

/// Out of the room and in state 36 first, then halted; the camera's mode goes back to following.
Answer come_out_of_room() {
    STORES(0x8010A124, 0x8010A12C, 0x8010A134, 0x8010A140, 0x8010A14C, 0x8010A150, 0x8010A154, 0x8010A15C, 0x8010A160);
    ROUTINE(0x8010A11C, 17) {
        frame.open(0);
        entry_flag = 0;
        camera->mode() = camera_follows;
        frame.save_from(0, 1);
        player = main_actor;
        focus_object_ptr = 0;
        frame.save_from(1);
        player->state() = main_actor_released;
        player->step() = 0;
        player->sub_state() = 0;
        CALL(resident_80054198(player), 0x8010A160, 5);
        player->ground_mode() = on_open_ground;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::stage_library

BODY(stage_r, func_8010A0BC, stage_r::stage_library::go_into_room());
BODY(stage_q, func_80109DF4, stage_r::stage_library::go_into_room());
BODY(stage_r, func_8010A11C, stage_r::stage_library::come_out_of_room());
BODY(stage_q, func_80109E54, stage_r::stage_library::come_out_of_room());
