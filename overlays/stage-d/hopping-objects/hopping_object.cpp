// The hopping objects' own routines: the behaviour routine that also drives the emitter, a spawner at a given position,
// the set-up, the motion step, and the random launch that each hop starts with.
#include "game/game.h"
#include "game/stage-d/routines.h"
#include "overlays/stage-d/hopping-objects/hopping_objects.h"

namespace stage_d::hopping_objects {
namespace {

// Dispatches on the main state byte: in the set-up state role 0 runs emit_step, while roles 1 and
// 2 run set_up, which raises the state to flying; move then runs once a pass until it sets
// Life::ending. When emit_step has nothing left to emit it changes the role to 2, so the next pass
// sends the emitter itself through set_up and it hops as well. Launch fills in the speeds,
// acceleration and floor that move and vertical_speed_step work from, and move calls launch again
// once the floor is reached.
constexpr Routine emit_step{0x8012E2BC}, run_set_up{0x8012E678}, run_move{0x8012E70C}, run_launch{0x8012E7EC},
    run_vertical_speed_step{0x8012E87C};
// A life of 90 gives 89 moves: the counter is lowered before it is tested, so it reads 89 on the
// first step and 1 on the 89th, and the 90th step finds 0 and ends the object.
constexpr s32 a2_base = 18, life_counter_start = 90;
constexpr u8 object_byte_0B = 18, object_byte_08 = 196;
// Vertical values are in 256ths of a y unit, as move shifts the speed right by 8: 0x1000 is 16
// units a step, and -256 takes one unit off that at each step.
constexpr s16 launch_speed = 2048, spin_per_step = 384, vertical_speed_base = 0x1000, acceleration_base = -256,
              floor_base = -1024;

/// Input halves of the spawner: a position, and a pair of factors four bytes apart.
struct Halves : Record {
    FIELD(u16, half_0, 0)
    FIELD(u16, half_2, 2)
    FIELD(u16, half_4, 4)
};

Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HoppingObject> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x8012E478, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == HoppingState::flying) goto flying;
        BLOCK(0x8012E498, 2);
        if (state >= 2) goto higher;
        BLOCK(0x8012E4A0, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x8012E4A8, 2);
        goto back;
    higher:
        BLOCK(0x8012E4B0, 2);
        if (state == Life::ending) goto state_3;
        BLOCK(0x8012E4B8, 2);
        goto back;

    set_up:
        BLOCK(0x8012E4C0, 4);
        if (self->role() != Role::emitter) goto not_emitter;
        BLOCK(0x8012E4D0, 5);
        CALL(emit_step(self), 0x8012E4E4, 2);
        goto back;
    not_emitter:
        BLOCK(0x8012E4EC, 3);
        // A role of 3 or more stays in the set-up state, and nothing is done for it.
        if (self->role() >= 3) goto back;
        BLOCK(0x8012E4F8, 3);
        CALL(run_set_up(self), 0x8012E504, 2);
        goto back;

    flying:
        BLOCK(0x8012E50C, 2);
        // Comes before the move, so the object still has the position of the step before; it is
        // also called on the step in which move ends the object.
        CALL(resident_8007778C(self), 0x8012E514, 2);
        CALL(run_move(self), 0x8012E51C, 2);
        goto back;

    state_3:
        BLOCK(0x8012E524, 2);
        CALL(resident_8007A624(self), 0x8012E52C);
    back:
        BLOCK(0x8012E52C, 4);
        return frame.ret();
    }
}

/// An object at the position in a1, with the factors in a2; v0 is the object, or 0.
Answer spawn_object() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Halves> position{s1}, factors{s2};
    constexpr Ref<HoppingObject> object{s0};
    constexpr Int offset{v0};

    ROUTINE(0x8012E5CC, 11) {
        frame.open();
        position = a1;
        factors = a2;
        CALL(resident_actor_alloc(a0, object_alloc_a1, object_alloc_a2, object_kind), 0x8012E5F8, 2);
        object = v0;
        if (object == 0) goto back;
        BLOCK(0x8012E600, 4);
        object->behaviour() = run_behave;
        CALL(resident_rand(), 0x8012E610, 16);
        object->role() = Role::role_1;
        object->x() = position->half_0();
        // One offset serves both axes, a multiple of 16 from 0 to 240: a random 0x1234 gives 0x30,
        // so y lands 48 below and z 48 above the given values.
        offset = v0 & 0xF0;
        object->y() = position->half_2() - offset;
        object->z() = position->half_4() + offset;
        object->x_factor() = factors->half_0();
        object->z_factor() = factors->half_4();
    back:
        JOIN(0x8012E650, 10);
        v0 = object;
        return frame.ret();
    }
}

Answer set_up() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<HoppingObject> self{s0};
    // Kept in s1 because launch draws its own random number and overwrites v0; the pick of 0 to 3
    // is needed again for the last call, as 18 to 21.
    constexpr Int random_pick{s1};

    ROUTINE(0x8012E678, 6) {
        frame.open();
        self = a0;
        CALL(resident_rand(), 0x8012E690, 18);
        random_pick = v0 & 3;
        self->byte_0B() = object_byte_0B;
        self->byte_08() = object_byte_08;
        // Shares +0x40 with the emitter's left_to_emit, which is 0 or less when an emitter arrives
        // here, so without this store its first move would end it.
        self->life_counter() = life_counter_start;
        self->byte_03() = random_pick;
        self->byte_0D() = 0;
        self->half_5C() = 0;
        self->half_5A() = 0;
        // Launch, called below, replaces this with a floor of -1024 or lower before a move can
        // test it.
        self->speed_floor() = 1;
        ++self->main_state();
        CALL(run_launch(self), 0x8012E6D8, 8);
        self->resource() = resource_800ECF80;
        CALL(resident_80077B38(self, overlay_data_8014C808, random_pick + a2_base), 0x8012E6F8, 5);
        return frame.ret();
    }
}

