// The second driver pair of a linked group and its step: the drivers turn their first part by the drive value of
// their link record and keep a hand-shake with each other; one of them also makes a child record.
#include "overlays/stage-e/linked-drivers/linked_driver.h"

namespace stage_e_linked {
namespace {

constexpr Ref<Actor> made{v0};

constexpr Routine child_behaviour{0x80127AF8};
constexpr Routine first_part_linked_state_step{0x8012702C};

// The child actor's allocation.
constexpr s32 child_alloc_a1 = 1, child_alloc_a2 = 4, child_alloc_a3 = 21;
// Both drivers' state-0 call.
constexpr s32 resident_80051B70_a1 = 12, resident_80051B70_a2 = 3;
constexpr u8 driver_part_byte_3F = 64;

/// The fixed point of the partner's set-up.
constexpr s16 placed_x = 16768, placed_y = -6642, placed_z = 9024;

/// The turn is the drive value over this, and the resident_80074590 call comes once in `period` driving steps.
constexpr s32 drive_per_turn_unit = 62;
constexpr s32 drive_7936 = 7936, period_7 = 7;
constexpr s32 pulse_id = 130;

static_assert(reciprocal(drive_per_turn_unit, 31) == 0x84210843);

s32 pulse_period(s32 drive) { return drive >= drive_7936 ? period_7 : ((drive_7936 - drive) >> 7) + 7; }

/// The common initialisation: moves the main state on by one, with the drive value, the phase byte and the pulse
/// counter cleared.
void common_initialisation(Ptr<LinkedDriver> driver) {
    const u8 flags_0D_value = driver->flags_0D();
    const Ptr<Part> part = driver->part()[0];
    driver->byte_0B() = 0;
    driver->flags_0D() = flags_0D_value | 4;
    part->byte_3F() = driver_part_byte_3F;
    const u8 main_state = driver->main_state();
    driver->flag_29() = 0;
    driver->byte_2B() = 0;
    driver->phase_5E() = 0;
    driver->drive() = 0;
    driver->pulse_counter() = 0;
    driver->main_state() = u8(main_state + 1);
}

void place_at_fixed_point(Ptr<LinkedDriver> driver) {
    driver->x() = placed_x;
    driver->y() = placed_y;
    driver->z() = placed_z;
}

/// Turns the first part by the drive value, forward or backward. RUN(first, first + 0x6C, ...); the direction
/// test opens the first block, which the driving state branches to and the following state runs into. Both arms
/// leave the new angle to the store after them.
Answer turn_first_part(Int direction) {
    constexpr Int drive{v1}, angle{v0};
    constexpr Ref<Part> part{a0};

    SECTION(0) {
        JOIN(0x00, 14);
        drive = self->drive();
        if (direction != 0) goto backward;
        part = self->part()[0];
        angle = u16(part->angle_0C() + divide_by<drive_per_turn_unit>(drive));
        goto turned;
    backward:
        BLOCK(0x38, 13);
        part = self->part()[0];
        angle = u16(part->angle_0C() - divide_by<drive_per_turn_unit>(drive));
    turned:
        JOIN(0x6C, 5);
        part->angle_0C() = s16(angle);
        return done();
    }
}

/// The running step of both drivers: copies the drive from the link record, turns while driving or following,
/// and keeps the partner told.
Answer first_part_linked_state_step_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, direction{a1}, drive{a2}, count{a3};

