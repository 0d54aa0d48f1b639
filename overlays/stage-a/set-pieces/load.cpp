// The step of the winch's load: it comes down, and on the last stretch a child rises up to it from below.
#include "overlays/stage-a/set-pieces/load.h"

#include "game/maths.h"

using namespace object_steps;
using namespace winch_load;

namespace {

struct Load : Actor {
    FIELD(Ptr<Actor>, child, 0x10)  // takes the parent's place
    FIELD(s16, grind_interval, 0x60)
};

// Values of progress_800BFA3A. The load waits for winch_released, then writes load_arriving as the
// child passes half_up_y and winch_done when it comes to rest.
enum TravelStage { winch_released = 4, load_arriving = 5, winch_done = 10 };

constexpr int descent_speed = 0x48000, child_speed = 0x60000, child_appears_y = -3520, half_up_y = 160;
constexpr int shortest_interval = 7, longest_interval = 9;

constexpr Routine spawn_variant_20{0x8012963C};

constexpr Ref<Load> self{s1};

Call play_rope_sound() { return play_sound(3, -30, -40); }
Call play_grinding_sound() { return play_sound(sound_136, 7, 0); }

// Height grows downward, so adding to it lowers the load.
void descend() { self->fine_y() += descent_speed; }

/// Answers the child's new height, which counts from the load.
s32 raise_child() {
    // The child must exist: lower_load enters raising_child only after it has stored one.
    const Ptr<Actor> child = self->child();
    child->fine_y() -= child_speed;
    return child->y();
}

/// The interval changes every time, so that the grinding is uneven.
bool time_to_grind() {
    // The interval is a divisor, so it must not be 0; lower_load sets it to 7 before the first
    // call. Ticks are not counted from the last sound: 700 is due at interval 7, then 704 at 8 and
    // 711 at 9, and after 9 comes 7 again.
    const s32 tick = tick_counter, interval = self->grind_interval();
    if (modulo(tick, interval) != 0) return false;
    if (++self->grind_interval() > longest_interval) self->grind_interval() = shortest_interval;
    return true;
}

/// Near the winch the load is kept in play though it is out of view.
Answer stay_in_play() {
    constexpr int winch_zone = 9, winch_west = 9000, winch_east = 12000;
    constexpr Int seen{v0};

    SECTION(0x80122CD8) {
        CALL(resident_80077870(self), 0x80122CD8, 2);
        CALL(test_visibility(self), 0x80122CE0, 2);
        // Being unseen is not enough: the load must also be in zone 9, or the reference position's
        // x lie between 9000 and 12000.
        IF (!seen, AND(0x80122CE8, 10,
                       self->zone() == winch_zone || is_between(u16(ref_position->x()), winch_west, winch_east))) {
            BLOCK(0x80122D10, 2);
            return leave_to_callee(resident_8007703C(self), 0x80122D18);
        }
        return done();
    }
}

Answer come_to_rest() {
    constexpr int resting_draw_mode = 246;

    SECTION(0x80122FA0) {
        BLOCK(0x80122FA0, 9);
        self->flags() = ActorFlag::dealt_with;
        progress_800BFA3A = winch_done;
        CALL(set_part_model(self->part(0), model_bank, lowered_model), 0x80122FC4, 11);
        // The last step can pass lowered_y, so the height is set exactly.
        self->y() = lowered_y;
        self->flags_0D() |= own_draw_modes;
        self->part(0)->byte_3F() = resting_draw_mode;
        self->state() = lowered;
        return done();
    }
}

// The states run in the order hanging, descending, raising_child, child_half_up, lowered. The last
// has no branch here, so a load at rest gets only stay_in_play.
Answer lower_load() {
    constexpr int descent_effect = 2322;
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<EffectActor> effect{v0};
    constexpr Ref<Actor> child{v0};

    ROUTINE(0x80122CC0, 6) {
        frame.open();
        self = a0;
        RUN(0x80122CD8, 0x80122D10, stay_in_play());
        BLOCK(0x80122D18, 9);
        SELECT(self->state())
        WHEN(hanging) {
            BLOCK(0x80122D54, 5);
            if (progress_800BFA3A != winch_released) goto finish;
            BLOCK(0x80122D68, 5);
            self->state() = descending;
            CALL(spawn_effect_at_point(descent_effect, nullptr, -30), 0x80122D7C, 4);
            // The state has already changed, so the descent goes on even if no effect was made.
            if (effect) effect->parent() = self;
        }
        WHEN(descending) {
            BLOCK(0x80122D8C, 10);
            descend();
            if (self->y() < child_appears_y) goto run_rope;
            BLOCK(0x80122DB4, 2);
            CALL(spawn_variant_20(self), 0x80122DBC, 9);
            if (child) {
                self->grind_interval() = shortest_interval;
                self->child() = child;
                self->state() = raising_child;
            } else {
                // Without a child the load is put back to the height at which one is due, and the
                // state stays. The next call asks again, so the load hangs there until it gets
                // one.
                self->y() = child_appears_y;
            }
            goto run_rope;
        }
        WHEN(raising_child) {
            BLOCK(0x80122DE8, 24);
            // The state changes along with the progress, so the progress is written once.
            if (raise_child() <= half_up_y) {
                progress_800BFA3A = load_arriving;
                self->state() = child_half_up;
            }
            descend();
            if (on_eighth_frame()) {
                BLOCK(0x80122E54, 4);
                CALL(play_rope_sound(), 0x80122E64);
            }
            BLOCK(0x80122E64, 14);
            if (!time_to_grind()) goto finish;
            BLOCK(0x80122EB0, 12);
            CALL(play_grinding_sound(), 0x80123014);
        }
        WHEN(child_half_up) {
            BLOCK(0x80122EE0, 12);
            // The child is raised first and tested after: one that has passed the load's own
            // height is held at 0, and from then on there is no grinding.
            if (raise_child() < 0) {
                self->child()->y() = 0;
            } else IF (AT(0x80122F10, 14, time_to_grind())) {
                BLOCK(0x80122F48, 12);
                CALL(play_grinding_sound(), 0x80122F78);
            }
            BLOCK(0x80122F78, 10);
            descend();
            if (self->y() >= lowered_y) {
                RUN(0x80122FA0, 0x80122FC4, come_to_rest());
                goto finish;
            }
        // The descending state jumps in here for the rope sound alone; raising_child has a test of
        // its own.
        run_rope:
            BLOCK(0x80122FF0, 6);
            if (!on_eighth_frame()) goto finish;
            BLOCK(0x80123008, 3);
            CALL(play_rope_sound(), 0x80123014);
        }
    finish:
        BLOCK(0x80123014, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80122CC0, lower_load());
