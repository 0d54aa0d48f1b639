// Going into the area's rooms and out again: where the main actor and the view are put, and which code each room
// hands over with its callback.
#include "game/transform.h"
#include "overlays/stage-z/area/area.h"
#include "overlays/stage-z/main-actor/player.h"

namespace {

using namespace stage_z_area;
using namespace stage_z_player;

/// Those that have a way out of their own.
enum Room { hall = 0, upper_shaft = 1, bounded = bounded_room, lower_shaft = 3, passage = 6 };
constexpr int hall_code = 26, upper_shaft_code = 28, lower_shaft_code = 32, passage_code = 22;
constexpr int room_count = 8, upper_shaft_zone = 11;
// shaft_motion and hall_code are both 26 but are unrelated: this one goes to
// resident_object_change_state, the other to register_callback.
constexpr int leaving_shaft = 3, shaft_motion = 26;

constexpr Table<Address> room_cases{0x8010964C};
constexpr Address plain_room = 0x80111270;
constexpr Routine room_callback{0x80111A74};

constexpr Ref<Player> player{s1};

void set_state_36() {
    // State and sub-state are written together so that no sub-state of the previous state is
    // carried into released.
    player->state() = Scripted::released;
    player->sub_state() = 0;
}

/// For a room with a flat floor and data of its own.
void step_onto_floor() {
    player->ground_mode() = on_room_floor;
    const s16 facing = player->facing();
    set_state_36();
    registering_callback = registering;
    start_facing = facing;
}

// The height is in place before the resident call is made. The player's state is not written here,
// unlike in step_onto_floor.
Call drop_in_at(s32 y) {
    player->ground_mode() = 0;
    player->action() = 0;
    player->y() = y;
    return resident_80056D44(player, 0);
}

// Each room is a table case that places the player and, where it has a code, registers
// room_callback with it. The upper shaft, for example, sets zone 11 and y -8640, loads 28, clears
// scene_running and then falls into hand_over.
Answer enter_room() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int room{v1}, code{a1};

    ROUTINE(0x801110A4, 8) {
        frame.open();
        player = main_actor;
        CALL(resident_80054198(player), 0x801110C4, 10);
        entry_flag = true;
        room = entry_byte;
        // This is cleared before the room is looked at, so no branch starts with the former focus
        // object.
        focus_object_ptr = nullptr;
        s0 = scratchpad;
        // Room numbers from 8 up have no table word and take the plain room's case, which
        // registers no callback.
        if (room >= room_count) return continue_at(plain_room);
        BLOCK(0x801110EC, 7);
        JUMP(room_cases[room])
        CASE(0x80111108, 17) {
            step_onto_floor();
            code = hall_code;
            goto hand_over;
        }
        CASE(0x8011114C, 9) {
            player->zone() = upper_shaft_zone;
            CALL(drop_in_at(-8640), 0x80111170, 4);
            code = upper_shaft_code;
            goto hand_over_shaft;
        }
        CASE(0x80111180, 21) {
            player->x() = 13757;
            player->z() = 15945;
            step_onto_floor();
            // This room has its code loaded after step_onto_floor and enters at hand_over, so
            // scene_running keeps its value.
            code = bounded_room_code;
            goto hand_over;
        }
        CASE(0x801111D4, 7) {
            CALL(drop_in_at(-7700), 0x801111F0, 3);
            code = lower_shaft_code;
        // Both shafts share this step. It sets registering_callback, which drop_in_at does not do,
        // and must run before the registration below.
        hand_over_shaft:
            JOIN(0x801111FC, 7);
            scene_running = false;
            registering_callback = registering;
        hand_over:
            JOIN(0x80111218, 2);
            CALL(register_callback(room_callback, code), 0x80111220, 2);
            // The mark must not outlast the registration, so it is cleared as soon as
            // register_callback is done.
            registering_callback = 0;
        }
        CASE(0x80111228, 9) {
            registering_callback = registering;
            CALL(register_callback(room_callback, passage_code), 0x8011124C, 9);
            registering_callback = 0;
            ENTRY(0x80111250, 8);
            // The passage writes the player's fields only after its callback is registered, so
            // whatever that call does to them is overwritten here.
            player->state() = Scripted::released;
            player->ground_mode() = 0;
            player->action() = 0;
            player->sub_state() = 0;
            player->z() = 6500;
        }
        ALSO(0x80111250);
        CASE(0x80111270, 8) {
            player->ground_mode() = on_room_floor;
            set_state_36();
            // Reading the facing this late is fine because set_state_36 changes only the state and
            // sub-state.
            start_facing = player->facing();
        }
        END_JUMP
        JOIN(0x80111290, 4);
        CALL(start_area(area_number), 0x801112A0, 5);
        return frame.ret();
    }
}

