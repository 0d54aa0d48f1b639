// A door's frame, by kind. The simple kinds are told here, and each of those also stands as a routine of its own.
#include "game/compare_tree.h"
#include "overlays/stage-a/doors/door.h"

namespace doors {
namespace {

// A pair of ground coordinates with two uses: the shifts below are added to a door's home, while
// the corner's two places are world positions stored as they are.
struct GroundPoint {
    s32 x, z;
};

// How far a door is moved while its room is shown.
constexpr GroundPoint unlabelled_shift{355, 178}, labelled_shift{-84, 171};
constexpr int small_door_shift = 256;

// Absolute places, not offsets from home. Between the outer and the inner one the opening moves by
// 306 in x and 622 in z.
constexpr GroundPoint corner_outside{0x31E0, 0x1A36}, corner_inside{0x3312, 0x1CA4};

constexpr int shifting_label = 125, pair_label = 126, small_label = 103, shifting_small_label = 132, corner_label = 130;
constexpr int gate_zone = 6, far_gate_zone = 12;  // from these the gate is drawn untested

// Read with the room number as its index and no range test at the jump, so run admits only rooms 0
// to 13. A higher door_count needs more entries here and in the set-up tables.
constexpr Table<u32> run_cases{0x80109CC4};

constexpr Routine run_paired_ride{0x8011D798}, run_paired_walk{0x8011DAA4}, burst_wall{0x8011DE38},
    run_guarded_door{0x8011DFA4}, run_ride{0x8011E1BC}, run_puffing_door{0x8011E438}, run_locked_exit{0x8011E608},
    run_sliding_gate{0x8011E884}, run_open_exit{0x8011EBA8}, lower_drawbridge{0x8011EE7C},
    run_drawbridge_exit{0x8011F030};

/// Moves the door while its room is shown. RUN(first, first + 0x30, ...); the last block is the caller's too.
Answer place(Ref<Door> self, GroundPoint shift, u32 last_count) {
    constexpr Int x{v0}, z{v1};

    SECTION(0) {
        // Both branches work from the home that set-up stored, not from the current x and z, so
        // the shift does not pile up from frame to frame. With a home of 1000, 2000 the labelled
        // shift gives 916, 2171 on each frame in the room.
        IF (entry_flag, AND(0x00, 5, leads_to_current_room(self))) {
            BLOCK(0x14, 5);
            x = self->home_x() + shift.x;
            z = self->home_z() + shift.z;
        } else {
            BLOCK(0x28, 2);
            x = self->home_x();
            z = self->home_z();
        }
        JOIN(0x30, last_count);
        self->x() = x;
        self->z() = z;
        return done();
    }
}

/// RUN(first, first + 0x24, ...); it ends in a call that returns to first + 0x2C.
Answer run_paired_door(Ref<Door> self) {
    SECTION(0) {
        // Set-up leaves 0 here for the first door and 99 for the second, so nonzero is enough of a
        // test. The first door's burst_wall comes before its ride on each frame.
        if (!self->second_of_pair()) {
            BLOCK(0x00, 2);
            CALL(burst_wall(self), 0x08, 2);
            CALL(run_paired_ride(self), 0x10, 2);
        } else {
            BLOCK(0x18, 2);
            CALL(run_paired_walk(self), 0x20, 1);
        }
        JOIN(0x24, 2);
        return leave_to_callee(resident_800735F4(self, pair_label), 0x2C);
    }
}

/// RUN(first, first + 0x8C, ...).
Answer run_zone_door(Ref<Door> self, Int state, u32 last_count) {
    SECTION(0) {
        // The states go round from 0 to 3 and back to 0. The choice rests on the state read at the
        // start, so the door holds the stage in one frame and starts the visit in the next.
        SELECT(state)
        WHEN(ZoneDoor::awaiting_entry) {
            IF (AT(0x00, 5, main_actor_in_zone(self)), AND(0x14, 4, main_actor_stands())) {
                BLOCK(0x24, 4);
                self->state() = ZoneDoor::opening;
                hold_stage();
            }
        }
        WHEN(ZoneDoor::opening, ZoneDoor::visiting) {
            // The stored state becomes visiting before the visit runs, because run_visit moves on
            // by adding one to what is stored. If the visit ends in this same frame, 2 becomes 3;
            // with the store left out, 1 would become 2 and the visit would be run again.
            if (state == ZoneDoor::opening) {
                BLOCK(0x34, 8);
                self->state() = ZoneDoor::visiting;
                // A side of 0 publishes 16 and a side of 1 publishes 0. This is done once for each
                // visit, as is the contact mark, which run clears again at the end of the frame.
                publish_side(self);
                self->contact() = true;
            }
            RUN(0x54, 0x64, run_visit(self));
        }
        WHEN(ZoneDoor::awaiting_departure) {
            // The main actor has to leave the zone before the door listens again. Going straight
            // back to awaiting_entry would open it at once for an actor who still stands there.
            IF (AT(0x78, 5, !main_actor_in_zone(self))) {
                BLOCK(0x8C, last_count);
                self->state() = ZoneDoor::awaiting_entry;
            }
        }
        return done();
    }
}

/// Only a shrunk main actor fits. RUN(first, first + 0x0C, ...); it ends in a call that returns to first + 0x14.
Answer run_small_door(Ref<Door> self, int label) {
    SECTION(0) {
        if (main_actor_is_shrunk()) {
            BLOCK(0x00, 2);
            CALL(resident_80073328(self), 0x08, 1);
        }
        JOIN(0x0C, 2);
        return leave_to_callee(resident_800735F4(self, label), 0x14);
    }
}

/// An opening that is there once the corner has been cleared. RUN(first, first + 0x90, ...); when it is open, it
/// ends in a call that returns to first + 0x9C.
Answer run_corner_opening(Ref<Door> self) {
    constexpr Int phase{v1}, z{v0};

    SECTION(0) {
        phase = self->phase();
        PASS(0x00, 2, phase != corner_blocked);
        PASS(0x08, 2, phase > corner_open);
        SELECT(phase)
        WHEN(corner_blocked) {
            // Both conditions must hold in the same frame. The change only restores the active
            // flag that set-up withheld and stores the new phase; placing the opening and making
            // its two calls start with the next frame.
            IF (AT(0x10, 6, blocked_corner_progress == progress_done), AND(0x28, 4, !grey_mode_flag)) {
                BLOCK(0x38, 3);
                self->flags() = ActorFlag::active;
                self->phase() = corner_open;
            }
        }
        WHEN(corner_open) {
            BLOCK(0x44, 5);
            // Inside its own room the opening is put at the inner place, and otherwise at the
            // outer one. Each branch stores x itself, while z waits in its register for the store
            // that both share.
            if (entry_flag) {
                BLOCK(0x58, 5);
                if (leads_to_current_room(self)) {
                    BLOCK(0x6C, 3);
                    self->x() = corner_inside.x;
                    z = corner_inside.z;
                    goto placed;
                }
                BLOCK(0x78, 1);
            }
            JOIN(0x7C, 2);
            self->x() = corner_outside.x;
            z = corner_outside.z;
        placed:
            JOIN(0x84, 3);
            self->z() = z;
            CALL(resident_80073328(self), 0x90, 3);
            return leave_to_callee(resident_800735F4(self, corner_label), 0x9C);
        }
        return done();
    }
}

/// RUN(first, first + 0x2C, ...).
Answer run_drawbridge(Ref<Door> self) {
    constexpr Int phase{v1};

    SECTION(0) {
        phase = self->phase();
        PASS(0x00, 2, phase != bridge_raised);
        SELECT(phase)
        WHEN(bridge_raised) {
            BLOCK(0x10, 2);
            CALL(lower_drawbridge(self), 0x18, 2);
        }
        WHEN(bridge_lowered) {
            BLOCK(0x20, 2);
            CALL(run_drawbridge_exit(self), 0x28, 1);
        }
        else {
            BLOCK(0x08, 2);
            return done();
        }
        JOIN(0x2C, 1);
        return done();
    }
}

Answer run_gate(Ref<Door> self) {
    constexpr Int zone{v1};

    SECTION(0x8011FBC0) {
        // Acts only on a gate that run has left unmarked. With ref_zone at 6 or 12 the mark is set
        // before run_sliding_gate is called, and run tests the same mark afterwards to decide on
        // its closing call.
        if (!self->visible()) {
            BLOCK(0x8011FBC0, 4);
            zone = ref_zone;
            IF (zone == gate_zone, OR(0x8011FBD0, 2, zone == far_gate_zone)) {
                BLOCK(0x8011FBD8, 4);
                self->visible() = true;
                CALL(stage_objects::show_object(self), 0x8011FBE8);
            }
        }
        BLOCK(0x8011FBE8, 2);
        CALL(run_sliding_gate(self), 0x8011FBF0, 2);
        return done();
    }
}

// The caller must have tested the room against door_count. The simple kinds share their sections
// with the routines further down, so a change there reaches both, but the counts passed in fit
// each place's own last block: place gets 4 here and 3 in unlabelled_door.
Answer run_kind(Ref<Door> self, Int room) {
    constexpr Int state{a0};

    SECTION(0x8011F808) {
        BLOCK(0x8011F808, 7);
        JUMP(run_cases[room])
        CASE(0x8011F824, 6) {
            RUN(0x8011F83C, 0x8011F86C, place(self, unlabelled_shift, 4));
            CALL(resident_80073328(self), 0x8011F87C, 2);
        }
        CASE(0x8011F884, 6) {
            RUN(0x8011F89C, 0x8011F8CC, place(self, labelled_shift, 4));
            CALL(resident_80073328(self), 0x8011F8DC, 3);
            CALL(resident_800735F4(self, shifting_label), 0x8011F8E8, 2);
        }
        CASE(0x8011F8F0, 4) {
            RUN(0x8011F900, 0x8011F924, run_paired_door(self));
            BLOCK(0x8011F92C, 2);
        }
        CASE(0x8011F934, 5) {
            state = self->state();
            a1 = main_actor, a2 = 1;  // held for the whole sequence
            RUN(0x8011F948, 0x8011F974, section::pass_wide_tree_of_four(state));
            RUN(0x8011F97C, 0x8011FA08, run_zone_door(self, state, 2));
        }
        CASE(0x8011FA10, 2) CALL(run_guarded_door(self), 0x8011FA18, 2);
        CASE(0x8011FA20, 6) {
            RUN(0x8011FA38, 0x8011FA44, run_small_door(self, small_label));
            BLOCK(0x8011FA4C, 2);
        }
        CASE(0x8011FA54, 2) CALL(run_ride(self), 0x8011FA5C, 2);
        CASE(0x8011FA64, 6) {
            RUN(0x8011FA7C, 0x8011FAA0, place_in_depth(self, small_door_shift, 8));
            RUN(0x8011FAC0, 0x8011FACC, run_small_door(self, shifting_small_label));
            BLOCK(0x8011FAD4, 2);
        }
        CASE(0x8011FADC, 2) CALL(run_puffing_door(self), 0x8011FAE4, 2);
        CASE(0x8011FAEC, 4) {
            RUN(0x8011FAFC, 0x8011FB8C, run_corner_opening(self));
            PASS(0x8011FB98, 2, false);  // reached only by the return from its last call
        }
        CASE(0x8011FBA0, 2) CALL(run_locked_exit(self), 0x8011FBA8, 2);
        CASE(0x8011FBB0, 4) RUN(0x8011FBC0, 0x8011FBF0, run_gate(self));
        CASE(0x8011FBF8, 2) CALL(run_open_exit(self), 0x8011FC00, 2);
        CASE(0x8011FC08, 4) {
            RUN(0x8011FC18, 0x8011FC44, run_drawbridge(self));
            self->visible() = true;
            JOIN(0x8011FC48, 2);
            // This call returns to the block in run that follows the whole jump, so the closing
            // test of visible is still made for a drawbridge.
            return leave_to_callee(stage_objects::show_object(self), 0x8011FC50);
        }
        END_JUMP_WITH_WORD
        return done();
    }
}

// ---- the simple kinds on their own ----

constexpr Frame frame{24, 16, s0, ra};
constexpr Frame ra_saved_first{24, 16, ra, s0};  // the labelled door and the shifting small door
constexpr Ref<Door> door{s0};

// The caller's s0 has to be saved before the door is put there. The door is kept in s0 because a0
// need not survive a call, and these routines use the door after one.
void enter(const Frame& saving = frame) {
    saving.open();
    door = a0;
}

// The routines from here on do one kind's step alone, without the visibility test, the closing
// call and the clearing of contact that run adds. This one needs the door for a single call, so it
// stays in a0 and just ra is saved.
Answer unlabelled_door() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Door> door{a0};

