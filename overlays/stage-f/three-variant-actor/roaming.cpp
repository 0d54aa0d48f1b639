// The roaming variants of the three-variant actor: at a fixed point, with a child beside it, the actor turns to a
// random heading, and three times in four walks off that way and back, each frame reporting where it stands.
#include "game/stage_objects.h"
#include "overlays/stage-f/three-variant-actor/three_variant_actor.h"

namespace stage_f_three_variant {
namespace {

struct SubState {
    enum : u8 { placing, choosing, turning, walking_out, walking_back };
};

/// What tells the two roaming variants apart.
struct Roaming {
    Address sub_states;  // the jump table of the sub-states, in overlay data
    s16 y;
    u8 child_mode;
};

constexpr Roaming first_roaming{0x80109978, -2864, 1}, lasting_roaming{0x80109990, -2905, 3};

constexpr s16 home_x = 8256, home_z = 7273, report_y = -2560;
constexpr u8 turn_motion = 29, walk_motion = 30, motion_blend = 4, turn_step = 48, waiting_mark = 9;
constexpr s16 walk_speed = 1536;
constexpr u16 shortest_phase = 10;

constexpr LocalRecord<ShortVector> report{16};

/// The roaming cycle, from the visibility test on.
Answer roam(const Roaming& kind) {
    constexpr Ref<ThreeVariantActor> self{s0};
    constexpr Int sub_state{v1}, count{v0}, speed{v1};

    SECTION(0x8012264C) {
        if (self->variant_step() != SubState::placing) {
            BLOCK(0x8012264C, 2);
            CALL(test_visibility(self), 0x80122654, 2);
            if (v0 == 0) return done();
        }
        BLOCK(0x8012265C, 6);
        sub_state = self->variant_step();
        if (u32(sub_state) >= 5) goto report_and_animate;
        BLOCK(0x80122674, 6);
        JUMP(Table<u32>{kind.sub_states}[sub_state])
        CASE(0x8012268C, 15) {
            self->x() = home_x;
            self->y() = kind.y;
            self->z() = home_z;
            self->spawn_flags() = self->spawn_flags() & 0x7F;
            self->height() = u16(self->height()) << 1;
            CALL(spawn_thrown_object(self, kind.child_mode), 0x801226C8, 7);
            self->child() = v0;
            self->flags_0B() = self->flags_0B() & 0x3F;
            self->variant_step() = self->variant_step() + 1;
            goto choosing;
        }
        CASE(0x801227B8, 3) {
            CALL(stage_objects::perform_move(self, 1), 0x801227C4, 7);
            count = u16(self->countdown() - 1);
            self->countdown() = count;
            if (count != 0) goto report_and_animate;
            BLOCK(0x801227E0, 9);
            self->speed() = -self->speed();
            self->countdown() = self->phase_length();
            self->variant_step() = self->variant_step() + 1;
            goto report_and_animate;
        }
        CASE(0x80122804, 3) {
            CALL(stage_objects::perform_move(self, 1), 0x80122810, 6);
            count = u16(self->countdown() - 1);
            self->countdown() = count;
            if (count != 0) goto report_and_animate;
            BLOCK(0x80122828, 1);
            self->speed() = 0;
            goto back_to_choosing;
        }
        ALSO(0x801226E4);
        ALSO(0x80122710);
        END_JUMP

    choosing:
        JOIN(0x801226E4, 4);
        CALL(change_actor_motion(self, turn_motion, motion_blend), 0x801226F4, 2);
        CALL(resident_rand(), 0x801226FC, 5);
        self->target_heading() = v0 & 0xFFF;
        self->variant_step() = self->variant_step() + 1;
        // turning: the table leads here too
        JOIN(0x80122710, 4);
        CALL(turn_actor_toward(self, self->target_heading(), turn_step), 0x80122720, 2);
        if (v0 == 0) goto report_and_animate;
        BLOCK(0x80122728, 2);
        CALL(resident_rand(), 0x80122730, 4);
        if ((v0 & 3) == 0) goto back_to_choosing;
        BLOCK(0x80122740, 4);
        CALL(change_actor_motion(self, walk_motion, motion_blend), 0x80122750, 3);
        CALL(resident_cos(self->heading()), 0x8012275C, 4);
        // The x step is stored while the sine is called, after its angle has been read.
        a0 = self->heading();
        self->motion_x() = s32(v0) >> 4;
        CALL(resident_sin(a0), 0x8012276C, 4);
        self->motion_z() = (0 - s32(v0)) >> 4;
        CALL(resident_rand(), 0x8012277C, 5);
        count = (v0 & 0xF) + shortest_phase;
        self->countdown() = count;
        self->phase_length() = count;
        CALL(resident_rand(), 0x80122790, 3);
        speed = walk_speed;
        if ((v0 & 1) == 0) {
            BLOCK(0x8012279C, 1);
            speed = -walk_speed;
        }
        JOIN(0x801227A0, 6);
        self->speed() = speed;
        self->variant_step() = self->variant_step() + 1;
        goto report_and_animate;

    back_to_choosing:
        JOIN(0x8012282C, 2);
        self->variant_step() = SubState::choosing;
    report_and_animate:
        JOIN(0x80122834, 10);
        report->x() = self->x();
        report->y() = report_y;
        report->z() = self->z();
        CALL(report_point(report, self->reach(), 1), 0x8012285C, 2);
        return leave_to_callee(resident_8004190C(self), 0x80122864);
    }
}

/// The roaming variant that gives way to the waiting one once the waiting task has begun.
Answer roaming_variant() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Ref<ThreeVariantActor> self{s0};

    ROUTINE(0x801225EC, 9) {
        frame.open();
        self = a0;
        if (progress_800BF8D8 != 0) {
            BLOCK(0x80122610, 6);
            self->flags() = waiting_mark;
            self->spawn_flags() = self->spawn_flags() | 0x80;
            CALL(resident_80041718(self, set_up_code, 0), 0x80122628, 5);
            self->chosen_variant() = Variant::waiting;
            self->sequence_step() = 0;
            self->variant_step() = SubState::placing;
            goto finish;
        }
        BLOCK(0x8012263C, 4);
        RUN(0x8012264C, 0x8012285C, roam(first_roaming));
    finish:
        BLOCK(0x80122864, 4);
        return frame.ret();
    }
}

/// The roaming variant that area 7's change gives: it never gives way.
Answer lasting_roaming_variant() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Ref<ThreeVariantActor> self{s0};

    ROUTINE(0x80122ABC, 8) {
        frame.open();
        self = a0;
        RUN(0x80122ADC, 0x80122CEC, roam(lasting_roaming));
        BLOCK(0x80122CF4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_three_variant

BODY(stage_f, func_801225EC, stage_f_three_variant::roaming_variant());
BODY(stage_f, func_80122ABC, stage_f_three_variant::lasting_roaming_variant());
