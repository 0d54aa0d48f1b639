// What the kind-0 parent's sequence does as the sequence progress byte changes: one action for each new value from 4
// to 21, which places or turns the parent, the main actor and the partner, and may end the step.
#include "game/stage_objects.h"
#include "overlays/stage-d/three-child-parent/parent.h"

namespace stage_d::three_child_parent {
namespace {

// The table, not the order of the cases below, decides which progress value reaches which case.
// Its 18 words end at 0x801097C8, where the scripted sequence's step table begins, so it cannot
// grow in place.
constexpr Table<u32> actions{0x80109780};
// Progress 4 gives index 0 and progress 21 gives index 17, the last entry.
constexpr u32 first_action_value = 4, action_count = 18;

constexpr s16 heading_0xA00 = 0xA00;
constexpr int state_180 = 180, state_185 = 185, state_193 = 193, z_plus_10 = 10, z_plus_90 = 90;
constexpr int value_180 = 180;  // resident_80054DAC's a1
constexpr int value_114 = 114;  // resident_80074590's a0
constexpr s16 main_actor_x = 0x4FC2, main_actor_y = -2636, main_actor_z = 0x1A00;
constexpr s16 half_1F6_value = 0x180, half_1F8_value = 0x240;  // of the main actor

constexpr Ref<Parent> self{s0};
constexpr Ref<MainActor> main{s1};
// Two pairs share a register: scratch_base is self's s0 and held_heading is main's s1. After a
// write to either one, the matching actor pointer is lost for the rest of the run.
constexpr Int progress{a0}, acted_on{v0}, index{v1}, answer{v0}, scratch_base{s0}, held_heading{s1};

void place_for_progress_actions() {
    // Written out field by field instead of through place_at; the entry is the same kind of x, y,
    // z triple.
    self->x() = PositionTable::x(actions_placement_entry);
    self->y() = PositionTable::y(actions_placement_entry);
    self->heading() = 0;
    self->z() = PositionTable::z(actions_placement_entry);
    main->x() = main_actor_x;
    main->y() = main_actor_y;
    main->z() = main_actor_z;
    main->heading() = quarter_turn;
}

/// Turns the main actor and the partner alike, and sets the partner's +0x52 to the main actor's z plus `offset`.
void face_together(s16 heading, int offset) {
    main->heading() = heading;
    partner_record->heading() = heading;
    // The main actor's z is read at the moment of the call and cut to 16 bits. With z at 0x1A00
    // (6656), the offset 10 gives 6666 and the offset 90 gives 6746.
    partner_record->half_52() = s16(main->z() + offset);
}

/// The main actor's +0x1EC, +0x1F6 and +0x1F8, reached from 0x800E8008.
void set_main_actor_1EC_fields() {
    // The offsets here are 0x188 below those in the main actor: 0x1EC - 0x188 = 0x64, 0x1F6 -
    // 0x188 = 0x6E, 0x1F8 - 0x188 = 0x70.
    record_800E8008->byte_64() = 1;
    record_800E8008->half_6E() = half_1F6_value;
    record_800E8008->half_70() = half_1F8_value;
}

/// Answers 1 when the action has ended the step.
Answer progress_actions() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x80119E98, 13) {
        frame.open();
        self = a0;
        main = main_actor;
        progress = sequence_progress;
        acted_on = self->last_progress();
        index = progress - first_action_value;
        // Makes each action run once per change: while the progress byte keeps its value, later
        // calls answer 0 here.
        if (acted_on == progress) goto nothing;
        BLOCK(0x80119ECC, 3);
        // Recorded before the range test, so values without an action are remembered too. After
        // the sequence's placement the byte is 0 and progress is 3: the first call stores 3 and
        // answers 0, and a later change to 4 runs the action of index 0.
        self->last_progress() = progress;
        // The unsigned compare also rejects progress below 4: 3 - 4 = -1 becomes a huge number.
        if (u32(index) >= action_count) goto nothing;
        BLOCK(0x80119ED8, 8);
        JUMP_OUT(actions[index])
        CASE(0x80119EF8, 4) {
            CALL(resident_object_change_state(main, state_180, 0), 0x80119F08, 5);
            CALL(resident_80041768(partner_record, 4, 0), 0x80119F1C, 2);
            goto nothing;
        }
        CASE(0x80119F24, 6) {
            a0 = main;
            main->heading() = heading_0xA00;
            CALL(resident_object_change_state(a0, state_185, 0), 0x80119F3C, 5);
            // This overwrites main, and the next line overwrites self. Neither may be used after
            // this point in the case, which is why the heading was stored and the state changed
            // first.
            held_heading = heading_0xA00;
            scratch_base = scratchpad;
            CALL(resident_80041768(partner_record, 8, 0), 0x80119F50, 3);
            partner_record->heading() = held_heading;
            goto nothing;
        }
        CASE(0x80119F5C, 12) {
            face_together(quarter_turn, z_plus_10);
            CALL(resident_80054DAC(main, value_180, 0), 0x80119F8C, 2);
            goto nothing;
        }
        CASE(0x80119F94, 5) {
            CALL(resident_80041718(partner_record, 4, 0), 0x80119FA8, 4);
            CALL(resident_80054DAC(main, value_180, 0), 0x80119FB8, 2);
            goto nothing;
        }
        CASE(0x80119FC0, 2) {
            CALL(resident_800708B4(1), 0x80119FC8, 5);
            CALL(resident_80041768(partner_record, 8, 0), 0x80119FDC, 2);
            goto step_finished;
        }
        CASE(0x80119FE4, 4) {
            CALL(resident_80041768(self, 8, 0), 0x80119FF4, 2);
            goto call_800707B0;
        }
        CASE(0x80119FFC, 2) {
            CALL(resident_800708B4(2), 0x8011A004, 5);
            self->vertical_speed() = 0;
            CALL(resident_80041768(self, 9, 2), 0x8011A018, 2);
            CALL(resident_80070870(), 0x8011A020, 2);
            // A positive answer skips resident_800707B0. The step ends either way.
            if (answer > 0) goto step_finished;
        call_800707B0:
            // Shared with the case before, which jumps here after its own call.
            BLOCK(0x8011A028, 2);
            CALL(resident_800707B0(), 0x8011A030, 2);
            goto step_finished;
        }
        CASE(0x8011A038, 20) {
            place_for_progress_actions();
            goto nothing;
        }
        CASE(0x8011A088, 5) {
            partner_record->heading() = quarter_turn;
            goto nothing;
        }
        CASE(0x8011A09C, 12) {
            // Saves the parent in a0, because the next line puts the scratchpad's address into s0.
            // The first call below has to take it from a0 before another call can replace that
            // register.
            a0 = self;
            scratch_base = scratchpad;
            face_together(half_turn, z_plus_90);
            CALL(resident_80041718(a0.as<Record>(), 4, 0), 0x8011A0CC, 4);
            CALL(resident_80041718(partner_record, 3, 0), 0x8011A0DC, 4);
            CALL(resident_object_change_state(main, state_193, 0), 0x8011A0EC, 2);
            CALL(resident_8006CBA8(main->position()), 0x8011A0F4, 9);
            set_main_actor_1EC_fields();
            goto nothing;
        }
        CASE(0x8011A118, 4) {
            CALL(resident_80074590(value_114, 0, 0), 0x8011A128, 3);
            // Armed before the step ends, since the scripted sequence has steps that wait on this
            // same byte.
            self->signed_countdown() = 1;
            goto step_finished;
        }
        END_JUMP

    step_finished:
        // The caller reads this as leave to move its step index on; 0 keeps it on the same step.
        v0 = 1;
        goto done;
    nothing:
        BLOCK(0x8011A134, 1);
        v0 = 0;
    done:
        JOIN(0x8011A138, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::three_child_parent

BODY(stage_d, func_80119E98, stage_d::three_child_parent::progress_actions());
