// The insides of rooms, and the doors that swing there as the main actor comes and goes.
#include "game/compare_tree.h"
#include "game/door.h"
#include "overlays/stage-b/props/prop.h"

namespace stage_b_props {
namespace {

struct Door : NineKindActor {
    // In this file only work_room_door writes this: true at its set-up and when an opening begins,
    // false once the first shutting swing is over.
    FIELD(u8, ajar, 0x5E)
    FIELD(u8, swing_side, 0xBF)
};

using doors::Handshake;
/// A value of handshake_byte that other code writes besides the handshake's own.
constexpr u8 visitor_expected = 7;

// The answer of the swing routine just called. It lives in v0, so it has to be tested before
// another call replaces it.
constexpr Int has_swung{v0};

// ---- a door that is a prop of its own ----

Answer work_exit_door() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Door> self{s0};
    constexpr Ref<Part> leaf{a1};
    constexpr Int state{v1};
    // States run from set-up (0) through waiting for the first answer (1), shutting (2), waiting
    // for the second claim (3) and opening (4) to rest (5), where the door is only shown.
    constexpr int state_count = 6, shutting_delay = 9, reversed_section = 6;
    constexpr Table<u32> state_table{0x80109DE8};

    ROUTINE(0x8011A8A0, 8) {
        frame.open();
        self = a0;
        if (area_section == reversed_section) {
            BLOCK(0x8011A8C0, 2);
            self->swing_side() = 0;
        } else {
            BLOCK(0x8011A8C8, 2);
            self->swing_side() = 1;
        }
        JOIN(0x8011A8D0, 5);
        state = self->state();
        // Keeps a state past the end of the table from being used as a jump index; the door is
        // still shown.
        if (state >= state_count) goto show;
        BLOCK(0x8011A8E4, 7);
        JUMP(state_table[state])
        CASE(0x8011A900, 9) {
            leaf = self->part(0);
            ++self->state();
            // The heading is saved before resident_80072FE0 is given the leaf, so whatever that
            // call does to the leaf cannot affect the saved value.
            self->closed_heading() = leaf->heading();
            CALL(resident_80072FE0(self, leaf), 0x8011A924, 2);
            goto show;
        }
        CASE(0x8011A92C, 5) {
            if (handshake_byte != Handshake::first_answer) goto show;
            BLOCK(0x8011A940, 3);
            self->timer() = 0;
            goto advance;
        }
        CASE(0x8011A94C, 9) {
            // Eight calls only count; the ninth starts the swing. The timer stays at or above the
            // limit, so each later call goes on swinging until has_swung is set.
            if (++self->timer() < shutting_delay) goto show;
            BLOCK(0x8011A970, 3);
            CALL(resident_80073194(self, self->part(0)), 0x8011A97C, 2);
            goto await_swing;
        }
        CASE(0x8011A984, 5) {
            if (handshake_byte != Handshake::second_claim) {
                BLOCK(0x8011A998, 2);
                goto show;
            }
        }
        CASE(0x8011A9A0, 3) {
            CALL(resident_8007302C(self, self->part(0)), 0x8011A9AC);
        await_swing:
            BLOCK(0x8011A9AC, 2);
            // Both swings wait here. Until the answer is non-zero the state stays put, and the
            // next call repeats the same swing.
            if (!has_swung) goto show;
        }
        ALSO(0x8011A9C4);
        END_JUMP_WITH_WORD
        BLOCK(0x8011A9B4, 1);
    advance:
        JOIN(0x8011A9B8, 3);
        ++self->state();
        JOIN(0x8011A9C4, 1);
    // Every path ends here, so the door is made visible on each call, whatever its state.
    show:
        JOIN(0x8011A9C8, 3);
        self->visible() = true;
        CALL(resident_800517F8(self), 0x8011A9D4, 4);
        return frame.ret();
    }
}

// ---- a door that is one part of a room ----

/// Takes the room and the door's part. Besides the main actor, it lets a scene's visitor through.
Answer work_room_door(Table<u32> state_table) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Door> self{s0};
    constexpr Ref<Part> leaf{a1};
    // Both names share v1, so reading the handshake destroys the state. That is harmless only
    // because the jump has already been taken.
    constexpr Int state{v1}, handshake{v1};
    // For the main actor the door goes through states 0 to 4 and rests in 5. A visitor takes it
    // from 3 to 6, then through 7 and 8 and back to 3.
    constexpr int state_count = 9, shut = 3, opening_for_visitor = 6;
    constexpr int shutting_delay = 25, visitor_frames = 24, opening_sound = 23, shutting_sound = 24;

