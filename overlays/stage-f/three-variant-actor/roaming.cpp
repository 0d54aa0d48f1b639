// The roaming variants of the three-variant actor: placed at a fixed point, with a child actor spawned, it picks a
// random target heading and calls resident_80041438 with it until that answers nonzero, and three times in four starts
// a motion of two timed phases at opposite speeds; every frame that does not end early ends with the closing steps.
#include "game/stage_objects.h"
#include "overlays/stage-f/three-variant-actor/three_variant_actor.h"

namespace stage_f_three_variant {
namespace {

struct SubState {
    enum : u8 { state_0, state_1, state_2, state_3, state_4 };
};

/// What tells the two roaming variants apart.
struct Roaming {
    Address sub_states;  // the jump table of the sub-states, in overlay data
    s16 y;
    u8 spawn_a1;  // handed to spawn_thrown_object
};

constexpr Roaming variant_0{0x80109978, -2864, 1}, variant_2{0x80109990, -2905, 3};

constexpr s16 fixed_x = 8256, fixed_z = 7273, closing_y = -2560;
constexpr u8 value_29 = 29, value_30 = 30, call_80041768_a2 = 4, target_heading_step = 48, kind_byte_9 = 9;
constexpr s16 motion_speed = 1536;
constexpr u16 countdown_base = 10;

constexpr LocalRecord<ShortVector> closing_vector{16};

/// The roaming cycle, from the resident test on.
Answer roam(const Roaming& variant) {
    constexpr Ref<ThreeVariantActor> self{s0};
    constexpr Int sub_state{v1}, count{v0}, speed{v1};

    SECTION(0x8012264C) {
        if (self->variant_sub_state() != SubState::state_0) {
            BLOCK(0x8012264C, 2);
            CALL(resident_8007778C(self), 0x80122654, 2);
            if (v0 == 0) return done();
        }
        BLOCK(0x8012265C, 6);
        sub_state = self->variant_sub_state();
        if (u32(sub_state) >= 5) goto closing_steps;
        BLOCK(0x80122674, 6);
        JUMP(Table<u32>{variant.sub_states}[sub_state])
        CASE(0x8012268C, 15) {
            self->x() = fixed_x;
            self->y() = variant.y;
            self->z() = fixed_z;
            self->flag_byte_28() = self->flag_byte_28() & 0x7F;
            self->half_86() = u16(self->half_86()) << 1;
            // stage F's three-variant actor: "spawn a child actor"
            CALL(spawn_thrown_object(self, variant.spawn_a1), 0x801226C8, 7);
            self->child() = v0;
            self->byte_0B() = self->byte_0B() & 0x3F;
            self->variant_sub_state() = self->variant_sub_state() + 1;
            goto pick_target;
        }
        CASE(0x801227B8, 3) {
            CALL(resident_80041A1C(self, 1), 0x801227C4, 7);
            count = u16(self->countdown() - 1);
            self->countdown() = count;
            if (count != 0) goto closing_steps;
            BLOCK(0x801227E0, 9);
            self->speed() = -self->speed();
            self->countdown() = self->countdown_start();
            self->variant_sub_state() = self->variant_sub_state() + 1;
            goto closing_steps;
        }
        CASE(0x80122804, 3) {
            CALL(resident_80041A1C(self, 1), 0x80122810, 6);
            count = u16(self->countdown() - 1);
            self->countdown() = count;
            if (count != 0) goto closing_steps;
            BLOCK(0x80122828, 1);
            self->speed() = 0;
            goto back_to_state_1;
        }
        ALSO(0x801226E4);
        ALSO(0x80122710);
        END_JUMP

    pick_target:
        JOIN(0x801226E4, 4);
        CALL(resident_80041768(self, value_29, call_80041768_a2), 0x801226F4, 2);
        CALL(resident_rand(), 0x801226FC, 5);
        self->target_heading() = v0 & 0xFFF;
        self->variant_sub_state() = self->variant_sub_state() + 1;
        // sub-state 2: the table leads here too
        JOIN(0x80122710, 4);
        CALL(resident_80041438(self, self->target_heading(), target_heading_step), 0x80122720, 2);
        if (v0 == 0) goto closing_steps;
        BLOCK(0x80122728, 2);
        CALL(resident_rand(), 0x80122730, 4);
        if ((v0 & 3) == 0) goto back_to_state_1;
        BLOCK(0x80122740, 4);
        CALL(resident_80041768(self, value_30, call_80041768_a2), 0x80122750, 3);
        CALL(resident_cos(self->heading()), 0x8012275C, 4);
        // The x component is stored while the sine is called, after its angle has been read.
        a0 = self->heading();
        self->direction_x() = s32(v0) >> 4;
        CALL(resident_sin(a0), 0x8012276C, 4);
        self->direction_z() = (0 - s32(v0)) >> 4;
        CALL(resident_rand(), 0x8012277C, 5);
        count = (v0 & 0xF) + countdown_base;
        self->countdown() = count;
        self->countdown_start() = count;
        CALL(resident_rand(), 0x80122790, 3);
        speed = motion_speed;
        if ((v0 & 1) == 0) {
            BLOCK(0x8012279C, 1);
            speed = -motion_speed;
        }
        JOIN(0x801227A0, 6);
        self->speed() = speed;
        self->variant_sub_state() = self->variant_sub_state() + 1;
        goto closing_steps;

    back_to_state_1:
        JOIN(0x8012282C, 2);
        self->variant_sub_state() = SubState::state_1;
    closing_steps:
        JOIN(0x80122834, 10);
        closing_vector->x() = self->x();
        closing_vector->y() = closing_y;
        closing_vector->z() = self->z();
        CALL(resident_8002AE0C(closing_vector, self->half_80(), 1), 0x8012285C, 2);
        return leave_to_callee(resident_8004190C(self), 0x80122864);
    }
}

/// Variant 0: changes to the waiting variant on the first frame in which progress byte 0x800BF8D8 is nonzero.
Answer roaming_variant() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Ref<ThreeVariantActor> self{s0};

    ROUTINE(0x801225EC, 9) {
        frame.open();
        self = a0;
        if (progress_800BF8D8 != 0) {
            BLOCK(0x80122610, 6);
            self->kind_active_byte() = kind_byte_9;
            self->flag_byte_28() = self->flag_byte_28() | 0x80;
            CALL(resident_80041718(self, value_23, 0), 0x80122628, 5);
            self->variant_byte() = Variant::waiting;
            self->sub_state_step() = 0;
            self->variant_sub_state() = SubState::state_0;
            goto finish;
        }
        BLOCK(0x8012263C, 4);
        RUN(0x8012264C, 0x8012285C, roam(variant_0));
    finish:
        BLOCK(0x80122864, 4);
        return frame.ret();
    }
}

/// Variant 2, chosen while bit 0x80 of the halfword 0x800BFE56 is set: roaming without the variant change.
Answer roaming_without_change_variant() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Ref<ThreeVariantActor> self{s0};

    ROUTINE(0x80122ABC, 8) {
        frame.open();
        self = a0;
        RUN(0x80122ADC, 0x80122CEC, roam(variant_2));
        BLOCK(0x80122CF4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_three_variant

BODY(stage_f, func_801225EC, stage_f_three_variant::roaming_variant());
BODY(stage_f, func_80122ABC, stage_f_three_variant::roaming_without_change_variant());
