// A door's set-up: its model, zone and contact cylinder from tables, then what its own kind needs.
#include "overlays/stage-a/doors/door.h"

namespace doors {
namespace {

// One record for each door number. x and z are world coordinates that place_trigger turns into
// offsets from the door, while y_offset is stored as it is. Since 0 stands for the door's own
// place, a trigger cannot be put at world coordinate 0.
struct Trigger : Record {
    static constexpr u32 size = 12;
    FIELD(s16, x, 0)  // in the world; 0 is the door's own
    FIELD(s16, y_offset, 2)
    FIELD(s16, z, 4)
    FIELD(u8, side, 6)
    FIELD(s16, width, 8)
    FIELD(s16, height, 10)
};

constexpr int paired_room = 2, second_door_code = 102, second_door_mark = 99;
constexpr int second_door_model = 25, second_door_zone = 9, wall_gone = 3;
constexpr int second_trigger_x = 0x2C77, second_trigger_y = -192, second_trigger_z = 0x166D;
constexpr int shutting_behind = 2;  // the resident program's step for a door that the main actor has gone through
constexpr int drawbridge_kind = 31, drawbridge_heading = 295;

constexpr Table<u8> models{0x80145328}, zones{0x80145338};
constexpr Array<Trigger> triggers{0x80145348};
constexpr Table<u32> set_up_cases{0x80109C8C};

// The door's number must already have gone through tell_pair_apart: 102 would read far past the
// record for room 2 that the second door shares.
Ptr<Trigger> trigger_of(Ptr<Door> door) { return triggers[door->kind_byte()]; }

void remember_home(Ptr<Door> door) {
    door->home_x() = door->x();
    door->home_z() = door->z();
}

void make_bare_opening(Ptr<Door> door) {
    door->approach_mode() = 1;
    door->has_leaf() = false;
    door->part_count() = 0;
}

/// For a door that is set up while the main actor is already in its room.
Call resume_visit(Ptr<Door> door, int state) {
    door->main_state() = Life::running;
    door->state() = state;
    door->sub_state() = shutting_behind;
    return resident_80072EFC(door);
}

/// Two doors lead to one room; the second is placed under a code of its own.
Answer tell_pair_apart(Ref<Door> self) {
    constexpr Int room{v1};

    SECTION(0x8011F1C0) {
        BLOCK(0x8011F1C0, 4);
        room = self->kind_byte();
        if (room == paired_room) {
            BLOCK(0x8011F1D0, 2);
            self->second_of_pair() = false;
        } else IF (AT(0x8011F1D8, 2, room == second_door_code)) {
            BLOCK(0x8011F1E0, 2);
            // Turned into 2 before any table is read, so the second door shares the entries of the
            // first; 102 would also fail the door_count test and get no set-up of its kind. After
            // this only the mark 99 tells the two apart.
            self->kind_byte() = paired_room;
            self->second_of_pair() = second_door_mark;
        }
        return done();
    }
}

Answer place_trigger(Ref<Door> self) {
    constexpr Int coordinate{a0};

    SECTION(0x8011F278) {
        // A door at x 1000 with a trigger at 1200 gets an offset of 200. With 0 in the record the
        // offset is 0, not -1000.
        if ((coordinate = trigger_of(self)->x())) {
            BLOCK(0x8011F278, 5);
            self->trigger_x() = coordinate - self->x();
        } else {
            BLOCK(0x8011F28C, 1);
            self->trigger_x() = 0;
        }
        JOIN(0x8011F290, 11);
        if ((coordinate = trigger_of(self)->z())) {
            BLOCK(0x8011F2BC, 5);
            self->trigger_z() = coordinate - self->z();
        } else {
            BLOCK(0x8011F2D0, 1);
            self->trigger_z() = 0;
        }
        JOIN(0x8011F2D4, 45);
        self->trigger_y() = trigger_of(self)->y_offset();
        self->side() = trigger_of(self)->side();
        // The full width and height are stored and their halves become reach and top: a width of
        // 800 gives a reach of 400.
        self->reach() = (self->width() = trigger_of(self)->width()) / 2;
        self->flags() = ActorFlag::active;
        self->top() = (self->height() = trigger_of(self)->height()) / 2;
        return done();
    }
}

Answer set_up_paired_door(Ref<Door> self) {
    SECTION(0x8011F3FC) {
        self->approach_mode() = 1;
        self->leading() = false;
        // These values replace what place_trigger took from the shared record, so this has to come
        // after it. The width and height of that record stay in force. For the first door, a
        // travel_stage of 5 or more means the wall starts out gone: no model, no leaf, state 3.
        if (self->second_of_pair() == second_door_mark) {
            BLOCK(0x8011F3FC, 17);
            self->trigger_y() = second_trigger_y;
            self->zone() = second_door_zone;
            self->side() = 0;
            self->trigger_x() = second_trigger_x - self->x();
            self->trigger_z() = second_trigger_z - self->z();
            CALL(set_part_model(self->part(0), model_bank, second_door_model), 0x8011F440, 2);
        } else IF (AT(0x8011F448, 6, travel_stage >= wall_burst_stage)) {
            BLOCK(0x8011F460, 7);
            self->part(0)->model() = 0;
            self->has_leaf() = false;
            self->state() = wall_gone;
        }
        return done();
    }
}

/// RUN(first, first + 0x0C, ...).
Answer take_grey_model(Ref<Door> self, int model) {
    SECTION(0) {
        // Changes the part that attach_model has already given the door, so it cannot come before
        // that call; without the flag the model from the table stays.
        if (grey_mode_flag) {
            BLOCK(0x00, 3);
            CALL(set_part_model(self->part(0), model_bank, model), 0x0C, 2);
        }
        return done();
    }
}

Answer set_up_corner_opening(Ref<Door> self) {
    SECTION(0x8011F5AC) {
        make_bare_opening(self);
        if (blocked_corner_progress != progress_done) {
            BLOCK(0x8011F5AC, 3);
            // Replaces the active flag from place_trigger, which keeps the blocked opening out of
            // the contact walks until run_corner_opening restores it.
            self->flags() = ActorFlag::dealt_with;
            self->phase() = corner_blocked;
            return done();
        }
        BLOCK(0x8011F5B8, 7);
        self->phase() = corner_open;
        IF (entry_flag, AND(0x8011F5D4, 5, leads_to_current_room(self))) {
            BLOCK(0x8011F5E8, 5);
            CALL(resume_visit(self, 0), 0x8011F5FC, 2);
        }
        return done();
    }
}

Answer set_up_drawbridge(Ref<Door> self) {
    SECTION(0x8011F750) {
        if (timed_object_flags & drawbridge_released) {
            BLOCK(0x8011F750, 5);
            self->phase() = bridge_lowered;
            self->kind() = drawbridge_kind;
            self->part_count() = 0;
        } else {
            BLOCK(0x8011F764, 3);
            self->phase() = bridge_raised;
            self->kind() = drawbridge_kind;
        }
        JOIN(0x8011F770, 16);
        self->flags_0D() |= 4;
        self->part(0)->draw_mode() = 16;
        // By now set_up has copied the placed heading to shut_heading, so the two differ unless
        // the door was placed at 295.
        self->heading() = drawbridge_heading;
        set_extents(self, 48, 96, 576, 576);
        return done();
    }
}

Answer set_up_kind(Ref<Door> self, Int room) {
    SECTION(0x8011F3AC) {
        BLOCK(0x8011F3AC, 7);
        JUMP(set_up_cases[room])
        CASE(0x8011F3C8, 7) {
            self->approach_mode() = 1;
            remember_home(self);
        }
        CASE(0x8011F3E4, 6) RUN(0x8011F3FC, 0x8011F460, set_up_paired_door(self));
        CASE(0x8011F47C, 3) self->approach_mode() = 1;
        CASE(0x8011F488, 6) {
            self->approach_mode() = 0;
            RUN(0x8011F4A0, 0x8011F4AC, take_grey_model(self, 113));
        }
        CASE(0x8011F4B4, 5) {
            self->approach_mode() = 1;
            self->has_leaf() = false;
            // One table entry lands here, inside the case. Such a door only has its part count
            // cleared: it keeps the has_leaf that set_up made true and whatever approach_mode it
            // had.
            LANDING(0x8011F4C0, 2);
            self->part_count() = 0;
        }
        ALSO(0x8011F4C0);
        CASE(0x8011F4C8, 10) {
            make_bare_opening(self);
            IF (entry_flag, AND(0x8011F4F0, 5, leads_to_current_room(self))) {
                BLOCK(0x8011F504, 5);
                CALL(resume_visit(self, 0), 0x8011F518);
            }
            BLOCK(0x8011F518, 5);
            remember_home(self);
        }
        CASE(0x8011F52C, 10) {
            make_bare_opening(self);
            IF (entry_flag, AND(0x8011F554, 5, leads_to_current_room(self))) {
                BLOCK(0x8011F568, 5);
                CALL(resume_visit(self, ZoneDoor::visiting), 0x8011F57C);
            }
            BLOCK(0x8011F57C, 3);
            // place_in_depth shifts z alone, so x needs no home.
            self->home_z() = self->z();
        }
        CASE(0x8011F588, 9) RUN(0x8011F5AC, 0x8011F5FC, set_up_corner_opening(self));
        CASE(0x8011F604, 8) {
            self->approach_mode() = 1;
            self->has_leaf() = true;
            RUN(0x8011F624, 0x8011F630, take_grey_model(self, 112));
        }
        CASE(0x8011F638, 6) {
            // The gate needs two objects from the stack. With fewer left, the door is marked
            // released, and the driver releases it on its next call.
            if (object_stack_count < gate_parts) {
                BLOCK(0x8011F650, 2);
                v0 = Life::released;
                self->main_state() = v0;
            } else {
                RUN(0x8011F658, 0x8011F724, build_gate(self, 5));
            }
        }
        CASE(0x8011F738, 6) RUN(0x8011F750, 0x8011F770, set_up_drawbridge(self));
        END_JUMP_WITH_WORD
        return done();
    }
}

}  // namespace

Answer set_up(Ref<Door> self) {
    constexpr Int no_part_free{v0}, zone{v1}, room{a0};

    SECTION(0x8011F1C0) {
        RUN(0x8011F1C0, 0x8011F1E0, tell_pair_apart(self));
        JOIN(0x8011F1E8, 8);
        CALL(attach_model(self, model_bank, models[self->kind_byte()]), 0x8011F208, 2);
        // With no part to be had, main_state has not moved yet, so the driver calls set_up again
        // the next time round.
        if (no_part_free) return done();
        BLOCK(0x8011F210, 14);
        // Moved on before the kind's own set-up, which may overwrite it: a gate short of objects
        // stores released.
        ++self->main_state();
        self->spawn_flags() |= 0x80;
        // Zone 0 means that no trigger is placed: the zone, the cylinder and the active flag are
        // not written here.
        if ((zone = zones[self->kind_byte()])) {
            BLOCK(0x8011F248, 12);
            self->zone() = zone;
            RUN(0x8011F278, 0x8011F2D4, place_trigger(self));
        }
        JOIN(0x8011F388, 9);
        room = self->kind_byte();
        // These defaults come before the kind's own set-up, since the bare openings clear has_leaf
        // again.
        self->swing() = 0;
        self->has_leaf() = true;
        self->shut_heading() = self->heading();
        v0 = case_tables_page;
        if (room < door_count) RUN(0x8011F3AC, 0x8011F770, set_up_kind(self, room));
        return done();
    }
}

}  // namespace doors