    ROUTINE(0x80119FA8, 9) {
        frame.open();
        self = a0;
        state = self->state();
        // Leaves without showing anything, since room_interior makes the whole room visible after
        // this routine returns.
        if (state >= state_count) goto finish;
        BLOCK(0x80119FCC, 7);
        JUMP(state_table[state])
        CASE(0x80119FE8, 8) {
            ++self->state();
            leaf->spare_angle() = leaf->heading();
            CALL(resident_80072FE0(self, leaf), 0x8011A008, 2);
            goto stand_ajar;
        }
        CASE(0x8011A010, 5) {
            if (handshake_byte != Handshake::first_answer) goto finish;
            BLOCK(0x8011A024, 3);
            self->timer() = 0;
        }
        CASE(0x8011A030, 9) {
            // Twenty-four calls wait and the twenty-fifth begins the swing, which then repeats on
            // each call until it reports its end.
            if (++self->timer() < shutting_delay) goto finish;
            BLOCK(0x8011A054, 2);
            CALL(resident_80073194(self, leaf), 0x8011A05C, 2);
            if (!has_swung) goto finish;
            BLOCK(0x8011A064, 3);
            self->ajar() = false;
        }
        CASE(0x8011A070, 6) {
            handshake = handshake_byte;
            if (handshake != Handshake::second_claim) {
                BLOCK(0x8011A098, 2);
                if (handshake != visitor_expected) goto finish;
                BLOCK(0x8011A0A0, 6);
                // Uses up the visitor's request. Left in place, it would still be there when the
                // door returned to shut.
                handshake_byte = Handshake::none;
                // Set directly, skipping states 4 and 5, and the jump to stand_ajar avoids the
                // increment that would turn 6 into 7.
                self->state() = opening_for_visitor;
                CALL(play_sound(opening_sound, 0, 0), 0x8011A0B8, 1);
                goto stand_ajar;
            }
            BLOCK(0x8011A088, 4);
            self->ajar() = true;
        }
        CASE(0x8011A0C4, 2) {
            CALL(resident_8007302C(self, leaf), 0x8011A0CC, 2);
            if (!has_swung) {
                BLOCK(0x8011A0D4, 2);
                goto finish;
            }
            goto step_is_over;
        }
        CASE(0x8011A0DC, 2) {
            CALL(resident_8007302C(self, leaf), 0x8011A0E4, 2);
            if (!has_swung) goto finish;
            BLOCK(0x8011A0EC, 3);
            self->timer() = visitor_frames;
        }
        CASE(0x8011A0F8, 7) {
            // Counts down from 24, so the door stays open for twenty-three calls and the
            // twenty-fourth moves on to state 8.
            if (--self->timer() != 0) goto finish;
        step_is_over:
            BLOCK(0x8011A114, 1);
        }
        CASE(0x8011A128, 2) {
            CALL(resident_800730C8(self, leaf), 0x8011A130, 2);
            if (!has_swung) goto finish;
            BLOCK(0x8011A138, 5);
            // Goes back to waiting rather than on: an increment from 8 would give 9, which is
            // outside the table.
            self->state() = shut;
            CALL(play_sound(shutting_sound, 0, 0), 0x8011A14C, 2);
            handshake_byte = Handshake::none;
            goto finish;
        }
        // State 5 has no work and goes straight to the end. Nothing in this routine leaves it.
        ALSO(0x8011A154);
        END_JUMP_WITH_WORD
        JOIN(0x8011A118, 4);
        ++self->state();
        goto finish;

    stand_ajar:
        JOIN(0x8011A0BC, 2);
        self->ajar() = true;
    finish:
        JOIN(0x8011A154, 4);
        return frame.ret();
    }
}

// ---- the room ----

struct RoomSize : Record {
    static constexpr u32 size = 2;
    FIELD(u8, parts, 0)
};

// The values index room_layouts and room_sizes, so a new kind needs an entry in both. The layout
// table's three words fill 0x80141304 up to 0x80141310, where the sizes begin.
enum RoomKind { first_room, second_room, room_with_door };
constexpr u8 first_room_draw_mode = 16;

constexpr Table<u32> room_layouts{0x80141304};
constexpr Array<RoomSize> room_sizes{0x80141310};
constexpr Routine step_room_door{0x80119FA8};

constexpr Ref<Door> room{s2};
constexpr Int kind{v1};

