// Sets the main actor up as it enters the area, or goes into or out of one of its rooms.
#include "game/stage-a/layout.h"
#include "game/transform.h"
#include "overlays/stage-a/main-actor/steps.h"

namespace stage_a_player {
namespace {

using stage_a_layout::register_marked_callback;

/// The entrances that need more than a pose.
enum Entrance {
    // These are values of area_section. Entrances 3 and 17 lead to the state 29 set-up, while 12,
    // 16 and 19 also run the room set-up before the actor gets its pose.
    state_29_entrance = 3,
    second_state_29_entrance = 17,
    first_indoors = 12,
    second_indoors = 16,
    third_indoors = 19
};

// room_count bounds the entry values that have a case in the room table. An entry of 10 or more
// gets the general room set-up without a position or callback.
constexpr int room_count = 10, on_room_floor = 8, steered_by_area = 0x80;
constexpr int flag_181_dispatch = 7;  // the byte that the per-frame dispatcher switches on, while flag_181 is set
constexpr int entry_5_sub_state = 5;  // a sub-state of plain_start_state

// A position on the ground plane. It has no height, so placing an actor leaves its y unchanged.
struct Spot {
    s32 x, z;
};

// enter_room_routine is the address of enter_room below, called through it by start_indoors.
// room_callback is the code that prepare_room registers.
constexpr Routine enter_room_routine{0x80113780}, room_callback{0x80114C78};

void place(Ptr<Player> player, Spot spot) {
    player->x() = spot.x;
    player->z() = spot.z;
}

// ---- entering the area ----

constexpr Ref<Player> newcomer{s1};

// Starts state 29 at its apex step with both speeds at zero. The height comes from a surface
// probe, and if that fails the actor keeps the y it had.
Answer set_up_state_29() {
    SECTION(0x801122CC) {
        BLOCK(0x801122CC, 14);
        newcomer->flag_181() = true;
        newcomer->sub_state() = hand_over_sub_state;
        newcomer->state() = state_29;
        newcomer->step() = apex;
        newcomer->fall_speed() = 0;
        newcomer->vertical_speed() = 0;
        RUN(0x80112304, 0x80112368, try_surface(newcomer, probe_ground_under_after_clearing));
        if (passed()) {
            BLOCK(0x80112370, 3);
            newcomer->y() = ground_level;
        }
        JOIN(0x8011237C, 3);
        return done();
    }
}

Answer start_indoors() {
    constexpr int room_sub_mode = 3, answered = 2;

    SECTION(0x801123A0) {
        BLOCK(0x801123A0, 15);
        // The side is moved up to bit 4, so a side of 1 is stored as 16.
        side_flag_byte = newcomer->side() << 4;
        {
            const Ptr<ModeRecord> mode = mode_record_ptr;
            // The mode record is set before the room routine is called, and the handshake byte is
            // written only after that routine has returned.
            mode->sub_mode() = room_sub_mode;
            mode->step() = 1;
        }
        CALL(resident_object_change_state(newcomer, pose_2, 0), 0x801123DC, 2);
        CALL(resident_8001CF2C(), 0x801123E4, 2);
        CALL(enter_room_routine(), 0x801123EC, 3);
        handshake_byte = answered;
        return done();
    }
}

// Order matters here: the general resets come first, then the work particular to the entrance, and
// the pose last. The pose is chosen by the branch taken, pose_220 for state 29 and pose_2 for the
// rest.
Answer enter_area() {
    constexpr int drained_floor_y = -5132;
    constexpr Int entrance{v1}, pose{a1};

    ROUTINE(0x80112238, 8) {
        medium_frame.open();
        newcomer = a0;
        follow_target_ptr = 0;  // nothing is followed from the last area
        CALL(resident_8006F0E4(newcomer), 0x80112258, 6);
        newcomer->visible() = true;
        newcomer->slope() = 0;
        newcomer->rotation_z() = 0;
        CALL(resident_80054198(newcomer), 0x80112270, 2);
        CALL(resident_80055284(newcomer), 0x80112278, 2);
        CALL(resident_80055D5C(newcomer), 0x80112280, 2);
        CALL(resident_8003315C(newcomer), 0x80112288, 6);
        s0 = progress_flags;
        IF ((entrance = area_section) == state_29_entrance, OR(0x801122A0, 2, entrance == second_state_29_entrance)) {
            // Only entrance 17 with the grey mode flag set takes this way out. It gets a fixed
            // height and skips both the state 29 set-up and the pose change.
            IF (AT(0x801122A8, 3, entrance == second_state_29_entrance), AND(0x801122B4, 4, grey_mode_flag)) {
                BLOCK(0x801122C4, 2);
                newcomer->y() = drained_floor_y;
                goto finish;
            }
            RUN(0x801122CC, 0x8011237C, set_up_state_29());
            pose = pose_220;
        } else {
            IF (AT(0x80112388, 2, entrance == first_indoors), OR(0x80112390, 2, entrance == second_indoors),
                OR(0x80112398, 2, entrance == third_indoors))
                RUN(0x801123A0, 0x801123EC, start_indoors());
            JOIN(0x801123F8, 1);
            pose = pose_2;
        }
        JOIN(0x801123FC, 2);
        CALL(resident_object_change_state(newcomer, pose, 0), 0x80112404);
    finish:
        BLOCK(0x80112404, 5);
        return medium_frame.ret();
    }
}

// ---- rooms ----

constexpr Ref<Player> player{s0};

// Both callers have already found flag_181 set. This writes the flag again and replaces the whole
// flags value with the number that the dispatcher expects.
void keep_flag_181() {
    player->flags() = flag_181_dispatch;
    player->flag_181() = true;
}

/// What is particular to each room: where the actor stands in it, and which code it hands over with its callback.
Answer prepare_room(Int room) {
    constexpr int third_indoors_seen = 18;
    constexpr Table<Address> room_cases{0x8010956C};
    constexpr Int code{a1};

    // A case ends in one of two ways: it only places the actor, or it chooses a code and goes on
    // to register the room callback. Leaving early with done() or through the prepared label gives
    // the same result.
    SECTION(0x80113824) {
        BLOCK(0x80113824, 7);
        JUMP(room_cases[room])
        CASE(0x80113840, 5) {
            place(player, {8187, 11838});
            goto prepared;
        }
        CASE(0x80113854, 7) {
            player->ground_mode() = on_room_floor;
            place(player, {6746, 10574});
            goto prepared;
        }
        CASE(0x80113870, 5) {
            // With flag_181 set, the actor stays where it is and no callback is registered.
            if (player->flag_181()) return done();
            BLOCK(0x80113884, 5);
            place(player, {11277, 5531});
            goto prepared;
        }
        CASE(0x80113898, 5) {
            // Without this flag the room gets no callback at all, and the actor is not moved.
            if (!fourth_data_block_flag) return done();
            BLOCK(0x801138AC, 3);
            code = 28;
        }
        CASE(0x801138B8, 4) code = 32;
        CASE(0x801138C8, 10) {
            // These writes override the zeros that enter_room stored just before, so this routine
            // must run after those resets.
            player->sub_state() = entry_5_sub_state;
            player->ground_mode() = on_room_floor;
            code = 24;
            goto hand_over;
        }
        CASE(0x801138F0, 5) {
            // When the area itself was entered at section 16, the actor keeps the position it came
            // with. Otherwise it is placed.
            if (area_section != second_indoors) {
                BLOCK(0x80113904, 3);
                place(player, {13952, 5604});
            }
            JOIN(0x80113910, 4);
            code = 24;
        }
        CASE(0x80113920, 6) {
            if (area_section != third_indoors) {
                BLOCK(0x80113938, 4);
                place(player, {13096, 7376});
            } else {
                BLOCK(0x80113948, 2);
                // Changing 19 to 18 makes the exception hold once: the next entry with the section
                // still at 18 places the actor as usual.
                area_section = third_indoors_seen;
            }
            JOIN(0x80113950, 3);
            code = 30;
        }
        ALSO(0x80113978);
        END_JUMP_WITH_WORD

        JOIN(0x8011395C, 2);
    hand_over:
        JOIN(0x80113964, 4);
        // This overwrites the register that player is bound to. After a callback has been
        // registered, player no longer refers to the actor until it is loaded again, and
        // enter_room does not use it after this routine.
        s0 = scratchpad;
        CALL(register_marked_callback(room_callback, code), 0x80113974, 1);
        registering_callback = 0;
    prepared:
        JOIN(0x80113978, 1);
        return done();
    }
}

// Takes no arguments and loads the main actor itself. State, sub-state and ground mode are reset
// before the room's own set-up so that a room can replace them.
Answer enter_room() {
    constexpr Int room{v1};

    ROUTINE(0x80113780, 11) {
        medium_frame.open();
        // s1 is overwritten here, yet enter_area still uses newcomer in s1 after its indoor set-up
        // returns. The frame must therefore restore it.
        player = main_actor, s1 = main_actor_page;
        camera->mode() = steered_by_area;
        if (player->flag_181()) {
            BLOCK(0x801137AC, 2);
            CALL(resident_80054198(player), 0x801137B4, 9);
            keep_flag_181();
            player->state() = flag_181_start_state;
            main_actor_ready = false;
        } else {
            BLOCK(0x801137D8, 2);
            CALL(resident_80054198(player), 0x801137E0, 2);
            player->state() = plain_start_state;
        }
        JOIN(0x801137E8, 15);
        player->sub_state() = 0;
        entry_flag = true;
        focus_object_ptr = nullptr;
        player->ground_mode() = 0;
        // The facing is noted before the room's set-up runs.
        start_facing = player->facing();
        // The bound guards the table lookup: entry values 0 to 9 have a case, and anything higher
        // skips the call.
        if ((room = entry_byte) < room_count) RUN(0x80113824, 0x80113978, prepare_room(room));
        JOIN(0x8011397C, 3);
        CALL(resident_80074F24(area_number), 0x80113988, 5);
        return medium_frame.ret();
    }
}

/// Puts the actor, or the view, at the start position of its entry value.
Answer place_outside() {
    constexpr Int room{v1};

    SECTION(0x80113A34) {
        // Entries 0, 1, 7 and 9 move the actor. Entry 5 changes only the sub-state, entry 8 moves
        // only the view origin, and every other value changes nothing.
        if ((room = entry_byte) == 0) {
            BLOCK(0x80113A34, 3);
            place(player, {7771, 11630});
        } else IF (AT(0x80113A40, 3, room == 1)) {
            BLOCK(0x80113A4C, 3);
            place(player, {6823, 10417});
        } else IF (AT(0x80113A58, 3, room == 5)) {
            BLOCK(0x80113A64, 2);
            player->sub_state() = entry_5_sub_state;
            return done();
        } else IF (AT(0x80113A6C, 2, room == 7)) {
            BLOCK(0x80113A74, 3);
            place(player, {13952, 5309});
        } else IF (AT(0x80113A80, 3, room == 8)) {
            BLOCK(0x80113A8C, 9);
            view_origin->x() = 15074;
            view_origin->y() = -10563;
            view_origin->z() = 2532;
            return done();
        } else {
            BLOCK(0x80113AB0, 2);
            if (room != 9) return done();
            BLOCK(0x80113AB8, 2);
            place(player, {12734, 6652});
        }
        JOIN(0x80113AC0, 1);
        return done();
    }
}

// Undoes what enter_room set: the entry flag, the camera mode and the ground mode go back to false
// or zero, and the actor returns to the start state that matches flag_181.
Answer leave_room() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011399C, 16) {
        frame.open();
        player = main_actor;
        entry_flag = false;
        camera->mode() = 0;
        camera->area_state() = 0;
        focus_object_ptr = nullptr;
        if (!player->flag_181()) {
            BLOCK(0x801139DC, 6);
            set_state(player, plain_start_state, 0);
            player->step() = 0;
        } else {
            BLOCK(0x801139F4, 9);
            keep_flag_181();
            main_actor_ready = false;
            set_state(player, flag_181_start_state, 0);
        }
        JOIN(0x80113A18, 2);
        CALL(resident_80054198(player), 0x80113A20, 5);
        // This must follow the state reset above, or the sub-state that entry 5 asks for could be
        // lost.
        RUN(0x80113A34, 0x80113AC0, place_outside());
        JOIN(0x80113AC4, 5);
        player->ground_mode() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_player

BODY(stage_a, func_80112238, stage_a_player::enter_area());
BODY(stage_a, func_80113780, stage_a_player::enter_room());
BODY(stage_a, func_8011399C, stage_a_player::leave_room());
