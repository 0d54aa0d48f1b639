// A pillar of the greyed-out area. Touching it begins a task, and only one item can shatter it.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "overlays/stage-a/set-pieces/steps.h"

using namespace object_steps;

namespace {

// Sub-states of Life::state_2. withstand_blow goes back to the first, shatter sets the second.
enum StruckStep { checking_item, awaiting_thaw };

constexpr int pillar_model = 111, pillar_event = 54, shattering_item = 22;

constexpr Ref<Actor> self{s0};

// Contact starts at 0, so stand sees no touch before one is made. The last line moves the life on,
// so this runs once.
void set_up() {
    set_extents(self, 80, 160, 320, 320);
    self->flags() = ActorFlag::active;
    self->event() = 0;
    self->contact() = 0;
    self->rotation_x() = 0;
    self->heading() = 3 * quarter_turn;
    self->rotation_z() = 0;
    ++self->main_state();
}

Answer stand() {
    SECTION(0x80125BBC) {
        IF (AT(0x80125BBC, 4, self->contact()), AND(0x80125BCC, 5, progress_800BF8EA == 0)) {
            BLOCK(0x80125BE0, 2);
            CALL(resident_80040B48(pillar_event), 0x80125BE8);
        }
        BLOCK(0x80125BE8, 2);
        RUN(0x80125BF0, 0x80125BF8, update_if_seen(self));
        BLOCK(0x80125C00, 3);
        self->event() = 0;
        // Cleared after each look, so a touch counts for one call only, whether or not
        // progress_800BF8EA let it begin the event.
        self->contact() = 0;
        return done();
    }
}

Answer withstand_blow() {
    SECTION(0x80125C40) {
        BLOCK(0x80125C40, 6);
        self->flags() = ActorFlag::active;
        self->main_state() = Life::running;
        self->state() = 0;
        self->sub_state() = checking_item;
        // Cleared so that stand does not take the blow for a touch and begin the event.
        self->contact() = 0;
        RUN(0x80125C58, 0x80125C60, update_if_seen(self));
        BLOCK(0x80125C68, 2);
        return done();
    }
}

/// Turns the camera on the pillar, and scatters it from its middle and from its foot.
Answer shatter() {
    constexpr int shatter_effect = 55, fragment_speed = 1792, fragment_style = 8;
    constexpr LocalRecord<Position> middle{16};
    constexpr Var<s16> top{v0};

    SECTION(0x80125C70) {
        BLOCK(0x80125C70, 3);
        // From the next call on the pillar waits, so the bursts below happen once.
        self->sub_state() = awaiting_thaw;
        CALL(resident_80040C00(pillar_event), 0x80125C7C, 9);
        grey_object_bits |= bit_of(self);
        CALL(set_camera_mode_8(area_number.address), 0x80125CA0, 17);
        middle->x() = self->x();
        top = self->vertical_offset();  // before the height
        // Height grows downward, so the middle is reached by subtracting: an offset of 320 puts it
        // 160 above the actor's own point.
        middle->y() = self->y() - top / 2;
        middle->z() = self->z();
        CALL(resident_8006CBA8(middle), 0x80125CE4, 4);
        CALL(spawn_effect_at(shatter_effect, word(middle), -32), 0x80125CF4, 6);
        CALL(resident_80027144(self->part(0)->model(), middle, fragment_speed, fragment_style), 0x80125D0C, 4);
        CALL(play_sound_12(), 0x80125D1C, 6);
        CALL(resident_80027144(self->part(0)->model(), self->position(), fragment_speed, fragment_style), 0x80125D34,
             4);
        CALL(play_sound_12(), 0x80125D44, 2);
        return done();
    }
}

// The life is read once on entry and picks a single branch, so a change of main_state takes effect
// in the next call.
Answer pillar() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Int life{v1}, refused{v0};

    ROUTINE(0x80125B10, 9) {
        frame.open();
        self = a0, s1 = 1;
        life = self->main_state();
        RUN(0x80125B34, 0x80125B60, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x80125B68, 3);
            CALL(resident_80051B70(self, model_bank, pillar_model), 0x80125B74, 2);
            // A nonzero answer leaves main_state as it is, so the next call tries the set-up
            // again.
            if (refused) goto finish;
            BLOCK(0x80125B7C, 16);
            set_up();
        }
        WHEN(Life::running) RUN(0x80125BBC, 0x80125C00, stand());
        WHEN(Life::state_2) {
            BLOCK(0x80125C0C, 6);
            SELECT(self->sub_state())
            WHEN(checking_item) {
                BLOCK(0x80125C2C, 5);
                // The main actor's number_6F settles the blow: 22 shatters the pillar, any other
                // value returns it to running.
                if (main_actor->number_6F() == shattering_item) {
                    RUN(0x80125C70, 0x80125D44, shatter());
                } else {
                    RUN(0x80125C40, 0x80125C68, withstand_blow());
                }
            }
            WHEN(awaiting_thaw) {
                BLOCK(0x80125D4C, 4);
                // Nothing else is done while objects_held is nonzero: the pillar is not updated
                // and stays in this step.
                if (objects_held) goto finish;
                BLOCK(0x80125D5C, 2);
                self->main_state() = Life::released;
                CALL(resident_8006E1E4(), 0x80125D64, 2);
            }
        }
        WHEN(Life::released) {
            BLOCK(0x80125D6C, 2);
            CALL(release_actor(self), 0x80125D74);
        }
    finish:
        BLOCK(0x80125D74, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80125B10, pillar());
