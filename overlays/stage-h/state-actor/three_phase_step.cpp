// A three-phase step on a record: it hands the path walk's object over, raises the record's first and third
// levels from 16 to 0x80, and then answers whether its byte +0x79 reads 1.
#include "game/stage-h/state_actor.h"

namespace stage_h::state_actor {
namespace {

struct LevelledRecord : Actor {
    FIELD(u8, reset_byte, 0x47)  // cleared when the step starts
    FIELD(u8, first_level, 0x18)
    FIELD(u8, second_level, 0x19)
    FIELD(u8, third_level, 0x1A)
};

enum Phase { handing_over, raising, waiting };

constexpr u8 raising_bit = 0x02, start_level = 16, level_step = 8;
constexpr u8 walk_object_life = 2;
constexpr int start_motion = 2, start_blend = 6, raised_motion = 4, raised_blend = 4, done_motion = 0, done_blend = 4;
constexpr int start_argument = 129;

/// a0: the record. 1 when the last phase finds +0x79 at 1, else 0.
Answer step_three_phases() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LevelledRecord> self{s0};
    constexpr Int phase{v1};

    ROUTINE(0x80111044, 8) {
        frame.open();
        self = a0;
        phase = self->step_byte();
        if (phase == raising) goto raise;
        BLOCK(0x80111064, 2);
        if (s32(phase) >= waiting) goto beyond_raising;
        BLOCK(0x8011106C, 2);
        if (phase == handing_over) goto hand_over;
        BLOCK(0x80111074, 2);
        goto answer_no;
    beyond_raising:
        BLOCK(0x8011107C, 2);
        if (phase == waiting) goto wait;
        BLOCK(0x80111084, 2);
        goto answer_no;
    hand_over:
        BLOCK(0x8011108C, 17);
        {
            const Ptr<Actor> walk_object = path_effect_ptr;
            // A failed spawn leaves no walk object: the game would write into low memory.
            if (walk_object != 0) {
                walk_object->state() = 0;
                walk_object->main_state() = walk_object_life;
            }
        }
        self->reset_byte() = 0;
        self->third_level() = start_level;
        self->second_level() = start_level;
        self->first_level() = start_level;
        self->flags_0D() |= raising_bit;
        CALL(resident_80041768(self, start_motion, start_blend), 0x801110D0, 4);
        CALL(resident_80074590(start_argument, 0, 0), 0x801110E0, 5);
        ++self->step_byte();
        goto answer_no;
    raise:
        BLOCK(0x801110F4, 7);
        {
            const u8 level = self->first_level() + level_step;
            self->first_level() = level;
            if (!(level & full_level)) goto follow;
        }
        BLOCK(0x80111110, 3);
        CALL(resident_80041768(self, raised_motion, raised_blend), 0x8011111C, 8);
        self->first_level() = full_level;
        {
            // The phase is read before the flags are stored: the block has no room for the read after them.
            const u8 flags = self->flags_0D(), next = self->step_byte() + 1;
            self->flags_0D() = flags & ~raising_bit;
            self->step_byte() = next;
        }
    follow:
        JOIN(0x8011113C, 3);
        self->third_level() = self->first_level();
        goto answer_no;
    wait:
        BLOCK(0x80111148, 4);
        if (self->finish_byte() != 1) goto answer_no;
        BLOCK(0x80111158, 4);
        CALL(resident_80041768(self, done_motion, done_blend), 0x80111168, 2);
        v0 = 1;
        goto finish;
    answer_no:
        BLOCK(0x80111170, 1);
        v0 = 0;
    finish:
        JOIN(0x80111174, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

BODY(stage_h, func_80111044, stage_h::state_actor::step_three_phases());