    STORES(0x80127030, 0x80127038, 0x8012704C, 0x80127060, 0x801270A8, 0x801270B8, 0x801270C0, 0x801270D8, 0x80127154,
           0x8012716C, 0x80127174, 0x8012718C, 0x801271AC, 0x801271E0, 0x80127258, 0x8012726C);
    ROUTINE(0x8012702C, 14) {
        frame.open();
        self = a0;
        self->drive() = self->link()->drive();
        direction = self->link()->direction_flag();
        state = self->state();
        self->direction_flag() = direction;
        if (state == StepState::driving) goto driving;
        BLOCK(0x80127064, 3);
        if (state >= 2) goto above_one;
        BLOCK(0x80127070, 2);
        if (state == StepState::idle) goto idle;
        BLOCK(0x80127078, 2);
        goto tail;
    above_one:
        BLOCK(0x80127080, 2);
        if (state == StepState::following) goto following;
        BLOCK(0x80127088, 2);
        goto tail;

    idle:
        BLOCK(0x80127090, 4);
        if (self->drive() == 0) goto undriven;
        BLOCK(0x801270A0, 9);
        self->partner()->phase_5E() = phase_follow;
        {
            const Ptr<LinkedDriver> partner = self->partner();
            partner->direction_flag() = self->direction_flag();
        }
        self->state() = StepState::driving;
        goto tail;
    undriven:
        BLOCK(0x801270C4, 4);
        if (self->phase_5E() != phase_follow) goto not_followed;
        BLOCK(0x801270D4, 2);
        self->state() = StepState::following;
        goto tail;
    not_followed:
        BLOCK(0x801270DC, 3);
        goto tail;

    driving:
        RUN(0x801270E8, 0x80127154, turn_first_part(direction));
        drive = self->drive();
        if (drive != 0) goto counting;
        BLOCK(0x80127168, 4);
        {
            const Ptr<LinkedDriver> partner = self->partner();
            self->state() = StepState::idle;
            partner->phase_5E() = phase_stop;
        }
        goto tail;
    counting:
        BLOCK(0x80127178, 2);
        if (drive < drive_7936) goto below_7936;
        BLOCK(0x80127180, 8);
        count = u16(self->pulse_counter() + 1);
        self->pulse_counter() = count;
        goto compare;
    below_7936:
        BLOCK(0x801271A0, 10);
        count = u16(self->pulse_counter() + 1);
        self->pulse_counter() = count;
    compare:
        JOIN(0x801271C8, 2);
        if (s16(count) < pulse_period(drive)) goto tail;
        BLOCK(0x801271D0, 3);
        CALL(resident_80074590(pulse_id, 0, 0), 0x801271DC, 2);
        self->pulse_counter() = 0;
        goto tail;

    following:
        BLOCK(0x801271E4, 2);
        RUN(0x801271EC, 0x80127258, turn_first_part(direction));
        if (self->phase_5E() != phase_stop) goto tail;
        BLOCK(0x8012726C, 1);
        self->state() = StepState::idle;

    tail:
        JOIN(0x80127270, 2);
        CALL(resident_8007778C(self), 0x80127278, 2);
        if (v0 != 0) {
            BLOCK(0x80127280, 2);
            CALL(resident_800517F8(self), 0x80127288);
        }
        BLOCK(0x80127288, 4);
        return frame.ret();
    }
}

/// The driver that makes a child record and the group: in state 0 it asks resident_80051B70, runs the common
/// initialisation when that answers 0, makes the child record and spawns the group.
Answer drive_child_and_group() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1};

    STORES(0x8012729C, 0x801272A4, 0x80127308, 0x80127310, 0x80127318, 0x80127320, 0x80127324, 0x80127328, 0x8012732C,
           0x80127330, 0x80127338, 0x8012733C, 0x80127364, 0x80127368);
    ROUTINE(0x80127298, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x801272B8, 0x801272E4, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801272EC, 3);
            CALL(resident_80051B70(self, resident_80051B70_a1, resident_80051B70_a2), 0x801272F8, 2);
            if (v0 == 0) {
                BLOCK(0x80127300, 15);
                common_initialisation(self);
            }
            JOIN(0x8012733C, 6);
            self->byte_47() = 0;
            CALL(resident_actor_alloc(self, child_alloc_a1, child_alloc_a2, child_alloc_a3), 0x80127354, 3);
            if (made) {
                BLOCK(0x80127360, 3);
                made->behaviour() = child_behaviour;
                self->child() = made;
            }
            JOIN(0x8012736C, 2);
            CALL(spawn_linked_group(self), 0x80127374, 2);
            CALL(resident_800517F8(self), 0x8012737C, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x80127384, 2);
            CALL(first_part_linked_state_step(self), 0x8012738C, 2);
        }
        WHEN(Life::end_state) {
            BLOCK(0x80127394, 2);
            CALL(resident_8007A624(self), 0x8012739C);
        }
        BLOCK(0x8012739C, 4);
        return frame.ret();
    }
}