Answer move() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HoppingObject> self{s0};
    constexpr Int left{v0}, x_step{a0}, z_step{a1};

    ROUTINE(0x8012E70C, 9) {
        frame.open();
        self = a0;
        left = --self->life_counter();
        if (self->byte_01() == 0) goto ending;
        BLOCK(0x8012E730, 2);
        // Signed, so a counter that was already 0 ends the object too: lowering it gives 0xFFFF,
        // read as -1.
        if (s16(left) > 0) goto fly;
    ending:
        BLOCK(0x8012E738, 5);
        if (self->role() != Role::role_2) goto ended;
        BLOCK(0x8012E74C, 3);
        self->parent()->role_byte() = 0;  // cleared
    ended:
        JOIN(0x8012E758, 3);
        self->main_state() = Life::ending;
        goto back;

    fly:
        BLOCK(0x8012E764, 25);
        // Each product reads the speed before its factor.
        x_step = self->horizontal_speed();
        x_step = mul(x_step, self->x_factor());
        z_step = self->horizontal_speed();
        z_step = mul(z_step, self->z_factor());
        // Uses the speed from before this step's acceleration. No height is tested, so the next
        // hop starts from whatever y this one reached: with launch's random bits all 0, a hop is
        // 20 moves from +16 down to -3, a gain of 130.
        self->y() = self->y() + (self->vertical_speed() >> 8);
        self->spin_angle_54() = self->spin_angle_54() + self->spin();
        self->fine_x() = self->fine_x() + x_step;
        self->fine_z() = self->fine_z() + z_step;
        CALL(run_vertical_speed_step(self), 0x8012E7C8, 3);
        if (u16(v0) == 0) goto back;
        BLOCK(0x8012E7D4, 2);
        CALL(run_launch(self), 0x8012E7DC);
    back:
        BLOCK(0x8012E7DC, 4);
        return frame.ret();
    }
}

Answer launch() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HoppingObject> self{s0};
    constexpr Int random{v0}, speed{v1};

    ROUTINE(0x8012E7EC, 5) {
        frame.open();
        self = a0;
        // One random number decides the whole hop, so its parts are linked. For 0x351, bit 0 gives
        // +2048, bit 1 is clear for no spin, vertical speed is 4096 + 768 = 4864, acceleration
        // -256 + 16 = -240, floor -1024 - 80 = -1104, and horizontal speed ends at 2816.
        CALL(resident_rand(), 0x8012E800, 3);
        speed = -launch_speed;
        if ((random & 1) == 0) goto set_speed;
        BLOCK(0x8012E80C, 1);
        speed = launch_speed;
    set_speed:
        JOIN(0x8012E810, 4);
        self->horizontal_speed() = speed;
        if ((random & 2) == 0) goto no_spin;
        BLOCK(0x8012E820, 3);
        self->spin() = spin_per_step;
        goto launch;
    no_spin:
        BLOCK(0x8012E82C, 2);
        // A hop without spin also straightens the object, while one with spin carries on from the
        // angle it already has.
        self->spin_angle_54() = 0;
        self->spin() = 0;
    launch:
        JOIN(0x8012E834, 18);
        self->vertical_speed() = (random & 0x700) + vertical_speed_base;
        self->vertical_acceleration() = (random & 0x30) + acceleration_base;
        self->speed_floor() = floor_base - (random & 0x70);
        // Added after the sign is chosen, so it speeds up a positive launch, 2048 to 2816, but
        // slows a negative one, -2048 to -1280.
        self->horizontal_speed() = self->horizontal_speed() + (random & 0x300);
        return frame.ret();
    }
}

/// Adds the vertical acceleration to the vertical speed; 1 when the new speed is at or below the floor.
Answer vertical_speed_step() {
    constexpr Ref<HoppingObject> self{a0};
    constexpr Int speed{v0};

    ROUTINE(0x8012E87C, 11) {
        speed = u16(self->vertical_speed()) + u16(self->vertical_acceleration());
        self->vertical_speed() = speed;
        // The sum of two unsigned halves can pass 16 bits, so it is cut back to a signed half
        // first: -900 plus -256 is 129916 in the register, read as -1156, which is below a floor
        // of -1024 and answers 1.
        v0 = self->speed_floor() >= s16(speed);
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::hopping_objects

BODY(stage_d, func_8012E478, stage_d::hopping_objects::behave());
BODY(stage_d, func_8012E5CC, stage_d::hopping_objects::spawn_object());
BODY(stage_d, func_8012E678, stage_d::hopping_objects::set_up());
BODY(stage_d, func_8012E70C, stage_d::hopping_objects::move());
BODY(stage_d, func_8012E7EC, stage_d::hopping_objects::launch());
BODY(stage_d, func_8012E87C, stage_d::hopping_objects::vertical_speed_step());