    STORES(0x8011FC94, 0x8011FCD8, 0x8011FCE0);
    ROUTINE(0x8011FC88, 8) {
        frame.open();
        RUN(0x8011FCA8, 0x8011FCD8, place(door, unlabelled_shift, 3));
        CALL(resident_80073328(door), 0x8011FCE4, 4);
        return frame.ret();
    }
}

Answer labelled_door() {
    STORES(0x8011FD00, 0x8011FD04, 0x8011FD48, 0x8011FD4C);
    ROUTINE(0x8011FCF4, 9) {
        enter(ra_saved_first);
        RUN(0x8011FD18, 0x8011FD48, place(door, labelled_shift, 4));
        CALL(resident_80073328(door), 0x8011FD58, 3);
        CALL(resident_800735F4(door, shifting_label), 0x8011FD64, 4);
        return ra_saved_first.ret();
    }
}

Answer paired_door() {
    STORES(0x8011FD78, 0x8011FD80);
    ROUTINE(0x8011FD74, 8) {
        enter();
        RUN(0x8011FD94, 0x8011FDB8, run_paired_door(door));
        BLOCK(0x8011FDC0, 4);
        return frame.ret();
    }
}

Answer zone_door() {
    constexpr Int state{a0};

    STORES(0x8011FDD4, 0x8011FDE0, 0x8011FE54, 0x8011FE5C, 0x8011FE64, 0x8011FE78, 0x8011FE7C, 0x8011FEA0, 0x8011FEB8);
    ROUTINE(0x8011FDD0, 9) {
        enter();
        state = door->state();
        a1 = main_actor, a2 = 1;  // held for the whole sequence
        RUN(0x8011FDF4, 0x8011FE24, section::pass_long_tree_of_four(state));
        RUN(0x8011FE2C, 0x8011FEB8, run_zone_door(door, state, 1));
        JOIN(0x8011FEBC, 4);
        return frame.ret();
    }
}

Answer small_door() {
    STORES(0x8011FED8, 0x8011FEE8);
    ROUTINE(0x8011FECC, 8) {
        v0 = main_actor->condition();
        enter();
        if (v0 & MainCondition::bit_04) {
            BLOCK(0x8011FEEC, 2);
            CALL(resident_80073328(door), 0x8011FEF4);
        }
        BLOCK(0x8011FEF4, 3);
        CALL(resident_800735F4(door, small_label), 0x8011FF00, 4);
        return frame.ret();
    }
}

Answer shifting_small_door() {
    STORES(0x8011FF1C, 0x8011FF20, 0x8011FF5C);
    ROUTINE(0x8011FF10, 9) {
        enter(ra_saved_first);
        RUN(0x8011FF34, 0x8011FF58, place_in_depth(door, small_door_shift, 8));
        RUN(0x8011FF78, 0x8011FF84, run_small_door(door, shifting_small_label));
        BLOCK(0x8011FF8C, 4);
        return ra_saved_first.ret();
    }
}

Answer corner_opening() {
    STORES(0x8011FFA0, 0x8011FFA8, 0x8011FFF4, 0x8011FFFC, 0x80120028, 0x80120038, 0x80120040);
    ROUTINE(0x8011FF9C, 8) {
        enter();
        RUN(0x8011FFBC, 0x8012004C, run_corner_opening(door));
        BLOCK(0x80120058, 4);
        return frame.ret();
    }
}

Answer drawbridge() {
    STORES(0x801201C8, 0x801201D0, 0x80120218);
    ROUTINE(0x801201C4, 8) {
        enter();
        RUN(0x801201E4, 0x80120210, run_drawbridge(door));
        JOIN(0x80120214, 2);
        door->visible() = true;
        // Here the call returns to this routine, which still has to restore s0 and ra; the case in
        // run_kind hands over to the block in run instead.
        CALL(stage_objects::show_object(door), 0x8012021C, 4);
        return frame.ret();
    }
}

}  // namespace

