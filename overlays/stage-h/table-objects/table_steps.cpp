// Two of the stage's small routines that answer a flag (1 = done), reached through tables in overlay data or from the
// resident program.
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_h::table_objects {
namespace {

/// The actor in a0 of func_80118264.
struct StepActor : Actor {
    FIELD(s16, counter_40, 0x40)  // the counter
};

/// Values of Actor::step_byte for the step of func_80118264.
enum Step : u8 { step_0, step_1 };

constexpr s32 value_4101 = 4101, value_4101_a2 = -10;
constexpr s32 call_74590_a0 = 132, call_74590_a1 = 24;
constexpr s16 counter_bound = 10;
constexpr s32 value_20 = 20;
constexpr s16 changed_heading = 1550;
constexpr s32 changed_a1 = 6;  // of resident_80041718

/// Calls resident_8003116C at the record's position and, once that answers a record, resident_80074590, and keeps the
/// answered record at +0x10; then, once its counter +0x40 reaches 10, hands each linked model record to
/// resident_80051B04 with 20 and its index, sets the heading to 1550 and calls resident_80041718 with 6.
Answer call_then_change() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<StepActor> self{s0};
    constexpr Int step{v1}, returned_record{s1}, index{s1};
    constexpr Var<s16> counter{v0};

    ROUTINE(0x80118264, 10) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == step_1) goto count;
        BLOCK(0x8011828C, 2);
        if (step != step_0) goto not_done;

        BLOCK(0x80118294, 6);
        CALL(resident_8003116C(value_4101, self->position(), value_4101_a2), 0x801182AC, 2);
        returned_record = v0;
        if (v0 == 0) goto not_done;
        BLOCK(0x801182B4, 4);
        CALL(resident_80074590(call_74590_a0, call_74590_a1, 0), 0x801182C4, 8);
        self->parent() = returned_record;
        self->counter_40() = 0;
        self->step_byte() = self->step_byte() + 1;
        goto not_done;

    count:
        BLOCK(0x801182E4, 9);
        counter = self->counter_40() + 1;
        self->counter_40() = counter;
        if (counter < counter_bound) goto not_done;
        BLOCK(0x80118308, 4);
        index = 0;
        if (self->linked_model_count() == 0) goto set_heading;
        do {
            BLOCK(0x80118318, 4);
            CALL(resident_80051B04(self->linked_model_record(s32(index)), value_20, index), 0x80118328, 5);
            index = index + 1;
        } while (s32(index) < s32(self->linked_model_count()));
    set_heading:
        BLOCK(0x8011833C, 6);
        self->heading() = changed_heading;
        CALL(resident_80041718(self, changed_a1, 0), 0x80118354, 2);
        v0 = 1;
        goto leave;

    not_done:
        BLOCK(0x8011835C, 1);
        v0 = 0;
    leave:
        JOIN(0x80118360, 6);
        return frame.ret();
    }
}

/// Clears the scratchpad byte 0x1F800233. Answers 1, done.
Answer clear_scratch_1F800233() {
    ROUTINE(0x801183B8, 4) {
        scratch_1F800233 = 0;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_h::table_objects

BODY(stage_h, func_80118264, stage_h::table_objects::call_then_change());
BODY(stage_h, func_801183B8, stage_h::table_objects::clear_scratch_1F800233());