/// The main actor comes up out of a shaft, and the view is set to its height at once.
Answer climb_out(Ref<Camera> view) {
    // Both shaft exits end here, and the player's position must be final by then because its y
    // becomes the view target's height. Clearing the vertical speed first keeps earlier view
    // movement from carrying on.
    SECTION(0x801113E8) {
        JOIN(0x801113E8, 4);
        player->surface_flags() = 0;
        player->contact_code() = Hold::code_4;
        player->side() = 0;
        CALL(resident_80055284(player), 0x801113F8, 4);
        CALL(resident_object_change_state(player, shaft_motion, 0), 0x80111408, 9);
        view->vertical_speed() = 0;
        view->target()->y() = player->y();
        view_target->fine_y() = view->target()->fine_y();
        CALL(resident_8006D950(view, view->target()), 0x8011142C, 2);
        CALL(resident_8006E0F0(view), 0x80111434, 2);
        CALL(resident_8006E918(view), 0x8011143C, 2);
        return done();
    }
}

// The room number is kept in s0, one of the registers named in the frame. Only the shafts use
// sub-state 3 and climb_out; the other rooms write sub-state 0 and at most a few coordinates.
Answer leave_room() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Int room{s0};
    constexpr Ref<Camera> view{s2};

    ROUTINE(0x801112B4, 20) {
        frame.open();
        view = camera, player = main_actor;
        entry_flag = false;
        view->mode() = 0;
        focus_object_ptr = nullptr;
        room = entry_byte;
        player->state() = Scripted::released;
        // Zero is the default for this field; the lower shaft alone replaces it with 1 further
        // down.
        player->step() = 0;
        // These comparisons run in ascending order. Room 2 passes the first two and fails the
        // third, while room 6 passes all four and is then told apart from 4, 5 and 7.
        PASS(0x80111324, 3, room >= upper_shaft);
        PASS(0x8011136C, 2, room >= bounded);
        PASS(0x801113AC, 2, room >= lower_shaft);
        PASS(0x80111444, 2, room > lower_shaft);
        SELECT(room)
        WHEN(hall) {
            BLOCK(0x80111304, 8);
            player->sub_state() = 0;
            // Leaving the hall moves only the view origin's x and z; its y and the player's
            // position stay as they were.
            view_origin->x() = 17360;
            view_origin->z() = 8864;
        }
        WHEN(upper_shaft) {
            BLOCK(0x80111330, 5);
            scene_running = false;
            player->sub_state() = leaving_shaft;
            CALL(resident_80053D90(player), 0x80111344, 10);
            // The y of -9220 is 580 less than the -8640 used on entering the upper shaft, so the
            // two heights are set separately.
            set_position(player->position(), {15744, -9220, 11393});
            player->zone() = 1;
            goto out_of_shaft;
        }
        WHEN(bounded) {
            BLOCK(0x80111374, 14);
            player->x() = 14487;
            player->z() = 14846;
            player->sub_state() = 0;
            set_position(view_origin, point_b);
        }
        WHEN(lower_shaft) {
            BLOCK(0x801113B4, 5);
            scene_running = false;
            player->sub_state() = leaving_shaft;
            player->step() = 1;
            CALL(resident_80053D90(player), 0x801113C8, 8);
            // Likewise -8456 is 756 less than the lower shaft's entry height of -7700. The zone is
            // not written here, unlike for the upper shaft.
            set_position(player->position(), {14976, -8456, 7281});
        out_of_shaft:
            RUN(0x801113E8, 0x8011143C, climb_out(view));
        }
        WHEN(passage) {
            BLOCK(0x8011144C, 3);
            player->sub_state() = 0;
            player->z() = 6750;
        }
        else {
            BLOCK(0x80111458, 1);
            player->sub_state() = 0;
        }
        JOIN(0x8011145C, 2);
        CALL(resident_80054198(player), 0x80111464, 7);
        // This comes after the last resident call so that the ground mode is 0 on return for every
        // room.
        player->ground_mode() = 0;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801110A4, enter_room());
BODY(stage_z, func_801112B4, leave_room());