/// Inside a room only its own door is shown.
Answer run(Ref<Door> self) {
    constexpr Int room{v1};

    SECTION(0x8011F7B0) {
        BLOCK(0x8011F7B0, 6);
        // With entry_flag clear the door is tested for visibility. With it set, the door of the
        // current room is shown without a test and the others get neither call, though their
        // kind's step below still runs.
        if (!entry_flag) {
            BLOCK(0x8011F7EC, 2);
            CALL(test_visibility(self), 0x8011F7F4);
        } else IF (AT(0x8011F7C8, 5, leads_to_current_room(self))) {
            BLOCK(0x8011F7DC, 2);
            CALL(stage_objects::show_object(self), 0x8011F7E4, 2);
        }
        BLOCK(0x8011F7F4, 5);
        room = self->kind_byte();
        if (room < door_count) RUN(0x8011F808, 0x8011FC48, run_kind(self, room));
        BLOCK(0x8011FC50, 4);
        // Tested after the kind's step, since the gate and the drawbridge may set the mark there.
        if (self->visible()) {
            BLOCK(0x8011FC60, 2);
            CALL(resident_800517F8(self), 0x8011FC68);
        }
        BLOCK(0x8011FC68, 2);
        // Cleared last, so a contact counts for one run of the door at most and has to be marked
        // anew.
        self->contact() = 0;
        return done();
    }
}

}  // namespace doors

BODY(stage_a, func_8011FC88, doors::unlabelled_door());
BODY(stage_a, func_8011FCF4, doors::labelled_door());
BODY(stage_a, func_8011FD74, doors::paired_door());
BODY(stage_a, func_8011FDD0, doors::zone_door());
BODY(stage_a, func_8011FECC, doors::small_door());
BODY(stage_a, func_8011FF10, doors::shifting_small_door());
BODY(stage_a, func_8011FF9C, doors::corner_opening());
BODY(stage_a, func_801201C4, doors::drawbridge());
