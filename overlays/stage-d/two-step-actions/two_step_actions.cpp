// Actions of two steps on an actor's step byte +0x78: the first prepares a value in +0x42, the second uses it, again
// on every later call. No overlay routine calls them; the host enters them by their addresses.
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_d::two_step_actions {
namespace {

struct StepActor : Actor {
    FIELD(u16, prepared, 0x42)  // the prepared value: a heading, or a countdown
};

enum Step : u8 { preparing, carrying_out };

constexpr int call_step = 256;

constexpr Int step{v1};

/// Finds the heading from the partner toward this actor, then hands it to resident_80041438 with the partner on every
/// later call, and answers what that answers.
Answer partner_heading_action() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StepActor> self{s0};
    constexpr Ref<Actor> partner{a0};

    STORES(0x8011AB04, 0x8011AB10, 0x8011AB4C, 0x8011AB58);
    ROUTINE(0x8011AB00, 9) {
        frame.open();
        self = a0;
        step = self->step_byte();
        partner = partner_record;
        v0 = 1;
        if (step == preparing) goto prepare;
        BLOCK(0x8011AB24, 2);
        v0 = 0;
        if (step == carrying_out) goto call_80041438;
        BLOCK(0x8011AB2C, 2);
        goto done;

    prepare:
        BLOCK(0x8011AB34, 4);
        a1 = self->x();  // x before z
        a2 = self->z();
        CALL(resident_800782B0(partner + 0x2C, a1, a2), 0x8011AB44, 6);
        step = self->step_byte();  // read before the heading is stored
        self->prepared() = v0 & 0xFFF;
        self->step_byte() = step + 1;
        goto answer_0;

    call_80041438:
        BLOCK(0x8011AB5C, 3);
        CALL(resident_80041438(partner, s16(self->prepared()), call_step), 0x8011AB68, 2);
        goto done;

    answer_0:
        BLOCK(0x8011AB70, 1);
        v0 = 0;
    done:
        JOIN(0x8011AB74, 4);
        return frame.ret();
    }
}

/// Waits `calls` calls of the second step, after writing `progress_value` to the progress byte 0x800BF818. Answers 1
/// on the last.
Answer counted_wait(u16 calls, u8 progress_value) {
    constexpr Ref<StepActor> self{a0};

    STORES(0x8011ABAC, 0x8011ABB8, 0x8011ABC4, 0x8011ABD4);
    ROUTINE(0x8011AB84, 4) {
        step = self->step_byte();
        v0 = 1;
        if (step == preparing) goto prepare;
        BLOCK(0x8011AB94, 2);
        if (step == carrying_out) goto count;
        BLOCK(0x8011AB9C, 2);
        v0 = 0;
        goto done;

    prepare:
        BLOCK(0x8011ABA4, 9);
        self->prepared() = calls;
        ++self->step_byte();
        progress_800BF818 = progress_value;
        goto answer_0;

    count:
        BLOCK(0x8011ABC8, 7);
        v0 = 1;
        if (--self->prepared() == 0) goto done;
    answer_0:
        BLOCK(0x8011ABE4, 1);
        v0 = 0;
    done:
        JOIN(0x8011ABE8, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::two_step_actions

BODY(stage_d, func_8011AB00, stage_d::two_step_actions::partner_heading_action());
BODY(stage_d, func_8011AB84, stage_d::two_step_actions::counted_wait(15, 8));
BODY(stage_d, func_8011ABF0, stage_d::two_step_actions::counted_wait(18, 9));