Answer build_parts() {
    constexpr Cursor<TurnedPartDescription> layout{s0};
    constexpr Ref<Actor> slots{s1};  // the room, moved on so that part(0) is the slot to fill
    constexpr Ref<Part> fresh{v0};
    constexpr Int built{s3};

    SECTION(0x8011A250) {
        layout = room_layouts[room->variant()];
        built = 0;
        // The loop below tests its count only at the end, so an empty room has to be turned away
        // here.
        if (room->part_count() == 0) return done();
        BLOCK(0x8011A250, 1);
        slots = room;
        do {
            JOIN(0x8011A254, 2);
            ++built;
            CALL(allocate_part_record(), 0x8011A25C, 33);
            slots->part(0) = fresh;
            fresh->parent_index() = layout->parent_index();
            slots->part(0)->offset_x() = layout->offset()->x();
            slots->part(0)->offset_y() = layout->offset()->y();
            slots->part(0)->offset_z() = layout->offset()->z();
            slots->part(0)->pitch() = layout->rotation()->x();
            slots->part(0)->heading() = layout->rotation()->y();
            slots->part(0)->roll() = layout->rotation()->z();
            // Read before layout moves on; after the increment it would be the next part's model.
            a2 = layout->model();
            ++layout;
            CALL(set_part_model(slots->part(0), stage_models, a2), 0x8011A2E0, 5);
            // Moves the base on by one four-byte pointer. On the third pass slots is room + 8, so
            // part(0) names the room's part(2).
            slots += 4;
        } while (built < room->part_count());
        return done();
    }
}

Answer set_up_room() {
    constexpr Int parts{v1}, free_parts{v0};

    SECTION(0x8011A1C4) {
        BLOCK(0x8011A1C4, 14);
        room->part_count() = room_sizes[room->variant()]->parts();
        free_parts = object_stack_count;
        parts = room->part_count();  // read again after the count of free parts
        // Checked before anything is allocated, so a room is built whole or not at all. With 4
        // free and 5 needed it is marked released, and the next call releases it.
        if (free_parts < parts) {
            BLOCK(0x8011A1FC, 2);
            room->main_state() = Life::released;
            return done();
        }
        BLOCK(0x8011A204, 19);
        room->parts_held() = parts;
        room->draw_flags() = part_modes_apply;
        room->draw_type() = 0;
        clear_rotation(room);
        // Moves the room out of set-up, so its parts are built once. It is first made visible on a
        // later call, in the running branch.
        ++room->main_state();
        RUN(0x8011A250, 0x8011A2E0, build_parts());

        BLOCK(0x8011A2F4, 4);
        kind = room->variant();
        RUN(0x8011A304, 0x8011A324, section::pass_short_tree_of_three(kind));
        SELECT(kind)
        WHEN(first_room) {
            BLOCK(0x8011A32C, 3);
            room->part(0)->draw_mode() = first_room_draw_mode;
        }
        WHEN(second_room) {
            BLOCK(0x8011A338, 4);
            room->part(0)->draw_mode() = door_draw_mode;
        }
        WHEN(room_with_door) {
            BLOCK(0x8011A348, 3);
            room->door_style() = 0;
            room->swing_side() = 1;
        }
        return done();
    }
}

Answer room_interior() {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Int life{v1};

    ROUTINE(0x8011A164, 11) {
        frame.open();
        room = a0;
        life = room->main_state();
        RUN(0x8011A190, 0x8011A1BC, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x8011A1C4, 0x8011A348, set_up_room());
        WHEN(Life::running) {
            BLOCK(0x8011A354, 4);
            kind = room->variant();
            BLOCK(0x8011A364, 2);
            PASS(0x8011A36C, 3, kind >= room_with_door);
            if (kind == room_with_door) {
                BLOCK(0x8011A378, 3);
                // The leaf is part 1, so the layout of room_with_door must supply at least two
                // parts.
                CALL(step_room_door(room, room->part(1)), 0x8011A384, 1);
            }
            JOIN(0x8011A388, 3);
            room->visible() = true;
            CALL(resident_800517F8(room), 0x8011A394, 2);
        }
        WHEN(Life::released) {
            BLOCK(0x8011A39C, 2);
            CALL(release_actor(room), 0x8011A3A4);
        }
        BLOCK(0x8011A3A4, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_props

// Three stages share this body, each with its own table of nine words. Here the table spans 36
// bytes from 0x80109DC4, ending where work_exit_door's table starts at 0x80109DE8.
BODY(stage_b, func_80119FA8, stage_b_props::work_room_door({0x80109DC4}));
BODY(stage_e, func_80113554, stage_b_props::work_room_door({0x80109734}));
BODY(stage_f, func_8011545C, stage_b_props::work_room_door({0x80109504}));
BODY(stage_b, func_8011A164, stage_b_props::room_interior());
BODY(stage_b, func_8011A8A0, stage_b_props::work_exit_door());
