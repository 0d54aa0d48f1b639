// The axis walk: a step, run once a frame on its task record, that takes the main actor over, turns it to the side
// that the task names and walks it along the world's x or z axis until that coordinate's integer half is the target.
#include "game/game.h"

namespace stage_e::axis_walk {
namespace {

enum Phase : u8 { start, turn, start_walking, walking };
enum Axis : s16 { along_x };
enum Side : s16 { forward, choose = 2 };  // any other value is the reverse side

/// What the task's creator asks for, and the walk's progress. Nothing else of the record is read.
struct AxisWalkTask : Record {
    FIELD(s16, distance, 0x64)  // at the start; its sign selects the arrival test
    FIELD(s16, side, 0x72)
    FIELD(s16, axis, 0x74)
    FIELD(s16, target, 0x76)
    FIELD(u8, phase, 0x78)
};

/// The selected axis word of the main actor: its x word (+0x2C) or its z word (+0x34), 16.16.
struct AxisWord : Record {
    FIELD(s32, word, 0)
    FIELD(s16, position, 2)  // the integer half
};

constexpr u8 walk_start_state = 33;
constexpr s32 state_number = 206, state_a2 = 4;
constexpr s16 walking_speed = 3072;
constexpr s32 resident_80041438_a2 = 256;

/// Answers 1 once the walk is over, 0 while it goes on.
Answer walk() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<AxisWalkTask> task{s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Ref<AxisWord> axis_word{s2};
    constexpr Int phase{v1}, difference{v0}, target_angle{a1};

    ROUTINE(0x80134454, 16) {
        frame.open();
        task = a0;
        main = main_actor;
        axis_word = main + (task->axis() == along_x ? 0x2C : 0x34);
        phase = task->phase();
        if (phase == turn) goto turning;
        if (phase == start) goto starting;
        if (phase == start_walking) goto starting_to_walk;
        if (phase == walking) goto stepping;
        v0 = 0;
        goto leave;

    starting:
        BLOCK(0x801344C4, 24);
        if (task->side() == choose) {
            difference = s16(u16(task->target()) - u16(axis_word->position()));
            if (task->axis() == along_x) {
                a0 = 0;
                a1 = difference;
            } else {
                a0 = -difference;
                a1 = 0;
            }
            CALL(resident_atan2(a0, a1), 0x80134524, 5);
            CALL(resident_turn_direction(s16(v0), main->angle_140(), 0), 0x80134538, 20);
            task->side() = v0;
        }
        task->distance() = difference = u16(task->target()) - u16(axis_word->position());
        if (s16(difference) == 0) {
            v0 = 1;
            goto leave;
        }
        main->state() = walk_start_state;
        main->sub_state() = 0;
        task->phase() = main->facing_side() == task->side() ? start_walking : turn;
        v0 = 0;
        goto leave;

    turning:
        BLOCK(0x801345A4, 11);
        target_angle = main->angle_140();  // read once for either side
        if (task->side() != forward) target_angle = (u16(target_angle) - half_turn) & angle_mask;
        CALL(resident_80041438(main, s16(target_angle), resident_80041438_a2), 0x801345D0, 9);
        if (v0 != 0) {
            main->facing_side() = u8(task->side());
            task->phase() = task->phase() + 1;
        }
        v0 = 0;
        goto leave;

    starting_to_walk:
        BLOCK(0x801345F4, 11);
        main->speed() = task->side() != forward ? -walking_speed : walking_speed;
        CALL(resident_object_change_state(main, state_number, state_a2), 0x80134620, 3);
        task->phase() = task->phase() + 1;

    stepping:
        JOIN(0x8013462C, 20);
        if (task->distance() > 0 ? !(axis_word->position() < task->target())
                                 : !(task->target() < axis_word->position())) {
            axis_word->word() = task->target() << 16;
            main->speed() = 0;
        }
        CALL(resident_80056B48(main, 0), 0x8013467C, 2);
        CALL(resident_80055D5C(main), 0x80134684, 6);
        v0 = 0;
        if (main->speed() != 0) goto leave;
        CALL(resident_80054198(main), 0x8013469C, 2);
        v0 = 1;
        goto leave;

    leave:
        BLOCK(0x801344AC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::axis_walk

BODY(stage_e, func_80134454, stage_e::axis_walk::walk());