/// The partner that the group's spawner installs in its first child when the parent's kind byte is not 19: in state 0
/// it runs the common initialisation when resident_80051B70 answers 0, and places the actor at its fixed point.
Answer drive_partner() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1};

    STORES(0x801273B0, 0x801273B8, 0x8012741C, 0x80127424, 0x8012742C, 0x80127434, 0x80127438, 0x8012743C, 0x80127440,
           0x80127444, 0x8012744C, 0x80127454, 0x8012745C, 0x80127468);
    ROUTINE(0x801273AC, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x801273CC, 0x801273F8, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80127400, 3);
            CALL(resident_80051B70(self, resident_80051B70_a1, resident_80051B70_a2), 0x8012740C, 2);
            if (v0 == 0) {
                BLOCK(0x80127414, 15);
                common_initialisation(self);
            }
            JOIN(0x80127450, 7);
            place_at_fixed_point(self);
            CALL(resident_800517F8(self), 0x8012746C, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x80127474, 2);
            CALL(first_part_linked_state_step(self), 0x8012747C, 2);
        }
        WHEN(Life::end_state) {
            BLOCK(0x80127484, 2);
            CALL(resident_8007A624(self), 0x8012748C);
        }
        BLOCK(0x8012748C, 4);
        return frame.ret();
    }
}

/// The drivers' resident_80051B70 call and common initialisation alone.
Answer initialise_driver() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x801274A0, 0x801274AC, 0x801274C8, 0x801274D0, 0x801274D8, 0x801274E0, 0x801274E4, 0x801274E8, 0x801274EC,
           0x801274F0, 0x801274F8);
    ROUTINE(0x8012749C, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, resident_80051B70_a1, resident_80051B70_a2), 0x801274B8, 2);
        if (v0 == 0) {
            BLOCK(0x801274C0, 15);
            common_initialisation(self);
        }
        JOIN(0x801274FC, 4);
        return frame.ret();
    }
}

/// The child record and the group alone, without the resident_800517F8 call.
Answer make_child_and_group() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x80127510, 0x80127524, 0x8012752C, 0x80127540, 0x80127544);
    ROUTINE(0x8012750C, 9) {
        frame.open();
        self = a0;
        self->byte_47() = 0;
        CALL(resident_actor_alloc(self, child_alloc_a1, child_alloc_a2, child_alloc_a3), 0x80127530, 3);
        if (made) {
            BLOCK(0x8012753C, 3);
            made->behaviour() = child_behaviour;
            self->child() = made;
        }
        JOIN(0x80127548, 2);
        CALL(spawn_linked_group(self), 0x80127550, 4);
        return frame.ret();
    }
}

/// The partner's fixed point alone.
Answer place_partner() {
    constexpr Ref<LinkedDriver> driver{a0};

    STORES(0x80127564, 0x8012756C, 0x80127578);
    ROUTINE(0x80127560, 7) {
        place_at_fixed_point(driver);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e_linked

BODY(stage_e, func_8012702C, stage_e_linked::first_part_linked_state_step_body());
BODY(stage_e, func_80127298, stage_e_linked::drive_child_and_group());
BODY(stage_e, func_801273AC, stage_e_linked::drive_partner());
BODY(stage_e, func_8012749C, stage_e_linked::initialise_driver());
BODY(stage_e, func_8012750C, stage_e_linked::make_child_and_group());
BODY(stage_e, func_80127560, stage_e_linked::place_partner());
